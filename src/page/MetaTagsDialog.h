#pragma once
// The "META Tags" dialog, opened from the page properties dialog: a page
// description, keywords and the splash-screen refresh. OK leaves the lines in
// shared.MetaDescriptionTag, shared.MetaKeywordsTag and shared.MetaRefreshTag
// for the page properties dialog's OK; Cancel keeps what an earlier OK left.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class UpDown;

class MetaTagsDialog : public QDialog {
    Q_OBJECT
public:
    explicit MetaTagsDialog(QWidget* parent = nullptr);

    // Runs the dialog modally over the parent.
    static int Open(QWidget* parent);

    QPlainTextEdit* Text1 = nullptr;   // description
    QPlainTextEdit* Text2 = nullptr;   // keywords
    QCheckBox* Check1 = nullptr;       // splash screen
    QLabel* lblSplashSeconds = nullptr;
    QLineEdit* Text3 = nullptr;        // seconds
    UpDown* UpDown1 = nullptr;
    QLabel* lblSplashURL = nullptr;
    QLineEdit* Text4 = nullptr;        // address of the next page
    QPushButton* Command1 = nullptr;   // OK
    QPushButton* Command2 = nullptr;   // Cancel
    QPushButton* Command8 = nullptr;   // Help

    void Check1_Click();
    void Command1_Click();

protected:
    void done(int result) override;
};
