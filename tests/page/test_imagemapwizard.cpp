// The image-map wizard and its hotspot URL dialog on a running main window:
// hotspots drawn on generated pictures with the mouse.

#include "DialogSession.h"
#include "GuiDriver.h"
#include "ImageFixtures.h"

#include "core/ClickLabel.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "mainwindow/HelpWindow.h"
#include "page/HotspotCanvas.h"
#include "page/HotspotLinkDialog.h"
#include "page/ImageMapWizard.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using Gui::child;

namespace {
// An empty page whose body is two line breaks; start places the caret between them, so the
// inserted map and picture land on their own line before the second break.
const QString kPage = QStringLiteral("<HTML><BODY>\r\n\r\n</BODY></HTML>");

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}
} // namespace

// Drives the wizard through dialog handlers that run while the wizard is open. The expect calls
// made inside a handler are checked afterwards through problems, once openWizard has returned.
class TestImageMapWizard : public QObject, public DialogSession {
    Q_OBJECT
    QString site;
    // The step the URL dialog's handler runs; the handlers themselves are
    // registered once, before the wizard opens.
    std::function<int(QDialog&)> urlStep;
    // The step each test assigns before openWizard; it drives the wizard and returns the dialog's
    // result.
    std::function<int(QDialog&)> wizardStep;

    // Saves the tag case, turns the save warning off and points the image folder at site/images,
    // then starts the session. It saves the empty document as site/page.htm, so picture paths are
    // written relative to site, and fills it with kPage. The caret goes between the blank lines
    // and both handlers are registered. The upper flag picks upper- or lower-case tags;
    // fittingTheWindow passes false and expects <map> and <img>.
    TextControl* start(bool upper = true)
    {
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        Settings::Save("Directory", "ImageDirectory", site + "/images");
        session.start();
        // The file answer must be queued before Save As is triggered so that the picker receives
        // page.htm.
        ui().answerFile({site + "/page.htm"});
        session.active()->Action(MenuItem::SaveAs)->trigger();
        TextControl* box = session.active()->textControl();
        box->setText(kPage);
        // "<HTML><BODY>" is 12 characters, so indexOf finds the double break at 12 and the caret
        // goes to 14, after the first break.
        box->setSelStart(int(kPage.indexOf("\r\n\r\n")) + 2);
        // Both handlers call whatever urlStep and wizardStep hold at that moment, so a test can
        // swap urlStep between two clicks while the wizard is still open.
        ui().onDialog(ImageMapWizard::WindowName, [this](QDialog& d) { return wizardStep(d); });
        ui().onDialog(HotspotLinkDialog::WindowName, [this](QDialog& d) { return urlStep(d); });
        return box;
    }
    // Each test reads the document right after this call, once the wizard has closed.
    void openWizard() { session.chooseMenuItem(MenuItem::ImageMapWizard); }
    // Step 1 done: the picture chosen, the map named, Next.
    void toDrawing(ImageMapWizard& d, const QString& picture, const QString& name = "nav")
    {
        Gui::showActive(d);
        // The picture's path is queued before Browse is clicked, so the file picker returns it at
        // once.
        ui().answerFile({picture});
        Gui::click(child<QToolButton>(d, ImageMapWizard::BrowseImageButton));
        Gui::typeInto(child<QLineEdit>(d, ImageMapWizard::MapNameBox), name);
        // The wizard is shown and activated again after Next, before the drawing page is used.
        Gui::click(child<QPushButton>(d, ImageMapWizard::NextButton));
        Gui::showActive(d);
    }
    // A URL dialog step that types the URL (and picks the target) and presses Enter.
    std::function<int(QDialog&)> answerUrl(const QString& url, const QString& target = {})
    {
        // url and target are captured by value, so the step still holds them after answerUrl has
        // returned.
        return [this, url, target](QDialog& d) {
            Gui::showActive(d);
            expectFocus(HotspotLinkDialog::UrlBox, "the URL dialog starts in the URL");
            Gui::typeHere(url);
            // An empty target leaves the target box as it is; no TARGET attribute is then
            // expected.
            if (!target.isEmpty())
                expect(Gui::choose(child<QComboBox>(d, HotspotLinkDialog::TargetBox), target), "target " + target);
            // Return goes to whichever control has the focus and closes the dialog through its
            // default button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return d.result();
        };
    }
    // The click goes to the canvas widget itself, so pixel is in picture coordinates. For example,
    // (40, 40) is the circle's centre written as COORDS "40,40".
    static void clickImage(ImageMapWizard& d, QPoint pixel)
    {
        QTest::mouseClick(child<HotspotCanvas>(d, ImageMapWizard::DrawingPicture), Qt::LeftButton, {}, pixel);
    }

private slots:
    // Writes the pictures every test uses. top.gif is 200×80 and white, which lets
    // urlDialogAndUndo check wiped pixels. small.gif is 50×50 and big.jpg is larger than the
    // screen. notes.gif is text with a picture extension, used for the refusal checks.
    void initTestCase()
    {
        site = TestEnvironment::current().newFolder("site");
        QDir().mkpath(site + "/images");
        QVERIFY(Fixtures::WriteGif(site + "/images/top.gif", 200, 80, Qt::white));
        QVERIFY(Fixtures::WriteGif(site + "/images/small.gif", 50, 50));
        const QSize big = screenArea().size() + QSize(100, 100);
        QVERIFY(Fixtures::WriteJpeg(site + "/images/big.jpg", big.width(), big.height()));
        QVERIFY(Fixtures::WriteFile(site + "/images/notes.gif", "not a picture"));
    }
    void init()
    {
        // Runs before every test function.
        reset();
        focusName = &Gui::focusedControlName;   // the text box of an editable list stands for the list
        // By default an unplanned URL dialog is rejected, so it adds no hotspot.
        urlStep = [](QDialog&) { return int(QDialog::Rejected); };
    }
    // Runs after every test function.
    void cleanup() { finish(); }

