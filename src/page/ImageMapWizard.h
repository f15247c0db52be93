#pragma once
// The image-map wizard. Step 1: the image and the map's name. Step 2: the
// image at full size, on which circle, rectangle and polygon hotspots are
// drawn with the mouse, each given its link in HotspotLinkDialog. Done writes the
// MAP element and the IMG tag that uses it into the document.

#include "page/Hotspots.h"

#include <QDialog>

class ClickLabel;
class HotspotCanvas;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class ImageMapWizard : public QDialog {
    Q_OBJECT
public:
    explicit ImageMapWizard(QWidget* parent = nullptr);

    static void Open();

    // Page 1: the image and the map's name
    QWidget* Page1 = nullptr;          // Picture2(0)
    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QLineEdit* Text8 = nullptr;        // the image file, relative to the page
    QToolButton* Command7 = nullptr;   // browse
    QLineEdit* Text1 = nullptr;        // the map name
    QPushButton* Command4 = nullptr;   // Next >>
    QPushButton* cmdCancel = nullptr;
    QLabel* Picture5 = nullptr;        // the preview
    // Page 2: the drawing surface
    QFrame* Page2 = nullptr;           // Picture2(1)
    QLabel* Label7 = nullptr;          // the instruction line
    QLabel* Label10 = nullptr;         // the coordinates
    HotspotCanvas* Picture1 = nullptr;
    // The left column
    QWidget* Picture3 = nullptr;
    ClickLabel* Picture4[3] = {};      // shape icons
    ClickLabel* Label3[3] = {};        // shape labels
    QPushButton* Command5 = nullptr;   // Undo
    QPushButton* Command2 = nullptr;   // Done
    QPushButton* Command1 = nullptr;   // Cancel (also Esc)
    QPushButton* Command8 = nullptr;   // help

    // The AREA lines of the finished hotspots, in order.
    QStringList List1;
    HotspotState Hotspot;

    void Command7_Click();
    void Command4_Click();
    void Command2_Click();
    void Command1_Click();
    void cmdCancel_Click();
    void Command5_Click();
    void ChooseShape(int index);
    void Picture1_MouseDown(QPoint pixel);
    void Picture1_MouseMove(QPoint pixel);

public slots:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPage1();
    QFrame* buildPage2();
    QWidget* buildColumn();
    void layoutColumn();
    void markShapes(int hovered);
    bool loadTypedImage();

    bool imageTyped_ = false;   // the image box holds a typed name, not the browsed one
};
