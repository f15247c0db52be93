#pragma once
// Converts the active document's selection into a bulleted list or a table
// whose cells are split at a space, a tab, a comma or a delimiter of the
// user's own.

#include <QDialog>
#include <QLatin1StringView>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ConvertTextDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView TableGroup{"Frame1"};
    static constexpr QLatin1StringView SpaceOption{"Option1"};
    static constexpr QLatin1StringView TabOption{"Option2"};
    static constexpr QLatin1StringView CommaOption{"Option3"};
    static constexpr QLatin1StringView OwnDelimiterOption{"optUserDefined"};
    static constexpr QLatin1StringView DelimiterBox{"Text1"};
    static constexpr QLatin1StringView ListGroup{"Frame2"};
    static constexpr QLatin1StringView ListOption{"Option4"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command5"};

    static constexpr int kHelpTopic = 704;

    explicit ConvertTextDialog(QWidget* parent = nullptr);

private:
    void convertSelection();
    void chooseOwnDelimiter();

    QRadioButton* spaceOption = nullptr;
    QRadioButton* tabOption = nullptr;
    QRadioButton* commaOption = nullptr;
    QRadioButton* ownDelimiterOption = nullptr;
    QLineEdit* delimiterBox = nullptr;
    QRadioButton* listOption = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QButtonGroup* separatorGroup = nullptr;
};
