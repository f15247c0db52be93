#include "editor/EditTag.h"

#include "core/Insertion.h"

#include <algorithm>
#include <utility>

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Whether the quote at the offset opens a value that its next quote closes.
// A value holding a "<" is taken as closed only when the tag goes on
// properly after the closing quote (white space, "/", ">" or the end):
// otherwise the quote was left open and the next quote belongs to another
// tag.
bool closesValue(const QString& text, qsizetype open)
{
    const qsizetype close = text.indexOf(text[open], open + 1);
    if (close < 0)
        return false;
    const qsizetype nextTag = text.indexOf(u'<', open + 1);
    if (nextTag < 0 || nextTag > close)
        return true;
    return close + 1 >= text.size() || isBlank(text[close + 1]) || text[close + 1] == u'/' || text[close + 1] == u'>';
}

// How far a tag reads, walked from its "<" at lt up to the offset until: the
// first ">" outside a quoted value, a quote left open, or a quoted value that
// holds the offset.
struct TagWalk {
    qsizetype end = -1;             // the ">" that ends the tag
    bool quoteLeftOpen = false;
    bool untilInsideValue = false;
};

TagWalk walkTag(const QString& text, qsizetype lt, qsizetype until)
{
    TagWalk walk;
    bool afterEquals = false;
    for (qsizetype i = lt + 1; i < until; ++i) {
        const QChar c = text[i];
        if (c == u'>') {
            walk.end = i;
            return walk;
        }
        if (afterEquals && (c == u'"' || c == u'\'')) {
            if (!closesValue(text, i)) {
                walk.quoteLeftOpen = true;
                return walk;
            }
            const qsizetype close = text.indexOf(c, i + 1);
            if (close >= until) {
                walk.untilInsideValue = true;
                return walk;
            }
            i = close;
            afterEquals = false;
            continue;
        }
        if (c == u'=')
            afterEquals = true;
        else if (!isBlank(c))
            afterEquals = false;
    }
    return walk;
}
} // namespace

namespace {
bool isNameCharacter(QChar c)
{
    return c != u'"' && c != u'\'' && c != u'<' && c != u'=';
}

// The attributes of the start tag; clean (when given) tells whether the tag
// read cleanly (TagReadsCleanly).
QList<TagAttribute> readAttributes(const QString& tagText, bool* clean)
{
    bool readsCleanly = true;
    QList<TagAttribute> attributes;
    const qsizetype n = tagText.size();
    qsizetype i = tagText.startsWith(u'<') ? 1 : 0;
    // The element name.
    while (i < n && !isBlank(tagText[i]) && tagText[i] != u'>')
        ++i;
    while (i < n) {
        while (i < n && (isBlank(tagText[i]) || tagText[i] == u'/'))
            ++i;
        if (i >= n || tagText[i] == u'>')
            break;
        const qsizetype start = i;
        while (i < n && !isBlank(tagText[i]) && tagText[i] != u'=' && tagText[i] != u'>')
            ++i;
        TagAttribute attribute;
        attribute.name = tagText.mid(start, i - start);
        if (!std::all_of(attribute.name.cbegin(), attribute.name.cend(), isNameCharacter))
            readsCleanly = false;
        qsizetype k = i;
        while (k < n && isBlank(tagText[k]))
            ++k;
        if (k < n && tagText[k] == u'=') {
            ++k;
            while (k < n && isBlank(tagText[k]))
                ++k;
            if (k < n && (tagText[k] == u'"' || tagText[k] == u'\'')) {
                const qsizetype close = tagText.indexOf(tagText[k], k + 1);
                if (close < 0) {
                    // An open quote runs to the end of the tag, its ">" left out.
                    const qsizetype end = tagText.endsWith(u'>') ? n - 1 : n;
                    attribute.value = tagText.mid(k + 1, end - k - 1);
                    i = end;
                    readsCleanly = false;
                } else {
                    attribute.value = tagText.mid(k + 1, close - k - 1);
                    i = close + 1;
                    if (i < n && !isBlank(tagText[i]) && tagText[i] != u'/' && tagText[i] != u'>')
                        readsCleanly = false;   // the value's quote did not end it
                }
            } else {
                const qsizetype from = k;
                while (k < n && !isBlank(tagText[k]) && tagText[k] != u'>')
                    ++k;
                attribute.value = tagText.mid(from, k - from);
                i = k;
            }
            attribute.value = TypedAttributeValue(attribute.value);
        }
        attribute.text = tagText.mid(start, i - start);
        if (!attribute.name.isEmpty()) {
            for (const TagAttribute& before : std::as_const(attributes))
                if (before.name.compare(attribute.name, Qt::CaseInsensitive) == 0)
                    readsCleanly = false;
            attributes << attribute;
        } else {
            readsCleanly = false;   // a stray "=" or quotation mark
            ++i;
        }
    }
    if (clean)
        *clean = readsCleanly;
    return attributes;
}
} // namespace

