// The tags of the sound and multimedia dialogs, the date stamp, the XML
// declaration, and the file a play button plays.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "effects/DateStamp.h"
#include "effects/ObjectMarkup.h"
#include "effects/SoundPlayback.h"
#include "effects/XmlDeclaration.h"

using namespace ObjectMarkup;

// Each test sets prefs.TagCase itself, since the preference is shared and keeps whatever the
// previous test left: 1 gives upper-case names, 0 lower-case.
class TestObjectMarkup : public QObject {
    Q_OBJECT

    static const QLocale& english()
    {
        // A fixed US English locale keeps weekday and month names and AM/PM in the stamps
        // independent of the machine's locale.
        static const QLocale locale(QLocale::English, QLocale::UnitedStates);
        return locale;
    }

private slots:
    void backgroundSounds()
    {
        prefs.TagCase = 1;
        // An empty loop value is written as 1; any other value, even None, is copied as typed.
        QCOMPARE(BgSound("sounds/intro.wav", ""), QString("<BGSOUND SRC=\"sounds/intro.wav\" LOOP=\"1\">"));
        QCOMPARE(BgSound("sounds/intro.wav", "None"), QString("<BGSOUND SRC=\"sounds/intro.wav\" LOOP=\"None\">"));
        prefs.TagCase = 0;
        QCOMPARE(BgSound("sounds/intro.wav", "Infinite"), QString("<bgsound src=\"sounds/intro.wav\" loop=\"Infinite\">"));
        // Leading blanks in the source and loop values are kept, not trimmed.
        QCOMPARE(BgSound(" A.WAV", " 3"), QString("<bgsound src=\" A.WAV\" loop=\" 3\">"));
    }

