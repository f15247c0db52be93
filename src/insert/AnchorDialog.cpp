/*
 * Shows a two-field anchor dialog and fills the text field from the active document's selection.
 * On OK it checks the name with AnchorProblem, builds the element with AnchorElement and inserts
 * it through InsertHeadAndBodyCodeAnywhere. done clears shared.EditTagMode and focuses the
 * document, however the dialog closes. Open runs the dialog modally over the main window.
 */
#include "insert/AnchorDialog.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/Insertion.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "insert/LinkMarkup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AnchorDialog::AnchorDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"Anchor target"_s);
    auto* nameLabel = label(this, u"Label5"_s, u"Anchor/Bookmark name:"_s);
    anchorNameBox = named(new QLineEdit(this), AnchorNameBox, u"This is the name of the target anchor"_s);
    auto* textLabel = label(this, u"Label4"_s, u"Anchored text that will appear on the Web page:"_s);
    anchoredTextBox = named(new QLineEdit(this), AnchoredTextBox,
                   u"This text will appear on the Web page at the location of the target"_s);
    auto* hintLabel = label(this, u"Label1"_s, u"To link to this anchor, use the 'Insert HyperLink' function."_s);
    hintLabel->setWordWrap(true);
    QFont hint = hintLabel->font();
    hint.setItalic(true);
    hintLabel->setFont(hint);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = named(row.ok, OkButton);
    cancelButton = named(row.cancel, CancelButton);
    helpButton = named(row.help, HelpButton, u"Click here for help..."_s);
    connect(okButton, &QPushButton::clicked, this, &AnchorDialog::insertAnchor);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(anchorNameBox);
    layout->addSpacing(6);
    layout->addWidget(textLabel);
    layout->addWidget(anchoredTextBox);
    layout->addSpacing(10);
    layout->addWidget(hintLabel);
    layout->addStretch(1);
    layout->addLayout(row.layout);
    resize(420, 240);

    // A non-empty selection in the active text box becomes the default anchored text; with no
    // active box or no selection the field stays empty.
    if (const TextControl* box = HostDocuments().ActiveTextBox(); box && !box->SelText().isEmpty())
        anchoredTextBox->setText(box->SelText());
    anchorNameBox->setFocus();
}

void AnchorDialog::insertAnchor()
{
    // A problem that is not empty stops the insert, shows its message and leaves the dialog open
    // with focus on the name.
    const LinkProblem problem = AnchorProblem(anchorNameBox->text());
    if (!problem.isEmpty()) {
        Ui::MsgBox(problem.message);
        anchorNameBox->setFocus();
        return;
    }
    EmptyUndoBuffer();
    // head stays empty, so the anchor goes only into the body.
    QString head;
    // The third argument is true only when the TagCase preference is 1.
    QString body = AnchorElement(anchorNameBox->text(), anchoredTextBox->text(), prefs.TagCase == 1);
    InsertHeadAndBodyCodeAnywhere(head, body);
    // accept goes through done, which clears EditTagMode and focuses the document; the
    // FocusActiveDocument after it does the focusing once more.
    accept();
    FocusActiveDocument();
}

void AnchorDialog::done(int result)
{
    // This runs for OK, Cancel and closing alike, so EditTagMode is reset on every exit.
    shared.EditTagMode = 0;
    QDialog::done(result);
    FocusActiveDocument();
}

void AnchorDialog::Open()
{
    AnchorDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
