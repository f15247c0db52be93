// The find box's search and an autosave pass on a 10 MB page: finding a word
// near the end (down, letter case ignored), an upward search from the end,
// and writing the backup copy of the modified page.

#include "BenchSupport.h"

#include "core/TextControl.h"
#include "core/SettingsStore.h"
#include "editor/DocumentTable.h"
#include "editor/FindState.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/AutoSave.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    // The main window starts with the StartNewDoc setting at "0" and tag colouring off.
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")},
                                                           {QStringLiteral("ColoredTags/ColorTags"), QStringLiteral("off")}});

    const QString needle = QStringLiteral("Needle-Near-The-End");
    const Bench::Page page = Bench::PageFromArguments(argc, argv, 10 * 1024 * 1024);
    // The needle is appended after the page, so in the text it starts at index `text.size() -
    // needle.size()`.
    const QString text = page.text + needle;
    DocumentWindow* form = NewBlankDocument();
    form->textControl()->setText(text);
    form->textControl()->setSelStart(0);
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    // This searches down from position 0 for the lowercased needle. The check below expects a
    // 1-based position: for a text of 100 characters and this 19-character needle, the hit is at
    // 82.
    const int down = FindInText(text, needle.toLower(), 0, 1, false, 0, true);
    const double downMs = Bench::Milliseconds(timer);
    timer.restart();
    // This searches upward from the end, with the start position equal to the text length. The
    // check below only asks for a position above 0.
    const int up = FindInText(text, QStringLiteral("<html"), static_cast<int>(text.size()), 0, false, 0, true);
    const double upMs = Bench::Milliseconds(timer);
    timer.restart();
    // The find box path works on the control's own text, from its selection start of 0. It is only
    // timed; its result is not checked.
    FindInDocument(form->textControl()->SelStart(), form->textControl()->Text(), needle, 1, 0);
    const double documentMs = Bench::Milliseconds(timer);

    Bench::Print(QStringLiteral("bench_find_backup on a page of %1 characters (%2):").arg(text.size()).arg(page.Describe()));
    Bench::Print(QStringLiteral("  find down, case ignored, hit at the end: %1 ms (found at %2)").arg(downMs, 0, 'f', 1).arg(down));
    Bench::Print(QStringLiteral("  find up from the end, case ignored: %1 ms (found at %2)").arg(upMs, 0, 'f', 1).arg(up));
    Bench::Print(QStringLiteral("  find box search on the document (text copied, hit selected): %1 ms").arg(documentMs, 0, 'f', 1));

    // The caption gives the page a path in the isolation folder. The check below expects the
    // backup as "Backup of page.htm" in the same folder.
    form->setCaption(isolation.Path() + QStringLiteral("/page.htm"));
    // Marked modified so the autosave pass has a page to back up.
    form->SetModified(true);
    timer.restart();
    const int written = SaveBackupCopies();
    const double backupMs = Bench::Milliseconds(timer);
    Bench::Print(QStringLiteral("  autosave pass, %1 backup of %2: %3 ms")
                     .arg(written)
                     .arg(Bench::Megabytes(QFileInfo(isolation.Path() + QStringLiteral("/Backup of page.htm")).size()))
                     .arg(backupMs, 0, 'f', 1));
    form->SetModified(false);
    Bench::Require(down == text.size() - needle.size() + 1 && up > 0, QStringLiteral("the searches did not find their words"));
    // The backup's size in bytes is compared with the text's length in characters, and exactly one
    // copy must have been written.
    Bench::Require(written == 1 && QFileInfo(isolation.Path() + QStringLiteral("/Backup of page.htm")).size() >= text.size(),
                   QStringLiteral("the autosave pass wrote no whole backup copy"));
    return Bench::ExitCode();
}
