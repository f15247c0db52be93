/*
 * Collects thickness, length, alignment and shading for a horizontal rule, builds the tag with
 * HorizLineTag and hands it back to the opener. Open starts from the defaults. OpenForTag first
 * runs HorizLineFieldsFromTag on the selected tag and loads the fields with fillFrom. Attributes
 * the dialog has no control for ride along in otherAttributes_ into the new tag, and every close
 * resets EditTagMode.
 */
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

HorizontalLineDialog::HorizontalLineDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(QString());
    QLabel* subHeading = nullptr;
    QWidget* band = MakeHeadingBand(this, u"Horizontal Line"_s,
                                    u"Set the properties below and click OK to insert a horizontal line."_s, nullptr,
                                    &subHeading);
    band->setObjectName(HeadingBand);
    subHeading->setObjectName(SubHeadingLabel);

    propertiesGroup = named(new QGroupBox(u"Line properties"_s, this), PropertiesGroup);
    auto* thicknessLabel = label(propertiesGroup, u"Label1"_s, u"Line thickness:"_s);
    thicknessBox = named(new QLineEdit(propertiesGroup), ThicknessBox,
                         u"This is the thickness of the line, specified in pixels"_s);
    // The UpDown steps the thickness box, with 1 and 50 given as its bounds.
    thicknessUpDown = named(new UpDown(thicknessBox, 1, 50, propertiesGroup), ThicknessUpDown);
    auto* thicknessUnitLabel = label(propertiesGroup, u"Label3"_s, u"pixels"_s);
    auto* lengthLabel = label(propertiesGroup, u"Label2"_s, u"Length of line:"_s);
    lengthBox = named(new QLineEdit(propertiesGroup), LengthBox,
                  u"This is the horizontal length of the line, specified in pixels or percentage of screen width"_s);
    auto* lengthUnitLabel = label(propertiesGroup, u"Label4"_s, u"pixels/percent"_s);
    noShadingCheck = named(new QCheckBox(u"No Shading       "_s, propertiesGroup), NoShadingCheck,
                           u"Select this to make an unshaded line"_s);
    auto* alignLabel = label(propertiesGroup, u"Label5"_s, u"Align:"_s);
    alignBox = editableList(propertiesGroup, AlignBox, {}, u"This is the alignment of the line"_s);
    QWidget::setTabOrder(alignBox, noShadingCheck);   // the shading box stands below the alignment
    thicknessBox->setFixedWidth(60);
    lengthBox->setFixedWidth(60);
    alignBox->setFixedWidth(110);

    auto* grid = new QGridLayout(propertiesGroup);
    grid->setHorizontalSpacing(6);
    grid->addWidget(thicknessLabel, 0, 0);
    auto* thickness = new QHBoxLayout;
    thickness->setSpacing(0);
    thickness->addWidget(thicknessBox);
    thickness->addWidget(thicknessUpDown);
    grid->addLayout(thickness, 0, 1);
    grid->addWidget(thicknessUnitLabel, 0, 2);
    grid->addWidget(lengthLabel, 1, 0);
    grid->addWidget(lengthBox, 1, 1);
    grid->addWidget(lengthUnitLabel, 1, 2);
    grid->addWidget(alignLabel, 2, 0);
    grid->addWidget(alignBox, 2, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(noShadingCheck, 3, 0, 1, 3);
    grid->setColumnStretch(3, 1);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = named(row.ok, OkButton);
    cancelButton = named(row.cancel, CancelButton);
    helpButton = named(row.help, HelpButton, u"Click here for help..."_s);
    // OK is wired to acceptLine, which builds the tag and accepts. Nothing is validated, so the
    // texts go into the tag as typed.
    connect(okButton, &QPushButton::clicked, this, &HorizontalLineDialog::acceptLine);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 10, 11, 11);
    body->addWidget(propertiesGroup);
    body->addStretch(1);
    body->addSpacing(8);
    body->addLayout(row.layout);
    PutBandOverBody(this, band, body);
    resize(400, 270);

    // Load.
    thicknessBox->setText(u"1"_s);
    // The list is filled and then left with no current item and empty edit text. No alignment is
    // chosen until the user picks or types one.
    alignBox->addItems({u"Left"_s, u"Right"_s, u"Center"_s});
    alignBox->setCurrentIndex(-1);
    alignBox->setEditText(QString());
    thicknessBox->setFocus();
}

void HorizontalLineDialog::fillFrom(const HorizontalLineFields& fields)
{
    // fillFrom runs after the constructor's defaults, so each field from the tag overwrites them;
    // an empty thickness parsed from the tag replaces the default of 1.
    lengthBox->setText(fields.length);
    thicknessBox->setText(fields.thickness);
    noShadingCheck->setChecked(fields.noShade);
    alignBox->setEditText(fields.align);
    // Kept out of sight and passed back through acceptLine, so attributes of the edited tag that
    // have no control here are not lost.
    otherAttributes_ = fields.otherAttributes;
}

void HorizontalLineDialog::acceptLine()
{
    HorizontalLineFields fields;
    fields.thickness = thicknessBox->text();
    fields.length = lengthBox->text();
    fields.noShade = noShadingCheck->isChecked();
    // An empty alignment is passed on when the user chose none.
    fields.align = alignBox->currentText();
    fields.otherAttributes = otherAttributes_;
    // The first part of the handed-back pair stays empty, and handedBack_ is set only on OK.
    handedBack_ = {QString(), HorizLineTag(fields)};
    accept();
}

void HorizontalLineDialog::done(int result)
{
    // done() runs for accept and reject alike, so EditTagMode is cleared on every close.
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
    // The tag is parsed and loaded before ExecDialog shows the dialog, so the user starts from the
    // existing values and edits them.
    dialog.fillFrom(HorizLineFieldsFromTag(tagText.toString()));
    Ui::ExecDialog(dialog);
    return DialogArg::HandBack(dialog.HandedBack());
}
