#pragma once
// The inline frame dialog: the page address, size, spacing, alignment,
// border and scroll bars of one IFRAME element and the text shown by
// browsers without inline frames. OK hands the element back to the window
// that opened it, for the body; Cancel hands back nothing.

#include "core/DialogArgs.h"
#include "frames/IframeCode.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class UpDown;

class InlineFrameDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 804;
    // The code OK built; empty until then (and after Cancel).
    const DialogArg::HandedBackCode& HandedBack() const { return handedBack_; }

    explicit InlineFrameDialog(QWidget* parent = nullptr);

    InlineFrameFields Fields() const;

private:
    void acceptFrame();
    void browseForPage();
    void pickFavoritePage();

    QLabel* headingLabel = nullptr;
    QLabel* instructionLabel = nullptr;
    QComboBox* addressBox = nullptr;
    QToolButton* browseButton = nullptr;
    QToolButton* favoritesButton = nullptr;
    QLineEdit* widthBox = nullptr;
    QLineEdit* heightBox = nullptr;
    QLineEdit* alternativeTextBox = nullptr;
    QComboBox* alignmentBox = nullptr;
    QLineEdit* horizontalSpaceBox = nullptr;
    UpDown* horizontalSpaceUpDown = nullptr;
    QLineEdit* verticalSpaceBox = nullptr;
    UpDown* verticalSpaceUpDown = nullptr;
    QCheckBox* frameBorderCheck = nullptr;
    QCheckBox* scrollBarsCheck = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    DialogArg::HandedBackCode handedBack_;
};
