/*
 * Asks for a preceding text and one of the DateStamp entries; on OK it writes the stamp into the
 * active text box and closes. The button row comes from MakeDialogButtonRow with the help topic
 * below, and Open runs the dialog modally over the main window.
 */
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
constexpr int kDateStampHelpTopic = 49;
}

DateStampDialog::DateStampDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(u"Insert Date and Time Stamp"_s);
    precedingTextBox = new QLineEdit(u"This page last updated"_s, this);
    precedingTextBox->setObjectName(PrecedingTextBox);
    precedingTextBox->setToolTip(u"This is the text that will precede the date on the Web page"_s);
    auto* textLabel = new QLabel(u"&Text to precede Date/Time:"_s, this);
    textLabel->setBuddy(precedingTextBox);

    auto* frame = new QGroupBox(u"Date/Time format"_s, this);
    frame->setObjectName(FormatFrame);
    formatBox = new QComboBox(frame);
    formatBox->setObjectName(FormatBox);
    formatBox->addItems(DateStamp::Entries());
    // The first entry starts selected, so insertStamp's check only fails when the box has no
    // current item.
    formatBox->setCurrentIndex(0);
    formatBox->setToolTip(u"This sets which format the time/date will be displayed in"_s);
    auto* formatLabel = new QLabel(u"&Select a date and time format from the box below:"_s, frame);
    formatLabel->setBuddy(formatBox);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(formatLabel);
    frameLayout->addWidget(formatBox);

    const DialogButtonRow row = MakeDialogButtonRow(this, kDateStampHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = row.ok;
    okButton->setObjectName(OkButton);
    cancelButton = row.cancel;
    cancelButton->setObjectName(CancelButton);
    helpButton = row.help;
    helpButton->setObjectName(HelpButton);
    helpButton->setToolTip(u"Click here for help..."_s);
    // Only OK is connected here; insertStamp closes the dialog itself.
    connect(okButton, &QPushButton::clicked, this, &DateStampDialog::insertStamp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(precedingTextBox);
    layout->addWidget(frame);
    layout->addStretch(1);
    layout->addLayout(row.layout);
    setMinimumWidth(400);
    // Typing replaces the preceding text.
    precedingTextBox->selectAll();
    precedingTextBox->setFocus();
}

void DateStampDialog::insertStamp()
{
    if (formatBox->currentIndex() < 0) {
        Ui::MsgBox(u"Select a Date/Time format."_s);
        return;
    }
    // The time is taken at the moment OK is pressed and written with the system locale's names and
    // separators.
    const QString stamp = DateStamp::Stamp(precedingTextBox->text(), formatBox->currentText(), Now(),
                                           QLocale::system());
    // With no active text box nothing is inserted, yet the dialog still closes with accept.
    if (TextControl* text = HostDocuments().ActiveTextBox()) {
        // Writes the stamp in place of the box's selection, then gives the box the focus back.
        text->setSelText(stamp);
        text->setFocus();
    }
    accept();
}

void DateStampDialog::Open()
{
    // The dialog lives on the stack for the modal run and is destroyed when Open returns.
    DateStampDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
