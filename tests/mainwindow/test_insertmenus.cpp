// The Insert and Format menus: every tag item against a small document in
// both tag cases, with and without a selection; the preferences that change
// what is inserted; Repeat Last Command; the dialog items and what they do
// around their dialogs; the Frame Wizard's page.

#include "MainWindowSession.h"

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "editor/InsertMenus.h"
#include "editor/SaveWarningDialog.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {
// The scripted user interface of the running test environment: tests script answers to dialogs
// through it and read back the dialogs shown and the messages given.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The tag items as given for the menus: item, caption, shortcut, start text
// (or the single tag) and end text ("" for a single tag).
struct TagItem {
    QString name;
    QString caption;
    QKeySequence shortcut;
    // Written in upper case; the tests lower it themselves when the tag case is lower.
    QString start;
    QString end;
    // When set, the start text is expected exactly as written in lower tag case too; only the
    // non-breaking space entry sets it, so "&nbsp;" is never lowered.
    bool asIs = false;
};

// Builds the list anew on each call, in menu order; tagItems_data and tagItems both call it, and a
// row's item name is used to find its entry again.
QList<TagItem> allTagItems()
{
    QList<TagItem> items;
    // Appends a start/end pair "<TAG>" and "</TAG>" for the tag; the shortcut defaults to none.
    auto pair = [&](const QString& name, const QString& caption, const QString& tag, QKeySequence key = {}) {
        items << TagItem{name, caption, key, "<" + tag + ">", "</" + tag + ">"};
    };
    // Slot 0 is empty so that heading level n takes shiftF[n]; for example, <H3> is expected on
    // Shift+F3.
    const QKeySequence shiftF[] = {{}, QKeySequence("Shift+F1"), QKeySequence("Shift+F2"), QKeySequence("Shift+F3"),
                                   QKeySequence("Shift+F4"), QKeySequence("Shift+F5"), QKeySequence("Shift+F6")};
    pair(MenuItem::Numbered(MenuItem::Heading, 1), "<H&1> - Large", "H1", shiftF[1]);
    pair(MenuItem::Numbered(MenuItem::Heading, 2), "<H&2>", "H2", shiftF[2]);
    pair(MenuItem::Numbered(MenuItem::Heading, 3), "<H&3>", "H3", shiftF[3]);
    pair(MenuItem::Numbered(MenuItem::Heading, 4), "<H&4>", "H4", shiftF[4]);
    pair(MenuItem::Numbered(MenuItem::Heading, 5), "<H&5>", "H5", shiftF[5]);
    pair(MenuItem::Numbered(MenuItem::Heading, 6), "<H&6> - Small", "H6", shiftF[6]);
    pair(MenuItem::Numbered(MenuItem::PhysicalStyle, 0), "&Bold - <B>", "B", QKeySequence("Ctrl+B"));
    pair(MenuItem::Numbered(MenuItem::PhysicalStyle, 1), "&Italic - <I>", "I", QKeySequence("Ctrl+I"));
    pair(MenuItem::Numbered(MenuItem::PhysicalStyle, 2), "Stri&kethrough - <S>", "S");
    pair(MenuItem::Numbered(MenuItem::PhysicalStyle, 3), "&Subscript - <SUB>", "SUB", QKeySequence("Ctrl+F1"));
    pair(MenuItem::Numbered(MenuItem::PhysicalStyle, 4), "Su&perscript - <SUP>", "SUP", QKeySequence("Shift+Ctrl+F1"));
    pair(MenuItem::Numbered(MenuItem::PhysicalStyle, 5), "&Typewriter Text - <TT>", "TT");
    pair(MenuItem::Numbered(MenuItem::PhysicalStyle, 6), "&Underline - <U>", "U", QKeySequence("Ctrl+U"));
    // Caption and tag for each logical style, in menu order; the row index becomes the
    // LogicalStyle number in the loop below.
    const char* const logical[][2] = {
        {"&Abbreviation - <ABBREV>", "ABBREV"}, {"Acron&ym - <ACRONYM>", "ACRONYM"}, {"Ar&gument - <ARG>", "ARG"},
        {"A&uthor - <AU>", "AU"}, {"C&itation - <CITE>", "CITE"}, {"&Code - <CODE>", "CODE"},
        {"C&redit - <CREDIT>", "CREDIT"}, {"D&efining Instance - <DFN>", "DFN"}, {"&Deleted Text - <DEL>", "DEL"},
        {"E&mphasis - <EM>", "EM"}, {"&Footnote - <FN>", "FN"}, {"Inline &Quote - <Q>", "Q"},
        {"&Inserted Text - <INS>", "INS"}, {"&Keyboard - <KBD>", "KBD"}, {"&Person - <PERSON>", "PERSON"},
        {"&Sample - <SAMP>", "SAMP"}, {"Stron&g Emphasis - <STRONG>", "STRONG"}, {"&Variable - <VAR>", "VAR"}};
    // 18 is the number of rows in the table above.
    for (int i = 0; i < 18; ++i)
        pair(MenuItem::Numbered(MenuItem::LogicalStyle, i), logical[i][0], logical[i][1]);
    pair(MenuItem::Numbered(MenuItem::ParagraphItem, 1), "A&ddress - <ADDRESS>", "ADDRESS");
    pair(MenuItem::Numbered(MenuItem::ParagraphItem, 2), "B&yline - <BYLINE>", "BYLINE");
    // Added directly because the comment's texts are not of the "<TAG>" form; lowering "<!--" and
    // "-->" leaves them as they are.
    items << TagItem{MenuItem::Numbered(MenuItem::ParagraphItem, 3), "&Comment - <!-- -->", {}, "<!--", "-->"};
    pair(MenuItem::Numbered(MenuItem::ParagraphItem, 4), "Di&vision - <DIV>", "DIV");
    pair(MenuItem::Numbered(MenuItem::ParagraphItem, 5), "&Listing - <LISTING>", "LISTING");
    pair(MenuItem::Numbered(MenuItem::ParagraphItem, 6), "Li&teral - <LIT>", "LIT");
    // with EndingPtag 1
    pair(MenuItem::Numbered(MenuItem::ParagraphItem, 7), "&Paragraph - <P>", "P", QKeySequence("Ctrl+P"));
    pair(MenuItem::Numbered(MenuItem::ParagraphItem, 8), "P&reformatted Text - <PRE>", "PRE");
    pair(MenuItem::Numbered(MenuItem::ParagraphItem, 9), "Spa&n - <SPAN>", "SPAN");
    // The Indent item sits among the alignment items but is expected to wrap with BLOCKQUOTE.
    pair(MenuItem::Numbered(MenuItem::AlignItem, 5), "&Indent", "BLOCKQUOTE");
    // with BRcarriageReturn 0
    items << TagItem{MenuItem::Numbered(MenuItem::OtherTagsItem, 1), "Line &Break - <BR>", QKeySequence("Ctrl+K"), "<BR>", ""};
    pair(MenuItem::Numbered(MenuItem::OtherTagsItem, 2), "&No Break - <NOBR>", "NOBR");
    items << TagItem{MenuItem::Numbered(MenuItem::OtherTagsItem, 3), "&Word Break - <WBR>", {}, "<WBR>", ""};
    // The "&&" in the caption is Qt's escape for a literal ampersand, so it is not a mnemonic.
    items << TagItem{MenuItem::Numbered(MenuItem::OtherTagsItem, 4), "Non-breaking s&pace - &&nbsp;", QKeySequence("Ctrl+N"),
                     "&nbsp;", "", true};
    pair(MenuItem::Numbered(MenuItem::StructureTag, 0), "&Banner", "BANNER");
    items << TagItem{MenuItem::Numbered(MenuItem::StructureTag, 1), "B&ase", {}, "<BASE>", ""};
    pair(MenuItem::Numbered(MenuItem::StructureTag, 2), "Bo&dy", "BODY");
    pair(MenuItem::Numbered(MenuItem::StructureTag, 3), "&Head", "HEAD");
    pair(MenuItem::Numbered(MenuItem::StructureTag, 4), "HT&ML", "HTML");
    items << TagItem{MenuItem::Numbered(MenuItem::StructureTag, 5), "&IsIndex", {}, "<ISINDEX>", ""};
    // Attributes are part of the start text, so in lower case the expected text is <link href=""
    // rel="">.
    items << TagItem{MenuItem::Numbered(MenuItem::StructureTag, 6), "&Link", {}, "<LINK HREF=\"\" REL=\"\">", ""};
    items << TagItem{MenuItem::Numbered(MenuItem::StructureTag, 7), "&Nextid", {}, "<NEXTID>", ""};
    pair(MenuItem::Numbered(MenuItem::StructureTag, 8), "&Title", "TITLE");
    // These items are plain names, not Numbered ones.
    items << TagItem{MenuItem::ListItem, "Li&st Item - <LI>", QKeySequence("Ctrl+L"), "<LI>", ""};
    pair(MenuItem::TableTag, "Ta&ble - <TABLE>", "TABLE", QKeySequence("Ctrl+T"));
    pair(MenuItem::TableData, "&Data - <TD>", "TD", QKeySequence("Ctrl+D"));
    pair(MenuItem::TableHeader, "&Header - <TH>", "TH");
    pair(MenuItem::TableRow, "&Row - <TR>", "TR", QKeySequence("Ctrl+R"));
    return items;
}

