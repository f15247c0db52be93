// Edit Tag: which tag the caret takes, how far it reaches, which dialog it
// goes to, how its attributes are read; then the command on a running main
// window through Edit > Edit Tag, with recording entries in place of the
// dialogs.

#include "MainWindowSession.h"

#include "core/AppHost.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/Preferences.h"
#include "editor/EditTag.h"
#include "editor/NewDocuments.h"
#include "core/MenuItemNames.h"

#include <QAction>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// This tag is 36 characters long, so in the page "ab\r\n" + kImg it runs from 4 to 39.
const QString kImg = "<IMG SRC=\"a.gif\" WIDTH=20 HEIGHT=30>";

// What an entry saw when Edit Tag opened it.
struct Opening {
    QString entry;
    QString tagText;
    QString selected;
    // Each recorded Opening sets mode from shared.EditTagMode, which the tests expect to be 1
    // while an entry is running.
    int mode = -1;
};
} // namespace

class TestEditTag : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // One item per entry call, cleared in init; tests count these to tell whether any entry
    // opened.
    QList<Opening> openings;
    // What the fake HR dialog hands back (nothing: it was cancelled).
    QString newLine;

    // The seven entries, recording; the line's also hands back its new line
    // and, as a dialog's closing does, ends the edit mode.
    void registerEntries()
    {
        // The rows compare entries with names such as "EditTag/IMG", which are the names built
        // here for each kind.
        for (const char* kind : {"IMG", "APPLET", "PARAM", "A", "BODY", "FONT", "HR"}) {
            const QString entry = DialogName::EditTagEntry(kind);
            Dialogs::Register(entry, Dialogs::Asker([this, entry](const QVariant& tagText) {
                // The selection is read while the entry runs, so a test can check that the tag was
                // selected at that moment. With no active box, an empty string is recorded.
                TextControl* box = Host().ActiveTextBox();
                openings << Opening{entry, tagText.toString(), box ? box->SelText() : QString(), shared.EditTagMode};
                // All entries but the line's return an empty QVariant, as a cancelled dialog does,
                // so Edit Tag must put the author's caret or selection back.
                if (entry != DialogName::EditTagHorizontalLine)
                    return QVariant();
                // The line entry turns the mode off itself; for the other entries, the tests check
                // that Edit Tag leaves it at 0 afterwards.
                shared.EditTagMode = 0;
                // While newLine is empty (init clears it), handing it back leaves the old line as
                // it was, as aCancelledLineDialogChangesNothing expects.
                return DialogArg::HandBack({QString(), newLine});
            }));
        }
    }

    TextControl* document(const QString& text, int caret)
    {
        // The entries are registered before the session starts, and only on the first call with no
        // window; later calls reuse the running window.
        if (!session.window) {
            Settings::Save("Miscellaneous", "StartNewDoc", "0");
            registerEntries();
            session.start();
        }
        DocumentWindow* form = NewBlankDocument();
        TextControl* box = form->textControl();
        box->setText(text);
        box->setSelStart(caret);
        // Marked unmodified so that the text set here does not count as the author's edit.
        form->SetModified(false);
        box->setFocus();
        return box;
    }

    void editTag() { session.chooseMenuItem(MenuItem::EditTag); }

