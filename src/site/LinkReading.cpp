#include "site/LinkReading.h"

#include "core/PagePaths.h"
#include "site/SitePage.h"

#include <QDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

bool IsTabOrLineBreak(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r';
}

// The scheme an address begins with, in lower case: a letter, then letters,
// digits, "+", "-" or ".", then ":". A single letter is a drive ("C:\..."),
// no scheme; "" when there is none.
QString SchemeOf(const QString& address)
{
    auto isLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (address.isEmpty() || !isLetter(address[0]))
        return QString();
    for (qsizetype i = 1; i < address.size(); ++i) {
        const QChar c = address[i];
        if (c == u':')
            return i >= 2 ? address.left(i).toLower() : QString();
        if (!isLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return QString();
    }
    return QString();
}

bool IsSlash(QChar c)
{
    return c == u'/' || c == u'\\';
}

QString PercentDecoded(const QString& text)
{
    if (!text.contains(u'%'))
        return text;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

bool IsScriptName(QStringView name)
{
    return name.endsWith(QLatin1String(".cgi")) || name.endsWith(QLatin1String(".pl"));
}

// Whether anchors that hold a key (contains) hold the fragment.
template <class Contains>
bool NamedIn(const Contains& contains, const QString& fragment)
{
    if (contains(AnchorKey(fragment)))
        return true;
    if (!fragment.contains(u'%'))
        return false;
    // As a browser does when the name as written finds nothing.
    return contains(AnchorKey(PercentDecoded(fragment)));
}

// The names (AnchorKey) a fragment may name: as a browser holds it, and with
// its %XX escapes decoded.
QStringList KeysOf(const QString& fragment)
{
    QStringList keys{AnchorKey(fragment)};
    if (fragment.contains(u'%'))
        keys << AnchorKey(PercentDecoded(fragment));
    return keys;
}

} // namespace

QString AddressOf(const QString& value)
{
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && value[first].unicode() <= 0x20)
        ++first;
    while (last > first && value[last - 1].unicode() <= 0x20)
        --last;
    QString address = value.mid(first, last - first);
    address.removeIf(IsTabOrLineBreak);
    return address;
}

QString LinkFileName(const QString& path)
{
    return PercentDecoded(path);
}

bool AnchorNamed(const QSet<QString>& anchors, const QString& fragment)
{
    return NamedIn([&anchors](const QString& key) { return anchors.contains(key); }, fragment);
}

bool AnchorNamed(const AnchorNameSet& anchors, const QString& fragment)
{
    return NamedIn([&anchors](const QString& key) { return anchors.Contains(key); }, fragment);
}

AnchorTargets::AnchorTargets(LinkedFileKinds& kinds, ReadingPause pause) : kinds_(kinds), pause_(std::move(pause)) {}

void AnchorTargets::BeginPage(const SitePage& page, const LinkBase& base)
{
    page_ = &page;
    base_ = base;
    pageNoted_ = false;
}

bool AnchorTargets::paused()
{
    if (!stopped_ && pause_ && pause_())
        stopped_ = true;
    return stopped_;
}

void AnchorTargets::Want(const QString& path, const QString& fragment)
{
    const auto known = anchors_.constFind(path);
    if (known != anchors_.constEnd() && (known->whole || !known->svg))
        return;
    QSet<QString>& wanted = wanted_[path];
    for (const QString& key : KeysOf(fragment))
        if (known == anchors_.constEnd() || !known->asked.contains(key))
            wanted.insert(key);
}

