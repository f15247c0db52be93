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
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kHelpTopic = 30;
}

AppletParameterDialog::AppletParameterDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"Parametr"_s);
    setWindowTitle(u"Applet Parameter"_s);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(u"Text1"_s);
    Text1->setToolTip(u"This is the name of the applet parameter"_s);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(u"Text2"_s);
    Text2->setToolTip(u"This is the value of the applet parameter"_s);
    auto* heading = new QLabel(u"Enter Java applet parameters below:"_s, this);
    heading->setObjectName(u"Label1"_s);
    auto* form = new QFormLayout;
    form->addRow(u"Parameter &name:"_s, Text1);
    form->addRow(u"Parameter &value:"_s, Text2);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&Insert"_s, u"&Cancel"_s, u"&Help"_s);
    Command1 = row.ok;
    Command1->setObjectName(u"Command1"_s);
    Command2 = row.cancel;
    Command2->setObjectName(u"Command2"_s);
    Command22 = row.help;
    Command22->setObjectName(u"Command22"_s);
    Command22->setToolTip(u"Click here for help..."_s);
    connect(Command1, &QPushButton::clicked, this, &AppletParameterDialog::Command1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(row.layout);
    setMinimumWidth(380);
    Text1->setFocus();
}

void AppletParameterDialog::Command1_Click()
{
    if (Text1->text().isEmpty() || Text2->text().isEmpty()) {
        Ui::MsgBox(u"Enter a parameter name and value."_s);
        Text1->setFocus();
        return;
    }
    const QString line = AppletMarkup::ParamLine(Text1->text(), Text2->text());
    if (AppletDialog* applet = AppletDialog::Current()) {
        QListWidget* list = applet->List1;
        const int selected = list->selectedItems().isEmpty() ? -1 : list->currentRow();
        if (selected < 0) {
            list->addItem(line);
        } else {
            delete list->takeItem(selected);
            list->insertItem(selected, line);
        }
        list->clearSelection();
        list->setCurrentRow(-1);
    } else if (editingTag_) {
        // Edit Tag on a PARAM tag: the new tag takes the old one's place,
        // with the attributes the dialog does not show.
        InsertTag(line.chopped(1) + otherAttributes_ + u'>', true);
    }
    accept();
}

void AppletParameterDialog::done(int result)
{
    shared.EditTagMode = 0;
    QDialog::done(result);
}

void AppletParameterDialog::Open(const QVariant& tagText)
{
    AppletParameterDialog dialog(AppletDialog::Current() ? static_cast<QWidget*>(AppletDialog::Current()) : HostChrome().MainWidget());
    if (tagText.isValid()) {
        dialog.editingTag_ = shared.EditTagMode == 1;
        const QString tag = tagText.toString();
        dialog.Text1->setText(ParseTag(tag, u"NAME="_s));
        dialog.Text2->setText(ParseTag(tag, u"VALUE="_s));
        dialog.otherAttributes_ = OtherAttributes(tag, {u"NAME"_s, u"VALUE"_s});
    }
    Ui::ExecDialog(dialog);
    shared.EditTagMode = 0;
}
