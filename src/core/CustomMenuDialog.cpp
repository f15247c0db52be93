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
    Check2 = box("Check2", "Structure Tags", prefs.StructMenu);
    Check7 = box("Check7", "Forms", prefs.FormsMenu);
    Check8 = box("Check8", "Tables", prefs.TablesMenu);
    Check10 = box("Check10", "Special Effects", prefs.IEMenu);
    Check11 = box("Check11", "Java/JavaScript", prefs.JavaMenu);
    auto* boxes = new QVBoxLayout(frame);
    for (QCheckBox* check : {Check2, Check7, Check8, Check10, Check11})
        boxes->addWidget(check);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &CustomMenuDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CustomMenuDialog::Command2_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

void CustomMenuDialog::Command1_Click()
{
    prefs.StructMenu = MenuGroupValue(Check2->isChecked());
    prefs.FormsMenu = MenuGroupValue(Check7->isChecked());
    prefs.TablesMenu = MenuGroupValue(Check8->isChecked());
    prefs.IEMenu = MenuGroupValue(Check10->isChecked());
    prefs.JavaMenu = MenuGroupValue(Check11->isChecked());
    accept();
}

void CustomMenuDialog::Command2_Click()
{
    reject();
}

void ShowCustomMenuDialog(QWidget* parent)
{
    // A fresh dialog each time: it always starts from the current groups.
    CustomMenuDialog dialog(parent);
    Ui::ExecDialog(dialog);
}
