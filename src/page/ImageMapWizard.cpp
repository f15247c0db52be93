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
using namespace WidgetBuilders;

namespace {
constexpr int kHelpTopic = 653;
constexpr int kColumnWidth = 1965;     // twips
constexpr int kPage2Left = 2040;       // twips
constexpr int kSurfaceLeft = 120;      // twips, within page 2
constexpr int kSurfaceTop = 840;       // twips, within page 2
const QColor kSelectedLabelText(255, 255, 0);
const QColor kSelectedLabelBack(0, 0, 128);

int twips(int pixels)
{
    return PixelsToTwips(pixels);
}

// The pictures of the three shape entries.
QPixmap shapeIcon(int index)
{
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
    setObjectName(u"Usemap"_s);
    setWindowTitle(u"Image Map Wizard"_s);
    setProperty("HelpContextID", kHelpTopic);
    setSizeGripEnabled(true);

    Picture3 = buildColumn();
    Page2 = buildPage2();
    Page1 = buildPage1();
    Page2->hide();
    Page1->raise();

    resize(TwipsToPixels(8730), TwipsToPixels(5460));
    Hotspot.HotspotClickStep = 1;
    Text8->setFocus();
}

QWidget* ImageMapWizard::buildPage1()
{
    auto* page = named(new QWidget(this), u"Picture2(0)"_s);
    page->setAutoFillBackground(true);
    page->setMouseTracking(true);
    page->installEventFilter(this);
    QWidget* band = MakeHeadingBand(
        page, u"Create an Image Map: Select image and map name"_s,
        u"An image map allows you to define different regions on a single image.  The regions can be linked to "
        "different Web pages.  To begin, select an image and type a name for your image map below."_s,
        &lblHeading, &lblHeadingText);
    band->setObjectName(u"lblHeadingBkg"_s);
    band->setMinimumHeight(TwipsToPixels(855));

    Text8 = named(new QLineEdit(page), u"Text8"_s);
    Text8->setToolTip(u"This is the filename of the image to be mapped"_s);
    Command7 = named(new QToolButton(page), u"Command7"_s);
    Command7->setIcon(QIcon(ResourcePath(u"images/browse.png"_s)));
    Command7->setIconSize(QSize(16, 16));
    Command7->setToolTip(u"Browse for image..."_s);
    Command7->setAccessibleName(u"Browse for image..."_s);
    Command7->setFixedHeight(Text8->sizeHint().height());
    Text1 = named(new QLineEdit(page), u"Text1"_s);
    Text1->setToolTip(u"This is the name of the image map"_s);
    Command4 = named(new QPushButton(u"&Next >>"_s, page), u"Command4"_s);
    cmdCancel = named(new QPushButton(u"&Cancel"_s, page), u"cmdCancel"_s);
    auto* help = MakeHelpButton(page, u"cmdHelp"_s, u"Click here for help"_s);
    auto* label13 = named(new QLabel(u"Select image:"_s, page), u"Label13"_s);
    label13->setBuddy(Text8);
    auto* label1 = named(new QLabel(u"Image map name:"_s, page), u"Label1"_s);
    label1->setBuddy(Text1);
    auto* label2 = named(new QLabel(u"Preview"_s, page), u"Label2"_s);

    auto* previewArea = named(new QScrollArea(page), u"PreviewArea"_s);
    previewArea->setFrameShape(QFrame::StyledPanel);
    previewArea->setBackgroundRole(QPalette::Base);
    Picture5 = named(new QLabel, u"Picture5"_s);
    Picture5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewArea->setWidget(Picture5);
    previewArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(4);
    fileRow->addWidget(Text8, 1);
    fileRow->addWidget(Command7);
    // As in the other wizards: the buttons in a row at the foot, on the right.
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, Command4, cmdCancel, help);
    buttons->setContentsMargins(12, 0, 12, 10);
    // The fields on the left, the framed preview on the right, from the top down.
    auto* content = new QGridLayout;
    content->setContentsMargins(12, 10, 12, 10);
    content->setHorizontalSpacing(16);
    content->setVerticalSpacing(4);
    content->addWidget(label13, 0, 0);
    content->addLayout(fileRow, 1, 0);
    content->setRowMinimumHeight(2, 8);
    content->addWidget(label1, 3, 0);
    content->addWidget(Text1, 4, 0);
    content->setRowStretch(5, 1);
    content->addWidget(label2, 0, 1);
    content->addWidget(previewArea, 1, 1, 5, 1);
    content->setColumnStretch(0, 1);
    content->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(band);
    layout->addLayout(content, 1);
    layout->addLayout(buttons);

