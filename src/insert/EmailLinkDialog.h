#pragma once
// The e-mail link dialog: builds a "mailto:" link and hands it back in
// shared.BodyCode for its opener to insert. The address typed last is
// offered again.

#include <QDialog>
#include <QVariant>

class QLineEdit;
class QPushButton;

class EmailLinkDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 503;

    explicit EmailLinkDialog(QWidget* parent = nullptr);
    // Opens the dialog with the link text given (the document's selection).
    static void Open(const QVariant& linkText = {});

    QLineEdit* Email = nullptr;
    QLineEdit* MailToText = nullptr;
    QLineEdit* txtSubject = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void cmdOK_Click();

protected:
    void done(int result) override;
};
