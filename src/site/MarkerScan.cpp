#include "site/MarkerScan.h"

#include "core/TextCodec.h"
#include "site/SitePage.h"

QString EraseComments(const QString& text)
{
    static const QString open = QStringLiteral("<!--");
    static const QString close = QStringLiteral("-->");
    QString result;
    qsizetype caret = 0;
    qsizetype findPosition = 0;
    bool newSearch = true;
    for (;;) {
        // 1-based "from"; the search starts at the character after it.
        const qsizetype from = caret + ((findPosition == caret && !newSearch) ? 1 : 0);
        const qsizetype c = text.indexOf(open, from);
        // The piece before this comment (or up to the end) begins at "from",
        // or at the start of the text.
        const qsizetype pieceStart = from == 0 ? 0 : from - 1;
        if (c < 0) {
            if (newSearch)
                return text;   // no comment at all: the text as it is
            result += QStringView(text).mid(pieceStart);
            return result;
        }
        if (newSearch)
            result.reserve(text.size());
        result += QStringView(text).mid(pieceStart, c - pieceStart);
        const qsizetype e = text.indexOf(close, c + 1);
        if (e < 0)
            return result;     // an unclosed comment runs to the end
        // The step rule: the caret on the comment's ">" (1-based e + 3).
        caret = findPosition = e + 3;
        newSearch = false;
    }
}

void MarkerScan::SetBytes(const QByteArray& file)
{
    // A UTF-16 page is read as UTF-8: its markup is then one byte a character.
    const QByteArray bytes = ScannableBytes(file);
    utf8_ = IsValidUtf8(bytes);
    text_ = EraseComments(QString::fromLatin1(bytes));
    upper_ = UpperSameLength(text_);
    // After loading: the caret at 0, a new search, and a finished scan, so
    // that every scan that follows clears FindDone first.
    Caret = 0;
    FindPosition = 0;
    NewSearch = true;
    FindDone = true;
}

bool MarkerScan::Open(const QString& path, SiteFiles& files)
{
    const std::optional<QByteArray> bytes = files.Read(path);
    if (!bytes)
        return false;
    SetBytes(*bytes);
    return true;
}

QString MarkerScan::Decode(const QString& raw) const
{
    return DecodePageValue(raw, utf8_);
}

std::optional<MarkerScan::Hit> MarkerScan::Step(QStringView upperOpening, QStringView upperClosing)
{
    FindDone = false;
    const qsizetype from = Caret + ((FindPosition == Caret && !NewSearch) ? 1 : 0);
    NewSearch = false;
    const qsizetype s = from <= upper_.size() ? upper_.indexOf(upperOpening, from) : -1;
    if (s < 0) {
        FindDone = true;
        return std::nullopt;
    }
    const qsizetype v = s + upperOpening.size();
    const qsizetype e = upper_.indexOf(upperClosing, v);
    if (e < 0) {
        // No closing marker after the value: the scan for this opening ends.
        FindDone = true;
        return std::nullopt;
    }
    Hit hit;
    hit.valueStart = v;
    hit.location = e + 1;
    hit.value = text_.mid(v, e - v);
    // One past the closing marker, as a caret.
    Caret = FindPosition = e + 2;
    return hit;
}
