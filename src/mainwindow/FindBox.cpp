/*
 * Runs the toolbar's find box as an editable combo box. LoadWords fills it from the five stored
 * search words. Enter in the box calls searchForWord, which searches the active document, then
 * reorders the list through RememberSearchWord and writes the five words back to the settings.
 */
#include "mainwindow/FindBox.h"

#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "editor/FindState.h"
#include "mainwindow/ToolbarCommands.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
namespace Misc = SettingsKeys::Miscellaneous;
}

FindBox::FindBox(QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(ControlName);
    setEditable(true);
    // No completion into a listed word: "tab" with "table" listed searches "tab".
    setCompleter(nullptr);
    // The box never adds entries itself; the list is changed only by RememberSearchWord in
    // searchForWord.
    setInsertPolicy(QComboBox::NoInsert);
    setToolTip(QStringLiteral("Type and press the Enter key to find text in the document"));
}

void FindBox::LoadWords()
{
    clear();
    for (int n = 1; n <= 5; ++n)
        addItem(Misc::StoredSearchKeyword(n));
    // All five entries are listed, even empty ones, but none is selected and the edit text starts
    // empty.
    setCurrentIndex(-1);
    setEditText(QString());
}

void FindBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        searchForWord();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void FindBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    // Tells the document windows through shared state that the find box holds the keys.
    shared.FindBoxHasFocus = true;
}

void FindBox::searchForWord()
{
    const QString word = currentText();
    if (word.isEmpty())
        return;
    findState.FindText = word;
    findState.LastFindText = word;

    // With no document open there is nothing to search; the word is still remembered.
    if (TextControl* text = HostDocuments().ActiveTextBox()) {
        text->setFocus();
        FindInDocument(text->SelStart(), text->Text(), word, 1, 0);
    }
    setFocus();

    QStringList words;
    for (int i = 0; i < count(); ++i)
        words << itemText(i);
    const std::optional<QStringList> remembered = RememberSearchWord(words, word);
    // With no new order, the list stays as it is and only the typed text is put back.
    if (!remembered) {
        setEditText(word);
        return;
    }
    clear();
    addItems(*remembered);
    for (int n = 1; n <= 5; ++n)
        Settings::Save(Misc::Section, Misc::SearchKeyword(n), remembered->value(n - 1));
    // Emptying the list emptied the box: the word as typed goes back in.
    setEditText(word);
    setFocus();
}
