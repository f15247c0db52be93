#include "site/SitePage.h"

#include "core/TextCodec.h"

#include <algorithm>

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Where the name of the tag that opens at "<" ends; -1 when no tag opens
// there (a name starts with a letter: "a < b" and "<!" are no tags).
qsizetype TagNameEnd(QStringView text, qsizetype open)
{
    qsizetype i = open + 1;
    if (i >= text.size() || !((text[i] >= u'A' && text[i] <= u'Z') || (text[i] >= u'a' && text[i] <= u'z')))
        return -1;
    while (i < text.size() && !IsBlank(text[i].unicode()) && text[i] != u'/' && text[i] != u'>')
        ++i;
    return i;
}

struct TagAttribute {
    QStringView name;
    qsizetype valueStart = -1;   // -1: written without "="
    qsizetype valueEnd = -1;     // what ends the value: its closing quote, or the blank or ">" after it
};

enum class TagRead { Ended, Stopped, CutOff };

// Reads the attributes of a tag from just after its name to its ">",
// handing each to 'each' until it answers true. CutOff: the text ends
// inside a value (a quote that never closes, an unquoted value at the end).
// 'end', when given, receives where the reading stopped: the tag's ">" (or
// the end of the text) once it has Ended.
template <class Each>
TagRead ReadAttributes(QStringView text, qsizetype at, Each&& each, qsizetype* end = nullptr)
{
    const qsizetype n = text.size();
    for (;;) {
        while (at < n && (IsBlank(text[at].unicode()) || text[at] == u'/'))
            ++at;
        if (at >= n || text[at] == u'>') {
            if (end)
                *end = at;
            return TagRead::Ended;
        }
        const qsizetype nameStart = at++;   // a name may begin with "="
        while (at < n && !IsBlank(text[at].unicode()) && text[at] != u'/' && text[at] != u'>' && text[at] != u'=')
            ++at;
        TagAttribute attribute;
        attribute.name = text.sliced(nameStart, at - nameStart);
        qsizetype v = at;
        while (v < n && IsBlank(text[v].unicode()))
            ++v;
        if (v < n && text[v] == u'=') {
            ++v;
            while (v < n && IsBlank(text[v].unicode()))
                ++v;
            if (v >= n)
                return TagRead::CutOff;
            const QChar quote = text[v];
            if (quote == u'"' || quote == u'\'') {
                const qsizetype close = text.indexOf(quote, v + 1);
                if (close < 0)
                    return TagRead::CutOff;
                attribute.valueStart = v + 1;
                attribute.valueEnd = close;
                at = close + 1;
            } else {
                qsizetype end = v;
                while (end < n && !IsBlank(text[end].unicode()) && text[end] != u'>')
                    ++end;
                if (end >= n)
                    return TagRead::CutOff;
                attribute.valueStart = v;
                attribute.valueEnd = end;
                at = end;
            }
        }
        if (each(attribute))
            return TagRead::Stopped;
    }
}

bool NameIs(QStringView upperName, QStringView name)
{
    return name.compare(upperName, Qt::CaseInsensitive) == 0;
}

using Ranges = QList<std::pair<qsizetype, qsizetype>>;

// Walks the tags of an upper-cased text from 'at' on, skipping the text of
// scripts and styles (ranges, in order), and hands each tag's name and the
// position after it to 'each' until it answers true. Returns where the
// walk stopped: the tag's "<", or the end of the text.
template <class Each>
qsizetype WalkTags(QStringView upper, const Ranges& rawText, qsizetype at, Each&& each)
{
    auto range = std::lower_bound(rawText.begin(), rawText.end(), at,
                                  [](const std::pair<qsizetype, qsizetype>& r, qsizetype p) { return r.second <= p; });
    while (at < upper.size()) {
        const qsizetype open = upper.indexOf(u'<', at);
        if (open < 0)
            break;
        while (range != rawText.end() && range->second <= open)
            ++range;
        if (range != rawText.end() && range->first <= open) {
            at = range->second;   // inside a script: no tag
            continue;
        }
        const qsizetype nameEnd = TagNameEnd(upper, open);
        at = open + 1;
        if (nameEnd < 0)
            continue;
        at = nameEnd;
        if (each(upper.sliced(open + 1, nameEnd - open - 1), nameEnd))
            return open;
    }
    return upper.size();
}

} // namespace

