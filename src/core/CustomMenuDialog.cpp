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
    setObjectName(QStringLiteral("CustomMenufrm"));
    setWindowTitle(QStringLiteral("Custom Menu Settings"));

    auto* frame = new QGroupBox(QStringLiteral("Include these items in your Custom menus"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto box = [frame](const char* name, const char* caption, const QString& group) {
        auto* check = new QCheckBox(QString::fromLatin1(caption), frame);
        check->setObjectName(QString::fromLatin1(name));
        check->setChecked(MenuGroupShown(group));
        return check;
    };
    structureCheck = box("Check2", "Structure Tags", prefs.StructMenu);
    formsCheck = box("Check7", "Forms", prefs.FormsMenu);
    tablesCheck = box("Check8", "Tables", prefs.TablesMenu);
    effectsCheck = box("Check10", "Special Effects", prefs.IEMenu);
    javaCheck = box("Check11", "Java/JavaScript", prefs.JavaMenu);
    auto* boxes = new QVBoxLayout(frame);
    for (QCheckBox* check : {structureCheck, formsCheck, tablesCheck, effectsCheck, javaCheck})
        boxes->addWidget(check);

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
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
