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
using namespace WidgetBuilders;

AnchorDialog::AnchorDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"Anchor1"_s);
    setWindowTitle(u"Anchor target"_s);
    auto* label5 = label(this, u"Label5"_s, u"Anchor/Bookmark name:"_s);
    Target = named(new QLineEdit(this), u"Target"_s, u"This is the name of the target anchor"_s);
    auto* label4 = label(this, u"Label4"_s, u"Anchored text that will appear on the Web page:"_s);
    Source = named(new QLineEdit(this), u"Source"_s,
                   u"This text will appear on the Web page at the location of the target"_s);
    auto* label1 = label(this, u"Label1"_s, u"To link to this anchor, use the 'Insert HyperLink' function."_s);
    label1->setWordWrap(true);
    QFont hint = label1->font();
    hint.setItalic(true);
    label1->setFont(hint);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    Command1 = named(row.ok, u"Command1"_s);
    Command2 = named(row.cancel, u"Command2"_s);
    Command3 = named(row.help, u"Command3"_s, u"Click here for help..."_s);
    connect(Command1, &QPushButton::clicked, this, &AnchorDialog::Command1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label5);
    layout->addWidget(Target);
    layout->addSpacing(6);
    layout->addWidget(label4);
    layout->addWidget(Source);
    layout->addSpacing(10);
    layout->addWidget(label1);
    layout->addStretch(1);
    layout->addLayout(row.layout);
    resize(420, 240);

    if (const TextControl* box = HostDocuments().ActiveTextBox(); box && !box->SelText().isEmpty())
        Source->setText(box->SelText());
    Target->setFocus();
}

void AnchorDialog::Command1_Click()
{
    const LinkProblem problem = AnchorProblem(Target->text());
    if (!problem.isEmpty()) {
        Ui::MsgBox(problem.message);
        Target->setFocus();
        return;
    }
    EmptyUndoBuffer();
    QString head;
    QString body = AnchorElement(Target->text(), Source->text(), prefs.TagCase == 1);
    InsertHeadAndBodyCodeAnywhere(head, body);
    accept();
    FocusActiveDocument();
}

void AnchorDialog::done(int result)
{
    shared.EditTagMode = 0;
    QDialog::done(result);
    FocusActiveDocument();
}

void AnchorDialog::Open()
{
    AnchorDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
