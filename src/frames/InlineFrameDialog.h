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

    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QComboBox* Combo1 = nullptr;        // source address
    QToolButton* cmdBrowse = nullptr;
    QToolButton* cmdFavorites = nullptr;
    QLineEdit* Text1 = nullptr;         // width
    QLineEdit* Text2 = nullptr;         // height
    QLineEdit* Text6 = nullptr;         // alternative text
    QComboBox* Combo2 = nullptr;        // alignment
    QLineEdit* Text3 = nullptr;         // horizontal space
    UpDown* UpDown1 = nullptr;
    QLineEdit* Text4 = nullptr;         // vertical space
    UpDown* UpDown2 = nullptr;
    QCheckBox* Check2 = nullptr;        // Frame Border
    QCheckBox* Check1 = nullptr;        // Scroll bars
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    InlineFrameFields Fields() const;

    void cmdOK_Click();
    void cmdBrowse_Click();
    void cmdFavorites_Click();

private:
    DialogArg::HandedBackCode handedBack_;
};
