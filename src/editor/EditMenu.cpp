// The document window's Edit menu. It is also the text's context menu.

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/MenuItems.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {
// The editing commands exchange plain text with the clipboard, never formats.
void putOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (!text.isEmpty())
        clipboard->setText(text);
}

void cutSelection(TextControl* box)
{
    const QString selected = box->SelText();
    putOnClipboard(selected);
    if (!selected.isEmpty())
        box->setSelText(QString());
    box->setFocus();
}

void copySelection(TextControl* box)
{
    putOnClipboard(box->SelText());
    box->setFocus();
}

void pasteClipboard(TextControl* box)
{
    // Pasted text takes the typing colour and font at the caret.
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty() || box->SelLength() > 0)
        box->setSelText(text);
    box->setFocus();
}

void selectAllText(TextControl* box)
{
    box->setFocus();
    box->setSelStart(0);
    box->setSelLength(box->TextLength());
}
} // namespace

void BuildEditMenu(DocumentWindow& form)
{
    QMenu* menu = form.editMenu();
    TextControl* box = form.textControl();
    form.AddItem(menu, MenuItem::Undo, QStringLiteral("&Undo"), [box] { box->Undo(); });
    form.AddSeparator(menu);
    DialogItem(form, menu, MenuItem::EditTag, QStringLiteral("&Edit Tag..."), DialogName::EditTag);
    form.AddSeparator(menu);
    // The key names in these captions are text only: the keys are the text control's own.
    form.AddItem(menu, MenuItem::Cut, QStringLiteral("Cu&t                 Ctrl-X"), [box] { cutSelection(box); });
    form.AddItem(menu, MenuItem::Copy, QStringLiteral("&Copy              Ctrl-C"), [box] { copySelection(box); });
    form.AddItem(menu, MenuItem::Paste, QStringLiteral("&Paste             Ctrl-V"), [box] { pasteClipboard(box); });
    form.AddItem(menu, MenuItem::SelectAll, QStringLiteral("&Select All       Ctrl-A"), [box] { selectAllText(box); });
    form.AddSeparator(menu);
    DialogItem(form, menu, MenuItem::Find, QStringLiteral("&Find..."), DialogName::FindReplace, {},
               QVariant(DialogArg::Find), QKeySequence(Qt::CTRL | Qt::Key_F));
    DialogItem(form, menu, MenuItem::FindNext, QStringLiteral("Find &Next"), DialogName::FindReplace, {},
               QVariant(DialogArg::FindNext), QKeySequence(Qt::Key_F3));
    DialogItem(form, menu, MenuItem::Replace, QStringLiteral("&Replace..."), DialogName::FindReplace, {},
               QVariant(DialogArg::Replace));
    DialogItem(form, menu, MenuItem::GlobalFindAndReplace, QStringLiteral("&Global Find and Replace..."),
               DialogName::GlobalReplace);
    form.AddSeparator(menu);
    QAction* wordWrap = form.AddItem(menu, MenuItem::WordWrap, QStringLiteral("&Word Wrap"));
    QObject::connect(wordWrap, &QAction::triggered, &form, [&form, wordWrap] {
        // The check mark is the window's state; the preference follows it for
        // windows opened later, and the store is not written.
        const bool wrap = wordWrap->isChecked();   // the click has turned the mark over
        prefs.WordWrap = wrap ? 1 : 0;
        form.ApplyWordWrap();
    });
    wordWrap->setCheckable(true);
}
