#include "insert/HorizontalLineDialog.h"

#include "core/DialogParts.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace WidgetBuilders;

HorizontalLineDialog::HorizontalLineDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"frmHorizLine"_s);
    setWindowTitle(QString());
    QLabel* subHeading = nullptr;
    QWidget* band = MakeHeadingBand(this, u"Horizontal Line"_s,
                                    u"Set the properties below and click OK to insert a horizontal line."_s, nullptr,
                                    &subHeading);
    band->setObjectName(u"lblHeadingBkg"_s);
    subHeading->setObjectName(u"lblSubHeading"_s);

    Frame1 = named(new QGroupBox(u"Line properties"_s, this), u"Frame1"_s);
    auto* label1 = label(Frame1, u"Label1"_s, u"Line thickness:"_s);
    Text1 = named(new QLineEdit(Frame1), u"Text1"_s, u"This is the thickness of the line, specified in pixels"_s);
    UpDown1 = named(new UpDown(Text1, 1, 50, Frame1), u"UpDown1"_s);
    auto* label3 = label(Frame1, u"Label3"_s, u"pixels"_s);
    auto* label2 = label(Frame1, u"Label2"_s, u"Length of line:"_s);
    Text2 = named(new QLineEdit(Frame1), u"Text2"_s,
                  u"This is the horizontal length of the line, specified in pixels or percentage of screen width"_s);
    auto* label4 = label(Frame1, u"Label4"_s, u"pixels/percent"_s);
    Check1 = named(new QCheckBox(u"No Shading       "_s, Frame1), u"Check1"_s, u"Select this to make an unshaded line"_s);
    auto* label5 = label(Frame1, u"Label5"_s, u"Align:"_s);
    cmbAlign = editableList(Frame1, u"cmbAlign"_s, {}, u"This is the alignment of the line"_s);
    QWidget::setTabOrder(cmbAlign, Check1);   // the shading box stands below the alignment
    Text1->setFixedWidth(60);
    Text2->setFixedWidth(60);
    cmbAlign->setFixedWidth(110);

    auto* grid = new QGridLayout(Frame1);
    grid->setHorizontalSpacing(6);
    grid->addWidget(label1, 0, 0);
    auto* thickness = new QHBoxLayout;
    thickness->setSpacing(0);
    thickness->addWidget(Text1);
    thickness->addWidget(UpDown1);
    grid->addLayout(thickness, 0, 1);
    grid->addWidget(label3, 0, 2);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(label4, 1, 2);
    grid->addWidget(label5, 2, 0);
    grid->addWidget(cmbAlign, 2, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(Check1, 3, 0, 1, 3);
    grid->setColumnStretch(3, 1);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    Command1 = named(row.ok, u"Command1"_s);
    Command2 = named(row.cancel, u"Command2"_s);
    Command8 = named(row.help, u"Command8"_s, u"Click here for help..."_s);
    connect(Command1, &QPushButton::clicked, this, &HorizontalLineDialog::Command1_Click);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 10, 11, 11);
    body->addWidget(Frame1);
    body->addStretch(1);
    body->addSpacing(8);
    body->addLayout(row.layout);
    PutBandOverBody(this, band, body);
    resize(400, 270);

    // Load.
    Text1->setText(u"1"_s);
    cmbAlign->addItems({u"Left"_s, u"Right"_s, u"Center"_s});
    cmbAlign->setCurrentIndex(-1);
    cmbAlign->setEditText(QString());
    Text1->setFocus();
}

void HorizontalLineDialog::fillFrom(const HorizontalLineFields& fields)
{
    Text2->setText(fields.length);
    Text1->setText(fields.thickness);
    Check1->setChecked(fields.noShade);
    cmbAlign->setEditText(fields.align);
    otherAttributes_ = fields.otherAttributes;
}

void HorizontalLineDialog::Command1_Click()
{
    HorizontalLineFields fields;
    fields.thickness = Text1->text();
    fields.length = Text2->text();
    fields.noShade = Check1->isChecked();
    fields.align = cmbAlign->currentText();
    fields.otherAttributes = otherAttributes_;
    handedBack_ = {QString(), HorizLineTag(fields)};
    accept();
}

void HorizontalLineDialog::done(int result)
{
    shared.EditTagMode = 0;
    QDialog::done(result);
}

QVariant HorizontalLineDialog::Open()
{
    HorizontalLineDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
    return DialogArg::HandBack(dialog.HandedBack());
}

QVariant HorizontalLineDialog::OpenForTag(const QVariant& tagText)
{
    // Edit Tag puts the rule handed back in place of the selected one.
    HorizontalLineDialog dialog(HostChrome().MainWidget());
    dialog.fillFrom(HorizLineFieldsFromTag(tagText.toString()));
    Ui::ExecDialog(dialog);
    return DialogArg::HandBack(dialog.HandedBack());
}