// Every dialog item and the dialog it opens.
const QList<std::pair<QString, QString>>& dialogItems()
{
    // Built once. Several items share a dialog: ConvertText serves three items, and StyleBuilder
    // and StyleManager serve two each. This is why the tests compare dialog names rather than
    // counting distinct dialogs.
    static const QList<std::pair<QString, QString>> items = {
        {MenuItem::PageProperties, DialogName::PageProperties}, {MenuItem::InsertAnchor, DialogName::Anchor},
        {MenuItem::EmailLink, DialogName::EmailLink}, {MenuItem::Hyperlink, DialogName::Hyperlink},
        {MenuItem::Image, DialogName::Image}, {MenuItem::JavaApplet, DialogName::Applet},
        {MenuItem::BulletedList, DialogName::BulletedList}, {MenuItem::DescriptiveList, DialogName::DefinitionList},
        {MenuItem::NumberedList, DialogName::NumberedList}, {MenuItem::ConvertTextToList, DialogName::ConvertText},
        {MenuItem::SoundOrMultimediaObject, DialogName::MultimediaObject},
        {MenuItem::SpecialCharacters, DialogName::SpecialCharacters}, {MenuItem::TableWizard, DialogName::TableWizard},
        {MenuItem::ConvertTextToTable, DialogName::ConvertText}, {MenuItem::FormWizard, DialogName::FormWizard},
        {MenuItem::FrameWizard, DialogName::FrameChooser}, {MenuItem::ImageMapWizard, DialogName::ImageMapWizard},
        {MenuItem::ScriptTags, DialogName::ScriptTags}, {MenuItem::SpecialEffects, DialogName::SpecialEffects},
        {MenuItem::DateAndTimeStamp, DialogName::DateStamp}, {MenuItem::FormatText, DialogName::TextFormat},
        {MenuItem::Numbered(MenuItem::StyleItem, 0), DialogName::StyleBuilder},
        {MenuItem::Numbered(MenuItem::StyleItem, 1), DialogName::StyleManager},
        {MenuItem::Numbered(MenuItem::StyleItem, 2), DialogName::StyleBuilder},
        {MenuItem::Numbered(MenuItem::StyleItem, 4), DialogName::StyleManager},
        {MenuItem::ConvertToListOrTable, DialogName::ConvertText},
    };
    return items;
}