    void embeddedObjects_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("controls");
        QTest::addColumn<QString>("align");
        QTest::addColumn<bool>("autostart");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("expected");
        // Upper case orders SRC, WIDTH, HEIGHT, ALIGN, CONTROLS, AUTOSTART, ALT; lower case moves
        // alt up to follow src and lowers the align and controls values too. Small controls become
        // SMALLCONSOLE, and a false loop flag writes nothing.
        QTest::newRow("worked example, upper")
            << true << "320" << "Small" << "Middle" << true << false << "Intro clip"
            << "<EMBED SRC=\"media/clip.avi\" WIDTH=\"320\" HEIGHT=\"240\" ALIGN=\"Middle\" CONTROLS=\"SMALLCONSOLE\" "
               "AUTOSTART=\"TRUE\" ALT=\"Intro clip\">";
        QTest::newRow("worked example, lower")
            << false << "320" << "Small" << "Middle" << true << false << "Intro clip"
            << "<embed src=\"media/clip.avi\" alt=\"Intro clip\" width=\"320\" height=\"240\" align=\"middle\" "
               "controls=\"smallconsole\" autostart=\"true\">";
        // Hidden replaces CONTROLS by HIDDEN="TRUE"; empty width, align and alt are left out.
        QTest::newRow("hidden, no controls") << true << "" << "Hidden" << "" << false << true << ""
                                             << "<EMBED SRC=\"media/clip.avi\" HEIGHT=\"240\" HIDDEN=\"TRUE\" LOOP=\"TRUE\">";
        // Normal becomes CONSOLE; in upper case the align value keeps its typed case.
        QTest::newRow("normal controls") << true << "" << "Normal" << "Bottom" << false << false << ""
                                         << "<EMBED SRC=\"media/clip.avi\" HEIGHT=\"240\" ALIGN=\"Bottom\" CONTROLS=\"CONSOLE\">";
        // Typed alt and width text, such as Our Clip and 50%, keep their case in lower-case mode.
        QTest::newRow("typed values keep their case, lower")
            << false << "50%" << "Hidden" << "Top" << false << true << "Our Clip"
            << "<embed src=\"media/clip.avi\" alt=\"Our Clip\" width=\"50%\" height=\"240\" align=\"top\" hidden=\"true\" "
               "loop=\"true\">";
    }
    void embeddedObjects()
    {
        QFETCH(bool, upper);
        QFETCH(QString, width);
        QFETCH(QString, controls);
        QFETCH(QString, align);
        QFETCH(bool, autostart);
        QFETCH(bool, loop);
        QFETCH(QString, alt);
        QFETCH(QString, expected);
        prefs.TagCase = upper ? 1 : 0;
        // The braced fields go in the order source, width, height, alt, controls, align,
        // autostart, loop; the height is 240 in every row.
        QCOMPARE(Embed({"media/clip.avi", width, "240", alt, controls, align, autostart, loop}), expected);
    }

    void anEmbeddedFileAlone()
    {
        prefs.TagCase = 1;
        // With every optional field empty and both flags false, only SRC is written.
        QCOMPARE(Embed({"sound.mid", {}, {}, {}, {}, {}, false, false}), QString("<EMBED SRC=\"sound.mid\">"));
    }

    void dateStamps_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("expected");
        const QDateTime example(QDate(2002, 5, 28), QTime(22, 30));
        const QDateTime july(QDate(2003, 7, 3), QTime(9, 5));
        // The entry picks a format by its shape only; the date printed comes from when, so the
        // example's Monday becomes Tuesday for 28 May 2002.
        QTest::newRow("weekday") << "Monday, May 28, 2002" << example << "Tuesday, May 28, 2002";
        QTest::newRow("m/dd/yy") << "5/28/02" << example << "5/28/02";
        QTest::newRow("dd/m/yy") << "28/5/02" << example << "28/5/02";
        QTest::newRow("month day year") << "May 28, 2002" << example << "May 28, 2002";
        QTest::newRow("day month year") << "28 May 2002" << example << "28 May 2002";
        QTest::newRow("month year") << "May 2002" << example << "May 2002";
        QTest::newRow("time") << "10:30 PM" << example << "10:30 PM";
        // Date and time are joined by two spaces, and the entry's 01 becomes 02 from when.
        QTest::newRow("date and time") << "5/28/01 10:30 PM" << example << "5/28/02  10:30 PM";
        // The month-name format pads the day (July 03), while the numeric format pads neither
        // month nor hour: 7/03/03 and 9:05 AM.
        QTest::newRow("July, leading zero on the day") << "May 28, 2002" << july << "July 03, 2003";
        QTest::newRow("July, date and time") << "5/28/01 10:30 PM" << july << "7/03/03  9:05 AM";
        // Hour 0 prints as 12 with AM: 00:07 gives 12:07 AM.
        QTest::newRow("noon is PM, midnight 12 AM") << "10:30 PM" << QDateTime(QDate(2003, 7, 3), QTime(0, 7)) << "12:07 AM";
    }
    void dateStamps()
    {
        QFETCH(QString, entry);
        QFETCH(QDateTime, when);
        QFETCH(QString, expected);
        // Stamp puts one space between the caption and the date, even when the caption is empty.
        QCOMPARE(DateStamp::Stamp("This page last updated", entry, when, english()), "This page last updated " + expected);
    }

    void dateStampDetails()
    {
        QCOMPARE(DateStamp::Entries().size(), 8);
        const QDateTime noon(QDate(2003, 7, 3), QTime(12, 0));
        // Noon keeps hour 12 and falls in PM.
        QCOMPARE(DateStamp::Stamp("", "10:30 PM", noon, english()), QString(" 12:00 PM"));
        // Names and separators come from the locale; AM and PM stay in capitals.
        const QLocale german(QLocale::German, QLocale::Germany);
        // In the pattern, dddd is the weekday name, dd the padded day, mmmm the month name and
        // yyyy the four-digit year: Donnerstag, 03 Juli 2003 with the German locale.
        QCOMPARE(DateStamp::Format("dddd, dd mmmm yyyy", noon, german), QString("Donnerstag, 03 Juli 2003"));
        QCOMPARE(DateStamp::Format("m/dd/yy h:mm AM/PM", noon, german), QString("7.03.03 12:00 PM"));
    }

    void xmlDeclarations_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QString>("stylesheet");
        QTest::addColumn<QString>("expected");
        // Every expected text ends in CR LF and an empty CR LF line; a stylesheet adds its own
        // line before that, and standalone writes yes or no.
        QTest::newRow("plain") << "1.0" << false << "" << "<?xml version=\"1.0\" standalone=\"no\"?>\r\n\r\n";
        QTest::newRow("css") << "1.0" << true << "style.css"
                             << "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<?xml-stylesheet type=\"text/css\" "
                                "href=\"style.css\"?>\r\n\r\n";
        // An empty version becomes 1.0; the stylesheet type is text/xsl unless the name contains
        // .css.
        QTest::newRow("no version, xsl") << "" << false << "books.xsl"
                                         << "<?xml version=\"1.0\" standalone=\"no\"?>\r\n<?xml-stylesheet type=\"text/xsl\" "
                                            "href=\"books.xsl\"?>\r\n\r\n";
        QTest::newRow("trimmed version") << " 1.1 " << false << "" << "<?xml version=\"1.1\" standalone=\"no\"?>\r\n\r\n";
        // Blanks only trim to an empty version, which is written empty: the 1.0 default applies
        // only to an entry that is empty as given.
        QTest::newRow("blanks only") << "  " << false << "" << "<?xml version=\"\" standalone=\"no\"?>\r\n\r\n";
        // The .css match is case-sensitive: site.CSS is taken as XSL.
        QTest::newRow("capital CSS is xsl") << "1.0" << false << "site.CSS"
                                            << "<?xml version=\"1.0\" standalone=\"no\"?>\r\n<?xml-stylesheet type=\"text/xsl\" "
                                               "href=\"site.CSS\"?>\r\n\r\n";
        // .css may appear anywhere in the name, not just at its end.
        QTest::newRow(".css anywhere") << "1.0" << false << "a.css.xsl"
                                       << "<?xml version=\"1.0\" standalone=\"no\"?>\r\n<?xml-stylesheet type=\"text/css\" "
                                          "href=\"a.css.xsl\"?>\r\n\r\n";
    }
    void xmlDeclarations()
    {
        QFETCH(QString, version);
        QFETCH(bool, standalone);
        QFETCH(QString, stylesheet);
        QFETCH(QString, expected);
        QCOMPARE(XmlDeclaration(version, standalone, stylesheet), expected);
    }

    void theFileAPlayButtonPlays_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("browsed");
        QTest::addColumn<QString>("expected");
        // A relative typed path is resolved against a saved document's folder, with .. steps
        // collapsed, and the browsed folder is ignored.
        QTest::newRow("beside a saved page") << "sounds/intro.wav" << "/site/page.htm" << "/elsewhere" << "/site/sounds/intro.wav";
        QTest::newRow("above a saved page") << "../intro.wav" << "/site/sub/page.htm" << "" << "/site/intro.wav";
        // An Untitled document has no folder, so the browsed folder is used instead.
        QTest::newRow("untitled: the browsed folder") << "intro.wav" << "Untitled:1" << "/music" << "/music/intro.wav";
        // An absolute typed path comes back unchanged.
        QTest::newRow("an absolute path") << "/tmp/a.wav" << "/site/page.htm" << "/music" << "/tmp/a.wav";
    }
    void theFileAPlayButtonPlays()
    {
        QFETCH(QString, typed);
        QFETCH(QString, document);
        QFETCH(QString, browsed);
        QFETCH(QString, expected);
        QCOMPARE(SoundFileToPlay(typed, document, browsed), expected);
    }
};

CORVANE_TEST_MAIN(TestObjectMarkup)
#include "test_objectmarkup.moc"
