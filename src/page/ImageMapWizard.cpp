/*
 * Runs a two-step wizard that builds an image map. Step 1 takes an image file and a map name; step
 * 2 lets the user draw hotspots of three shapes on the picture and link each one. The image page
 * covers the whole window at first. Next hides it, shows the drawing page beside a column of shape
 * choices and buttons, and grows the window to fit the picture. Shape choices and canvas clicks go
 * through hotspot_, whose HotspotStep results say what to draw, which instruction or message to
 * show, and when to open HotspotLinkDialog, which is handed areaLines_. Undo redraws from
 * areaLines_, and Done turns them into the text inserted into the active document.
 */
#include "page/ImageMapWizard.h"

#include "core/FilePicker.h"
#include "core/ClickLabel.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/Folders.h"
#include "core/Insertion.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "page/HotspotCanvas.h"
#include "page/HotspotLinkDialog.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Stored as the dialog's HelpContextID property.
constexpr int kImageMapWizardHelpTopic = 653;
// The column is 1965 twips wide and the drawing page starts at 2040, so a 75-twip gap separates
// them.
constexpr int kColumnWidth = 1965;     // twips
constexpr int kDrawingPageLeft = 2040; // twips
constexpr int kSurfaceLeft = 120;      // twips, within the drawing page
constexpr int kSurfaceTop = 840;       // twips, within the drawing page
// Colours of a selected shape's label in markShapes; the label fills its background only while
// selected.
const QColor kSelectedLabelText(255, 255, 0);
const QColor kSelectedLabelBack(0, 0, 128);

// Widget sizes are in pixels, but the layout helpers (DrawingPageWidth, StackColumnButtons,
// FitWizardWindow) take twips, so sizes pass through here first.
int twips(int pixels)
{
    return PixelsToTwips(pixels);
}

// The pictures of the three shape entries.
QPixmap shapeIcon(int index)
{
    // Draws on a 22 by 22 white square. Any index that is neither CircleHotspot nor
    // RectangleHotspot gets the five-point polygon.
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 140), 1.5));
    painter.setBrush(QColor(170, 200, 240));
    switch (index) {
    case CircleHotspot: painter.drawEllipse(QPointF(11, 11), 7.5, 7.5); break;
    case RectangleHotspot: painter.drawRect(QRectF(3.5, 5.5, 15, 11)); break;
    default: {
        const QPointF points[] = {{4, 17}, {6, 5}, {13, 3}, {18, 10}, {14, 18}};
        painter.drawPolygon(points, 5);
        break;
    }
    }
    return pixmap;
}
} // namespace

ImageMapWizard::ImageMapWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(u"Image Map Wizard"_s);
    setProperty("HelpContextID", kImageMapWizardHelpTopic);
    setSizeGripEnabled(true);

    // Siblings created later stack above earlier ones, so the image page, built last and raised,
    // covers the column and the drawing page until Next.
    shapeColumn = buildColumn();
    drawingPage = buildDrawingPage();
    imagePage = buildImagePage();
    drawingPage->hide();
    imagePage->raise();

    resize(TwipsToPixels(8730), TwipsToPixels(5460));
    // The click-step state starts at 1; clickDrawing puts it back to 1 after every link dialog.
    hotspot_.HotspotClickStep = 1;
    imageFileBox->setFocus();
}

