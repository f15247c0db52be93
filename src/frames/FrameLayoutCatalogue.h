#pragma once
// The layout catalogue wizard: one of ten ready-made frame layouts, a page
// address for each of its frames and, optionally, their names. Done writes
// the frameset in place of the selection of the active document and colours
// the whole document.

#include "frames/FrameLayouts.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class FrameLayoutCatalogue : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 803;

    explicit FrameLayoutCatalogue(QWidget* parent = nullptr);

    static QString StepText(int step);

    QWidget* lblHeadingBkg = nullptr;
    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QGroupBox* Frame1 = nullptr;              // the preview
    QLabel* lblFrame[kFrameSlots] = {};       // lblTopFrame, lblMainFrame, lblBottomFrame, lblSideFrame
    QLabel* Label6 = nullptr;                 // "Frame Configuration:"
    QListWidget* List1 = nullptr;
    QGroupBox* Frame3 = nullptr;              // the addresses
    QLabel* Label7[kFrameSlots] = {};
    QComboBox* Combo1[kFrameSlots] = {};
    QToolButton* cmdBrowse[kFrameSlots] = {};
    QGroupBox* frameFrameNames = nullptr;
    QLabel* lblFrameName[kFrameSlots] = {};
    QLineEdit* txtFrameName[kFrameSlots] = {};
    QLabel* Label8 = nullptr;                 // the done note
    QPushButton* Command2 = nullptr;          // Previous
    QPushButton* Command1 = nullptr;          // Next, then Done
    QPushButton* Command3 = nullptr;          // Cancel

    int WizardStep = 0;

    // The selected layout, or -1.
    int SelectedLayout() const;

    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdBrowse_Click(int index);
    void Command3_Click();
    // Writes the frameset of the fields into the active document.
    void EnterFrameWiz();

    // Closing by any means gives the focus back to the document.
    void reject() override;

private:
    void showUrlStep();
    void placePreviewBoxes(int layout);
};