bool AnchorTargets::readSvg(const QString& path, const QStringList& keys, FileAnchors* anchors)
{
    const bool asked = std::any_of(keys.begin(), keys.end(), [anchors](const QString& key) { return !anchors->asked.contains(key); });
    if (!asked && wanted_.value(path).isEmpty()) {
        // Only a view or the top asked for so far: the file need only open.
        anchors->readable = kinds_.Files().Stream(path) != nullptr;
        return true;
    }
    // A file read again (for fragments asked later) is one that was too
    // large to hold whole.
    const qsizetype room = anchors->asked.isEmpty() ? kWholeSvgAnchorBytes - wholeBytes_ : 0;
    if (page_ && !pageNoted_) {
        // One that may not be held whole is read for every fragment the
        // page asks of it. Its IDs take some four bytes of memory a byte of
        // it at most: each takes eight bytes of the file or more
        // ("<a id=x>", "<a id="x"/>"), and in the set (AnchorNameSet) five
        // bytes, two a character and its share of a table at least three
        // eighths full, the blocks grown at most twice over. One held in
        // part all the same (its IDs spelled by entities) is read again for
        // the whole page at its next fragment, as any other read before.
        constexpr qint64 kMostIdBytesPerFileByte = 4;
        const qint64 length = kinds_.Files().Length(path);
        if (length < 0 || length > room / kMostIdBytesPerFileByte) {
            pageNoted_ = true;
            WantFragmentsOf(*page_, base_, kinds_.Files(), *this);
        }
    }
    QSet<QString> wanted = wanted_.take(path);
    for (const QString& key : keys)
        if (!anchors->asked.contains(key))
            wanted.insert(key);
    SvgAnchors read;
    const ReadingPause pause = [this] { return paused(); };
    switch (SvgAnchorNames(path, kinds_.Files(), wanted, room, pause, &read)) {
    case SvgReading::Stopped:
        // Asked again, should the check go on.
        wanted_[path].unite(wanted);
        return false;
    case SvgReading::Unreadable:
        anchors->readable = false;
        return true;
    case SvgReading::Read:
        break;
    }
    if (read.whole) {
        anchors->names = std::move(read.names);
        anchors->whole = true;
        anchors->asked.clear();
        wholeBytes_ += anchors->names.Bytes();
        return true;
    }
    // Those of the fragments asked that the file names, beside those found
    // before.
    anchors->whole = false;
    for (const QString& key : wanted)
        if (read.names.Contains(key))
            anchors->names.Insert(key);
    anchors->asked.unite(wanted);
    return true;
}

FileAnchors* AnchorTargets::anchorsOf(const QString& path, const QStringList& keys)
{
    auto it = anchors_.find(path);
    if (it == anchors_.end()) {
        FileAnchors anchors;
        const std::optional<LinkedFileKind> kind = kinds_.KindOf(path);
        if (!kind) {
            anchors.readable = false;
        } else if (*kind != LinkedFileKind::Page && *kind != LinkedFileKind::Svg) {
            // The file is there (the caller found it): that is all a fragment into it asks.
            anchors.anyFragment = true;
        } else if (*kind == LinkedFileKind::Svg) {
            anchors.svg = true;
            // Nothing asked yet: read when a fragment asks.
            anchors.whole = false;
            if (!readSvg(path, keys, &anchors))
                return nullptr;
        } else {
            // A page, read a piece at a time.
            QByteArray bytes;
            const ReadingPause pause = [this] { return paused(); };
            switch (kinds_.Files().ReadInPieces(path, &bytes, pause)) {
            case FileReading::Stopped:
                return nullptr;
            case FileReading::Unreadable:
                anchors.readable = false;
                anchors.tooLarge = kinds_.Files().Length(path) > kLargestReadFile;
                break;
            case FileReading::Read:
                anchors.names = AnchorNameSetOfBytes(std::move(bytes), AnchorAttributes::NameAndId, pause);
                if (stopped_)
                    return nullptr;
                break;
            }
        }
        wanted_.remove(path);
        // Moved in, not copied: the names of a large page take a hundred
        // megabytes and more.
        it = anchors_.emplace(path, std::move(anchors));
        return &*it;
    }
    FileAnchors& anchors = *it;
    if (anchors.svg && anchors.readable && !anchors.whole
        && std::any_of(keys.begin(), keys.end(), [&anchors](const QString& key) { return !anchors.asked.contains(key); })) {
        if (!readSvg(path, keys, &anchors))
            return nullptr;
    }
    return &anchors;
}

