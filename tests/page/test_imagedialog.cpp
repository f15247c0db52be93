// The Insert Image dialog on a running main window: opened from the Insert
// menu, the Insert toolbar and Edit Tag, filled as a user fills it.

#include "DialogSession.h"
#include "core/DialogNames.h"
#include "GuiDriver.h"
#include "ImageFixtures.h"

#include "core/AlignChooser.h"
#include "core/FileControls.h"
#include "core/Folders.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "core/UpDown.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/MainToolbars.h"
#include "page/ImageDialog.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using Gui::child;

namespace {
// A page with HEAD and BODY and CR LF line ends. The caret positions in the tests point into it.
const QString kPage = QStringLiteral("<HTML><HEAD></HEAD><BODY>\r\nText\r\n</BODY></HTML>");

// Returns the texts in row order, so row() below gives -1 for a name that is not listed.
QStringList items(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
} // namespace

class TestImageDialog : public QObject, public DialogSession {
    Q_OBJECT
    QString site;

    // The settings are written before session.start(), so the started session reads this tag case
    // and these folders. The image folder starts as site/images and the working folder as
    // site/docs.
    void start(bool upper = true)
    {
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        Settings::Save("Directory", "ImageDirectory", site + "/images");
        Settings::Save("Directory", "WorkingDirectory", site + "/docs");
        session.start();
    }
    // The active document saved as site/page.htm, holding the text with the caret placed.
    TextControl* savedPage(const QString& text, int caret, int selected = 0)
    {
        // The answer is queued before Save As is triggered, so the save dialog receives
        // site/page.htm. Image names are then made relative to site, as in images/B.JPG.
        ui().answerFile({site + "/page.htm"});
        session.active()->Action(MenuItem::SaveAs)->trigger();
        TextControl* box = session.active()->textControl();
        box->setText(text);
        box->setSelStart(caret);
        box->setSelLength(selected);
        // With the undo buffer emptied here, one Undo after the insert must bring back exactly the
        // text set above.
        box->EmptyUndoBuffer();
        return box;
    }
    // Clicks the tab bar itself rather than setting the index, so the tab changes as it would for
    // a user. The tests then check where focus lands.
    static void clickTab(QDialog& d, int index)
    {
        auto* tabs = child<QTabWidget>(d, ImageDialog::PageTabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    }
    static int row(QListWidget* list, const QString& name)
    {
        return items(list).indexOf(name);
    }

private slots:
    void initTestCase()
    {
        // photo.jpeg, notes.txt and broken.gif are all written to the images folder. Yet the first
        // list shows only a.gif, B.JPG and broken.gif, so the starting file pattern leaves
        // notes.txt and photo.jpeg out.
        site = TestEnvironment::current().newFolder("site");
        QDir().mkpath(site + "/images");
        QDir().mkpath(site + "/docs");
        QVERIFY(Fixtures::WriteGif(site + "/images/a.gif", 3, 2));
        QVERIFY(Fixtures::WriteJpeg(site + "/images/B.JPG", 5, 4));
        QVERIFY(Fixtures::WriteFile(site + "/images/broken.gif", "not a picture"));
        QVERIFY(Fixtures::WriteFile(site + "/images/notes.txt", "notes"));
        QVERIFY(Fixtures::WriteJpeg(site + "/images/photo.jpeg", 2, 2));
        QVERIFY(Fixtures::WriteFile(site + "/docs/next.htm", "<p>next</p>"));
        QVERIFY(Fixtures::WriteFile(site + "/clip.avi", "clip"));
        QVERIFY(Fixtures::WriteFile(site + "/site.url", "[InternetShortcut]\r\nURL=http://example.com/\r\n"));
    }
    void init()
    {
        reset();
        focusName = &Gui::focusedControlName;   // the text box of an editable list stands for the list
        // Every test runs at the same fixed time. Each inserted tag below expects the same NAME
        // and ID, img2638.
        SetClock([] { return QDateTime(QDate(2026, 12, 11), QTime(14, 23, 45)); });
    }
    void cleanup()
    {
        // The session is finished before the clock is given back its default with an empty
        // function.
        finish();
        SetClock({});
    }

    // The file list on the image folder: a click previews and measures a
    // picture; a file that is no picture clears what an earlier one showed.
    void pickingFromTheFileList()
    {
        start();
        // The caret sits at the start of "Text" inside BODY, and the tag is inserted right there.
        TextControl* box = savedPage(kPage, int(kPage.indexOf("Text")));
        // The handler is registered before the menu action opens the dialog. Its return value
        // becomes the dialog's result.
        ui().onDialog(ImageDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            expect(d.windowTitle() == "Insert Image", "caption");
            expectFocus(ImageDialog::ImageFileBox, "the dialog starts in the file name");
            auto* tabs = child<QTabWidget>(d, ImageDialog::PageTabs);
            const QStringList captions = {" Select image ", " Alternatives and Layout ", " Link to URL ", " Advanced ", " Special Effects "};
            for (int i = 0; i < captions.size(); ++i)
                expect(tabs->tabText(i) == captions[i] && !tabs->tabToolTip(i).isEmpty(), "tab " + captions[i]);
            auto* files = child<FileListBox>(d, ImageDialog::FileList);
            expect(items(files) == QStringList({"a.gif", "B.JPG", "broken.gif"}), "the list: " + items(files).join(" "));
            expect(!child(d, ImageDialog::PictureWidthLabel)->isVisible(), "no size before a preview");

            // OK without a file name: the message, the first tab, the file name box.
            clickTab(d, 1);
            expectFocus(ImageDialog::AltTextBox, "the second tab starts in the alternative text");
            Gui::click(child(d, ImageDialog::OkButton));
            expect(ui().lastMessage() == "Please enter image filename in the box below.", "the empty file name message");
            expect(tabs->currentIndex() == 0, "back on the first tab");
            expectFocus(ImageDialog::ImageFileBox, "focus after the message");

            Gui::clickRow(files, row(files, "B.JPG"));
            expect(child<QLineEdit>(d, ImageDialog::ImageFileBox)->text() == "images/B.JPG", "the file name relative to the page");
            expect(child<QLineEdit>(d, ImageDialog::WidthBox)->text() == "5" && child<QLineEdit>(d, ImageDialog::HeightBox)->text() == "4", "the size");
            expect(child<QLabel>(d, ImageDialog::PictureWidthLabel)->text() == "Image width (pixels):  5"
                       && child<QLabel>(d, ImageDialog::PictureHeightLabel)->text() == "Image height (pixels):  4"
                       && child(d, ImageDialog::PictureWidthLabel)->isVisible(),
                   "the size captions");
            expectFocus(ImageDialog::FileList, "the focus stays on the list");
            Gui::grab(&d, "frmImage-select");
            Gui::clickRow(files, row(files, "broken.gif"));
            // A file that is not a picture clears the preview picture, the size captions and the
            // width box together.
            expect(child<QLabel>(d, ImageDialog::PicturePreview)->pixmap().isNull() && !child(d, ImageDialog::PictureWidthLabel)->isVisible()
                       && child<QLineEdit>(d, ImageDialog::WidthBox)->text().isEmpty(),
                   "a file that is no picture clears the preview and the size");
            expect(child<QLabel>(d, ImageDialog::PicturePreview)->text() == "broken.gif\nis not a picture."
                       && child(d, ImageDialog::PicturePreview)->isVisible(),
                   "and says that it is not a picture: " + child<QLabel>(d, ImageDialog::PicturePreview)->text());
            Gui::grab(&d, "frmImage-not-a-picture");
            Gui::clickRow(files, row(files, "a.gif"));
            // The last picture clicked is the one remembered and later inserted.
            expect(child<QLineEdit>(d, ImageDialog::WidthBox)->text() == "3" && shared.CurrentImageFile == site + "/images/a.gif",
                   "the picture clicked last");
            // Another kind of file: only the folder and the file are noted.
            files->setPattern("*.*");
            Gui::clickRow(files, row(files, "notes.txt"));
            expect(shared.CurrentFolder == site + "/images/" && shared.CurrentFile == site + "/images/notes.txt",
                   "the folder and file of any click");
            // Clicking notes.txt under "*.*" leaves the file box and width at a.gif.
            expect(child<QLineEdit>(d, ImageDialog::ImageFileBox)->text() == "images/a.gif" && child<QLineEdit>(d, ImageDialog::WidthBox)->text() == "3",
                   "another kind of file changes nothing else");
            Gui::click(child(d, ImageDialog::OkButton));
            return d.result();
        });
        session.active()->Action(MenuItem::Image)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // The inserted tag carries the 3 by 2 size measured from a.gif.
        QCOMPARE(box->Text(), QString("<HTML><HEAD></HEAD><BODY>\r\n<IMG SRC=\"images/a.gif\" NAME=\"img2638\"  ID=\"img2638\" "
                                      "ALT=\"\" WIDTH=\"3\" HEIGHT=\"2\" BORDER=\"0\">Text\r\n</BODY></HTML>"));
        // The image folder remains the folder the picture was picked from.
        QCOMPARE(prefs.ImageDirectory, site + "/images");
        box->Undo();
        QCOMPARE(box->Text(), kPage);
    }

