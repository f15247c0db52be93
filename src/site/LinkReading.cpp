#include "site/LinkReading.h"

#include "core/PagePaths.h"
#include "site/SitePage.h"

#include <QDir>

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

bool IsRemoteLink(const QString& value)
{
    for (const char* prefix : {"mailto:", "ftp://", "http://", "https://"})
        if (value.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    return false;
}

qsizetype FragmentStart(const QString& link)
{
    for (qsizetype at = link.indexOf(u'#'); at >= 0; at = link.indexOf(u'#', at + 1))
        if (at == 0 || link[at - 1] != u'&')
            return at;
    return -1;
}

QString LinkFileName(const QString& link)
{
    // The references first, as an attribute's value is read: a "?" written
    // as "&#63;" starts the query too.
    QString name = DecodeReferences(link);
    const qsizetype query = name.indexOf(u'?');
    if (query >= 0)
        name.truncate(query);
    if (!name.contains(u'%'))
        return name;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(name.toUtf8()));
}

bool AnchorNamed(const QSet<QString>& anchors, const QString& fragment)
{
    if (anchors.contains(AnchorKey(fragment)))
        return true;
    if (!fragment.contains(u'%'))
        return false;
    // As a browser does when the name as written finds nothing.
    return anchors.contains(AnchorKey(QString::fromUtf8(QByteArray::fromPercentEncoding(fragment.toUtf8()))));
}

const QSet<QString>* AnchorTargets::AnchorsOf(const QString& path)
{
    auto it = anchors_.find(path);
    if (it == anchors_.end()) {
        std::optional<QSet<QString>> names;
        if (const std::optional<QByteArray> bytes = files_.Read(path))
            names = AnchorNamesOfBytes(*bytes);
        it = anchors_.insert(path, std::move(names));
    }
    return it->has_value() ? &**it : nullptr;
}

LinkBase BaseOf(const SitePage& page, const QString& pagePath, const QString& siteFolder)
{
    LinkBase base;
    base.pagePath = pagePath;
    base.siteFolder = FolderWithSlash(siteFolder);
    base.folder = FolderOfPath(pagePath);
    base.document = pagePath;
    const std::optional<QString> href = page.FirstAttribute(u"BASE", u"HREF");
    if (!href)
        return base;
    const ReadLink read = ReadAddress(page, base, *href);
    if (read.kind != AddressKind::File) {
        base.kind = read.kind;
        return base;
    }
    if (read.noPath)
        return base;   // the page itself
    QString file = read.file;
    const qsizetype query = file.indexOf(u'?');
    if (query >= 0)
        file.truncate(query);
    // The folder is the base's path up to its last "/": "sub/" and
    // "sub/page.html" read links from sub, "sub" from the page's own folder.
    base.folder = read.folder + file.left(file.lastIndexOf(u'/') + 1);
    base.document = read.folder + file;
    return base;
}

ReadLink ReadAddress(const SitePage& page, const LinkBase& base, const QString& raw)
{
    ReadLink link;
    link.address = AddressOf(page.Decode(raw));
    const QString& address = link.address;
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

    const qsizetype hash = FragmentStart(address);
    QString pathAndQuery = hash >= 0 ? address.left(hash) : address;
    if (hash >= 0) {
        link.hasFragment = true;
        link.fragment = address.mid(hash + 1);
    }
    QString folder = base.folder;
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

    if (LinkFileName(pathAndQuery).isEmpty()) {
        // No path: the document of the base, the page itself unless a BASE names another.
        link.noPath = true;
        link.samePage = base.document == base.pagePath;
        link.folder = FolderOfPath(base.document);
        link.file = base.document.mid(link.folder.size());
        return link;
    }
    const qsizetype query = pathAndQuery.indexOf(u'?');
    const QString path = query >= 0 ? pathAndQuery.left(query) : pathAndQuery;
    if (path.size() == 1 && IsSlash(path[0])) {
        link.folder = siteFolder;   // the site's own folder
        link.file = pathAndQuery.mid(1);
        return link;
    }
    const ResolvedLink resolved = ResolveLink(folder, path, siteFolder);
    link.folder = FolderWithSlash(resolved.folder);
    link.file = resolved.link + (query >= 0 ? pathAndQuery.mid(query) : QString());
    return link;
}

LinkedFile FindLinkedFile(const ReadLink& link, SiteFiles& files)
{
    QString file = link.file;
    // A folder stands for its index page.
    if (file.isEmpty() || file.endsWith(u'/'))
        file += QStringLiteral("index.html");
    LinkedFile found;
    found.path = link.folder + file;
    if (files.Exists(found.path)) {
        found.exists = true;
        return found;
    }
    const QString name = LinkFileName(file);
    if (name != file && files.Exists(link.folder + name)) {
        found.path = link.folder + name;
        found.exists = true;
        found.asBrowserReads = true;
        return found;
    }
    if (!name.isEmpty() && files.IsFolder(link.folder + name)) {
        found.path = link.folder + name + QStringLiteral("/index.html");
        found.exists = files.Exists(found.path);
        found.asBrowserReads = name != file;
        found.folderIndex = true;
    }
    return found;
}

AnchorState CheckAnchor(const ReadLink& link, const SitePage& page, SiteFiles& files, AnchorTargets& targets, QString* path)
{
    const QSet<QString>* anchors = &page.AnchorNames();
    if (!link.samePage) {
        const LinkedFile target = FindLinkedFile(link, files);
        // Only a page that is there has a top, or anchors.
        if (!target.exists)
            return AnchorState::Missing;
        anchors = targets.AnchorsOf(target.path);
        if (!anchors) {
            if (path)
                *path = target.path;
            return AnchorState::Unreadable;
        }
    }
    if (link.fragment.isEmpty())
        return AnchorState::Found;
    return AnchorNamed(*anchors, link.fragment) ? AnchorState::Found : AnchorState::Missing;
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
