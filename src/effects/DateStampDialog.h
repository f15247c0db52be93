#pragma once
// The date stamp dialog: a fixed, plain-text date and time of the moment OK
// is pressed, after a preceding text, in place of the document's selection.

#include <QDialog>
#include <QLatin1StringView>

class QComboBox;
class QLineEdit;
class QPushButton;

class DateStampDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"DateTime"};
    static constexpr QLatin1StringView PrecedingTextBox{"Text1"};
    static constexpr QLatin1StringView FormatFrame{"Frame1"};
    static constexpr QLatin1StringView FormatBox{"Combo1"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command8"};

    explicit DateStampDialog(QWidget* parent = nullptr);
    static void Open();

private:
    void insertStamp();

    QLineEdit* precedingTextBox = nullptr;
    QComboBox* formatBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
