// Tools > Spellcheck with the spelling dialog scripted, on a word-list
// dictionary and on Hunspell's en_US: which words are reported and selected,
// and how corrections are written back into the checked range.

#include "MainWindowSession.h"
#include "GuiDriver.h"

#include "core/Folders.h"
#include "editor/HunspellDictionary.h"
#include "editor/SpellCheck.h"
#include "editor/SpellEngine.h"
#include "editor/SpellingDialog.h"
#include "core/MenuItemNames.h"
#include "mainwindow/MainToolbars.h"

#include <QPushButton>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace {
// Every dialog hook, message and record of shown dialogs that the tests read goes through the
// current test environment's scripted UI, which init resets before each test.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// A dictionary of a few known words; suggestions by word.
class WordListDictionary : public SpellDictionary {
public:
    // The words are kept in a set, so duplicates collapse and lookups do not depend on their
    // order.
    explicit WordListDictionary(const QStringList& words) : words_(words.begin(), words.end()) {}
    bool IsLoaded() const override { return true; }
    // A word passes if its lower-case form is listed or the word is listed exactly as written, so
    // "Hello" passes through "hello", while a capitalised word put in by Add matches only as
    // written.
    bool Check(const QString& word) override { return words_.contains(word.toLower()) || words_.contains(word); }
    // Returns an empty list for a word with no entry, since QHash::value gives a
    // default-constructed value.
    QStringList Suggest(const QString& word) override { return suggestions.value(word); }
    // Adds to the in-memory set only; nothing in this class writes a file.
    void Add(const QString& word) override { words_.insert(word); }
    QHash<QString, QStringList> suggestions;

private:
    QSet<QString> words_;
};

// The words the tests' texts must pass; a word not listed here, such as "wrld", "xyz" or "xx", is
// reported. "don't" is listed whole, with its apostrophe.
const QStringList kKnownWords = {"good", "text", "more", "the", "is", "big", "and", "again", "end", "one", "two",
                                 "world", "aa", "bb", "cc", "here", "it", "don't"};

// The message that ends a finished check, e.g. completion(13, 1) for thirteen words counted and
// one replaced.
QString completion(int checked, int replaced)
{
    return QString("Spellcheck complete!\n %1 Words Checked\n %2 Words Replaced").arg(checked).arg(replaced);
}
} // namespace

// Each test queues dialog actions, runs Tools > Spellcheck, then compares what the dialog showed
// with what the document holds.
class TestSpellCheck : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // A fresh word list is made in init; the engine factory reads this member when the engine is
    // built, so each check uses the current one.
    std::shared_ptr<WordListDictionary> dictionary;

    // What the dialog does, word by word, and what it saw.
    using Step = std::function<void(SpellingDialog&)>;
    // One step is taken off the front each time the spelling dialog opens; once the queue is empty
    // the dialog is answered with Rejected, so too few steps end the check early and extra ones
    // stay unused.
    std::deque<Step> steps;
    QStringList wordsShown;
    QStringList selectionsShown;
    QList<int> selectionStarts;
    // Starts true and is only ever ANDed with each dialog's focus test, so a single dialog opening
    // without the cursor in the Change To box makes it false.
    bool startedInChangeTo = true;

    static Step ignore() { return [](SpellingDialog& d) { Gui::click(Gui::child<QPushButton>(d, SpellingDialog::IgnoreButton)); }; }
    static Step ignoreAll() { return [](SpellingDialog& d) { Gui::click(Gui::child<QPushButton>(d, SpellingDialog::IgnoreAllButton)); }; }
    static Step add() { return [](SpellingDialog& d) { Gui::click(Gui::child<QPushButton>(d, SpellingDialog::AddWordButton)); }; }
    static Step cancel() { return [](SpellingDialog& d) { Gui::click(Gui::child<QPushButton>(d, SpellingDialog::CancelButton)); }; }
    // Types the replacement into the Change To box first, because Change and Change All take that
    // box's text; all picks Change All.
    static Step change(const QString& to, bool all = false)
    {
        return [to, all](SpellingDialog& d) {
            Gui::typeInto(Gui::child<QLineEdit>(d, SpellingDialog::ChangeToBox), to);
            Gui::click(all ? Gui::child<QPushButton>(d, SpellingDialog::ChangeAllButton) : Gui::child<QPushButton>(d, SpellingDialog::ChangeButton));
        };
    }

    // Tools > Spellcheck on the document.
    void check(DocumentWindow* form) { form->Action(MenuItem::SpellCheck)->trigger(); }

