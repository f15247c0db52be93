/*
 * Turns picked files into link paths relative to the active document, reads the address out of
 * Internet shortcut text, measures files, pulls a linked page's title and resolves links against
 * their folders. BrowseForRelativeFile and GetFavoriteURL drive a FilePicker, then hand its result
 * to GetRelativePath or InternetShortcutURL. LinkedPageTitle reads, converts and decodes a page in
 * pieces before PageTitleOf walks its tags, and one pause callback is checked at every stage.
 * ComputeDownloadTime writes into the shared state instead of returning a value.
 */
#include "core/PagePaths.h"

#include "core/RegularFile.h"

#include "core/FilePicker.h"
#include "core/DocumentHost.h"
#include "core/HtmlTokenizer.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "core/TextCodec.h"
#include "core/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QString GetRelativePath(const QString& documentPath, const QString& pickedFolder)
{
    // a is the document's folder with its trailing "/"; a path without any "/" gives an empty a.
    const QString a = documentPath.left(documentPath.lastIndexOf(u'/') + 1);
    const QString b = pickedFolder.endsWith(u'/') ? pickedFolder : pickedFolder + u'/';
    if (a == b)
        return QString();
    // The comparison ignores letter case, so "Untitled1" and "UNTITLED" both match; it runs only
    // after the same-folder test.
    if (documentPath.left(8).toLower() == QLatin1String("untitled"))
        return QString();
    if (a.isEmpty())
        return QString();   // a document without a folder shares no root with anything

    // The first index at which the two differ; past the end of one counts as a difference.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // Each "/" left in a after the shared prefix is one folder to climb. For example,
    // "/site/pages/" against "/site/images/" first differ at index 6, which leaves "pages/" and so
    // one "../".
    const qsizetype ups = a.mid(i).count(u'/');
    // With no folder to climb, a ended inside b, and the rest of b less its final "/" is the path
    // down: "/site/" and "/site/images/" give "images/".
    if (ups == 0)
        return b.mid(i, b.size() - 1 - i) + u'/';   // below the document's folder

    QString result = QStringLiteral("../").repeated(ups);
    // Back to the end of the last folder name the two share.
    qsizetype k = i;
    // The first difference can fall inside a folder name ("img" and "images" share "im"), so this
    // steps back to the "/" before it; when i is past b's end it starts from b's last "/".
    while (k >= 0 && (k >= b.size() || b[k] != u'/'))
        --k;
    // No "/" in b up to that point means the two share no root.
    if (k < 0)
        return QString();
    ++k;
    // In the first example k becomes 6, so "images/" follows "../" and the result is "../images/".
    // When b ended at the shared prefix, only the "../" steps remain.
    if (k < b.size())
        result += b.mid(k, b.size() - 1 - k) + u'/';
    return result;
}

