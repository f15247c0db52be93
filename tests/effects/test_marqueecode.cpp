// The MARQUEE element and the fragments its lists choose.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "effects/MarqueeCode.h"

class TestMarqueeCode : public QObject {
    Q_OBJECT

private slots:
    // element sets TagCase for each row, so the preferences are reset after every test function.
    void cleanup() { prefs = Preferences{}; }

    void element_data()
    {
        QTest::addColumn<int>("tagCase");
        QTest::addColumn<QStringList>("fields");   // name=value pairs of MarqueeSettings
        QTest::addColumn<QString>("expected");
        // With only the text set, the element still carries DIRECTION, BEHAVIOR and LOOP. The "no
        // loop" row shows that an empty loopFragment drops LOOP, so LOOP=Infinite here comes from
        // the settings' default fragment.
        QTest::newRow("only a text") << 1 << QStringList{"text=Hello"}
                                     << "<MARQUEE DIRECTION=\"Right\" BEHAVIOR=Scroll LOOP=Infinite>Hello</MARQUEE>";
        // rightToLeft switches DIRECTION from "Right" to "Left" and changes nothing else.
        QTest::newRow("right to left") << 1 << QStringList{"text=Hi", "rtl=1"}
                                       << "<MARQUEE DIRECTION=\"Left\" BEHAVIOR=Scroll LOOP=Infinite>Hi</MARQUEE>";
        // The order is fixed: direction, then the align, behavior and loop fragments pasted in as
        // given with their leading blank, then the quoted sizes, SCROLLAMOUNT, SCROLLDELAY and
        // BGCOLOR, which gets a "#" in front of the colour.
        QTest::newRow("every attribute, in order")
            << 1
            << QStringList{"text=News", "align= ALIGN=Middle", "behavior= BEHAVIOR=Slide", "loop= LOOP=5",
                           "width=200", "height=50", "vspace=3", "hspace=4", "amount=6", "delay=85",
                           "background=FF0000"}
            << "<MARQUEE DIRECTION=\"Right\" ALIGN=Middle BEHAVIOR=Slide LOOP=5 WIDTH=\"200\" HEIGHT=\"50\" "
               "VSPACE=\"3\" HSPACE=\"4\" SCROLLAMOUNT=\"6\" SCROLLDELAY=\"85\" BGCOLOR=\"#FF0000\">News</MARQUEE>";
        // Tag case 0 lowers the tag, the attribute names and the values, so FF0000 becomes ff0000.
        // The marquee text and the markup inside it keep their case.
        QTest::newRow("lower case: attributes and values, not the text")
            << 0
            << QStringList{"text=Big NEWS <B>Today</B>", "width=200", "height=50", "background=FF0000",
                           "align= ALIGN=Bottom"}
            << "<marquee direction=\"right\" align=bottom behavior=scroll loop=infinite width=\"200\" height=\"50\" "
               "bgcolor=\"#ff0000\">Big NEWS <B>Today</B></marquee>";
        // An empty loop fragment leaves LOOP out altogether.
        QTest::newRow("no loop") << 1 << QStringList{"text=x", "loop="}
                                 << "<MARQUEE DIRECTION=\"Right\" BEHAVIOR=Scroll>x</MARQUEE>";
    }
    void element()
    {
        QFETCH(int, tagCase);
        QFETCH(QStringList, fields);
        QFETCH(QString, expected);
        prefs.TagCase = tagCase;
        MarqueeSettings settings;
        for (const QString& field : fields) {
            // The row is split at its first "=", so "align= ALIGN=Middle" gives the name "align"
            // and the value " ALIGN=Middle".
            const QString name = field.section('=', 0, 0);
            const QString value = field.section('=', 1);
            // "rtl" sets the flag whatever its value, and a name that is not listed is ignored.
            if (name == "text") settings.text = value;
            else if (name == "rtl") settings.rightToLeft = true;
            else if (name == "align") settings.alignFragment = value;
            else if (name == "behavior") settings.behaviorFragment = value;
            else if (name == "loop") settings.loopFragment = value;
            else if (name == "width") settings.width = value;
            else if (name == "height") settings.height = value;
            else if (name == "vspace") settings.vspace = value;
            else if (name == "hspace") settings.hspace = value;
            else if (name == "amount") settings.scrollAmount = value;
            else if (name == "delay") settings.scrollDelay = value;
            else if (name == "background") settings.background = value;
        }
        QCOMPARE(MarqueeElement(settings), expected);
    }

    void fragments()
    {
        // "None" gives no fragment, and a "(Default)" suffix is dropped from the chosen word.
        QCOMPARE(MarqueeAlignFragment("None"), QString());
        QCOMPARE(MarqueeAlignFragment("Top"), QString(" ALIGN=Top"));
        QCOMPARE(MarqueeAlignFragment("Bottom(Default)"), QString(" ALIGN=Bottom"));
        QCOMPARE(MarqueeBehaviorFragment("Scroll(Default)"), QString(" BEHAVIOR=Scroll"));
        QCOMPARE(MarqueeBehaviorFragment("Alternate"), QString(" BEHAVIOR=Alternate"));
        // A picked "None" gives nothing, while the typed version below writes "None" literally.
        QCOMPARE(MarqueeLoopFragmentPicked("None"), QString());
        QCOMPARE(MarqueeLoopFragmentPicked("Infinite"), QString(" LOOP=Infinite"));
        // Typed: whatever the box holds, but nothing for an empty box.
        QCOMPARE(MarqueeLoopFragmentTyped("None"), QString(" LOOP=None"));
        QCOMPARE(MarqueeLoopFragmentTyped("5"), QString(" LOOP=5"));
        QCOMPARE(MarqueeLoopFragmentTyped(""), QString());
    }
};

CORVANE_TEST_MAIN(TestMarqueeCode)
#include "test_marqueecode.moc"
