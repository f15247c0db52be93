// The background sound, multimedia object, date stamp and XML declaration
// dialogs on a running main window, with a recording sound player.

#include "DialogSession.h"
#include "core/DialogNames.h"
#include "ModalDialogSteps.h"

#include "core/DialogParts.h"
#include "core/DialogRegistry.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "effects/AppletDialog.h"
#include "effects/BackgroundSoundDialog.h"
#include "effects/DateStamp.h"
#include "effects/DateStampDialog.h"
#include "effects/MultimediaObjectDialog.h"
#include "effects/ScriptTagsDialog.h"
#include "effects/SoundPlayback.h"
#include "effects/XmlDocumentDialog.h"
#include "mainwindow/HelpWindow.h"
#include "core/MenuItemNames.h"
#include "mainwindow/MainToolbars.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

using Steps::child;

namespace {

// Records every path it is asked to play instead of playing it. initTestCase installs it as the
// sound player, so the tests can check which file the Play buttons used.
class RecordingPlayer : public SoundPlayer {
public:
    void Play(const QString& path) override { played << path; }
    QStringList played;
};

// The twelve characters "<HTML><HEAD>" put offset 12 inside the HEAD, just before TITLE.
const QString kPage = QStringLiteral("<HTML><HEAD><TITLE>x</TITLE></HEAD>\r\n<BODY>\r\nText\r\n</BODY></HTML>");
} // namespace

class TestObjectDialogs : public QObject, public DialogSession {
    Q_OBJECT
    RecordingPlayer player;
    // A fresh folder for each test function, named after it. The file requests that browse answers
    // return paths inside this folder.
    QString folder;

    // Browses for a file of the folder with the dialog's browse button.
    void browse(QDialog& d, const QString& button, const QString& name)
    {
        // The answer is queued before the click because the click is what makes the file request.
        // An empty name makes that request come back cancelled.
        if (name.isEmpty())
            ui().cancelFile();
        else
            ui().answerFile({folder + "/" + name});
        Steps::click(child(d, button));
    }

private slots:
    void initTestCase() { SetSoundPlayer(&player); }
    // Removes the recording player so that no later code plays through it once these tests end.
    void cleanupTestCase() { SetSoundPlayer(nullptr); }
    void init()
    {
        reset();
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        player.played.clear();
        // Each test function gets its own folder, so browsed paths from different tests never mix.
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
    }
    void cleanup()
    {
        finish();
        // An empty function restores the normal clock after aDateStamp has fixed the time.
        SetClock({});
    }

    void theMenuItems()
    {
        session.start();
        // Both items are enabled just after start, before this test opens any document.
        for (QLatin1StringView name : {MenuItem::SoundOrMultimediaObject, MenuItem::DateAndTimeStamp})
            QVERIFY2(session.active()->Action(name)->isEnabled(), name.data());
        QVERIFY(Dialogs::IsRegistered(DialogName::BackgroundSound));
    }

