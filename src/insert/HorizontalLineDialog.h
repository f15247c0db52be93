#pragma once
// The horizontal line dialog: builds an HR tag and hands it back to its
// opener to insert. Through Edit Tag it is filled
// from the selected rule, whose place the new one takes.

#include "core/DialogArgs.h"
#include "insert/HorizontalLineMarkup.h"

#include <QDialog>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class UpDown;

class HorizontalLineDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 504;

    explicit HorizontalLineDialog(QWidget* parent = nullptr);
    // The menu item and the toolbar button: they insert what is handed back
    // (DialogArg::HandBack; nothing on Cancel).
    static QVariant Open();
    // Edit Tag on an HR tag (its text, with or without "<"): the dialog filled
    // from it, then the new tag handed back to take its place.
    static QVariant OpenForTag(const QVariant& tagText);
    // The tag OK built; empty until then.
    const DialogArg::HandedBackCode& HandedBack() const { return handedBack_; }

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;    // thickness
    UpDown* UpDown1 = nullptr;
    QLineEdit* Text2 = nullptr;    // length
    QCheckBox* Check1 = nullptr;   // no shading
    QComboBox* cmbAlign = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command8 = nullptr;

    void Command1_Click();
    void fillFrom(const HorizontalLineFields& fields);

protected:
    void done(int result) override;

private:
    QString otherAttributes_;
    DialogArg::HandedBackCode handedBack_;
};
