#pragma once
// The text work of the page properties dialog, without widgets: reading the
// title and the first BODY start tag of a page (its attributes read as Edit
// Tag reads them: whole names, outside quoted values), the skeleton an empty
// document receives, the colours of another page, the new BODY start
// tag and the edits that OK makes to the page.

#include "styles/StyleSheetText.h"   // TextEdit

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace PageProperties {

// The skeleton's title; the title box selects it whole so typing replaces it.
inline const QString kSkeletonTitle = QStringLiteral("Document Title should be typed here");

// A colour value as the page holds it without one leading "#".
QString WithoutHash(const QString& value);

// What the dialog reads from a BODY start tag's attribute text.
struct BodyFields {
    QString bgColor;       // "#" removed
    QString text;
    QString link;
    QString vlink;
    QString alink;
    QString leftMargin;
    QString topMargin;
    QString background;
    bool fixedBackground = false;
    // The attributes the dialog does not show, to be written back unchanged:
    // "" when nothing is left, else a blank, the rest without surrounding
    // blanks, and a blank.
    QString extraAttributes;
    QString rest;   // the attribute text with the attributes read taken out
};

// Reads the attribute text (between "<BODY" and ">"); the first attribute of
// each name the dialog shows is taken out of the rest, and so are
// MARGINWIDTH and MARGINHEIGHT, because OK writes them again from the margin
// boxes. Any other attribute, a second one of a name included, stays.
BodyFields ReadBodyAttributes(const QString& attributeText);

// The values of a tag selected for Edit Tag ("BODY ..." with or without its
// "<" and ">"), read without taking anything out; extraAttributes stays "".
BodyFields ReadEditedBodyTag(const QString& tagText);

// The title and the first BODY start tag of a page's text. The tag ends at
// its first ">" outside a quoted value (TagEnd), here and wherever the BODY
// tag is read or replaced.
struct PageReading {
    std::optional<QString> title;     // between "<TITLE>" and the next "</TITLE>"
    bool hasBody = false;             // "<BODY" with a ">" after it
    qsizetype attributesStart = 0;    // 0-based: the character after "<BODY"
    qsizetype tagEnd = 0;             // 0-based position of the tag's ">"
    QString attributeText;            // between the two
};
PageReading ReadPage(const QString& text);

// The sixteen lines of a new page, joined by CR LF, with the BODY start tag
// "<BODY" + bodyTagText + ">" (just "<BODY>" when bodyTagText already is a
// whole tag, as it is after an OK); lower-cased whole in lower tag case.
QString PageSkeleton(bool upperTagCase, const QString& bodyTagText, const QDateTime& now);

// True for a colour name of the table (any letter case, "fuschia" too) or
// hexadecimal digits with or without one "#": the values taken from another page.
bool IsPlainColorValue(const QString& value);

// The five colours of another page's first BODY tag, "#" removed; a missing
// attribute, and one that is no plain colour value, gives "". Nothing when
// the page has no "<BODY".
struct PageColors {
    QString bgColor;
    QString text;
    QString link;
    QString vlink;
    QString alink;
};
std::optional<PageColors> ColorsOfOtherPage(const QString& pageText);

// ---- OK -------------------------------------------------------------------

// A colour field as OK reads it: its visible text and its markup value.
struct ColorFieldText {
    QString visible;
    QString markup;
};

struct BodyTagInput {
    QString background;
    ColorFieldText bgColor;
    ColorFieldText colors[4];   // text, link, visited link, active link
    QString leftMargin;
    QString topMargin;
    bool fixedBackground = false;
    QString extraAttributes;
};

// The new BODY start tag without its ">", in the preference's tag case.
QString BuildBodyTagText(const BodyTagInput& input);

struct PageWrite {
    std::optional<QString> title;   // nothing: the title box was empty
    QString bodyTagText;            // nothing written when empty
    QString metaLines;              // the three lines joined; nothing when empty
};

struct PageWriteResult {
    QList<TextEdit> edits;          // each made on the text the edits before it left
    QString text;                   // the text afterwards
    bool titleInserted = false;     // the page had no TITLE element and got one
};

// OK's changes to the page, in order: the title replaced between "<TITLE>"
// and "</TITLE>" (or, for a page without "<TITLE>", a TITLE element handed to
// the head as the insertion procedures place head code), the first BODY start
// tag replaced through its ">", the META lines after "<HEAD>" and the line
// break that follows it (in a page without "<HEAD>", where the insertion
// procedures place head code: before "</HEAD>" or in a new HEAD section).
// What has no place in the page is left out.
PageWriteResult WritePageProperties(const QString& text, const PageWrite& write);

} // namespace PageProperties
