/*
 * Reads and writes the item box of the list dialogs and connects them to the active document.
 * TextOf turns the box's paragraph and line separators into document line breaks, and SetText
 * reverses the CR LF pairs. AddListItem appends one ListItem to the caller's list code, and
 * ReplaceSelection writes the finished list over the selection.
 */
#include "insert/ListDialogParts.h"

#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/TextPositions.h"
#include "core/Preferences.h"
#include "core/Ui.h"
#include "insert/ListMarkup.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString ListDialogParts::TextOf(const QPlainTextEdit* box)
{
    // The raw text keeps what plain-text conversion would change (no-break spaces).
    QString text = box->document()->toRawText();
    // The raw text marks paragraph ends with U+2029 and soft breaks with U+2028; both become LF,
    // so NormalizeLineBreaks sees only one kind of break.
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return TextPositions::NormalizeLineBreaks(text);
}

void ListDialogParts::SetText(QPlainTextEdit* box, const QString& text)
{
    QString plain = text;
    // Only CR LF pairs become LF; a lone CR goes into the box as it is.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box->setPlainText(plain);
}

QString ListDialogParts::SelectedText()
{
    const TextControl* box = HostDocuments().ActiveTextBox();
    return box ? box->SelText() : QString();
}

bool ListDialogParts::AddListItem(QPlainTextEdit* box, QString& listCode, const QString& listKind)
{
    const QString item = TextOf(box);
    if (item.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please enter text for a ") + listKind + QStringLiteral(" List item."));
        box->setFocus();
        return false;
    }
    // Only the preference value 1 gives upper-case tags; any other value gives lower case.
    listCode += ListItem(item, prefs.TagCase == 1);
    box->clear();
    box->setFocus();
    return true;
}

void ListDialogParts::ReplaceSelection(const QString& list)
{
    if (TextControl* box = HostDocuments().ActiveTextBox())
        box->setSelText(list);
}