QList<TagAttribute> TagAttributes(const QString& tagText)
{
    return readAttributes(tagText, nullptr);
}

bool TagReadsCleanly(const QString& tagText)
{
    bool clean = true;
    readAttributes(tagText, &clean);
    return clean;
}

QString ParseTag(const QString& tagText, const QString& attribute)
{
    const QString bare = attribute.endsWith(u'=') ? attribute.chopped(1) : attribute;
    for (const TagAttribute& attribute : TagAttributes(tagText))
        if (attribute.name.compare(bare, Qt::CaseInsensitive) == 0)
            return attribute.value;
    return QString();
}

QString OtherAttributes(const QString& tagText, const QStringList& known)
{
    QString others;
    for (const TagAttribute& attribute : TagAttributes(tagText))
        if (!known.contains(attribute.name, Qt::CaseInsensitive))
            others += u' ' + attribute.text;
    return others;
}

qsizetype TagEnd(const QString& text, qsizetype lt)
{
    const qsizetype firstEnd = text.indexOf(u'>', lt + 1);
    if (firstEnd < 0)
        return -1;
    const TagWalk walk = walkTag(text, lt, text.size());
    return walk.end >= 0 ? walk.end : firstEnd;   // a quote left open: the first ">"
}

QString EditTagKind(const QString& tagText)
{
    static const std::pair<QLatin1String, QLatin1String> kinds[] = {
        {QLatin1String("IMG"), QLatin1String("IMG")},       {QLatin1String("APPLET"), QLatin1String("APPLET")},
        {QLatin1String("PARAM"), QLatin1String("PARAM")},   {QLatin1String("A HREF"), QLatin1String("A")},
        {QLatin1String("BODY"), QLatin1String("BODY")},     {QLatin1String("FONT"), QLatin1String("FONT")},
        {QLatin1String("HR"), QLatin1String("HR")},
    };
    for (const auto& [start, kind] : kinds)
        if (tagText.startsWith(start, Qt::CaseInsensitive))
            return kind;
    return QString();
}

TagAtCaret FindTagAtCaret(const QString& text, qsizetype caret)
{
    TagAtCaret tag;
    if (text.isEmpty() || caret <= 0)
        return tag;
    // The search starts with the character just before the caret.
    const qsizetype lastLt = text.lastIndexOf(u'<', std::min(caret, text.size()) - 1);
    if (lastLt < 0)
        return tag;
    qsizetype lt = lastLt;
    // A "<" typed into a quoted value (an ALT or TITLE text) is no tag: the
    // tag is the one whose quoted value holds it, looked for among the last
    // few hundred "<" before it (other "<" in values may come between).
    constexpr int kLookBack = 256;
    qsizetype before = lt;
    for (int looked = 0; looked < kLookBack && before > 0; ++looked) {
        before = text.lastIndexOf(u'<', before - 1);
        if (before < 0)
            break;
        if (walkTag(text, before, lt).untilInsideValue)
            lt = before;
    }
    qsizetype gt = TagEnd(text, lt);
    // A tag whose quote is left open further on ends at its first ">", and a
    // "<" taken for a tag may itself lie in an earlier tag's value: either
    // way the tag ends before the "<" it was taken to hold. The tags are then
    // read on, each from the first "<" after the ">" of the one before, until
    // one holds that "<" or starts with it: the tag is never one the caret is
    // not in.
    while (lt < lastLt && gt >= 0 && gt < lastLt) {
        lt = text.indexOf(u'<', gt + 1);
        gt = TagEnd(text, lt);
    }
    if (gt < 0)
        return tag;
    qsizetype end = gt;
    const QString kind = EditTagKind(QStringView(text).sliced(lt + 1, gt - lt).toString());
    if (kind == QLatin1String("A")) {
        // The link text belongs to the link: the element through its "</A>".
        const qsizetype close = text.indexOf(QLatin1String("</A>"), gt, Qt::CaseInsensitive);
        if (close < 0)
            return tag;
        end = close + 3;
    }
    tag.start = lt;
    tag.length = end - lt + 1;
    tag.tagText = text.mid(lt + 1, end - lt);
    tag.kind = kind;
    return tag;
}
