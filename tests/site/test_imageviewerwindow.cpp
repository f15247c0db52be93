// The image viewer, opened through the registry with a picture's full path
// as the side bar's commands open it.

#include "GuiDriver.h"
#include "ModalDialogSteps.h"
#include "core/DialogNames.h"
#include "MainWindowSession.h"

#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "mainwindow/HelpWindow.h"
#include "site/ImageViewerLayout.h"
#include "core/ScreenArea.h"
#include "site/ImageViewerWindow.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>

namespace {
// The scripted UI of the current test environment, where the messages the viewer shows are
// recorded for lastMessage and messages.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// A GIF of one colour. Its LZW data starts afresh every two codes, so the
// codes keep their first width of three bits and need no table.
QByteArray plainGif(int width, int height)
{
    // Builds a minimal GIF: a header with the size, a global colour table, one image descriptor,
    // the LZW data in sub-blocks, and the trailer.
    QByteArray gif("GIF89a");
    // Writes a 16-bit value low byte first, as GIF stores it.
    auto word = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char((value >> 8) & 0xFF));
    };
    word(width);
    word(height);
    gif.append(char(0x81));   // a global table of 4 colours
    // Background colour index and pixel aspect ratio, both 0.
    gif.append(char(0));
    gif.append(char(0));
    // Four three-byte RGB entries, matching the table size given in the flags byte.
    gif.append(QByteArray::fromHex("3366cc" "ffffff" "000000" "000000"));
    // ',' begins the image descriptor: left, top, width and height, then a flags byte of 0 for no
    // local table and no interlace.
    gif.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    gif.append(char(0));
    // With a least code size of 2 the clear code is 4 and the end code is 5, and codes begin 3
    // bits wide.
    gif.append(char(2));       // the least code size
    QByteArray data;
    // bits collects codes from the low end, and count is the number of bits not yet written out.
    quint32 bits = 0;
    int count = 0;
    auto put = [&](int code) {
        // Trace of clear 4 then 0: bits is 4 and count 6, so no byte yet. The next clear shifts 4
        // up by 6, count reaches 9, byte 0x04 is flushed, and 1 bit is left.
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    // The pixel count is taken in 64 bits so that width times height cannot overflow int.
    const qint64 pixels = qint64(width) * height;
    for (qint64 i = 0; i < pixels; ++i) {
        // The code stream runs 4 0 0 4 0 0 and so on, with index 0 for every pixel.
        if (i % 2 == 0)
            put(4);            // clear
        put(0);
    }
    // After the end code, any bits left over go out as one last byte padded with zeros.
    put(5);                    // end
    if (count > 0)
        data.append(char(bits & 0xFF));
    // Each sub-block is a length byte of at most 255 followed by that many bytes. A zero length
    // then ends the image data, and ';' ends the file.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append(char(0));
    gif.append(';');
    return gif;
}

// The read-out text with its exact runs of blanks.
QString readout(int w, int h)
{
    return QString("Width:  %1 pixels         Height: %2 pixels").arg(w).arg(h);
}
} // namespace

