// Quick View of large files that a page links to, as the site manager's
// Functions menu opens it on a Check Links row: a page and a script of one
// line as large as the text box takes (4 MB), then sparse files of 900 MB
// and 5 GB whose names do not tell their kind (with an unknown extension and
// without one), which Quick View describes without reading them. Timed
// from the command to Quick View shown and painted, with the peak memory
// above the start. The peers, on the same files in the same run: file(1),
// which tells a file's kind from its first bytes, and head -c reading as
// many first bytes as Quick View reads.

#include "BenchSupport.h"

#include "core/FileControls.h"
#include "core/MenuItemNames.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Ui.h"
#include "mainwindow/MainWindow.h"
#include "site/LinkedFileKind.h"
#include "site/QuickViewChoice.h"
#include "site/QuickViewWindow.h"
#include "site/SiteManager.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Answers every message as OK; Quick View is shown until it has painted
// once, then closed, and what it showed is kept.
class QuickViewUi : public Bench::QuietUi {
public:
    QElapsedTimer* clock = nullptr;
    double shownMs = -1;
    QString notice;
    qsizetype textLength = -1;
    int ExecDialog(QDialog& dialog) override
    {
        if (dialog.objectName() != QuickViewWindow::WindowName)
            return QDialog::Rejected;
        Bench::PaintCounter paints;
        auto* notes = dialog.findChild<QLabel*>(QuickViewWindow::NoticeLabel);
        auto* text = dialog.findChild<TextControl*>(QuickViewWindow::TextBox);
        QWidget* shown = notes->isHidden() ? static_cast<QWidget*>(text->viewport()) : notes;
        shown->installEventFilter(&paints);
        dialog.show();
        QElapsedTimer limit;
        limit.start();
        while (paints.paints == 0 && limit.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        shownMs = paints.paints > 0 ? Bench::Milliseconds(*clock) : -1;
        notice = notes->isHidden() ? QString() : notes->text();
        textLength = text->isHidden() ? -1 : text->TextLength();
        dialog.hide();
        return QDialog::Rejected;
    }
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The peer's time, in milliseconds, for a program run on the file.
double peerMs(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return Bench::Milliseconds(timer);
}

struct Case {
    const char* name;
    qint64 length;
    bool sparse;
};

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    const auto main = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")}});
    QuickViewUi quiet;
    Ui::SetBackend(&quiet);
    DriveListBox::SetVolumeSource([] { return QList<Volume>{{QStringLiteral("/"), QString(), true}}; });

    QTemporaryDir work;
    const QString folder = work.path() + QStringLiteral("/site");
    QDir().mkpath(folder);
    const Case cases[] = {{"large.htm", kQuickViewLargestText, false},
                          {"app.min.js", kQuickViewLargestText, false},
                          {"disk.img", 900LL << 20, true},
                          {"disk", 900LL << 20, true},
                          {"backup.vdi", 5LL << 30, true},
                          {"backup", 5LL << 30, true}};
    QByteArray index = "<title>Downloads</title>\r\n";
    for (const Case& c : cases) {
        const QString path = folder + u'/' + QLatin1String(c.name);
        if (c.sparse) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.resize(c.length);
        } else {
            // Whole lines of the generated page up to the limit, or a script
            // of one line as long (the text box lays a line out whole).
            QByteArray text;
            if (path.endsWith(QStringLiteral(".js"))) {
                text = QByteArray("var a=1;").repeated(c.length / 8);
            } else {
                text = Bench::GenerateHtml(c.length + (1 << 20)).toUtf8().left(c.length);
                text.truncate(text.lastIndexOf('\n') + 1);
            }
            writeFile(path, text);
        }
        index += QByteArray("<a href=\"") + c.name + "\">get</a>\r\n";
    }
    writeFile(folder + QStringLiteral("/index.htm"), index);

