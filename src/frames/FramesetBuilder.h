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

    // The two pages, of the same place and size: 0 the layout, 1 the cells.
    QStackedWidget* Pages = nullptr;
    QWidget* Picture2[2] = {};

    // Layout page
    QGroupBox* Frame2 = nullptr;
    FramePreview* Picture1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox* Check1 = nullptr;        // Frame Border
    QLineEdit* Text1 = nullptr;         // space between frames
    QPushButton* Command2 = nullptr;    // Next
    QPushButton* Command1 = nullptr;    // Cancel
    QPushButton* Command8 = nullptr;    // Help

    // Cell page
    QLabel* Label5 = nullptr;
    CellNumbersPicture* Picture4 = nullptr;
    QComboBox* Combo1 = nullptr;        // URL
    QToolButton* Command14 = nullptr;   // browse
    QToolButton* Command6 = nullptr;    // favourites
    QLineEdit* Text2 = nullptr;         // name
    QComboBox* Combo2 = nullptr;        // scrolling
    QCheckBox* Check2 = nullptr;        // Resizeable
    QLineEdit* Text4 = nullptr;         // margin height
    QLineEdit* Text3 = nullptr;         // margin width
    UpDown* UpDown1 = nullptr;
    UpDown* UpDown2 = nullptr;
    QLabel* Label6 = nullptr;           // "Frame n"
    QPushButton* Command5 = nullptr;    // Enter Frame Cell Properties
    QPushButton* Command4 = nullptr;    // Cancel
    QPushButton* Command3 = nullptr;    // Help

    // Builder state
    int CurrentCell = 1;
    FrameLayout Layout;                 // sizes and CellCount once Next has succeeded
    std::array<QString, 10> CellTags;   // 1 to 9: the finished FRAME tags

    void Scroll_Change();
    void Command2_Click();
    void Command14_Click();
    void Command6_Click();
    void Command5_Click();

private:
    QWidget* buildLayoutPage();
    QWidget* buildCellPage();
    void showCellCaption();
};
