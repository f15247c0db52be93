// Counting and replacing a text in files, writing the files back byte for
// byte, and the replace report.

#include "TestEnvironment.h"
#include "Utf16File.h"

#include "site/GlobalReplaceEngine.h"

#include <QFile>
#include <QLocale>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

// Tests the replace engine's parts: counting and replacing a find text in a string, reading a page
// into text and encoding, writing it back, preparing a file's new bytes in one call, and appending
// blocks to the replace report. The two helpers write raw bytes to a path and read them back, so
// each case compares whole files byte for byte. comparePrepared checks that PrepareReplaceFile
// gives the same count, new bytes and representability as the step-by-step path of
// ReadReplaceFile, CountOccurrences, ReplaceOccurrences and EncodeText. init gives each test
// function a folder from its name before it runs.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A failed open yields a marker instead of empty bytes, so a compare against an expected empty
    // file still fails when the file cannot be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An open failure or a short write aborts the whole run, since every later check rests on
    // these exact bytes being on disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The row of 82 asterisks that frames each report head, as the expected report text below builds
// it around the head line.
const QString kStars(82, u'*');

// Prepares the file in both modes and compares with its text searched and
// replaced as the editor reads it.
void comparePrepared(const QByteArray& bytes, const QString& find, const QString& replacement, bool matchCase)
{
    // The helper uses a folder named for itself rather than for the test function, because the
    // random test calls it for each of its runs.
    const QString path = TestEnvironment::current().newFolder("prepared") + "/page.htm";
    writeAll(path, bytes);
    // The description holds the input bytes in hex, the find text, the replacement and the case
    // mode, so a failing random run names the exact input that broke.
    const QString what = QString("%1 / %2 / %3 / case %4")
                             .arg(QString::fromLatin1(bytes.toHex(' ')), find, replacement)
                             .arg(matchCase ? "matched" : "ignored");
    ReplaceFile file;
    QVERIFY(ReadReplaceFile(path, &file));
    // The count on the decoded text is the reference; the prepared search must match it.
    const qsizetype found = CountOccurrences(file.text, find, matchCase);
    // With the last argument false the call only searches: it must report the file as read and
    // give the reference count.
    const PreparedReplaceFile searched = PrepareReplaceFile(path, find, replacement, matchCase, false);
    QVERIFY2(searched.read && searched.count == found, qPrintable(what));
    // ReplaceOccurrences rewrites file.text in place and returns the number of hits, so file.text
    // now holds the reference result.
    const qsizetype count = ReplaceOccurrences(file.text, find, replacement, matchCase);
    // EncodeText writes this flag itself, as foldingIntoAscii shows by starting it false; with no
    // hit nothing is encoded and the flag stays true, so the prepared call must also call a file
    // without hits representable.
    bool representable = true;
    // Bytes are encoded only when something was replaced; with no hit the reference stays empty,
    // matching a prepared file that carries no new bytes.
    const QByteArray written = count > 0 ? EncodeText(file.text, file.encoding, &representable) : QByteArray();
    const PreparedReplaceFile replaced = PrepareReplaceFile(path, find, replacement, matchCase, true);
    QVERIFY2(replaced.count == count, qPrintable(what));
    QVERIFY2(replaced.representable == representable, qPrintable(what));
    // The bytes are compared only when the encoding can hold the new text, since the comparison
    // defines no bytes for text the encoding cannot hold.
    if (representable)
        QVERIFY2(replaced.bytes == written, qPrintable(what + " gave " + QString::fromLatin1(replaced.bytes.toHex(' '))));
}

} // namespace

// QTest runs the private slots as tests; init runs before each one and points folder at a folder
// named after the current test function, so one test's files never reach another.
class TestGlobalReplaceEngine : public QObject {
    Q_OBJECT
    QString folder;

private slots:
    void init() { folder = TestEnvironment::current().newFolder(QTest::currentTestFunction()); }