    void aBackgroundSound()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // The caret sits in the HEAD. Typing "y" there gives the box an undo step, which a refused
        // OK must keep.
        TextControl* box = document(kPage, 12);   // the caret in the HEAD
        box->setSelText("y");
        ui().onDialog(BackgroundSoundDialog::WindowName, [&](QDialog& d) {
            // If the dialog never shows, -1 is returned as its result and the checks are skipped.
            if (!Steps::show(d))
                return -1;
            expect(child<QLabel>(d, DialogPart::HeadingLabel)->text() == "Background Sound", "heading");
            expectFocus(BackgroundSoundDialog::SoundFileBox, "focus at opening");
            expect(!child(d, BackgroundSoundDialog::PlayButton)->isEnabled(), "play disabled at opening");
            Steps::typeInto(d, BackgroundSoundDialog::LoopBox, "3");
            Steps::click(child(d, BackgroundSoundDialog::OkButton));
            // OK with an empty file box shows this message and leaves the dialog open with its
            // entries.
            expect(ui().lastMessage() == "Please enter sound filename in the box below.", "no file");
            expectFocus(BackgroundSoundDialog::SoundFileBox, "focus after the message");
            expect(d.isVisible() && child<QComboBox>(d, BackgroundSoundDialog::LoopBox)->currentText() == "3",
                   "entries kept");
            expect(box->CanUndo(), "a refused OK keeps the undo history");
            // An upper-case .WAV extension still counts as a wave file, so Play becomes enabled.
            browse(d, BackgroundSoundDialog::BrowseButton, "intro.WAV");
            expect(child<QLineEdit>(d, BackgroundSoundDialog::SoundFileBox)->text() == "intro.WAV"
                   && child(d, BackgroundSoundDialog::PlayButton)->isEnabled(),
                   "a wave file: play enabled");
            // Plays the browsed wave file. The path recorded here is the one checked after the
            // dialog closes.
            Steps::click(child(d, BackgroundSoundDialog::PlayButton));
            // Choosing a MIDI file disables Play again.
            browse(d, BackgroundSoundDialog::BrowseButton, "theme.mid");
            expect(!child(d, BackgroundSoundDialog::PlayButton)->isEnabled(), "a MIDI file: play disabled");
            browse(d, BackgroundSoundDialog::BrowseButton, "intro.wav");
            // A cancelled browse leaves the previous file and Play's state as they were.
            browse(d, BackgroundSoundDialog::BrowseButton, "");
            expect(child<QLineEdit>(d, BackgroundSoundDialog::SoundFileBox)->text() == "intro.wav"
                   && child(d, BackgroundSoundDialog::PlayButton)->isEnabled(),
                   "a cancelled browse changes nothing");
            // The filter that the last file request starts with is the WAV one.
            expect(ui().fileRequests.back().filters.value(ui().fileRequests.back().filterIndex).startsWith("WAV Files"),
                   "wave files offered first");
            Steps::grab(d, "BGSound");
            Steps::click(child(d, BackgroundSoundDialog::OkButton));
            return d.result();
        });
        QVERIFY(Dialogs::Open(DialogName::BackgroundSound));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // An untitled page: the file is played from the folder it was browsed in.
        QCOMPARE(player.played, QStringList{folder + "/intro.WAV"});
        // The BGSOUND tag goes on a new line after BODY, not at the caret in the HEAD, and SRC
        // holds only the file name.
        QCOMPARE(box->Text(), QString("<HTML><HEAD>y<TITLE>x</TITLE></HEAD>\r\n<BODY>\r\n\r\n<BGSOUND SRC=\"intro.wav\" "
                                      "LOOP=\"3\">\r\nText\r\n</BODY></HTML>"));
    }

    void anEmbeddedObject()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // The caret is placed at the start of "Text" in the body.
        TextControl* box = document(kPage, int(kPage.indexOf("Text")));
        box->setSelText("y");
        ui().onDialog(MultimediaObjectDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(child<QLabel>(d, DialogPart::HeadingLabel)->text() == "Embed Sound/Multimedia object", "heading");
            // Both lists start with nothing chosen, so CONTROLS and ALIGN appear only once
            // something is picked.
            expect(child<QComboBox>(d, MultimediaObjectDialog::ControlsBox)->currentIndex() == -1
                   && child<QComboBox>(d, MultimediaObjectDialog::AlignBox)->currentIndex() == -1,
                   "nothing chosen in the lists");
            Steps::typeInto(d, MultimediaObjectDialog::WidthBox, "320");
            Steps::click(child(d, MultimediaObjectDialog::OkButton));
            expect(ui().lastMessage() == "Please enter object to be embedded in the box below.", "no file");
            expect(d.isVisible() && child<QLineEdit>(d, MultimediaObjectDialog::WidthBox)->text() == "320",
                   "entries kept");
            // The refused OK leaves the undo step from typing "y" in place.
            expect(box->CanUndo(), "the undo buffer is left alone");
            browse(d, MultimediaObjectDialog::BrowseButton, "intro.swf");
            // A Flash file disables Play.
            expect(!child(d, MultimediaObjectDialog::PlayButton)->isEnabled(), "Flash: play disabled");
            // A mixed-case .Wav counts as a wave file, so the Play click below records this path.
            browse(d, MultimediaObjectDialog::BrowseButton, "Ding.Wav");
            Steps::click(child(d, MultimediaObjectDialog::PlayButton));
            // Typing replaces the browsed name, and the typed relative path is what goes into SRC.
            Steps::typeInto(d, MultimediaObjectDialog::FileBox, "media/clip.avi");
            Steps::typeInto(d, MultimediaObjectDialog::HeightBox, "240");
            // Picking "Small" is written as CONTROLS="SMALLCONSOLE".
            expect(Steps::choose(child<QComboBox>(d, MultimediaObjectDialog::ControlsBox), "Small"), "controls chosen");
            expect(Steps::choose(child<QComboBox>(d, MultimediaObjectDialog::AlignBox), "Middle"), "alignment chosen");
            Steps::tick(child<QCheckBox>(d, MultimediaObjectDialog::AutostartCheck));
            Steps::typeInto(d, MultimediaObjectDialog::AltTextBox, "Intro clip");
            Steps::grab(d, "EMBEDITEM");
            // Help opens a help window at topic 22, checked after the dialog closes, and leaves
            // the dialog open for OK.
            Steps::click(child(d, MultimediaObjectDialog::HelpButton));
            Steps::click(child(d, MultimediaObjectDialog::OkButton));
            return d.result();
        });
        session.active()->Action(MenuItem::SoundOrMultimediaObject)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(player.played, QStringList{folder + "/Ding.Wav"});
        // EMBED goes in at the caret, straight after the typed "y" with no line break. Its
        // attributes follow the order SRC, WIDTH, HEIGHT, ALIGN, CONTROLS, AUTOSTART, ALT.
        QCOMPARE(box->Text(), QString("<HTML><HEAD><TITLE>x</TITLE></HEAD>\r\n<BODY>\r\ny<EMBED SRC=\"media/clip.avi\" WIDTH=\"320\" "
                                      "HEIGHT=\"240\" ALIGN=\"Middle\" CONTROLS=\"SMALLCONSOLE\" AUTOSTART=\"TRUE\" ALT=\"Intro "
                                      "clip\">Text\r\n</BODY></HTML>"));
        QCOMPARE(session.window->findChild<HelpWindow*>()->Topic(), 22);
    }

    void aDateStamp()
    {
        const QDateTime when(QDate(2003, 7, 3), QTime(9, 5));
        // A fixed clock makes the stamp repeatable.
        SetClock([when] { return when; });
        // The selection covers "[old]", which the stamp replaces, leaving "A" and "B" around it.
        TextControl* box = document("A[old]B", 1, 5);
        ui().onDialog(DateStampDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(d.windowTitle() == "Insert Date and Time Stamp", "caption");
            expectFocus(DateStampDialog::PrecedingTextBox, "focus at opening");
            expect(child<QLineEdit>(d, DateStampDialog::PrecedingTextBox)->selectedText() == "This page last updated",
                   "the preceding text selected");
            auto* formats = child<QComboBox>(d, DateStampDialog::FormatBox);
            expect(formats->count() == 8 && formats->currentIndex() == 0, "eight entries, the first chosen");
            formats->setCurrentIndex(-1);   // a state a user cannot reach: the list always has a choice
            Steps::click(child(d, DateStampDialog::OkButton));
            // Without a chosen format, OK shows this message and the dialog stays open.
            expect(ui().lastMessage() == "Select a Date/Time format." && d.isVisible(), "no format");
            expect(Steps::choose(formats, "5/28/01 10:30 PM"), "the combined format");
            Steps::typeInto(d, DateStampDialog::PrecedingTextBox, "Updated:");
            Steps::grab(d, "DateTime");
            Steps::click(child(d, DateStampDialog::OkButton));
            return d.result();
        });
        session.active()->Action(MenuItem::DateAndTimeStamp)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // The expected stamp is built with the system locale by the same function, so this check
        // holds in any locale.
        const QString stamp = DateStamp::Stamp("Updated:", "5/28/01 10:30 PM", when, QLocale::system());
        QCOMPARE(box->Text(), "A" + stamp + "B");
        // Under a C or English locale, 3 July 2003 at 9:05 gives a two-digit day and an hour
        // padded with a blank.
        if (QLocale::system().language() == QLocale::C || QLocale::system().language() == QLocale::English)
            QCOMPARE(stamp, QString("Updated: 7/03/03  9:05 AM"));
    }

    void aNewXmlDocument_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void aNewXmlDocument()
    {
        QFETCH(bool, ok);
        // No document is opened first, so the XML item makes the new document itself.
        MainWindow& window = session.start();
        ui().onDialog(XmlDocumentDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(d.windowTitle() == "New XML document", "caption");
            expect(child<QComboBox>(d, XmlDocumentDialog::VersionBox)->currentText() == "1.0", "version 1.0");
            Steps::grab(d, "frmXMLdoc");
            // The blanks typed around 1.1 are trimmed from the written version.
            Steps::typeInto(child<QComboBox>(d, XmlDocumentDialog::VersionBox)->lineEdit(), " 1.1 ");
            Steps::tick(child<QCheckBox>(d, XmlDocumentDialog::StandaloneCheck));
            Steps::typeInto(d, XmlDocumentDialog::StyleSheetBox, "style.css");
            Steps::click(child(d, ok ? DialogPart::OkButton : DialogPart::CancelButton));
            return d.result();
        });
        // The XML item is found through the File toolbar's menu.
        QAction* item = window.toolbars()->MenuItem(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "XML");
        QVERIFY(item);
        item->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // OK writes the declaration, the stylesheet line and an empty line. Cancel leaves the new
        // document empty.
        QCOMPARE(session.active()->textControl()->Text(),
                 QString(ok ? "<?xml version=\"1.1\" standalone=\"yes\"?>\r\n<?xml-stylesheet type=\"text/css\" href=\"style.css\"?>"
                              "\r\n\r\n"
                            : ""));
        QVERIFY(session.active()->IsUntitled());
        // Even after the insertion, the new document counts as untitled and unmodified.
        QVERIFY(!Documents().Slot(session.active()->Tag()).Modified);
    }

    // Alt+H presses Help on every page: no field caption shares its letter.
    void altHOpensTheHelp_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("tab");
        // For the applet dialog, the second tab is chosen first so that Alt+H is tried on that
        // page as well. A tab of -1 keeps the opening page.
        QTest::newRow("applet layout") << QString(MenuItem::JavaApplet) << QString(AppletDialog::WindowName) << 1;
        QTest::newRow("multimedia object") << QString(MenuItem::SoundOrMultimediaObject)
                                           << QString(MultimediaObjectDialog::WindowName) << -1;
        QTest::newRow("script tags") << QString(MenuItem::ScriptTags) << QString(ScriptTagsDialog::WindowName) << -1;
    }
    void altHOpensTheHelp()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(int, tab);
        document(kPage, 0);
        // Stays -2 until the dialog reports its HelpContextID.
        int topic = -2;
        ui().onDialog(window, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            if (tab >= 0)
                d.findChild<QTabWidget*>()->setCurrentIndex(tab);
            topic = d.property("HelpContextID").toInt();
            // A button's access key clicks it a moment later; a shared key only moves the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
            // Waits up to five seconds for the help window to show the dialog's topic.
            expect(QTest::qWaitFor([&] { return helpTopicShown() == topic; }, 5000), QString("help topic %1 shown, not %2").arg(topic).arg(helpTopicShown()));
            // The dialog is rejected, so nothing is inserted into the page.
            return int(QDialog::Rejected);
        });
        menuItem(item)->trigger();
        QVERIFY(ui().dialogsShown.contains(window));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }

    // Enter at once takes the offered version; typing a stylesheet and
    // Enter takes that too.
    void aNewXmlDocumentByKeys_data()
    {
        QTest::addColumn<QString>("stylesheet");
        QTest::addColumn<QString>("text");
        // Enter at once gives version 1.0 with standalone="no" and no stylesheet line.
        QTest::newRow("Enter at once") << "" << "<?xml version=\"1.0\" standalone=\"no\"?>\r\n\r\n";
        // An .xsl name gives type "text/xsl", where a .css name gave "text/css".
        QTest::newRow("stylesheet") << "a.xsl"
                                    << "<?xml version=\"1.0\" standalone=\"no\"?>\r\n"
                                       "<?xml-stylesheet type=\"text/xsl\" href=\"a.xsl\"?>\r\n\r\n";
    }
    void aNewXmlDocumentByKeys()
    {
        QFETCH(QString, stylesheet);
        QFETCH(QString, text);
        MainWindow& window = session.start();
        ui().onDialog(XmlDocumentDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(Gui::focusedControlName() == XmlDocumentDialog::VersionBox, "focus in the version box");
            if (!stylesheet.isEmpty()) {
                // Two Tabs take the focus from the version box to the stylesheet box.
                for (int i = 0; i < 2; ++i)
                    QTest::keyClick(Gui::focused(), Qt::Key_Tab);
                expect(Gui::focusedName() == XmlDocumentDialog::StyleSheetBox, "Tab reaches the stylesheet box");
                QTest::keyClicks(Gui::focused(), stylesheet);
            }
            // Return presses the dialog's default button, which closes it and writes the text
            // below.
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
            expect(!d.isVisible(), "Enter closes the dialog");
            return d.result();
        });
        window.toolbars()->MenuItem(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "XML")->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(session.active()->textControl()->Text(), text);
    }
};

CORVANE_TEST_MAIN(TestObjectDialogs)
#include "test_objectdialogs.moc"