AnchorState AnchorTargets::NamedInPage(const SitePage& page, const QString& fragment)
{
    if (fragment.isEmpty())
        return AnchorState::Found;
    bool stopped = false;
    const QSet<QString>& names = page.AnchorNames([this, &stopped] { return stopped = paused(); });
    if (stopped)
        return AnchorState::Stopped;
    return AnchorNamed(names, fragment) ? AnchorState::Found : AnchorState::Missing;
}

AnchorState AnchorTargets::Named(const QString& path, const QString& fragment)
{
    const bool view = IsSvgViewFragment(fragment);
    // An empty fragment or a view asks only that the file can be read.
    const QStringList keys = fragment.isEmpty() || view ? QStringList() : KeysOf(fragment);
    const FileAnchors* anchors = anchorsOf(path, keys);
    if (!anchors)
        return AnchorState::Stopped;
    if (!anchors->readable)
        return anchors->tooLarge ? AnchorState::TooLarge : AnchorState::Unreadable;
    if (anchors->anyFragment || (anchors->svg && view) || fragment.isEmpty())
        return AnchorState::Found;
    return AnchorNamed(anchors->names, fragment) ? AnchorState::Found : AnchorState::Missing;
}

namespace {

// A device that reads another, asking the pause before each read: a stop
// ends the file there.
class PausingDevice : public QIODevice {
public:
    PausingDevice(QIODevice* inner, const ReadingPause& pause) : inner_(inner), pause_(pause)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    bool Stopped() const { return stopped_; }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        if (stopped_ || (pause_ && pause_())) {
            stopped_ = true;
            return -1;
        }
        return inner_->read(data, size);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice* inner_;
    const ReadingPause& pause_;
    bool stopped_ = false;
};

} // namespace

SvgReading SvgAnchorNames(const QString& path, SiteFiles& files, const QSet<QString>& wanted, qsizetype wholeBytes,
                          const ReadingPause& pause, SvgAnchors* anchors)
{
    const std::unique_ptr<QIODevice> file = files.Stream(path);
    if (!file)
        return SvgReading::Unreadable;
    // Every ID while they are few, else those wanted.
    AnchorNameSet found;
    AnchorNameSet all;
    bool whole = wholeBytes > 0;
    auto keep = [&](const QString& key) {
        if (wanted.contains(key))
            found.Insert(key);
        if (!whole)
            return;
        all.Insert(key);
        if (all.Bytes() > wholeBytes) {
            whole = false;
            all = AnchorNameSet();
        }
    };
    auto done = [&] {
        anchors->whole = whole;
        anchors->names = whole ? std::move(all) : std::move(found);
        return SvgReading::Read;
    };
    PausingDevice device(file.get(), pause);
    QXmlStreamReader xml(&device);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QLatin1String("id")))
            keep(AnchorKey(attributes.value(QLatin1String("id")).toString()));
    }
    if (device.Stopped())
        return SvgReading::Stopped;
    if (!xml.hasError())
        return done();
    // As a page is read, for what its tags hold; of a long file, as far as
    // that reading may hold it at once.
    std::optional<QByteArray> head = files.ReadHead(path, kSvgPageReadingBytes + 1);
    if (!head)
        return SvgReading::Unreadable;
    if (head->size() <= kSvgPageReadingBytes) {
        // Its IDs as a page's alone.
        found = AnchorNameSet();
        all = AnchorNameSet();
        whole = wholeBytes > 0;
    } else {
        // Cut between characters: UTF-8 stays UTF-8 (UTF-16 is cut between
        // its byte pairs, the length being even).
        const bool utf16 = head->startsWith("\xFF\xFE") || head->startsWith("\xFE\xFF");
        qsizetype cut = kSvgPageReadingBytes;
        while (!utf16 && cut > kSvgPageReadingBytes - 4 && (uchar(head->at(cut)) & 0xC0) == 0x80)
            --cut;
        head->truncate(cut);
    }
    const QSet<QString> asPage = AnchorNamesOfBytes(*head, AnchorAttributes::IdOnly, pause);
    if (pause && pause())
        return SvgReading::Stopped;
    for (const QString& key : asPage)
        keep(key);
    return done();
}