    // Every tab, from the Insert toolbar's button.
    void everyTabFromTheToolbar()
    {
        start();
        TextControl* box = savedPage(kPage, 3);   // the caret in the head: the image goes after the BODY tag
        ui().onDialog(ImageDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            Gui::typeHere("pic.gif");
            // On a saved page a typed name is resolved beside the page, giving site/pic.gif.
            expect(shared.CurrentImageFile == site + "/pic.gif", "typing names the image beside the page");
            clickTab(d, 1);
            Gui::typeHere("Logo");
            // Three clicks on the border's up button give BORDER="3" in the tag.
            for (int i = 0; i < 3; ++i)
                Gui::click(child(*child(d, ImageDialog::BorderUpDown), UpDown::UpButton));
            auto* align = child<QComboBox>(d, ImageDialog::AlignBox);
            // The preview stays empty until an alignment is chosen.
            expect(!child(d, AlignPreviewFrame::RedBoxLabel)->isVisible() && !child(d, AlignPreviewFrame::ExplanationLabel)->isVisible(), "an empty preview at first");
            expect(Gui::choose(align, "Absmiddle"), "Absmiddle chosen");
            expect(child(d, AlignPreviewFrame::RedBoxLabel)->isVisible() && child(d, AlignPreviewFrame::BlueBoxLabel)->y() == 600 / 15,
                   "the blue box beside the middle of the red one");
            expect(child<QLabel>(d, AlignPreviewFrame::ExplanationLabel)->text() == "Aligns the middle of the image with the middle of the largest item in the line.",
                   "the explanation");
            Gui::grab(&d, "frmImage-layout");
            expect(Gui::choose(align, "Left"), "Left chosen");
            // Left shows the image at the margin with its legends and hides the red box.
            expect(!child(d, AlignPreviewFrame::RedBoxLabel)->isVisible() && child(d, AlignPreviewFrame::LeftBlueBoxLabel)->isVisible() && child(d, AlignPreviewFrame::RedLegendLabel)->isVisible(),
                   "Left: the box at the margin, no red box, the legends");
            clickTab(d, 2);
            expectFocus(ImageDialog::LinkBox, "the link tab starts in the link");
            Gui::typeHere("next.htm");
            Gui::grab(&d, "frmImage-link");
            clickTab(d, 3);
            expectFocus(ImageDialog::VideoFileBox, "the advanced tab starts in the video file");
            expect(!child(d, ImageDialog::MapNameBox)->isEnabled(), "no map name without USEMAP");
            // Ticking USEMAP both enables the map name and moves focus to it.
            Gui::click(child(d, ImageDialog::UseMapCheck));
            expect(child(d, ImageDialog::MapNameBox)->isEnabled() && child(d, ImageDialog::MapNameLabel)->isEnabled(), "USEMAP enables the map name");
            expectFocus(ImageDialog::MapNameBox, "and goes to it");
            Gui::typeHere("nav");
            Gui::grab(&d, "frmImage-advanced");
            clickTab(d, 4);
            expectFocus(ImageDialog::MouseOverImageBox, "the effects tab starts in the mouse-over image");
            Gui::typeHere("over.gif");
            Gui::grab(&d, "frmImage-effects");
            Gui::click(child(d, ImageDialog::HelpButton));
            // After Help, the dialog is made active again. Return in the mouse-over box then
            // accepts the dialog, as the inserted text shows.
            Gui::showActive(d);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return d.result();
        });
        // The Image button is found by its caption on the Insert toolbar, and it must be enabled
        // before it is triggered.
        QAction* button = session.window->toolbars()->Button(Gui::child<QToolBar>(*session.window, MainToolbars::InsertToolbar), "Image");
        QVERIFY(button && button->isEnabled());
        button->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // With the caret in the head, the tag goes after the BODY line, preceded by one more CR
        // LF. The link wraps the image, and the mouse-over handlers swap its src through the
        // image's NAME. There is no WIDTH or HEIGHT, since a typed name is not measured.
        QCOMPARE(box->Text(), QString("<HTML><HEAD></HEAD><BODY>\r\n\r\n<A HREF=\"next.htm\" onMouseover=\"img2638.src='over.gif'\" "
                                      "onMouseout=\"img2638.src='pic.gif'\"><IMG SRC=\"pic.gif\" NAME=\"img2638\"  ID=\"img2638\" "
                                      "ALT=\"Logo\" ALIGN=\"Left\" BORDER=\"3\" USEMAP=\"#nav\"></A>\r\nText\r\n</BODY></HTML>"));
        // The typed link is saved as the first favourite URL.
        QCOMPARE(Settings::Read("Favorite URLs", "URL1", ""), QString("next.htm"));
        // The Help button opened the help window on this dialog's topic.
        QCOMPARE(session.window->findChild<HelpWindow*>()->Topic(), 650);
    }