private slots:
    // Runs before each test: a new word list, an engine over it, and a dialog hook that records
    // each dialog and then plays the next queued step.
    void init()
    {
        TestEnvironment::current().reset();
        steps.clear();
        wordsShown.clear();
        selectionsShown.clear();
        selectionStarts.clear();
        dictionary = std::make_shared<WordListDictionary>(kKnownWords);
        // The lambda captures this rather than the pointer, so it always hands the engine the
        // dictionary made by the latest init.
        SetSpellEngineFactory([this] { return std::make_unique<MarkupSpellEngine>(dictionary); });
        // The hook runs in place of the dialog's own modal loop and returns the result the check
        // receives.
        ui().onDialog(SpellingDialog::WindowName, [this](QDialog& dialog) {
            auto& d = static_cast<SpellingDialog&>(dialog);
            Gui::showActive(d);
            // Word, focus and selection are read before the step acts, so they show what the check
            // displayed and selected for this word.
            wordsShown << Gui::child<QLineEdit>(d, SpellingDialog::WordBox)->text();
            startedInChangeTo = startedInChangeTo && QApplication::focusWidget() == Gui::child<QLineEdit>(d, SpellingDialog::ChangeToBox);
            // The selection is read from the active document's text control, so a test can check
            // that the reported word is selected exactly in the text.
            TextControl* box = ActiveForm()->textControl();
            selectionsShown << box->SelText();
            selectionStarts << box->SelStart();
            if (steps.empty())
                return int(QDialog::Rejected);
            const Step step = steps.front();
            steps.pop_front();
            step(d);
            // The result set by the clicked button is returned, for example the one from Cancel
            // that stops the check.
            return d.result();
        });
        // Removes any user dictionary left by an earlier run, so tests that add words start
        // without one.
        QFile::remove(UserDictionaryPath());
    }
    // Runs after each test: clears the factory and resets the shared dictionary, so no test starts
    // with another test's engine or dictionary.
    void cleanup()
    {
        session.stop();
        SetSpellEngineFactory({});
        ResetSharedSpellDictionary();
    }

    // The word on the third line of a CR LF text is selected exactly; Change
    // replaces it alone; markup, attribute values and entities are never checked.
    void changeReplacesOnlyTheWord()
    {
        // CR LF breaks come before the misspelt words, so a selection counted in the wrong units
        // would start off the word; the last line puts "recieve" only in an attribute value and a
        // comment, with &nbsp; beside the text.
        const QString text = "good text\r\nmore text\r\nthe wrld is big and wrld again\r\n"
                             "<a title=\"recieve\" href=\"x.htm\">good</a>&nbsp;<!-- recieve --> end";
        DocumentWindow* form = session.startWithDocument(text);
        // Caret at the start with nothing selected, so the whole text from the caret on is
        // checked.
        form->textControl()->setSelStart(0);
        steps = {change("world"), ignore()};
        check(form);
        QCOMPARE(wordsShown, QStringList({"wrld", "wrld"}));
        QCOMPARE(selectionsShown, QStringList({"wrld", "wrld"}));
        // The second start is one past its first offset because the first correction, "wrld" to
        // "world", made the text before it one character longer.
        QCOMPARE(selectionStarts, QList<int>({int(text.indexOf("wrld")), int(text.lastIndexOf("wrld")) + 1}));
        QString expected = text;
        expected.replace(text.indexOf("wrld"), 4, "world");
        QCOMPARE(form->textControl()->Text(), expected);
        // Thirteen words: eleven on the first three lines, "good" inside the link, and "end"; the
        // tags, the attribute value, the entity and the comment add none.
        QCOMPARE(ui().lastMessage(), completion(13, 1));
        QCOMPARE(ui().messages.back().style, int(MbOkOnly));
        QCOMPARE(form->textControl()->SelLength(), 0);
        QVERIFY(form->IsModified());
        QVERIFY(startedInChangeTo);
    }

    // The dialog's caption, and its help page.
    void dialogLooks()
    {
        // A question with suggestions puts the first suggestion in the Change To box and makes
        // Change the default button.
        SpellingDialog dialog(SpellQuestion{"wrld", {"world", "word"}});
        QCOMPARE(dialog.windowTitle(), QString("Spelling"));
        QCOMPARE(Gui::child<QLineEdit>(dialog, SpellingDialog::ChangeToBox)->text(), QString("world"));
        QVERIFY(Gui::child<QPushButton>(dialog, SpellingDialog::ChangeButton)->isDefault());
        QCOMPARE(dialog.property("HelpContextID").toInt(), kSpellingHelpTopic);
        // The help topic the dialog names must also exist as a page among the resources.
        QVERIFY(QFileInfo::exists(ResourcePath(QString("help/%1.html").arg(kSpellingHelpTopic))));
        // With no suggestions the box holds the word itself and Ignore becomes the default button,
        // so Enter leaves the word as it is.
        SpellingDialog none(SpellQuestion{"zzq", {}});
        QCOMPARE(Gui::child<QLineEdit>(none, SpellingDialog::ChangeToBox)->text(), QString("zzq"));
        QVERIFY(Gui::child<QPushButton>(none, SpellingDialog::IgnoreButton)->isDefault());
    }

    // Change All at the first "wrld" replaces the two later ones without showing the dialog again;
    // all three count as replaced among the five words checked.
    void changeAllReplacesTheLaterOnes()
    {
        DocumentWindow* form = session.startWithDocument("wrld one\r\nwrld two wrld");
        steps = {change("world", true)};
        check(form);
        QCOMPARE(wordsShown, QStringList({"wrld"}));
        QCOMPARE(form->textControl()->Text(), QString("world one\r\nworld two world"));
        QCOMPARE(ui().lastMessage(), completion(5, 3));
    }

    // Ignore All lets the second "xyz" pass unasked, and Add lets the second "qqq" pass and writes
    // only "qqq" to the user file, one word per line; the text is not changed.
    void ignoreAllAndAdd()
    {
        DocumentWindow* form = session.startWithDocument("xyz one xyz qqq two qqq");
        steps = {ignoreAll(), add()};
        check(form);
        QCOMPARE(wordsShown, QStringList({"xyz", "qqq"}));
        QCOMPARE(form->textControl()->Text(), QString("xyz one xyz qqq two qqq"));
        QCOMPARE(readBytes(UserDictionaryPath()), QByteArray("qqq\n"));
        QCOMPARE(ui().lastMessage(), completion(6, 0));
    }

    // With text selected only the selection changes; with none, the text from
    // the caret on, and what is before the caret stays.
    void theCheckedRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("replaced");
        const QString text = "wrld one wrld two wrld";
        // The selection "one wrld two" holds one misspelling: three words checked, one replaced,
        // the "wrld" on each side kept, and the second queued step unused.
        QTest::newRow("selection") << int(text.indexOf("one")) << int(QString("one wrld two").size())
                                   << "wrld one world two wrld" << 3 << 1;
        // A caret on "one" with nothing selected checks "one wrld two wrld", four words, and
        // replaces both; the "wrld" before the caret stays.
        QTest::newRow("from the caret") << int(text.indexOf("one")) << 0 << "wrld one world two world" << 4 << 2;
    }
    void theCheckedRange()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, result);
        QFETCH(int, checked);
        QFETCH(int, replaced);
        DocumentWindow* form = session.startWithDocument("wrld one wrld two wrld");
        form->textControl()->setSelStart(start);
        form->textControl()->setSelLength(length);
        steps = {change("world"), change("world")};
        check(form);
        QCOMPARE(form->textControl()->Text(), result);
        QCOMPARE(ui().lastMessage(), completion(checked, replaced));
    }

    // Corrections of other lengths inside a selection, one after another:
    // nothing at the range's end is lost or repeated.
    void correctionsOfOtherLengths_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("longer, then shorter") << "lengthened" << "z";
        QTest::newRow("shorter, then longer") << "y" << "much longer";
    }
    void correctionsOfOtherLengths()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The selection runs from the first "xx" to the end of the second, across a CR LF; both
        // "xx" are unknown and "bb" is known.
        const QString text = "aa xx bb\r\nxx cc";
        DocumentWindow* form = session.startWithDocument(text);
        form->textControl()->setSelStart(3);
        form->textControl()->setSelLength(int(QString("xx bb\r\nxx").size()));
        steps = {change(first), change(second)};
        check(form);
        QCOMPARE(form->textControl()->Text(), "aa " + first + " bb\r\n" + second + " cc");
        QCOMPARE(selectionsShown, QStringList({"xx", "xx"}));
        // The second "xx" must be found where the first correction moved it: with "lengthened" it
        // starts at 3 + 10 + 3 + 2 = 18, with "y" at 9, so the end of the range has to follow each
        // change in length.
        QCOMPARE(selectionStarts.value(1), int(QString("aa " + first + " bb\r\n").size()));
        // Three words checked inside the selection, "xx", "bb" and "xx", and two replaced; "aa"
        // and "cc" lie outside it.
        QCOMPARE(ui().lastMessage(), completion(3, 2));
    }

    // Cancel after one Change keeps that change, shows only the cancellation message and not the
    // completion one, and leaves no selection.
    void cancelKeepsTheCorrectionsMade()
    {
        DocumentWindow* form = session.startWithDocument("wrld and wrld");
        form->textControl()->setSelStart(0);
        steps = {change("world"), cancel()};
        check(form);
        QCOMPARE(form->textControl()->Text(), QString("world and wrld"));
        QCOMPARE(ui().lastMessage(), QString("Spellcheck Cancelled"));
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(form->textControl()->SelLength(), 0);
    }

    void noMisspellings()
    {
        // The tag name "p" is not counted: two words checked, no dialog, and the document stays
        // unmodified.
        DocumentWindow* form = session.startWithDocument("<p>good text</p>");
        form->textControl()->setSelStart(0);
        check(form);
        QVERIFY(ui().dialogsShown.isEmpty());
        QCOMPARE(ui().lastMessage(), completion(2, 0));
        QVERIFY(!form->IsModified());
    }

    // The dictionary is English: words of other scripts alone are never
    // reported (nor offered single letters), and are not counted.
    void wordsWithoutLatinLettersAreNotChecked()
    {
        // Han and Cyrillic words count neither as checked nor as misspelt, so "good" and "text"
        // alone make the two.
        DocumentWindow* form = session.startWithDocument(QString::fromUtf8("<p>\u4E2D good \u041C\u0438\u0440 text \u4E2D\u6587</p>"));
        form->textControl()->setSelStart(0);
        check(form);
        QVERIFY(ui().dialogsShown.isEmpty());
        QCOMPARE(ui().lastMessage(), completion(2, 0));
    }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // Nothing inside tags, script or style elements, comments, <% %> blocks or entities is a
        // word; only the two words of text are.
        QTest::newRow("markup passed over")
            << "<p class=\"intro\">Hello <b>there</b></p><script>var wrd = 1;</script><STYLE>p { colr: red }</STYLE>"
               "<!-- a comment --><% aspcode %>&amp;&#160;&eacute;"
            << QStringList({"Hello", "there"});
        // An inner apostrophe stays in a word and a trailing one is dropped; words with digits,
        // the e-mail address and both web addresses are skipped, and the full stop after "fine" is
        // not part of it.
        QTest::newRow("apostrophes, digits, addresses")
            << "don't it's' 2nd h1 mail me@example.com or http://example.com/page or www.example.org, fine."
            << QStringList({"don't", "it's", "mail", "or", "or", "fine"});
        // Accented Latin letters are word letters; the dash between words is not.
        QTest::newRow("letters of other scripts") << QString::fromUtf8("café Zürich – naïve") << QStringList({QString::fromUtf8("café"), QString::fromUtf8("Zürich"), QString::fromUtf8("naïve")});
        // A word needs at least one Latin letter: the lone Han character and the Greek word are
        // skipped, while "x" joined to a Han character is one word.
        QTest::newRow("no Latin letter") << QString::fromUtf8("\u4E2D x\u4E2D \u0394\u03B5 caf\u00E9") << QStringList({QString::fromUtf8("x\u4E2D"), QString::fromUtf8("caf\u00E9")});
        // A < or & that starts no markup is passed over, and the one-letter words around it are
        // still found.
        QTest::newRow("a lone < and &") << "a < b & c" << QStringList({"a", "b", "c"});
        // A > inside a quoted attribute value does not end the tag, so "x" and "y" are not words.
        QTest::newRow("quoted > in a tag") << "<a title=\"x > y\">word</a>" << QStringList({"word"});
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QStringList found;
        // NextSpellWord moves position past each word it finds and returns false at the end; each
        // word found is an offset and length into text.
        qsizetype position = 0;
        SpellWord word;
        while (NextSpellWord(text, position, word))
            found << text.mid(word.offset, word.length);
        QCOMPARE(found, words);
    }

    // On Hunspell's en_US, through the Tools toolbar's Spellcheck: a
    // misspelt word with the dictionary's suggestion chosen from the list.
    void hunspell()
    {
        // Removes the word-list factory so the check runs on the shared Hunspell dictionary, and
        // skips the test when that dictionary is not loaded.
        SetSpellEngineFactory({});
        if (!SharedSpellDictionary()->IsLoaded())
            QSKIP("the en_US Hunspell dictionary is not installed");
        DocumentWindow* form = session.startWithDocument("This is a tset of the editor.\r\n"
                                        "<a title=\"recieve\" href=\"page.htm\">We recieve it</a>&nbsp;today.");
        form->textControl()->setSelStart(0);
        // The suggestion "test" is clicked in the list rather than typed, so Change must use the
        // chosen row; a failing QVERIFY here records the failure and leaves the lambda before any
        // click.
        steps = {[](SpellingDialog& d) {
                     QListWidget* suggestions = Gui::child<QListWidget>(d, SpellingDialog::SuggestionList);
                     const auto items = suggestions->findItems("test", Qt::MatchExactly);
                     QVERIFY(!items.isEmpty());
                     // A picture for a person to look at, when CORVANE_SHOTS names a folder.
                     if (const QString shots = qEnvironmentVariable("CORVANE_SHOTS"); !shots.isEmpty())
                         d.grab().save(QDir(shots).filePath("frmSpelling.png"));
                     Gui::clickRow(suggestions, suggestions->row(items.front()));
                     Gui::click(Gui::child<QPushButton>(d, SpellingDialog::ChangeButton));
                 },
                 change("receive")};
        // The Tools toolbar's Spellcheck button must be enabled, and it is triggered in place of
        // the menu action.
        QAction* button = session.window->toolbars()->Button(Gui::child<QToolBar>(*session.window, MainToolbars::ToolsToolbar), "Spellcheck");
        QVERIFY(button->isEnabled());
        button->trigger();
        // "recieve" in the title attribute is never shown; only the one in the link text is.
        QCOMPARE(wordsShown, QStringList({"tset", "recieve"}));
        QCOMPARE(form->textControl()->Text(), QString("This is a test of the editor.\r\n"
                                                     "<a title=\"recieve\" href=\"page.htm\">We receive it</a>&nbsp;today."));
        // Eleven words: seven on the first line, then "We recieve it" and "today"; the tags, the
        // attribute and the entity add none.
        QCOMPARE(ui().lastMessage(), completion(11, 2));
    }

    // A word added is kept in the per-user file and accepted after a restart.
    void addedWordsLastAfterARestart()
    {
        SetSpellEngineFactory({});
        if (!SharedSpellDictionary()->IsLoaded())
            QSKIP("the en_US Hunspell dictionary is not installed");
        // init removed the user file, so anything in it afterwards was written by this test's Add.
        QVERIFY(!QFileInfo::exists(UserDictionaryPath()));
        DocumentWindow* form = session.startWithDocument("Zorblax is here.");
        form->textControl()->setSelStart(0);
        steps = {add()};
        check(form);
        QCOMPARE(wordsShown, QStringList({"Zorblax"}));
        // The word is stored with the case it had in the text, followed by a newline.
        QCOMPARE(readBytes(UserDictionaryPath()), QByteArray("Zorblax\n"));
        QCOMPARE(UserDictionaryPath(), UserDataPath("custom.dic"));

        // Stopping the session and resetting the shared dictionary make the second session load
        // the dictionary again, so the word can only come from the user file.
        session.stop();
        ResetSharedSpellDictionary();
        form = session.startWithDocument("Zorblax is back, Zorblax.");
        form->textControl()->setSelStart(0);
        wordsShown.clear();
        check(form);
        QVERIFY(wordsShown.isEmpty());
        // Four words, "Zorblax" twice, and no dialog; with no steps queued, any dialog would have
        // been rejected and still recorded in wordsShown.
        QCOMPARE(ui().lastMessage(), completion(4, 0));
    }

    // Without a dictionary the check says so and changes nothing.
    void missingDictionary()
    {
        // A dictionary for a language name the test expects not to be installed: the check shows
        // one message naming it, opens no dialog and leaves the text alone.
        auto none = std::make_shared<HunspellDictionary>("xx_NONE");
        SetSpellEngineFactory([none] { return std::make_unique<MarkupSpellEngine>(none); });
        DocumentWindow* form = session.startWithDocument("some text");
        check(form);
        QCOMPARE(ui().messages.size(), 1);
        QVERIFY(ui().lastMessage().contains("xx_NONE"));
        QVERIFY(ui().dialogsShown.isEmpty());
        QCOMPARE(form->textControl()->Text(), QString("some text"));
    }
};

CORVANE_TEST_MAIN(TestSpellCheck)
#include "test_spellcheck.moc"