    setTabOrder(Text8, Command7);
    setTabOrder(Command7, Text1);
    setTabOrder(Text1, Command4);
    setTabOrder(Command4, cmdCancel);
    setTabOrder(cmdCancel, help);
    for (QPushButton* b : {Command4, cmdCancel})
        b->setAutoDefault(false);
    // Enter is Next while step 1 lasts; step 2 has no default button.
    Command4->setDefault(true);
    connect(Text8, &QLineEdit::textEdited, this, [this] { imageTyped_ = true; });

    connect(Command7, &QToolButton::clicked, this, &ImageMapWizard::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &ImageMapWizard::Command4_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ImageMapWizard::cmdCancel_Click);
    return page;
}

QFrame* ImageMapWizard::buildPage2()
{
    auto* page = named(new QFrame(this), u"Picture2(1)"_s);
    page->setFrameShape(QFrame::Box);
    page->setMouseTracking(true);
    page->installEventFilter(this);
    Label7 = named(new QLabel(u"<-- Select an area shape in the left column to begin."_s, page), u"Label7"_s);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setAutoFillBackground(true);
    QPalette grey = Label7->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    Label7->setPalette(grey);
    Label10 = named(new QLabel(page), u"Label10"_s);
    Picture1 = named(new HotspotCanvas(page), u"Picture1"_s);
    Picture1->move(TwipsToPixels(kSurfaceLeft), TwipsToPixels(kSurfaceTop));
    connect(Picture1, &HotspotCanvas::Clicked, this, &ImageMapWizard::Picture1_MouseDown);
    connect(Picture1, &HotspotCanvas::Moved, this, &ImageMapWizard::Picture1_MouseMove);
    return page;
}

QWidget* ImageMapWizard::buildColumn()
{
    auto* column = named(new QWidget(this), u"Picture3"_s);
    column->setMouseTracking(true);
    column->installEventFilter(this);
    auto* caption = named(new QLabel(u"Select Area shape:"_s, column), u"Label4"_s);
    caption->move(8, 10);
    caption->adjustSize();
    for (int i = 0; i < 3; ++i) {
        const HotspotShapeEntry& entry = HotspotShapeEntryAt(i);
        Picture4[i] = named(new ClickLabel(QString(), column), QStringLiteral("Picture4(%1)").arg(i));
        Picture4[i]->setPixmap(shapeIcon(i));
        Picture4[i]->setGeometry(10, 38 + i * 36, 26, 26);
        Picture4[i]->setAlignment(Qt::AlignCenter);
        Picture4[i]->setProperty("Tag", u"False"_s);
        Picture4[i]->setToolTip(entry.label);
        Label3[i] = named(new ClickLabel(u' ' + entry.label + u' ', column), QStringLiteral("Label3(%1)").arg(i));
        Label3[i]->setGeometry(42, 40 + i * 36, 80, 22);
        for (QLabel* part : {static_cast<QLabel*>(Picture4[i]), static_cast<QLabel*>(Label3[i])}) {
            part->setMouseTracking(true);
            part->installEventFilter(this);
            part->setCursor(Qt::PointingHandCursor);
        }
        connect(Picture4[i], &ClickLabel::clicked, this, [this, i] { ChooseShape(i); });
        connect(Label3[i], &ClickLabel::clicked, this, [this, i] { ChooseShape(i); });
    }

    Command5 = named(new QPushButton(u"&Undo"_s, column), u"Command5"_s);
    Command5->setToolTip(u"Click here to undo the last operation"_s);
    Command2 = named(new QPushButton(u"&Done"_s, column), u"Command2"_s);
    Command1 = named(new QPushButton(u"&Cancel"_s, column), u"Command1"_s);
    Command8 = MakeHelpButton(column, u"Command8"_s, u"Click here for help"_s);
    Command8->setMinimumWidth(0);   // beside Cancel, in the column's width
    const int buttonHeight = Command1->sizeHint().height();
    Command5->setGeometry(8, 0, 116, buttonHeight);
    Command2->setGeometry(8, 0, 116, buttonHeight);
    Command1->setGeometry(8, 0, 64, buttonHeight);
    Command8->setGeometry(76, 0, 48, buttonHeight);
    for (QPushButton* b : {Command5, Command2, Command1})
        b->setAutoDefault(false);

    connect(Command5, &QPushButton::clicked, this, &ImageMapWizard::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &ImageMapWizard::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &ImageMapWizard::Command1_Click);
    return column;
}

