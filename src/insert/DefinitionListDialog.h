#pragma once
// The definition list builder: topic and text pairs added one at a time,
// then the definition list in place of the selection.

#include <QDialog>
#include <QLatin1StringView>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class DefinitionListDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Descriptive"};
    static constexpr QLatin1StringView ListTopicBox{"txtListTopic"};
    static constexpr QLatin1StringView BoldButton{"cmdBold"};
    static constexpr QLatin1StringView ItalicButton{"cmdItalic"};
    static constexpr QLatin1StringView UnderlineButton{"cmdUnderline"};
    static constexpr QLatin1StringView ListDescriptionBox{"txtListDescription"};
    static constexpr QLatin1StringView AddListItemButton{"cmdAddListItem"};
    static constexpr QLatin1StringView DoneButton{"cmdDone"};

    static constexpr int kHelpTopic = 7;

    explicit DefinitionListDialog(QWidget* parent = nullptr);
    static void Open();

private:
    void addListItem();
    void insertList();
    // Wraps the whole topic in the style's tags ("B", "I" or "U").
    void styleTopic(const QString& tagName);

    QString listCode_;

    QLineEdit* listTopicBox = nullptr;
    QPlainTextEdit* listDescriptionBox = nullptr;
    QToolButton* boldButton = nullptr;
    QToolButton* italicButton = nullptr;
    QToolButton* underlineButton = nullptr;
    QPushButton* addListItemButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