QString InternetShortcutURL(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    bool inSection = false;
    // Each line is trimmed. A line starting with "[" opens a section, and keys are looked at only
    // inside a section named InternetShortcut, in any letter case.
    for (const QString& raw : text.split(lineBreak)) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // Without a "]", the rest of the line after "[" is taken as the name.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = name.compare(QLatin1String("InternetShortcut"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // equals > 0 skips lines with no "=" or a leading "="; the first URL key found wins.
        if (equals > 0 && line.left(equals).trimmed().compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

QString BrowseForRelativeFile(int kind, FilePicker* file)
{
    FilePicker own;
    // A picker passed in by the caller keeps the choice afterwards; otherwise a local one is used
    // and dropped.
    FilePicker& picker = file ? *file : own;
    if (picker.BrowseForFile(kind).isEmpty())
        return QString();
    return GetRelativePath(HostDocuments().ActiveCaption(), picker.Path()) + picker.Filename();
}

QString GetFavoriteURL()
{
    FilePicker file;
    file.setFilter(QStringLiteral("All Files (*.*)|*.*|URL files (*.url)|*.url"));
    file.setInitDir(QDir::homePath());
    // The outcome is judged by PathAndFilename below, not by this call's return value.
    file.BrowseForFile(FilePicker::OwnFilter);
    if (file.PathAndFilename().isEmpty())
        return QString();
    QString text;
    if (!ReadTextFile(file.PathAndFilename(), &text))
        return QString();
    return InternetShortcutURL(text);
}

bool FileExists(const QString& path)
{
    // Looked at without waiting on a named pipe; a device or a folder is no file.
    return IsReadableRegularFile(path);
}

qint64 GetFileLength(const QString& path)
{
    const QFileInfo info(path);
    // Gives -1 for an empty path, a missing entry or a folder; anything else reports QFileInfo's
    // size.
    if (path.isEmpty() || !info.exists() || info.isDir())
        return -1;
    return info.size();
}

QString PageTitleOf(const QString& pageText, const std::function<bool()>& pause)
{
    HtmlTokenizer tokenizer(pageText);
    HtmlToken token;
    for (int tokens = 0; tokenizer.Next(token);) {
        // Every 1024 tokens the counter restarts and pause is asked, so a page shorter than that
        // never consults it.
        if (++tokens == 1024) {
            tokens = 0;
            if (pause && pause())
                return QString();
        }
        // Only the first element-text token the tokenizer matches as title counts; its span in
        // pageText is decoded as ordinary text.
        if (token.kind == HtmlToken::Kind::ElementText && tokenizer.Is(token, QLatin1StringView("title")))
            return HtmlTextOf(QStringView(pageText).sliced(token.start, token.end - token.start), HtmlReferencePlace::Text).trimmed();
    }
    return QString();
}

QString LinkedPageTitle(const QString& path, const std::function<bool()>& pause, ReadResult* unread)
{
    // The suffix test keeps letter case, so a name ending in ".HTM" is not read.
    if (!path.endsWith(QLatin1String("htm")) && !path.endsWith(QLatin1String("html")))
        return QString();
    QByteArray bytes;
    bool stopped = false;
    const ReadResult read = ReadRegularFileInPieces(path, &bytes, kReadPieceBytes, pause, &stopped);
    // When unread is given, the failure goes back to the caller with no message.
    if (!read.ok()) {
        if (unread)
            *unread = read;
        else
            Ui::MsgBox(QStringLiteral("Can't open file: ") + path);
        return QString();
    }
    // Read as the site checks read a page: a page in broken UTF-16 as UTF-16,
    // not as the bytes of Windows-1252.
    if (stopped)
        return QString();
    const QByteArray scannable = ScannableBytesInPieces(bytes, kReadPieceBytes, pause, &stopped);
    // The raw bytes are released once their scannable copy exists.
    bytes.clear();
    if (stopped)
        return QString();
    const DecodedText decoded = DecodeTextInPieces(scannable, kReadPieceBytes, pause, &stopped);
    if (stopped)
        return QString();
    return PageTitleOf(decoded.text, pause);
}

ResolvedLink ResolveLink(const QString& currentFolder, const QString& currentLink, const QString& siteFolder)
{
    QString link = currentLink;
    link.replace(u'\\', u'/');
    QString folder = currentFolder;
    if (link.startsWith(u'/')) {
        // For example, siteFolder "/site/" gives {"/site", "/"}, which join back to "/site/"; a
        // siteFolder of just "/" stays whole.
        if (link == QLatin1String("/")) {
            // The site's main page: the folder without its trailing "/", then the link.
            return {siteFolder.endsWith(u'/') && siteFolder.size() > 1 ? siteFolder.chopped(1) : siteFolder, link};
        }
        folder = siteFolder;
        link = link.mid(1);
    }

    const bool absolute = folder.startsWith(u'/');
    QStringList folders;
    // The folder is normalised first; a ".." at its top is dropped.
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            { if (!folders.isEmpty()) folders.removeLast(); }
        else if (part != QLatin1String("."))
            folders << part;
    }
    QStringList parts;
    const QStringList steps = link.split(u'/');
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString& step = steps[i];
        const bool last = i + 1 == steps.size();
        // A ".." first undoes a step of the link itself and only then climbs the folder. For
        // example, "/site/a/" with "../b/c.htm" gives folder "/site/" and link "b/c.htm".
        if (step == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            else if (!folders.isEmpty())
                folders.removeLast();   // never above the root
            // "a/b/.." ends as "a" plus an empty part, so it joins to "a/"; "a/.." leaves no parts
            // and an empty link.
            if (last && !parts.isEmpty())
                parts << QString();     // "a/.." names a folder: keep its "/"
        } else if (step == QLatin1String(".")) {
            if (last && !parts.isEmpty())
                parts << QString();
        } else {
            // Empty steps from "//" are kept, so "a//b" stays as written.
            parts << step;
        }
    }
    // A folder that did not start with "/" stays relative.
    QString resolved = absolute ? QStringLiteral("/") : QString();
    if (!folders.isEmpty())
        resolved += folders.join(u'/') + u'/';
    return {resolved, parts.join(u'/')};
}

void ComputeDownloadTime(long long halfSeconds)
{
    // Half-seconds become seconds rounded half to even. For example, 125 gives 62.5, which rounds
    // to 62, or 1 minute 2 seconds; 127 gives 63.5, which rounds to 64.
    const long long seconds = RoundHalfEven(static_cast<double>(halfSeconds) / 2.0);
    shared.DownloadMinutes = seconds / 60;
    shared.DownloadSeconds = seconds % 60;
}
