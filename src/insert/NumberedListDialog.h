#pragma once
// The numbered list builder: items added one at a time, then the ordered
// list (with its number type and start) in place of the selection.

#include <QDialog>
#include <QLatin1StringView>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class UpDown;

class NumberedListDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Numbered"};
    static constexpr QLatin1StringView ListItemBox{"txtListItem"};
    static constexpr QLatin1StringView NumberTypeGroup{"Frame1"};
    static constexpr QLatin1StringView NumberTypeBox{"cmbNumberType"};
    static constexpr QLatin1StringView StartNumberBox{"txtStartNumber"};
    static constexpr QLatin1StringView StartNumberUpDown{"UpDown1"};
    static constexpr QLatin1StringView AddItemButton{"SubmitOL"};
    static constexpr QLatin1StringView DoneButton{"cmdDone"};

    static constexpr int kHelpTopic = 6;

    explicit NumberedListDialog(QWidget* parent = nullptr);
    static void Open();

private:
    void addListItem();
    void insertList();

    QString listCode_;

    QPlainTextEdit* listItemBox = nullptr;
    QComboBox* numberTypeBox = nullptr;
    QLineEdit* startNumberBox = nullptr;
    UpDown* startNumberUpDown = nullptr;
    QPushButton* addItemButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
