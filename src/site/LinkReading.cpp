#include "site/LinkReading.h"

#include "core/PagePaths.h"
#include "site/SitePage.h"

#include <QDir>
#include <QXmlStreamReader>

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

const FileAnchors& AnchorTargets::AnchorsOf(const QString& path)
{
    auto it = anchors_.find(path);
    if (it != anchors_.end())
        return *it;
    FileAnchors anchors;
    const std::optional<LinkedFileKind> kind = kinds_.KindOf(path);
    if (!kind) {
        anchors.readable = false;
    } else if (*kind != LinkedFileKind::Page && *kind != LinkedFileKind::Svg) {
        // The file is there (the caller found it): that is all a fragment into it asks.
        anchors.anyFragment = true;
    } else if (*kind == LinkedFileKind::Svg) {
        anchors.svg = true;
        if (std::optional<AnchorNameSet> names = SvgAnchorNames(path, kinds_.Files()))
            anchors.names = std::move(*names);
        else
            anchors.readable = false;
    } else if (const std::optional<QByteArray> bytes = kinds_.Files().Read(path)) {
        anchors.names.Insert(AnchorNamesOfBytes(*bytes));
    } else {
        anchors.readable = false;
    }
    return *anchors_.insert(path, std::move(anchors));
}

std::optional<AnchorNameSet> SvgAnchorNames(const QString& path, SiteFiles& files)
{
    const std::unique_ptr<QIODevice> device = files.Stream(path);
    if (!device)
        return std::nullopt;
    AnchorNameSet names;
    QXmlStreamReader xml(device.get());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QLatin1String("id")))
            names.Insert(AnchorKey(attributes.value(QLatin1String("id")).toString()));
    }
    if (!xml.hasError())
        return names;
    // As a page is read, for what its tags hold; of a long file, as far as
    // that reading may hold it at once.
    std::optional<QByteArray> head = files.ReadHead(path, kSvgPageReadingBytes + 1);
    if (!head)
        return std::nullopt;
    if (head->size() <= kSvgPageReadingBytes) {
        AnchorNameSet asPage;
        asPage.Insert(AnchorNamesOfBytes(*head, AnchorAttributes::IdOnly));
        return asPage;
    }
    // Cut between characters: UTF-8 stays UTF-8 (UTF-16 is cut between its
    // byte pairs, the length being even).
    const bool utf16 = head->startsWith("\xFF\xFE") || head->startsWith("\xFE\xFF");
    qsizetype cut = kSvgPageReadingBytes;
    while (!utf16 && cut > kSvgPageReadingBytes - 4 && (uchar(head->at(cut)) & 0xC0) == 0x80)
        --cut;
    head->truncate(cut);
    names.Insert(AnchorNamesOfBytes(*head, AnchorAttributes::IdOnly));
    return names;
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

AnchorState CheckAnchor(const ReadLink& link, const SitePage& page, SiteFiles& files, AnchorTargets& targets, QString* path)
{
    if (!link.samePage) {
        const LinkedFile target = FindLinkedFile(link, files);
        // Only a file that is there has a top, or anchors.
        if (!target.exists)
            return AnchorState::Missing;
        const FileAnchors& named = targets.AnchorsOf(target.path);
        if (!named.readable) {
            if (path)
                *path = target.path;
            return AnchorState::Unreadable;
        }
        if (named.anyFragment || (named.svg && IsSvgViewFragment(link.fragment)) || link.fragment.isEmpty())
            return AnchorState::Found;
        return AnchorNamed(named.names, link.fragment) ? AnchorState::Found : AnchorState::Missing;
    }
    if (link.fragment.isEmpty())
        return AnchorState::Found;
    return AnchorNamed(page.AnchorNames(), link.fragment) ? AnchorState::Found : AnchorState::Missing;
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