bool IsSvgViewFragment(const QString& fragment)
{
    const QString view = PercentDecoded(fragment);
    return view.startsWith(QLatin1String("svgView(")) && view.endsWith(u')');
}

LinkBase BaseOf(const SitePage& page, const QString& pagePath, const QString& siteFolder)
{
    LinkBase base;
    base.pagePath = pagePath;
    base.siteFolder = FolderWithSlash(siteFolder);
    base.folder = FolderOfPath(pagePath);
    base.document = pagePath;
    if (!page.Base())
        return base;
    const ReadLink read = ReadAddress(page, base, *page.Base());
    if (read.kind != AddressKind::File) {
        base.kind = read.kind;
        return base;
    }
    if (read.noPath)
        return base;   // the page itself
    // The folder is the base's path up to its last "/": "sub/" and
    // "sub/page.html" read links from sub, "sub" from the page's own folder.
    base.folder = read.folder + read.file.left(read.file.lastIndexOf(u'/') + 1);
    base.document = read.folder + read.file;
    return base;
}

ReadLink ReadAddress(const SitePage& page, const LinkBase& base, const PageValue& value)
{
    ReadLink link;
    link.address = AddressOf(page.Decode(value.written));
    // What is read is the value as a browser holds it.
    const QString address = AddressOf(value.text);
    const QString scheme = SchemeOf(address);
    if (scheme == QLatin1String("mailto") || scheme == QLatin1String("ftp") || scheme == QLatin1String("http")
        || scheme == QLatin1String("https")) {
        link.kind = AddressKind::Remote;
        return link;
    }
    // Another scheme, or another host ("//host/..."): no file of the site.
    if ((!scheme.isEmpty() && scheme != QLatin1String("file"))
        || (address.size() >= 2 && IsSlash(address[0]) && IsSlash(address[1]))) {
        link.kind = AddressKind::NoFile;
        return link;
    }
    // A relative address on a page whose BASE is on the web is on the web too.
    if (scheme.isEmpty() && base.kind != AddressKind::File) {
        link.kind = base.kind;
        return link;
    }

    const qsizetype hash = address.indexOf(u'#');
    QString pathAndQuery = hash >= 0 ? address.left(hash) : address;
    if (hash >= 0) {
        link.hasFragment = true;
        link.fragment = address.mid(hash + 1);
    }
    QString siteFolder = base.siteFolder;
    if (!scheme.isEmpty()) {
        // "file:": a path on this computer ("file:///home/...", "file://localhost/...").
        QString rest = pathAndQuery.mid(scheme.size() + 1);
        rest.replace(u'\\', u'/');
        if (rest.startsWith(QLatin1String("//"))) {
            const qsizetype slash = rest.indexOf(u'/', 2);
            const QString host = rest.mid(2, slash < 0 ? -1 : slash - 2);
            if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) {
                link.kind = AddressKind::NoFile;   // another computer's file
                return link;
            }
            rest = slash < 0 ? QStringLiteral("/") : rest.mid(slash);
        }
        pathAndQuery = rest;
        siteFolder = QStringLiteral("/");
    }

    const qsizetype query = pathAndQuery.indexOf(u'?');
    const QString path = query >= 0 ? pathAndQuery.left(query) : pathAndQuery;
    link.query = query >= 0 ? pathAndQuery.mid(query) : QString();
    if (path.isEmpty()) {
        // No path: the document of the base, the page itself unless a BASE names another.
        link.noPath = true;
        link.samePage = base.document == base.pagePath;
        link.folder = FolderOfPath(base.document);
        link.file = base.document.mid(link.folder.size());
        return link;
    }
    if (path.size() == 1 && IsSlash(path[0])) {
        link.folder = siteFolder;   // the site's own folder
        return link;
    }
    const ResolvedLink resolved = ResolveLink(base.folder, path, siteFolder);
    link.folder = FolderWithSlash(resolved.folder);
    link.file = resolved.link;
    return link;
}

