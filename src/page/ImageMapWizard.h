#pragma once
// The image-map wizard. Step 1: the image and the map's name. Step 2: the
// image at full size, on which circle, rectangle and polygon hotspots are
// drawn with the mouse, each given its link in HotspotLinkDialog. Done writes the
// MAP element and the IMG tag that uses it into the document.

#include "page/Hotspots.h"

#include <QDialog>
#include <QLatin1StringView>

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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Usemap"};
    static constexpr QLatin1StringView ImagePage{"Picture2(0)"};
    static constexpr QLatin1StringView ImageFileBox{"Text8"};
    static constexpr QLatin1StringView BrowseImageButton{"Command7"};
    static constexpr QLatin1StringView MapNameBox{"Text1"};
    static constexpr QLatin1StringView NextButton{"Command4"};
    static constexpr QLatin1StringView ImagePageCancelButton{"cmdCancel"};
    static constexpr QLatin1StringView ImagePageHelpButton{"cmdHelp"};
    static constexpr QLatin1StringView ImagePreview{"Picture5"};
    static constexpr QLatin1StringView DrawingPage{"Picture2(1)"};
    static constexpr QLatin1StringView InstructionLabel{"Label7"};
    static constexpr QLatin1StringView CoordinatesLabel{"Label10"};
    static constexpr QLatin1StringView DrawingPicture{"Picture1"};
    static constexpr QLatin1StringView ShapeColumn{"Picture3"};
    static constexpr QLatin1StringView UndoButton{"Command5"};
    static constexpr QLatin1StringView DoneButton{"Command2"};
    static constexpr QLatin1StringView CancelButton{"Command1"};
    static constexpr QLatin1StringView HelpButton{"Command8"};
    static QString ShapePicture(int i) { return QStringLiteral("Picture4(%1)").arg(i); }
    static QString ShapeLabel(int i) { return QStringLiteral("Label3(%1)").arg(i); }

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
