#pragma once
// The anchor dialog: writes a named anchor (an A element with a NAME) where
// the caret is in the body, or right after the BODY start tag.

#include <QDialog>
#include <QLatin1StringView>

class QLineEdit;
class QPushButton;

class AnchorDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Anchor1"};
    static constexpr QLatin1StringView AnchorNameBox{"Target"};
    static constexpr QLatin1StringView AnchoredTextBox{"Source"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command3"};

    static constexpr int kHelpTopic = 502;

    explicit AnchorDialog(QWidget* parent = nullptr);
    static void Open();

protected:
    void done(int result) override;

private:
    void insertAnchor();

    QLineEdit* anchorNameBox = nullptr;   // the anchor name
    QLineEdit* anchoredTextBox = nullptr;   // the anchored text
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
