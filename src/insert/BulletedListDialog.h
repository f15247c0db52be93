#pragma once
// The bulleted list builder: items added one at a time, then the unordered
// list (with its bullet shape) in place of the selection.

#include <QDialog>
#include <QLatin1StringView>

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class BulletedListDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Bulleted"};
    static constexpr QLatin1StringView ListItemBox{"txtListItem"};
    static constexpr QLatin1StringView BulletTypeGroup{"Frame1"};
    static constexpr QLatin1StringView AddListItemButton{"cmdAddListItem"};
    static constexpr QLatin1StringView DoneButton{"cmdDone"};
    static QString BulletTypeOption(int i) { return QStringLiteral("optBulletType(%1)").arg(i); }

    static constexpr int kHelpTopic = 5;

    explicit BulletedListDialog(QWidget* parent = nullptr);
    static void Open();

protected:
    void done(int result) override;

private:
    void addListItem();
    void insertList();

    QButtonGroup* bulletTypeGroup = nullptr;
    QString listCode_;

    QPlainTextEdit* listItemBox = nullptr;
    QRadioButton* bulletTypeOptions[3] = {};
    QPushButton* addListItemButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
