/*
 * Builds the text of ordered, unordered and definition lists from the entries the dialogs collect.
 * ListItem and DefinitionPair make each entry. NumberedList, BulletedList and DefinitionList wrap
 * the collected entries in the start and end tags. inTagCase changes the case of a whole fragment,
 * so it is only applied to fragments that hold no typed text.
 */
#include "insert/ListMarkup.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/Runtime.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString inTagCase(const QString& text, bool upperCase)
{
    return upperCase ? text.toUpper() : text.toLower();
}
} // namespace

QString ListItem(const QString& text, bool upperCase)
{
    // Example in lower case: "Tea" gives a tab, "<li> Tea" and CR LF.
    return u'\t' + inTagCase(u"<LI> "_s, upperCase) + text + kCrLf;
}

QString DefinitionPair(const QString& topic, const QString& text, bool upperCase)
{
    return u'\t' + inTagCase(u"<DT> "_s, upperCase) + topic + kCrLf + u"\t\t"_s + inTagCase(u"<DD> "_s, upperCase) + text + kCrLf;
}

QString NumberTypeValue(const QString& typeText)
{
    // These texts must match the entries of the number type box word for word; an edited or typed
    // entry gives "" and no TYPE attribute.
    static const QStringList types = {u"Numbers (default)"_s, u"Uppercase letters (A)"_s, u"Lowercase letters (a)"_s,
                                      u"Large Roman numerals (I)"_s, u"Small Roman numerals (i)"_s};
    static const QStringList values = {u"1"_s, u"A"_s, u"a"_s, u"I"_s, u"i"_s};
    const qsizetype index = types.indexOf(typeText);
    return index < 0 ? QString() : values[index];
}

bool StartNumberAccepted(const QString& startText)
{
    // "0" and negative starts are refused, so "-3" never reaches the markup.
    return Val(startText) >= 1;
}

QString NumberedList(const QString& items, const QString& typeText, const QString& startText, bool upperCase)
{
    QString attributes;
    const QString type = NumberTypeValue(typeText);
    if (!type.isEmpty())
        attributes += inTagCase(u" TYPE="_s, upperCase) + u'"' + type + u'"';   // the letter keeps its case
    // Only the exact text "1" is left out: "01" or " 1" still write START.
    if (startText != u"1"_s) {
        // In lower case the whole attribute is lower-cased, value included.
        const QString start = u" START=\""_s + QuotedAttributeValue(u"start", startText) + u'"';
        // Example: the start text "5" gives ` start="5"` in lower case and ` START="5"` in upper
        // case.
        attributes += upperCase ? start : start.toLower();
    }
    return kCrLf + inTagCase(u"<OL"_s, upperCase) + attributes + u'>' + kCrLf + items + inTagCase(u"</OL>"_s, upperCase) + kCrLf;
}

QString BulletedList(const QString& items, int bulletOption, bool upperCase)
{
    static const QStringList shapes = {u"DISC"_s, u"CIRCLE"_s, u"SQUARE"_s};
    QString attribute;
    // Any option outside 0 to 2, such as -1, writes no TYPE. Unlike the number type letter, the
    // shape value follows the tag case, so option 1 gives ` type="circle"` in lower case.
    if (bulletOption >= 0 && bulletOption < shapes.size())
        attribute = inTagCase(u" TYPE=\""_s + shapes[bulletOption] + u'"', upperCase);
    return kCrLf + inTagCase(u"<UL"_s, upperCase) + attribute + u'>' + kCrLf + items + inTagCase(u"</UL>"_s, upperCase);
}

QString DefinitionList(const QString& pairs, bool upperCase)
{
    return kCrLf + inTagCase(u"<DL>"_s, upperCase) + kCrLf + pairs + inTagCase(u"</DL>"_s, upperCase) + kCrLf;
}

QString StyledTopic(const QString& topic, const QString& tagName)
{
    // The name is upper-cased whatever case it comes in, so "b" and "topic" give "<B>topic</B>".
    const QString name = tagName.toUpper();
    return u'<' + name + u'>' + topic + u"</"_s + name + u'>';
}
