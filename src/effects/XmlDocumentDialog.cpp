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
constexpr int kHelpTopic = 26;
}

XmlDocumentDialog::XmlDocumentDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"frmXMLdoc"_s);
    setWindowTitle(u"New XML document"_s);
    cboVersion = new QComboBox(this);
    cboVersion->setObjectName(u"cboVersion"_s);
    cboVersion->setEditable(true);
    // The box opens focused and holding its one item; a completer would then
    // take the Enter key meant for OK.
    cboVersion->setCompleter(nullptr);
    cboVersion->addItem(u"1.0"_s);
    cboVersion->setCurrentIndex(0);
    chkStandalone = new QCheckBox(u"&Standalone"_s, this);
    chkStandalone->setObjectName(u"chkStandalone"_s);
    txtStyleSheetFilename = new QLineEdit(this);
    txtStyleSheetFilename->setObjectName(u"txtStyleSheetFilename"_s);
    auto* form = new QFormLayout;
    form->addRow(u"XML &version:"_s, cboVersion);
    form->addRow(QString(), chkStandalone);
    form->addRow(u"S&tylesheet:"_s, txtStyleSheetFilename);

    // No Help button, but F1 opens the window's page.
    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, QString());
    cmdOK = row.ok;
    cmdCancel = row.cancel;
    connect(cmdOK, &QPushButton::clicked, this, &XmlDocumentDialog::insertDeclaration);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(row.layout);
    setMinimumWidth(360);
    cboVersion->setFocus();
}

void XmlDocumentDialog::insertDeclaration()
{
    const QString text = XmlDeclaration(cboVersion->currentText(), chkStandalone->isChecked(),
                                        txtStyleSheetFilename->text());
    if (TextControl* box = HostDocuments().ActiveTextBox())
        box->setText(text);
    accept();
}

void XmlDocumentDialog::Open()
{
    XmlDocumentDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
