#pragma once
// The layout catalogue wizard: one of ten ready-made frame layouts, a page
// address for each of its frames and, optionally, their names. Done writes
// the frameset in place of the selection of the active document and colours
// the whole document.

#include "frames/FrameLayouts.h"

#include <QDialog>
#include <QLatin1StringView>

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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView HeadingLabel{"lblHeading"};   // named by the heading band
    static constexpr QLatin1StringView InstructionLabel{"lblHeadingText"};   // named by the heading band
    static constexpr QLatin1StringView PreviewGroup{"Frame1"};
    static constexpr QLatin1StringView LayoutListLabel{"Label6"};
    static constexpr QLatin1StringView LayoutList{"List1"};
    static constexpr QLatin1StringView UrlGroup{"Frame3"};
    static constexpr QLatin1StringView NameGroup{"frameFrameNames"};
    static constexpr QLatin1StringView DoneLabel{"Label8"};
    static constexpr QLatin1StringView PreviousButton{"Command2"};
    static constexpr QLatin1StringView NextButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command3"};
    // The preview box, address box, browse button and name box of a frame (TopSlot to SideSlot).
    static QString PreviewBox(int slot);
    static QString UrlBox(int slot) { return QStringLiteral("Combo1(%1)").arg(slot); }
    static QString BrowseButton(int slot) { return QStringLiteral("cmdBrowse(%1)").arg(slot); }
    static QString NameLabel(int slot) { return QStringLiteral("lblFrameName(%1)").arg(slot); }
    static QString NameBox(int slot) { return QStringLiteral("txtFrameName(%1)").arg(slot); }
    static QString UrlLabel(int slot) { return QStringLiteral("Label7(%1)").arg(slot); }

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
