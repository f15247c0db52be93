/*
 * Shows a small form for the XML version, the standalone flag and a stylesheet name. OK hands the
 * three values to XmlDeclaration, puts the result into the active text box and closes the dialog.
 * Open makes the dialog over the main window and runs it modally.
 */
#include "effects/XmlDocumentDialog.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "effects/XmlDeclaration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kXmlDocumentHelpTopic = 26;
}

XmlDocumentDialog::XmlDocumentDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(u"New XML document"_s);
    versionBox = new QComboBox(this);
    versionBox->setObjectName(VersionBox);
    versionBox->setEditable(true);
    // The box opens focused and holding its one item; a completer would then
    // take the Enter key meant for OK.
    versionBox->setCompleter(nullptr);
    // The single item is selected at once, so the box opens showing "1.0" and pressing OK straight
    // away gives that version.
    versionBox->addItem(u"1.0"_s);
    versionBox->setCurrentIndex(0);
    standaloneCheck = new QCheckBox(u"&Standalone"_s, this);
    standaloneCheck->setObjectName(StandaloneCheck);
    styleSheetBox = new QLineEdit(this);
    styleSheetBox->setObjectName(StyleSheetBox);
    auto* form = new QFormLayout;
    form->addRow(u"XML &version:"_s, versionBox);
    form->addRow(QString(), standaloneCheck);
    form->addRow(u"S&tylesheet:"_s, styleSheetBox);

    // No Help button, but F1 opens the window's page.
    const DialogButtonRow row = MakeDialogButtonRow(this, kXmlDocumentHelpTopic, u"&OK"_s, u"&Cancel"_s, QString());
    okButton = row.ok;
    cancelButton = row.cancel;
    // Only OK is connected here; the accept() in insertDeclaration ends the modal run.
    connect(okButton, &QPushButton::clicked, this, &XmlDocumentDialog::insertDeclaration);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(row.layout);
    setMinimumWidth(360);
    // The version box takes the first focus, so the user can type a version at once.
    versionBox->setFocus();
}

void XmlDocumentDialog::insertDeclaration()
{
    const QString text = XmlDeclaration(versionBox->currentText(), standaloneCheck->isChecked(),
                                        styleSheetBox->text());
    // Without an active text box nothing is written, but the dialog still closes.
    if (TextControl* box = HostDocuments().ActiveTextBox())
        box->setText(text);
    accept();
}

void XmlDocumentDialog::Open()
{
    XmlDocumentDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
