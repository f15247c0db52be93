/*
 * Builds the custom menu dialog: five check boxes in a frame, each ticked from its group variable
 * in prefs, and an OK and Cancel row. OK runs acceptGroups, which writes "on" or "off" back into
 * the same five variables and accepts. Cancel rejects and leaves prefs untouched.
 * ShowCustomMenuDialog builds the dialog on the stack and runs it through Ui::ExecDialog.
 */
#include "core/CustomMenuDialog.h"

#include "core/Preferences.h"
#include "core/Ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CustomMenuDialog::CustomMenuDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Custom Menu Settings"));

    auto* frame = new QGroupBox(QStringLiteral("Include these items in your Custom menus"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // Each box is parented to the frame, which owns it. A box starts ticked unless its variable is
    // exactly "off"; an empty StructMenu, for example, ticks Structure Tags.
    auto box = [frame](QLatin1StringView name, const char* caption, const QString& group) {
        auto* check = new QCheckBox(QString::fromLatin1(caption), frame);
        check->setObjectName(name);
        check->setChecked(MenuGroupShown(group));
        return check;
    };
    structureCheck = box(StructureCheck, "Structure Tags", prefs.StructMenu);
    formsCheck = box(FormsCheck, "Forms", prefs.FormsMenu);
    tablesCheck = box(TablesCheck, "Tables", prefs.TablesMenu);
    effectsCheck = box(EffectsCheck, "Special Effects", prefs.IEMenu);
    javaCheck = box(JavaCheck, "Java/JavaScript", prefs.JavaMenu);
    auto* boxes = new QVBoxLayout(frame);
    // The order of this list is the top-to-bottom order of the boxes in the frame.
    for (QCheckBox* check : {structureCheck, formsCheck, tablesCheck, effectsCheck, javaCheck})
        boxes->addWidget(check);

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(OkButton);
    // Enter presses OK, whichever box has focus.
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(CancelButton);
    connect(okButton, &QPushButton::clicked, this, &CustomMenuDialog::acceptGroups);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

void CustomMenuDialog::acceptGroups()
{
    // Each box writes back to the variable it was read from. A ticked box always writes "on", so
    // an empty variable that the user left alone becomes "on" after OK.
    prefs.StructMenu = MenuGroupValue(structureCheck->isChecked());
    prefs.FormsMenu = MenuGroupValue(formsCheck->isChecked());
    prefs.TablesMenu = MenuGroupValue(tablesCheck->isChecked());
    prefs.IEMenu = MenuGroupValue(effectsCheck->isChecked());
    prefs.JavaMenu = MenuGroupValue(javaCheck->isChecked());
    accept();
}

void ShowCustomMenuDialog(QWidget* parent)
{
    // A fresh dialog each time: it always starts from the current groups.
    CustomMenuDialog dialog(parent);
    Ui::ExecDialog(dialog);
}