LinkedFile FindLinkedFile(const ReadLink& link, SiteFiles& files)
{
    LinkedFile found;
    // A folder stands for its index page, whatever the query.
    if (link.file.isEmpty() || link.file.endsWith(u'/')) {
        found.path = link.folder + link.file + QStringLiteral("index.html");
        found.exists = files.Exists(found.path);
        const QString name = LinkFileName(link.file);
        if (!found.exists && name != link.file && files.Exists(link.folder + name + QStringLiteral("index.html"))) {
            found.path = link.folder + name + QStringLiteral("index.html");
            found.exists = true;
            found.asBrowserReads = true;
        }
        return found;
    }
    found.path = link.folder + link.file + link.query;
    if (files.Exists(found.path)) {
        found.exists = true;
        return found;
    }
    const QString name = LinkFileName(link.file);
    if (name != found.path.mid(link.folder.size()) && files.Exists(link.folder + name)) {
        found.path = link.folder + name;
        found.exists = true;
        found.asBrowserReads = true;
        return found;
    }
    if (files.IsFolder(link.folder + name)) {
        found.path = link.folder + name + QStringLiteral("/index.html");
        found.exists = files.Exists(found.path);
        found.asBrowserReads = name != link.file;
        found.folderIndex = true;
    }
    return found;
}

std::optional<QString> CgiScriptOf(const ReadLink& link, SiteFiles& files)
{
    if (link.kind != AddressKind::File || link.noPath)
        return std::nullopt;
    const QString& file = link.file;
    if (IsScriptName(file))
        return link.folder + file;
    // A script named before a further path: "run.cgi/more".
    for (qsizetype slash = file.indexOf(u'/'); slash > 0; slash = file.indexOf(u'/', slash + 1)) {
        if (IsScriptName(QStringView(file).first(slash)) && files.Exists(link.folder + file.left(slash)))
            return link.folder + file.left(slash);
    }
    return std::nullopt;
}

void WantFragmentsOf(const SitePage& page, const LinkBase& base, SiteFiles& files, AnchorTargets& targets)
{
    for (const PageValueKind kind : {PageValueKind::Frame, PageValueKind::Link, PageValueKind::Background, PageValueKind::Image}) {
        for (const PageValue& value : page.Values(kind)) {
            if (!value.text.contains(u'#'))
                continue;
            const ReadLink link = ReadAddress(page, base, value);
            if (link.kind != AddressKind::File || !link.hasFragment || link.samePage || link.fragment.isEmpty()
                || IsSvgViewFragment(link.fragment))
                continue;
            const LinkedFile target = FindLinkedFile(link, files);
            if (target.exists)
                targets.Want(target.path, link.fragment);
        }
    }
}

AnchorState CheckAnchor(const ReadLink& link, const SitePage& page, SiteFiles& files, AnchorTargets& targets, QString* path)
{
    if (!link.samePage) {
        const LinkedFile target = FindLinkedFile(link, files);
        // Only a file that is there has a top, or anchors.
        if (!target.exists)
            return AnchorState::Missing;
        const AnchorState state = targets.Named(target.path, link.fragment);
        if ((state == AnchorState::Unreadable || state == AnchorState::TooLarge) && path)
            *path = target.path;
        return state;
    }
    return targets.NamedInPage(page, link.fragment);
}

QString SiteFolderOf(const QString& pagePath, const QString& managerFolder, const QStringList& projectFolders)
{
    auto holds = [&pagePath](const QString& folder) {
        return !folder.isEmpty() && pagePath.startsWith(FolderWithSlash(QDir::cleanPath(folder)));
    };
    if (holds(managerFolder))
        return FolderWithSlash(QDir::cleanPath(managerFolder));
    QString deepest;
    for (const QString& project : projectFolders) {
        const QString folder = FolderWithSlash(QDir::cleanPath(project));
        if (holds(project) && folder.size() > deepest.size())
            deepest = folder;
    }
    return deepest.isEmpty() ? FolderOfPath(pagePath) : deepest;
}