QList<std::pair<qsizetype, qsizetype>> RawTextRanges(QStringView upper)
{
    Ranges ranges;
    for (const QStringView element : {QStringView(u"SCRIPT"), QStringView(u"STYLE")}) {
        const QString open = u'<' + element.toString();
        const QString close = QStringLiteral("</") + element.toString();
        for (qsizetype at = upper.indexOf(open); at >= 0 && at < upper.size(); at = upper.indexOf(open, at)) {
            const qsizetype nameEnd = TagNameEnd(upper, at);
            if (nameEnd != at + open.size()) {
                at += open.size();   // a longer name ("<SCRIPTS"): no such element
                continue;
            }
            qsizetype tagEnd = upper.size();
            if (ReadAttributes(upper, nameEnd, [](const TagAttribute&) { return false; }, &tagEnd) != TagRead::Ended
                || tagEnd >= upper.size()) {
                break;   // the tag never ends
            }
            const qsizetype start = tagEnd + 1;
            // The text ends at the first "</SCRIPT" followed by a blank, "/" or ">".
            qsizetype end = start;
            for (;;) {
                end = upper.indexOf(close, end);
                if (end < 0) {
                    end = upper.size();
                    break;
                }
                const qsizetype after = end + close.size();
                if (after >= upper.size() || IsBlank(upper[after].unicode()) || upper[after] == u'/' || upper[after] == u'>')
                    break;
                end = after;
            }
            if (end > start)
                ranges.push_back({start, end});
            at = end;
        }
    }
    std::sort(ranges.begin(), ranges.end());
    // A STYLE opened inside a script's text (or the other way round) is no element.
    Ranges outer;
    for (const auto& range : ranges) {
        if (!outer.isEmpty() && range.first < outer.back().second)
            continue;
        outer.push_back(range);
    }
    return outer;
}

QString DecodeReferences(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&' && text.mid(i, 5).compare(QLatin1String("&amp;"), Qt::CaseInsensitive) == 0) {
            decoded += u'&';
            i += 4;
            continue;
        }
        if (c == u'&' && i + 2 < text.size() && text[i + 1] == u'#') {
            const bool hex = text[i + 2] == u'x' || text[i + 2] == u'X';
            const qsizetype digits = i + (hex ? 3 : 2);
            const qsizetype semicolon = text.indexOf(u';', digits);
            bool ok = false;
            const uint code = semicolon > digits && semicolon - digits <= 8
                                  ? text.mid(digits, semicolon - digits).toUInt(&ok, hex ? 16 : 10)
                                  : 0;
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t character = code;
                decoded += QString::fromUcs4(&character, 1);
                i = semicolon;
                continue;
            }
        }
        decoded += c;
    }
    return decoded;
}

QString AnchorKey(const QString& name)
{
    return UpperSameLength(DecodeReferences(name));
}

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