// ---------------------------------------------------------------- layout

void ImageMapWizard::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    Page1->setGeometry(0, 0, w, h);
    Page2->setGeometry(TwipsToPixels(kPage2Left), 0, TwipsToPixels(DrawingPageWidth(twips(w))), h);
    Label7->setGeometry(0, 0, Page2->width(), Label7->sizeHint().height() + 8);
    Label10->setGeometry(TwipsToPixels(kSurfaceLeft), Label7->height() + 6, Page2->width(), Label10->sizeHint().height());
    Picture3->setGeometry(0, 0, TwipsToPixels(kColumnWidth), h);
    layoutColumn();
}

void ImageMapWizard::layoutColumn()
{
    const ColumnButtonTops tops = StackColumnButtons(twips(Picture3->height()), twips(Command1->height()),
                                                     twips(Command8->height()), twips(Command2->height()),
                                                     twips(Command5->height()));
    Command1->move(Command1->x(), TwipsToPixels(tops.cancel));
    Command8->move(Command8->x(), TwipsToPixels(tops.help));
    Command2->move(Command2->x(), TwipsToPixels(tops.done));
    Command5->move(Command5->x(), TwipsToPixels(tops.undo));
}

// ---------------------------------------------------------------- step 1

void ImageMapWizard::Command7_Click()
{
    FilePicker file;
    const QString link = BrowseForRelativeFile(FilePicker::Images, &file);
    if (!link.isEmpty()) {
        const QString path = file.PathAndFilename();
        const QImage picture = QImageReader(path).read();
        if (picture.isNull()) {
            // Never a file name with another picture's size.
            Text8->clear();
            shared.CurrentImageFile.clear();
            Picture1->SetPicture(QImage());
            Picture5->clear();
            Picture5->resize(0, 0);
            Ui::MsgBox(u"This file cannot be shown as a picture:"_s + u"\r\n"_s + path);
        } else {
            Text8->setText(link);
            imageTyped_ = false;
            shared.CurrentImageFile = path;
            Picture1->SetPicture(picture);
            Picture5->setPixmap(QPixmap::fromImage(picture));
            Picture5->resize(picture.size());
        }
        prefs.ImageDirectory = shared.LastBrowseFolder;
    }
    Text1->setFocus();
}

void ImageMapWizard::Command4_Click()
{
    if (Text8->text().isEmpty()) {
        Ui::MsgBox(u"Enter an image filename."_s);
        Text8->setFocus();
        return;
    }
    if (Text1->text().isEmpty()) {
        Ui::MsgBox(u"Enter a name for your image map."_s);
        Text1->setFocus();
        return;
    }
    if (imageTyped_ && !loadTypedImage()) {
        Text8->setFocus();
        return;
    }
    Command4->setDefault(false);
    Page1->hide();
    Page2->show();
    Picture3->raise();
    Picture3->setFocus();

    // Grow to show the whole picture, within the screen, centred on it. The
    // rules are about the window's outer size and place, its frame included.
    const QRect screenArea = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    const QRect outer = frameGeometry();
    const QSize frame = outer.size() - size();
    const TwipsRect fit = FitWizardWindow(QSize(twips(outer.width()), twips(outer.height())),
                                          QSize(twips(Picture1->width()), twips(Picture1->height())),
                                          QSize(twips(screenArea.width()), twips(screenArea.height())));
    resize(TwipsToPixels(fit.width) - frame.width(), TwipsToPixels(fit.height) - frame.height());
    move(screenArea.x() + TwipsToPixels(fit.left), screenArea.y() + TwipsToPixels(fit.top));
}

