#pragma once
// The e-mail link dialog: builds a "mailto:" link and hands it back to
// its opener to insert. The address typed last is offered again.

#include "core/DialogArgs.h"

#include <QDialog>
#include <QLatin1StringView>
#include <QVariant>

class QLineEdit;
class QPushButton;

class EmailLinkDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmMailTo"};
    static constexpr QLatin1StringView HeadingBand{"lblHeadingBkg"};
    static constexpr QLatin1StringView SubHeadingLabel{"lblSubHeading"};
    static constexpr QLatin1StringView AddressBox{"Email"};
    static constexpr QLatin1StringView LinkTextBox{"MailToText"};
    static constexpr QLatin1StringView SubjectBox{"txtSubject"};

    static constexpr int kHelpTopic = 503;

    explicit EmailLinkDialog(QWidget* parent = nullptr);
    // Opens the dialog with the link text given (the document's selection).
    // Returns the link (DialogArg::HandBack), nothing on Cancel.
    static QVariant Open(const QVariant& linkText = {});
    // The code OK built; empty until then (and after Cancel).
    const DialogArg::HandedBackCode& HandedBack() const { return handedBack_; }

protected:
    void done(int result) override;

private:
    void insertEmailLink();

    DialogArg::HandedBackCode handedBack_;

    QLineEdit* addressBox = nullptr;
    QLineEdit* linkTextBox = nullptr;
    QLineEdit* subjectBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