void SitePage::SetBytes(const QByteArray& file)
{
    // A UTF-16 page is scanned as UTF-8: its markup is then one byte a character.
    const QByteArray bytes = ScannableBytes(file);
    utf8_ = IsValidUtf8(bytes);
    text_ = EraseComments(QString::fromLatin1(bytes));
    upper_ = UpperSameLength(text_);
    rawText_ = RawTextRanges(upper_);
    anchors_.reset();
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

QString DecodePageValue(const QString& raw, bool utf8)
{
    const QByteArray bytes = raw.toLatin1();
    if (utf8) {
        // A value cut out of valid UTF-8 at ASCII delimiters is valid UTF-8.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            return Utf8ToText(QByteArrayView(bytes).sliced(3));
        return Utf8ToText(bytes);
    }
    return DecodeWindows1252(bytes);
}

const QSet<QString>& SitePage::AnchorNames() const
{
    if (!anchors_)
        anchors_ = AnchorNamesOf(text_, upper_, utf8_);
    return *anchors_;
}

std::optional<QString> SitePage::FirstAttribute(QStringView upperTag, QStringView upperName) const
{
    // Most pages have no such tag at all.
    if (upper_.indexOf(u'<' + upperTag.toString()) < 0)
        return std::nullopt;
    std::optional<QString> value;
    const QStringView upper(upper_);
    WalkTags(upper, rawText_, 0, [&](QStringView tag, qsizetype nameEnd) {
        if (tag != upperTag)
            return false;
        ReadAttributes(upper, nameEnd, [&](const TagAttribute& attribute) {
            if (!NameIs(upperName, attribute.name))
                return false;
            if (attribute.valueStart >= 0)
                value = text_.mid(attribute.valueStart, attribute.valueEnd - attribute.valueStart);
            return true;
        });
        return value.has_value();
    });
    return value;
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

std::optional<SitePage::Hit> SitePage::StepAttribute(QStringView upperName, std::initializer_list<QStringView> upperTags)
{
    return stepAttribute([upperName, upperTags](QStringView tag) {
        if (upperTags.size() > 0 && std::none_of(upperTags.begin(), upperTags.end(), [tag](QStringView wanted) { return tag == wanted; }))
            return QStringView();
        return upperName;
    });
}

std::optional<SitePage::Hit> SitePage::StepAttribute(AttributeOfTag attributeOf)
{
    return stepAttribute(attributeOf);
}

template <class AttributeOf>
std::optional<SitePage::Hit> SitePage::stepAttribute(AttributeOf&& attributeOf)
{
    FindDone = false;
    NewSearch = false;
    const QStringView upper(upper_);
    // Every "<" is looked at, also one inside a value of a tag without a
    // hit, so that a stray quote in a script cannot hide the links after it;
    // the text of a script or a style holds no tags.
    TagAttribute found;
    WalkTags(upper, rawText_, Caret, [&](QStringView tag, qsizetype nameEnd) {
        const QStringView wanted = attributeOf(tag);
        if (wanted.isEmpty())
            return false;
        ReadAttributes(upper, nameEnd, [&](const TagAttribute& attribute) {
            if (!NameIs(wanted, attribute.name))
                return false;
            if (attribute.valueStart >= 0)
                found = attribute;
            return true;   // only the first of a name counts, even without a value
        });
        return found.valueStart >= 0;
    });
    if (found.valueStart >= 0) {
        Hit hit;
        hit.valueStart = found.valueStart;
        hit.location = found.valueEnd + 1;
        hit.value = text_.mid(found.valueStart, found.valueEnd - found.valueStart);
        Caret = FindPosition = hit.location;
        return hit;
    }
    Caret = FindPosition = upper_.size();
    FindDone = true;
    return std::nullopt;
}

QSet<QString> AnchorNamesOf(const QString& text, const QString& upperText, bool utf8)
{
    static const QString name = QStringLiteral("NAME");
    static const QString id = QStringLiteral("ID");
    QSet<QString> names;
    const QStringView upper(upperText);
    WalkTags(upper, RawTextRanges(upper), 0, [&](QStringView, qsizetype nameEnd) {
        ReadAttributes(upper, nameEnd, [&](const TagAttribute& attribute) {
            if (attribute.valueStart >= 0 && (NameIs(name, attribute.name) || NameIs(id, attribute.name)))
                names.insert(AnchorKey(DecodePageValue(text.mid(attribute.valueStart, attribute.valueEnd - attribute.valueStart), utf8)));
            return false;
        });
        return false;
    });
    return names;
}

QSet<QString> AnchorNamesOfBytes(const QByteArray& file)
{
    const QByteArray bytes = ScannableBytes(file);
    const QString text = QString::fromLatin1(bytes);
    return AnchorNamesOf(text, UpperSameLength(text), IsValidUtf8(bytes));
}
