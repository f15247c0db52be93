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

    // The selected layout, or -1.
    int SelectedLayout() const;
    // The step shown: 0 the layouts, 1 the addresses, 2 the names, 3 the done note.
    int Step() const { return step_; }

    // Closing by any means gives the focus back to the document.
    void reject() override;

private:
    void showLayout();
    void goForward();
    void goBack();
    void browseForPage(int index);
    // Writes the frameset of the fields into the active document.
    void writeFrameset();
    void showUrlStep();
    void placePreviewBoxes(int layout);

    QWidget* headingBand = nullptr;
    QLabel* headingLabel = nullptr;
    QLabel* instructionLabel = nullptr;
    QGroupBox* previewGroup = nullptr;
    QLabel* previewBoxes[kFrameSlots] = {};   // lblTopFrame, lblMainFrame, lblBottomFrame, lblSideFrame
    QLabel* layoutListLabel = nullptr;        // "Frame Configuration:"
    QListWidget* layoutList = nullptr;
    QGroupBox* urlGroup = nullptr;
    QLabel* urlLabels[kFrameSlots] = {};
    QComboBox* urlBoxes[kFrameSlots] = {};
    QToolButton* browseButtons[kFrameSlots] = {};
    QGroupBox* nameGroup = nullptr;
    QLabel* nameLabels[kFrameSlots] = {};
    QLineEdit* nameBoxes[kFrameSlots] = {};
    QLabel* doneLabel = nullptr;              // the done note
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;        // Next, then Done
    QPushButton* cancelButton = nullptr;

    int step_ = 0;
};
