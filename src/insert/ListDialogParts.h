#pragma once
// What the three list builders share: the multi-line item box, its text as
// the document writes it, and putting the finished list in place of the
// selection.

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace ListDialogParts {

// A multi-line box with a vertical scroll bar; Tab moves on to the next control.
QPlainTextEdit* MultiLineBox(QWidget* parent, const QString& name, const QString& toolTip);
// The box's text with CR LF line breaks, as the document holds them.
QString TextOf(const QPlainTextEdit* box);
// Puts a text of the document (CR LF) into the box.
void SetText(QPlainTextEdit* box, const QString& text);
// The active document's selected text ("" with none, or no document).
QString SelectedText();
// Replaces the active document's selection with the list; the caret ends after it.
void ReplaceSelection(const QString& list);

} // namespace ListDialogParts