    // An untitled page gets bare names; Cancel inserts nothing.
    void untitledPageAndCancel()
    {
        start();
        // The page is never saved, so it has no file name to make image names relative to.
        TextControl* box = session.active()->textControl();
        box->setText(kPage);
        ui().onDialog(ImageDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            auto* files = child<FileListBox>(d, ImageDialog::FileList);
            Gui::clickRow(files, row(files, "a.gif"));
            expect(child<QLineEdit>(d, ImageDialog::ImageFileBox)->text() == "a.gif", "a bare file name");
            Gui::typeInto(child(d, ImageDialog::ImageFileBox), "b.gif");
            // Unlike on a saved page, a typed name on an untitled page is not resolved.
            expect(shared.CurrentImageFile.isEmpty(), "typing in an untitled page names no image");
            Gui::click(child(d, ImageDialog::CancelButton));
            return d.result();
        });
        session.active()->Action(MenuItem::Image)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), kPage);
        // Cancel leaves Edit Tag mode at 0 and the text untouched.
        QCOMPARE(shared.EditTagMode, 0);
    }

    // An include file or fragment without BODY: the image goes where the
    // caret is, in place of the selection (OK wrote nothing there), and one
    // Undo takes it back.
    void aFragmentWithoutABody()
    {
        start();
        const QString fragment = "<P>Old text</P>";
        // Caret 3 with length 3 selects "Old" in "<P>Old text</P>", and the tag replaces that
        // selection.
        TextControl* box = savedPage(fragment, 3, 3);
        ui().onDialog(ImageDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            auto* files = child<FileListBox>(d, ImageDialog::FileList);
            Gui::clickRow(files, row(files, "a.gif"));
            Gui::click(child(d, ImageDialog::OkButton));
            return d.result();
        });
        session.active()->Action(MenuItem::Image)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), QString("<P><IMG SRC=\"images/a.gif\" NAME=\"img2638\"  ID=\"img2638\" ALT=\"\" WIDTH=\"3\" "
                                      "HEIGHT=\"2\" BORDER=\"0\"> text</P>"));
        box->Undo();
        QCOMPARE(box->Text(), fragment);
    }

    // The browse buttons, the favourites and the free images.
    void browsing()
    {
        start();
        savedPage(kPage, 0);
        ui().onDialog(ImageDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 2);
            // Each answer is queued before the button that opens the file dialog is clicked.
            ui().answerFile({site + "/docs/next.htm"});
            Gui::click(child(d, ImageDialog::BrowseLinkButton));
            // The last recorded request shows the folder and filter the browse opened with.
            const FileDialogRequest link = ui().fileRequests.back();
            expect(link.initialFolder == site + "/images" && link.filters.value(link.filterIndex).startsWith("HTML Files"),
                   "the link browse starts in the image folder on HTML files");
            expect(child<QComboBox>(d, ImageDialog::LinkBox)->currentText() == "docs/next.htm", "the link relative to the page");
            expect(prefs.ImageDirectory == site + "/docs", "the working folder becomes the image folder");
            // The shortcut file's URL= line supplies the address put in the link box.
            ui().answerFile({site + "/site.url"});
            Gui::click(child(d, ImageDialog::FavoritesButton));
            expect(child<QComboBox>(d, ImageDialog::LinkBox)->currentText() == "http://example.com/", "the favourite's address");
            expectFocus(ImageDialog::LinkBox, "focus after the favourite");

            clickTab(d, 0);
            // The next file dialog is cancelled, so the image box and the image folder stay as
            // they were.
            ui().cancelFile();
            Gui::click(child(d, ImageDialog::BrowseImageButton));
            expect(ui().fileRequests.back().initialFolder == site + "/docs", "the image browse starts in the new image folder");
            expect(child<QLineEdit>(d, ImageDialog::ImageFileBox)->text().isEmpty() && prefs.ImageDirectory == site + "/docs",
                   "a cancelled browse changes nothing");
            ui().answerFile({site + "/images/B.JPG"});
            Gui::click(child(d, ImageDialog::BrowseImageButton));
            expect(child<QLineEdit>(d, ImageDialog::ImageFileBox)->text() == "images/B.JPG" && child<QLineEdit>(d, ImageDialog::HeightBox)->text() == "4",
                   "the chosen picture, previewed and measured");
            // After an image browse the folder is stored with a trailing slash, and the comparison
            // depends on that form.
            expect(prefs.ImageDirectory == site + "/images/", "its folder becomes the image folder");
            expectFocus(ImageDialog::ImageFileBox, "focus after the image browse");
            ui().answerFile({site + "/images/broken.gif"});
            Gui::click(child(d, ImageDialog::BrowseImageButton));
            expect(child<QLabel>(d, ImageDialog::PicturePreview)->text() == "broken.gif\nis not a picture.",
                   "a browsed file that is no picture is said to be none");

            clickTab(d, 3);
            ui().answerFile({site + "/clip.avi"});
            Gui::click(child(d, ImageDialog::BrowseVideoButton));
            expect(child<QLineEdit>(d, ImageDialog::VideoFileBox)->text() == "clip.avi", "the video clip");
            expectFocus(ImageDialog::VideoFileBox, "focus after the video browse");

            clickTab(d, 0);
            Gui::click(child(d, ImageDialog::FreeImagesButton));
            auto* files = child<FileListBox>(d, ImageDialog::FileList);
            // The free-images button switches the list to the program's own images folder and
            // stores that folder as the image folder.
            expect(files->Path() == ResourcePath("images") && prefs.ImageDirectory == files->Path(), "the free images");
            expect(items(files).contains("bullet_blue.gif") && items(files).contains("sky.jpg"), "our own pictures listed");
            Gui::click(child(d, ImageDialog::CancelButton));
            return d.result();
        });
        session.active()->Action(MenuItem::Image)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }

    // Edit Tag: the tag's values prefilled; OK replaces the tag, also right
    // after the BODY tag, keeping its name, class and unknown alignment.
    void editTagOnAnImage_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("align");
        QTest::addColumn<QString>("written");
        // Upper case: NAME and ID are added with the fixed-time name, ALT and BORDER are filled
        // in, and ALIGN moves ahead of WIDTH.
        QTest::newRow("upper") << true << "<BODY>\r\n" << "<IMG SRC=\"a.gif\" WIDTH=\"5\" ALIGN=\"Left\">" << "\r\n</BODY>"
                               << "Left" << "<IMG SRC=\"a.gif\" NAME=\"img2638\"  ID=\"img2638\" ALT=\"\" ALIGN=\"Left\" WIDTH=\"5\" BORDER=\"0\">";
        // A tag right after BODY: its name "roll" is reused for the id, and class goes last. The
        // lower-case "bottom" is shown as "Bottom(Default)" in the list.
        QTest::newRow("after the body tag, lower")
            << false << "<body>" << "<img src=\"b.gif\" name=\"roll\" class=\"pic\" align=\"bottom\" usemap=\"#nav\">" << "</body>"
            << "Bottom(Default)" << "<img src=\"b.gif\" name=\"roll\"  id=\"roll\" alt=\"\" align=\"bottom\" border=\"0\" usemap=\"#nav\" class=\"pic\">";
        // "Center" is not offered in the list, so the box stays empty, yet the value is written
        // back unchanged. The id x also becomes the name.
        QTest::newRow("an alignment the list lacks")
            << false << "<p>" << "<img src=\"c.gif\" id=\"x\" align=\"Center\">" << "</p>" << ""
            << "<img src=\"c.gif\" name=\"x\"  id=\"x\" alt=\"\" align=\"Center\" border=\"0\">";
    }
    void editTagOnAnImage()
    {
        QFETCH(bool, upper);
        QFETCH(QString, before);
        QFETCH(QString, tag);
        QFETCH(QString, after);
        QFETCH(QString, align);
        QFETCH(QString, written);
        start(upper);
        // The selection covers exactly the tag, and OK replaces that text.
        TextControl* box = savedPage(before + tag + after, int(before.size()), int(tag.size()));
        // Edit Tag mode is set before the dialog opens and must be back at 0 once it closes.
        shared.EditTagMode = 1;
        ui().onDialog(ImageDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // ReadImageTag's reading of the same tag is the yardstick for the prefilled fields.
            const ImageTagReading reading = ReadImageTag(tag);
            expect(child<QLineEdit>(d, ImageDialog::ImageFileBox)->text() == reading.fields.Src, "the file read");
            expect(child<QLineEdit>(d, ImageDialog::WidthBox)->text() == reading.fields.Width, "the width read");
            expect(child<QComboBox>(d, ImageDialog::AlignBox)->currentText() == align, "the alignment chosen: " + align);
            expect(child<QCheckBox>(d, ImageDialog::UseMapCheck)->isChecked() == reading.fields.UseMap
                       && child(d, ImageDialog::MapNameBox)->isEnabled() == reading.fields.UseMap,
                   "the map name read");
            if (!align.isEmpty())
                expect(!child(d, AlignPreviewFrame::ExplanationLabel)->isHidden(), "the preview of the alignment read");
            Gui::click(child(d, ImageDialog::OkButton));
            return d.result();
        });
        // The tag is passed without its opening "<".
        QVERIFY(Dialogs::Open(DialogName::EditTagImage, tag.mid(1)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), before + written + after);
        QCOMPARE(shared.EditTagMode, 0);
        // One Undo must restore the original tag.
        box->Undo();
        QCOMPARE(box->Text(), before + tag + after);
    }
};

CORVANE_TEST_MAIN(TestImageDialog)
#include "test_imagedialog.moc"