// A typed image name is found from the active document's folder (from the
// image folder for an untitled document) unless it is a full path, and the
// picture is loaded as the browse loads it.
bool ImageMapWizard::loadTypedImage()
{
    const QString typed = Text8->text();
    const QString caption = HostDocuments().ActiveCaption();
    const int slash = caption.lastIndexOf(u'/');
    const QString folder = slash >= 0 ? caption.left(slash) : prefs.ImageDirectory;
    const QString path = QDir::isAbsolutePath(typed) ? typed : QDir(folder).filePath(typed);
    const QImage picture = QImageReader(path).read();
    if (picture.isNull()) {
        Ui::MsgBox(u"This file cannot be shown as a picture:"_s + u"\r\n"_s + path);
        return false;
    }
    imageTyped_ = false;
    shared.CurrentImageFile = path;
    Picture1->SetPicture(picture);
    Picture5->setPixmap(QPixmap::fromImage(picture));
    Picture5->resize(picture.size());
    return true;
}

void ImageMapWizard::cmdCancel_Click()
{
    QDialog::done(Rejected);
}

// ---------------------------------------------------------------- step 2

void ImageMapWizard::markShapes(int hovered)
{
    for (int i = 0; i < 3; ++i) {
        const bool selected = i == Hotspot.selected;
        Picture4[i]->setProperty("Tag", selected ? u"True"_s : u"False"_s);
        Picture4[i]->setFrameShape(selected || i == hovered ? QFrame::Box : QFrame::NoFrame);
        Label3[i]->setAutoFillBackground(selected);
        QPalette palette = Picture3->palette();
        if (selected) {
            palette.setColor(QPalette::WindowText, kSelectedLabelText);
            palette.setColor(QPalette::Window, kSelectedLabelBack);
        } else {
            palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
        }
        Label3[i]->setPalette(palette);
    }
}

void ImageMapWizard::ChooseShape(int index)
{
    const HotspotStep step = SelectHotspotShape(Hotspot, index);
    if (!step.message.isEmpty()) {
        Ui::MsgBox(step.message);
        return;
    }
    markShapes(index);
    Label7->setText(step.instruction);
}

void ImageMapWizard::Picture1_MouseDown(QPoint pixel)
{
    const HotspotStep step = ClickHotspotImage(Hotspot, pixel);
    for (const HotspotOutline& outline : step.draw)
        Picture1->Draw(outline);
    if (!step.instruction.isEmpty())
        Label7->setText(step.instruction);
    if (!step.message.isEmpty())
        Ui::MsgBox(step.message);
    if (step.openUrlDialog) {
        HotspotLinkDialog dialog(Hotspot, List1, this);
        Ui::ExecDialog(dialog);
        Hotspot.HotspotClickStep = 1;   // however the dialog closed
        Label7->setText(HotspotShapeEntryAt(Hotspot.selected).firstInstruction);
    }
}

void ImageMapWizard::Picture1_MouseMove(QPoint pixel)
{
    Label10->setText(QStringLiteral("Coordinates: (%1, %2)").arg(pixel.x()).arg(pixel.y()));
}

void ImageMapWizard::Command5_Click()
{
    if (List1.isEmpty())
        return;
    Picture1->LoadPicture(shared.CurrentImageFile);
    List1.removeLast();
    for (const HotspotOutline& outline : UsemapParse(List1))
        Picture1->Draw(outline);
}

void ImageMapWizard::Command2_Click()
{
    EmptyUndoBuffer();
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        const QStringList pieces =
            ImageMapPieces(Text1->text(), List1, Text8->text(), Picture1->PictureSize(), prefs.TagCase == 1);
        // One after the other, as one insertion that Undo takes back whole.
        box->setSelText(pieces.join(QString()));
    }
    accept();
}

void ImageMapWizard::Command1_Click()
{
    QDialog::done(Rejected);
    FocusActiveDocument();
}

void ImageMapWizard::reject()
{
    // Esc and the close box: the column's Cancel, on either page.
    Command1_Click();
}

bool ImageMapWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == Page1 || watched == Page2) {
            Label10->setText(u"Coordinates:"_s);
        } else if (watched == Picture3) {
            markShapes(-1);
        } else {
            for (int i = 0; i < 3; ++i)
                if (watched == Picture4[i] || watched == Label3[i])
                    markShapes(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ImageMapWizard::Open()
{
    ImageMapWizard wizard(HostChrome().MainWidget());
    Ui::ExecDialog(wizard);
}
