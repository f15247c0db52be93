/*
 * Splits a tag's text into its attributes in one walk with an index: past the element name, then
 * for each attribute its name, an optional "=" and a quoted or bare value. TagAttributeValue and
 * OtherAttributes each parse the tag again and filter the list by name, ignoring case.
 */
#include "core/TagAttributes.h"

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
} // namespace

QList<TagAttribute> TagAttributes(const QString& tagText)
{
    QList<TagAttribute> attributes;
    const qsizetype n = tagText.size();
    // Skipping a leading "<" lets the next loop pass over the element name alone.
    qsizetype i = tagText.startsWith(u'<') ? 1 : 0;
    // The element name.
    while (i < n && !isBlank(tagText[i]) && tagText[i] != u'>')
        ++i;
    while (i < n) {
        // A "/" counts as a blank, so "<BR/>" gives no attribute.
        while (i < n && (isBlank(tagText[i]) || tagText[i] == u'/'))
            ++i;
        if (i >= n || tagText[i] == u'>')
            break;
        const qsizetype start = i;
        while (i < n && !isBlank(tagText[i]) && tagText[i] != u'=' && tagText[i] != u'>')
            ++i;
        TagAttribute attribute;
        attribute.name = tagText.mid(start, i - start);
        // k looks past blanks for "=" without moving i, so a valueless name's text ends at the
        // name; "<A HREF = x>" gives name HREF, value x, text "HREF = x".
        qsizetype k = i;
        while (k < n && isBlank(tagText[k]))
            ++k;
        if (k < n && tagText[k] == u'=') {
            ++k;
            while (k < n && isBlank(tagText[k]))
                ++k;
            if (k < n && (tagText[k] == u'"' || tagText[k] == u'\'')) {
                // Only the same quote closes, so a ' inside "…" stays in the value.
                const qsizetype close = tagText.indexOf(tagText[k], k + 1);
                if (close < 0) {
                    // An open quote runs to the end of the tag, its ">" left out.
                    const qsizetype end = tagText.endsWith(u'>') ? n - 1 : n;
                    attribute.value = tagText.mid(k + 1, end - k - 1);
                    i = end;
                } else {
                    attribute.value = tagText.mid(k + 1, close - k - 1);
                    i = close + 1;
                }
            } else {
                const qsizetype from = k;
                while (k < n && !isBlank(tagText[k]) && tagText[k] != u'>')
                    ++k;
                attribute.value = tagText.mid(from, k - from);
                i = k;
            }
        }
        attribute.text = tagText.mid(start, i - start);
        // Text starting with "=" has an empty name and is dropped.
        if (!attribute.name.isEmpty())
            attributes << attribute;
        else
            ++i;
    }
    return attributes;
}

QString TagAttributeValue(const QString& tagText, const QString& name)
{
    // "CODE=" and "CODE" look up the same attribute.
    const QString bare = name.endsWith(u'=') ? name.chopped(1) : name;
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