    // Each row gives a text, a find text, a replacement and the case mode, with the expected count
    // and the text after replacing.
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
        // After a hit the search resumes past it: in "aaa" the first "aa" is replaced and the last
        // "a" is left, giving "ba" and a count of 1.
        QTest::newRow("no overlapping") << "aaa" << "aa" << "b" << false << qsizetype(1) << "ba";
        // The inserted replacement is not searched again, so a replacement holding the find text
        // gives exactly two hits rather than an endless loop.
        QTest::newRow("the replacement holds the find text")
            << "<b>x</b> <b>" << "<b>" << "<b><i>" << false << qsizetype(2) << "<b><i>x</b> <b><i>";
        QTest::newRow("case ignored") << "Href HREF href" << "Href" << "src" << false << qsizetype(3) << "src src src";
        QTest::newRow("case matched") << "Href HREF href" << "Href" << "src" << true << qsizetype(1) << "src HREF href";
        // Ignoring case covers accented capitals too, so the capital É matches é.
        QTest::newRow("accented letters, case ignored") << "ÉCOLE école" << "école" << "x" << false << qsizetype(2) << "x x";
        QTest::newRow("an empty text") << "" << "a" << "b" << false << qsizetype(0) << "";
        // An empty find text counts zero and leaves the text whole, rather than matching between
        // every pair of characters.
        QTest::newRow("an empty find text finds nothing") << "abc" << "" << "x" << false << qsizetype(0) << "abc";
        // On a string the CR LF of the find text is matched as its two characters.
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
        // The same count must come back from replacing, and text, taken by reference, is rewritten
        // in place for the next compare.
        QCOMPARE(ReplaceOccurrences(text, find, replacement, matchCase), count);
        QCOMPARE(text, replaced);
    }

    // No byte away from a replacement changes: line ends, a final line end,
    // byte order marks and the file's encoding stay as they were.
    void rewritesFilesByteForByte_data()
    {
        // Each row is a file's bytes before, the find text and replacement, and its exact bytes
        // after one replace with case ignored.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("CR LF, final line end") << QByteArray("<p>\r\nfoo\r\n") << "foo" << "bar" << QByteArray("<p>\r\nbar\r\n");
        QTest::newRow("LF") << QByteArray("foo\nfoo\n") << "foo" << "x" << QByteArray("x\nx\n");
        QTest::newRow("CR, no final line end") << QByteArray("a\rfoo") << "foo" << "bar" << QByteArray("a\rbar");
        // The find text is upper case and the test passes matchCase false, so "foo" is found;
        // every line end kind keeps its place.
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rfoo\n\n") << "FOO" << "d" << QByteArray("a\r\nb\nc\rd\n\n");
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 foo \xE2\x82\xAC") << "foo" << "b\u00e4r"
                               << QByteArray("caf\xC3\xA9 b\xC3\xA4r \xE2\x82\xAC");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF<p>foo</p>\r\n") << "foo" << "bar"
                                        << QByteArray("\xEF\xBB\xBF<p>bar</p>\r\n");
        // Both marks come back, so only the bytes of the hit change.
        QTest::newRow("UTF-8 with two BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>foo</p>\r\n") << "foo" << "bar"
                                             << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>bar</p>\r\n");
        // Bytes that are not valid UTF-8 are read as Windows-1252: the euro replacement goes in as
        // the single byte 0x80, and the byte 0x81 comes back unchanged.
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9 foo \x80 \x81") << "foo" << "\u20ac"
                                      << QByteArray("caf\xE9 \x80 \x80 \x81");
        // The find text is matched on the decoded Windows-1252 text with case ignored, so the
        // capital and the small accented letter both match.
        QTest::newRow("Windows-1252 text found") << QByteArray("\xC9t\xE9 \xE9t\xE9") << "\u00e9t\u00e9" << "x"
                                                 << QByteArray("x x");
        // The explicit lengths keep the NUL bytes, which the plain const char* constructor would
        // stop at.
        QTest::newRow("NUL and control bytes") << QByteArray("a\0foo\x01", 6) << "foo" << "b" << QByteArray("a\0b\x01", 4);
        // Utf16File builds little-endian UTF-16 by default and big-endian when its second argument
        // is true; the emoji's two halves must survive untouched.
        QTest::newRow("UTF-16 LE") << Utf16File(u"caf\u00e9 foo\nFOO \U0001F600\n") << "foo" << "b\u00e4r"
                                   << Utf16File(u"caf\u00e9 b\u00e4r\nb\u00e4r \U0001F600\n");
        QTest::newRow("UTF-16 BE") << Utf16File(u"<p>foo</p>\r\n", true) << "foo" << "\u2192"
                                   << Utf16File(u"<p>\u2192</p>\r\n", true);
        // The file has its own mark and the text starts with one more; the second mark is text and
        // stays in front of the replacement.
        QTest::newRow("UTF-16 LE, a second mark") << Utf16File(u"\ufefffoo") << "foo" << "x" << Utf16File(u"\ufeffx");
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
        // At least one hit is required, or the write would show nothing about keeping the other
        // bytes.
        QVERIFY(ReplaceOccurrences(file.text, find, replacement, false) > 0);
        // WriteReplaceFile re-encodes file.text in file.encoding; Written means the bytes reached
        // the path.
        QCOMPARE(WriteReplaceFile(path, file), ReplaceWriteResult::Written);
        QCOMPARE(readAll(path), after);
    }

    // Two lines selected across a line break of a CR LF page are found, and
    // replaced, wherever a file holds them: a line break of the find text
    // matches one whole line break of any kind, and the replacement's line
    // breaks go in in the file's own kind (in a mixed file, those of the
    // hit). A file without the lines keeps every byte.
    void lineBreaksMatchAnyKind_data()
    {
        // Rows give the file's bytes, the find text and replacement, the expected hits, and the
        // bytes after a replace.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("after");
        // The find text as copied from a CR LF page: two lines joined by one CR LF, no final
        // break.
        const QString lines = "<p>one</p>\r\n<p>two</p>";
        const QString items = "<li>one</li>\r\n<li>two</li>";
        QTest::newRow("CR LF") << QByteArray("<p>one</p>\r\n<p>two</p>\r\n") << lines << items << 1
                               << QByteArray("<li>one</li>\r\n<li>two</li>\r\n");
        QTest::newRow("LF") << QByteArray("<p>one</p>\n<p>two</p>\n") << lines << items << 1
                            << QByteArray("<li>one</li>\n<li>two</li>\n");
        QTest::newRow("CR") << QByteArray("<p>one</p>\r<p>two</p>\r") << lines << items << 1
                            << QByteArray("<li>one</li>\r<li>two</li>\r");
        // A find text's LF still matches one CR LF, and the replacement's lone CR goes in as the
        // file's CR LF.
        QTest::newRow("LF of the find text, CR LF file") << QByteArray("<p>one</p>\r\n<p>two</p>\r\n")
                                                         << "<p>one</p>\n<p>two</p>" << "<p>1</p>\r<p>2</p>" << 1
                                                         << QByteArray("<p>1</p>\r\n<p>2</p>\r\n");
        // Each hit uses the break it matched: the first hit matched a CR, so the replacement's two
        // CR LFs go in as two CRs; the second matched an LF, so they go in as two LFs.
        QTest::newRow("mixed, the kind of the break matched")
            << QByteArray("<p>one</p>\r<p>two</p>\r\n<p>one</p>\n<p>two</p>\r") << lines << "<li>one</li>\r\n\r\n<li>two</li>" << 2
            << QByteArray("<li>one</li>\r\r<li>two</li>\r\n<li>one</li>\n\n<li>two</li>\r");
        // A hit spanning no break takes the file's first kind: the first break of "a\nfoo\r\nb\r"
        // is LF, so "x\r\ny" goes in as "x\ny".
        QTest::newRow("mixed, a hit without a break: the first kind")
            << QByteArray("a\nfoo\r\nb\r") << "foo" << "x\r\ny" << 1 << QByteArray("a\nx\ny\r\nb\r");
        // A NUL byte in the page does not stop it from being searched and replaced.
        QTest::newRow("with a NUL") << QByteArray("<p>one</p>\n<p>two</p>").append('\0').append('\n') << lines << items << 1
                                    << QByteArray("<li>one</li>\n<li>two</li>").append('\0').append('\n');
        QTest::newRow("UTF-16 LE") << Utf16File(u"<p>one</p>\n<p>two</p>\n") << lines << items << 1
                                   << Utf16File(u"<li>one</li>\n<li>two</li>\n");
        QTest::newRow("UTF-16 BE") << Utf16File(u"<p>one</p>\r<p>two</p>\r", true) << lines << items << 1
                                   << Utf16File(u"<li>one</li>\r<li>two</li>\r", true);
        // Broken UTF-16 is read byte for byte, as the editor reads it: a NUL
        // byte beside each character, and beside each line break.
        const QByteArray broken = Utf16File(u"<p>one</p>\n<p>two</p>\n") + 'x';
        // Read byte for byte, each character has a NUL beside it, so the plain lines are not found
        // and the file keeps every byte.
        QTest::newRow("broken UTF-16, the lines of a whole page") << broken << lines << items << 0 << broken;
        // A find text with a NUL between its characters, built with an explicit length of 9,
        // matches across the padded LF; the replacement's break goes in as LF, and mid(3) drops
        // the leading mark and the byte the hit took.
        QTest::newRow("broken UTF-16, the lines of a broken page")
            << broken << QString::fromLatin1("p\0>\0\r\0<\0p", 9) << "_\r\n_" << 1
            << Utf16File(u"<p>one</").append("_\n_").append(Utf16File(u"p>two</p>\n").mid(3)).append('x');
        // One break of the find text matches one break only, so an empty line between the two
        // lines means no hit.
        QTest::newRow("no such lines: an empty line between")
            << QByteArray("<p>one</p>\n\n<p>two</p>\n") << lines << items << 0 << QByteArray("<p>one</p>\n\n<p>two</p>\n");
        // A lone CR put just before a lone LF would make one CR LF of the
        // two: the runs of breaks there trade places, and no line is lost.
        QTest::newRow("a hit deleted between a lone CR and a lone LF")
            << QByteArray("a\rb\nc\r\n") << "b" << "" << 1 << QByteArray("a\n\rc\r\n");
        // The find's break matches the lone CR before "b", and the replacement's LF goes in as CR;
        // that CR before the following LF would merge, so the expected bytes hold "\n\r" instead.
        QTest::newRow("a replacement ending in a lone CR before a lone LF")
            << QByteArray("x\ra\rb\nc") << "\r\nb" << "\n" << 1 << QByteArray("x\ra\n\rc");
        // The whole text is one hit whose breaks are a CR and then an LF; the replacement's empty
        // line between them comes out as "\n\r" so the pair does not read as one CR LF.
        QTest::newRow("a replacement's empty line between a lone CR and a lone LF")
            << QByteArray("a\rb\nc") << "a\nb\nc" << "a\n\nc" << 1 << QByteArray("a\n\rc");
    }
    void lineBreaksMatchAnyKind()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(int, count);
        QFETCH(QByteArray, after);
        const QString path = folder + "/page.htm";
        writeAll(path, before);
        // The texts have no letters that differ by case, so both case modes must give the same
        // counts and bytes.
        for (const bool matchCase : {false, true}) {
            // Last argument false prepares a search only; true prepares the replaced bytes.
            const PreparedReplaceFile searched = PrepareReplaceFile(path, find, replacement, matchCase, false);
            QVERIFY(searched.read);
            QCOMPARE(searched.count, qsizetype(count));
            const PreparedReplaceFile replaced = PrepareReplaceFile(path, find, replacement, matchCase, true);
            QCOMPARE(replaced.count, qsizetype(count));
            QVERIFY(replaced.representable);
            // New bytes are prepared exactly when there is a hit; a file without hits carries no
            // bytes.
            QCOMPARE(replaced.bytes.isEmpty(), count == 0);
        }
        const PreparedReplaceFile replaced = PrepareReplaceFile(path, find, replacement, false, true);
        // Only a file with hits is written, so a zero-hit row checks that the file is left
        // untouched on disk.
        if (count > 0)
            QCOMPARE(WritePreparedFile(nullptr, path, replaced), ReplaceWriteResult::Written);
        QCOMPARE(readAll(path), after);
    }

    // A file is searched on its bytes where that finds what the search on
    // its text finds; the result is the same either way: the count, the new
    // bytes, and whether the file's encoding can hold them.
    void preparedAsTheTextIsSearched_data()
    {
        // Each row is only input; comparePrepared derives the expected results from the text
        // search itself.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::newRow("UTF-8, case ignored") << QByteArray("OldBrand oldbrand caf\xC3\xA9 OLDBRAND") << "oldbrand" << "New" << false;
        QTest::newRow("UTF-8, case matched") << QByteArray("OldBrand oldbrand") << "OldBrand" << "New" << true;
        // The Kelvin sign folds to an ASCII k when case is ignored, so a search on the bytes alone
        // would miss this hit.
        QTest::newRow("Kelvin sign folds to k") << QByteArray("\xE2\x84\xAA" "ey key") << "key" << "x" << false;
        // The long s folds to an ASCII s, the other fold into ASCII that foldingIntoAscii finds.
        QTest::newRow("long s folds to s") << QByteArray("\xC5\xBF" "o so") << "so" << "x" << false;
        QTest::newRow("accented find text, case ignored") << QByteArray("\xC3\x89" "cole \xC3\xA9" "cole") << "\u00e9cole" << "x" << false;
        QTest::newRow("accented find text, case matched") << QByteArray("\xC3\x89" "cole \xC3\xA9" "cole") << "\u00e9cole" << "x" << true;
        // With two marks and a find text of one mark, the prepared search must agree with the text
        // as read about which mark is text.
        QTest::newRow("the byte order mark is no text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QString(QChar(0xFEFF)) << "y" << true;
        QTest::newRow("Windows-1252, case ignored") << QByteArray("caf\xE9 FOO foo \x80") << "foo" << "bar" << false;
        // A find text the encoding cannot hold cannot occur in the file: zero hits either way.
        QTest::newRow("Windows-1252, a find text it lacks") << QByteArray("caf\xE9 \x80") << "\u2192" << "x" << true;
        // The replacement cannot be held by Windows-1252, so both paths must report the result as
        // not representable.
        QTest::newRow("Windows-1252, a replacement it lacks") << QByteArray("caf\xE9 foo") << "foo" << "\u2192" << false;
        QTest::newRow("Windows-1252, euro sign found") << QByteArray("5 \x80 6 \x80") << "\u20ac" << "EUR" << true;
        // Overlapping hits are taken from the left: "aaaaa" gives two hits of "aa" and a trailing
        // "a".
        QTest::newRow("overlaps taken left to right") << QByteArray("aaaaa") << "aa" << "b" << false;
        QTest::newRow("nothing put in") << QByteArray("abab") << "ab" << "" << false;
        QTest::newRow("a character of two halves") << QByteArray("\xF0\x9F\x98\x80 x \xF0\x9F\x98\x80") << "\U0001F600" << "y" << true;
        // A lone high surrogate is half of the emoji; both paths must agree whether it matches
        // inside the pair.
        QTest::newRow("half a character") << QByteArray("\xF0\x9F\x98\x80") << QString(QChar(0xD83D)) << "y" << true;
        // The NUL inside the find text is matched like any character, and with case ignored "a\0B"
        // matches "a\0b".
        QTest::newRow("NUL bytes") << QByteArray("a\0b a\0b", 7) << QString("a") + QChar(0) + "B" << "c" << false;
        QTest::newRow("UTF-16 LE, case ignored") << Utf16File(u"Foo foo caf\u00e9") << "foo" << "xy" << false;
        QTest::newRow("UTF-16 BE, case matched") << Utf16File(u"Foo foo", true) << "foo" << "xy" << true;
        QTest::newRow("UTF-16, a find text of its bytes") << Utf16File(u"ab") << "a" << "x" << true;
        // The UTF-16 mark followed by an odd number of bytes is not taken as UTF-16, so the file
        // is read as Windows-1252.
        QTest::newRow("broken UTF-16 is Windows-1252") << QByteArray("\xFF\xFE" "a\0b", 5) << "a" << "x" << true;
        // With case ignored, the find's one CR LF must match a lone LF, a CR LF and a lone CR, but
        // not the two LFs of the last pair.
        QTest::newRow("a find text's line break, breaks of each kind") << QByteArray("a\nb a\r\nB a\rb a\n\nb") << "A\r\nb" << "-" << false;
        // The replacement's CR LF and LF both go in as the file's first break kind, the lone CR.
        QTest::newRow("a replacement's line breaks, in the file's first kind") << QByteArray("a\rb\r\na") << "a" << "\r\n\n" << true;
    }
    void preparedAsTheTextIsSearched()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        comparePrepared(bytes, find, replacement, matchCase);
    }
    // The same over many texts made of pieces that try the rule's edges.
    void preparedAsTheTextIsSearchedAtRandom()
    {
        // Pieces that sit on the rule's edges: the two characters that fold into ASCII, case pairs
        // in and above the one-byte range, the euro sign, the mark, an emoji of two halves, and
        // each kind of line break.
        const QStringList pieces = {"a", "A", "b", "k", "K", "s", "S", "\u212a", "\u017f", "\u00e9", "\u00c9", "\u20ac",
                                    QString(QChar(0xFEFF)), "\U0001F600", "\r\n", " ", "ab", "\u00ff", "\u0178",
                                    "\r", "\n"};
        // A fixed seed makes every run try the same 2000 texts, so a failure repeats.
        QRandomGenerator random(56);
        // text(most) joins between zero and most random pieces.
        auto text = [&](int most) {
            QString made;
            for (int i = random.bounded(most + 1); i > 0; --i)
                made += pieces[random.bounded(int(pieces.size()))];
            return made;
        };
        for (int run = 0; run < 2000; ++run) {
            const QString content = text(24);
            QByteArray bytes;
            // Each run picks plain UTF-8, UTF-8 behind a mark, or Windows-1252 bytes.
            switch (random.bounded(3)) {
            case 0:
                bytes = content.toUtf8();
                break;
            case 1:
                bytes = "\xEF\xBB\xBF" + content.toUtf8();
                break;
            default: {
                bool representable = true;
                // Pieces Windows-1252 cannot hold are encoded however EncodeText encodes them; the
                // flag is ignored, since only the resulting bytes matter.
                bytes = EncodeText(content, TextEncoding::Windows1252, &representable);
                if (IsValidUtf8(bytes))
                    bytes += '\xFF';   // not UTF-8: read as Windows-1252
            }
            }
            QString find = text(3);
            // An empty find text finds nothing, so it is swapped for "a" to keep the run useful.
            if (find.isEmpty())
                find = "a";
            comparePrepared(bytes, find, text(2), random.bounded(2) == 0);
            // A failed check inside comparePrepared returns only from that helper, so the loop
            // stops itself at the first failure.
            if (QTest::currentTestFailed())
                return;
        }
    }
    // The characters that ignoring case folds into ASCII are the two the
    // byte search looks for; Windows-1252 has none of them and reads back
    // byte for byte.
    void foldingIntoAscii()
    {
        QList<char32_t> folding;
        // Every code point above ASCII is checked, skipping the surrogate range, which holds no
        // characters of its own.
        for (char32_t c = 0x80; c <= 0x10FFFF; ++c)
            if ((c < 0xD800 || c > 0xDFFF) && QChar::toCaseFolded(c) < 0x80)
                folding << c;
        // Exactly these two fold into ASCII, so they are the only characters a search on ASCII
        // bytes has to look for besides the bytes themselves.
        QCOMPARE(folding, (QList<char32_t>{0x17F, 0x212A}));
        QByteArray all;
        // All 256 byte values, decoded as Windows-1252.
        for (int b = 0; b < 256; ++b)
            all += char(b);
        const QString decoded = DecodeWindows1252(all);
        // Each decoded character is either ASCII or folds to something outside ASCII, so no fold
        // links a non-ASCII Windows-1252 byte to an ASCII find text.
        for (QChar c : decoded)
            QVERIFY(c.unicode() < 0x80 || QChar::toCaseFolded(c.unicode()) >= 0x80);
        bool representable = false;
        // Encoding the decoded text gives back all 256 bytes and reports it representable, so a
        // rewrite keeps every byte it does not replace.
        QCOMPARE(EncodeText(decoded, TextEncoding::Windows1252, &representable), all);
        QVERIFY(representable);
    }

    // A file the write may not change keeps every byte.
    void leavesFilesThatCannotBeWritten()
    {
        const QString path = folder + "/page.htm";
        // The lone 0xE9 is not valid UTF-8, so the file is read as Windows-1252, as the next check
        // confirms.
        const QByteArray before("caf\xE9 foo");
        writeAll(path, before);
        ReplaceFile file;
        QVERIFY(ReadReplaceFile(path, &file));
        QCOMPARE(file.encoding, TextEncoding::Windows1252);
        ReplaceOccurrences(file.text, "foo", QString::fromUtf8("\u2192"), false);
        // Windows-1252 cannot hold the arrow, so the write refuses and the file keeps its bytes.
        QCOMPARE(WriteReplaceFile(path, file), ReplaceWriteResult::NotRepresentable);
        QCOMPARE(readAll(path), before);

        // The file is read again, since the refused replace left file.text holding the arrow.
        QVERIFY(ReadReplaceFile(path, &file));
        ReplaceOccurrences(file.text, "foo", "bar", false);
        // Owner and group may only read, so the write reports ReadOnly and changes nothing.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QCOMPARE(WriteReplaceFile(path, file), ReplaceWriteResult::ReadOnly);
        QCOMPARE(readAll(path), before);

        // The permissions of a rewritten file stay as they were.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QCOMPARE(WriteReplaceFile(path, file), ReplaceWriteResult::Written);
        // The mask keeps the nine owner, group and other bits, leaving out the flags
        // QFile::permissions adds for the current user.
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QCOMPARE(readAll(path), QByteArray("caf\xE9 bar"));

        // The optional WriteResult receives why a write failed; a path in a folder that does not
        // exist gives FolderMissing.
        WriteResult error;
        QCOMPARE(WriteReplaceFile(folder + "/no folder/page.htm", file, &error), ReplaceWriteResult::Failed);
        QCOMPARE(error.problem, WriteProblem::FolderMissing);
        // A missing path and a folder are both refused by ReadReplaceFile.
        QVERIFY(!ReadReplaceFile(folder + "/missing.htm", &file));
        QVERIFY(!ReadReplaceFile(folder, &file));
        // A device or a named pipe is no page: refused at once.
        QVERIFY(!ReadReplaceFile("/dev/zero", &file));
        // Opening a FIFO for reading blocks until a writer appears, so the test would hang if the
        // pipe were opened before being refused.
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe.htm").constData(), 0600), 0);
        QVERIFY(!ReadReplaceFile(folder + "/pipe.htm", &file));
    }

    // The block a replace run appends, with a fixed clock in an English locale.
    void reportBlockAppended()
    {
        // English day and month names and AM/PM come from this default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString path = folder + "/Global Replace Report.txt";
        const QByteArray earlier = "earlier run\r\n";
        writeAll(path, earlier);
        // Begin must succeed before any Append.
        ReplaceReport report(path);
        QVERIFY(report.Begin());
        // A head takes the run's time, the find text and the replacement; 15:04:05 comes out as
        // 03:04:05 PM.
        report.Append(ReplaceReportHead(QDateTime(QDate(2003, 7, 1), QTime(15, 4, 5)), "<B>", "<STRONG>"));
        // A line gives the count and the path, formatted as " 3   /site/index.htm".
        report.Append(ReplaceReportLine(3, "/site/index.htm"));
        report.Append(ReplaceReportLine(0, "/site/old page.html"));
        // A second head with an empty replacement, whose time 0:30 comes out as 12:30:00 AM.
        report.Append(ReplaceReportHead(QDateTime(QDate(2003, 12, 25), QTime(0, 30, 0)), "a", ""));
        // Nothing reaches the file before the run's end; then it is written whole.
        QCOMPARE(readAll(path), earlier);
        // Finish writes the whole collected block after the earlier text.
        QVERIFY(report.Finish());
        const QString stars = kStars;
        // Each head begins with two CR LFs, and the second head follows the lines directly; the
        // empty replacement leaves "WITH THIS TEXT: " with nothing after it.
        const QByteArray expected = earlier + "\r\n\r\n" + stars.toLatin1() + "\r\n"
                                  + "GLOBAL REPLACE REPORT FOR Tuesday, Jul 1 2003 at 03:04:05 PM\r\n" + stars.toLatin1()
                                  + "\r\nREPLACE THIS TEXT: <B>\r\nWITH THIS TEXT: <STRONG>\r\n\r\n"
                                  + " 3   /site/index.htm\r\n 0   /site/old page.html\r\n"
                                  + "\r\n\r\n" + stars.toLatin1() + "\r\n"
                                  + "GLOBAL REPLACE REPORT FOR Thursday, Dec 25 2003 at 12:30:00 AM\r\n" + stars.toLatin1()
                                  + "\r\nREPLACE THIS TEXT: a\r\nWITH THIS TEXT: \r\n\r\n";
        QCOMPARE(readAll(path), expected);
        // The C locale goes back as the default, so later tests format as before.
        QLocale::setDefault(QLocale::c());
    }

    // A report kept in Windows-1252 stays so (in UTF-16 too); a new one is UTF-8.
    void reportKeepsItsEncoding()
    {
        const QString old = folder + "/old.txt";
        // The lone 0xE9 marks this old report as Windows-1252.
        writeAll(old, "caf\xE9\r\n");
        // One whole append: Begin, Append, Finish; false if Begin or Finish fails.
        auto append = [](const QString& path, const QString& text) {
            ReplaceReport report(path);
            if (!report.Begin())
                return false;
            report.Append(text);
            return report.Finish();
        };
        QVERIFY(append(old, ReplaceReportLine(1, QString::fromUtf8("/caf\u00e9.htm"))));
        // The appended é goes in as the Windows-1252 byte, matching the report's encoding.
        QCOMPARE(readAll(old), QByteArray("caf\xE9\r\n 1   /caf\xE9.htm\r\n"));
        const QString fresh = folder + "/new.txt";
        QVERIFY(append(fresh, ReplaceReportLine(1, QString::fromUtf8("/caf\u00e9.htm"))));
        // A new report is UTF-8 without a mark.
        QCOMPARE(readAll(fresh), QByteArray(" 1   /caf\xC3\xA9.htm\r\n"));
        // One kept in UTF-16 or with a UTF-8 mark goes on so, without a second mark.
        const QString unicode = folder + "/unicode.txt";
        // A big-endian UTF-16 report with its mark; the appended line must follow in the same
        // encoding with no second mark.
        writeAll(unicode, Utf16File(u"caf\u00e9\r\n", true));
        QVERIFY(append(unicode, ReplaceReportLine(1, QString::fromUtf8("/caf\u00e9.htm"))));
        QCOMPARE(readAll(unicode), Utf16File(u"caf\u00e9\r\n 1   /caf\u00e9.htm\r\n", true));
        const QString marked = folder + "/marked.txt";
        writeAll(marked, "\xEF\xBB\xBF" "a\r\n");
        QVERIFY(append(marked, ReplaceReportLine(1, "/b.htm")));
        QCOMPARE(readAll(marked), QByteArray("\xEF\xBB\xBF" "a\r\n 1   /b.htm\r\n"));
        // A report in a missing folder cannot be begun, so the whole append fails.
        QVERIFY(!append(folder + "/no folder/report.txt", "x"));
        // A link under the report's name is refused, never followed.
        const QString outside = TestEnvironment::current().newFolder("outside") + "/mine.txt";
        writeAll(outside, "mine");
        QVERIFY(QFile::link(outside, folder + "/linked.txt"));
        ReplaceReport linked(folder + "/linked.txt");
        // Begin refuses the link, Failure names SymbolicLink, and the file the link points to
        // keeps its bytes.
        QVERIFY(!linked.Begin());
        QCOMPARE(linked.Failure().problem, WriteProblem::SymbolicLink);
        QCOMPARE(readAll(outside), QByteArray("mine"));
    }
};

CORVANE_TEST_MAIN(TestGlobalReplaceEngine)
#include "test_globalreplaceengine.moc"
