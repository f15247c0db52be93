/*
 * Sorts a linked file into a kind (page, SVG, picture or other), first by its name's extension
 * from a fixed table and, only when the name gives no known extension, by the first
 * kLinkedFileHeadBytes of the file, read through SiteFiles::ReadHead. LinkedFileKinds::KindOf
 * keeps each path's answer, an unknown one too, so a path is judged once per cache. The remaining
 * functions test names and heads for pictures, looked-for downloads and text.
 */
#include "site/LinkedFileKind.h"

#include "site/SiteFiles.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

// The extensions of texts that are no pages: scripts, style sheets, text and data.
const char* const kTextExtensions[] = {"js", "mjs", "css", "txt", "text", "json", "xml", "xsl", "csv", "md", "rtf", "log", "ini"};

// The extension of a file's name in lower case; empty when it has none.
QString extensionOf(const QString& path)
{
    // When the path has no "/", lastIndexOf gives -1, so the whole path is the name.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0 or none gives no extension, so ".htaccess" has none, while "a.tar.gz"
    // gives "gz".
    return dot <= 0 ? QString() : name.mid(dot + 1).toLower();
}

// The extensions whose kind is known, in lower case.
const QHash<QString, LinkedFileKind>& knownExtensions()
{
    // Built on the first call and kept for the program's life.
    static const QHash<QString, LinkedFileKind> known = [] {
        QHash<QString, LinkedFileKind> kinds;
        for (const char* page : {"htm", "html", "xhtml", "xht", "shtml", "shtm", "stm", "asp", "aspx", "php", "php3", "php4",
                                 "php5", "phtml", "jsp", "jspx", "cfm"})
            kinds.insert(QLatin1String(page), LinkedFileKind::Page);
        kinds.insert(QStringLiteral("svg"), LinkedFileKind::Svg);
        for (const char* picture : {"gif", "jpg", "jpeg", "png", "bmp", "ico"})
            kinds.insert(QLatin1String(picture), LinkedFileKind::Picture);
        // Text extensions map to Other, the same list IsTextName tests.
        for (const char* text : kTextExtensions)
            kinds.insert(QLatin1String(text), LinkedFileKind::Other);
        for (const char* other : {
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
    // Leading tab, line feed, form feed, carriage return and space are skipped before the
    // signatures are compared.
    while (at < bytes.size() && (bytes[at] == '\t' || bytes[at] == '\n' || bytes[at] == '\f' || bytes[at] == '\r' || bytes[at] == ' '))
        ++at;
    const QByteArrayView rest = bytes.sliced(at);
    for (const char* signature : kSignatures) {
        const qsizetype length = qstrlen(signature);
        // A signature must be followed by a space or ">", so "<A>" and "<P " match but "<Applet"
        // does not; a head ending right after the signature does not match either.
        if (rest.size() <= length || (rest[length] != ' ' && rest[length] != '>'))
            continue;
        // Letter case is ignored, so "<html>" matches "<HTML".
        if (QByteArrayView(signature).compare(rest.first(length), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool opensAsPicture(QByteArrayView bytes)
{
    // A head starting with any of these byte sequences is a picture.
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

// Null when the name has no extension or one outside the table; the extension is lower-cased, so
// "PAGE.HTM" is a Page.
std::optional<LinkedFileKind> LinkedFileKindOfName(const QString& path)
{
    const QString extension = extensionOf(path);
    if (extension.isEmpty())
        return std::nullopt;
    const auto known = knownExtensions().constFind(extension);
    if (known == knownExtensions().constEnd())
        return std::nullopt;
    return *known;
}

LinkedFileKind LinkedFileKindOfBytes(QByteArrayView head)
{
    // HTML is tested before pictures; a head matching neither is Other.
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
    // No head means the file could not be read, and the kind stays unknown.
    if (!head)
        return std::nullopt;
    return LinkedFileKindOfBytes(*head);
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
    // Compares the name's last characters, not its extension: "x.GIF" and a name ending in "agif"
    // both match, and "x.jpeg" matches through its last four.
    const QString three = name.right(3).toLower();
    return three == QLatin1String("gif") || three == QLatin1String("jpg") || name.right(4).toLower() == QLatin1String("jpeg");
}

bool IsLookedForName(const QString& name)
{
    const QString three = name.right(3).toLower();
    // The same ending test for "pdf", "zip" and "exe", in any letter case.
    return three == QLatin1String("pdf") || three == QLatin1String("zip") || three == QLatin1String("exe");
}

bool IsTextName(const QString& path)
{
    const QString extension = extensionOf(path);
    // Unlike IsPictureName, the extension after the last dot must equal a listed one exactly, so
    // "notes.txt" matches but "notestxt" does not.
    return std::any_of(std::begin(kTextExtensions), std::end(kTextExtensions),
                       [&extension](const char* text) { return extension == QLatin1String(text); });
}

bool OpensAsText(QByteArrayView head)
{
    // A byte order mark says text whatever follows (UTF-16 holds NUL bytes).
    if (head.startsWith("\xEF\xBB\xBF") || head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return true;
    // The standard's binary data bytes: control characters that no text holds.
    return std::none_of(head.begin(), head.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab, line feed, form feed, carriage return and 0x1B are allowed; an empty head contains
        // no such byte and counts as text.
        return byte <= 0x08 || byte == 0x0B || (byte >= 0x0E && byte <= 0x1A) || (byte >= 0x1C && byte <= 0x1F);
    });
}
