/*
 * Builds the applet parameter dialog and turns its two boxes into one PARAM line. Open picks the
 * parent: the applet dialog if one is open, else the main widget. It fills the boxes from a tag's
 * text when one is given, runs the dialog modally, and then clears shared.EditTagMode.
 * insertParameter hands the line to the open applet dialog first. Only with no applet dialog open,
 * and after an Open in edit mode 1, does it replace the tag in the document. done also clears
 * EditTagMode, so the mode is reset however the dialog closes.
 */
#include "effects/AppletParameterDialog.h"

#include "core/DialogParts.h"
#include "core/Insertion.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "effects/AppletDialog.h"
#include "effects/AppletMarkup.h"
#include "editor/EditTag.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kAppletParameterHelpTopic = 30;
}

AppletParameterDialog::AppletParameterDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(u"Applet Parameter"_s);
    nameBox = new QLineEdit(this);
    nameBox->setObjectName(NameBox);
    nameBox->setToolTip(u"This is the name of the applet parameter"_s);
    valueBox = new QLineEdit(this);
    valueBox->setObjectName(ValueBox);
    valueBox->setToolTip(u"This is the value of the applet parameter"_s);
    auto* heading = new QLabel(u"Enter Java applet parameters below:"_s, this);
    heading->setObjectName(HeadingLabel);
    auto* form = new QFormLayout;
    form->addRow(u"Parameter &name:"_s, nameBox);
    form->addRow(u"Parameter &value:"_s, valueBox);

    const DialogButtonRow row = MakeDialogButtonRow(this, kAppletParameterHelpTopic, u"&Insert"_s, u"&Cancel"_s, u"&Help"_s);
    insertButton = row.ok;
    insertButton->setObjectName(InsertButton);
    cancelButton = row.cancel;
    cancelButton->setObjectName(CancelButton);
    helpButton = row.help;
    helpButton->setObjectName(HelpButton);
    helpButton->setToolTip(u"Click here for help..."_s);
    // Only Insert is connected here. The dialog closes through it only after a complete line has
    // been passed on.
    connect(insertButton, &QPushButton::clicked, this, &AppletParameterDialog::insertParameter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(row.layout);
    setMinimumWidth(380);
    nameBox->setFocus();
}

void AppletParameterDialog::insertParameter()
{
    // Both boxes must be non-empty. If one is empty the dialog stays open and focus goes back to
    // the name box.
    if (nameBox->text().isEmpty() || valueBox->text().isEmpty()) {
        Ui::MsgBox(u"Enter a parameter name and value."_s);
        nameBox->setFocus();
        return;
    }
    const QString line = AppletMarkup::ParamLine(nameBox->text(), valueBox->text());
    // An open applet dialog takes the line even in edit mode. When the tag is rewritten,
    // chopped(1) drops the closing '>' so the kept attributes go inside the tag. For example,
    // <param name="a" value="b"> with " id=x" becomes <param name="a" value="b" id=x>.
    if (AppletDialog* applet = AppletDialog::Current()) {
        applet->PutParameter(line);
    } else if (editingTag_) {
        // Edit Tag on a PARAM tag: the new tag takes the old one's place,
        // with the attributes the dialog does not show.
        InsertTag(line.chopped(1) + otherAttributes_ + u'>', true);
    }
    // Once the check passes, the dialog is accepted whichever branch ran.
    accept();
}

void AppletParameterDialog::done(int result)
{
    // Runs on accept and on reject alike, so the Edit Tag mode never outlives the dialog.
    shared.EditTagMode = 0;
    QDialog::done(result);
}

void AppletParameterDialog::Open(const QVariant& tagText)
{
    // The cast gives both branches of the conditional one type, QWidget*.
    AppletParameterDialog dialog(AppletDialog::Current() ? static_cast<QWidget*>(AppletDialog::Current()) : HostChrome().MainWidget());
    if (tagText.isValid()) {
        // Only mode 1 lets Insert rewrite the tag. In any other mode the boxes are filled but the
        // tag in the document is left alone.
        dialog.editingTag_ = shared.EditTagMode == 1;
        const QString tag = tagText.toString();
        dialog.nameBox->setText(ParseTag(tag, u"NAME="_s));
        dialog.valueBox->setText(ParseTag(tag, u"VALUE="_s));
        // Everything but NAME and VALUE is kept as written, to be put back into the rewritten tag.
        dialog.otherAttributes_ = OtherAttributes(tag, {u"NAME"_s, u"VALUE"_s});
    }
    Ui::ExecDialog(dialog);
    shared.EditTagMode = 0;
}
