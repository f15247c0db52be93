#pragma once
// What Quick View shows of a file, decided from the file's kind (its name,
// else its first bytes: site/LinkedFileKind) and its size before anything
// more than those first bytes is read, so that Quick View answers at once
// and holds little whatever the file is:
//
// - a page, an SVG file or a text (a name that tells a text, or first bytes
//   free of the control bytes of binary data) goes into the text box when it
//   is no larger than kQuickViewLargestText;
// - a picture (GIF, JPEG, PNG, BMP, ICO) is shown when its header gives it
//   no more than kQuickViewLargestPicture pixels; a file named or begun as
//   a picture whose header the picture reader cannot read gets a notice;
// - anything else gets a notice in the file's place: its name, its size, and
//   what Quick View shows. Such a file is read no further than its first
//   bytes, or not at all when its name tells its kind.
//
// Nothing here needs a widget.

#include <QSize>
#include <QString>

class SiteFiles;

// The largest file the text box takes: 4 MB. Shown, a file is held several
// times over (its bytes, the text as decoded, the text box's text and
// styles, the bytes Save makes), and the box lays each line out whole: a
// page of 4 MB is shown in about a tenth of a second, a script of one 4 MB
// line in about half a second (bench_quickview), and time grows faster than
// the line. A larger text is work for a document window, which opens files
// of up to 1 GB (Open with Corvane, kLargestReadFile); the notice of a file
// larger still says that Corvane does not open it.
inline constexpr qint64 kQuickViewLargestText = qint64(4) << 20;
// The most pixels of a picture shown: 32 million (an 8,000 by 4,000 photo),
// 128 MB once decoded at 4 bytes a pixel, and as much again on the screen.
inline constexpr qint64 kQuickViewLargestPicture = qint64(32) * 1000 * 1000;

enum class QuickViewShows {
    Text,         // the file's text in the text box, to be read whole
    Picture,      // the picture
    Notice,       // a few words about the file in its place
    Unreadable,   // the file cannot be opened: "Can't open file: "
};

struct QuickViewChoice {
    QuickViewShows shows = QuickViewShows::Text;
    QString notice;   // what the window says in place of the file
    bool operator==(const QuickViewChoice&) const = default;
};

QuickViewChoice ChooseQuickView(const QString& path, SiteFiles& files);

// The notices, naming the file (the last part of its path) and its size.
QuickViewChoice NotShownNotice(const QString& path, qint64 size);
QuickViewChoice TooLargeTextNotice(const QString& path, qint64 size);
QuickViewChoice TooLargePictureNotice(const QString& path, qint64 size, QSize pixels);
QuickViewChoice NoPictureNotice(const QString& path, qint64 size);
