/*
 * Builds a mailto link from an address, link text and optional subject, and hands it back to the
 * opener rather than writing it into the document. OK validates through MailToProblem, stores the
 * code in handedBack_, saves the address for next time and closes. Open returns that code through
 * DialogArg::HandBack, and every close resets EditTagMode.
 */
#include "insert/EmailLinkDialog.h"

#include "core/DialogParts.h"
#include "core/Preferences.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "insert/LinkMarkup.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
} // namespace

EmailLinkDialog::EmailLinkDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(QString());
    QLabel* subHeading = nullptr;
    // MakeHeadingBand fills subHeading through the pointer, and that label is named right after,
    // so the pointer must be passed.
    QWidget* band = MakeHeadingBand(this, u"Email Link"_s,
                                    u"Create a link to your email address on your Web page.  When the user clicks on "
                                    "the link it will allow them to write an email message to you."_s,
                                    nullptr, &subHeading);
    band->setObjectName(HeadingBand);
    subHeading->setObjectName(SubHeadingLabel);

    auto* addressLabel = label(this, u"Label1"_s, u"Email address:"_s);
    addressBox = named(new QLineEdit(this), AddressBox, u"This is the email address you wish to link to"_s);
    auto* linkTextLabel = label(this, u"Label2"_s, u"Text that will appear as hypertext on the Web page:"_s);
    linkTextBox = named(new QLineEdit(this), LinkTextBox,
                       u"This is the text that will be the hyperlink on the Web page"_s);
    auto* subjectLabel = label(this, u"Label4"_s, u"Email subject:"_s);
    subjectBox = named(new QLineEdit(this), SubjectBox, u"This is the default subject of the email message"_s);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = row.ok;
    cancelButton = row.cancel;
    helpButton = row.help;
    helpButton->setToolTip(u"Click here for help..."_s);
    // OK does not close the dialog by itself; insertEmailLink calls accept() only when the link is
    // valid.
    connect(okButton, &QPushButton::clicked, this, &EmailLinkDialog::insertEmailLink);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 10, 11, 11);
    body->addWidget(addressLabel);
    body->addWidget(addressBox);
    body->addSpacing(6);
    body->addWidget(linkTextLabel);
    body->addWidget(linkTextBox);
    body->addSpacing(6);
    body->addWidget(subjectLabel);
    body->addWidget(subjectBox);
    body->addStretch(1);
    body->addSpacing(8);
    body->addLayout(row.layout);
    PutBandOverBody(this, band, body);
    resize(440, 290);

    // Load: the last address, selected so that typing replaces it.
    addressBox->setText(SettingsKeys::Miscellaneous::StoredEmailAddress());
    addressBox->selectAll();
    addressBox->setFocus();
}

void EmailLinkDialog::insertEmailLink()
{
    const LinkProblem problem = MailToProblem(addressBox->text(), linkTextBox->text());
    if (!problem.isEmpty()) {
        Ui::MsgBox(problem.message);
        (problem.focus == LinkBox::Email ? addressBox : linkTextBox)->setFocus();
        return;
    }
    // The subject is passed even when empty, and the first part of the handed-back pair is left
    // empty.
    handedBack_ = {QString(), MailToElement(addressBox->text(), linkTextBox->text(), subjectBox->text(),
                                            prefs.TagCase == 1)};
    // The address is saved only after validation passes, so a rejected address is not offered next
    // time.
    Settings::Save(SettingsKeys::Miscellaneous::Section, SettingsKeys::Miscellaneous::EmailAddress, addressBox->text());
    accept();
}

void EmailLinkDialog::done(int result)
{
    shared.EditTagMode = 0;
    QDialog::done(result);
}

QVariant EmailLinkDialog::Open(const QVariant& linkText)
{
    EmailLinkDialog dialog(HostChrome().MainWidget());
    // A given link text fills the link text box; an invalid or empty variant leaves that box
    // blank.
    if (linkText.isValid() && !linkText.toString().isEmpty())
        dialog.linkTextBox->setText(linkText.toString());
    Ui::ExecDialog(dialog);
    // After Cancel, handedBack_ is still empty, and that empty value is what HandBack receives.
    return DialogArg::HandBack(dialog.HandedBack());
}