    // From the Insert menu: Next's messages, a circle and a rectangle drawn
    // with the mouse, each linked, and Done.
    void drawingAMap()
    {
        TextControl* box = start();
        // The reference capture relies on the wizard opening and closing inside openWizard, before
        // these locals go out of scope.
        wizardStep = [&](QDialog& dialog) {
            auto& d = static_cast<ImageMapWizard&>(dialog);
            auto* instruction = child<QLabel>(d, ImageMapWizard::InstructionLabel);
            auto* canvas = child<HotspotCanvas>(d, ImageMapWizard::DrawingPicture);
            auto* circle = child<ClickLabel>(d, ImageMapWizard::ShapePicture(0));
            auto* rectangle = child<ClickLabel>(d, ImageMapWizard::ShapePicture(1));
            Gui::showActive(d);
            expect(d.windowTitle() == "Image Map Wizard", "caption");
            // The size is compared in twips and must come out at exactly 8730 by 5460.
            expect(d.width() * kTwipsPerPixel == 8730 && d.height() * kTwipsPerPixel == 5460, "the size at start");
            expectFocus(ImageMapWizard::ImageFileBox, "the wizard starts in the file box");
            // Next with an empty file box shows a message and leaves the focus in that box.
            Gui::click(child<QPushButton>(d, ImageMapWizard::NextButton));
            expect(ui().lastMessage() == "Enter an image filename.", "no image");
            expectFocus(ImageMapWizard::ImageFileBox, "focus after the first message");
            // A file that cannot be read as a picture leaves the file box empty.
            ui().answerFile({site + "/images/notes.gif"});
            Gui::click(child<QToolButton>(d, ImageMapWizard::BrowseImageButton));
            expect(child<QLineEdit>(d, ImageMapWizard::ImageFileBox)->text().isEmpty()
                       && ui().lastMessage().startsWith("This file cannot be shown as a picture"),
                   "a file that is no picture is refused");
            ui().answerFile({site + "/images/top.gif"});
            Gui::click(child<QToolButton>(d, ImageMapWizard::BrowseImageButton));
            // The box shows the path relative to page.htm's folder, while shared.CurrentImageFile
            // keeps the full path. prefs.ImageDirectory gains a trailing slash that the value
            // saved in start did not have.
            expect(child<QLineEdit>(d, ImageMapWizard::ImageFileBox)->text() == "images/top.gif", "the picture relative to the page");
            expect(shared.CurrentImageFile == site + "/images/top.gif" && prefs.ImageDirectory == site + "/images/",
                   "the picture's full path and folder");
            expectFocus(ImageMapWizard::MapNameBox, "focus after the browse");
            Gui::click(child<QPushButton>(d, ImageMapWizard::NextButton));
            expect(ui().lastMessage() == "Enter a name for your image map.", "no name");
            expectFocus(ImageMapWizard::MapNameBox, "focus after the second message");
            Gui::grab(&d, "Usemap-step1");
            Gui::typeHere("nav");
            Gui::click(child<QPushButton>(d, ImageMapWizard::NextButton));
            Gui::showActive(d);
            // The canvas takes the picture's own size, 200×80.
            expect(!child<QWidget>(d, ImageMapWizard::ImagePage)->isVisible() && child<QFrame>(d, ImageMapWizard::DrawingPage)->isVisible()
                       && canvas->size() == QSize(200, 80),
                   "the drawing page");
            expect(instruction->text() == "<-- Select an area shape in the left column to begin.",
                   "the first instruction");

            // A click on the picture before any shape is chosen only shows a message.
            clickImage(d, QPoint(5, 5));
            expect(ui().lastMessage() == "Select an area shape before clicking on the image.", "no shape yet");
            // The move goes to the window at the canvas point mapped into dialog coordinates, yet
            // the label reports canvas coordinates (12, 40).
            QTest::mouseMove(d.windowHandle(), canvas->mapTo(&d, QPoint(12, 40)));
            expect(child<QLabel>(d, ImageMapWizard::CoordinatesLabel)->text() == "Coordinates: (12, 40)",
                   "the coordinates: " + child<QLabel>(d, ImageMapWizard::CoordinatesLabel)->text());

            // A shape is chosen through its label, ShapeLabel(0). The box frame and the "True" Tag
            // property then mark the picture ShapePicture(0), and the label's text turns yellow.
            Gui::click(child<ClickLabel>(d, ImageMapWizard::ShapeLabel(0)));
            expect(instruction->text() == "Click the center point of the circle shape.", "circle chosen");
            expect(circle->frameShape() == QFrame::Box && circle->property("Tag") == "True"
                       && child<ClickLabel>(d, ImageMapWizard::ShapeLabel(0))->palette().color(QPalette::WindowText)
                              == QColor(255, 255, 0),
                   "the circle's marks");
            // First click of a circle: its centre at (40, 40).
            clickImage(d, QPoint(40, 40));
            expect(instruction->text() == "Click a point on the radius of the circle to create the circle.",
                   "the rim next");
            // While a circle is half drawn, another shape cannot be chosen.
            Gui::click(rectangle);
            expect(ui().lastMessage().startsWith("Click the INSERT button"), "no other shape while a circle is under way");
            // urlStep is set before the rim click because that click opens the URL dialog.
            urlStep = answerUrl("home.htm");
            // The rim at (40, 70) lies 30 pixels from the centre, giving COORDS "40,40 30". The
            // circle's top point is therefore (40, 10), the pixel checked next.
            clickImage(d, QPoint(40, 70));
            expect(instruction->text() == "Click the center point of the circle shape.", "ready for the next circle");
            expect(canvas->Surface().pixelColor(40, 10) == QColor(125, 0, 0), "the circle drawn in dark red");

            // With no shape under way, choosing the rectangle moves the marks away from the
            // circle.
            Gui::click(rectangle);
            expect(circle->frameShape() == QFrame::NoFrame && rectangle->frameShape() == QFrame::Box,
                   "the rectangle's marks alone");
            // First corner of the rectangle; the opposite corner (190, 70) opens the URL dialog,
            // and x 190, y 40 is a point on its right side.
            clickImage(d, QPoint(100, 10));
            // This dialog checks first that OK with an empty URL is refused and keeps the focus in
            // the URL box. It then links news.htm with target _top.
            urlStep = [&](QDialog& url) {
                Gui::showActive(url);
                Gui::grab(&url, "UsemapURL");
                Gui::click(child(url, HotspotLinkDialog::OkButton));
                expect(ui().lastMessage() == "Enter URL to link image area to.", "an empty URL");
                expectFocus(HotspotLinkDialog::UrlBox, "focus after the message");
                Gui::typeHere("news.htm");
                expect(Gui::choose(child<QComboBox>(url, HotspotLinkDialog::TargetBox), "_top"), "the target chosen");
                Gui::click(child(url, HotspotLinkDialog::OkButton));
                return url.result();
            };
            clickImage(d, QPoint(190, 70));
            expect(d.AreaLines().size() == 2, "two hotspots");
            expect(canvas->Surface().pixelColor(190, 40) == QColor(125, 0, 0), "the rectangle's right side");
            Gui::grab(&d, "Usemap-step2");
            // Help opens the HelpWindow whose topic, 653, is checked after the wizard closes; the
            // wizard is activated again before Done.
            Gui::click(child<QPushButton>(d, ImageMapWizard::HelpButton));
            Gui::showActive(d);
            Gui::click(child<QPushButton>(d, ImageMapWizard::DoneButton));
            return d.result();
        };
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // Done writes the MAP block at the caret, followed by the IMG with the picture's size and
        // USEMAP "#nav". A circle is written as "x,y radius" and a rectangle as its two corners.
        // TARGET appears only for the hotspot that chose one.
        QCOMPARE(box->Text(), QString("<HTML><BODY>\r\n<MAP NAME=\"nav\">\r\n"
                                      "<AREA SHAPE=\"Circle\" COORDS=\"40,40 30\" HREF=\"home.htm\">\r\n"
                                      "<AREA SHAPE=\"Rect\" COORDS=\"100,10 190,70\" HREF=\"news.htm\" TARGET=\"_top\">\r\n"
                                      "</MAP>\r\n<IMG SRC=\"images/top.gif\" WIDTH=\"200\" HEIGHT=\"80\" BORDER=\"0\" "
                                      "USEMAP=\"#nav\">\r\n\r\n</BODY></HTML>"));
        // The second hotspot's URL is stored as the first favourite URL.
        QCOMPARE(Settings::Read("Favorite URLs", "URL1", ""), QString("news.htm"));
        QCOMPARE(session.window->findChild<HelpWindow*>()->Topic(), 653);
        // A single Undo restores kPage, so the whole insertion is one undo step.
        box->Undo();
        QCOMPARE(box->Text(), kPage);
    }

