/*
 * Sorts a document by the ending of its caption and builds the texts of the seven File Properties
 * labels. ComputePageFileInfo calls KindOfCaption first. For a web page it also calls WeighPage,
 * which scans the file for its title and the picture files it references and adds up their sizes.
 * The measure step then sets the size, the date and the download time. It leaves the download
 * figures in shared, so one call changes both the returned info and that shared state.
 */
#include "page/PageFileInfo.h"

#include "core/PagePaths.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "site/MarkerScan.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace PageProperties {

FileKind KindOfCaption(const QString& caption)
{
    // The four-character test takes "html" without a dot, so ".HTML" matches after lowering. The
    // extensions are checked before "untitled", so "untitled.htm" counts as a web page, while
    // ".jpeg" falls through to Unknown.
    const QString last4 = caption.right(4).toLower();
    if (last4 == u".htm"_s || last4 == u"html"_s || last4 == u".asp"_s)
        return FileKind::WebPage;
    if (last4 == u".gif"_s)
        return FileKind::GifImage;
    if (last4 == u".jpg"_s)
        return FileKind::JpgImage;
    if (caption.left(8).toLower() == u"untitled"_s)
        return FileKind::Unsaved;
    return FileKind::Unknown;
}

// A page that cannot be opened gives opened false, an empty title and 0 bytes. Each hit's value is
// trimmed, decoded, given forward slashes and joined to the page's folder. A length of 0 or less
// adds nothing.
PageWeight WeighPage(const QString& pagePath, SiteFiles& files)
{
    PageWeight weight;
    MarkerScan page;
    if (!page.Open(pagePath, files))
        return weight;
    weight.opened = true;
    const QString folder = FolderOfPath(pagePath);
    auto count = [&](const MarkerScan::Hit& hit) {
        QString link = page.Decode(TrimSpaces(hit.value));
        // A link such as "img\a.gif" is looked up as folder + "img/a.gif".
        link.replace(u'\\', u'/');
        const qint64 length = files.Length(folder + link);
        if (length > 0)
            weight.pictureBytes += length;
    };

    // The title first; the background pass goes on from where it ended.
    page.StartScan();
    if (const std::optional<MarkerScan::Hit> title = page.Step(Markers::Title, Markers::TitleEnd)) {
        weight.title = page.Decode(TrimSpaces(title->value));
    } else {
        // No title: the background pass starts at the third character.
        page.Caret = page.FindPosition = 1;
        page.NewSearch = false;
    }
    // The do-while loop stops only once Step has set FindDone, so the flag has to be false when
    // this pass begins.
    page.FindDone = false;
    do {
        if (const std::optional<MarkerScan::Hit> hit = page.Step(Markers::Background, Markers::Quote))
            count(*hit);
    } while (!page.FindDone);

    // The picture pass starts over from the beginning, so IMG tags anywhere in the page are
    // counted. A picture referenced twice is added twice, because hits are never merged.
    page.StartScan();
    do {
        if (const std::optional<MarkerScan::Hit> hit = page.Step(Markers::Image, Markers::Quote))
            count(*hit);
    } while (!page.FindDone);
    return weight;
}

QString ShortDateTimeText(const QDateTime& when)
{
    // An invalid date, for example from a file that cannot be read, gives "", and the Last
    // Modified line then ends after its caption.
    return when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : QString();
}

PageFileInfo ComputePageFileInfo(const QString& caption, SiteFiles& files)
{
    PageFileInfo info;
    const FileKind kind = KindOfCaption(caption);
    // A failed length, 0 or less, counts as 0 bytes, so the totals never go down.
    auto lengthOf = [&files](const QString& path) { return std::max<qint64>(files.Length(path), 0); };
    auto measure = [&](qint64 bytes, qint64 total) {
        info.size = u"File Size:    "_s + Str(bytes) + u" bytes"_s;
        info.modified = u"Last Modified:     "_s + ShortDateTimeText(files.Modified(caption));
        // Integer division: a total of 90000 bytes gives 50, which ComputeDownloadTime then splits
        // into the shared minutes and seconds used on the next line.
        shared.DownloadTime = total / 1800;
        ComputeDownloadTime(shared.DownloadTime);
        info.time = u"Time to download using a 28.8 modem:   "_s + Str(shared.DownloadMinutes) + u'm'
            + Str(shared.DownloadSeconds) + u's';
    };

    switch (kind) {
    case FileKind::WebPage: {
        info.showIcon = true;
        info.type = caption.right(4).toLower() == u".asp"_s ? u"File Type:     ASP Document"_s
                                                             : u"File Type:     HTML Document"_s;
        info.name = u"File name:     "_s + caption;
        const PageWeight weight = WeighPage(caption, files);
        if (!weight.opened)
            info.unreadablePage = caption;
        info.title = u"Web Page Title:     "_s + weight.title;
        // A page that cannot be read counts 0 bytes, like every file here.
        const qint64 length = weight.opened ? lengthOf(caption) : 0;
        info.total = u"File size including all images contained within it:    "_s + Str(weight.pictureBytes + length)
            + u" bytes"_s;
        measure(length, weight.pictureBytes + length);
        break;
    }
    // An unsaved document reads no file, so size, date, total and time keep their captions and the
    // shared download fields are not touched.
    case FileKind::Unsaved:
        info.showIcon = true;
        info.type = u"File Type:     HTML Document"_s;
        info.name = u"File name:     Untitled"_s;
        break;
    case FileKind::GifImage:
    case FileKind::JpgImage:
    case FileKind::Unknown: {
        info.type = kind == FileKind::GifImage   ? u"File Type:     GIF Image"_s
                    : kind == FileKind::JpgImage ? u"File Type:     JPG Image"_s
                                                 : u"File Type:     Unknown"_s;
        info.name = u"File name:     "_s + caption;
        // Pictures and unknown files have no title and no total, so those two labels become ""
        // rather than keeping their captions.
        info.title.clear();
        info.total.clear();
        const qint64 length = lengthOf(caption);
        measure(length, length);
        break;
    }
    }
    return info;
}

} // namespace PageProperties