class TestImageViewerWindow : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // Made once in initTestCase and shared by every test, so a picture written again under the
    // same name replaces the earlier one.
    QString folder;

    // GIFs come from plainGif, and other kinds go through QImage::save, which picks the format
    // from the suffix. A failure to write ends the whole run.
    QString picture(const QString& name, int w, int h)
    {
        const QString path = folder + "/" + name;
        if (name.endsWith(".gif")) {
            writeBytes(path, plainGif(w, h));
        } else {
            QImage image(w, h, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            if (!image.save(path))
                qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

    // Opens the viewer through the dialog registry with a full path and requires the single
    // instance to be visible and exposed. Any failure ends the run, since every later step needs
    // the window.
    ImageViewerWindow& open(const QString& path)
    {
        if (!Dialogs::Open(DialogName::ImageViewer, path))
            qFatal("the image viewer is not registered");
        ImageViewerWindow* viewer = ImageViewerWindow::Instance();
        if (!viewer || !viewer->isVisible())
            qFatal("the image viewer did not open");
        if (!QTest::qWaitForWindowExposed(viewer))
            qFatal("the image viewer is not on the screen");
        return *viewer;
    }

    // Closing must be accepted. Delivering the pending deferred deletions then lets the guard show
    // that the window was destroyed and that Instance no longer returns it.
    static void closeViewer(ImageViewerWindow& viewer)
    {
        QPointer<ImageViewerWindow> guard(&viewer);
        QVERIFY(viewer.close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        QVERIFY(!ImageViewerWindow::Instance());
    }

    static QSize screenSize()
    {
        // The full geometry of the primary screen, not the area left for windows.
        return QGuiApplication::primaryScreen()->geometry().size();
    }

    // The "<missing>" default makes an unsaved key show up as a mismatch instead of an empty
    // string.
    static QString setting(const char* key) { return Settings::Read("Window", key, "<missing>"); }

private slots:
    void initTestCase()
    {
        folder = TestEnvironment::current().newFolder("pictures");
    }

    void init()
    {
        // Each test starts from reset settings, an empty message log and a fresh main window.
        TestEnvironment::current().resetSettings();
        ui().clear();
        session.start();
    }

    void cleanup()
    {
        // Deletes a viewer a test left open before the session stops; deleting a null pointer does
        // nothing.
        delete ImageViewerWindow::Instance();
        session.stop();
    }

    // The read-out and the tool tip with their exact blanks, for each kind
    // of picture the file list offers.
    void showsThePictureAndItsSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("gif") << "photo.gif" << 640 << 480;
        QTest::newRow("jpg") << "photo.JPG" << 33 << 17;
        QTest::newRow("bmp") << "photo.bmp" << 3 << 2;
    }

    void showsThePictureAndItsSize()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        ImageViewerWindow& viewer = open(picture(name, width, height));
        QCOMPARE(viewer.windowTitle(), QString("Image Viewer"));
        QVERIFY(viewer.windowFlags().testFlag(Qt::Tool));
        // The viewer is a tool window owned by the main window.
        QCOMPARE(viewer.parentWidget(), session.window.get());
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->size(), QSize(width, height));
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->pixmap().size(), QSize(width, height));
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ReadoutLabel)->text(), readout(width, height));
        // On one line, whole, inside the window.
        const QLabel* panel = Gui::child<QLabel>(viewer, ImageViewerWindow::ReadoutLabel);
        // The label's contents are at least as wide as its text and the label is under two lines
        // high, so the read-out is shown whole on one line.
        QVERIFY(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(panel->text()));
        QVERIFY(panel->height() < 2 * panel->fontMetrics().lineSpacing());
        QVERIFY(viewer.rect().contains(QRect(panel->mapTo(&viewer, QPoint(0, 0)), panel->size())));
        // The tool tip stays empty until the mouse moves over the picture, and only then carries
        // the size.
        QVERIFY(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->toolTip().isEmpty());
        QTest::mouseMove(viewer.windowHandle(), Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->mapTo(&viewer, QPoint(1, 1)));
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->toolTip(), QString("Width=%1 pixels    Height=%2 pixels").arg(width).arg(height));
        // The 640 by 480 row spells both strings out, so a change inside readout cannot hide a
        // change of format.
        if (width == 640) {
            QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ReadoutLabel)->text(), QString("Width:  640 pixels         Height: 480 pixels"));
            QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->toolTip(), QString("Width=640 pixels    Height=480 pixels"));
        }
    }

    // Centred by the window's outer size, never at a negative place and never
    // scaled; a resize centres again and leaves the read-out.
    void thePictureIsCentred()
    {
        // A 900 by 700 picture is larger than the window, so it sits at 0,0 at its own size rather
        // than at a negative place.
        ImageViewerWindow& viewer = open(picture("big.gif", 900, 700));
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->pos(), QPoint(0, 0));
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->size(), QSize(900, 700));

        viewer.resize(600, 400);
        QCoreApplication::processEvents();
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->pos(), QPoint(0, 0));
        open(picture("small.bmp", 100, 50));
        const QSize outer = viewer.frameGeometry().size();
        // x centres the picture on the outer width. y is worked in twips at 15 per pixel, half the
        // outer height less half the picture less 325, then turned back into pixels. For an outer
        // height of 400: (3000 - 375 - 325) / 15 = 153.3, which rounds to 153.
        const QPoint expected((outer.width() - 100) / 2, qRound((outer.height() * 15 / 2.0 - 50 * 15 / 2.0 - 325) / 15));
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->pos(), expected);
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ReadoutLabel)->text(), readout(100, 50));
        // Wide but short: left edge across, centred down.
        open(picture("wide.bmp", 1000, 20));
        // Wider than the window, so it sits at the left edge while still being centred down.
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->x(), 0);
        QVERIFY(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->y() > 0);
        viewer.resize(1200, 300);
        QCoreApplication::processEvents();
        // Once the window is widened to 1200, the picture is centred across again on the outer
        // width.
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->x(), (viewer.frameGeometry().width() - 1000) / 2);
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ReadoutLabel)->text(), readout(1000, 20));
        Steps::grab(viewer, "frmPicViewer");
    }

    // One window for every opener; a file that is no picture changes nothing.
    void oneWindowServesEveryOpener()
    {
        const QString notPicture = folder + "/notes.gif";
        writeBytes(notPicture, "plain text");
        // The file has a picture's suffix but holds plain text.
        const QString cantShow = "The file can't be shown as a picture: " + notPicture;
        // Not even a window for it at first.
        QVERIFY(Dialogs::Open(DialogName::ImageViewer, notPicture));
        QCOMPARE(ui().lastMessage(), cantShow);
        QVERIFY(!ImageViewerWindow::Instance());

        ImageViewerWindow& viewer = open(picture("first.gif", 640, 480));
        viewer.move(20, 30);
        // Opening again returns the same window, still at the place it was moved to, now showing
        // the new picture's size.
        ImageViewerWindow& same = open(picture("second.jpg", 40, 30));
        QCOMPARE(&same, &viewer);
        QCOMPARE(viewer.pos(), QPoint(20, 30));
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ReadoutLabel)->text(), readout(40, 30));
        ui().messages.clear();
        // The window exists and stays visible, so open succeeds. The bad file leaves the earlier
        // picture and read-out in place.
        open(notPicture);
        QCOMPARE(ui().lastMessage(), cantShow);
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ReadoutLabel)->text(), readout(40, 30));
        QCOMPARE(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->pixmap().size(), QSize(40, 30));
        QVERIFY(Gui::child<QLabel>(viewer, ImageViewerWindow::ImagePicture)->isVisible());
    }

    void placementAtTheFirstOpening()
    {
        ImageViewerWindow& viewer = open(picture("a.gif", 10, 10));
        const QSize screen = screenSize();
        // The first position is the screen's centre, worked out in twips and then turned back into
        // pixels. A 1920-pixel-wide screen gives 28800 / 2 / 15 = 960.
        QCOMPARE(viewer.pos(), QPoint(qRound(screen.width() * 15 / 2.0 / 15), qRound(screen.height() * 15 / 2.0 / 15)));
        // 2500 twips high; wide enough for the whole caption in the title bar
        // and the read-out on one line.
        QCOMPARE(viewer.height(), TwipsToPixels(2500));
        QVERIFY(viewer.minimumWidth() >= Ui::MessageBoxWidthForTitle("Image Viewer"));
        QCOMPARE(viewer.width(), std::max(TwipsToPixels(2500), viewer.minimumWidth()));
        QVERIFY(viewer.width() > TwipsToPixels(2500));
        viewer.move(30, 45);
        viewer.resize(300, 200);
        closeViewer(viewer);
        // Placement is saved in twips at 15 per pixel, so 30,45 is stored as 450,675 and 300 by
        // 200 as 4500 by 3000.
        QCOMPARE(setting("PicViewerLeftXCoord"), QString("450"));
        QCOMPARE(setting("PicViewerLeftYCoord"), QString("675"));
        QCOMPARE(setting("PicViewerWindowXSize"), QString("4500"));
        QCOMPARE(setting("PicViewerWindowYSize"), QString("3000"));
        // The next opening reads them again.
        ImageViewerWindow& again = open(picture("a.gif", 10, 10));
        QCOMPARE(again.pos(), QPoint(30, 45));
        QCOMPARE(again.size(), QSize(300, 200));
    }

    void storedPlacement_data()
    {
        // Each row gives the stored left and top texts and whether StoredCoordinate treats each as
        // unset, in which case it falls back to half of the extent it is given.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("leftUnset");
        QTest::addColumn<bool>("topUnset");
        // 0 counts as unset. 32768 and -32769 lie outside a signed 16-bit range while 32767 is
        // kept. " 750 twips" is read as 750 while "left" is unset, and "0.5" rounds to 0, which is
        // unset.
        QTest::newRow("zero left") << "0" << "1500" << true << false;
        QTest::newRow("beyond 16 bits") << "32768" << "-32769" << true << true;
        QTest::newRow("at the limit") << "32767" << "32767" << false << false;
        QTest::newRow("no number") << "left" << " 750 twips" << true << false;
        QTest::newRow("half rounds to even") << "0.5" << "22.5" << true << false;
    }

    void storedPlacement()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(bool, leftUnset);
        QFETCH(bool, topUnset);
        Settings::Save("Window", "PicViewerLeftXCoord", left);
        Settings::Save("Window", "PicViewerLeftYCoord", top);
        const QSize screen = screenSize();
        const long long x = ImageViewerLayout::StoredCoordinate(left, screen.width() * 15);
        const long long y = ImageViewerLayout::StoredCoordinate(top, screen.height() * 15);
        QCOMPARE(x == screen.width() * 15 / 2, leftUnset);
        QCOMPARE(y == screen.height() * 15 / 2, topUnset);
        ImageViewerWindow& viewer = open(picture("a.gif", 10, 10));
        // The stored place, unless it is off the screen: then the window is
        // brought back into the available area.
        const QRect area = AvailableArea(viewer);
        // The stored twips turned into pixels.
        const QPoint stored(qRound(x / 15.0), qRound(y / 15.0));
        // The window always ends up inside the available area, and it takes the stored place only
        // when it fits there at that place.
        QVERIFY(area.contains(viewer.geometry()));
        if (area.contains(QRect(stored, viewer.size())))
            QCOMPARE(viewer.pos(), stored);
        else
            QVERIFY(viewer.pos() != stored);
        // 22.5 rounds half to even and gives 22.
        if (QString(QTest::currentDataTag()) == "half rounds to even")
            QCOMPARE(y, 22LL);
    }

    // Only a normal window stores its placement.
    void maximisedOrMinimisedKeepsTheStoredPlacement_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
    }

    void maximisedOrMinimisedKeepsTheStoredPlacement()
    {
        QFETCH(int, state);
        // In pixels these are 100,200 and 400 by 300, which the next two checks confirm.
        Settings::Save("Window", "PicViewerLeftXCoord", "1500");
        Settings::Save("Window", "PicViewerLeftYCoord", "3000");
        Settings::Save("Window", "PicViewerWindowXSize", "6000");
        Settings::Save("Window", "PicViewerWindowYSize", "4500");
        ImageViewerWindow& viewer = open(picture("a.gif", 10, 10));
        QCOMPARE(viewer.pos(), QPoint(100, 200));
        QCOMPARE(viewer.size(), QSize(400, 300));
        // After maximising or minimising, closing leaves the saved values as they were.
        viewer.setWindowState(Qt::WindowStates(state));
        closeViewer(viewer);
        QCOMPARE(setting("PicViewerLeftXCoord"), QString("1500"));
        QCOMPARE(setting("PicViewerWindowXSize"), QString("6000"));
    }

    // Closing gives the focus back to the active document; closing the main
    // window closes the viewer and keeps its placement.
    void closing()
    {
        DocumentWindow* document = session.active();
        QVERIFY(document);
        // Focus starts in the find box. After the viewer closes it must go to the active
        // document's text control instead.
        Gui::child<FindBox>(*session.window, FindBox::ControlName)->setFocus();
        ImageViewerWindow& viewer = open(picture("a.gif", 10, 10));
        QApplication::setActiveWindow(&viewer);
        QVERIFY(QApplication::focusWidget() == &viewer);
        // F1 in the viewer opens the main window's help window on the viewer's topic, whose page
        // is 1002.html.
        QTest::keyClick(&viewer, Qt::Key_F1);
        auto* help = session.window->findChild<HelpWindow*>(HelpWindow::WindowName);
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->Topic(), kPicViewerHelpTopic);
        QVERIFY(HelpWindow::PageFor(kPicViewerHelpTopic).endsWith("/1002.html"));
        help->hide();
        closeViewer(viewer);
        // (A window manager activates the main window again.)
        QApplication::setActiveWindow(session.window.get());
        QCOMPARE(QApplication::focusWidget(), document->textControl());

        // Watches a second viewer that should be destroyed along with the session.
        QPointer<ImageViewerWindow> second = &open(picture("a.gif", 10, 10));
        second->move(60, 75);
        // Stopping the session closes the viewer through the main window, and its place of 60,75
        // is saved as 900,1125 twips.
        session.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
        QCOMPARE(setting("PicViewerLeftXCoord"), QString("900"));
        QCOMPARE(setting("PicViewerLeftYCoord"), QString("1125"));
    }
};

// The moc include below supplies the Q_OBJECT code for a class defined in this .cpp file.
CORVANE_TEST_MAIN(TestImageViewerWindow)
#include "test_imageviewerwindow.moc"
