// Replace All of the find window on a 10 MB page with CR LF lines (or the
// page named as the argument) and 10,000 occurrences, from the start of the
// page, letter case ignored; the final message is answered by the script.
// Then Undo of the whole run, and the same Replace All on the page with its
// tags coloured.
//
// Then, on a 5 MB page, Replace All with Match Case of about 285,000 and of
// 20,000 occurrences, and upward from the middle of the page (a part of
// the page), its Undo (Ctrl+Z) and its Redo (Ctrl+Y), and the other
// commands that change much of the page at once: Tab and Shift+Tab on the
// whole page selected, and Insert File of a 5 MB file, with their Undo and
// Redo. Each is timed until the window has handled what the command left
// for the event loop (its repaint too). The benchmark fails when Replace
// All, its Undo or its Redo takes more than a second there, when an Undo or
// a Redo of the others takes longer than its command (and more than a tenth
// of a second), or when the text after any of them is not the one expected.

#include "BenchSupport.h"

#include "core/Colorize.h"
#include "core/Preferences.h"
#include "core/SafeWriter.h"
#include "core/TextControl.h"
#include "core/UiBackend.h"
#include "editor/DocumentTable.h"
#include "editor/FindState.h"
#include "editor/DocumentWindow.h"
#include "editor/FindReplace.h"
#include "editor/FindReplaceWindow.h"
#include "mainwindow/MainWindow.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class ScriptUi : public UiBackend {
public:
    int MessageBox(const MessageRequest& request) override
    {
        last = request.prompt;
        return MbOk;
    }
    FileDialogResult FileDialog(const FileDialogRequest&) override
    {
        FileDialogResult result;
        result.accepted = !chosenFile.isEmpty();
        result.files = {chosenFile};
        return result;
    }
    QString last;
    QString chosenFile;
};

// The page with the word put at the start of evenly spread lines.
QString PageWithHits(const QString& page, const QString& word, int hits)
{
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    const qsizetype every = std::max<qsizetype>(1, lines.size() / hits);
    QString text;
    text.reserve(lines.size() * 100);
    int placed = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\r\n");
        if (i % every == every / 2 && placed < hits) {
            text += word;
            ++placed;
        }
        text += lines[i];
    }
    return text;
}

double ReplaceAll(DocumentWindow* form, ScriptUi& ui, const QString& find, const QString& replacement, QString* message)
{
    form->textControl()->setSelStart(0);
    form->Action(MenuItem::Replace)->trigger();
    FindReplaceWindow* window = FindReplaceWindow::Instance();
    window->findChild<QLineEdit*>(FindReplaceWindow::FindBox)->setText(find);
    window->findChild<QLineEdit*>(FindReplaceWindow::ReplaceBox)->setText(replacement);
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window->findChild<QPushButton*>(FindReplaceWindow::ReplaceAllButton)->click();
    const double ms = Bench::Milliseconds(timer);
    *message = ui.last;
    window->close();
    QApplication::processEvents();
    return ms;
}

// The page with the word put after evenly spread blanks, as often as asked.
QString PageWithWords(const QString& page, const QString& word, qsizetype count)
{
    const qsizetype blanks = page.count(u' ');
    const qsizetype every = std::max<qsizetype>(1, blanks / count);
    QString text;
    text.reserve(page.size() + count * word.size());
    qsizetype seen = 0;
    qsizetype placed = 0;
    for (const QChar c : page) {
        text += c;
        if (c == u' ' && ++seen % every == 0 && placed < count) {
            text += word;
            ++placed;
        }
    }
    return text;
}

// The time a key to the text control takes, up to the end of what it left
// for the event loop (the repaint of the window among it).
double TimedKey(TextControl* box, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(box, key, modifiers);
    QApplication::processEvents();
    return Bench::Milliseconds(timer);
}

constexpr double kLongestMs = 1000;

