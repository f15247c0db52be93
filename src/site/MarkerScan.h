#pragma once
// A page searched for fixed markers, as the page properties' file
// information reads one: loaded byte for byte (one character per byte; a
// UTF-16 page as UTF-8, ScannableBytes), its
// comments cut out, the upper-cased text searched for a marker and the value
// taken from the text as written up to a closing marker. (The link checks
// read a page as a browser does: SitePage.)
//
// Every scan follows one step rule: a scan starts with the caret at 0; each
// step searches from the caret, one character further when the caret still
// stands where the previous step left it; a hit puts the caret one past the
// value's closing marker, so that the next search starts at the third
// character after it.

#include "site/SiteFiles.h"

#include <QString>
#include <QStringView>
#include <optional>

// The markers, upper case.
namespace Markers {
inline const QString Title = QStringLiteral("<TITLE>");
inline const QString TitleEnd = QStringLiteral("</TITLE>");
inline const QString Background = QStringLiteral("BACKGROUND=\"");
inline const QString Image = QStringLiteral("IMG SRC=\"");
inline const QString Quote = QStringLiteral("\"");
} // namespace Markers

// The text with every "<!--" .. "-->" comment cut out. After a comment the
// search for the next one starts two characters after its ">", so a comment
// that follows another directly stays in the text. A "<!--" without "-->"
// runs to the end of the text.
QString EraseComments(const QString& text);

class MarkerScan {
public:
    // Loads the file and cuts its comments. False when the file cannot be
    // read; the held text is then left as it was.
    bool Open(const QString& path, SiteFiles& files = DiskFiles());
    // Holds the bytes of a page (a UTF-16 page as UTF-8, comments cut), as Open does.
    void SetBytes(const QByteArray& bytes);

    // The comment-free text, one character per byte of the file.
    const QString& Text() const { return text_; }
    const QString& Upper() const { return upper_; }
    // A value of the text as the user reads it: UTF-8 when the page is
    // valid UTF-8, else Windows-1252.
    QString Decode(const QString& raw) const;
    bool IsUtf8() const { return utf8_; }

    // The scan state.
    qsizetype Caret = 0;
    qsizetype FindPosition = 0;
    bool NewSearch = true;
    bool FindDone = true;

    // Rewinds for a new scan: caret 0, not done.
    void StartScan()
    {
        Caret = 0;
        FindDone = false;
    }

    struct Hit {
        qsizetype valueStart = 0;   // 0-based position of the value's first character
        qsizetype location = 0;     // 1-based position of the closing marker
        QString value;              // the characters in between, as written
    };
    // One scan step: the next opening (upper case) and the marker that
    // closes its value (upper case). Nothing, with FindDone set, when the
    // opening occurs no more or its value has no closing marker.
    std::optional<Hit> Step(QStringView upperOpening, QStringView upperClosing);

private:
    QString text_;
    QString upper_;
    bool utf8_ = true;
};
