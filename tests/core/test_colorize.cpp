// Tag colouring: the colour runs of texts with comments, table tags, server
// script blocks and quoted values; the same runs by UTF-8 bytes and in
// slices; and the pass on a document window's text control.

#include "TestEnvironment.h"
#include "TestHost.h"

#include "core/Colorize.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
#include "mainwindow/ApplicationState.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <vector>

namespace {

QChar letter(ColorKind kind)
{
    switch (kind) {
    case ColorKind::Tag: return u't';
    case ColorKind::Comment: return u'c';
    case ColorKind::Table: return u'T';
    case ColorKind::Asp: return u'a';
    case ColorKind::Quote: return u'q';
    case ColorKind::ScriptFirstLine: return u'b';
    case ColorKind::ScriptComment: return u'g';
    case ColorKind::Plain: break;
    }
    return u'.';
}

// One letter per character: "." plain, "t" tag, "c" comment, "T" table tag,
// "a" server script, "q" quoted value ("b", "g": first line and comment of a
// script). Runs that overlap or go backwards show as "!".
QString render(qsizetype length, const std::vector<ColorRun>& runs)
{
    QString out(length, u'.');
    qsizetype last = 0;
    for (const ColorRun& run : runs) {
        if (run.start < last || run.length <= 0 || run.start + run.length > length)
            return QStringLiteral("!");
        for (qsizetype i = run.start; i < run.start + run.length; ++i)
            out[i] = letter(run.kind);
        last = run.start + run.length;
    }
    return out;
}

// The runs of the text's UTF-8 bytes, given back in UTF-16 positions.
std::vector<ColorRun> runsByBytes(const QString& text, TagColorSwitches switches)
{
    const QByteArray bytes = text.toUtf8();
    std::vector<qsizetype> unitOfByte(static_cast<size_t>(bytes.size() + 1), text.size());
    qsizetype byte = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const int width = u < 0x80 ? 1 : u < 0x800 ? 2 : (u >= 0xD800 && u <= 0xDFFF) ? 2 : 3;
        for (int k = 0; k < width; ++k)
            unitOfByte[static_cast<size_t>(byte + k)] = i;
        byte += width;
    }
    std::vector<ColorRun> runs;
    BasicTagColorScanner<char> scanner(bytes.constData(), bytes.size(), switches);
    scanner.Scan(bytes.size(), runs);
    for (ColorRun& run : runs) {
        const qsizetype start = unitOfByte[static_cast<size_t>(run.start)];
        const qsizetype end = unitOfByte[static_cast<size_t>(run.start + run.length)];
        run = ColorRun{static_cast<int>(start), static_cast<int>(end - start), run.kind};
    }
    return runs;
}

TagColorSwitches switchesWithout(const QString& off)
{
    TagColorSwitches s;
    s.comments = !off.contains("comments");
    s.tables = !off.contains("tables");
    s.asp = !off.contains("asp");
    s.quotes = !off.contains("quotes");
    return s;
}

constexpr std::int32_t kTag = 0x0000C0;
constexpr std::int32_t kComment = 0x808080;
constexpr std::int32_t kTable = 0x008000;
constexpr std::int32_t kAsp = 0xC000C0;
constexpr std::int32_t kQuote = 0xC00000;
const QString kTagFont = QStringLiteral("Tag Font For Tests");

CharFormat expectedFormat(QChar letter)
{
    const bool bold = prefs.Bold == 1;
    switch (letter.unicode()) {
    case u't': return CharFormat{kTag, kTagFont, bold, false};
    case u'c': return CharFormat{kComment, QString(), bold, prefs.CommentTagItalic == 1};
    case u'T': return CharFormat{kTable, kTagFont, bold, false};
    case u'a': return CharFormat{kAsp, kTagFont, bold, false};
    case u'q': return CharFormat{kQuote, kTagFont, bold, false};
    case u'b': return CharFormat{0, QString(), true, false};
    case u'g': return CharFormat{0x9F9F9F, QString(), bold, false};
    default: return CharFormat{0, QString(), bold, false};
    }
}