// Replace All with Match Case on a 5 MB page with the hits, then Ctrl+Z and
// Ctrl+Y; each must take no more than a second and give the right text.
// Upward from the middle of the page, it replaces part of them.
void ReplaceAllUndoRedo(DocumentWindow* form, ScriptUi& ui, const QString& word, const QString& replacement, qsizetype hits,
                        bool upFromMiddle = false)
{
    constexpr qsizetype kPageBytes = 5 * 1024 * 1024;
    const QString text = PageWithWords(Bench::GenerateHtml(kPageBytes - hits * word.size()), word, hits);
    TextControl* box = form->textControl();
    box->setText(text);
    box->setFocus();
    const int start = upFromMiddle ? static_cast<int>(text.size() / 2) : 0;
    box->setSelStart(start);
    QApplication::processEvents();
    const int direction = upFromMiddle ? 0 : 1;
    const ReplaceAllResult expected = ReplaceAllInText(text, word, replacement, start, direction, true, 0, true);

    form->Action(MenuItem::Replace)->trigger();
    FindReplaceWindow* window = FindReplaceWindow::Instance();
    auto* matchCase = window->findChild<QCheckBox*>(FindReplaceWindow::MatchCaseCheck);
    if (!matchCase->isChecked())
        matchCase->click();
    window->findChild<QRadioButton*>(FindReplaceWindow::DirectionOption(direction))->click();
    window->findChild<QLineEdit*>(FindReplaceWindow::FindBox)->setText(word);
    window->findChild<QLineEdit*>(FindReplaceWindow::ReplaceBox)->setText(replacement);
    QApplication::processEvents();
    const qint64 memoryBefore = Bench::CurrentMemory();
    QElapsedTimer timer;
    timer.start();
    window->findChild<QPushButton*>(FindReplaceWindow::ReplaceAllButton)->click();
    QApplication::processEvents();
    const double replaceMs = Bench::Milliseconds(timer);
    const qint64 memoryHeld = Bench::CurrentMemory() - memoryBefore;
    const bool replaced = box->Text() == expected.text;
    const QString message = ui.last;
    matchCase->click();
    window->findChild<QRadioButton*>(FindReplaceWindow::DirectionOption(1))->click();
    window->close();
    box->setFocus();
    QApplication::processEvents();

    const double undoMs = TimedKey(box, Qt::Key_Z, Qt::ControlModifier);
    const bool undone = box->Text() == text;
    const double redoMs = TimedKey(box, Qt::Key_Y, Qt::ControlModifier);
    const bool redone = box->Text() == expected.text;

    const QString verdict = QStringLiteral("%1 ms, text %2");
    Bench::Print(QStringLiteral("  Replace All \"%1\" with \"%2\", Match Case, %3, %4 hits on %5 characters:")
                     .arg(word, replacement, upFromMiddle ? QStringLiteral("up from the middle") : QStringLiteral("down from the start"))
                     .arg(expected.count)
                     .arg(text.size()));
    Bench::Print(QStringLiteral("    command %1; Undo %2; Redo %3 (each under %4 ms)")
                     .arg(verdict.arg(replaceMs, 0, 'f', 1).arg(replaced ? QStringLiteral("right") : QStringLiteral("WRONG")),
                          verdict.arg(undoMs, 0, 'f', 1).arg(undone ? QStringLiteral("right") : QStringLiteral("WRONG")),
                          verdict.arg(redoMs, 0, 'f', 1).arg(redone ? QStringLiteral("right") : QStringLiteral("WRONG")))
                     .arg(kLongestMs, 0, 'f', 0));
    Bench::Print(QStringLiteral("    memory the process grew by in the command (its undo step among it): %1").arg(Bench::Megabytes(memoryHeld)));
    Bench::Require(expected.count >= (upFromMiddle ? hits / 2 : hits), QStringLiteral("the page holds fewer hits than asked"));
    Bench::Require(message == ReplaceAllMessage(expected.count), QStringLiteral("Replace All did not report its count"));
    Bench::Require(replaced && undone && redone, QStringLiteral("Replace All, its Undo or its Redo gave the wrong text"));
    Bench::Require(replaceMs <= kLongestMs && undoMs <= kLongestMs && redoMs <= kLongestMs,
                   QStringLiteral("Replace All, its Undo or its Redo took more than a second"));
    box->EmptyUndoBuffer();
}

// A command's figures and its Undo's and Redo's: neither takes longer than
// the command (or a tenth of a second, whichever is more).
void CheckUndoRedo(const QString& name, double commandMs, double undoMs, double redoMs, bool right)
{
    constexpr double kFloorMs = 100;
    const double allowed = std::max(commandMs, kFloorMs);
    Bench::Print(QStringLiteral("  %1: command %2 ms; Undo %3 ms; Redo %4 ms; text %5")
                     .arg(name)
                     .arg(commandMs, 0, 'f', 1)
                     .arg(undoMs, 0, 'f', 1)
                     .arg(redoMs, 0, 'f', 1)
                     .arg(right ? QStringLiteral("right") : QStringLiteral("WRONG")));
    Bench::Require(right, name + QStringLiteral(": the text after the command, its Undo or its Redo is wrong"));
    Bench::Require(undoMs <= allowed && redoMs <= allowed, name + QStringLiteral(": Undo or Redo took longer than the command"));
}

// Tab and Shift+Tab on the whole page selected, each with Undo and Redo.
void BlockIndentUndoRedo(DocumentWindow* form)
{
    const QString text = Bench::GenerateHtml(5 * 1024 * 1024);
    TextControl* box = form->textControl();
    box->setText(text);
    box->setFocus();
    QApplication::processEvents();
    for (const bool outdent : {false, true}) {
        const QString before = box->Text();
        box->setSelStart(0);
        box->setSelLength(box->TextLength());
        const double commandMs = outdent ? TimedKey(box, Qt::Key_Backtab, Qt::ShiftModifier) : TimedKey(box, Qt::Key_Tab, {});
        const QString after = box->Text();
        const double undoMs = TimedKey(box, Qt::Key_Z, Qt::ControlModifier);
        bool right = box->Text() == before;
        const double redoMs = TimedKey(box, Qt::Key_Y, Qt::ControlModifier);
        right = right && box->Text() == after && after != before;
        CheckUndoRedo(outdent ? QStringLiteral("Shift+Tab on the whole page") : QStringLiteral("Tab on the whole page"),
                      commandMs, undoMs, redoMs, right);
    }
    box->EmptyUndoBuffer();
}

