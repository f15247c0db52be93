#pragma once
// The image viewer: a small tool window above the main window that shows one
// picture at its own size, centred, with its size in pixels in the status
// bar and in a tool tip. One window serves every opener; each opener only
// replaces its picture. It keeps its placement in the settings section
// "Window".

#include <QLatin1StringView>
#include <QWidget>

class QLabel;
class QStatusBar;

inline constexpr int kPicViewerHelpTopic = 1002;

class ImageViewerWindow : public QWidget {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmPicViewer"};
    static constexpr QLatin1StringView ImageArea{"ImageArea"};
    static constexpr QLatin1StringView ImagePicture{"picImage"};
    static constexpr QLatin1StringView StatusBar{"StatusBar1"};
    static constexpr QLatin1StringView ReadoutLabel{"Panel1"};

    explicit ImageViewerWindow(QWidget* parent = nullptr);
    ~ImageViewerWindow() override;

    // Shows the one viewer (made and placed when there is none) with the
    // picture of the file. A file that is no picture leaves the viewer as it was.
    static void ShowPicture(const QString& path);
    // The viewer on screen, or nothing.
    static ImageViewerWindow* Instance();

    // Loads the picture; false (and nothing changed) when it cannot be read.
    bool LoadPicture(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places the window where it was last (in the screen's area).
    void placeFromSettings();
    void showPictureSize();
    void showSizeTip();
    // Saves the placement and gives the focus back to the active document; runs once.
    void finishClosing();
    // The window at least as wide as its caption, and as its read-out on one line.
    void fitReadout();
    void centrePicture();
    void savePlacement();
    bool unloaded_ = false;

    QWidget* imageArea = nullptr;     // the window's area above the status bar
    QLabel* imagePicture = nullptr;
    QStatusBar* statusBar = nullptr;
    QLabel* readoutLabel = nullptr;   // the status bar's first panel
};