// Where the control's formats differ from the rendered runs, or -1.
int firstMismatch(TextControl* box, const QString& rendered)
{
    for (int i = 0; i < rendered.size(); ++i) {
        if (box->Text()[i] == u'\n')
            continue;   // a line break's LF shares the style of its CR
        if (!(box->FormatOfStyle(box->StyleAt(i)) == expectedFormat(rendered[i])))
            return i;
    }
    return -1;
}

void colorize(TextControl* box)
{
    ColorizeTags(box, kTag, kComment, kTable, kAsp, kQuote);
}

void colorizeAsShown(TextControl* box)
{
    ColorizeTagsAsShown(box, kTag, kComment, kTable, kAsp, kQuote);
}

// A page as hand coders write them, of about the given size: long one-line
// paragraphs with inline tags and links, tables with quoted attributes,
// lists, comments and server-script blocks on one line and on several,
// accented text, and a ">" inside a quoted value now and then.
QString realisticPage(qsizetype size)
{
    const QStringList words{"the", "garden", "café", "Zürich", "naïve", "order", "page", "visitors", "Kraków", "and",
                            "of", "more", "season", "smörgåsbord", "tickets"};
    QRandomGenerator random(11);
    const auto some = [&](int count) {
        QString out;
        for (int i = 0; i < count; ++i)
            out += (i ? " " : "") + words[random.bounded(words.size())];
        return out;
    };
    QString page = "<HTML>\r\n<HEAD><TITLE>t</TITLE></HEAD>\r\n<BODY>\r\n";
    while (page.size() < size) {
        QString paragraph = "<P class=\"text\">";
        for (int i = random.bounded(20, 80); i > 0; --i) {
            switch (random.bounded(6)) {
            case 0: paragraph += "<B>" + some(2) + "</B> "; break;
            case 1: paragraph += "<A HREF=\"pages/" + some(1) + QString::number(random.bounded(900)) + ".html\" title=\"a > b\">" + some(3) + "</A> "; break;
            case 2: paragraph += "<FONT color=\"#FF0000\">" + some(1) + "</FONT> "; break;
            default: paragraph += some(3) + " "; break;
            }
        }
        page += paragraph + "</P>\r\n<TABLE border=\"1\">\r\n";
        for (int row = random.bounded(2, 6); row > 0; --row)
            page += "  <TR><TD align=\"left\" width=\"25%\">" + some(2) + "</TD><TH>" + some(1) + "</TH></TR>\r\n";
        page += "</TABLE>\r\n<UL>\r\n  <LI>" + some(5) + "</LI>\r\n</UL>\r\n";
        page += random.bounded(2) ? "<!-- " + some(4) + " -->\r\n" : "<!--\r\n  " + some(4) + " <B>old</B>\r\n-->\r\n";
        page += random.bounded(2) ? "<% Response.Write(\"" + some(2) + "\") %>\r\n"
                                  : "<%\r\n  If x > 1 Then\r\n    y = \"" + some(2) + "\"\r\n  End If\r\n%>\r\n";
    }
    return page + "</BODY>\r\n</HTML>";
}

// The control's style bytes, as Scintilla holds them.
QByteArray styleBytes(TextControl& box)
{
    const long length = box.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    std::vector<char> pairs(static_cast<size_t>(2 * length + 2));
    struct { long cpMin; long cpMax; char* text; } range{0, length, pairs.data()};
    box.SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
    QByteArray styles(length, Qt::Uninitialized);
    for (long i = 0; i < length; ++i)
        styles[static_cast<qsizetype>(i)] = pairs[static_cast<size_t>(2 * i + 1)];
    return styles;
}

// Where two style byte arrays first differ, or -1; twins count as one style when asked.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b, bool twinsAlike = false)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (twinsAlike ? (a[i] | 1) != (b[i] | 1) : a[i] != b[i])
            return i;
    return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
}

