// Two instances of the program saving one page: real processes (this
// program started again with --instance), each with a main window that
// opened the page from its command line (under one name or two), a letter
// typed at the page's start and Ctrl+S pressed when the test says so. The
// first instance's save is held just before its new file replaces the page
// (or, for a page of several names, which is written in place, before its
// first byte is written), so that the second save comes while the first is
// under way, whatever the machine's load.

#include "MainWindowSession.h"

#include "core/SafeWriter.h"
#include "core/SaveLock.h"
#include "core/Ui.h"

#include <QDir>
#include <QProcess>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ScriptedUi& ui() { return TestEnvironment::current().ui(); }

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// The next line the test sends; "" when the input ended.
QByteArray heard()
{
    char line[256] = {};
    return std::fgets(line, sizeof line, stdin) ? QByteArray(line).trimmed() : QByteArray();
}

// An instance: --instance <page> <letter> <wait in ms> [hold]. It says
// "ready" once the letter is typed, saves when it hears "save", and then
// says each message it showed ("message <text>", line breaks as "|") and
// "saved" or "modified". With "hold" it says "writing" when its new file
// is about to replace the page (a page of several names: when its first
// byte is about to be written), and goes on when it hears "go on".
int runInstance(const QStringList& arguments)
{
    // The instances of one user share the runtime folder.
    qputenv("XDG_RUNTIME_DIR", qgetenv("CORVANE_SHARED_RUNTIME"));
    const QString page = arguments.value(2);
    SetSaveLockWait(arguments.value(4).toInt());
    if (arguments.value(5) == "hold") {
        struct stat info {};
        const bool inPlace = ::stat(QFile::encodeName(page).constData(), &info) == 0 && info.st_nlink > 1;
        WriteFaults::Before(
            inPlace ? WriteFaults::Step::Write : WriteFaults::Step::Rename,
            [held = false]() mutable {
                if (std::exchange(held, true))
                    return;
                say("writing");
                heard();
            },
            QFileInfo(page).absolutePath());
    }
    MainWindowSession session;
    session.start(page);
    DocumentWindow* form = ActiveForm();
    if (!form || form->Caption() != page || !QApplication::focusWidget()) {
        say("error: the page did not open with the focus in it");
        return 2;
    }
    QTest::keyClicks(QApplication::focusWidget(), arguments.value(3));
    // The question of a page changed by another program is answered No.
    ui().answerMessage(MbNo);
    say("ready");
    if (heard() != "save")
        return 2;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    for (const MessageRequest& message : ui().messages)
        say("message " + QString(message.prompt).replace("\r\n", "|"));
    say(form->IsModified() ? "modified" : "saved");
    std::_Exit(0);   // the page stays as the save left it
}

// The instance's next line, waiting at most the time given; "" when none came.
QString lineFrom(QProcess& process, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return {};
        process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// What an instance said after its save, up to "saved" or "modified".
QStringList afterSave(QProcess& process, int milliseconds)
{
    QStringList said;
    for (QString line = lineFrom(process, milliseconds); !line.isEmpty(); line = lineFrom(process, milliseconds)) {
        said << line;
        if (line == "saved" || line == "modified")
            break;
    }
    return said;
}

} // namespace

class TestInstanceSaves : public QObject {
    Q_OBJECT

    QString folder;

    void startInstance(QProcess& process, const QString& page, const QString& letter, int waitMs, bool hold)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CORVANE_SHARED_RUNTIME", qgetenv("XDG_RUNTIME_DIR"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments = {"--instance", page, letter, QString::number(waitMs)};
        if (hold)
            arguments << "hold";
        process.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(process.waitForStarted());
    }

