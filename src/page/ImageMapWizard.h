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

    // The AREA lines of the finished hotspots, in order.
    const QStringList& AreaLines() const { return areaLines_; }
    // Where the drawing of a hotspot stands.
    const HotspotState& Hotspot() const { return hotspot_; }

public slots:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildImagePage();
    QFrame* buildDrawingPage();
    QWidget* buildColumn();
    void layoutColumn();
    void markShapes(int hovered);
    bool loadTypedImage();

    void browseForImage();
    void goToDrawing();
    void insertMap();
    void cancelWizard();
    void cancelFromImagePage();
    void undoHotspot();
    void ChooseShape(int index);
    void clickDrawing(QPoint pixel);
    void showCoordinates(QPoint pixel);

    // Step 1: the image and the map's name
    QWidget* imagePage = nullptr;
    QLabel* headingLabel = nullptr;
    QLabel* headingTextLabel = nullptr;
    QLineEdit* imageFileBox = nullptr;   // the image file, relative to the page
    QToolButton* browseImageButton = nullptr;
    QLineEdit* mapNameBox = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* imagePageCancelButton = nullptr;
    QLabel* imagePreview = nullptr;
    // Step 2: the drawing surface
    QFrame* drawingPage = nullptr;
    QLabel* instructionLabel = nullptr;
    QLabel* coordinatesLabel = nullptr;
    HotspotCanvas* drawingPicture = nullptr;
    // The left column
    QWidget* shapeColumn = nullptr;
    ClickLabel* shapePictures[3] = {};
    ClickLabel* shapeLabels[3] = {};
    QPushButton* undoButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;   // also Esc
    QPushButton* helpButton = nullptr;

    QStringList areaLines_;
    HotspotState hotspot_;
    bool imageTyped_ = false;   // the image box holds a typed name, not the browsed one
};
