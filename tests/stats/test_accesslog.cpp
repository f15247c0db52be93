// Counting an access log's lines and writing the statistics page.

#include "TestEnvironment.h"

#include "stats/AccessLog.h"
#include "stats/StatsReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <string>

namespace {

// The counts that are not zero, in a fixed order: "total 1; hour 14; day 3 ...".
QString describe(const AccessLogCounts& c)
{
    // Starts from "total N" and adds each nonzero entry, leaving out "xN" for a count of 1. For
    // example, HourHits[14] of 1 gives "hour 14" and MonthHits[5] of 3 gives "month 5 x3". The
    // lambda works with any table that has size() and indexing.
    QStringList parts{QStringLiteral("total %1").arg(c.TotalHits)};
    const auto table = [&parts](const char* name, const auto& counts) {
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i] != 0)
                parts << (counts[i] == 1 ? QStringLiteral("%1 %2").arg(name).arg(i)
                                         : QStringLiteral("%1 %2 x%3").arg(name).arg(i).arg(counts[i]));
    };
    table("hour", c.HourHits);
    table("day", c.DayHits);
    table("month", c.MonthHits);
    table("netscape", c.NetscapeHits);
    table("explorer", c.ExplorerHits);
    // Names in row order: row i of OsHits prints as os[i], and the same holds for DomainHits
    // below.
    const char* os[] = {"Windows 3.x", "Windows 95", "Windows 98", "Windows NT", "MacOS",
                        "Linux",       "UNIX",       "WebTV",      "Unknown"};
    for (int i = 0; i < OsRowCount; ++i)
        if (c.OsHits[i] != 0)
            parts << QStringLiteral("os %1%2").arg(os[i]).arg(c.OsHits[i] == 1 ? QString() : QStringLiteral(" x%1").arg(c.OsHits[i]));
    const char* domains[] = {".com", "aol.com", ".net", ".edu", ".org", ".gov", ".mil", ".us",
                             ".uk",  ".ca",     ".jp",  ".au",  ".de",  "Other", "Unresolved"};
    for (int i = 0; i < DomainRowCount; ++i)
        if (c.DomainHits[i] != 0)
            parts << QStringLiteral("domain %1%2").arg(domains[i]).arg(c.DomainHits[i] == 1 ? QString() : QStringLiteral(" x%1").arg(c.DomainHits[i]));
    return parts.join(QStringLiteral("; "));
}

AccessLogCounts countText(const QByteArray& text)
{
    AccessLogAnalyzer analyzer;
    // The whole text goes in one call, with its size given explicitly.
    analyzer.CountText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    return analyzer.Counts();
}

// A line in the server script's layout: hour, minutes and the weekday digit,
// three blanks, the month, then the request.
QByteArray logLine(const char* hour, char day, const char* month, const QByteArray& rest)
{
    // For example, logLine("14", '3', "05", rest) gives "14:253   05 " + rest. The hour is in
    // columns 1-2, the weekday digit in column 6 and the month in columns 10-11.
    return QByteArray(hour) + ":25" + day + "   " + month + " " + rest;
}

// Counted, this line gives hour 14, day 3, month 5, Netscape 4, Linux and .net.
const QByteArray kSample =
    logLine("14", '3', "05", "GET /index.html Mozilla/4.7 [en] (X11; I; Linux 2.2.12 i686) dialup7.example.net");

QStringList pageLines(const QByteArray& page)
{
    // The page ends its lines with CR LF. The empty entry after the last CR LF is dropped, so
    // size() is the number of lines.
    QStringList lines = QString::fromLatin1(page).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// A file beside this test's source. The build names sources relative to the
// build folder, the parent of the programs' folder.
QString sourceFolderFile(const QString& name)
{
    // __FILE__ is a path relative to the build folder. absoluteFilePath() leaves an absolute path
    // as it is.
    const QString folder = QFileInfo(QStringLiteral(__FILE__)).path();
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absoluteFilePath(folder + u'/' + name);
}

QString writeLog(const QByteArray& log)
{
    // Each call replaces the same file under the environment's root. A short write stops the test
    // run.
    const QString path = TestEnvironment::current().root() + "/access.log";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size())
        qFatal("cannot write the log");
    return path;
}

} // namespace