private slots:
    void init() { folder = TestEnvironment::current().newFolder(QTest::currentTestFunction()); }

    // A types "A", B types "B"; A saves, and B saves while A's save is under
    // way. B waits for A's save and then asks, and No keeps A's page; an
    // instance killed while it saved holds B up no longer; a save of A that
    // outlasts B's wait leaves B's document unsaved, with a message.
    void secondSaveWaitsForTheFirst_data()
    {
        QTest::addColumn<QString>("first");   // what becomes of A's save
        QTest::addColumn<int>("secondWaitMs");
        QTest::addColumn<QByteArray>("page");   // the page at the end
        QTest::addColumn<QString>("secondSaid");   // B's messages
        QTest::addColumn<QString>("secondState");  // B's document after its save
        const QString question = "message <page> has been changed by another program since it was opened. "
                                 "Replace it with this document?";
        QTest::newRow("A's save ends") << "ends" << 60000 << QByteArray("A<p>the page</p>\r\n") << question
                                       << "modified";
        QTest::newRow("A is killed while it saves") << "killed" << 20000 << QByteArray("B<p>the page</p>\r\n")
                                                    << QString() << "saved";
        QTest::newRow("A's save outlasts B's wait")
            << "outlasts" << 500 << QByteArray("A<p>the page</p>\r\n")
            << "message Another instance of Corvane is still saving <page>. This document has not been saved; save "
               "it again when that save has finished."
            << "modified";
    }
    void secondSaveWaitsForTheFirst()
    {
        QFETCH(QString, first);
        QFETCH(int, secondWaitMs);
        QFETCH(QByteArray, page);
        QFETCH(QString, secondSaid);
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>the page</p>\r\n");
        secondSaid.replace("<page>", path);

        QProcess a, b;
        startInstance(a, path, "A", 60000, true);
        startInstance(b, path, "B", secondWaitMs, false);
        const auto stop = qScopeGuard([&] {
            for (QProcess* instance : {&a, &b}) {
                instance->kill();
                instance->waitForFinished();
            }
        });
        QCOMPARE(lineFrom(a, 60000), "ready");
        QCOMPARE(lineFrom(b, 60000), "ready");
        a.write("save\n");
        QCOMPARE(lineFrom(a, 60000), "writing");   // A's new file is about to replace the page
        b.write("save\n");
        QStringList bSaid;
        if (first == "ends") {
            // B waits as long as A's save lasts: nothing from B meanwhile.
            bSaid = afterSave(b, 1500);
            QCOMPARE(bSaid, QStringList());
            a.write("go on\n");
            QCOMPARE(afterSave(a, 60000), QStringList{"saved"});
        } else if (first == "killed") {
            ::kill(pid_t(a.processId()), SIGKILL);
            QVERIFY(a.waitForFinished(60000));
        } else {
            bSaid = afterSave(b, 60000);
            QCOMPARE(readBytes(path), QByteArray("<p>the page</p>\r\n"));
            a.write("go on\n");
            QCOMPARE(afterSave(a, 60000), QStringList{"saved"});
        }
        if (bSaid.isEmpty())
            bSaid = afterSave(b, 60000);
        QTEST(bSaid.value(bSaid.size() - 1), "secondState");
        QCOMPARE(bSaid.mid(0, bSaid.size() - 1).join('\n'), secondSaid);
        QCOMPARE(readBytes(path), page);
        QVERIFY(b.waitForFinished(60000));
        QCOMPARE(b.exitCode(), 0);
        // The lock files go with their last save.
        QCOMPARE(QDir(SaveLockFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // Other names of one page share its lock: A saves page.htm and is held
    // before its new bytes reach the page; B saves the page under another
    // name meanwhile. B waits for A's save, then finds the page changed and
    // asks, and No keeps A's page. A copy of the page is another file: B
    // saves it at once.
    void otherNamesOfThePageShareItsLock_data()
    {
        QTest::addColumn<QString>("name");   // B's name, made as the row says
        QTest::addColumn<bool>("samePage");
        QTest::newRow("a hard link") << "second name.htm" << true;
        QTest::newRow("a hard link in another folder") << "other/second name.htm" << true;
        QTest::newRow("a symbolic link") << "link.htm" << true;
        QTest::newRow("a symbolic link to the folder") << "folder link/page.htm" << true;
        QTest::newRow("a name through ..") << "other/../page.htm" << true;
        QTest::newRow("a copy") << "copy.htm" << false;
    }
    void otherNamesOfThePageShareItsLock()
    {
        QFETCH(QString, name);
        QFETCH(bool, samePage);
        const QString path = folder + "/page.htm";
        const QString second = folder + '/' + name;
        const QByteArray original("<p>the page</p>\r\n");
        writeBytes(path, original);
        QVERIFY(QDir().mkpath(folder + "/other"));
        const QString row = QTest::currentDataTag();
        if (row.startsWith("a hard link"))
            QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
        else if (row == "a symbolic link")
            QVERIFY(QFile::link("page.htm", second));
        else if (row == "a symbolic link to the folder")
            QVERIFY(QFile::link(folder, folder + "/folder link"));
        else if (row == "a copy")
            writeBytes(second, original);

        QProcess a, b;
        startInstance(a, path, "A", 60000, true);
        startInstance(b, second, "B", 60000, false);
        const auto stop = qScopeGuard([&] {
            for (QProcess* instance : {&a, &b}) {
                instance->kill();
                instance->waitForFinished();
            }
        });
        QCOMPARE(lineFrom(a, 60000), "ready");
        QCOMPARE(lineFrom(b, 60000), "ready");
        a.write("save\n");
        QCOMPARE(lineFrom(a, 60000), "writing");
        b.write("save\n");
        if (samePage) {
            // Nothing from B while A's save lasts.
            QCOMPARE(afterSave(b, 1500), QStringList());
            a.write("go on\n");
            QCOMPARE(afterSave(a, 60000), QStringList{"saved"});
            QCOMPARE(afterSave(b, 60000),
                     (QStringList{"message " + second
                                      + " has been changed by another program since it was opened. Replace it with this "
                                        "document?",
                                  "modified"}));
            QCOMPARE(readBytes(second), "A" + original);
        } else {
            QCOMPARE(afterSave(b, 60000), QStringList{"saved"});
            QCOMPARE(readBytes(second), "B" + original);
            a.write("go on\n");
            QCOMPARE(afterSave(a, 60000), QStringList{"saved"});
        }
        QCOMPARE(readBytes(path), "A" + original);
        QVERIFY(b.waitForFinished(60000));
        QCOMPARE(b.exitCode(), 0);
        QCOMPARE(QDir(SaveLockFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

int main(int argc, char* argv[])
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    TestEnvironment environment;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (arguments.value(1) == "--instance")
        return runInstance(arguments);
    TestInstanceSaves test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_instancesaves.moc"
