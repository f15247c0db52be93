#pragma once
// The "META Tags" dialog, opened from the page properties dialog: a page
// description, keywords and the splash-screen refresh. OK leaves the lines in
// shared.MetaDescriptionTag, shared.MetaKeywordsTag and shared.MetaRefreshTag
// for the page properties dialog's OK; Cancel keeps what an earlier OK left.

#include <QDialog>
#include <QLatin1StringView>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class UpDown;

class MetaTagsDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Metatags"};
    static constexpr QLatin1StringView DescriptionBox{"Text1"};
    static constexpr QLatin1StringView KeywordsBox{"Text2"};
    static constexpr QLatin1StringView SplashCheck{"Check1"};
    static constexpr QLatin1StringView SecondsBox{"Text3"};
    static constexpr QLatin1StringView SecondsUpDown{"UpDown1"};
    static constexpr QLatin1StringView NextPageBox{"Text4"};
    static constexpr QLatin1StringView SecondsLabel{"lblSplashSeconds"};
    static constexpr QLatin1StringView NextPageLabel{"lblSplashURL"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command8"};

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
