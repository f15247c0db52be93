#include "effects/DateStampDialog.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "effects/DateStamp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kHelpTopic = 49;
}

DateStampDialog::DateStampDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"DateTime"_s);
    setWindowTitle(u"Insert Date and Time Stamp"_s);
    Text1 = new QLineEdit(u"This page last updated"_s, this);
    Text1->setObjectName(u"Text1"_s);
    Text1->setToolTip(u"This is the text that will precede the date on the Web page"_s);
    auto* textLabel = new QLabel(u"&Text to precede Date/Time:"_s, this);
    textLabel->setBuddy(Text1);

    auto* frame = new QGroupBox(u"Date/Time format"_s, this);
    frame->setObjectName(u"Frame1"_s);
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->addItems(DateStamp::Entries());
    Combo1->setCurrentIndex(0);
    Combo1->setToolTip(u"This sets which format the time/date will be displayed in"_s);
    auto* formatLabel = new QLabel(u"&Select a date and time format from the box below:"_s, frame);
    formatLabel->setBuddy(Combo1);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(formatLabel);
    frameLayout->addWidget(Combo1);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    Command1 = row.ok;
    Command1->setObjectName(u"Command1"_s);
    Command2 = row.cancel;
    Command2->setObjectName(u"Command2"_s);
    Command8 = row.help;
    Command8->setObjectName(u"Command8"_s);
    Command8->setToolTip(u"Click here for help..."_s);
    connect(Command1, &QPushButton::clicked, this, &DateStampDialog::Command1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(Text1);
    layout->addWidget(frame);
    layout->addStretch(1);
    layout->addLayout(row.layout);
    setMinimumWidth(400);
    // Typing replaces the preceding text.
    Text1->selectAll();
    Text1->setFocus();
}

void DateStampDialog::Command1_Click()
{
    if (Combo1->currentIndex() < 0) {
        Ui::MsgBox(u"Select a Date/Time format."_s);
        return;
    }
    const QString stamp = DateStamp::Stamp(Text1->text(), Combo1->currentText(), Now(), QLocale::system());
    if (TextControl* text = HostDocuments().ActiveTextBox()) {
        text->setSelText(stamp);
        text->setFocus();
    }
    accept();
}

void DateStampDialog::Open()
{
    DateStampDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
