// Replace All of the find window on a 10 MB page with CR LF lines (or the
// page named as the argument) and 10,000 occurrences, from the start of the
// page, letter case ignored; the final message is answered by the script.
// Then Undo of the whole run, and the same Replace All on the page with its
// tags coloured.

#include "BenchSupport.h"

#include "core/Colorize.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/UiBackend.h"
#include "editor/DocumentTable.h"
#include "editor/FindState.h"
#include "editor/DocumentWindow.h"
#include "editor/FindReplaceWindow.h"
#include "mainwindow/MainWindow.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ScriptUi : public UiBackend {
public:
    int MessageBox(const MessageRequest& request) override
    {
        last = request.prompt;
        return MbOk;
    }
    QString last;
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
    window->findChild<QLineEdit*>(QStringLiteral("txtFind"))->setText(find);
    window->findChild<QLineEdit*>(QStringLiteral("txtReplace"))->setText(replacement);
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window->findChild<QPushButton*>(QStringLiteral("cmdReplaceAll"))->click();
    const double ms = Bench::Milliseconds(timer);
    *message = ui.last;
    window->close();
    QApplication::processEvents();
    return ms;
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
    Ui::SetBackend(nullptr);
    form->SetModified(false);
    return Bench::ExitCode();
}
