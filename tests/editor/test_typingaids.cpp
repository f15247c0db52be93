// The typing rules on plain texts: block indent and outdent, the line start,
// the quote test, the indentation kept after Enter; and the frameset page and
// alignment tags of the Insert and Format menus.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "core/Runtime.h"
#include "editor/InsertMenus.h"
#include "editor/TypingAids.h"
#include "mainwindow/ApplicationState.h"

namespace {
// The break used to split the generated frameset page into lines.
const QString CrLf = QStringLiteral("\r\n");
}

class TestTypingAids : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a reset application state; the colour test changes preferences that
    // would otherwise carry over into other tests.
    void init() { ResetApplicationState(); }

    void countsBothQuoteKinds()
    {
        QCOMPARE(CountQuotesInString(QString()), 0);
        // Two double quotes and one apostrophe make 3; an unclosed quote is still counted.
        QCOMPARE(CountQuotesInString("a \"b\" 'c"), 3);
        // Backticks are not quotes.
        QCOMPARE(CountQuotesInString("no quotes `here`"), 0);
    }

    // The role of a quote typed right after before: outside any open tag it is OutsideTag; inside
    // an unclosed tag, an even count of quotes of either kind since the '<' makes it open a value,
    // and an odd count makes it close one.
    void quoteRole_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("role");
        const int outside = int(QuoteRole::OutsideTag), opens = int(QuoteRole::OpensValue), closes = int(QuoteRole::ClosesValue);
        QTest::newRow("start of text") << "" << outside;
        QTest::newRow("plain text") << "say " << outside;
        QTest::newRow("after a closed tag") << "<b>x " << outside;
        QTest::newRow("after a tag with quotes") << "<a href=\"x\">" << outside;
        QTest::newRow("tag, no quote yet") << "<a href=" << opens;
        QTest::newRow("tag, one quote") << "<a href=\"page.htm" << closes;
        QTest::newRow("tag, two quotes") << "<a href=\"x\" title=" << opens;
        // The apostrophe pair and one double quote make three, an odd count, so the next quote
        // closes the value.
        QTest::newRow("tag, apostrophe and quotes") << "<img alt='x' src=\"y" << closes;
        // The quote after "<p>It is " is in the text, because the tag before it is already closed.
        QTest::newRow("text after an earlier tag") << "<p>It is \"" << outside;
    }
    void quoteRole()
    {
        QFETCH(QString, before);
        QFETCH(int, role);
        // Text with its own tags follows the position, so the answer must come only from what lies
        // before it.
        const QString text = before + "\" and more <tags> after";
        QCOMPARE(int(QuoteRoleAt(text, before.size())), role);
        // The same answer on the UTF-8 bytes the text control holds.
        const QByteArray bytes = ("é" + before).toUtf8();
        QCOMPARE(int(QuoteRoleAt(bytes.constData(), bytes.size())), role);
    }

    // LineStartBefore returns the offset just after the last line break before position, or 0 if
    // there is none.
    void lineStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("lineStart");
        QTest::newRow("first line") << "ab\r\ncd" << 1 << 0;
        QTest::newRow("start of text") << "ab\r\ncd" << 0 << 0;
        // Position 2 is the CR itself, so it still belongs to the first line.
        QTest::newRow("end of first line") << "ab\r\ncd" << 2 << 0;
        QTest::newRow("just after the break") << "ab\r\ncd" << 4 << 4;
        QTest::newRow("second line") << "ab\r\ncd" << 5 << 4;
        QTest::newRow("third line") << "a\r\nb\r\nc" << 7 << 6;
        QTest::newRow("empty line") << "a\r\n\r\nb" << 5 << 5;
        // A text kept with its file's line breaks: a lone LF or CR ends a line too.
        QTest::newRow("after a lone LF") << "a\r\nb\ncd" << 6 << 5;
        // In "ab\rc\r\nd" the lone CR at 2 starts a line at 3, and position 4, the CR of the CR
        // LF, lies on that line.
        QTest::newRow("after a lone CR") << "ab\rc\r\nd" << 4 << 3;
    }
    void lineStart()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, lineStart);
        QCOMPARE(LineStartBefore(text, position), qsizetype(lineStart));
    }

    // ShiftSelectedLines widens the selection to whole lines, adds or removes one leading tab on
    // each, and returns the new text and selection.
    void shiftSelectedLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<bool>("outdent");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("newLength");

        // Three whole lines, the selection ending with the third line's break:
        // indenting gives the line after them a tab as well, outdenting leaves it alone.
        QTest::newRow("indent three lines") << "a\r\nb\r\nc\r\nd" << 0 << 9 << false
                                            << "\ta\r\n\tb\r\n\tc\r\n\td" << 0 << 12;
        QTest::newRow("outdent three lines") << "\ta\r\n\tb\r\n\tc\r\n\td" << 0 << 12 << true
                                             << "a\r\nb\r\nc\r\n\td" << 0 << 9;
        // A line with no leading tab is left as it is; only the second line loses one, so the
        // length falls from 8 to 7.
        QTest::newRow("outdent, first line without tab") << "a\r\n\tb\r\nc" << 0 << 8 << true
                                                         << "a\r\nb\r\nc" << 0 << 7;
        QTest::newRow("outdent removes one tab a line") << "\t\ta\r\n\t\tb" << 0 << 8 << true
                                                        << "\ta\r\n\tb" << 0 << 6;
        QTest::newRow("outdent keeps tabs inside lines") << "a\tb\r\nc\td" << 0 << 8 << true
                                                         << "a\tb\r\nc\td" << 0 << 8;
        // Starting at 'a', the block widens back to its line's start: the new start is 0, and the
        // length is the text's 9 plus two tabs, 11.
        QTest::newRow("block from the middle of its first line") << "xx\tab\r\ncd" << 3 << 6 << false
                                                                  << "\txx\tab\r\n\tcd" << 0 << 11;
        // A block that starts at a line start keeps its start; two tabs make its length 6.
        QTest::newRow("block of later lines") << "x\r\ny\r\nz" << 3 << 4 << false << "x\r\n\ty\r\n\tz" << 3 << 6;
        // A selection of just the CR LF shifts both lines it joins; the new selection, "\tab\r\n",
        // ends after the break.
        QTest::newRow("only a line break selected") << "ab\r\ncd" << 2 << 2 << false << "\tab\r\n\tcd" << 0 << 5;
        // Each accented letter counts as one character: 4 plus two tabs is 6.
        QTest::newRow("accented letters") << "é\r\nü" << 0 << 4 << false << "\té\r\n\tü" << 0 << 6;
        // With no line break inside the selection nothing is shifted and the selection stays as it
        // was, in this row and the next two.
        QTest::newRow("selection inside one line") << "abc\r\ndef" << 1 << 2 << false << "abc\r\ndef" << 1 << 2;
        QTest::newRow("one character") << "abc" << 1 << 1 << true << "abc" << 1 << 1;
        QTest::newRow("nothing selected") << "a\r\nb" << 1 << 0 << false << "a\r\nb" << 1 << 0;
        // Lines joined by a lone LF or CR are lines: each of them is indented
        // or outdented, and a block that holds no CR LF is a block.
        QTest::newRow("indent, breaks of each kind") << "a\nb\r\nc\rd" << 0 << 7 << false
                                                    << "\ta\n\tb\r\n\tc\r\td" << 0 << 10;
        QTest::newRow("outdent, breaks of each kind") << "\ta\n\tb\r\n\tc\r\td" << 0 << 12 << true
                                                     << "a\nb\r\nc\rd" << 0 << 8;
        // The selection ends after the second LF, so only "a" and "b" lose a tab; "\tc" keeps its
        // tab.
        QTest::newRow("outdent, LF lines alone") << "\ta\n\tb\n\tc" << 0 << 6 << true << "a\nb\n\tc" << 0 << 4;
        QTest::newRow("only a lone LF selected") << "ab\ncd" << 2 << 1 << false << "\tab\n\tcd" << 0 << 4;
    }
    void shiftSelectedLines()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(bool, outdent);
        QFETCH(QString, expected);
        QFETCH(int, newStart);
        QFETCH(int, newLength);
        const TextAndSelection result = ShiftSelectedLines(text, selStart, selLength, outdent);
        QCOMPARE(result.text, expected);
        QCOMPARE(result.selStart, newStart);
        QCOMPARE(result.selLength, newLength);
    }

    // The text control works on its UTF-8 bytes and carries the colours of
    // the block along: an added tab takes the style of the byte before it.
    void shiftingBytesCarriesTheStyles()
    {
        // "é" takes two bytes, so the block is eight bytes, each with one style byte.
        const QByteArray bytes = QString("é<b>\r\nx").toUtf8();
        const QByteArray styles("\1\1\7\7\7\2\2\3", 8);
        // Indenting inserts two tabs: the one after the LF gets that LF's style 2, and the one at
        // offset 0 is expected with style 1, the same as the byte after it; the selection covers
        // all ten bytes.
        const ShiftedBlock<QByteArray> indented = ShiftBlock(bytes, false, styles);
        QCOMPARE(QString::fromUtf8(indented.text), QString("\té<b>\r\n\tx"));
        QCOMPARE(indented.styles, QByteArray("\1\1\1\7\7\7\2\2\2\3", 10));
        QCOMPARE(indented.selectionLength, qsizetype(10));

        // The tabs are given styles 5 and 6, which no other byte has; their absence from the
        // result shows that each removed tab takes its own style byte with it.
        const ShiftedBlock<QByteArray> outdented = ShiftBlock(indented.text, true, QByteArray("\5\1\1\7\7\7\2\2\6\3", 10));
        QCOMPARE(outdented.text, bytes);
        QCOMPARE(outdented.styles, QByteArray("\1\1\7\7\7\2\2\3", 8));
    }

    // AutoIndentText returns the leading tabs of the line that ends just before the caret, and an
    // empty string when the caret does not directly follow a break.
    void autoIndent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("two tabs") << "\t\tabc\r\n" << 7 << "\t\t";
        // Only tabs at the start of the line are copied; one after a letter is not.
        QTest::newRow("a tab in the middle only") << "a\tb\r\n" << 5 << "";
        QTest::newRow("no tab") << "abc\r\n" << 5 << "";
        QTest::newRow("tabs only") << "x\r\n\t\r\n" << 6 << "\t";
        // The break before "c" ends at offset 9, so caret 10 follows it, and the line above,
        // "\t\t\tb", gives three tabs.
        QTest::newRow("later line of many") << "\ta\r\n\t\t\tb\r\nc" << 10 << "\t\t\t";
        // Caret 6 is just after the CR LF, as if Enter had split "\t\tabcd", and the first half's
        // two tabs are copied.
        QTest::newRow("line split in the middle") << "\t\tab\r\ncd" << 6 << "\t\t";
        QTest::newRow("caret not after a break") << "\t\tab\r\ncd" << 7 << "";
        QTest::newRow("start of text") << "\tab" << 0 << "";
        QTest::newRow("after a lone LF") << "x\r\n\t\tab\n" << 8 << "\t\t";
        // The line before the lone CR starts after the LF at offset 2, so its three tabs are
        // returned, not the first line's one.
        QTest::newRow("after a lone CR, a line ended by LF before") << "\ta\n\t\t\tb\r" << 8 << "\t\t\t";
    }
    void autoIndent()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, inserted);
        QCOMPARE(AutoIndentText(text, caret), inserted);
    }

    void framesetPage()
    {
        // A fixed US English locale keeps the month name and AM/PM in the page's comment from
        // depending on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The time is given on a 24-hour clock; the comment shows it on a 12-hour clock with PM,
        // the day with two digits, and two spaces before "at".
        const QString page = FramesetPageText("My frames", QDateTime(QDate(2002, 3, 5), QTime(21, 7)));
        const QStringList lines = page.split(CrLf);
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0], QString("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\" "
                                   "\"http://www.w3.org/TR/REC-html40/frameset.dtd\">"));
        QCOMPARE(lines.mid(1, 6), (QStringList{"", "<HTML>", "<HEAD>", "<TITLE>My frames</TITLE>", "</HEAD>", ""}));
        QCOMPARE(lines[7], QString("<!-- Created on March 05, 2002  at 09:07 PM -->"));
        QCOMPARE(lines.mid(8), (QStringList{"", "", "", "", "</HTML>"}));
        // The last line has no break after it.
        QVERIFY(!page.endsWith(CrLf));
        // The caret's place: the start of the first empty line after the comment.
        const qsizetype caret = page.size() - kFramesetCaretFromEnd;
        QCOMPARE(page.left(caret), lines.mid(0, 8).join(CrLf) + CrLf);
    }

    void alignmentTags_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("useDiv");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // The tag names are in capitals in every row; with upper the value keeps its case as
        // given, and without it the value is lower-cased.
        QTest::newRow("left, P, upper") << "Left" << true << false << "<P ALIGN=\"Left\">" << "</P>";
        QTest::newRow("center, P, lower") << "Center" << false << false << "<P ALIGN=\"center\">" << "</P>";
        QTest::newRow("right, DIV, upper") << "Right" << true << true << "<DIV ALIGN=\"Right\">" << "</DIV>";
        QTest::newRow("justify, DIV, lower") << "Justify" << false << true << "<DIV ALIGN=\"justify\">" << "</DIV>";
    }
    void alignmentTags()
    {
        QFETCH(QString, value);
        QFETCH(bool, upper);
        QFETCH(bool, useDiv);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // The arguments are passed as value, useDiv, upper, which is not the order of the data
        // columns.
        const auto tags = AlignmentTags(value, useDiv, upper);
        QCOMPARE(tags.first, start);
        QCOMPARE(tags.second, end);
    }

    void typingColorsFollowTheColouringPreferences()
    {
        // The colour values are plain integers; the test only checks which preference each field
        // copies.
        prefs.HTMLTagColor = 0x0000FF;
        prefs.QuoteTagColor = 0x008000;
        prefs.ColorTags = 1;
        prefs.QuoteColorTags = 1;
        // With both options on, the tag and after-quote colours are the tag colour, and the quote
        // colour is the quote colour.
        TypingColors colors = TypingColors::FromPreferences();
        QCOMPARE(colors.tag, 0x0000FF);
        QCOMPARE(colors.quote, 0x008000);
        QCOMPARE(colors.afterQuote, 0x0000FF);
        prefs.QuoteColorTags = 0;
        // With quote colouring off, quotes take the tag colour.
        QCOMPARE(TypingColors::FromPreferences().quote, 0x0000FF);
        prefs.ColorTags = 0;
        colors = TypingColors::FromPreferences();
        // With tag colouring off every field is 0, whatever the quote colouring setting says.
        QCOMPARE(colors.tag, 0);
        QCOMPARE(colors.quote, 0);
        QCOMPARE(colors.afterQuote, 0);
    }
};

CORVANE_TEST_MAIN(TestTypingAids)
#include "test_typingaids.moc"
