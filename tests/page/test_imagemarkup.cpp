// The IMG tag with its generated name, link and mouse-over script; the
// reading of an IMG tag for Edit Tag; the alignment chooser's table.

#include "TestEnvironment.h"
#include "ImageFixtures.h"

#include "core/AlignChooser.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "page/ImageMarkup.h"

#include <QImageReader>

// Lets ImageTagFields serve as a QTest data column.
Q_DECLARE_METATYPE(ImageTagFields)

namespace {
// Every time is taken on one fixed day, whose day number's whole part is 46367.
QDateTime at(int h, int m, int s)
{
    return QDateTime(QDate(2026, 12, 11), QTime(h, m, s));
}
} // namespace

class TestImageMarkup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The fixed clock gives img2638 as the generated name in every worked example.
        SetClock([] { return at(14, 23, 45); });
    }
    void cleanup()
    {
        // prefs.TagCase is put back to 0, lower case, because several tests change it.
        SetClock({});
        prefs.TagCase = 0;
    }

    void theWorkedExamples_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<ImageTagFields>("fields");
        QTest::addColumn<QString>("markup");
        ImageTagFields plain;
        plain.Src = "pic.gif";
        // With only a file, NAME and ID both get the generated name, and ALT="" and BORDER="0" are
        // still written.
        QTest::newRow("only the file") << true << plain << "<IMG SRC=\"pic.gif\" NAME=\"img2638\"  ID=\"img2638\" ALT=\"\" BORDER=\"0\">";

        ImageTagFields over;
        over.Src = "images/logo.gif";
        over.MouseOverImage = "images/logo2.gif";
        over.AltText = "Logo";
        // "Left" gives ALIGN="Left", as in the alignment table.
        over.AlignAttribute = AlignChooser::AttributeFor("Left");
        over.Width = "120";
        // A mouse-over picture is wrapped in A HREF="#". Its onMouseover and onMouseout swap src
        // through the generated name.
        QTest::newRow("mouse-over without a link")
            << true << over
            << "<A HREF=\"#\" onMouseover=\"img2638.src='images/logo2.gif'\" onMouseout=\"img2638.src='images/logo.gif'\">"
               "<IMG SRC=\"images/logo.gif\" NAME=\"img2638\"  ID=\"img2638\" ALT=\"Logo\" ALIGN=\"Left\" WIDTH=\"120\" "
               "BORDER=\"0\"></A>";

        ImageTagFields apostrophe;
        apostrophe.Src = "Tom's.gif";
        apostrophe.MouseOverImage = "Tom's 2.gif";
        // The apostrophe is escaped with a backslash inside the script strings but left as it is
        // in SRC; lower case leaves the onMouseover spelling alone.
        QTest::newRow("mouse-over file names with an apostrophe")
            << false << apostrophe
            << "<a href=\"#\" onMouseover=\"img2638.src='Tom\\'s 2.gif'\" onMouseout=\"img2638.src='Tom\\'s.gif'\">"
               "<img src=\"Tom's.gif\" name=\"img2638\"  id=\"img2638\" alt=\"\" border=\"0\"></a>";

        ImageTagFields video;
        video.Src = "pic.gif";
        video.VideoFile = "clip.avi";
        video.Loop = "Infinite";
        video.Controls = true;
        video.IsMap = true;
        video.UseMap = true;
        video.MapName = "nav";
        video.LinkUrl = "page.htm";
        // With a video, LOOP is lower-cased to "infinite", an empty Start gives "false" and
        // Controls gives controller="true". ismap is bare and usemap gets a "#". The link wraps
        // the IMG.
        QTest::newRow("video, maps and a link, lower case")
            << false << video
            << "<a href=\"page.htm\"><img src=\"pic.gif\" name=\"img2638\"  id=\"img2638\" dynsrc=\"clip.avi\" loop=\"infinite\" "
               "start=\"false\" controller=\"true\" alt=\"\" border=\"0\" ismap usemap=\"#nav\"></a>";

        // This row checks several rules at once. VideoFile and Loop are trimmed (" 3 " becomes
        // "3") and the cleared link drops the A. "Bottom(Default)" writes Bottom and "#Nav" gains
        // another "#". Only START and ALIGN follow the tag case; file names and ALT keep theirs.
        ImageTagFields everything = video;
        everything.LinkUrl.clear();
        everything.VideoFile = " Clip.AVI ";
        everything.Loop = " 3 ";
        everything.Start = "FileOpen";
        everything.Controls = false;
        everything.AltText = "Our Team";
        everything.LowSrc = "Low.gif";
        everything.Height = "40";
        everything.Border = "2";
        everything.VSpace = "4";
        everything.HSpace = "6";
        everything.AlignAttribute = AlignChooser::AttributeFor("Bottom(Default)");
        everything.MapName = "#Nav";
        QTest::newRow("every attribute, upper case")
            << true << everything
            << "<IMG SRC=\"pic.gif\" NAME=\"img2638\"  ID=\"img2638\" LOWSRC=\"Low.gif\" DYNSRC=\"Clip.AVI\" LOOP=\"3\" "
               "START=\"FileOpen\" CONTROLLER=\"FALSE\" ALT=\"Our Team\" ALIGN=\"Bottom\" HEIGHT=\"40\" BORDER=\"2\" "
               "VSPACE=\"4\" HSPACE=\"6\" ISMAP USEMAP=\"##Nav\">";
        QTest::newRow("every attribute, lower case")
            << false << everything
            << "<img src=\"pic.gif\" name=\"img2638\"  id=\"img2638\" lowsrc=\"Low.gif\" dynsrc=\"Clip.AVI\" loop=\"3\" "
               "start=\"fileopen\" controller=\"false\" alt=\"Our Team\" align=\"bottom\" height=\"40\" border=\"2\" "
               "vspace=\"4\" hspace=\"6\" ismap usemap=\"##Nav\">";

        // The video's values belong to the video: nothing of them without a file.
        ImageTagFields noVideo = plain;
        // Without a video file, Loop, Start and Controls are all dropped, while the link stays as
        // given.
        noVideo.Loop = "5";
        noVideo.Start = "MouseOver";
        noVideo.Controls = true;
        noVideo.LinkUrl = "Next.HTM";
        QTest::newRow("no video file, a link")
            << false << noVideo << "<a href=\"Next.HTM\"><img src=\"pic.gif\" name=\"img2638\"  id=\"img2638\" alt=\"\" border=\"0\"></a>";
        // A loop of blanks trims to LOOP="" but is still written, since a video file is set.
        ImageTagFields blanks = plain;
        blanks.VideoFile = "v.avi";
        blanks.Loop = "  ";
        QTest::newRow("a loop of blanks")
            << true << blanks
            << "<IMG SRC=\"pic.gif\" NAME=\"img2638\"  ID=\"img2638\" DYNSRC=\"v.avi\" LOOP=\"\" START=\"FALSE\" "
               "CONTROLLER=\"FALSE\" ALT=\"\" BORDER=\"0\">";
    }
    void theWorkedExamples()
    {
        QFETCH(bool, upper);
        QFETCH(ImageTagFields, fields);
        QFETCH(QString, markup);
        // TagCase 1 is upper case and 0 is lower case.
        prefs.TagCase = upper ? 1 : 0;
        QCOMPARE(BuildImageMarkup(fields), markup);
    }

    void theGeneratedName_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("dayNumber");
        QTest::addColumn<QString>("name");
        // 14:23:45 is second 51825, and 51825 / 86400 = 0.5998263889, the fraction shown. Row by
        // row: the six o'clock name is the last four digits of 21600. If img2638 is already used,
        // in any letter case, the name becomes img1825 from 51825. If that is used too, the next
        // number follows. A longer name or a file name containing img2638 does not count as a use.
        QTest::newRow("afternoon") << at(14, 23, 45) << "" << "46367.5998263889" << "img2638";
        // The four characters would hold the point: the second of the day (21600) instead.
        QTest::newRow("six o'clock") << at(6, 0, 0) << "" << "46367.25" << "img1600";
        QTest::newRow("midnight") << at(0, 0, 0) << "" << "46367" << "img0000";
        QTest::newRow("taken as a NAME") << at(14, 23, 45) << "<IMG NAME=\"IMG2638\">" << "46367.5998263889" << "img1825";
        QTest::newRow("taken as an ID, then the next")
            << at(14, 23, 45) << "<img id=img2638><img name='img1825'>" << "46367.5998263889" << "img1826";
        QTest::newRow("only a longer name") << at(14, 23, 45) << "<img name=\"img26381\" src=\"img2638.gif\">"
                                            << "46367.5998263889" << "img2638";
    }
    void theGeneratedName()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, page);
        QFETCH(QString, dayNumber);
        QFETCH(QString, name);
        QCOMPARE(DayNumberText(when), dayNumber);
        QCOMPARE(ImageName(when, page), name);
    }

    // Edit Tag: what the tag fills in, and a tag written back keeps what the
    // dialog does not show.
    void readingAnEditedTag()
    {
        // The tag may be given with or without its opening '<'; alignIndex indexes
        // AlignChooser::Entries().
        ImageTagReading r = ReadImageTag("IMG SRC=\"a.gif\" WIDTH=\"5\" ALIGN=\"Left\">");
        QCOMPARE(r.fields.Src, QString("a.gif"));
        QCOMPARE(r.fields.Width, QString("5"));
        QCOMPARE(AlignChooser::Entries().value(r.alignIndex), QString("Left"));

        // Values in double quotes, single quotes or none, and a bare ismap.
        r = ReadImageTag("<img src=logo.gif lowsrc='lo.gif' name=\"roll\" class=\"pic\" align=\"bottom\" dynsrc=\"v.avi\" "
                         "loop=3 start=\"MouseOver\" controller=\"true\" usemap=\"#nav\" ismap alt=\"Logo\" border=0 "
                         "vspace=1 hspace=2 height=9 style=\"margin: 0\">");
        const ImageTagFields& f = r.fields;
        // "bottom" chooses the Bottom(Default) entry whatever its letter case.
        QCOMPARE(AlignChooser::Entries().value(r.alignIndex), QString("Bottom(Default)"));
        QVERIFY(f.Controls && f.UseMap && f.IsMap);
        // The name is kept, the id stays empty because none was given, and the map name loses its
        // '#'.
        QCOMPARE(QStringList({f.Src, f.LowSrc, f.KeptName, f.KeptId, f.VideoFile, f.Loop, f.Start, f.MapName, f.AltText,
                              f.Border, f.VSpace, f.HSpace, f.Height}),
                 QStringList({"logo.gif", "lo.gif", "roll", "", "v.avi", "3", "MouseOver", "nav", "Logo", "0", "1", "2", "9"}));
        // Attributes the dialog does not know are gathered in order, each with a leading space, so
        // they can be written back.
        QCOMPARE(f.OtherAttributes, QString(" class=\"pic\" style=\"margin: 0\""));

        // Controls read from either attribute; a map name loses only a number sign.
        QVERIFY(!ReadImageTag("IMG SRC=x.gif DYNSRC=v.avi CONTROLLER=\"FALSE\">").fields.Controls);
        QVERIFY(ReadImageTag("IMG SRC=x.gif DYNSRC=v.avi CONTROLS=\"1\">").fields.Controls);
        // Only a leading '#' is removed, so a path before it stays.
        QCOMPARE(ReadImageTag("IMG SRC=x.gif USEMAP=\"maps.htm#nav\">").fields.MapName, QString("maps.htm#nav"));
        // "ismap" inside a value does not set IsMap.
        QVERIFY(!ReadImageTag("IMG SRC=\"ismap.gif\">").fields.IsMap);

        prefs.TagCase = 0;
        // "Center" is not a chooser entry, so alignIndex is -1. The value is still written back
        // after ALT, the kept name fills both name and id, and class comes last.
        r = ReadImageTag("IMG src=\"b.gif\" name=\"roll\" class=\"pic\" align=\"Center\">");
        QCOMPARE(r.alignIndex, -1);
        QCOMPARE(BuildImageMarkup(r.fields),
                 QString("<img src=\"b.gif\" name=\"roll\"  id=\"roll\" alt=\"\" align=\"Center\" border=\"0\" class=\"pic\">"));
    }

    void theAlignmentTable_data()
    {
        using namespace AlignChooser;
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<unsigned>("shown");
        QTest::addColumn<int>("textTop");
        QTest::addColumn<int>("boxTop");
        QTest::addColumn<QString>("explanation");
        // The parts shown for the in-line alignments; the margin alignments add Leftimage2 or
        // Rightimage to margin instead, without Redtext.
        const unsigned line = Redtext | Toplabel | RedLegend | BlueLegend | Explanation | Leftimage;
        const unsigned margin = Toplabel | RedLegend | BlueLegend | Explanation;
        // None writes no attribute and shows no preview part.
        QTest::newRow("None") << "None" << "" << 0u << 675 << 360 << "";
        QTest::newRow("Top") << "Top" << " ALIGN=\"Top\"" << line << 675 << 360
                             << "Aligns the top of the image with the top of the tallest item (image, text, etc.) in the line.";
        QTest::newRow("Middle") << "Middle" << " ALIGN=\"Middle\"" << line << 360 << 270
                                << "Aligns the baseline of the text with the middle of the image.";
        QTest::newRow("Bottom(Default)") << "Bottom(Default)" << " ALIGN=\"Bottom\"" << line << 360 << 180
                                         << "Aligns the bottom of the image with the baseline of the text.";
        QTest::newRow("Left") << "Left" << " ALIGN=\"Left\"" << (margin | Leftimage2) << 575 << 360
                              << "Aligns image to the left margin and wraps multiple lines of text next to (to the right of) the image.";
        QTest::newRow("Right") << "Right" << " ALIGN=\"Right\"" << (margin | Rightimage) << 575 << 360
                               << "Aligns image to the right margin and wraps multiple lines of text next to (to the left of) the image.";
        QTest::newRow("Texttop") << "Texttop" << " ALIGN=\"Texttop\"" << line << 675 << 675
                                 << "Aligns the top of the image with the top of the tallest text in the line.";
        QTest::newRow("Absmiddle") << "Absmiddle" << " ALIGN=\"Absmiddle\"" << line << 360 << 600
                                   << "Aligns the middle of the image with the middle of the largest item in the line.";
        QTest::newRow("Baseline") << "Baseline" << " ALIGN=\"Baseline\"" << line << 360 << 180
                                  << "Aligns the bottom of the image with the baseline of the text.";
        QTest::newRow("Absbottom") << "Absbottom" << " ALIGN=\"Absbottom\"" << line << 360 << 840
                                   << "Aligns the bottom of the image with the bottom of the lowest item in the line.";
    }
    void theAlignmentTable()
    {
        QFETCH(QString, entry);
        QFETCH(QString, attribute);
        QFETCH(unsigned, shown);
        QFETCH(int, textTop);
        QFETCH(int, boxTop);
        QFETCH(QString, explanation);
        QCOMPARE(AlignChooser::AttributeFor(entry), attribute);
        const AlignChooser::Preview p = AlignChooser::PreviewFor(ImageAlignScene(), entry);
        QCOMPARE(p.shown, shown);
        QCOMPARE(p.toplabelTop, textTop);
        QCOMPARE(p.leftimageTop, boxTop);
        QCOMPARE(p.explanation, explanation);
        const bool margin = entry == "Left" || entry == "Right";
        // The margin entries get longer neighbouring text, to show text wrapping beside the image.
        QCOMPARE(p.toplabelText, QString(margin ? "This is neighboring text and more text." : "This is neighboring text."));
        // The entry an ALIGN value chooses, whatever its letter case.
        QCOMPARE(AlignChooser::Entries().value(AlignChooser::EntryIndexFor(AlignChooser::ValueFor(entry).toLower())),
                 entry == "None" ? QString() : entry);
    }

    void theFixturePicturesCanBeRead()
    {
        const QString folder = TestEnvironment::current().newFolder("pictures");
        // With the default colour, the pixel at (150, 3) of the written GIF reads back as (40,
        // 120, 200).
        QVERIFY(Fixtures::WriteGif(folder + "/a.gif", 300, 7));
        QVERIFY(Fixtures::WriteJpeg(folder + "/b.jpg", 5, 4));
        QCOMPARE(QImageReader(folder + "/a.gif").read().size(), QSize(300, 7));
        QCOMPARE(QImageReader(folder + "/a.gif").read().pixelColor(150, 3), QColor(40, 120, 200));
        QCOMPARE(QImageReader(folder + "/b.jpg").read().size(), QSize(5, 4));
    }
};

CORVANE_TEST_MAIN(TestImageMarkup)
#include "test_imagemarkup.moc"