QWidget* ImageMapWizard::buildImagePage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), ImagePage);
    page->setAutoFillBackground(true);
    // Mouse tracking delivers MouseMove without a pressed button, so eventFilter can clear the
    // coordinates while the pointer crosses the page.
    page->setMouseTracking(true);
    page->installEventFilter(this);
    QWidget* band = MakeHeadingBand(
        page, u"Create an Image Map: Select image and map name"_s,
        u"An image map allows you to define different regions on a single image.  The regions can be linked to "
        "different Web pages.  To begin, select an image and type a name for your image map below."_s,
        &headingLabel, &headingTextLabel);
    band->setObjectName(u"lblHeadingBkg"_s);
    band->setMinimumHeight(TwipsToPixels(855));

    imageFileBox = named(new QLineEdit(page), ImageFileBox);
    imageFileBox->setToolTip(u"This is the filename of the image to be mapped"_s);
    browseImageButton = named(new QToolButton(page), BrowseImageButton);
    browseImageButton->setIcon(QIcon(ResourcePath(u"images/browse.png"_s)));
    browseImageButton->setIconSize(QSize(16, 16));
    browseImageButton->setToolTip(u"Browse for image..."_s);
    browseImageButton->setAccessibleName(u"Browse for image..."_s);
    // Matches the browse button to the line edit's height so the two sit level in the file row.
    browseImageButton->setFixedHeight(imageFileBox->sizeHint().height());
    mapNameBox = named(new QLineEdit(page), MapNameBox);
    mapNameBox->setToolTip(u"This is the name of the image map"_s);
    nextButton = named(new QPushButton(u"&Next >>"_s, page), NextButton);
    imagePageCancelButton = named(new QPushButton(u"&Cancel"_s, page), ImagePageCancelButton);
    auto* help = MakeHelpButton(page, ImagePageHelpButton, u"Click here for help"_s);
    auto* imageCaption = named(new QLabel(u"Select image:"_s, page), u"Label13"_s);
    imageCaption->setBuddy(imageFileBox);
    auto* mapNameCaption = named(new QLabel(u"Image map name:"_s, page), u"Label1"_s);
    mapNameCaption->setBuddy(mapNameBox);
    auto* previewCaption = named(new QLabel(u"Preview"_s, page), u"Label2"_s);

    auto* previewArea = named(new QScrollArea(page), u"PreviewArea"_s);
    previewArea->setFrameShape(QFrame::StyledPanel);
    previewArea->setBackgroundRole(QPalette::Base);
    // Created without a parent; the scroll area takes it over in setWidget.
    imagePreview = named(new QLabel, ImagePreview);
    imagePreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewArea->setWidget(imagePreview);
    previewArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(4);
    fileRow->addWidget(imageFileBox, 1);
    fileRow->addWidget(browseImageButton);
    // As in the other wizards: the buttons in a row at the foot, on the right.
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, nextButton, imagePageCancelButton, help);
    buttons->setContentsMargins(12, 0, 12, 10);
    // The fields on the left, the framed preview on the right, from the top down.
    auto* content = new QGridLayout;
    content->setContentsMargins(12, 10, 12, 10);
    content->setHorizontalSpacing(16);
    content->setVerticalSpacing(4);
    content->addWidget(imageCaption, 0, 0);
    content->addLayout(fileRow, 1, 0);
    // Row 2 is an 8-pixel gap between the file row and the map-name caption. Row 5 stretches to
    // keep the fields at the top, while the preview spans rows 1 to 5.
    content->setRowMinimumHeight(2, 8);
    content->addWidget(mapNameCaption, 3, 0);
    content->addWidget(mapNameBox, 4, 0);
    content->setRowStretch(5, 1);
    content->addWidget(previewCaption, 0, 1);
    content->addWidget(previewArea, 1, 1, 5, 1);
    content->setColumnStretch(0, 1);
    content->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(band);
    layout->addLayout(content, 1);
    layout->addLayout(buttons);

    setTabOrder(imageFileBox, browseImageButton);
    setTabOrder(browseImageButton, mapNameBox);
    setTabOrder(mapNameBox, nextButton);
    setTabOrder(nextButton, imagePageCancelButton);
    setTabOrder(imagePageCancelButton, help);
    // Without autoDefault, focusing either button does not steal Enter from the default button set
    // below.
    for (QPushButton* b : {nextButton, imagePageCancelButton})
        b->setAutoDefault(false);
    // Enter is Next while step 1 lasts; step 2 has no default button.
    nextButton->setDefault(true);
    // textEdited fires only on user typing, not on setText, so a browsed name leaves the flag
    // false and only a typed name is loaded by loadTypedImage on Next.
    connect(imageFileBox, &QLineEdit::textEdited, this, [this] { imageTyped_ = true; });

    connect(browseImageButton, &QToolButton::clicked, this, &ImageMapWizard::browseForImage);
    connect(nextButton, &QPushButton::clicked, this, &ImageMapWizard::goToDrawing);
    connect(imagePageCancelButton, &QPushButton::clicked, this, &ImageMapWizard::cancelFromImagePage);
    return page;
}