// The style bytes the whole pass gives the text.
QByteArray passStyles(const QString& text)
{
    TextControl box;
    box.setText(text);
    colorize(&box);
    return styleBytes(box);
}

} // namespace

class TestColorize : public QObject {
    Q_OBJECT
    TestHost* host = nullptr;

private slots:
    void init()
    {
        host = new TestHost;
        ResetApplicationState();
        prefs.Bold = 0;
        prefs.HTMLTagFont = kTagFont;
        prefs.CommentColorTags = prefs.TableColorTags = prefs.ASPColorTags = prefs.QuoteColorTags = 1;
        prefs.CommentTagItalic = 1;
    }
    void cleanup()
    {
        SetColorizeSliceForTesting(0);
        delete host;
    }

    void tagRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("off");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain text") << "no tags" << "" << ".......";
        QTest::newRow("tags") << "a<B>b</B>c" << "" << ".ttt.tttt.";
        QTest::newRow("comment with tags in it") << "a<!-- <b>x</b> -->b" << "" << ".ccccccccccccccccc.";
        QTest::newRow("shortest comment") << "<!-->x" << "" << "ccccc.";
        QTest::newRow("unterminated comment") << "<!-- <b>x" << "" << ".....ttt.";
        QTest::newRow("unterminated comments") << "<!-- a <!-- b <B>" << "" << "..............ttt";
        QTest::newRow("comment colouring off") << "<!-- a > b -->" << "comments" << "tttttttt......";
        QTest::newRow("TABLE") << "<TABLE BORDER=1>" << "" << "TTTTTTTTTTTTTTTT";
        QTest::newRow("/TABLE") << "</table>" << "" << "TTTTTTTT";
        QTest::newRow("TD, TH, TR") << "<TR><td>x</TD><Th>" << "" << "TTTTTTTT.TTTTTTTTT";
        QTest::newRow("THEAD") << "<THEAD>" << "" << "TTTTTTT";
        QTest::newRow("TT") << "<TT>x</TT>" << "" << "tttt.ttttt";
        QTest::newRow("TBODY") << "<TBODY>" << "" << "ttttttt";
        QTest::newRow("table colouring off") << "<TD>" << "tables" << "tttt";
        QTest::newRow("TABLE with a quoted value") << "<TABLE WIDTH=\"100%\">" << "" << "TTTTTTTTTTTTTqqqqqqT";
        QTest::newRow("ASP block") << "x<%= a %>y" << "" << ".aaaaaaaa.";
        QTest::newRow("ASP block closed at once") << "<%>" << "" << "aaa";
        QTest::newRow("ASP quoted value past the block") << "<% a=\"%>\" %>x" << "" << "aaaaaqqqqaaa.";
        QTest::newRow("ASP colouring off") << "<% x %>" << "asp" << "ttttttt";
        QTest::newRow("quoted value") << "<A HREF=\"x.htm\">Go</A>" << "" << "ttttttttqqqqqqqt..tttt";
        QTest::newRow("two quoted values") << "<A B=\"1\" C=\"2\">" << "" << "tttttqqqtttqqqt";
        QTest::newRow("> inside a quoted value") << "<A HREF=\"a>b\">c" << "" << "ttttttttqqq....";
        QTest::newRow("> right after the quote") << "<A B=\">x\">y" << "" << "tttttqqqqt.";
        QTest::newRow("quote colouring off") << "<A HREF=\"x\">" << "quotes" << "tttttttttttt";
        QTest::newRow("text ends inside a tag") << "x<B" << "" << "...";
        QTest::newRow("text ends inside a quoted value") << "<A B=\"xy" << "" << "tttttqqq";
        QTest::newRow("text ends with a quote") << "<A B=\"" << "" << "tttttq";
        QTest::newRow("text ends inside a block") << "<% x" << "" << "....";
        QTest::newRow("accented letters") << QString::fromUtf8("é<A HREF=\"ü\">ä</A>") << ""
                                          << ".ttttttttqqqt.tttt";
        QTest::newRow("line breaks") << "<P\r\nALIGN=left>\r\n" << "" << "ttttttttttttttt..";
    }
    void tagRuns()
    {
        QFETCH(QString, text);
        QFETCH(QString, off);
        QFETCH(QString, expected);
        const TagColorSwitches switches = switchesWithout(off);
        QCOMPARE(render(text.size(), ComputeTagColorRuns(text, switches)), expected);
        QCOMPARE(render(text.size(), runsByBytes(text, switches)), expected);
    }

    // The UTF-8 scan the pass uses gives the same runs as the scan of the
    // text, and scanning in small slices gives the same as scanning at once.
    void bytesAndSlicesAgree()
    {
        const QStringList pieces{"<", ">", "\"", "<!--", "-->", "<%", "%>", "<TABLE", "</TD>", "<th", "é", "😀",
                                 "ü>", " ", "a", "=", "\r\n", "TR", "%", "<B>", "\"x\""};
        QRandomGenerator random(7);
        for (int round = 0; round < 200; ++round) {
            QString text;
            const int count = random.bounded(1, 120);
            for (int i = 0; i < count; ++i)
                text += pieces[random.bounded(pieces.size())];
            const TagColorSwitches switches{random.bounded(2) == 1, random.bounded(2) == 1, random.bounded(2) == 1,
                                            random.bounded(2) == 1};
            const std::vector<ColorRun> whole = ComputeTagColorRuns(text, switches);
            const QString expected = render(text.size(), whole);
            QVERIFY2(expected != "!", qPrintable(text));
            QCOMPARE(render(text.size(), runsByBytes(text, switches)), expected);

            std::vector<ColorRun> sliced;
            TagColorScanner scanner(reinterpret_cast<const char16_t*>(text.constData()), text.size(), switches);
            const int slice = random.bounded(1, 9);
            while (!scanner.Scan(scanner.Position() + slice, sliced)) {
            }
            QCOMPARE(render(text.size(), sliced), expected);

            // The same, going on over the rest of the text from each stop
            // (as the colouring as a page is shown does), in a copy of its own.
            std::vector<ColorRun> continued;
            const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
            TagColorScanner resumed(units, text.size(), switches);
            qsizetype base = 0;
            std::vector<char16_t> rest;
            for (;;) {
                std::vector<ColorRun> runs;
                const bool done = resumed.Scan(resumed.Position() + slice, runs);
                for (ColorRun& run : runs)
                    continued.push_back(ColorRun{static_cast<int>(run.start + base), run.length, run.kind});
                if (done)
                    break;
                base += resumed.Position();
                rest.assign(units + base, units + text.size());
                resumed.Continue(rest.data(), static_cast<qsizetype>(rest.size()));
            }
            QCOMPARE(render(text.size(), continued), expected);
        }
    }

    void scriptRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first line and a comment") << "#!/bin/perl\r\n# c\r\nx" << "bbbbbbbbbbbbbggggg.";
        QTest::newRow("a # after code") << "print 1; # n\r\nx" << ".........ggggg.";
        QTest::newRow("a # in a string") << "s=\"a#b\";\r\n" << "....gggggg";
        QTest::newRow("last line without a line break") << "x\r\n# last" << ".........";
        QTest::newRow("#! without a line break") << "#!perl # x" << "..........";
        QTest::newRow("#! then a comment") << "#!perl # x\r\n" << "bbbbbbbbbbbb";
    }
    void scriptRuns()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(render(text.size(), ComputeScriptCommentRuns(text)), expected);
    }

    // The pass: the control shows the runs as styles; the document is not
    // marked modified, Undo does not take the colours back, the control is
    // hidden with the wait message and the hourglass while the pass runs.
    void passColoursTheDocument()
    {
        const QString text = QString::fromUtf8(
            "<HTML>\r\n<!-- note -->\r\n<TABLE><TD>é</TD></TABLE>\r\n<% x %>\r\n<A HREF=\"a.htm\">link</A>\r\n");
        TextControl* box = host->newDocument(text + "x");
        box->setSelStart(text.size());
        box->setSelLength(1);
        box->setSelText("");           // an edit for Undo to take back
        box->setSelStart(10);
        host->window()->modified = false;
        bool hidden = false;
        int colorizing = 0;
        bool hourglass = false;
        SetColorizeSliceForTesting(0, [&] {
            hidden = !box->isVisible();
            colorizing = shared.ColorizingTags;
            hourglass = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });

        colorize(box);

        QVERIFY(hidden);
        QCOMPARE(colorizing, 1);
        QVERIFY(hourglass);
        QVERIFY(!QApplication::overrideCursor());
        const QString rendered = render(text.size(), ComputeTagColorRuns(text, TagColorSwitches{}));
        QCOMPARE(firstMismatch(box, rendered), -1);
        QVERIFY(!host->window()->modified);
        QCOMPARE(shared.ColorizingTags, 0);
        QVERIFY(box->isVisible());
        QCOMPARE(box->SelStart(), 10);
        QCOMPARE(box->SelLength(), 0);
        QCOMPARE(host->statusTexts,
                 QStringList({"Please wait while tags are being colorized...  Press Esc to cancel", "Press F1 for Help"}));
        QCOMPARE(box->FormatOfStyle(box->StyleAt(text.indexOf("note"))).italic, true);

        // Undo takes back the edit before the pass, not the colours.
        box->Undo();
        QCOMPARE(box->Text(), text + "x");
        QVERIFY(!box->CanUndo());
        QCOMPARE(firstMismatch(box, rendered), -1);

        // After the pass, edits mark the document modified again.
        host->window()->modified = false;
        box->setSelStart(0);
        box->setSelText(" ");
        QVERIFY(host->window()->modified);
    }

    void fontsFollowThePreferences()
    {
        prefs.Bold = 1;
        prefs.CommentTagItalic = 0;
        TextControl* box = host->newDocument("x <!-- c --> <B>");
        colorize(box);
        QCOMPARE(firstMismatch(box, "..cccccccccc.ttt"), -1);
        QVERIFY(box->FormatOfStyle(box->StyleAt(0)).bold);

        // A tag font that is the text font is the text font.
        prefs.HTMLTagFont = box->EditorFontName();
        colorize(box);
        QCOMPARE(box->FormatOfStyle(box->StyleAt(13)).font, QString());
    }

    void anEarlierEscDoesNotStopAPass()
    {
        TextControl* box = host->newDocument("<B>x</B>");
        shared.CancelColorizing = 1;
        colorize(box);
        QCOMPARE(firstMismatch(box, "ttt.tttt"), -1);
        QCOMPARE(shared.CancelColorizing, 0);
    }

    // Esc in the document window during a pass: what was coloured stays, the
    // rest is plain, the caret goes to the start.
    void escCancelsThePass()
    {
        QString text;
        for (int i = 0; i < 200; ++i)
            text += "<B>x</B>\r\n";
        TextControl* box = host->newDocument(text);
        box->setSelStart(500);
        int yields = 0;
        SetColorizeSliceForTesting(100, [&] {
            if (++yields == 3)
                QCoreApplication::postEvent(host->window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        });

        colorize(box);

        QCOMPARE(yields, 3);
        const QString all = render(text.size(), ComputeTagColorRuns(text, TagColorSwitches{}));
        QCOMPARE(firstMismatch(box, all.left(200) + QString(text.size() - 200, u'.')), -1);
        QCOMPARE(box->SelStart(), 0);
        QVERIFY(box->isVisible());
        QCOMPARE(host->statusTexts.last(), QString("Press F1 for Help"));
        QCOMPARE(shared.CancelColorizing, 0);
        QCOMPARE(shared.ColorizingTags, 0);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!host->window()->modified);
        box->setSelText("y");
        QVERIFY(host->window()->modified);
    }

    // Another handler edits the text while the pass lets the queue run: the
    // control ends up coloured for the text it holds.
    void editsDuringThePassAreColoured()
    {
        QString text;
        for (int i = 0; i < 50; ++i)
            text += "<I>a</I> ";
        TextControl* box = host->newDocument(text);
        int yields = 0;
        SetColorizeSliceForTesting(40, [&] {
            if (++yields == 2) {
                box->setSelStart(0);
                box->setSelText("<P ALIGN=\"x\">");
            }
        });
        colorize(box);
        const QString now = box->Text();
        QCOMPARE(now.left(13), QString("<P ALIGN=\"x\">"));
        QCOMPARE(firstMismatch(box, render(now.size(), ComputeTagColorRuns(now, TagColorSwitches{}))), -1);
        // The edit was made while the pass ran; the document is marked modified after it.
        QVERIFY(host->window()->modified);
    }

    // Keys typed while the pass runs go in where the user types them, in the
    // order typed: the pass leaves the caret after them (it put it back where
    // it stood when the pass began, and the next keys went in before them).
    void keysTypedDuringThePassKeepTheirOrder()
    {
        QString text;
        for (int i = 0; i < 50; ++i)
            text += "<I>a</I> ";
        TextControl* box = host->newDocument(text);
        box->setSelStart(0);
        int yields = 0;
        SetColorizeSliceForTesting(40, [&] {
            if (++yields == 1)
                QTest::keyClicks(box, "ab");
        });
        colorize(box);
        QTest::keyClicks(box, "cd");
        QCOMPARE(box->Text().left(9), QString("abcd<I>a<"));
        QVERIFY(host->window()->modified);
    }

    void controlClosedDuringThePass()
    {
        QString text;
        for (int i = 0; i < 50; ++i)
            text += "<I>a</I> ";
        TextControl* box = host->newDocument(text);
        int yields = 0;
        SetColorizeSliceForTesting(40, [&] {
            if (++yields == 2)
                delete box;
        });
        colorize(box);
        QCOMPARE(shared.ColorizingTags, 0);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(host->statusTexts.last(), QString("Press F1 for Help"));
    }

    void aHiddenControlOfItsOwnStaysHidden()
    {
        TextControl box;
        box.setText("<B>x</B>");
        colorize(&box);
        QVERIFY(box.isHidden());
        QCOMPARE(firstMismatch(&box, "ttt.tttt"), -1);
        colorize(nullptr);
        QCOMPARE(shared.ColorizingTags, 0);
    }

    // A page coloured as it is shown ends up with the styles the whole pass
    // gives it, byte for byte, whichever takes the colouring on: the slices
    // between events, the lines the window draws and wraps, or reads of the
    // styles ahead of it.
    void colouringAsShownIsThePass_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::newRow("between events") << "events";
        QTest::newRow("drawn and wrapped") << "shown";
        QTest::newRow("read ahead") << "read";
    }
    void colouringAsShownIsThePass()
    {
        QFETCH(QString, driver);
        const QString page = realisticPage(1200 * 1024);
        const QByteArray expected = passStyles(page);
        TextControl box;
        box.setText(page);
        colorizeAsShown(&box);
        // What a window shows first is coloured at once; the rest waits.
        QVERIFY(box.StylingPending());
        QCOMPARE(firstDifference(styleBytes(box).left(64 * 1024), expected.left(64 * 1024)), -1);
        if (driver == "shown") {
            box.resize(600, 400);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            // A line in the middle, drawn before the colouring has reached
            // it between events: drawn coloured.
            const long middle = box.LineCount() / 2;
            box.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(middle));
            box.viewport()->repaint();
            const long top = box.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
            const long bottom = box.SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                                                  static_cast<unsigned long>(top + box.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN)));
            const long shownEnd = box.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(bottom));
            QVERIFY(bottom > middle / 2);
            QVERIFY(box.StylingPending());
            QCOMPARE(firstDifference(styleBytes(box).left(shownEnd), expected.left(shownEnd)), -1);
        } else if (driver == "read") {
            QRandomGenerator random(3);
            for (int i = 0; i < 20; ++i) {
                const int offset = random.bounded(box.TextLength());
                QCOMPARE(box.StyleAt(offset), static_cast<unsigned char>(expected[static_cast<qsizetype>(box.ToBytePos(offset))]) & ~1);
            }
        }
        QElapsedTimer clock;
        clock.start();
        while (box.StylingPending() && clock.elapsed() < 60000)
            QApplication::processEvents();
        QVERIFY(!box.StylingPending());
        QCOMPARE(firstDifference(styleBytes(box), expected), -1);
        QVERIFY(!box.CanUndo());
    }

    // Edits while a page is coloured as it is shown: text typed where the
    // colouring has been keeps the format it was typed in, and the text
    // beyond is coloured as the whole pass colours the text as it is then.
    void editsWhileColouringAsShown()
    {
        const QString page = realisticPage(1200 * 1024);
        TextControl box;
        box.setText(page);
        colorizeAsShown(&box);
        QVERIFY(box.StylingPending());
        // Plain words typed in plain text already coloured, a tag far ahead
        // of the colouring, and a stretch of tags removed across the point
        // the colouring has reached.
        const int typed = page.indexOf("</B> ", 1000) + 5;
        box.setSelStart(typed);
        box.setSelText("typed words ");
        const int ahead = box.Text().indexOf("<P", 900 * 1024);
        box.setSelStart(ahead);
        box.setSelText("<I class=\"x\">new</I>");
        const int from = box.Text().indexOf("<P", 200 * 1024);
        const int to = box.Text().indexOf("<P", 300 * 1024);
        box.setSelStart(from);
        box.setSelLength(to - from);
        box.setSelText("");
        QElapsedTimer clock;
        clock.start();
        while (box.StylingPending() && clock.elapsed() < 60000)
            QApplication::processEvents();
        QCOMPARE(firstDifference(styleBytes(box), passStyles(box.Text()), true), -1);
        // What was typed was typed in black.
        QCOMPARE(box.FormatOfStyle(box.StyleAt(typed)).color, 0);
    }

    // A pass on a page still being coloured as it is shown takes its place.
    void aPassTakesOverColouringAsShown()
    {
        const QString page = realisticPage(600 * 1024);
        TextControl box;
        box.setText(page);
        colorizeAsShown(&box);
        QVERIFY(box.StylingPending());
        colorize(&box);
        QVERIFY(!box.StylingPending());
        QCOMPARE(firstDifference(styleBytes(box), passStyles(page)), -1);
        // New text ends it too.
        colorizeAsShown(&box);
        box.setText("<B>x</B>");
        QVERIFY(!box.StylingPending());
    }

    void scriptCommentsInTheActiveDocument()
    {
        const QString text = "#!/usr/bin/perl\r\n# comment\r\nprint 1; # note\r\n# last";
        TextControl* box = host->newDocument(text);
        box->setSelStart(5);
        ColorizeScriptComments();
        QCOMPARE(firstMismatch(box, render(text.size(), ComputeScriptCommentRuns(text))), -1);
        QCOMPARE(box->FormatOfStyle(box->StyleAt(0)), (CharFormat{0, QString(), true, false}));
        QCOMPARE(box->FormatOfStyle(box->StyleAt(18)).color, 0x9F9F9F);
        QCOMPARE(box->SelStart(), 5);
        QVERIFY(!host->window()->modified);
        QCOMPARE(shared.ColorizingTags, 0);

        // Cancelled at once: nothing coloured, the caret left where it was.
        box->setText(text);
        box->setSelStart(7);
        SetColorizeSliceForTesting(0, [&] { shared.CancelColorizing = 1; });
        ColorizeScriptComments();
        QCOMPARE(firstMismatch(box, QString(text.size(), u'.')), -1);
        QCOMPARE(box->SelStart(), 7);
        QCOMPARE(shared.CancelColorizing, 0);
    }
};

CORVANE_TEST_MAIN(TestColorize)
#include "test_colorize.moc"
