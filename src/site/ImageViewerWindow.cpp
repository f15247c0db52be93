/*
 * Runs the one image viewer, a tool window kept in a guarded static pointer that ShowPicture
 * creates on demand and reuses. A new viewer is placed from the stored twip settings, passed
 * through ImageViewerLayout and clamped to the screen area, before it is shown. Loading a picture
 * resizes the label, recentres it and refits the window's minimum width to the read-out. Closing
 * runs finishClosing once, which saves the placement and returns focus to the active document. If
 * the window is destroyed without a close event, the destructor saves the placement instead.
 */
#include "site/ImageViewerWindow.h"

#include "core/ScreenArea.h"

#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "site/ImageViewerLayout.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
namespace Win = SettingsKeys::Window;
// Upper bound, in pixels, on any coordinate or size taken from the settings, so a huge stored
// value still fits an int.
constexpr long long kPixelCap = 16000000;

QPointer<ImageViewerWindow>& viewerInstance()
{
    // A QPointer clears itself when the window is deleted (WA_DeleteOnClose), so after a close the
    // next ShowPicture builds a fresh viewer.
    static QPointer<ImageViewerWindow> viewer;
    return viewer;
}

int pixels(long long twips)
{
    // Adds half a pixel's worth of twips before the integer division, so non-negative sizes round
    // half up, and the result is clamped to 0..kPixelCap.
    return static_cast<int>(qBound<long long>(0LL, (twips + kTwipsPerPixel / 2) / kTwipsPerPixel, kPixelCap));
}

// Drops the sizes a layout and the layouts inside it have worked out.
void ForgetLayoutSizes(QLayout* layout)
{
    if (!layout)
        return;
    layout->invalidate();
    for (int i = 0; i < layout->count(); ++i)
        ForgetLayoutSizes(layout->itemAt(i)->layout());
}

int signedPixels(long long twips)
{
    const double value = static_cast<double>(twips) / kTwipsPerPixel;
    // Unlike pixels(), keeps negative values, so a stored position left of or above the origin
    // survives; it is rounded to the nearest pixel and clamped to plus or minus kPixelCap.
    return static_cast<int>(qBound<double>(-double(kPixelCap), std::round(value), double(kPixelCap)));
}
} // namespace

ImageViewerWindow::ImageViewerWindow(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Image Viewer"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("HelpContextID", kPicViewerHelpTopic);
    setFocusPolicy(Qt::StrongFocus);   // so that F1 finds the window's topic

    imageArea = new QWidget(this);
    imageArea->setObjectName(ImageArea);
    imagePicture = new QLabel(imageArea);
    imagePicture->setObjectName(ImagePicture);
    imagePicture->setScaledContents(false);
    imagePicture->setMouseTracking(true);
    imagePicture->setFrameShape(QFrame::Box);   // until the load takes the border away
    // The filter sends mouse moves to showSizeTip, which refreshes the tool tip with the picture's
    // current size.
    imagePicture->installEventFilter(this);
    statusBar = new QStatusBar(this);
    statusBar->setObjectName(StatusBar);
    statusBar->setSizeGripEnabled(true);
    readoutLabel = new QLabel(statusBar);
    readoutLabel->setObjectName(ReadoutLabel);
    readoutLabel->setContentsMargins(4, 0, 0, 0);
    // The read-out stays on one line: the window is never narrower than it
    // (fitReadout).
    readoutLabel->setWordWrap(false);
    readoutLabel->installEventFilter(this);
    statusBar->addWidget(readoutLabel, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(imageArea, 1);
    layout->addWidget(statusBar);
    // Sets the first minimum width from the caption alone, since the read-out is still empty.
    fitReadout();
}

ImageViewerWindow::~ImageViewerWindow()
{
    // Closing with the main window keeps the placement too.
    if (!unloaded_)
        savePlacement();
}

ImageViewerWindow* ImageViewerWindow::Instance()
{
    return viewerInstance().data();
}

void ImageViewerWindow::ShowPicture(const QString& path)
{
    ImageViewerWindow* viewer = viewerInstance().data();
    // Only a new viewer is probed, placed and activated; an existing one just comes to the front
    // and swaps its picture.
    const bool fresh = !viewer;
    if (fresh) {
        // Check the file first, so that a file that is no picture opens no empty window.
        QImageReader probe(path);
        if (!probe.canRead()) {
            Ui::MsgBox(QStringLiteral("The file can't be shown as a picture: ") + path);
            return;
        }
        viewer = new ImageViewerWindow(HostChrome().MainWidget());
        viewerInstance() = viewer;
        // Placed before the first show(), so the window never appears at its default spot first.
        viewer->placeFromSettings();
    }
    viewer->show();
    viewer->raise();
    if (fresh)
        viewer->activateWindow();
    // The label is hidden while the new pixmap and size go in. It is shown again even when loading
    // fails, keeping the old picture.
    viewer->imagePicture->hide();
    if (!viewer->LoadPicture(path))
        Ui::MsgBox(QStringLiteral("The file can't be shown as a picture: ") + path);
    viewer->imagePicture->show();
}

void ImageViewerWindow::placeFromSettings()
{
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // Without any screen, a 1024 by 768 screen stands in for centring an unset position.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const long long left = ImageViewerLayout::StoredCoordinate(Win::StoredPicViewerPlacement(Win::PicViewerLeftXCoord),
                                                               PixelsToTwips(screenSize.width()));
    const long long top = ImageViewerLayout::StoredCoordinate(Win::StoredPicViewerPlacement(Win::PicViewerLeftYCoord),
                                                              PixelsToTwips(screenSize.height()));
    const long long width = ImageViewerLayout::StoredSize(Win::StoredPicViewerPlacement(Win::PicViewerWindowXSize));
    const long long height = ImageViewerLayout::StoredSize(Win::StoredPicViewerPlacement(Win::PicViewerWindowYSize));
    // Positions may be negative and sizes are clamped to zero or more; PlaceWithinArea then fits
    // the whole rectangle into the available area.
    PlaceWithinArea(*this, QRect(signedPixels(left), signedPixels(top), pixels(width), pixels(height)), AvailableArea(*this));
    centrePicture();
    // Drops the box frame the constructor set, once the window has its placement.
    imagePicture->setFrameShape(QFrame::NoFrame);
    setFocus();
}