QFrame* ImageMapWizard::buildDrawingPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QFrame(this), DrawingPage);
    page->setFrameShape(QFrame::Box);
    page->setMouseTracking(true);
    page->installEventFilter(this);
    instructionLabel = named(new QLabel(u"<-- Select an area shape in the left column to begin."_s, page), InstructionLabel);
    instructionLabel->setAlignment(Qt::AlignCenter);
    instructionLabel->setAutoFillBackground(true);
    QPalette grey = instructionLabel->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    instructionLabel->setPalette(grey);
    coordinatesLabel = named(new QLabel(page), CoordinatesLabel);
    drawingPicture = named(new HotspotCanvas(page), DrawingPicture);
    // The canvas is not in a layout; it sits at a fixed twips offset inside the drawing page,
    // below the two labels.
    drawingPicture->move(TwipsToPixels(kSurfaceLeft), TwipsToPixels(kSurfaceTop));
    // Clicks drive the hotspot state through clickDrawing; moves only update the coordinates
    // caption.
    connect(drawingPicture, &HotspotCanvas::Clicked, this, &ImageMapWizard::clickDrawing);
    connect(drawingPicture, &HotspotCanvas::Moved, this, &ImageMapWizard::showCoordinates);
    return page;
}

QWidget* ImageMapWizard::buildColumn()
{
    using namespace WidgetBuilders;
    auto* column = named(new QWidget(this), ShapeColumn);
    column->setMouseTracking(true);
    column->installEventFilter(this);
    auto* caption = named(new QLabel(u"Select Area shape:"_s, column), u"Label4"_s);
    // The column uses fixed pixel geometry, not a layout.
    caption->move(8, 10);
    caption->adjustSize();
    for (int i = 0; i < 3; ++i) {
        const HotspotShapeEntry& entry = HotspotShapeEntryAt(i);
        shapePictures[i] = named(new ClickLabel(QString(), column), ShapePicture(i));
        shapePictures[i]->setPixmap(shapeIcon(i));
        // Icons are 26 pixels high at 38 + 36i, and labels are 22 high at 40 + 36i, so both centre
        // on the same line. For i = 1 that is 74 + 13 = 76 + 11 = 87.
        shapePictures[i]->setGeometry(10, 38 + i * 36, 26, 26);
        shapePictures[i]->setAlignment(Qt::AlignCenter);
        // markShapes keeps this property "True" only on the selected shape.
        shapePictures[i]->setProperty("Tag", u"False"_s);
        shapePictures[i]->setToolTip(entry.label);
        // The spaces on each side let the selected background show a margin around the text.
        shapeLabels[i] = named(new ClickLabel(u' ' + entry.label + u' ', column), ShapeLabel(i));
        shapeLabels[i]->setGeometry(42, 40 + i * 36, 80, 22);
        // Both parts of an entry are watched, so hovering either one frames that shape in
        // eventFilter.
        for (QLabel* part : {static_cast<QLabel*>(shapePictures[i]), static_cast<QLabel*>(shapeLabels[i])}) {
            part->setMouseTracking(true);
            part->installEventFilter(this);
            part->setCursor(Qt::PointingHandCursor);
        }
        connect(shapePictures[i], &ClickLabel::clicked, this, [this, i] { ChooseShape(i); });
        connect(shapeLabels[i], &ClickLabel::clicked, this, [this, i] { ChooseShape(i); });
    }

    undoButton = named(new QPushButton(u"&Undo"_s, column), UndoButton);
    undoButton->setToolTip(u"Click here to undo the last operation"_s);
    doneButton = named(new QPushButton(u"&Done"_s, column), DoneButton);
    cancelButton = named(new QPushButton(u"&Cancel"_s, column), CancelButton);
    helpButton = MakeHelpButton(column, HelpButton, u"Click here for help"_s);
    // Clearing the minimum width lets the 48-pixel geometry below hold.
    helpButton->setMinimumWidth(0);   // beside Cancel, in the column's width
    const int buttonHeight = cancelButton->sizeHint().height();
    // Widths and x positions are fixed: Undo and Done span 8 to 124, and Cancel plus Help fill the
    // same span with a 4-pixel gap. The tops are 0 only until layoutColumn sets them.
    undoButton->setGeometry(8, 0, 116, buttonHeight);
    doneButton->setGeometry(8, 0, 116, buttonHeight);
    cancelButton->setGeometry(8, 0, 64, buttonHeight);
    helpButton->setGeometry(76, 0, 48, buttonHeight);
    for (QPushButton* b : {undoButton, doneButton, cancelButton})
        b->setAutoDefault(false);

    connect(undoButton, &QPushButton::clicked, this, &ImageMapWizard::undoHotspot);
    connect(doneButton, &QPushButton::clicked, this, &ImageMapWizard::insertMap);
    connect(cancelButton, &QPushButton::clicked, this, &ImageMapWizard::cancelWizard);
    return column;
}

