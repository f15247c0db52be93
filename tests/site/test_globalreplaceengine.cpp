// Counting and replacing a text in files, writing the files back byte for
// byte, and the replace report.

#include "TestEnvironment.h"

#include "site/GlobalReplaceEngine.h"

#include <QFile>
#include <QLocale>

#include <sys/stat.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

const QString kStars(82, u'*');

} // namespace

class TestGlobalReplaceEngine : public QObject {
    Q_OBJECT
    QString folder;

private slots:
    void init() { folder = TestEnvironment::current().newFolder(QTest::currentTestFunction()); }

    void countsAndReplaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("every a, nothing put in") << "aaaa" << "a" << "" << false << qsizetype(4) << "";
        QTest::newRow("every a by b") << "aaaa" << "a" << "b" << false << qsizetype(4) << "bbbb";
        QTest::newRow("abab minus ab") << "abab" << "ab" << "" << false << qsizetype(2) << "";
        QTest::newRow("no overlapping") << "aaa" << "aa" << "b" << false << qsizetype(1) << "ba";
        QTest::newRow("the replacement holds the find text")
            << "<b>x</b> <b>" << "<b>" << "<b><i>" << false << qsizetype(2) << "<b><i>x</b> <b><i>";
        QTest::newRow("case ignored") << "Href HREF href" << "Href" << "src" << false << qsizetype(3) << "src src src";
        QTest::newRow("case matched") << "Href HREF href" << "Href" << "src" << true << qsizetype(1) << "src HREF href";
        QTest::newRow("accented letters, case ignored") << "ÉCOLE école" << "école" << "x" << false << qsizetype(2) << "x x";
        QTest::newRow("an empty text") << "" << "a" << "b" << false << qsizetype(0) << "";
        QTest::newRow("an empty find text finds nothing") << "abc" << "" << "x" << false << qsizetype(0) << "abc";
        QTest::newRow("across a line end") << "a\r\nb a\r\nb" << "a\r\nb" << "-" << false << qsizetype(2) << "- -";
    }
    void countsAndReplaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(qsizetype, count);
        QFETCH(QString, replaced);
        // A search counts as many as a replace replaces, whatever the replacement.
        QCOMPARE(CountOccurrences(text, find, matchCase), count);
        QCOMPARE(ReplaceOccurrences(text, find, replacement, matchCase), count);
        QCOMPARE(text, replaced);
    }

    // No byte away from a replacement changes: line ends, a final line end,
    // byte order marks and the file's encoding stay as they were.
    void rewritesFilesByteForByte_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("CR LF, final line end") << QByteArray("<p>\r\nfoo\r\n") << "foo" << "bar" << QByteArray("<p>\r\nbar\r\n");
        QTest::newRow("LF") << QByteArray("foo\nfoo\n") << "foo" << "x" << QByteArray("x\nx\n");
        QTest::newRow("CR, no final line end") << QByteArray("a\rfoo") << "foo" << "bar" << QByteArray("a\rbar");
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rfoo\n\n") << "FOO" << "d" << QByteArray("a\r\nb\nc\rd\n\n");
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 foo \xE2\x82\xAC") << "foo" << "b\u00e4r"
                               << QByteArray("caf\xC3\xA9 b\xC3\xA4r \xE2\x82\xAC");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF<p>foo</p>\r\n") << "foo" << "bar"
                                        << QByteArray("\xEF\xBB\xBF<p>bar</p>\r\n");
        QTest::newRow("UTF-8 with two BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>foo</p>\r\n") << "foo" << "bar"
                                             << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>bar</p>\r\n");
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9 foo \x80 \x81") << "foo" << "\u20ac"
                                      << QByteArray("caf\xE9 \x80 \x80 \x81");
        QTest::newRow("Windows-1252 text found") << QByteArray("\xC9t\xE9 \xE9t\xE9") << "\u00e9t\u00e9" << "x"
                                                 << QByteArray("x x");
        QTest::newRow("NUL and control bytes") << QByteArray("a\0foo\x01", 6) << "foo" << "b" << QByteArray("a\0b\x01", 4);
    }
    void rewritesFilesByteForByte()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QByteArray, after);
        const QString path = folder + "/page.htm";
        writeAll(path, before);
        ReplaceFile file;
        QVERIFY(ReadReplaceFile(path, &file));
        QVERIFY(ReplaceOccurrences(file.text, find, replacement, false) > 0);
        QCOMPARE(WriteReplaceFile(path, file), ReplaceWriteResult::Written);
        QCOMPARE(readAll(path), after);
    }

    // A file the write may not change keeps every byte.
    void leavesFilesThatCannotBeWritten()
    {
        const QString path = folder + "/page.htm";
        const QByteArray before("caf\xE9 foo");
        writeAll(path, before);
        ReplaceFile file;
        QVERIFY(ReadReplaceFile(path, &file));
        QCOMPARE(file.encoding, TextEncoding::Windows1252);
        ReplaceOccurrences(file.text, "foo", QString::fromUtf8("\u2192"), false);
        QCOMPARE(WriteReplaceFile(path, file), ReplaceWriteResult::NotRepresentable);
        QCOMPARE(readAll(path), before);

        QVERIFY(ReadReplaceFile(path, &file));
        ReplaceOccurrences(file.text, "foo", "bar", false);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QCOMPARE(WriteReplaceFile(path, file), ReplaceWriteResult::ReadOnly);
        QCOMPARE(readAll(path), before);

        // The permissions of a rewritten file stay as they were.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QCOMPARE(WriteReplaceFile(path, file), ReplaceWriteResult::Written);
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QCOMPARE(readAll(path), QByteArray("caf\xE9 bar"));

        WriteResult error;
        QCOMPARE(WriteReplaceFile(folder + "/no folder/page.htm", file, &error), ReplaceWriteResult::Failed);
        QCOMPARE(error.problem, WriteProblem::FolderMissing);
        QVERIFY(!ReadReplaceFile(folder + "/missing.htm", &file));
        QVERIFY(!ReadReplaceFile(folder, &file));
        // A device or a named pipe is no page: refused at once.
        QVERIFY(!ReadReplaceFile("/dev/zero", &file));
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe.htm").constData(), 0600), 0);
        QVERIFY(!ReadReplaceFile(folder + "/pipe.htm", &file));
    }

    // The block a replace run appends, with a fixed clock in an English locale.
    void reportBlockAppended()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString path = folder + "/Global Replace Report.txt";
        const QByteArray earlier = "earlier run\r\n";
        writeAll(path, earlier);
        ReplaceReport report(path);
        QVERIFY(report.Begin());
        report.Append(ReplaceReportHead(QDateTime(QDate(2003, 7, 1), QTime(15, 4, 5)), "<B>", "<STRONG>"));
        report.Append(ReplaceReportLine(3, "/site/index.htm"));
        report.Append(ReplaceReportLine(0, "/site/old page.html"));
        report.Append(ReplaceReportHead(QDateTime(QDate(2003, 12, 25), QTime(0, 30, 0)), "a", ""));
        // Nothing reaches the file before the run's end; then it is written whole.
        QCOMPARE(readAll(path), earlier);
        QVERIFY(report.Finish());
        const QString stars = kStars;
        const QByteArray expected = earlier + "\r\n\r\n" + stars.toLatin1() + "\r\n"
                                  + "GLOBAL REPLACE REPORT FOR Tuesday, Jul 1 2003 at 03:04:05 PM\r\n" + stars.toLatin1()
                                  + "\r\nREPLACE THIS TEXT: <B>\r\nWITH THIS TEXT: <STRONG>\r\n\r\n"
                                  + " 3   /site/index.htm\r\n 0   /site/old page.html\r\n"
                                  + "\r\n\r\n" + stars.toLatin1() + "\r\n"
                                  + "GLOBAL REPLACE REPORT FOR Thursday, Dec 25 2003 at 12:30:00 AM\r\n" + stars.toLatin1()
                                  + "\r\nREPLACE THIS TEXT: a\r\nWITH THIS TEXT: \r\n\r\n";
        QCOMPARE(readAll(path), expected);
        QLocale::setDefault(QLocale::c());
    }

    // A report kept in Windows-1252 stays so; a new one is UTF-8.
    void reportKeepsItsEncoding()
    {
        const QString old = folder + "/old.txt";
        writeAll(old, "caf\xE9\r\n");
        auto append = [](const QString& path, const QString& text) {
            ReplaceReport report(path);
            if (!report.Begin())
                return false;
            report.Append(text);
            return report.Finish();
        };
        QVERIFY(append(old, ReplaceReportLine(1, QString::fromUtf8("/caf\u00e9.htm"))));
        QCOMPARE(readAll(old), QByteArray("caf\xE9\r\n 1   /caf\xE9.htm\r\n"));
        const QString fresh = folder + "/new.txt";
        QVERIFY(append(fresh, ReplaceReportLine(1, QString::fromUtf8("/caf\u00e9.htm"))));
        QCOMPARE(readAll(fresh), QByteArray(" 1   /caf\xC3\xA9.htm\r\n"));
        QVERIFY(!append(folder + "/no folder/report.txt", "x"));
        // A link under the report's name is refused, never followed.
        const QString outside = TestEnvironment::current().newFolder("outside") + "/mine.txt";
        writeAll(outside, "mine");
        QVERIFY(QFile::link(outside, folder + "/linked.txt"));
        ReplaceReport linked(folder + "/linked.txt");
        QVERIFY(!linked.Begin());
        QCOMPARE(linked.Failure().problem, WriteProblem::SymbolicLink);
        QCOMPARE(readAll(outside), QByteArray("mine"));
    }
};

CORVANE_TEST_MAIN(TestGlobalReplaceEngine)
#include "test_globalreplaceengine.moc"
