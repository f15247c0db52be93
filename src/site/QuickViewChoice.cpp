/*
 * Decides what Quick View shows of a file, reading at most its first bytes, never the whole file.
 * ChooseQuickView takes the kind from the name, and from the head bytes when the name tells none
 * or tells a text name of kind Other. It then checks the picture header or the size against the
 * limits, and returns either a kind to show or a notice built by one of the four notice functions.
 */
#include "site/QuickViewChoice.h"

#include "core/FilePropertiesDialog.h"
#include "core/RegularFile.h"
#include "site/LinkedFileKind.h"
#include "site/SiteFiles.h"

#include <QImageReader>
#include <QLocale>

#include <optional>

namespace {

QString fileNameOf(const QString& path)
{
    // When the path has no slash, lastIndexOf gives -1, so the whole path is returned.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QuickViewChoice noticeOf(const QString& text)
{
    return {QuickViewShows::Notice, text};
}

} // namespace

QuickViewChoice NotShownNotice(const QString& path, qint64 size)
{
    return noticeOf(QStringLiteral("%1 is %2 and is not a page, a text file or a picture. Quick View shows pages, "
                                   "text files and pictures.")
                        .arg(fileNameOf(path), SizeText(size)));
}

QuickViewChoice TooLargeTextNotice(const QString& path, qint64 size)
{
    // A document window opens files of up to 1 GB, and refuses a larger one.
    const QString editor = size > kLargestReadFile ? TooLargeToOpenText() : QStringLiteral("Open with Corvane shows it whole.");
    return noticeOf(QStringLiteral("%1 is %2: too large for Quick View, which shows pages and text files of up to "
                                   "%3 MB, and pictures. %4")
                        .arg(fileNameOf(path), SizeText(size))
                        .arg(kQuickViewLargestText >> 20)
                        .arg(editor));
}

QuickViewChoice TooLargePictureNotice(const QString& path, qint64 size, QSize pixels)
{
    const QLocale locale;
    // The first arg call fills %1 to %4, and the next fills the lowest placeholder left, %5.
    return noticeOf(QStringLiteral("%1 is %2, a picture of %3 by %4 pixels: too large for Quick View, which shows "
                                   "pictures of up to %5 million pixels, pages and text files.")
                        .arg(fileNameOf(path), SizeText(size), locale.toString(pixels.width()),
                             locale.toString(pixels.height()))
                        .arg(kQuickViewLargestPicture / 1000000));
}

QuickViewChoice NoPictureNotice(const QString& path, qint64 size)
{
    return noticeOf(QStringLiteral("%1 is %2 and holds no picture that Quick View can read. Quick View shows pages, "
                                   "text files and pictures.")
                        .arg(fileNameOf(path), SizeText(size)));
}

QuickViewChoice ChooseQuickView(const QString& path, SiteFiles& files)
{
    const qint64 size = files.Length(path);
    const std::optional<LinkedFileKind> named = LinkedFileKindOfName(path);
    // The first bytes, when the name does not tell the kind, or tells a text
    // that may yet hold binary data.
    std::optional<QByteArray> head;
    if (!named || (*named == LinkedFileKind::Other && IsTextName(path))) {
        head = files.ReadHead(path, kLinkedFileHeadBytes);
        // A head that cannot be read makes the file Unreadable, with an empty notice.
        if (!head)
            return {QuickViewShows::Unreadable, QString()};
    }
    // The head is always read when the name gives no kind, so dereferencing it here is sound.
    switch (named ? *named : LinkedFileKindOfBytes(*head)) {
    case LinkedFileKind::Picture: {
        // The header tells the picture's size (the reader of each kind shown
        // reads it there); a file whose header does not tell it is no
        // picture the window could show.
        const QSize pixels = QImageReader(path).size();
        if (!pixels.isValid())
            return NoPictureNotice(path, size);
        // The product is taken in 64 bits: 50,000 by 50,000 pixels, 2.5 billion, would overflow an
        // int.
        if (qint64(pixels.width()) * pixels.height() > kQuickViewLargestPicture)
            return TooLargePictureNotice(path, size, pixels);
        return {QuickViewShows::Picture, QString()};
    }
    case LinkedFileKind::Page:
    case LinkedFileKind::Svg:
        break;
    case LinkedFileKind::Other:
        // A name that tells Other but no text leaves no head, so such a file gets a notice unread.
        if (!head || !OpensAsText(*head))
            return NotShownNotice(path, size);
        break;
    }
    // Pages, SVG files and texts all reach this size check: a 5 MB page gets the too-large notice.
    if (size > kQuickViewLargestText)
        return TooLargeTextNotice(path, size);
    return {QuickViewShows::Text, QString()};
}
