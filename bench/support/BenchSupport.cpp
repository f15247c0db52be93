#include "BenchSupport.h"

#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "mainwindow/MDIForm1.h"
#include "mainwindow/RegisterAllDialogs.h"

#include <QApplication>
#include <QChildEvent>
#include <QPointer>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Bench {

Figures Summarise(std::vector<double> times)
{
    Figures f;
    f.count = times.size();
    if (times.empty())
        return f;
    for (double t : times)
        f.mean += t;
    f.mean /= static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    f.median = times[times.size() / 2];
    f.p95 = times[(times.size() * 95 + 99) / 100 - 1];
    f.worst = times.back();
    return f;
}

Isolation::Isolation()
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"config", "data", "cache"}) {
        const QString folder = dir_.path() + u'/' + QString::fromLatin1(name);
        QDir().mkpath(folder);
        qputenv((QByteArray("XDG_") + QByteArray(name).toUpper() + "_HOME").constData(), folder.toUtf8());
    }
}

std::unique_ptr<MDIForm1> StartMainWindow(const Isolation& isolation, const std::vector<std::pair<QString, QString>>& settings)
{
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    Settings::UseFile(isolation.Path() + QStringLiteral("/config/bench.conf"));
    // No start screen or tip waiting for a user (a caller's settings may say otherwise).
    Settings::Save(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"), QStringLiteral("off"));
    Settings::Save(QStringLiteral("Miscellaneous"), QStringLiteral("TipOfTheDay"), QStringLiteral("off"));
    for (const auto& [path, value] : settings) {
        const qsizetype slash = path.indexOf(u'/');
        Settings::Save(path.left(slash), path.mid(slash + 1), value);
    }
    RegisterAllDialogs();
    WatchLayout();
    auto window = std::make_unique<MDIForm1>();
    window->MDIForm_Load(QString());
    return window;
}

QString GenerateHtml(qsizetype bytes)
{
    static const char* const lines[] = {
        "<p class=\"intro\">Ça a été une journée très animée à Zürich, à Málaga et à Kraków.</p>",
        "<!-- a comment with <b>tags</b> inside it -->",
        "<table border=\"1\" cellpadding=\"2\"><tr><td>Größe</td><th>Ñandú</th></tr></table>",
        "<a href=\"pages/naïve café.html\" target=\"_blank\">Le café naïf &amp; crème brûlée</a>",
        "<% Response.Write(\"Señor \" & Request(\"name\")) %>",
        "    <img src=\"images/photo.jpg\" width=\"120\" height=\"80\" alt=\"a > b\">",
        "Plain text without any markup, just words and more words for the line.",
        "<div style=\"color: #FF0000\"><i>Italic</i> and <tt>teletype</tt> and <thead></thead></div>",
    };
    QString text;
    text.reserve(bytes + 256);
    text += QStringLiteral("<html>\r\n<head>\r\n<title>Benchmark page</title>\r\n</head>\r\n<body>\r\n");
    size_t i = 0;
    while (text.size() < bytes) {
        text += QString::fromUtf8(lines[i % (sizeof lines / sizeof lines[0])]);
        text += QStringLiteral("\r\n");
        ++i;
    }
    text += QStringLiteral("</body>\r\n</html>");
    return text;
}

QString Page::Describe() const
{
    return path.isEmpty() ? QStringLiteral("generated page") : path;
}

Page PageFromArguments(int argc, char* argv[], qsizetype generatedBytes)
{
    Page page;
    if (argc >= 2 && argv[1][0] != '-') {
        page.path = QString::fromLocal8Bit(argv[1]);
        QFile file(page.path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            std::exit(2);
        }
        page.text = QString::fromUtf8(DecodeDocument(file.readAll(), nullptr));
    } else {
        page.text = GenerateHtml(generatedBytes);
    }
    return page;
}

namespace {

class LayoutWatch : public QObject {
public:
    QList<QPointer<QObject>> children;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && qstrcmp(watched->metaObject()->className(), "QsciScintillaQt") == 0)
            children.append(static_cast<QChildEvent*>(event)->child());
        return false;
    }
};
LayoutWatch* layoutWatch = nullptr;

} // namespace

void WatchLayout()
{
    if (layoutWatch)
        return;
    layoutWatch = new LayoutWatch;
    QCoreApplication::instance()->installEventFilter(layoutWatch);
}

bool LayoutPending()
{
    if (!layoutWatch)
        return false;
    for (const QPointer<QObject>& child : layoutWatch->children) {
        const auto* timer = qobject_cast<const QTimer*>(child.data());
        if (timer && timer->isActive() && timer->interval() == 0)
            return true;
    }
    return false;
}

namespace {
qint64 statusField(const char* name)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(name)) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                return parts[1].toLongLong() * 1024;
        }
    }
    return 0;
}
} // namespace

qint64 PeakMemory() { return statusField("VmHWM:"); }
qint64 CurrentMemory() { return statusField("VmRSS:"); }

void ResetPeakMemory()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

double Milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QString Megabytes(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

void Print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace Bench
