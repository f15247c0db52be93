#pragma once
// What the three list builders share: the text of the multi-line item box
// as the document writes it, adding it to the list, and putting the finished
// list in place of the selection.

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace ListDialogParts {

// The box's text with CR LF line breaks, as the document holds them.
QString TextOf(const QPlainTextEdit* box);
// Puts a text of the document (CR LF) into the box.
void SetText(QPlainTextEdit* box, const QString& text);
// The active document's selected text ("" with none, or no document).
QString SelectedText();
// Adds the box's text to the list as one item (in the tag case) and empties
// the box for the next one. An empty box adds nothing: a message asks for the
// text of a listKind ("Bulleted", "Numbered") list item. True when added.
bool AddListItem(QPlainTextEdit* box, QString& listCode, const QString& listKind);
// Replaces the active document's selection with the list; the caret ends after it.
void ReplaceSelection(const QString& list);

} // namespace ListDialogParts
