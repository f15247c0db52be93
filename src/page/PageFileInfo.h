#pragma once
// The File Properties page of the page properties dialog, without widgets:
// the kind of the active document's file, its size and date, and for a web
// page its title and its weight with every picture it references, with the
// time a 28.8 modem takes to download it all.

#include "site/SiteFiles.h"

#include <QString>

namespace PageProperties {

// The captions the labels have before anything is computed.
namespace InfoCaptions {
inline const QString Type = QStringLiteral("File Type:");
inline const QString Name = QStringLiteral("File Name:");
inline const QString Title = QStringLiteral("Web page Title:");
inline const QString Size = QStringLiteral("File Size:");
inline const QString Modified = QStringLiteral("Last Modified:");
inline const QString Total = QStringLiteral("File size including all images contained within it:");
inline const QString Time = QStringLiteral("Time to download using a 28.8 modem:");
} // namespace InfoCaptions

enum class FileKind { WebPage, GifImage, JpgImage, Unsaved, Unknown };

// By the caption: ".htm", "html" or ".asp" at its end is a web page, ".gif"
// and ".jpg" pictures; else a caption beginning with "untitled" is an unsaved
// document; anything else is unknown. Letter case is ignored.
FileKind KindOfCaption(const QString& caption);

// A page on disk, read byte for byte with its comments cut: its title and
// the bytes of the pictures it references, every occurrence of IMG SRC="..."
// and, after the end of the title, of BACKGROUND="...", each resolved against
// the page's folder (a file that cannot be read counts 0 bytes).
struct PageWeight {
    bool opened = false;
    QString title;
    qint64 pictureBytes = 0;
};
PageWeight WeighPage(const QString& pagePath, SiteFiles& files = DiskFiles());

// The texts of the seven labels; a line an unsaved document does not measure
// keeps its caption, a line a picture or an unknown file has not is "".
struct PageFileInfo {
    QString type = InfoCaptions::Type;
    QString name = InfoCaptions::Name;
    QString title = InfoCaptions::Title;
    QString size = InfoCaptions::Size;
    QString modified = InfoCaptions::Modified;
    QString total = InfoCaptions::Total;
    QString time = InfoCaptions::Time;
    bool showIcon = false;
    // The page that could not be opened ("" when it could).
    QString unreadablePage;
};

// The information about the file of a document with this caption (its full
// path, or "Untitled:" and a number). Leaves the download time in
// shared.DownloadTime, shared.DownloadMinutes and shared.DownloadSeconds.
PageFileInfo ComputePageFileInfo(const QString& caption, SiteFiles& files = DiskFiles());

// The date and time of last change as the locale writes them briefly.
QString ShortDateTimeText(const QDateTime& when);

} // namespace PageProperties