    // Step 1 from the keyboard: the image's name typed (from the page's
    // folder), Alt with a letter no control owns types nothing, Enter is
    // Next; in the URL dialog's list too Alt with a letter types nothing,
    // while AltGr (reported as Ctrl+Alt) still types.
    void stepOneFromTheKeyboard()
    {
        TextControl* box = start();
        wizardStep = [&](QDialog& dialog) {
            auto& d = static_cast<ImageMapWizard&>(dialog);
            Gui::showActive(d);
            expectFocus(ImageMapWizard::ImageFileBox, "the wizard starts in the file box");
            // The ampersand makes N the access key that Alt+N uses further down.
            expect(child<QPushButton>(d, ImageMapWizard::NextButton)->text() == "&Next >>"
                       && child<QPushButton>(d, ImageMapWizard::NextButton)->isDefault(),
                   "Next: access key, default button");
            // findChild may return null, which the expect below tests before using the button.
            auto* help = d.findChild<QPushButton*>(ImageMapWizard::ImagePageHelpButton);
            expect(help && help->isVisible() && help->text() == "&Help", "a Help button");
            // The name is typed relative to the page's folder; the refusal message later shows the
            // full path.
            Gui::typeHere("images/notes.gif");
            // Two Tabs take the focus from the file box to the map name.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            expectFocus(ImageMapWizard::MapNameBox, "Tab reaches the map name");
            Gui::typeHere("garden");
            // No control owns Q as an access key, so the map name must stay "garden".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
            expect(child<QLineEdit>(d, ImageMapWizard::MapNameBox)->text() == "garden",
                   "Alt+Q types nothing: " + child<QLineEdit>(d, ImageMapWizard::MapNameBox)->text());
            // Return acts as Next. Only then is the typed file read and refused; the message gives
            // the full path after a CRLF, and the focus goes back to the file box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            expect(ui().lastMessage() == "This file cannot be shown as a picture:\r\n" + site + "/images/notes.gif",
                   "a typed file that is no picture: " + ui().lastMessage());
            expectFocus(ImageMapWizard::ImageFileBox, "focus after the message");
            expect(child<QWidget>(d, ImageMapWizard::ImagePage)->isVisible(), "still step 1");
            // Ctrl+A selects the file box's text, so the new name replaces it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            Gui::typeHere("images/top.gif");
            Gui::grab(&d, "Usemap-step1-typed");
            // An access key clicks its button a moment later.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
            // Polls for up to 5000 ms, since the access key clicks its button later.
            expect(QTest::qWaitFor([&] { return child<QFrame>(d, ImageMapWizard::DrawingPage)->isVisible(); }, 5000),
                   "Alt+N turns to step 2");
            Gui::showActive(d);
            expect(child<QFrame>(d, ImageMapWizard::DrawingPage)->isVisible()
                       && child<HotspotCanvas>(d, ImageMapWizard::DrawingPicture)->size() == QSize(200, 80),
                   "the typed picture on step 2");
            // The typed relative path is stored as the full path.
            expect(shared.CurrentImageFile == site + "/images/top.gif", "its full path");
            Gui::click(child<ClickLabel>(d, ImageMapWizard::ShapeLabel(0)));
            clickImage(d, QPoint(40, 40));
            // "home", then Alt+Y, which types nothing, then AltGr+@ sent as Ctrl+Alt, which types
            // "@", then ".htm", giving HREF "home@.htm".
            urlStep = [&](QDialog& url) {
                Gui::showActive(url);
                expectFocus(HotspotLinkDialog::UrlBox, "the URL dialog starts in the URL");
                Gui::typeHere("home");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
                QTest::keyClick(QApplication::focusWidget(), '@', Qt::ControlModifier | Qt::AltModifier);
                Gui::typeHere(".htm");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                return url.result();
            };
            // Rim at (40, 70): radius 30, as in drawingAMap.
            clickImage(d, QPoint(40, 70));
            Gui::click(child<QPushButton>(d, ImageMapWizard::DoneButton));
            return d.result();
        };
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), QString("<HTML><BODY>\r\n<MAP NAME=\"garden\">\r\n"
                                      "<AREA SHAPE=\"Circle\" COORDS=\"40,40 30\" HREF=\"home@.htm\">\r\n"
                                      "</MAP>\r\n<IMG SRC=\"images/top.gif\" WIDTH=\"200\" HEIGHT=\"80\" BORDER=\"0\" "
                                      "USEMAP=\"#garden\">\r\n\r\n</BODY></HTML>"));
    }

    // A small picture keeps the window's size; a picture larger than the
    // screen fills it; both are centred. The column's buttons stay at its foot.
    void fittingTheWindow()
    {
        // Lower-case tags, checked in the markup written after Done.
        TextControl* box = start(false);
        const QRect screen = screenArea();
        wizardStep = [&](QDialog& dialog) {
            auto& d = static_cast<ImageMapWizard&>(dialog);
            toDrawing(d, site + "/images/small.gif");
            // A 50×50 picture keeps the starting size of 8730 by 5460 twips.
            expect(d.width() * kTwipsPerPixel == 8730 && d.height() * kTwipsPerPixel == 5460, "a small picture keeps the size");
            const QRect outer = d.frameGeometry();
            // The frame's top-left corner is the screen's corner plus half the spare space. For
            // example, a 1920-pixel-wide screen and a 600-pixel frame give an x offset of 660.
            expect(outer.topLeft() == screen.topLeft() + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2),
                   "and is centred");
            auto* column = child<QWidget>(d, ImageMapWizard::ShapeColumn);
            auto* cancelButton = child<QPushButton>(d, ImageMapWizard::CancelButton);
            auto* doneButton = child<QPushButton>(d, ImageMapWizard::DoneButton);
            auto* undoButton = child<QPushButton>(d, ImageMapWizard::UndoButton);
            // At both sizes the column fills the dialog's height. The gaps are measured in twips:
            // about 150 below Cancel, 100 between Done and Cancel and 200 between Undo and Done.
            // Help sits on Cancel's row.
            for (const QSize size : {QSize(700, 560), QSize(640, 480)}) {
                d.resize(size);
                const int height = column->height() * kTwipsPerPixel;
                const int cancel =
                    height - cancelButton->y() * kTwipsPerPixel - cancelButton->height() * kTwipsPerPixel;
                const int done = (cancelButton->y() - doneButton->y() - doneButton->height()) * kTwipsPerPixel;
                const int undo = (doneButton->y() - undoButton->y() - undoButton->height()) * kTwipsPerPixel;
                // Each gap may be off by less than one pixel's worth of twips, since the widgets
                // are placed in whole pixels.
                expect(column->height() == size.height() && std::abs(cancel - 150) < kTwipsPerPixel
                           && std::abs(done - 100) < kTwipsPerPixel && std::abs(undo - 200) < kTwipsPerPixel
                           && child<QPushButton>(d, ImageMapWizard::HelpButton)->y() == cancelButton->y(),
                       QString("the column's gaps %1 %2 %3").arg(cancel).arg(done).arg(undo));
            }
            Gui::click(child<QPushButton>(d, ImageMapWizard::DoneButton));
            return d.result();
        };
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // With no hotspot drawn, an empty map is still written, all in lower case.
        QVERIFY(box->Text().contains("<map name=\"nav\">\r\n</map>\r\n<img src=\"images/small.gif\" width=\"50\" height=\"50\" "
                                     "border=\"0\" usemap=\"#nav\">\r\n"));

        const QSize big = screen.size() + QSize(100, 100);
        // A fresh page with the caret at 0, so only contains() is checked for the second
        // insertion.
        box->setText(kPage);
        box->setSelStart(0);
        wizardStep = [&](QDialog& dialog) {
            auto& d = static_cast<ImageMapWizard&>(dialog);
            toDrawing(d, site + "/images/big.jpg");
            // A picture larger than the screen makes the frame exactly the screen's geometry.
            expect(d.frameGeometry() == screen, "a picture larger than the screen: the window fills it");
            Gui::click(child<QPushButton>(d, ImageMapWizard::DoneButton));
            return d.result();
        };
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // The IMG keeps the picture's real size, not the size of the window.
        QVERIFY(box->Text().contains(QString("width=\"%1\" height=\"%2\"").arg(big.width()).arg(big.height())));
    }

    // The URL dialog's keys and Cancel; Undo takes the last hotspot away.
    void urlDialogAndUndo()
    {
        TextControl* box = start();
        wizardStep = [&](QDialog& dialog) {
            auto& d = static_cast<ImageMapWizard&>(dialog);
            toDrawing(d, site + "/images/top.gif");
            // ShapeLabel(1) is the rectangle.
            Gui::click(child<ClickLabel>(d, ImageMapWizard::ShapeLabel(1)));
            // Esc cancels: no line, and the next click starts a new rectangle.
            urlStep = [&](QDialog& url) {
                Gui::showActive(url);
                Gui::typeHere("gone.htm");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                return url.result();
            };
            // The second corner opens the URL dialog; after Esc there is no area line and
            // HotspotClickStep is back at 1.
            clickImage(d, QPoint(10, 10));
            clickImage(d, QPoint(30, 30));
            expect(d.AreaLines().isEmpty() && d.Hotspot().HotspotClickStep == 1, "Esc adds nothing");
            urlStep = [&](QDialog& url) {
                Gui::showActive(url);
                Gui::click(child(url, HotspotLinkDialog::CancelButton));
                return url.result();
            };
            clickImage(d, QPoint(10, 10));
            clickImage(d, QPoint(30, 30));
            expect(d.AreaLines().isEmpty(), "Cancel adds nothing");
            // Three hotspots: two rectangles and a polygon, each with Enter.
            // The first URL browsed for: a page beside the document gets its bare name.
            urlStep = [&](QDialog& url) {
                Gui::showActive(url);
                // The answer for Browse is queued; the favourites picker that follows is cancelled
                // and must leave the URL box at "a.htm".
                ui().answerFile({site + "/a.htm"});
                Gui::click(child(url, HotspotLinkDialog::BrowsePageButton));
                ui().cancelFile();
                Gui::click(child(url, HotspotLinkDialog::FavoritesButton));
                expect(child<QComboBox>(url, HotspotLinkDialog::UrlBox)->currentText() == "a.htm", "the page browsed for, kept by a cancelled picker");
                expectFocus(HotspotLinkDialog::UrlBox, "focus back in the URL");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                return url.result();
            };
            // Rectangle (50,10)–(70,30) linked to a.htm.
            clickImage(d, QPoint(50, 10));
            clickImage(d, QPoint(70, 30));
            // Rectangle (100,10)–(120,30) linked to b.htm with target _blank.
            urlStep = answerUrl("b.htm", "_blank");
            clickImage(d, QPoint(100, 10));
            clickImage(d, QPoint(120, 30));
            // ShapeLabel(2) is the polygon. Its fourth click, beside the first point, ends it and
            // opens the URL dialog, which makes three hotspots.
            Gui::click(child<ClickLabel>(d, ImageMapWizard::ShapeLabel(2)));
            urlStep = answerUrl("c.htm");
            for (const QPoint p : {QPoint(150, 10), QPoint(190, 10), QPoint(170, 60), QPoint(152, 11)})
                clickImage(d, p);
            expect(d.AreaLines().size() == 3, "three hotspots");
            // (170, 10) lies on the polygon's edge from (150, 10) to (190, 10).
            expect(child<HotspotCanvas>(d, ImageMapWizard::DrawingPicture)->Surface().pixelColor(170, 10) == QColor(125, 0, 0),
                   "the polygon drawn");
            // Undo removes the polygon and redraws the canvas from the remaining hotspots. This
            // clears the polygon's edge and the outline of the cancelled rectangle at (20, 10),
            // and redraws the kept rectangles' edges at (60, 10) and (110, 30).
            Gui::click(child<QPushButton>(d, ImageMapWizard::UndoButton));
            expect(d.AreaLines().size() == 2, "Undo leaves two");
            const QImage surface = child<HotspotCanvas>(d, ImageMapWizard::DrawingPicture)->Surface();
            expect(surface.pixelColor(170, 10) == QColor(Qt::white) && surface.pixelColor(20, 10) == QColor(Qt::white),
                   "the polygon and the cancelled outline wiped");
            expect(surface.pixelColor(60, 10) == QColor(125, 0, 0) && surface.pixelColor(110, 30) == QColor(125, 0, 0),
                   "the two rectangles drawn again");
            Gui::click(child<QPushButton>(d, ImageMapWizard::DoneButton));
            return d.result();
        };
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // Only the two rectangles remain; the second keeps its target.
        QCOMPARE(box->Text(), QString("<HTML><BODY>\r\n<MAP NAME=\"nav\">\r\n"
                                      "<AREA SHAPE=\"Rect\" COORDS=\"50,10 70,30\" HREF=\"a.htm\">\r\n"
                                      "<AREA SHAPE=\"Rect\" COORDS=\"100,10 120,30\" HREF=\"b.htm\" TARGET=\"_blank\">\r\n"
                                      "</MAP>\r\n<IMG SRC=\"images/top.gif\" WIDTH=\"200\" HEIGHT=\"80\" BORDER=\"0\" "
                                      "USEMAP=\"#nav\">\r\n\r\n</BODY></HTML>"));
    }

    // Esc closes the wizard from either page without writing anything and
    // gives the focus to the document.
    void escapeWritesNothing_data()
    {
        // One row closes the wizard on the picture page, the other on the drawing page.
        QTest::addColumn<bool>("drawing");
        QTest::newRow("page 1") << false;
        QTest::newRow("page 2") << true;
    }
    void escapeWritesNothing()
    {
        QFETCH(bool, drawing);
        TextControl* box = start();
        wizardStep = [&](QDialog& dialog) {
            auto& d = static_cast<ImageMapWizard&>(dialog);
            if (drawing)
                toDrawing(d, site + "/images/top.gif");
            else
                Gui::showActive(d);
            // Esc goes to the focused control and closes the wizard.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            return d.result();
        };
        openWizard();
        QCOMPARE(box->Text(), kPage);
        // The main window is activated so that focusWidget reports its focus. That focus must be
        // the text box or a child of it.
        QApplication::setActiveWindow(session.window.get());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && (focus == box || box->isAncestorOf(focus)), qPrintable(focus ? focus->objectName() : "none"));
    }
};

// The .moc file included below supplies the meta-object code for the Q_OBJECT class declared in
// this .cpp.
CORVANE_TEST_MAIN(TestImageMapWizard)
#include "test_imagemapwizard.moc"
