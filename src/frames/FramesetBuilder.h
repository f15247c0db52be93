#pragma once
// The frameset builder: a layout page where four scroll bars draw up to two
// row and two column boundaries over a small picture of the page, and a cell
// page that takes the properties of each frame cell in turn. After the last
// cell the frameset replaces the selection of the active document.

#include "frames/FramesetMarkup.h"

#include <QDialog>
#include <array>
#include <QLatin1StringView>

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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"FrameMaker"};
    static constexpr QLatin1StringView Pages{"Picture2"};
    static constexpr QLatin1StringView LayoutPage{"Picture2(0)"};
    static constexpr QLatin1StringView CellPage{"Picture2(1)"};
    static constexpr QLatin1StringView LayoutGroup{"Frame2"};
    static constexpr QLatin1StringView Preview{"Picture1"};   // the FramePreview names itself so
    static constexpr QLatin1StringView CellNumbers{"Picture4"};   // the CellNumbersPicture names itself so
    static constexpr QLatin1StringView FirstColumnBar{"HScroll1"};
    static constexpr QLatin1StringView SecondColumnBar{"HScroll2"};
    static constexpr QLatin1StringView FirstRowBar{"VScroll1"};
    static constexpr QLatin1StringView SecondRowBar{"VScroll2"};
    static constexpr QLatin1StringView PropertiesGroup{"Frame1"};
    static constexpr QLatin1StringView FrameBorderCheck{"Check1"};
    static constexpr QLatin1StringView SpacingBox{"Text1"};
    static constexpr QLatin1StringView NextButton{"Command2"};
    static constexpr QLatin1StringView CancelButton{"Command1"};
    static constexpr QLatin1StringView HelpButton{"Command8"};
    static constexpr QLatin1StringView InstructionsLabel{"Label5"};
    static constexpr QLatin1StringView UrlBox{"Combo1"};
    static constexpr QLatin1StringView BrowseButton{"Command14"};
    static constexpr QLatin1StringView FavoritesButton{"Command6"};
    static constexpr QLatin1StringView NameBox{"Text2"};
    static constexpr QLatin1StringView ScrollingBox{"Combo2"};
    static constexpr QLatin1StringView ResizeableCheck{"Check2"};
    static constexpr QLatin1StringView MarginHeightBox{"Text4"};
    static constexpr QLatin1StringView MarginHeightUpDown{"UpDown1"};
    static constexpr QLatin1StringView MarginWidthBox{"Text3"};
    static constexpr QLatin1StringView MarginWidthUpDown{"UpDown2"};
    static constexpr QLatin1StringView CellCaptionLabel{"Label6"};
    static constexpr QLatin1StringView EnterCellButton{"Command5"};
    static constexpr QLatin1StringView CellCancelButton{"Command4"};
    static constexpr QLatin1StringView CellHelpButton{"Command3"};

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
