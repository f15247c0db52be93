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

protected:
    void done(int result) override;

private:
    void showSplashFields();
    void acceptMetaTags();

    QPlainTextEdit* descriptionBox = nullptr;
    QPlainTextEdit* keywordsBox = nullptr;
    QCheckBox* splashCheck = nullptr;
    QLabel* secondsLabel = nullptr;
    QLineEdit* secondsBox = nullptr;
    UpDown* secondsUpDown = nullptr;
    QLabel* nextPageLabel = nullptr;
    QLineEdit* nextPageBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