private slots:
    void init()
    {
        // Entries from an earlier test, including the set that aKindWithoutItsEntryIsOnlySelected
        // pruned, are dropped here.
        Dialogs::Clear();
        TestEnvironment::current().reset();
        openings.clear();
        newLine.clear();
    }
    void cleanup() { session.stop(); }

    void tagAtCaret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("start");   // -1: nothing selected
        QTest::addColumn<int>("length");
        // An empty kind with a start of 0 or more means the tag is only selected and opens no
        // entry.
        QTest::addColumn<QString>("kind");

        const QString page = "ab\r\n" + kImg + "\r\ncd";   // the tag at 4, 36 long
        QTest::newRow("caret inside the tag") << page << 12 << 4 << 36 << "IMG";
        // Carets at 5 (after "<"), 40 (after ">") and 42 (in "cd" on the next line) all take the
        // tag before them, at 4 and 36 long.
        QTest::newRow("caret right after its <") << page << 5 << 4 << 36 << "IMG";
        QTest::newRow("caret right after its >") << page << 40 << 4 << 36 << "IMG";
        QTest::newRow("caret in the text after it") << page << 42 << 4 << 36 << "IMG";
        // Caret 7 stands before the "<" of "</B>", so the tag taken is "<B>" at 0, 3 long. B has
        // no entry, so it has no kind.
        QTest::newRow("caret in front of a < takes the tag before")
            << "<B>bold</B>" << 7 << 0 << 3 << "";
        // With no tag before the caret, nothing is selected.
        QTest::newRow("caret at the start") << page << 0 << -1 << 0 << "";
        QTest::newRow("caret in text before any tag") << page << 2 << -1 << 0 << "";
        QTest::newRow("empty text") << "" << 0 << -1 << 0 << "";
        // Caret 36, just after "here", takes the whole link element: from "<A" at 2 through
        // "</A>", 38 characters.
        QTest::newRow("a link from its text, upper case")
            << "x <A HREF=\"x.htm\" TARGET=\"_top\">here</A> y" << 36 << 2 << 38 << "A";
        QTest::newRow("a link from its text, lower case")
            << "<p>\r\n<a href=\"x.htm\">some\r\ntext</a>" << 24 << 5 << 30 << "A";
        QTest::newRow("a link from its start tag") << "<a href=x>t</A>" << 3 << 0 << 15 << "A";
        // A link needs HREF: an A with only NAME, or with two blanks before HREF, is selected but
        // opens nothing.
        QTest::newRow("an anchor by NAME is only selected") << "<A NAME=\"x\">t</A>" << 5 << 0 << 12 << "";
        QTest::newRow("two blanks before HREF: only selected") << "<A  HREF=\"y\">t</A>" << 5 << 0 << 13 << "";
        QTest::newRow("a table tag is only selected") << "<TABLE BORDER=1>\r\n" << 18 << 0 << 16 << "";
        // A ">" inside a quoted value does not end the tag, so the ALT row runs to the last ">",
        // 29 characters in all.
        QTest::newRow("a quoted > inside a value")
            << "<IMG ALT=\"a > b\" SRC=\"x.gif\">" << 20 << 0 << 29 << "IMG";
        QTest::newRow("a value holding a tag")
            << "<IMG ALT=\"<b>\" SRC=x>" << 3 << 0 << 21 << "IMG";
        QTest::newRow("a value holding a tag, closed by />")
            << "<IMG ALT=\"<b>x</b>\"/>" << 3 << 0 << 21 << "IMG";
        // With a quote never closed, the tag ends at the first ">": "<IMG ALT="x>", 12 long.
        QTest::newRow("an unclosed quote ends at the first >")
            << "<IMG ALT=\"x>\r\n<P CLASS=\"y\">" << 5 << 0 << 12 << "IMG";
        // A "<" with no ">", or a link with no "</A>", selects nothing.
        QTest::newRow("a < with no > changes nothing") << "a <IMG SRC=\"x.gif\"" << 8 << -1 << 0 << "";
        QTest::newRow("a link with no </A> changes nothing") << "<A HREF=\"x\">text" << 14 << -1 << 0 << "";
        QTest::newRow("the tag kinds: PARAM") << "<param name=a value=b>" << 3 << 0 << 22 << "PARAM";
        QTest::newRow("the tag kinds: APPLET") << "<Applet code=a>" << 3 << 0 << 15 << "APPLET";
        QTest::newRow("the tag kinds: BODY") << "<BODY BGCOLOR=\"#FFFFFF\">" << 3 << 0 << 24 << "BODY";
        QTest::newRow("the tag kinds: FONT") << "<font size=2>" << 3 << 0 << 13 << "FONT";
        QTest::newRow("the tag kinds: HR") << "<HR NOSHADE>" << 3 << 0 << 12 << "HR";
        QTest::newRow("an end tag is only selected") << "<B>x</B>" << 8 << 4 << 4 << "";
        // A "<" typed into a quoted value is no tag of its own.
        QTest::newRow("caret after a tag whose value holds < and >")
            << "x <IMG ALT=\"1<2 or 3>2\" SRC=\"a.gif\"> y" << 36 << 2 << 34 << "IMG";
        QTest::newRow("caret inside such a value") << "<IMG ALT=\"1<2 or 3>2\">" << 13 << 0 << 22 << "IMG";
        QTest::newRow("two < in one value") << "<IMG ALT=\"a<b<c\">" << 17 << 0 << 17 << "IMG";
        QTest::newRow("a / right after the closing quote") << "<IMG ALT=\"<b>\"/>t" << 16 << 0 << 16 << "IMG";
        QTest::newRow("a link's text after a title with angles")
            << "<A HREF=\"x.htm\" TITLE=\"<b>\">link</A>" << 30 << 0 << 36 << "A";
        // A quote in the IMG tag is left open, so that tag ends at its first ">" (11). The "<" at
        // 13 then starts a tag of its own, running 14 characters to the ">" at 26, with no kind.
        QTest::newRow("a value holding the < whose tag ends before it (a quote left open later)")
            << "<IMG ALT='1>0<B' HSPACE='x>y" << 28 << 13 << 14 << "";
        // The "<" at 2 is followed by a blank and stays text; the tag taken is "<P>" at 6.
        QTest::newRow("a stray < in the text before a tag stays text") << "a < b <P>x" << 10 << 6 << 3 << "";
        QTest::newRow("angles in the address and in the title")
            << "<B>x</B><A HREF=\"a%22b<&>.htm\" TITLE=\"Say &quot;hi&quot; <b>\">Go</A>" << 63 << 8 << 60 << "A";
        // The "<" in the HREF value "<=" is no tag, so caret 35 lies in the IMG tag at 13, 31
        // long.
        QTest::newRow("a < in an earlier tag's value is no tag")
            << "<A HREF=\"<=\"><IMG SRC=\" \" BORDER=\"<=\" ISMAP></A>" << 35 << 13 << 31 << "IMG";
    }
    void tagAtCaret()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, kind);
        const TagAtCaret tag = FindTagAtCaret(text, caret);
        QCOMPARE(int(tag.start), start);
        QCOMPARE(int(tag.length), length);
        QCOMPARE(tag.kind, kind);
        // tagText is the tag without its leading "<" (kImg.mid(1) for kImg), and empty when
        // nothing was found.
        QCOMPARE(tag.tagText, start < 0 ? QString() : text.mid(start + 1, length - 1));
    }

    void parseTag_data()
    {
        QTest::addColumn<QString>("tagText");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        // ParseTag takes the attribute name with its "=", ignores letter case, drops quotes, and
        // returns empty when the attribute is absent.
        QTest::newRow("quoted") << "IMG ALT=\"A cat\" SRC=x.gif>" << "ALT=" << "A cat";
        QTest::newRow("unquoted in the middle") << "IMG WIDTH=20 HEIGHT=30>" << "WIDTH=" << "20";
        QTest::newRow("unquoted at the end, before >") << "IMG WIDTH=20 HEIGHT=30>" << "HEIGHT=" << "30";
        QTest::newRow("the name in another letter case") << "img src=\"a.gif\">" << "SRC=" << "a.gif";
        QTest::newRow("a missing attribute") << "IMG SRC=\"a.gif\">" << "ALT=" << "";
        QTest::newRow("an unclosed quote") << "IMG ALT=\"a b>" << "ALT=" << "a b";
        // A name matches only where an attribute starts: SRC= is not found inside LOWSRC=, LINK=
        // not inside VLINK=, and SRC= not inside a quoted value.
        QTest::newRow("SRC= does not read LOWSRC") << "IMG LOWSRC=\"lo.gif\" SRC=\"hi.gif\">" << "SRC=" << "hi.gif";
        QTest::newRow("LOWSRC= itself") << "IMG LOWSRC=\"lo.gif\" SRC=\"hi.gif\">" << "LOWSRC=" << "lo.gif";
        QTest::newRow("LINK= does not read VLINK") << "BODY VLINK=\"#00f\" LINK=\"#f00\">" << "LINK=" << "#f00";
        QTest::newRow("after a quoted value") << "IMG ALT=\"x\" SRC=pic.gif>" << "SRC=" << "pic.gif";
        QTest::newRow("a name inside a value is no name") << "IMG ALT=\"SRC=no\" SRC=\"yes.gif\">" << "SRC=" << "yes.gif";
        QTest::newRow("single quotes") << "IMG ALT='a b' SRC=x>" << "ALT=" << "a b";
        // A link's tagText runs through "</A>", but only what comes before its first ">" is read
        // as attributes.
        QTest::newRow("a link's text is not read") << "A HREF=x.htm>TARGET=y here</A>" << "HREF=" << "x.htm";
        QTest::newRow("nor its attributes taken from the text") << "A HREF=x.htm>TARGET=y here</A>" << "TARGET=" << "";
        // A line break ends an unquoted value just as a blank does.
        QTest::newRow("a value on the next line") << "IMG SRC=a.gif\r\nWIDTH=20>" << "SRC=" << "a.gif";
        // A quotation mark the program wrote as "&quot;" reads back as typed;
        // every other entity, and "%22" in an address, stays as it stands.
        QTest::newRow("&quot; read back") << "IMG ALT=\"say &quot;hi&QUOT;\">" << "ALT=" << "say \"hi\"";
        QTest::newRow("other entities kept") << "IMG ALT=\"&amp;quot; &lt;b&gt;\">" << "ALT=" << "&amp;quot; &lt;b&gt;";
        QTest::newRow("%22 kept") << "IMG SRC=\"a%22b.gif\">" << "SRC=" << "a%22b.gif";
        // The angles inside the quoted ALT do not end the tag, so SRC after it is still read.
        QTest::newRow("< and > inside a value") << "IMG ALT=\"a<b>c\" SRC=x>" << "SRC=" << "x";
    }

    void readsCleanly_data()
    {
        QTest::addColumn<QString>("tagText");
        QTest::addColumn<bool>("clean");
        // TagReadsCleanly accepts quoted, unquoted and bare attributes, a closing slash, and a
        // link's text after ">".
        QTest::newRow("quoted, unquoted, bare") << "IMG SRC=\"a.gif\" WIDTH=5 ISMAP ALT='x \"y\"'>" << true;
        QTest::newRow("entities and angles in values") << "IMG ALT=\"&quot;1<2&quot;\">" << true;
        QTest::newRow("a closing slash") << "IMG SRC=\"a.gif\"/>" << true;
        QTest::newRow("a link with its text") << "A HREF=\"x\">say \"hi\"</A>" << true;
        // It refuses a quotation mark inside a value, a quote left open, an "=" with no name, and
        // one attribute given twice in any letter case (FACE and face).
        QTest::newRow("a quotation mark inside a value")
            << "IMG ALT=\"Ada \"the\" Countess\" WIDTH=\"5\">" << false;
        QTest::newRow("a quote left open") << "IMG ALT=\"Ada>" << false;
        QTest::newRow("a stray =") << "IMG = \"x\" SRC=a>" << false;
        QTest::newRow("an attribute twice") << "FONT FACE=a face=b>" << false;
    }
    void readsCleanly()
    {
        QFETCH(QString, tagText);
        QTEST(TagReadsCleanly(tagText), "clean");
    }
    void parseTag()
    {
        QFETCH(QString, tagText);
        QFETCH(QString, attribute);
        QTEST(ParseTag(tagText, attribute), "value");
    }

    // Each kind opens its entry with the tag's exact text while the tag is
    // selected and the edit mode is on; a link goes with its whole element.
    void eachKindOpensItsEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("tagText");
        // For every kind but A, tagText runs from after "<" to ">"; for A, it runs through "</a>".
        QTest::newRow("IMG") << "x\r\n" + kImg << 10 << "EditTag/IMG" << kImg.mid(1);
        QTest::newRow("APPLET") << "<APPLET CODE=\"a.class\">\r\n<PARAM NAME=x VALUE=1>\r\n</APPLET>" << 5
                                << "EditTag/APPLET" << "APPLET CODE=\"a.class\">";
        QTest::newRow("PARAM") << "<APPLET CODE=\"a.class\">\r\n<PARAM NAME=x VALUE=1>\r\n</APPLET>" << 30
                               << "EditTag/PARAM" << "PARAM NAME=x VALUE=1>";
        QTest::newRow("A") << "<p><a href=\"x.htm\">here</a></p>" << 21 << "EditTag/A" << "a href=\"x.htm\">here</a>";
        QTest::newRow("BODY") << "<BODY BGCOLOR=\"#FFFFFF\" BGPROPERTIES=fixed>\r\n" << 45 << "EditTag/BODY"
                              << "BODY BGCOLOR=\"#FFFFFF\" BGPROPERTIES=fixed>";
        QTest::newRow("FONT") << "<FONT FACE=\"Arial\">x</FONT>" << 20 << "EditTag/FONT" << "FONT FACE=\"Arial\">";
        QTest::newRow("HR") << "<HR NOSHADE WIDTH=\"50%\">" << 3 << "EditTag/HR" << "HR NOSHADE WIDTH=\"50%\">";
    }
    void eachKindOpensItsEntry()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, entry);
        QFETCH(QString, tagText);
        TextControl* box = document(text, caret);
        editTag();
        QCOMPARE(openings.size(), 1);
        QCOMPARE(openings[0].entry, entry);
        QCOMPARE(openings[0].tagText, tagText);
        QCOMPARE(openings[0].selected, "<" + tagText);
        // mode 1 while the entry ran, then 0 once Edit Tag returns.
        QCOMPARE(openings[0].mode, 1);
        QCOMPARE(shared.EditTagMode, 0);
        // The window keeps the tag for its dialogs to read.
        DocumentWindow* form = session.active();
        QCOMPARE(form->TagText, tagText);
        // The form's ParseTag writes to AttrValue, and an absent attribute leaves it empty.
        form->ParseTag("NOSUCH=");
        QCOMPARE(form->AttrValue, QString());
        // A cancelled entry leaves the document as it was, and the caret
        // where the author left it.
        QCOMPARE(box->Text(), text);
        // A cancelled entry clears the tag selection and puts the caret back where it was.
        QCOMPARE(box->SelText(), QString());
        QCOMPARE(box->SelStart(), caret);
    }

    // A selection the author made comes back whole when the entry is
    // cancelled, its caret at the end it was at: Shift with an arrow goes on
    // from there.
    void aCancelledEntryGivesTheSelectionBack_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("made forwards") << false;
        QTest::newRow("made backwards") << true;
    }
    void aCancelledEntryGivesTheSelectionBack()
    {
        QFETCH(bool, backwards);
        const QString text = kImg + " one two";
        const int word = int(text.indexOf("one"));
        TextControl* box = document(text, backwards ? word + 3 : word);
        // The window is activated so that the keys reach the box, as the focus check confirms.
        QApplication::setActiveWindow(session.window.get());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        for (int i = 0; i < 3; ++i)
            keyIntoFocus(backwards ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box->SelText(), QString("one"));
        const std::pair<int, int> before = caretAndAnchor(box);
        // The pair is caret then anchor: made forwards, the caret is at word + 3 and the anchor at
        // word.
        QCOMPARE(before, backwards ? std::pair(word, word + 3) : std::pair(word + 3, word));
        editTag();
        QCOMPARE(openings.size(), 1);
        QCOMPARE(openings[0].entry, DialogName::EditTagImage);
        QCOMPARE(box->Text(), text);
        QCOMPARE(caretAndAnchor(box), before);
        keyIntoFocus(Qt::Key_Right, Qt::ShiftModifier);
        // Shift+Right goes on from the restored caret: forwards the selection grows to "one ",
        // backwards it shrinks to "ne".
        QCOMPARE(box->SelText(), QString(backwards ? "ne" : "one "));
    }

    void formParseTagReadsTheTagUnderEdit()
    {
        document("<IMG ALT=\"A cat\" SRC=a.gif WIDTH=20>", 3);
        editTag();
        DocumentWindow* form = session.active();
        form->ParseTag("ALT=");
        QCOMPARE(form->AttrValue, QString("A cat"));
        // The form matches names regardless of case, so "width=" reads WIDTH.
        form->ParseTag("width=");
        QCOMPARE(form->AttrValue, QString("20"));
        form->ParseTag("HEIGHT=");
        QCOMPARE(form->AttrValue, QString());
    }

    // The line dialog's new line replaces the selected old one, also when it
    // stands right after the BODY start tag; one Undo brings the old one back.
    void aNewLineReplacesTheOldOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("result");
        // Caret 20 is inside "<HR SIZE=2>", which starts at 18 after "<BODY>\r\n<P>x</P>\r\n".
        QTest::newRow("inside the body")
            << "<BODY>\r\n<P>x</P>\r\n<HR SIZE=2>\r\n</BODY>" << 20
            << "<BODY>\r\n<P>x</P>\r\n<HR WIDTH=\"50%\">\r\n</BODY>";
        QTest::newRow("right after the BODY start tag")
            << "<HTML><BODY><HR SIZE=2></BODY></HTML>" << 15 << "<HTML><BODY><HR WIDTH=\"50%\"></BODY></HTML>";
        QTest::newRow("in a page without a body") << "<hr>\r\ntext" << 3 << "<HR WIDTH=\"50%\">\r\ntext";
    }
    void aNewLineReplacesTheOldOne()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, result);
        TextControl* box = document(text, caret);
        // Set before Edit Tag so that the line entry hands it back. The swap is a single edit, so
        // one Undo restores the old text.
        newLine = "<HR WIDTH=\"50%\">";
        editTag();
        QCOMPARE(openings.size(), 1);
        QCOMPARE(box->Text(), result);
        QCOMPARE(shared.EditTagMode, 0);
        session.active()->Action(MenuItem::Undo)->trigger();
        QCOMPARE(box->Text(), text);
    }

    void aCancelledLineDialogChangesNothing()
    {
        // Caret 10 is inside "<HR>". newLine is empty, so nothing changes and the caret stays at
        // 10.
        TextControl* box = document("<BODY>\r\n<HR>\r\n</BODY>", 10);
        editTag();
        QCOMPARE(openings.size(), 1);
        QCOMPARE(box->Text(), QString("<BODY>\r\n<HR>\r\n</BODY>"));
        QCOMPARE(box->SelText(), QString());
        QCOMPARE(box->SelStart(), 10);
        QCOMPARE(shared.EditTagMode, 0);
    }

    // Nothing to edit: no entry opens and the mode is off, so that Bold on a
    // selection wraps it as usual.
    void otherTagsAreOnlySelected()
    {
        // TABLE has no entry, so it is only selected and the mode stays off.
        TextControl* box = document("<TABLE BORDER=1>\r\n<TR>", 16);
        editTag();
        QVERIFY(openings.isEmpty());
        QCOMPARE(box->SelText(), QString("<TABLE BORDER=1>"));
        QCOMPARE(shared.EditTagMode, 0);
        session.active()->Action(MenuItem::Numbered(MenuItem::PhysicalStyle, 0))->trigger();
        // The first physical style wraps the selection in B tags; the text is upper-cased before
        // comparing because of tag case.
        QCOMPARE(box->Text().toUpper(), QString("<B><TABLE BORDER=1></B>\r\n<TR>"));

        // At caret 0 there is no tag before, so nothing is selected.
        box->setSelStart(0);
        editTag();
        QVERIFY(openings.isEmpty());
        QCOMPARE(box->SelStart(), 0);
        QCOMPARE(box->SelLength(), 0);
        QCOMPARE(shared.EditTagMode, 0);

        // A link without its end tag: the selection stays as it was.
        box->setText("<A HREF=\"x.htm\">text");
        // A link with no "</A>": the selection from 18, 2 long, is kept.
        box->setSelStart(18);
        box->setSelLength(2);
        editTag();
        QVERIFY(openings.isEmpty());
        QCOMPARE(box->SelStart(), 18);
        QCOMPARE(box->SelLength(), 2);
        QCOMPARE(shared.EditTagMode, 0);
        // None of these cases shows a message.
        QVERIFY(ui().messages.isEmpty());
    }

    // A kind whose dialog has no entry yet is taken as a tag of another kind.
    void aKindWithoutItsEntryIsOnlySelected()
    {
        TextControl* box = document(kImg, 3);
        // The registered entries are copied, the IMG one is dropped and the rest are registered
        // again. An IMG tag is then selected whole, like TABLE, and opens nothing.
        auto all = Dialogs::Registered();
        all.remove(DialogName::EditTagImage);
        Dialogs::Clear();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            Dialogs::Register(it.key(), it.value());
        editTag();
        QVERIFY(openings.isEmpty());
        QCOMPARE(box->SelText(), kImg);
        QCOMPARE(shared.EditTagMode, 0);
    }
};

CORVANE_TEST_MAIN(TestEditTag)
#include "test_edittag.moc"
