#pragma once
// The frameset builder: a layout page where four scroll bars draw up to two
// row and two column boundaries over a small picture of the page, and a cell
// page that takes the properties of each frame cell in turn. After the last
// cell the frameset replaces the selection of the active document.

#include "frames/FramesetMarkup.h"

#include <QDialog>
#include <array>

class CellNumbersPicture;
class FramePreview;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QToolButton;
class UpDown;

class FramesetBuilder : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 802;
    // Twips the preview's lines move for one step of a bar.
    static constexpr int kTwipsPerColumnStep = 45;
    static constexpr int kTwipsPerRowStep = 35;

    explicit FramesetBuilder(QWidget* parent = nullptr);

private:
    // The two pages, of the same place and size: 0 the layout, 1 the cells.
    QStackedWidget* pages = nullptr;
    QWidget* layoutPage = nullptr;
    QWidget* cellPage = nullptr;

    // Layout page
    QGroupBox* layoutGroup = nullptr;
    FramePreview* preview = nullptr;
    QScrollBar* firstColumnBar = nullptr;
    QScrollBar* secondColumnBar = nullptr;
    QScrollBar* firstRowBar = nullptr;
    QScrollBar* secondRowBar = nullptr;
    QGroupBox* propertiesGroup = nullptr;
    QCheckBox* frameBorderCheck = nullptr;
    QLineEdit* spacingBox = nullptr;   // space between frames
    QPushButton* nextButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    // Cell page
    QLabel* instructionsLabel = nullptr;
    CellNumbersPicture* cellNumbers = nullptr;
    QComboBox* urlBox = nullptr;
    QToolButton* browseButton = nullptr;
    QToolButton* favoritesButton = nullptr;
    QLineEdit* nameBox = nullptr;
    QComboBox* scrollingBox = nullptr;
    QCheckBox* resizeableCheck = nullptr;
    QLineEdit* marginHeightBox = nullptr;
    QLineEdit* marginWidthBox = nullptr;
    UpDown* marginHeightUpDown = nullptr;
    UpDown* marginWidthUpDown = nullptr;
    QLabel* cellCaptionLabel = nullptr;   // "Frame n"
    QPushButton* enterCellButton = nullptr;
    QPushButton* cellCancelButton = nullptr;
    QPushButton* cellHelpButton = nullptr;

    void showBoundaries();
    void acceptLayout();
    void browseForPage();
    void pickFavoritePage();
    void enterCell();

    QWidget* buildLayoutPage();
    QWidget* buildCellPage();
    void showCellCaption();

    int currentCell_ = 1;
    FrameLayout layout_;                 // sizes and CellCount once Next has succeeded
    std::array<QString, 10> cellTags_;   // 1 to 9: the finished FRAME tags
};
