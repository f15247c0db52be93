#pragma once
// The hover effects of the hyperlink dialog: a colour, bold and underline
// for every link of the page while the mouse is over it. They are the page's
// style rules "A:hover", "A:link" and "A:visited", read into PageStyles when
// the dialog opens and written back after its OK has written a link.
//
// PageStyles must exist (the dialog holds it while it is open).

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

struct StyleSheet;

// The three rules, in the order they are read and written.
extern const QStringList kLinkHoverRules;

// Adds the three rules of the sheet (a page's STYLE blocks or a style
// sheet's whole text) to PageStyles; a rule the sheet lacks is added with
// no declarations.
void LoadLinkHoverRules(const StyleSheet& sheet);

// What the tab shows when it opens, read from the "A:hover" rule.
struct LinkHoverLook {
    QString color;            // as written in the page, "" for none
    bool bold = false;        // a font weight of "bold"
    bool underline = false;   // a text decoration holding "underline"
};
LinkHoverLook CurrentLinkHoverLook();

// The six hexadecimal digits a swatch shows for a colour as the page writes
// it: "#RRGGBB", "RRGGBB" or one of the sixteen colour names; "" for none.
QString HoverSwatchCode(const QString& color);

// A colour picked for the hover rule, as six digits without "#".
void SetLinkHoverColor(const QString& hex);

// The OK step on the model: bold makes the hover rule bold and takes the
// weight off the other two; underline underlines the hover rule and takes
// the decoration off the other two; an unticked box changes nothing. Returns
// the rules to write, "A:hover" first, each with its declarations laid out one
// to a line. A rule that has no declarations is left out, unless the page
// had it (it is then written empty).
QList<std::pair<QString, QString>> LinkHoverRulesToWrite(bool bold, bool underline);

// The rules written into a text, in order, as the dialog writes them into
// the active document (a page, or a style sheet when isWebPage is false).
QString WriteLinkHoverRules(QString text, const QList<std::pair<QString, QString>>& rules, bool isWebPage);
