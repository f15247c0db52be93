#include "site/SitePage.h"

#include "core/TextCodec.h"

QString UpperSameLength(const QString& text)
{
    QString upper(text.size(), Qt::Uninitialized);
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    char16_t* out = reinterpret_cast<char16_t*>(upper.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        if (c < 0x80)
            out[i] = (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
        else if (QChar::isSurrogate(c))
            out[i] = c;
        else {
            const char32_t u = QChar::toUpper(char32_t(c));
            out[i] = u <= 0xFFFF ? static_cast<char16_t>(u) : c;
        }
    }
    return upper;
}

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

void SitePage::SetBytes(const QByteArray& bytes)
{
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

bool SitePage::Open(const QString& path, SiteFiles& files)
{
    const std::optional<QByteArray> bytes = files.Read(path);
    if (!bytes)
        return false;
    SetBytes(*bytes);
    return true;
}

void SitePage::Clear()
{
    SetBytes(QByteArray());
}

QString SitePage::Decode(const QString& raw) const
{
    const QByteArray bytes = raw.toLatin1();
    if (utf8_) {
        // A value cut out of valid UTF-8 at ASCII delimiters is valid UTF-8.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            return Utf8ToText(QByteArrayView(bytes).sliced(3));
        return Utf8ToText(bytes);
    }
    return DecodeWindows1252(bytes);
}

std::optional<SitePage::Hit> SitePage::Step(QStringView upperOpening, QStringView upperDelimiter)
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
    const qsizetype e = upper_.indexOf(upperDelimiter, v);
    if (e < 0) {
        // No closing delimiter after the value: the scan for this opening ends.
        FindDone = true;
        return std::nullopt;
    }
    Hit hit;
    hit.valueStart = v;
    hit.location = e + 1;
    hit.value = text_.mid(v, e - v);
    // One past the delimiter, as a caret.
    Caret = FindPosition = e + 2;
    return hit;
}