// One call of a registered dialog opener, as recorded by registerDialogs or by a test's own
// opener.
struct Opened {
    QString dialog;
    // Whatever the menu item passed to the opener; the style items pass their mode here.
    QVariant argument;
    int warningsBefore = 0;   // save warnings shown before the dialog opened
};
} // namespace

// Drives one MainWindowSession through the menu items. Recorded openings and the onOpen hook are
// reset in init, and dialog registrations are dropped in cleanup, so none of them carries over
// from one test to the next.
class TestInsertMenus : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // Filled by the openers that registerDialogs installs, in the order the dialogs open.
    QList<Opened> opened;
    // Optional hook that the opener calls after recording; frameWizardBuildsItsPage uses it to
    // look at the window while its dialog is open.
    std::function<void(const QString&)> onOpen;

    // Every dialog of the menus registered, recording how it was opened.
    void registerDialogs()
    {
        for (const auto& [item, dialog] : dialogItems()) {
            // Only the dialog names are registered; the menu item is not needed here.
            Q_UNUSED(item);
            // A copy so that each lambda captures its own name and does not depend on the loop
            // variable.
            const QString name = dialog;
            Dialogs::Register(name, [this, name](const QVariant& argument) {
                // The count of save warnings already shown at this moment shows whether the
                // warning came before the dialog; saveWarningComesFirst clears dialogsShown before
                // each trigger.
                opened << Opened{name, argument, int(ui().dialogsShown.count(SaveWarningDialog::WindowName))};
                if (onOpen)
                    onOpen(name);
            });
        }
    }

    // A document holding the text; one main window for all rows of a table.
    TextControl* document(const QString& text, int selStart, int selLength = 0)
    {
        // A non-null data tag means a data-driven row. Those rows share one main window started
        // for the table, and a blank document is created only when none is active.
        if (QTest::currentDataTag()) {
            session.startForTable();
            if (!session.active())
                NewBlankDocument();
        }
        TextControl* box = session.document(text, selStart, selLength);
        // Each test starts from an unmodified document, so checks such as the Modified slot in
        // repeatLastCommand see only what the menu item did.
        session.active()->SetModified(false);
        return box;
    }
    void trigger(const QString& item)
    {
        QAction* action = session.active()->Action(item);
        // With no such action, QVERIFY2 records the failure with the item's name and returns from
        // this helper.
        QVERIFY2(action, qPrintable(item));
        action->trigger();
    }

