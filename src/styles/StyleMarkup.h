#pragma once
// The markup the style dialogs put into a document (an inline style, a class
// or ID applied to the text) and the preview pages they open in the browser.
// Element and attribute names are always lower case here.

#include <QString>

class StyleRuleCollection;
struct StyleSheet;

// Whether the caret stands inside a tag: the last "<" before it comes after
// the last ">" before it.
bool CaretInsideTag(const QString& textBeforeCaret);

// What replaces the selection for an inline style: the selection wrapped in a
// SPAN with the style, the style attribute (a blank either side) inside a
// tag, or an empty SPAN. A double quote in the declarations is written as
// "&quot;", so that it cannot end the attribute.
QString InlineStyleMarkup(const QString& declarations, const QString& selectedText, const QString& textBeforeCaret);

// What replaces the selection to apply a class (".name") or ID ("#name")
// style: option 1 a DIV, options 0 and 2 a SPAN, wrapped around the
// selection, an attribute inside a tag, or an empty element. "" for no option.
QString ApplyStyleMarkup(const QString& styleName, int option, const QString& selectedText,
                         const QString& textBeforeCaret);

// Whether the active document's rules are its whole text: a caption ending in
// ".css", or a new style-sheet document that is being created.
bool ActiveDocumentIsStyleSheet();
// The active document's rules, read from the parts of its text the writer
// writes them into (a style sheet's whole text, a page's STYLE blocks);
// nothing when no document is open.
StyleSheet ActiveStyleSheet();

// The style builder's preview: the declarations as a class of the selector
// (its "." or "#" dropped) and a sample text of that class.
QString BuilderPreviewPage(const QString& selector, const QString& declarations);
// The style manager's preview: every rule of the collection (class and ID
// rules as classes), a sample line for each class and ID, and sample markup.
QString ManagerPreviewPage(const StyleRuleCollection& styles);

// The file both previews write, in the per-user data folder.
QString StylePreviewPath();
// Writes the page to the preview file and opens it with its program; a file
// that cannot be written is reported and not opened.
void ShowStylePreview(const QString& page);
