#include "site/LinkedFileKind.h"

#include "site/SiteFiles.h"

#include <QSet>

namespace {

// The extensions whose kind is known, in lower case.
const QHash<QString, LinkedFileKind>& knownExtensions()
{
    static const QHash<QString, LinkedFileKind> known = [] {
        QHash<QString, LinkedFileKind> kinds;
        for (const char* page : {"htm", "html", "xhtml", "xht", "shtml", "shtm", "stm", "asp", "aspx", "php", "php3", "php4",
                                 "php5", "phtml", "jsp", "jspx", "cfm"})
            kinds.insert(QLatin1String(page), LinkedFileKind::Page);
        kinds.insert(QStringLiteral("svg"), LinkedFileKind::Svg);
        for (const char* picture : {"gif", "jpg", "jpeg", "png", "bmp", "ico"})
            kinds.insert(QLatin1String(picture), LinkedFileKind::Picture);
        for (const char* other : {
                 // scripts, style sheets, text and data
                 "js", "mjs", "css", "txt", "text", "json", "xml", "xsl", "csv", "md", "rtf", "log", "ini",
                 // pictures not shown as such
                 "jpe", "svgz", "webp", "tif", "tiff", "avif",
                 // documents, archives and programs
                 "pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "odt", "ods", "odp", "zip", "gz", "tgz", "bz2", "xz",
                 "7z", "rar", "tar", "exe", "msi", "dmg", "iso", "swf", "class", "jar",
                 // sounds, films and fonts
                 "mp3", "wav", "mid", "midi", "ogg", "oga", "flac", "m4a", "mp4", "m4v", "avi", "mov", "mpg", "mpeg", "ogv",
                 "webm", "woff", "woff2", "ttf", "otf", "eot"})
            kinds.insert(QLatin1String(other), LinkedFileKind::Other);
        return kinds;
    }();
    return known;
}

bool opensAsHtml(QByteArrayView bytes)
{
    // The HTML signatures of the standard's sniffing of an unknown type.
    static const char* const kSignatures[] = {"<!DOCTYPE HTML", "<HTML", "<HEAD", "<SCRIPT", "<IFRAME", "<H1",
                                              "<DIV", "<FONT", "<TABLE", "<A", "<STYLE", "<TITLE", "<B", "<BODY",
                                              "<BR", "<P", "<!--"};
    qsizetype at = 0;
    while (at < bytes.size() && (bytes[at] == '\t' || bytes[at] == '\n' || bytes[at] == '\f' || bytes[at] == '\r' || bytes[at] == ' '))
        ++at;
    const QByteArrayView rest = bytes.sliced(at);
    for (const char* signature : kSignatures) {
        const qsizetype length = qstrlen(signature);
        if (rest.size() <= length || (rest[length] != ' ' && rest[length] != '>'))
            continue;
        if (QByteArrayView(signature).compare(rest.first(length), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool opensAsPicture(QByteArrayView bytes)
{
    static const QByteArrayView kPictureSignatures[] = {
        QByteArrayView("GIF8"),
        QByteArrayView("\xFF\xD8\xFF", 3),
        QByteArrayView("\x89PNG\r\n\x1A\n", 8),
        QByteArrayView("BM"),
        QByteArrayView("\x00\x00\x01\x00", 4),
    };
    for (const QByteArrayView signature : kPictureSignatures)
        if (bytes.startsWith(signature))
            return true;
    return false;
}

} // namespace

std::optional<LinkedFileKind> LinkedFileKindOfName(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return std::nullopt;
    const auto known = knownExtensions().constFind(name.mid(dot + 1).toLower());
    if (known == knownExtensions().constEnd())
        return std::nullopt;
    return *known;
}

LinkedFileKind LinkedFileKindOfBytes(QByteArrayView head)
{
    if (opensAsHtml(head))
        return LinkedFileKind::Page;
    if (opensAsPicture(head))
        return LinkedFileKind::Picture;
    return LinkedFileKind::Other;
}

std::optional<LinkedFileKind> LinkedFileKindOf(const QString& path, SiteFiles& files)
{
    if (const std::optional<LinkedFileKind> named = LinkedFileKindOfName(path))
        return named;
    const std::optional<QByteArray> head = files.ReadHead(path, kLinkedFileHeadBytes);
    if (!head)
        return std::nullopt;
    return LinkedFileKindOfBytes(*head);
}

bool IsPictureToShow(const QString& path, SiteFiles& files)
{
    return LinkedFileKindOf(path, files) == LinkedFileKind::Picture;
}

std::optional<LinkedFileKind> LinkedFileKinds::KindOf(const QString& path)
{
    auto it = kinds_.constFind(path);
    if (it == kinds_.constEnd())
        it = kinds_.insert(path, LinkedFileKindOf(path, files_));
    return *it;
}

bool IsPictureName(const QString& name)
{
    const QString three = name.right(3).toLower();
    return three == QLatin1String("gif") || three == QLatin1String("jpg") || name.right(4).toLower() == QLatin1String("jpeg");
}

bool IsLookedForName(const QString& name)
{
    const QString three = name.right(3).toLower();
    return three == QLatin1String("pdf") || three == QLatin1String("zip") || three == QLatin1String("exe");
}