private slots:
    void init()
    {
        // Leaves any window kept for a previous data-driven test before the environment is reset.
        session.leaveOtherTables();
        TestEnvironment::current().reset();
        opened.clear();
        onOpen = {};
    }
    void cleanupTestCase() { session.stop(); }
    void cleanup()
    {
        // Dialogs::Clear drops every registration, both those from registerDialogs and a test's
        // own, so the next test starts with only what the program registers itself.
        session.endRow();
        Dialogs::Clear();
    }

    void tagItems_data()
    {
        // Each tag item gives four rows: upper and lower case, each with the caret and with a
        // selection; a row is named like "<item>, lower, selection".
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("selected");
        for (const TagItem& tag : allTagItems())
            for (const bool upper : {true, false})
                for (const bool selected : {false, true})
                    QTest::addRow("%s, %s, %s", qPrintable(tag.name), upper ? "upper" : "lower",
                                  selected ? "selection" : "caret")
                        << tag.name << upper << selected;
    }
    void tagItems()
    {
        QFETCH(QString, item);
        QFETCH(bool, upper);
        QFETCH(bool, selected);
        TagItem tag;
        // Finds the entry for this row; the names come from the same list, so a match exists.
        for (const TagItem& each : allTagItems())
            if (each.name == item)
                tag = each;
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        // No line break after <BR>, so it is expected as a bare single tag.
        Settings::Save("Miscellaneous", "BRcarriageReturn", "0");
        // <P> is inserted as a pair, which is how the list gives it.
        Settings::Save("Miscellaneous", "EndingPtag", "1");
        // A small document: "ab" + selection "SeL" (or the caret) + "cd".
        TextControl* box = document(selected ? "abSeLcd" : "abcd", 2, selected ? 3 : 0);
        // The caption and shortcut are checked on the live action before it is triggered.
        QAction* action = session.active()->Action(item);
        QVERIFY(action);
        QCOMPARE(action->text(), tag.caption);
        QCOMPARE(action->shortcut(), tag.shortcut);
        action->trigger();

        // For example, Bold in lower case expects "<b>" and "</b>", while the non-breaking space
        // keeps "&nbsp;".
        const QString start = upper || tag.asIs ? tag.start : tag.start.toLower();
        const QString end = upper ? tag.end : tag.end.toLower();
        const QString inner = selected ? "SeL" : "";   // the selected text keeps its own case
        // A single tag replaces any selection. For example, <BR> with "SeL" selected gives
        // "ab<BR>cd", with the caret at 2 + 4 = 6.
        if (tag.end.isEmpty()) {
            QCOMPARE(box->Text(), "ab" + start + "cd");
            QCOMPARE(box->SelStart(), 2 + start.size());
            QCOMPARE(box->SelLength(), 0);
        } else {
            // A pair wraps the selection and keeps it selected. Bold over "SeL" gives
            // "ab<B>SeL</B>cd" with SelStart 5 and SelLength 3; with the caret it gives
            // "ab<B></B>cd" and a caret at 5.
            QCOMPARE(box->Text(), "ab" + start + inner + end + "cd");
            QCOMPARE(box->SelStart(), 2 + start.size());
            QCOMPARE(box->SelLength(), inner.size());
            // The repeat tags are stored as the list gives them, in upper case, whatever the tag
            // case; the check runs only for pairs.
            QCOMPARE(shared.RepeatStartTag, tag.start);
            QCOMPARE(shared.RepeatEndTag, tag.end);
        }
        // Undo takes back exactly the insertion.
        box->Undo();
        // A single undo step has to restore the text exactly as it was before, selection text
        // included.
        QCOMPARE(box->Text(), selected ? QString("abSeLcd") : QString("abcd"));
    }

    void alignment_data()
    {
        // Index 0 to 3 is left, center, right, justify; div switches from P to DIV.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("div");
        QTest::addColumn<QString>("expected");
        // The ALIGN value is capitalised in upper case ("Left") and fully lowered in lower case
        // ("center").
        QTest::newRow("left, P, upper") << 0 << true << false << "<P ALIGN=\"Left\">x</P>";
        QTest::newRow("center, P, lower") << 1 << false << false << "<p align=\"center\">x</p>";
        QTest::newRow("right, DIV, upper") << 2 << true << true << "<DIV ALIGN=\"Right\">x</DIV>";
        QTest::newRow("justify, DIV, lower") << 3 << false << true << "<div align=\"justify\">x</div>";
    }
    void alignment()
    {
        QFETCH(int, index);
        QFETCH(bool, upper);
        QFETCH(bool, div);
        QFETCH(QString, expected);
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        Settings::Save("Miscellaneous", "useDIVtag", div ? "1" : "0");
        // The whole text "x" is selected, and the selection must still cover "x" after wrapping.
        TextControl* box = document("x", 0, 1);
        trigger(MenuItem::Numbered(MenuItem::AlignItem, index));
        QCOMPARE(box->Text(), expected);
        QCOMPARE(box->SelText(), QString("x"));
        const QStringList captions = {"&Left Justify", "&Center", "&Right Justify", "&Justify"};
        QCOMPARE(session.active()->Action(MenuItem::Numbered(MenuItem::AlignItem, index))->text(), captions[index]);
        // Only Center carries a shortcut, and every row checks it.
        QCOMPARE(session.active()->Action(MenuItem::Numbered(MenuItem::AlignItem, 1))->shortcut(), QKeySequence("Ctrl+E"));
    }

    void loneParagraphTag_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper") << true << "a<P>bcd";
        QTest::newRow("lower") << false << "a<p>bcd";
    }
    void loneParagraphTag()
    {
        QFETCH(bool, upper);
        QFETCH(QString, expected);
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        // With EndingPtag 0, <P> is a single tag instead of the pair tested in tagItems.
        Settings::Save("Miscellaneous", "EndingPtag", "0");
        TextControl* box = document("", 0);
        // The text is typed rather than set, so there is earlier undo history for the check at the
        // end.
        QTest::keyClicks(box, "abcd");
        box->setSelStart(1);
        // "bc" is selected. Here the tag goes in at the selection start and the text stays: "a" +
        // "<P>" + "bcd", with the caret at 1 + 3 = 4.
        box->setSelLength(2);
        // Set beforehand so that the check below can see whether this path changed it.
        shared.EditTagMode = 1;
        trigger(MenuItem::Numbered(MenuItem::ParagraphItem, 7));
        QCOMPARE(box->Text(), expected);
        QCOMPARE(box->SelStart(), 4);
        QCOMPARE(box->SelLength(), 0);
        QCOMPARE(shared.EditTagMode, 1);   // this path leaves the edit mode alone
        // The undo history was kept: Undo takes the tag back, then the typing goes on being undone.
        box->Undo();
        QCOMPARE(box->Text(), QString("abcd"));
        // Undo history from before the insertion survives; only the tag was taken back.
        QVERIFY(box->CanUndo());
    }

    void lineBreakWithALineBreakAfterIt()
    {
        Settings::Save("Miscellaneous", "BRcarriageReturn", "1");
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = document("abcd", 2);
        trigger(MenuItem::Numbered(MenuItem::OtherTagsItem, 1));
        QCOMPARE(box->Text(), QString("ab<br>\r\ncd"));
        QCOMPARE(box->SelStart(), 8);
        QCOMPARE(box->LineFromChar(box->SelStart()), 1);
        box->Undo();
        QCOMPARE(box->Text(), QString("abcd"));
    }

    void horizontalLine_data()
    {
        // propsBox "0" inserts a bare rule. "1" asks the dialog for the code when the program has
        // it, and falls back to a bare rule when it does not.
        QTest::addColumn<QString>("propsBox");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("dialogShown");
        // The selection "bc" of "abcd" is replaced, leaving "a" and "d" around the rule.
        QTest::newRow("bare line, lower case") << "0" << true << "a<hr>d" << false;
        // The dialog's code goes in as handed back, in its own case, even though the tag case is
        // lower.
        QTest::newRow("dialog") << "1" << true << "a<HR WIDTH=\"50%\">d" << true;
        QTest::newRow("dialog not in the program") << "1" << false << "a<hr>d" << false;
    }
    void horizontalLine()
    {
        QFETCH(QString, propsBox);
        QFETCH(bool, registered);
        QFETCH(QString, expected);
        QFETCH(bool, dialogShown);
        Settings::Save("Miscellaneous", "HRPropsBox", propsBox);
        Settings::Save("Miscellaneous", "TagCase", "lower");
        if (registered)
            Dialogs::Register(DialogName::HorizontalLine, Dialogs::Asker([this](const QVariant&) {
                opened << Opened{DialogName::HorizontalLine, {}, 0};
                // The opener hands back a list whose second element is the code to insert.
                return DialogArg::HandBack({QString(), "<HR WIDTH=\"50%\">"});
            }));
        // A fragment without BODY: the line goes where the caret is.
        TextControl* box = document("abcd", 1, 2);
        // Rebuilds the registry from every current opener except the line dialog's.
        if (!registered) {
            // The program without the line dialog.
            auto openers = Dialogs::Registered();
            openers.remove(DialogName::HorizontalLine);
            Dialogs::Clear();
            for (auto it = openers.cbegin(); it != openers.cend(); ++it)
                Dialogs::Register(it.key(), it.value());
        }
        // The item stays enabled in every row, including the one without the dialog.
        QVERIFY(session.active()->Action(MenuItem::HorizontalLine)->isEnabled());
        trigger(MenuItem::HorizontalLine);
        QCOMPARE(box->Text(), expected);
        // Only the test's own opener records anything, so this counts how often the dialog was
        // asked.
        QCOMPARE(opened.size(), dialogShown ? 1 : 0);
    }

    void handedBackCodeGoesIntoTheBody()
    {
        Dialogs::Register(DialogName::HorizontalLine,
                          Dialogs::Asker([](const QVariant&) { return DialogArg::HandBack({QString(), "<HR>"}); }));
        Settings::Save("Miscellaneous", "HRPropsBox", "1");
        const QString page = "<HTML><HEAD></HEAD><BODY>\r\ntext\r\n</BODY></HTML>";
        // The caret sits between "te" and "xt", inside the body.
        TextControl* box = document(page, page.indexOf("text") + 2);
        trigger(MenuItem::HorizontalLine);
        QCOMPARE(box->Text(), QString("<HTML><HEAD></HEAD><BODY>\r\nte<HR>xt\r\n</BODY></HTML>"));
        // Outside the body it goes right after the BODY start tag.
        box->setText(page);
        // Caret at 0 is outside the body, so the code is placed after the BODY start tag, with
        // line breaks around it as in the expected text.
        box->setSelStart(0);
        trigger(MenuItem::HorizontalLine);
        QCOMPARE(box->Text(), QString("<HTML><HEAD></HEAD><BODY>\r\n\r\n<HR>\r\ntext\r\n</BODY></HTML>"));
    }

    void emailLink()
    {
        QVariant handed;
        // Keeps the argument the dialog received, so the test can see what the menu item passed.
        Dialogs::Register(DialogName::EmailLink, Dialogs::Asker([&handed](const QVariant& argument) {
            handed = argument;
            // No argument makes the opener hand back nothing, which stands for a cancelled dialog.
            if (!argument.isValid())
                return QVariant();
            return DialogArg::HandBack({QString(), "<A HREF=\"mailto:me@example.org\">" + argument.toString() + "</A>"});
        }));
        const QString page = "<BODY>\r\nwrite to me\r\n</BODY>";
        // Offset 14 with length 2 selects "to": 6 characters of "<BODY>", 2 of "\r\n", then "write
        // ".
        TextControl* box = document(page, 14, 2);
        trigger(MenuItem::EmailLink);
        QCOMPARE(handed.toString(), QString("to"));
        QCOMPARE(box->Text(), QString("<BODY>\r\nwrite <A HREF=\"mailto:me@example.org\">to</A> me\r\n</BODY>"));
        // Focus is expected back in the text box after the dialog.
        QVERIFY(box->hasFocus());

        // Nothing selected: the dialog gets nothing; cancelled: nothing inserted.
        box->setText(page);
        // The caret is inside "write" with nothing selected.
        box->setSelStart(10);
        trigger(MenuItem::EmailLink);
        QVERIFY(!handed.isValid());
        QCOMPARE(box->Text(), page);
        // Neither the cancelled dialog nor the item left an undo step.
        QVERIFY(!box->CanUndo());
    }

    void repeatLastCommand()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        TextControl* box = document("abcd", 2);
        QAction* repeat = session.active()->Action(MenuItem::RepeatLastCommand);
        QCOMPARE(repeat->text(), QString("Repeat &Last Command"));
        QCOMPARE(repeat->shortcut(), QKeySequence(Qt::Key_F9));
        // Before any pair: nothing at all.
        repeat->trigger();
        QCOMPARE(box->Text(), QString("abcd"));
        QVERIFY(!Documents().Slot(session.active()->Tag()).Modified);

        trigger(MenuItem::Numbered(MenuItem::PhysicalStyle, 0));
        QCOMPARE(box->Text(), QString("ab<B></B>cd"));
        // After the first insertion the caret sits between the tags at 5, so the repeat nests a
        // new pair there.
        repeat->trigger();
        QCOMPARE(box->Text(), QString("ab<B><B></B></B>cd"));
        // A single tag does not change what is repeated.
        trigger(MenuItem::Numbered(MenuItem::OtherTagsItem, 1));
        repeat->trigger();
        QCOMPARE(box->Text(), QString("ab<B><B><BR><B></B></B></B>cd"));
        // The repeated pair follows the tag case at the time.
        prefs.TagCase = 0;
        repeat->trigger();
        QCOMPARE(box->Text(), QString("ab<B><B><BR><B><b></b></B></B></B>cd"));
    }

    void dialogItemsWaitForTheirDialogs()
    {
        // No registerDialogs here and cleanup has cleared the registry, so only the program's own
        // dialogs are registered.
        session.start();
        for (const auto& [item, dialog] : dialogItems()) {
            QAction* action = session.active()->Action(item);
            QVERIFY2(action, qPrintable(item));
            // Disabled unless the program itself has the dialog.
            QVERIFY2(action->isEnabled() == Dialogs::IsRegistered(dialog), qPrintable(item));
        }
    }

    void dialogItemsOpenTheirDialogs()
    {
        registerDialogs();
        session.start();
        // The offer to save the untitled page first is answered No.
        ui().onDialog(SaveWarningDialog::WindowName, [](QDialog&) { return SaveWarningDialog::NoAnswer; });
        for (const auto& [item, dialog] : dialogItems()) {
            // The Frame Wizard opens a new page, so frameWizardBuildsItsPage covers it on its own.
            if (item == MenuItem::FrameWizard)
                continue;   // below
            opened.clear();
            QAction* action = session.active()->Action(item);
            QVERIFY2(action->isEnabled(), qPrintable(item));
            action->trigger();
            QCOMPARE(opened.size(), 1);
            QCOMPARE(opened[0].dialog, dialog);
        }
        // The style items pass the mode.
        const std::pair<int, int> modes[] = {{0, 1}, {1, 3}, {2, 4}, {4, 1}};
        for (const auto& [index, mode] : modes) {
            opened.clear();
            trigger(MenuItem::Numbered(MenuItem::StyleItem, index));
            QCOMPARE(opened[0].argument.toInt(), mode);
        }
    }

    void saveWarningComesFirst_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("warned");
        // These four items show the save warning on an untitled page; Insert Anchor, added below,
        // does not.
        for (QLatin1StringView item :
             {MenuItem::Hyperlink, MenuItem::Image, MenuItem::ImageMapWizard, MenuItem::SoundOrMultimediaObject})
            QTest::newRow(item.data()) << QString(item) << true;
        QTest::newRow(MenuItem::InsertAnchor.data()) << QString(MenuItem::InsertAnchor) << false;
    }
    void saveWarningComesFirst()
    {
        QFETCH(QString, item);
        QFETCH(bool, warned);
        registerDialogs();
        session.start();
        QVERIFY(session.active()->IsUntitled());
        // Yes and No go on to the dialog; Esc and the close box cancel the command.
        for (const int answer : {int(QDialog::Accepted), SaveWarningDialog::NoAnswer, int(QDialog::Rejected)}) {
            opened.clear();
            ui().dialogsShown.clear();
            ui().onDialog(SaveWarningDialog::WindowName, [answer](QDialog&) { return answer; });
            trigger(item);
            // Only a warned item answered with Rejected stops before its dialog.
            const bool goesOn = !warned || answer != QDialog::Rejected;
            QCOMPARE(opened.size(), goesOn ? 1 : 0);
            if (goesOn)
                QCOMPARE(opened[0].warningsBefore, warned ? 1 : 0);
        }
    }

    void applyStyleIsRefusedForStyleSheets_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("refused");
        // The extension test ignores case; untitled pages and .htm pages go on to the dialog.
        QTest::newRow(".CSS") << "/site/STYLE.CSS" << true;
        QTest::newRow(".css") << "/site/style.css" << true;
        QTest::newRow("untitled") << "Untitled:1" << false;
        QTest::newRow("page") << "/site/index.htm" << false;
    }
    void applyStyleIsRefusedForStyleSheets()
    {
        QFETCH(QString, caption);
        QFETCH(bool, refused);
        registerDialogs();
        session.start();
        session.active()->setCaption(caption);
        // Style item 1 opens the Style Manager in mode 3, unless the page's caption ends in .css.
        trigger(MenuItem::Numbered(MenuItem::StyleItem, 1));
        QCOMPARE(opened.isEmpty(), refused);
        // Without a refusal no message is expected at all.
        QCOMPARE(ui().lastMessage(), refused ? QString("You cannot apply a style to a CSS document.  Use the Style "
                                                       "Manager to add or edit a style.")
                                             : QString());
    }

    void frameWizardBuildsItsPage()
    {
        // Colouring is off, but the page is still expected to be coloured with HTMLTagColor 192.
        Settings::Save("ColoredTags", "ColorTags", "off");
        Settings::Save("ColoredTags", "HTMLTagColor", "192");
        Settings::Save("Miscellaneous", "RTFCascaded", "1");
        // A fixed clock gives the page's creation comment a known time; it is unset again right
        // after the trigger.
        SetClock([] { return QDateTime(QDate(2002, 3, 5), QTime(21, 7)); });
        registerDialogs();
        session.start();
        DocumentWindow* first = session.active();
        DocumentWindow* page = nullptr;
        int caretThen = -1;
        // Runs while the Frame Chooser is open: by then the new page is already active, its caret
        // has been placed, and CreatingNewDocument has gone back to 0.
        onOpen = [&](const QString& dialog) {
            if (dialog != DialogName::FrameChooser)
                return;
            page = session.active();
            caretThen = page->textControl()->SelStart();
            QCOMPARE(shared.CreatingNewDocument, 0);
        };
        trigger(MenuItem::FrameWizard);
        SetClock({});
        // The wizard builds its page in a new window rather than in the first one.
        QVERIFY(page && page != first);
        QCOMPARE(session.active(), page);
        TextControl* box = page->textControl();
        // The expected page is built from the new document's title and the fixed time.
        const QString expected = FramesetPageText(shared.NewDocumentTitle, QDateTime(QDate(2002, 3, 5), QTime(21, 7)));
        QCOMPARE(box->Text(), expected);
        // 21:07 is written as "09:07 PM", and there are two spaces before "at".
        QVERIFY(box->Text().contains("<!-- Created on March 05, 2002  at 09:07 PM -->"));
        // When the dialog opened, the caret stood 15 characters before the end of the page.
        QCOMPARE(caretThen, box->TextLength() - 15);
        QVERIFY(page->parentWidget()->isMaximized());
        // Coloured although colouring is off, and not modified.
        QCOMPARE(box->FormatOfStyle(box->StyleAt(expected.indexOf("<HTML>"))).color, 192);
        // The built page counts as unmodified, so saving is disabled and closing it does not ask.
        QVERIFY(!Documents().Slot(page->Tag()).Modified);
        QVERIFY(!session.window->toolbars()->SaveEnabled());
        // Closing it at once asks nothing.
        page->Action(MenuItem::CloseDocument)->trigger();
        // No message may come up, not even the offer to save.
        QVERIFY(ui().messages.isEmpty());
    }
};

CORVANE_TEST_MAIN(TestInsertMenus)
#include "test_insertmenus.moc"
