// Opening and saving a 10 MB page, in UTF-8, in Windows-1252 and in UTF-16
// (little-endian, after its byte order mark), or the page named as the
// argument.

#include "BenchSupport.h"

#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "core/UiBackend.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <utility>

int main(int argc, char* argv[])
{
    // Created before the QApplication and kept until main returns; StartMainWindow takes it along
    // with its settings.
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")},
                                                           {QStringLiteral("ColoredTags/ColorTags"), QStringLiteral("off")}});
    Bench::QuietUi quiet;
    // Messages raised while opening or saving go to quiet instead of being shown. They are checked
    // and cleared after each case. The backend is reset to null before main returns, so it never
    // points at quiet once quiet is gone.
    Ui::SetBackend(&quiet);
    QTemporaryDir work;

    // A generated page in each encoding, or the bytes of the page given.
    const Bench::Page page = Bench::PageFromArguments(argc, argv, 10 * 1024 * 1024);
    // A given page has no expected encoding, so the encoding check and the no-message check below
    // are skipped for it.
    struct Case { QString name; QByteArray bytes; std::optional<TextEncoding> encoding; };
    std::vector<Case> cases;
    if (!page.path.isEmpty()) {
        QFile given(page.path);
        given.open(QIODevice::ReadOnly);
        cases.push_back({QFileInfo(page.path).fileName(), given.readAll(), std::nullopt});
    } else {
        // The same generated text, with CRLF added, is encoded three ways, giving three cases.
        // Only a given page gives a single case.
        for (const auto& [name, encoding] : {std::pair{QStringLiteral("UTF-8"), TextEncoding::Utf8},
                                             std::pair{QStringLiteral("Windows-1252"), TextEncoding::Windows1252},
                                             std::pair{QStringLiteral("UTF-16"), TextEncoding::Utf16Le}})
            cases.push_back({name, EncodeText(page.text + QStringLiteral("\r\n"), encoding), encoding});
    }
    for (const Case& c : cases) {
        // With one case the file is page-given.htm; with three it is page-UTF-8.htm,
        // page-Windows-1252.htm and page-UTF-16.htm.
        const QString path = work.path() + QStringLiteral("/page-%1.htm").arg(cases.size() == 1 ? QStringLiteral("given") : c.name);
        const QByteArray& bytes = c.bytes;
        {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        // Pending events are handled before the peak is reset, so their memory is not charged to
        // this case.
        QApplication::processEvents();
        Bench::ResetPeakMemory();
        // Memory is reported as growth above this point, not as the process total.
        const qint64 before = Bench::CurrentMemory();
        QElapsedTimer timer;
        timer.start();
        DocumentWindow* form = OpenDocumentFile(path);
        if (!form)
            qFatal("cannot open %s", qPrintable(path));
        // The open time includes the events that follow opening, up to this point.
        QApplication::processEvents();
        const double openMs = Bench::Milliseconds(timer);
        timer.restart();
        // The document is saved over the same path, so rereading it can be compared with the bytes
        // written before the open.
        SaveDocument(*form);
        const double saveMs = Bench::Milliseconds(timer);
        const qint64 peak = Bench::PeakMemory();
        QFile saved(path);
        saved.open(QIODevice::ReadOnly);
        const bool same = saved.readAll() == bytes;
        // A TextLength of zero fails the case even when the saved bytes match.
        Bench::Require(same && form->textControl()->TextLength() > 0, c.name + QStringLiteral(": the page saved is not the page opened"));
        Bench::Require(!c.encoding || form->Encoding() == *c.encoding, c.name + QStringLiteral(": the page was read in another encoding"));
        Bench::Require(!c.encoding || quiet.messages.isEmpty(),
                       c.name + QStringLiteral(": opening or saving said ") + quiet.messages.join(QStringLiteral(" / ")));
        quiet.messages.clear();
        Bench::Print(QStringLiteral("bench_open_save %1 (%2, saved %3):").arg(c.name, Bench::Megabytes(bytes.size()),
                                                                          same ? QStringLiteral("byte for byte") : QStringLiteral("DIFFERENT")));
        Bench::Print(QStringLiteral("  open %1 ms, save %2 ms   (target < 1000 ms each)").arg(openMs, 0, 'f', 1).arg(saveMs, 0, 'f', 1));
        Bench::Print(QStringLiteral("  peak memory %1 above the start, %2x the file (target < 10x)")
                         .arg(Bench::Megabytes(peak - before))
                         .arg(static_cast<double>(peak - before) / static_cast<double>(bytes.size()), 0, 'f', 1));
        // Closes the window holding the document and lets the close run before the next case
        // resets its memory figures.
        form->parentWidget()->close();
        QApplication::processEvents();
    }
    Ui::SetBackend(nullptr);
    return Bench::ExitCode();
}