// ---------------------------------------------------------------- layout

void ImageMapWizard::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    imagePage->setGeometry(0, 0, w, h);
    // The drawing page's width comes from DrawingPageWidth given the window's width in twips; its
    // left edge stays at 2040 twips.
    drawingPage->setGeometry(TwipsToPixels(kDrawingPageLeft), 0, TwipsToPixels(DrawingPageWidth(twips(w))), h);
    instructionLabel->setGeometry(0, 0, drawingPage->width(), instructionLabel->sizeHint().height() + 8);
    // Sits 6 pixels under the instruction label and lines up with the canvas's left edge.
    coordinatesLabel->setGeometry(TwipsToPixels(kSurfaceLeft), instructionLabel->height() + 6, drawingPage->width(),
                                  coordinatesLabel->sizeHint().height());
    shapeColumn->setGeometry(0, 0, TwipsToPixels(kColumnWidth), h);
    layoutColumn();
}

void ImageMapWizard::layoutColumn()
{
    // Button tops depend on the column height and each button's height; only the y of each button
    // changes.
    const ColumnButtonTops tops =
        StackColumnButtons(twips(shapeColumn->height()), twips(cancelButton->height()), twips(helpButton->height()),
                           twips(doneButton->height()), twips(undoButton->height()));
    cancelButton->move(cancelButton->x(), TwipsToPixels(tops.cancel));
    helpButton->move(helpButton->x(), TwipsToPixels(tops.help));
    doneButton->move(doneButton->x(), TwipsToPixels(tops.done));
    undoButton->move(undoButton->x(), TwipsToPixels(tops.undo));
}

// ---------------------------------------------------------------- step 1

void ImageMapWizard::browseForImage()
{
    FilePicker file;
    // An empty link means nothing was chosen; then only the focus moves.
    const QString link = BrowseForRelativeFile(FilePicker::Images, &file);
    if (!link.isEmpty()) {
        // The picker's full path, not the relative link, is what gets loaded and kept in
        // shared.CurrentImageFile, which Undo reloads.
        const QString path = file.PathAndFilename();
        const QImage picture = QImageReader(path).read();
        if (picture.isNull()) {
            // Never a file name with another picture's size.
            imageFileBox->clear();
            shared.CurrentImageFile.clear();
            drawingPicture->SetPicture(QImage());
            imagePreview->clear();
            imagePreview->resize(0, 0);
            Ui::MsgBox(u"This file cannot be shown as a picture:"_s + u"\r\n"_s + path);
        } else {
            imageFileBox->setText(link);
            imageTyped_ = false;
            shared.CurrentImageFile = path;
            drawingPicture->SetPicture(picture);
            imagePreview->setPixmap(QPixmap::fromImage(picture));
            imagePreview->resize(picture.size());
        }
        // Kept whether or not the file was a picture.
        prefs.ImageDirectory = shared.LastBrowseFolder;
    }
    mapNameBox->setFocus();
}