// Insert File of a 5 MB page into the middle of a 5 MB page, with Undo and Redo.
void InsertFileUndoRedo(DocumentWindow* form, ScriptUi& ui, const QString& folder)
{
    const QString inserted = Bench::GenerateHtml(5 * 1024 * 1024);
    const QString path = folder + QStringLiteral("/inserted.html");
    Bench::Require(WriteFileSafely(path, inserted.toUtf8()).ok(), QStringLiteral("the file to insert could not be written"));
    const QString text = Bench::GenerateHtml(5 * 1024 * 1024);
    TextControl* box = form->textControl();
    box->setText(text);
    box->setFocus();
    const int middle = static_cast<int>(text.indexOf(QStringLiteral("\r\n"), text.size() / 2) + 2);
    box->setSelStart(middle);
    QApplication::processEvents();
    ui.chosenFile = path;
    QElapsedTimer timer;
    timer.start();
    form->Action(MenuItem::InsertFile)->trigger();
    QApplication::processEvents();
    const double commandMs = Bench::Milliseconds(timer);
    ui.chosenFile.clear();
    const QString expected = text.left(middle) + inserted + text.mid(middle);
    bool right = box->Text() == expected;
    const double undoMs = TimedKey(box, Qt::Key_Z, Qt::ControlModifier);
    right = right && box->Text() == text;
    const double redoMs = TimedKey(box, Qt::Key_Y, Qt::ControlModifier);
    right = right && box->Text() == expected;
    CheckUndoRedo(QStringLiteral("Insert File of a 5 MB page"), commandMs, undoMs, redoMs, right);
    box->EmptyUndoBuffer();
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    const auto main = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")},
                                                         {QStringLiteral("ColoredTags/ColorTags"), QStringLiteral("off")}});
    ScriptUi ui;
    Ui::SetBackend(&ui);

    const QString word = QStringLiteral("ReplaceThisWord");
    const Bench::Page page = Bench::PageFromArguments(argc, argv, 10 * 1024 * 1024);
    const QString text = PageWithHits(page.text, word, 10000);
    DocumentWindow* form = NewBlankDocument();
    TextControl* box = form->textControl();
    box->setText(text);
    QApplication::processEvents();

    QString message;
    const double plainMs = ReplaceAll(form, ui, word.toLower(), QStringLiteral("NewWord"), &message);
    const QString replaced = box->Text();
    const bool right = replaced.size() == text.size() - 10000 * (word.size() - 7) && !replaced.contains(word);
    Bench::Require(right, QStringLiteral("Replace All did not replace the 10,000 words"));

    Bench::Print(QStringLiteral("bench_find_replace on %3, %1 characters in %2 lines:")
                     .arg(text.size())
                     .arg(box->LineCount())
                     .arg(page.Describe()));
    Bench::Print(QStringLiteral("  Replace All, 10,000 hits, case ignored: %1 ms (target under 100 ms)").arg(plainMs, 0, 'f', 1));
    Bench::Print(QStringLiteral("    message: \"%1\"; text %2").arg(message, right ? QStringLiteral("right") : QStringLiteral("WRONG")));

    QElapsedTimer timer;
    timer.start();
    form->Action(MenuItem::Undo)->trigger();
    const double undoMs = Bench::Milliseconds(timer);
    Bench::Require(box->Text() == text, QStringLiteral("Undo did not bring the text back"));
    Bench::Print(QStringLiteral("  one Undo of the whole Replace All: %1 ms; text %2")
                     .arg(undoMs, 0, 'f', 1)
                     .arg(box->Text() == text ? QStringLiteral("restored") : QStringLiteral("NOT RESTORED")));

    ColorizeTags(box, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor, prefs.ASPTagColor, prefs.QuoteTagColor);
    QApplication::processEvents();
    const double colouredMs = ReplaceAll(form, ui, word, QStringLiteral("AnotherLongerWordThanBefore"), &message);
    Bench::Print(QStringLiteral("  Replace All on the coloured page, a longer replacement: %1 ms (%2)")
                     .arg(colouredMs, 0, 'f', 1)
                     .arg(message.section(QStringLiteral("A total of"), 1).trimmed()));

    Bench::Require(box->Text().count(QStringLiteral("AnotherLongerWordThanBefore")) == 10000,
                   QStringLiteral("Replace All on the coloured page did not replace the 10,000 words"));

    Bench::Print(QStringLiteral("Commands that change much of a 5 MB page at once, with their Undo and Redo:"));
    ReplaceAllUndoRedo(form, ui, QStringLiteral("cat"), QStringLiteral("dog-X"), 285000);
    ReplaceAllUndoRedo(form, ui, QStringLiteral("cat"), QStringLiteral("dog-X"), 20000);
    ReplaceAllUndoRedo(form, ui, QStringLiteral("cat"), QStringLiteral("dog-X"), 285000, true);
    BlockIndentUndoRedo(form);
    InsertFileUndoRedo(form, ui, isolation.Path());
    Ui::SetBackend(nullptr);
    form->SetModified(false);
    return Bench::ExitCode();
}
