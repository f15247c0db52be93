/*
 * Builds and runs the script tags dialog: a language list, an optional external file box and two
 * check boxes above OK, Cancel and Help. Changing the language runs enableForLanguage, which
 * applies the ScriptTags rules to the file box and the RunAt box. OK checks that a language is
 * current and, if asked, moves the active text box's selection start to the closing HEAD tag. It
 * then inserts the ScriptTags start and end texts as a tag pair and closes the dialog.
 */
#include "effects/ScriptTagsDialog.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/Insertion.h"
#include "core/TextControl.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "effects/ScriptTagsMarkup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The help topic handed to the button row's Help button.
constexpr int kScriptTagsHelpTopic = 25;
}

ScriptTagsDialog::ScriptTagsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(u"Script tags"_s);
    languageBox = new QComboBox(this);
    languageBox->setObjectName(LanguageBox);
    languageBox->setToolTip(u"This is the language the script will be written in"_s);
    languageBox->addItems(ScriptTags::Languages());
    sourceBox = new QLineEdit(this);
    sourceBox->setObjectName(SourceBox);
    insertIntoHeadCheck = new QCheckBox(u"&Insert script tags into HEAD section"_s, this);
    insertIntoHeadCheck->setObjectName(InsertIntoHeadCheck);
    insertIntoHeadCheck->setToolTip(
        u"This specifies the scripting tags will be inserted into the HEAD section of the document"_s);
    runAtServerCheck = new QCheckBox(u"&RunAt=Server"_s, this);
    runAtServerCheck->setObjectName(RunAtServerCheck);
    runAtServerCheck->setToolTip(u"This specifies that the script will be interpreted by the server (not the browser)"_s);

    auto* language = new QLabel(u"&Language:"_s, this);
    language->setBuddy(languageBox);
    auto* external = new QLabel(u"&External file:"_s, this);
    external->setBuddy(sourceBox);
    auto* optional = new QLabel(u"(optional)"_s, this);
    optional->setStyleSheet(u"color: #0000ff;"_s);
    auto* grid = new QGridLayout;
    grid->addWidget(language, 0, 0);
    grid->addWidget(languageBox, 0, 1);
    grid->addWidget(external, 1, 0);
    grid->addWidget(sourceBox, 1, 1);
    grid->addWidget(optional, 1, 2);
    grid->addWidget(insertIntoHeadCheck, 2, 0, 1, 3);
    grid->addWidget(runAtServerCheck, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    const DialogButtonRow row = MakeDialogButtonRow(this, kScriptTagsHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = row.ok;
    cancelButton = row.cancel;
    helpButton = row.help;
    helpButton->setToolTip(u"Click here for help..."_s);
    // No button is default or auto-default, so Enter in a field presses none of them;
    // keyPressEvent swallows Enter as well.
    for (QPushButton* button : {okButton, cancelButton, helpButton}) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    connect(okButton, &QPushButton::clicked, this, &ScriptTagsDialog::insertScriptTags);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(row.layout);
    setMinimumWidth(420);

    connect(languageBox, &QComboBox::currentIndexChanged, this, &ScriptTagsDialog::enableForLanguage);
    languageBox->setCurrentIndex(0);
    // addItems on the empty list already made index 0 current, so setting it again emits no change
    // signal. This direct call sets the boxes' enabled states for the first language.
    enableForLanguage();
    WidgetBuilders::focusShowingMark(languageBox);
}

void ScriptTagsDialog::enableForLanguage()
{
    const QString language = languageBox->currentText();
    // A disabled box keeps its tick.
    runAtServerCheck->setEnabled(ScriptTags::RunAtAllowed(language));
    // For VBScript the file box is emptied before it is disabled, because StartText reads its text
    // whatever its state, so a path typed for another language would otherwise become a SRC
    // attribute.
    if (!ScriptTags::ExternalFileAllowed(language))
        sourceBox->clear();
    sourceBox->setEnabled(ScriptTags::ExternalFileAllowed(language));
}

void ScriptTagsDialog::insertScriptTags()
{
    // Guards against having no current entry, although the constructor fills the list and makes
    // its first entry current.
    if (languageBox->currentIndex() < 0) {
        Ui::MsgBox(u"Please select a language."_s);
        return;
    }
    if (insertIntoHeadCheck->isChecked()) {
        if (TextControl* box = HostDocuments().ActiveTextBox()) {
            // The search ignores case and finds the first closing HEAD tag, and the selection
            // start moves to that tag so the block lands just before it. With no active text box
            // or no such tag, the selection stays where it was.
            const qsizetype headEnd = box->Text().indexOf(u"</HEAD>"_s, 0, Qt::CaseInsensitive);
            if (headEnd >= 0)
                box->setSelStart(static_cast<int>(headEnd));
        }
    }
    const QString language = languageBox->currentText();
    InsertTagPair(ScriptTags::StartText(language, runAtServerCheck->isChecked(), sourceBox->text()),
                  ScriptTags::EndText(),
                  false);
    // The dialog is accepted only after the insertion; the no-language path above returns and
    // leaves it open.
    accept();
}

void ScriptTagsDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc cancels, as in every dialog.
    switch (event->key()) {
    // Return and Enter are accepted and dropped here, so QDialog's handling never sees them and
    // they can neither press a button nor close the dialog.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void ScriptTagsDialog::Open()
{
    // The dialog lives on the stack with the main widget as parent, so it is destroyed once
    // Ui::ExecDialog returns.
    ScriptTagsDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
