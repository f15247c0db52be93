// Opening and saving a 10 MB page, in UTF-8 and in Windows-1252, or the page
// named as the argument.

#include "BenchSupport.h"

#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")},
                                                           {QStringLiteral("ColoredTags/ColorTags"), QStringLiteral("off")}});
    QTemporaryDir work;

    // A generated page in UTF-8 and in Windows-1252, or the bytes of the page given.
    const Bench::Page page = Bench::PageFromArguments(argc, argv, 10 * 1024 * 1024);
    struct Case { QString name; QByteArray bytes; };
    std::vector<Case> cases;
    if (!page.path.isEmpty()) {
        QFile given(page.path);
        given.open(QIODevice::ReadOnly);
        cases.push_back({QFileInfo(page.path).fileName(), given.readAll()});
    } else {
        cases.push_back({QStringLiteral("UTF-8"), EncodeText(page.text + QStringLiteral("\r\n"), TextEncoding::Utf8)});
        cases.push_back({QStringLiteral("Windows-1252"), EncodeText(page.text + QStringLiteral("\r\n"), TextEncoding::Windows1252)});
    }
    for (const Case& c : cases) {
        const QString path = work.path() + QStringLiteral("/page-%1.htm").arg(cases.size() == 1 ? QStringLiteral("given") : c.name);
        const QByteArray& bytes = c.bytes;
        {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        QApplication::processEvents();
        Bench::ResetPeakMemory();
        const qint64 before = Bench::CurrentMemory();
        QElapsedTimer timer;
        timer.start();
        DocumentWindow* form = OpenDocumentFile(path);
        if (!form)
            qFatal("cannot open %s", qPrintable(path));
        QApplication::processEvents();
        const double openMs = Bench::Milliseconds(timer);
        timer.restart();
        SaveDocument(*form);
        const double saveMs = Bench::Milliseconds(timer);
        const qint64 peak = Bench::PeakMemory();
        QFile saved(path);
        saved.open(QIODevice::ReadOnly);
        const bool same = saved.readAll() == bytes;
        Bench::Require(same && form->textControl()->TextLength() > 0, c.name + QStringLiteral(": the page saved is not the page opened"));
        Bench::Print(QStringLiteral("bench_open_save %1 (%2, saved %3):").arg(c.name, Bench::Megabytes(bytes.size()),
                                                                          same ? QStringLiteral("byte for byte") : QStringLiteral("DIFFERENT")));
        Bench::Print(QStringLiteral("  open %1 ms, save %2 ms   (target < 1000 ms each)").arg(openMs, 0, 'f', 1).arg(saveMs, 0, 'f', 1));
        Bench::Print(QStringLiteral("  peak memory %1 above the start, %2x the file (target < 10x)")
                         .arg(Bench::Megabytes(peak - before))
                         .arg(static_cast<double>(peak - before) / static_cast<double>(bytes.size()), 0, 'f', 1));
        form->parentWidget()->close();
        QApplication::processEvents();
    }
    return Bench::ExitCode();
}