    prefs.WorkingDirectory = folder;
    SiteManager window(main.get());
    window.SetUp();
    window.show();
    QApplication::setActiveWindow(&window);
    auto* files = window.findChild<SiteFileList*>(QStringLiteral("File1"));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(files->findItems(QStringLiteral("index.htm"), Qt::MatchExactly).front()).center());
    QApplication::processEvents();
    auto* rows = window.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    auto* quickView = window.findChild<QAction*>(MenuItem::SiteQuickView);
    Bench::Require(rows->topLevelItemCount() == int(std::size(cases)),
                   QStringLiteral("Check Links listed %1 rows").arg(rows->topLevelItemCount()));

    Bench::Print(QStringLiteral("bench_quickview: Quick View of a Check Links row, from the command to the window painted"));
    for (const Case& c : cases) {
        const QString path = folder + u'/' + QLatin1String(c.name);
        const auto found = rows->findItems(QLatin1String(c.name), Qt::MatchExactly, 0);
        if (found.isEmpty()) {
            Bench::Require(false, QStringLiteral("no row for ") + QLatin1String(c.name));
            continue;
        }
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(found.front()).center());
        QApplication::processEvents();
        quiet.messages.clear();
        quiet.shownMs = -1;
        QElapsedTimer timer;
        quiet.clock = &timer;
        Bench::ResetPeakMemory();
        const qint64 before = Bench::CurrentMemory();
        timer.start();
        quickView->trigger();
        const double totalMs = Bench::Milliseconds(timer);
        const qint64 peak = Bench::PeakMemory() - before;
        const double fileMs = peerMs(QStringLiteral("file"), {QStringLiteral("-b"), path});
        const double headMs = peerMs(QStringLiteral("head"), {QStringLiteral("-c"), QString::number(kLinkedFileHeadBytes), path});
        const qint64 length = QFileInfo(path).size();
        const QString size = length >= (qint64(1) << 30) ? QStringLiteral("%1 GB").arg(length >> 30) : Bench::Megabytes(length);
        Bench::Print(QStringLiteral("  %1 (%2%3): shown in %4 ms, closed %5 ms; peak memory %6 above the start   "
                                    "(%7); peers: file(1) %8 ms, head -c %9 %10 ms")
                         .arg(QLatin1String(c.name), size, c.sparse ? QStringLiteral(", sparse") : QStringLiteral(", shown"))
                         .arg(quiet.shownMs, 0, 'f', 1)
                         .arg(totalMs, 0, 'f', 1)
                         .arg(Bench::Megabytes(peak))
                         .arg(c.sparse ? QStringLiteral("target < 500 ms, < 100 MB") : QStringLiteral("as large as the text box takes"))
                         .arg(fileMs, 0, 'f', 1)
                         .arg(kLinkedFileHeadBytes)
                         .arg(headMs, 0, 'f', 1));
        Bench::Require(quiet.shownMs >= 0, QStringLiteral("Quick View of %1 was not shown").arg(QLatin1String(c.name)));
        Bench::Require(quiet.messages.isEmpty(), QStringLiteral("Quick View of %1 said: ").arg(QLatin1String(c.name))
                                                     + quiet.messages.join(u'|'));
        if (c.sparse) {
            // Told, not read: the notice names the file, its size and its
            // kind, and the memory stays far below the file's size.
            Bench::Require(quiet.notice.startsWith(QLatin1String(c.name) + QStringLiteral(" is ")) && quiet.notice.contains(QStringLiteral(" bytes)"))
                               && quiet.notice.contains(QStringLiteral("is not a page, a text file or a picture")),
                           QStringLiteral("Quick View of %1 showed no notice of it: \"%2\"").arg(QLatin1String(c.name), quiet.notice));
            Bench::Require(peak < 100LL << 20, QStringLiteral("Quick View of %1 took %2").arg(QLatin1String(c.name), Bench::Megabytes(peak)));
        } else {
            Bench::Require(quiet.notice.isEmpty() && quiet.textLength > c.length / 2,
                           QStringLiteral("Quick View of %1 showed %2 characters of text, the notice \"%3\"")
                               .arg(QLatin1String(c.name))
                               .arg(quiet.textLength)
                               .arg(quiet.notice));
        }
    }
    Ui::SetBackend(nullptr);
    return Bench::ExitCode();
}
