/*
 * Reads the page's three link rules into PageStyles, reports and edits the "A:hover" look there,
 * and turns the ticked effects into the rule texts to write. Each lookup goes through rule(),
 * which yields null when PageStyles does not exist or lacks the name. The hover getters and
 * setters then do nothing, and LinkHoverRulesToWrite returns an empty list.
 */
#include "insert/LinkHoverStyles.h"

#include "core/Colors.h"
#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"

using namespace Qt::StringLiterals;

// Index 0 is always the hover rule, 1 the link rule and 2 the visited rule, and the functions
// below index by these positions.
const QStringList kLinkHoverRules = {u"A:hover"_s, u"A:link"_s, u"A:visited"_s};

namespace {
StyleRule* rule(const QString& name)
{
    return PageStyles ? PageStyles->Item(name) : nullptr;
}
} // namespace

void LoadLinkHoverRules(const StyleSheet& sheet)
{
    for (const QString& name : kLinkHoverRules)
        ParseStyleDefinition(name, GetStyleFromText(name, sheet));
}

LinkHoverLook CurrentLinkHoverLook()
{
    LinkHoverLook look;
    if (const StyleRule* hover = rule(kLinkHoverRules[0])) {
        look.color = hover->Color;
        look.bold = hover->FontWeight.toLower() == QLatin1String("bold");
        look.underline = hover->TextDecoration.toLower().contains(QLatin1String("underline"));
    }
    return look;
}

QString HoverSwatchCode(const QString& color)
{
    if (color.isEmpty())
        return QString();
    QString code = HTMLColorCode(color);
    // A colour HTMLColorCode gives no code for is used as written, without a leading "#". For
    // example, "#ff8800" gives "ff8800", and anything longer is cut to six characters.
    if (code.isEmpty())
        code = color.startsWith(u'#') ? color.mid(1) : color;
    return code.left(6);
}

void SetLinkHoverColor(const QString& hex)
{
    if (StyleRule* hover = rule(kLinkHoverRules[0]))
        hover->Color = u'#' + hex;
}

QList<std::pair<QString, QString>> LinkHoverRulesToWrite(bool bold, bool underline)
{
    StyleRule* hover = rule(kLinkHoverRules[0]);
    StyleRule* link = rule(kLinkHoverRules[1]);
    StyleRule* visited = rule(kLinkHoverRules[2]);
    QList<std::pair<QString, QString>> rules;
    if (!hover || !link || !visited)
        return rules;
    if (bold) {
        hover->FontWeight = u"bold"_s;
        link->FontWeight.clear();
        visited->FontWeight.clear();
    }
    if (underline) {
        hover->TextDecoration = u"underline"_s;
        link->TextDecoration = u"none"_s;
        visited->TextDecoration = u"none"_s;
    }
    for (StyleRule* style : {hover, link, visited}) {
        // A rule the page has is rewritten even when ticking bold or
        // underline took its last declaration, so that it loses that too.
        const bool inPage = !style->Definition.isEmpty();
        // Rebuilds Definition from the rule's fields after the bold and underline changes. inPage
        // was read before this, so a rule that has just lost its last declaration is still
        // written, with an empty declarations string.
        style->GetStyleDefinition();
        if (inPage || !style->Definition.isEmpty())
            rules.append({style->StyleName,
                          style->Definition.isEmpty() ? QString() : FormatStyleDefinition(style->Definition, 2)});
    }
    return rules;
}

QString WriteLinkHoverRules(QString text, const QList<std::pair<QString, QString>>& rules, bool isWebPage)
{
    // Applies the rules in list order with the same flags the dialog passes to WriteStyleToPage.
    // Each write works on the text left by the one before.
    for (const auto& [name, declarations] : rules)
        text = WriteStyleToText(text, name, declarations, isWebPage, false);
    return text;
}