bool ImageViewerWindow::LoadPicture(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    imagePicture->setPixmap(QPixmap::fromImage(image));
    imagePicture->resize(image.size());
    showPictureSize();
    return true;
}

void ImageViewerWindow::showPictureSize()
{
    centrePicture();
    readoutLabel->setText(ImageViewerLayout::SizeReadout(imagePicture->width(), imagePicture->height()));
    fitReadout();
}

void ImageViewerWindow::fitReadout()
{
    // Never so narrow that the title bar cuts the caption (the default size
    // would), nor that the status bar cuts the read-out. The status bar holds
    // its panels in a layout of its own, whose sizes stay as they were until
    // it is laid out again: they are asked afresh.
    ForgetLayoutSizes(statusBar->layout());
    const int needed = std::max(Ui::MessageBoxWidthForTitle(windowTitle()), statusBar->minimumSizeHint().width());
    // Skipping an unchanged width avoids moving the window back into the area on every font change
    // or load.
    if (needed == minimumWidth())
        return;
    const bool wider = needed > width();
    setMinimumWidth(needed);
    // Widened, it stays on the screen.
    if (wider)
        PlaceWithinArea(*this, QRect(pos(), size()), AvailableArea(*this));
}

void ImageViewerWindow::showSizeTip()
{
    imagePicture->setToolTip(ImageViewerLayout::SizeToolTip(imagePicture->width(), imagePicture->height()));
}

void ImageViewerWindow::centrePicture()
{
    // Uses the outer frame size, title bar included, which is the window size PicturePosition's
    // 325-twip allowance is measured against.
    const QSize outer = frameGeometry().size();
    const QPoint at = ImageViewerLayout::PicturePosition(PixelsToTwips(outer.width()), PixelsToTwips(outer.height()),
                                                       PixelsToTwips(imagePicture->width()), PixelsToTwips(imagePicture->height()));
    imagePicture->move(TwipsToPixels(at.x()), TwipsToPixels(at.y()));
}

void ImageViewerWindow::savePlacement()
{
    // A minimised or maximised window leaves the stored placement as it was.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    // Stored as twips in text form, the same form placeFromSettings reads back through
    // StoredCoordinate and StoredSize.
    Settings::Save(Win::Section, Win::PicViewerLeftXCoord, QString::number(PixelsToTwips(pos().x())));
    Settings::Save(Win::Section, Win::PicViewerLeftYCoord, QString::number(PixelsToTwips(pos().y())));
    Settings::Save(Win::Section, Win::PicViewerWindowXSize, QString::number(PixelsToTwips(width())));
    Settings::Save(Win::Section, Win::PicViewerWindowYSize, QString::number(PixelsToTwips(height())));
}

void ImageViewerWindow::finishClosing()
{
    if (unloaded_)
        return;
    // Set before saving, so a later closeEvent or the destructor saves nothing a second time.
    unloaded_ = true;
    savePlacement();
    // The focus goes back to the active document.
    if (TextControl* text = HostDocuments().ActiveTextBox()) {
        if (QWidget* main = HostChrome().MainWidget())
            main->activateWindow();
        text->setFocus();
    }
}

void ImageViewerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centrePicture();
}

void ImageViewerWindow::closeEvent(QCloseEvent* event)
{
    // Runs before the base handler; with WA_DeleteOnClose the window is deleted after an accepted
    // close, and the destructor then finds unloaded_ set.
    finishClosing();
    QWidget::closeEvent(event);
}

bool ImageViewerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imagePicture && event->type() == QEvent::MouseMove)
        showSizeTip();
    if (watched == readoutLabel && event->type() == QEvent::FontChange)
        fitReadout();
    // The watched events are only observed, never consumed, so the label and picture still handle
    // them.
    return QWidget::eventFilter(watched, event);
}