void ImageMapWizard::goToDrawing()
{
    // Checked in order: image name, then map name, then loading a typed image. The first failure
    // keeps step 1 and focuses its box.
    if (imageFileBox->text().isEmpty()) {
        Ui::MsgBox(u"Enter an image filename."_s);
        imageFileBox->setFocus();
        return;
    }
    if (mapNameBox->text().isEmpty()) {
        Ui::MsgBox(u"Enter a name for your image map."_s);
        mapNameBox->setFocus();
        return;
    }
    if (imageTyped_ && !loadTypedImage()) {
        imageFileBox->setFocus();
        return;
    }
    // Clearing the default leaves step 2 with no default button.
    nextButton->setDefault(false);
    imagePage->hide();
    drawingPage->show();
    shapeColumn->raise();
    shapeColumn->setFocus();

    // Grow to show the whole picture, within the screen, centred on it. The
    // rules are about the window's outer size and place, its frame included.
    const QRect screenArea = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    const QRect outer = frameGeometry();
    // FitWizardWindow sizes the outer window, so the frame is taken off again for resize. For
    // example, a fit of 700 by 500 pixels with a frame of 16 by 39 gives a client size of 684 by
    // 461.
    const QSize frame = outer.size() - size();
    const TwipsRect fit = FitWizardWindow(QSize(twips(outer.width()), twips(outer.height())),
                                          QSize(twips(drawingPicture->width()), twips(drawingPicture->height())),
                                          QSize(twips(screenArea.width()), twips(screenArea.height())));
    resize(TwipsToPixels(fit.width) - frame.width(), TwipsToPixels(fit.height) - frame.height());
    // move places the frame's top-left, matching the outer rectangle fitted, offset by the
    // screen's origin.
    move(screenArea.x() + TwipsToPixels(fit.left), screenArea.y() + TwipsToPixels(fit.top));
}

// A typed image name is found from the active document's folder (from the
// image folder for an untitled document) unless it is a full path, and the
// picture is loaded as the browse loads it.
bool ImageMapWizard::loadTypedImage()
{
    const QString typed = imageFileBox->text();
    const QString caption = HostDocuments().ActiveCaption();
    const int slash = caption.lastIndexOf(u'/');
    const QString folder = slash >= 0 ? caption.left(slash) : prefs.ImageDirectory;
    const QString path = QDir::isAbsolutePath(typed) ? typed : QDir(folder).filePath(typed);
    const QImage picture = QImageReader(path).read();
    // On failure imageTyped_ stays true, so the next Next tries the load again; the shared file
    // and canvas are left as they were.
    if (picture.isNull()) {
        Ui::MsgBox(u"This file cannot be shown as a picture:"_s + u"\r\n"_s + path);
        return false;
    }
    imageTyped_ = false;
    shared.CurrentImageFile = path;
    drawingPicture->SetPicture(picture);
    imagePreview->setPixmap(QPixmap::fromImage(picture));
    imagePreview->resize(picture.size());
    return true;
}

void ImageMapWizard::cancelFromImagePage()
{
    // Calls QDialog::done directly rather than reject(), which is overridden to cancelWizard, so
    // the document is not focused from here.
    QDialog::done(Rejected);
}

// ---------------------------------------------------------------- step 2

void ImageMapWizard::markShapes(int hovered)
{
    for (int i = 0; i < 3; ++i) {
        const bool selected = i == hotspot_.selected;
        shapePictures[i]->setProperty("Tag", selected ? u"True"_s : u"False"_s);
        shapePictures[i]->setFrameShape(selected || i == hovered ? QFrame::Box : QFrame::NoFrame);
        shapeLabels[i]->setAutoFillBackground(selected);
        QPalette palette = shapeColumn->palette();
        if (selected) {
            palette.setColor(QPalette::WindowText, kSelectedLabelText);
            palette.setColor(QPalette::Window, kSelectedLabelBack);
        } else {
            // Unselected labels take the column's button-text colour.
            palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
        }
        shapeLabels[i]->setPalette(palette);
    }
}