class TestAccessLog : public QObject {
    Q_OBJECT

private slots:
    void countsLines_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("counts");
        // Explorer's user-agent prefix, completed by each row.
        const QByteArray ie = "Mozilla/4.0 (compatible; MSIE ";
        QTest::newRow("hour, day, month, Netscape 4, Linux over X11, .net")
            << kSample << "total 1; hour 14; day 3; month 5; netscape 4; os Linux; domain .net";
        QTest::newRow("Explorer 6 is counted in no browser row")
            << logLine("10", '2', "01", ie + "6.0; Windows 98) pc1.example.com")
            << "total 1; hour 10; day 2; month 1; os Windows 98; domain .com";
        QTest::newRow("both markers count Explorer")
            << logLine("10", '2', "01", ie + "5.5; Windows NT 5.0) pc1.example.com")
            << "total 1; hour 10; day 2; month 1; explorer 5; os Windows NT; domain .com";
        QTest::newRow("Mozilla 5 counts in a row the page does not show")
            << logLine("23", '7', "12", "Mozilla/5.0 (Macintosh; U; PPC) mac.example.edu")
            << "total 1; hour 23; day 7; month 12; netscape 5; os MacOS; domain .edu";
        QTest::newRow("Explorer version followed by a point")
            << logLine("01", '1', "02", "MSIE4.; Win16 host.example.org")
            << "total 1; hour 1; day 1; month 2; explorer 4; os Windows 3.x; domain .org";
        QTest::newRow("Explorer without a version number")
            << logLine("01", '1', "02", "MSIE x; WinNT host.example.gov")
            << "total 1; hour 1; day 1; month 2; os Windows NT; domain .gov";
        QTest::newRow("line ends right after MSIE") << logLine("01", '1', "02", "Win95 MSIE")
                                                    << "total 1; hour 1; day 1; month 2; os Windows 95; domain Other";
        QTest::newRow("neither browser marker")
            << logLine("08", '4', "06", "Lynx/2.8.3 (IRIX) host.example.mil")
            << "total 1; hour 8; day 4; month 6; os UNIX; domain .mil";
        QTest::newRow("aol.com counts in two rows")
            << logLine("08", '4', "06", ie + "4.01; Windows 95) proxy-1.aol.com")
            << "total 1; hour 8; day 4; month 6; explorer 4; os Windows 95; domain .com; domain aol.com";
        QTest::newRow(".COM in capitals is Other") << logLine("08", '4', "06", "WebTV/1.2 HOST.EXAMPLE.COM")
                                                   << "total 1; hour 8; day 4; month 6; os WebTV; domain Other";
        QTest::newRow("| is Unresolved even after .com") << logLine("08", '4', "06", "Win98 www.example.com |")
                                                         << "total 1; hour 8; day 4; month 6; os Windows 98; domain Unresolved";
        // Columns 1-2 hold "Wi" and column 6 holds "w", both read as 0. Columns 10-11 hold "5 ",
        // read as 5. The Windows marker at column 1 is not counted, so the system is Unknown.
        QTest::newRow("a marker at the start of the line does not count")
            << QByteArray("Windows 95 host.example.uk") << "total 1; hour 0; day 0; month 5; os Unknown; domain .uk";
        QTest::newRow("a line of blanks") << QByteArray("     ") << "total 1; hour 0; day 0; month 0; os Unknown; domain Other";
        // Lines starting with # and empty lines are not counted at all, including the lone CR at
        // the end.
        QTest::newRow("comments and empty lines") << QByteArray("# started\r\n\r\n#x\n\n\r") << "total 0";
        QTest::newRow("blanks after the host name") << logLine("12", '5', "09", "Mac_PPC a.example.jp   ")
                                                    << "total 1; hour 12; day 5; month 9; os MacOS; domain .jp";
        QTest::newRow("loose numbers: blank and 9, 9 and a colon, letters")
            << QByteArray(" 9:25x   9: host.ca\r\n9:25 1   ab host.au\r\nab:25    05 host.de")
            << "total 3; hour 0; hour 9 x2; day 0 x2; day 1; month 0; month 5; month 9; os Unknown x3; "
               "domain .ca; domain .au; domain .de";
        // Hour 25 and -1, day 8 and 9, and month 13 are in no row. Hour 24, day 0 and months 0 and
        // 12 are rows.
        QTest::newRow("values outside the tables count toward the total only")
            << logLine("25", '8', "13", "x") + "\n" + logLine("-1", '0', "00", "x") + "\n" + logLine("24", '9', "12", "x")
            << "total 3; hour 24; day 0; month 0; month 12; os Unknown x3; domain Other x3";
    }
    void countsLines()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, counts);
        // Comparing the describe() strings makes a failure print every count.
        QCOMPARE(describe(countText(log)), counts);
    }

    // A line is in the layout when its hour, weekday and month columns hold
    // numbers in their ranges; a log of another layout is said to be one.
    void linesOutOfTheLayout_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("outOfLayout");
        QTest::addColumn<bool>("mostly");
        const QByteArray apache = "192.168.1.20 - - [14/Mar/2026:08:12:55 +0100] \"GET /index.html HTTP/1.1\" 200 5120 "
                                  "\"-\" \"Mozilla/5.0 (X11; Linux x86_64)\"";
        // Blanks in the hour or month columns, as in " 0" and " 1", still keep a line in the
        // layout.
        QTest::newRow("the server script's lines") << kSample + "\n" + logLine(" 0", '1', "12", "x") + "\n" + logLine("23", '7', " 1", "x")
                                                   << 0 << false;
        QTest::newRow("a combined log") << apache + "\n" + apache + "\n" + apache << 3 << true;
        QTest::newRow("letters, blanks and short lines")
            << QByteArray("ab:253   05 x\n     \n14:253\n") << 3 << true;
        QTest::newRow("each column out of its range")
            << logLine("24", '3', "05", "x") + "\n" + logLine("14", '0', "05", "x") + "\n" + logLine("14", '8', "05", "x") + "\n"
                   + logLine("14", '3', "13", "x") + "\n" + logLine("14", '3', "00", "x")
            << 5 << true;
        // One line of two out of the layout is not "mostly", so mostly needs more than half of the
        // lines.
        QTest::newRow("half the lines") << kSample + "\n" + apache << 1 << false;
        // The comment line is not counted, so the message says 1 of 3.
        QTest::newRow("one of three") << kSample + "\n" + apache + "\n# a comment\n" + kSample << 1 << false;
    }
    void linesOutOfTheLayout()
    {
        QFETCH(QByteArray, log);
        QFETCH(int, outOfLayout);
        QFETCH(bool, mostly);
        const AccessLogCounts counts = countText(log);
        QCOMPARE(counts.LinesOutOfLayout, qint64(outOfLayout));
        QCOMPARE(MostlyOutOfLayout(counts), mostly);
        // The message is built from TotalHits, so uncounted lines such as comments are not in its
        // total.
        QCOMPARE(OutOfLayoutMessage(counts), QStringLiteral("%1 of %2 lines are not in the expected layout").arg(outOfLayout).arg(counts.TotalHits));
    }

    // Field readers: blanks ignored anywhere, and a field of any length is a
    // number (digits added up one by one once made infinity over infinity).
    void looseFieldsOfAnyLength()
    {
        // Blanks are dropped, and reading stops at the "x": " 1 2.5x" gives 12.5. Four hundred
        // nines overflow to HUGE_VAL, and a 1 after four hundred zeros underflows to 0.
        QCOMPARE(LooseFieldValue(" 1 2.5x"), 12.5);
        QCOMPARE(LooseFieldValue("-0.5"), -0.5);
        QCOMPARE(LooseFieldValue("ab"), 0.0);
        const std::string longFraction = ".1474" + std::string(400, '3');
        QCOMPARE(LooseFieldValue(longFraction), 0.14743333333333333);
        QCOMPARE(LooseFieldValue(std::string(400, '9')), HUGE_VAL);
        QCOMPARE(LooseFieldValue("-" + std::string(400, '9') + ".5"), -HUGE_VAL);
        QCOMPARE(LooseFieldValue("0." + std::string(400, '0') + "1"), 0.0);
        QCOMPARE(VersionValue(" 4.01 ").value_or(-1), 4.01);
        QCOMPARE(VersionValue(longFraction).value_or(-1), 0.14743333333333333);
        // A second decimal point makes the version have no value at all, rather than giving a
        // partial number.
        QVERIFY(!VersionValue("4.0.1"));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("separator");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void lineEnds()
    {
        QFETCH(QByteArray, separator);
        const QByteArray second = logLine("09", '2', "03", "Win95 host.example.com");
        const QString expected = "total 2; hour 9; hour 14; day 2; day 3; month 3; month 5; netscape 4; "
                                 "os Windows 95; os Linux; domain .com; domain .net";
        QCOMPARE(describe(countText(kSample + separator + second)), expected);
        // A separator after the last line adds no line.
        QCOMPARE(describe(countText(kSample + separator + second + separator)), expected);
    }

    // A line handed over in pieces counts as the whole line, wherever it is cut.
    void piecesCountAsTheWholeLine()
    {
        // Long runs of blanks around the markers and the host name give many cut points inside and
        // between them.
        const QByteArray line = logLine("07", '6', "11", "Mozilla/4.0 (compatible; MSIE 3.02; Windows 3.1)      ")
                              + QByteArray(40, ' ') + "dial.example.net" + QByteArray(30, ' ');
        AccessLogAnalyzer whole;
        whole.CountLine(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
        for (qsizetype piece = AccessLogAnalyzer::kLookahead + 1; piece < line.size(); ++piece) {
            AccessLogAnalyzer analyzer;
            qsizetype position = 0;
            // Feed() returns how many bytes it took, and the position moves on only by that much,
            // so bytes it did not take are sent again with the next piece. The last call passes
            // true to mark the end of the input.
            while (line.size() - position > piece)
                position += analyzer.Feed(line.constData() + position, piece, false);
            analyzer.Feed(line.constData() + position, line.size() - position, true);
            // On a failure, the piece size is printed.
            QVERIFY2(analyzer.Counts() == whole.Counts(), qPrintable(QString::number(piece)));
        }
        QCOMPARE(describe(whole.Counts()), QString("total 1; hour 7; day 6; month 11; explorer 3; os Windows 3.x; domain .net"));
    }

    // The file is read in blocks; a line longer than a block comes in pieces
    // that overlap by a few bytes. Markers, versions and the host name on a
    // piece's edge count as in one piece.
    void readsLongLinesInPieces_data()
    {
        QTest::addColumn<int>("shift");
        for (int shift = -14; shift <= 2; ++shift)
            QTest::newRow(qPrintable(QString::number(shift))) << shift;
    }
    void readsLongLinesInPieces()
    {
        // The shift moves the start of "MSIE 4.0; Windows NT " from 14 bytes before to 2 bytes
        // after firstEdge, counted within the line, and ".edu" with it near secondEdge. The 500
        // trailing blanks keep the line going past the second edge.
        QFETCH(int, shift);
        const qsizetype block = 256 * 1024;
        // The first piece ends 11 bytes before the block's end, the second 22.
        const qsizetype firstEdge = block - AccessLogAnalyzer::kLookahead;
        const qsizetype secondEdge = 2 * (block - AccessLogAnalyzer::kLookahead);
        QByteArray line = logLine("03", '4', "07", "");
        line += QByteArray(firstEdge + shift - line.size(), 'x') + "MSIE 4.0; Windows NT ";
        line += QByteArray(secondEdge + shift - 2 - line.size(), 'x') + ".edu" + QByteArray(500, ' ');
        // The last line ends with no line end, after a lone CR.
        const QByteArray log = kSample + "\r\n" + line + "\r\n" + kSample + "\r" + kSample;
        AccessLogCounts counts;
        QCOMPARE(AnalyzeAccessLog(writeLog(log), &counts), AccessLogError::None);
        QCOMPARE(describe(counts), QString("total 4; hour 3; hour 14 x3; day 3 x3; day 4; month 5 x3; month 7; "
                                           "netscape 4 x3; explorer 4; os Windows NT; os Linux x3; domain .net x3; "
                                           "domain .edu"));
    }

    // Many lines of every length: line ends fall on every kind of block edge.
    void readsShortLinesAcrossBlocks()
    {
        QByteArray log;
        const char* ends[] = {"\r\n", "\n", "\r"};
        // Hours 10 or 22, weekdays 1 to 7, 0 to 60 filler letters, Linux on odd lines, and line
        // ends rotating every five lines. The file reader must give the same counts as reading the
        // text in memory.
        for (int i = 0; i < 12000; ++i)
            log += logLine(i % 3 ? "10" : "22", char('1' + i % 7), "03", QByteArray(i % 61, 'z') + (i % 2 ? " Linux a.net" : " Win98 b.com"))
                 + ends[(i / 5) % 3];
        AccessLogCounts counts;
        QCOMPARE(AnalyzeAccessLog(writeLog(log), &counts), AccessLogError::None);
        QCOMPARE(counts, countText(log));
        QCOMPARE(counts.TotalHits, 12000);
        QCOMPARE(counts.OsHits[OsLinux], 6000);
    }

    void refusesWhatIsNoLog()
    {
        AccessLogCounts counts;
        const QString root = TestEnvironment::current().root();
        // A missing file and a folder give different errors, and neither leaves any counts.
        QCOMPARE(AnalyzeAccessLog(root + "/missing.txt", &counts), AccessLogError::NotFound);
        QCOMPARE(AnalyzeAccessLog(root, &counts), AccessLogError::CannotRead);
        QCOMPARE(counts.TotalHits, 0);
    }

    void roundsHalfToEven_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<long long>("percent");
        QTest::addColumn<long long>("width");
        // The width comes from the unrounded share: 1 in 8 is 12.5%, which gives 12.5 * 4 + 1 =
        // 51, and a third gives 133 + 1 = 134. "beyond 32767" checks counts past the 16-bit range.
        QTest::newRow("all") << qint64(1) << qint64(1) << 100LL << 401LL;
        QTest::newRow("none") << qint64(0) << qint64(5) << 0LL << 1LL;
        QTest::newRow("12.5 down") << qint64(1) << qint64(8) << 12LL << 51LL;
        QTest::newRow("37.5 up") << qint64(3) << qint64(8) << 38LL << 151LL;
        QTest::newRow("a third") << qint64(1) << qint64(3) << 33LL << 134LL;
        QTest::newRow("beyond 32767") << qint64(50000) << qint64(100000) << 50LL << 201LL;
    }
    void roundsHalfToEven()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, total);
        QFETCH(long long, percent);
        QFETCH(long long, width);
        QCOMPARE(StatsPercentage(count, total), percent);
        QCOMPARE(StatsBarWidth(count, total), width);
    }

    // One counted line: the whole page, byte for byte.
    void pageOfOneLine()
    {
        // Compared with the stored page byte for byte.
        const QByteArray page = StatsPageText(countText(kSample));
        QFile golden(sourceFolderFile("data/accessstats-one-line.html"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(page, golden.readAll());
        QCOMPARE(pageLines(page).size(), 351);
    }

    void pageRowsOfEightLines_data()
    {
        QTest::addColumn<int>("sundays");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("width");
        QTest::newRow("one Sunday in eight") << 1 << " 12%" << "WIDTH=51";
        QTest::newRow("three Sundays in eight") << 3 << " 38%" << "WIDTH=151";
    }
    void pageRowsOfEightLines()
    {
        QFETCH(int, sundays);
        QFETCH(QString, percent);
        QFETCH(QString, width);
        QByteArray log;
        // The first `sundays` lines use day 1, the next `sundays` lines use day 2, and the rest
        // use day 4. So Sunday and Monday have equal counts.
        for (int i = 0; i < 8; ++i)
            log += logLine("10", i < sundays ? '1' : (i < 2 * sundays ? '2' : '4'), "04", "x.example.com") + "\r\n";
        const QStringList lines = pageLines(StatsPageText(countText(log)));
        QCOMPARE(lines.size(), 351);
        QCOMPARE(lines[4], QString("Total Hits:  8<BR><BR>"));
        const qsizetype sunday = lines.indexOf("<TR>    <TD><FONT SIZE=2>Sunday</FONT></TD>");
        QCOMPARE(lines[sunday + 1], QString("    <TD align=center><FONT SIZE=2> %1</FONT></TD>").arg(sundays));
        QCOMPARE(lines[sunday + 2], QString("    <TD align=center><FONT SIZE=2>%1</FONT></TD>").arg(percent));
        const QString bar = "    <TD><IMG SRC=\"percntbar.gif\" " + width + "%1HEIGHT=5 align=middle></TD></TR>";
        QCOMPARE(lines[sunday + 3], bar.arg(" "));
        // Monday has as many lines as Sunday: its bar line differs by one blank.
        QCOMPARE(lines[sunday + 4], QString("<TR>    <TD><FONT SIZE=2>Monday</FONT></TD>"));
        QCOMPARE(lines[sunday + 7], bar.arg("  "));
        // The row after Monday has no lines and gets the narrowest bar, width 1.
        QCOMPARE(lines[sunday + 11], QString("    <TD><IMG SRC=\"percntbar.gif\" WIDTH=1  HEIGHT=5 align=middle></TD></TR>"));
    }

    void pageWithoutCountedLines()
    {
        // With no counted lines the page has no bar images at all and ends right after the
        // Unresolved row's zero.
        const QStringList lines = pageLines(StatsPageText(countText("# only comments\r\n#\r\n")));
        QCOMPARE(lines.size(), 203);
        QCOMPARE(lines[4], QString("Total Hits:  0<BR><BR>"));
        QCOMPARE(lines.filter("IMG").size(), 0);
        const qsizetype unresolved = lines.indexOf("<TR>    <TD><FONT SIZE=2>Unresolved</FONT></TD>");
        QCOMPARE(lines.mid(unresolved + 1),
                 QStringList({"    <TD align=center><FONT SIZE=2> 0</FONT></TD>", "</TABLE><BR><BR>", "",
                              "</FONT></BODY></HTML>"}));
    }

    // A second run replaces the page; a page that cannot be written keeps the old one.
    void writesThePageWithItsBar()
    {
        const QString folder = TestEnvironment::current().newFolder("page");
        const QString path = folder + "/accessstats.html";
        // The second write replaces the page of two lines with the page of one line. It also
        // writes percntbar.gif beside the page, checked by its GIF header.
        QVERIFY(WriteStatsPage(path, countText(kSample + "\n" + kSample)));
        QVERIFY(WriteStatsPage(path, countText(kSample)));
        QFile page(path);
        QVERIFY(page.open(QIODevice::ReadOnly));
        QCOMPARE(page.readAll(), StatsPageText(countText(kSample)));
        QFile bar(folder + "/percntbar.gif");
        QVERIFY(bar.open(QIODevice::ReadOnly));
        QVERIFY(bar.readAll().startsWith("GIF89a"));

        QString error;
        // A page in a folder that does not exist is not written, and the error text is filled in.
        QVERIFY(!WriteStatsPage(folder + "/missing/accessstats.html", countText(kSample), &error));
        QVERIFY(!error.isEmpty());
    }
};

CORVANE_TEST_MAIN(TestAccessLog)
#include "test_accesslog.moc"
