#pragma once
// The inline frame dialog: the page address, size, spacing, alignment,
// border and scroll bars of one IFRAME element and the text shown by
// browsers without inline frames. OK leaves the element in shared.BodyCode
// (shared.HeadCode empty) for the window that opened it; both are emptied
// when the dialog opens, so Cancel leaves them empty.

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
};