void ImageMapWizard::ChooseShape(int index)
{
    const HotspotStep step = SelectHotspotShape(hotspot_, index);
    // When SelectHotspotShape returns a message, the column's marks and the instruction stay as
    // they were.
    if (!step.message.isEmpty()) {
        Ui::MsgBox(step.message);
        return;
    }
    // Passing the index as hovered as well keeps the new choice framed.
    markShapes(index);
    instructionLabel->setText(step.instruction);
}

void ImageMapWizard::clickDrawing(QPoint pixel)
{
    const HotspotStep step = ClickHotspotImage(hotspot_, pixel);
    // Outlines are drawn before any message box, so the shape is already visible behind it.
    for (const HotspotOutline& outline : step.draw)
        drawingPicture->Draw(outline);
    if (!step.instruction.isEmpty())
        instructionLabel->setText(step.instruction);
    if (!step.message.isEmpty())
        Ui::MsgBox(step.message);
    // The link dialog is modal and given hotspot_ and areaLines_. Afterwards the step goes back to
    // 1 and the instruction returns to the selected shape's first one.
    if (step.openUrlDialog) {
        HotspotLinkDialog dialog(hotspot_, areaLines_, this);
        Ui::ExecDialog(dialog);
        hotspot_.HotspotClickStep = 1;   // however the dialog closed
        instructionLabel->setText(HotspotShapeEntryAt(hotspot_.selected).firstInstruction);
    }
}

void ImageMapWizard::showCoordinates(QPoint pixel)
{
    coordinatesLabel->setText(QStringLiteral("Coordinates: (%1, %2)").arg(pixel.x()).arg(pixel.y()));
}

void ImageMapWizard::undoHotspot()
{
    // With no area lines there is nothing to take back, and the canvas is left untouched.
    if (areaLines_.isEmpty())
        return;
    // Reloading the picture from the full path wipes every outline; the remaining lines, parsed by
    // UsemapParse, are drawn back after the last one is dropped.
    drawingPicture->LoadPicture(shared.CurrentImageFile);
    areaLines_.removeLast();
    for (const HotspotOutline& outline : UsemapParse(areaLines_))
        drawingPicture->Draw(outline);
}

void ImageMapWizard::insertMap()
{
    // Emptied before the insertion, so the map's text is the only thing Undo can take back.
    EmptyUndoBuffer();
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        // The box text is passed as entered or browsed, not the full path used for loading.
        const QStringList pieces = ImageMapPieces(mapNameBox->text(), areaLines_, imageFileBox->text(),
                                                  drawingPicture->PictureSize(), prefs.TagCase == 1);
        // One after the other, as one insertion that Undo takes back whole.
        box->setSelText(pieces.join(QString()));
    }
    // Accepted even when no document has an active text box, in which case nothing is inserted.
    accept();
}

void ImageMapWizard::cancelWizard()
{
    // Closes first, then hands focus back to the active document.
    QDialog::done(Rejected);
    FocusActiveDocument();
}

void ImageMapWizard::reject()
{
    // Esc and the close box: the column's Cancel, on either page.
    cancelWizard();
}

bool ImageMapWizard::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is watched along with MouseMove, so hover marks change as soon as the pointer crosses
    // into a widget.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == imagePage || watched == drawingPage) {
            coordinatesLabel->setText(u"Coordinates:"_s);
        } else if (watched == shapeColumn) {
            // The column's blank area clears the hover frame but keeps the selected shape marked.
            markShapes(-1);
        } else {
            for (int i = 0; i < 3; ++i)
                if (watched == shapePictures[i] || watched == shapeLabels[i])
                    markShapes(i);
        }
    }
    // The event always goes on to its target; the filter only updates marks and captions.
    return QDialog::eventFilter(watched, event);
}

void ImageMapWizard::Open()
{
    // Runs modally on the stack, parented to the main window, and is destroyed when ExecDialog
    // returns.
    ImageMapWizard wizard(HostChrome().MainWidget());
    Ui::ExecDialog(wizard);
}
