// Quick View's positions: a value's place in the whole page, from bytes to
// the text as shown, and the layout rules.

#include "TestEnvironment.h"

#include "SiteFixtures.h"
#include "Utf16File.h"
#include "site/LinkedFileKind.h"
#include "site/QuickViewChoice.h"
#include "site/QuickViewMapping.h"
#include "site/QuickViewPage.h"
#include "site/SiteFiles.h"
#include "site/SitePage.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(QuickViewShows)

namespace {

// The first bytes of a BMP file of the given size, without its pixels:
// all that its header tells.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray bytes(54, '\0');
    auto put32 = [&bytes](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54);
    put32(10, 54);   // the pixels' offset
    put32(14, 40);   // the information header's size
    put32(18, quint32(width));
    put32(22, quint32(height));
    qToLittleEndian(quint16(1), bytes.data() + 26);    // planes
    qToLittleEndian(quint16(24), bytes.data() + 28);   // bits a pixel
    return bytes;
}

// The disk's files, what is read of each counted; a file named
// "unreadable" cannot be read.
class CountedReads : public SiteFiles {
public:
    qint64 bytesRead = 0;
    std::optional<QByteArray> ReadHead(const QString& path, qsizetype size) override
    {
        if (path.endsWith("/unreadable"))
            return std::nullopt;
        std::optional<QByteArray> bytes = SiteFiles::ReadHead(path, size);
        bytesRead += bytes ? bytes->size() : 0;
        return bytes;
    }
};

} // namespace

using namespace Qt::StringLiterals;

class TestQuickView : public QObject {
    Q_OBJECT

private slots:
    // A row's place is the value's first byte in the whole page, comments
    // and all, so Quick View selects it where the page holds it: the value
    // marked "@" is found at its place.
    void placesCountTheWholePage_data()
    {
        QTest::addColumn<QByteArray>("page");
        const QByteArray comment20 = "<!--" + QByteArray(13, 'c') + "-->";
        QTest::newRow("a 20-character comment first") << comment20 + QByteArray(41, 'x') + "<a href=\"@link\">";
        QTest::newRow("none") << QByteArray("<a href=\"@x\">");
        QTest::newRow("two comments before") << QByteArray("<!--1-->ab<!--22-->cd<a href=\"@x\">");
        QTest::newRow("adjacent comments") << QByteArray("<!--1--><!--2-->ab<a href=\"@x\">");
        QTest::newRow("three adjacent") << QByteArray("x<!--1--><!--2--><!--3-->ab<a href=\"@x\">");
        QTest::newRow("CR LF lines") << QByteArray("a\r\n<!-- c\r\n -->\r\n<a href=\"@x\">");
        QTest::newRow("shortest comments") << QByteArray("<!---->a<!-->b<a href=\"@\">");
        QTest::newRow("comment after the item") << QByteArray("<!--a--><a href=\"@\"><!--b-->");
        QTest::newRow("unterminated comment after the item") << QByteArray("ab<a href=@cd><!--ef");
        QTest::newRow("a comment opened in a value") << QByteArray("<p title=\"<!--\">x</p><a href=\"@x\"><!-- -->");
    }
    void placesCountTheWholePage()
    {
        QFETCH(QByteArray, page);
        SitePage site;
        site.SetBytes(page);
        QCOMPARE(site.Values(PageValueKind::Link).size(), 1);
        QCOMPARE(site.Values(PageValueKind::Link).front().start, page.indexOf('@'));
    }

    void bytesBecomePositionsOfTheShownText_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<qsizetype>("shown");
        // The byte position is that of "@"; shown is its position in the document's text.
        QTest::newRow("CR LF") << QByteArray("a\r\nb@") << TextEncoding::Utf8 << qsizetype(4);
        QTest::newRow("LF") << QByteArray("a\nb\n@") << TextEncoding::Utf8 << qsizetype(6);
        QTest::newRow("CR") << QByteArray("a\rb@") << TextEncoding::Utf8 << qsizetype(4);
        QTest::newRow("two-byte letter") << QByteArray("Caf\xC3\xA9 @") << TextEncoding::Utf8 << qsizetype(5);
        QTest::newRow("four-byte letter") << QByteArray("\xF0\x9F\x98\x80@") << TextEncoding::Utf8 << qsizetype(2);
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFx\n@") << TextEncoding::Utf8Bom << qsizetype(3);
        QTest::newRow("Windows-1252") << QByteArray("Caf\xE9\n\x80@") << TextEncoding::Windows1252 << qsizetype(7);
        // Line breaks of more than one kind, or beside a NUL, stay as they are.
        QTest::newRow("mixed, kept") << QByteArray("a\nb\r\nc\r@") << TextEncoding::Utf8 << qsizetype(7);
        QTest::newRow("a NUL, LF kept") << QByteArray("a\0\nb\n\xE9@", 7) << TextEncoding::Windows1252 << qsizetype(6);
    }
    void bytesBecomePositionsOfTheShownText()
    {
        QFETCH(QByteArray, page);
        QFETCH(TextEncoding, encoding);
        QFETCH(qsizetype, shown);
        // The text as a document shows it holds "@" there.
        FileFormat format;
        const QString text = Utf8ToText(DecodeDocument(page, &format));
        QCOMPARE(ShownPosition(page, page.indexOf('@'), encoding, format.verbatim), shown);
        QCOMPARE(text.indexOf(u'@'), shown);
    }

    // A page in broken UTF-16 is shown as the check read it, and its rows'
    // places are those of that text; unedited, it is written as it was.
    void brokenUtf16IsShownAsTheCheckReadIt()
    {
        const QByteArray file = QByteArray("\xFF\xFE" "a\0" "\x3D\xD8" "\n\0" "@\0" "X", 11);
        const QuickViewPage page(file);
        QVERIFY(page.ShowsReading());
        QCOMPARE(page.Text(), ScannableBytes(file));
        QCOMPARE(page.Text(), QByteArray("a\xEF\xBF\xBD\n@\xEF\xBF\xBD"));
        QCOMPARE(page.ShownPosition(page.Text().indexOf('@')), qsizetype(3));
        QCOMPARE(page.BytesFor(page.Text(), page.Format()).bytes, file);
        QuickViewPage whole(Utf16File(u"a\n@"));
        QVERIFY(!whole.ShowsReading());
        QCOMPARE(whole.Text(), QByteArray("a\r\n@"));
        QCOMPARE(whole.ShownPosition(2), qsizetype(3));
    }

    // What Quick View shows of a file, from its name or first bytes and its
    // size, and how much of it that takes reading: at most its first bytes.
    void theFileTellsWhatIsShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");   // "sparse:" and a length: a sparse file of zeros
        QTest::addColumn<QuickViewShows>("shows");
        QTest::addColumn<QString>("notice");     // a notice's first words
        QTest::addColumn<bool>("headRead");
        using enum QuickViewShows;
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage(4, 3, QImage::Format_RGB32).save(&buffer, "PNG");
        }
        QTest::newRow("a page by its name") << "page.htm" << QByteArray("<p>x\0y</p>", 11) << Text << QString() << false;
        QTest::newRow("a page by its first bytes") << "page" << QByteArray("\n<!DOCTYPE html><p>x\x01</p>") << Text << QString() << true;
        QTest::newRow("an SVG picture, as text") << "logo.svg" << QByteArray("<svg/>") << Text << QString() << false;
        QTest::newRow("a style sheet") << "site.CSS" << QByteArray("p {\tcolor: red }\r\n\f") << Text << QString() << true;
        QTest::newRow("a text holding NUL bytes") << "notes.txt" << QByteArray("a\0b", 3) << Notice
                                                  << "notes.txt is 3 bytes and is not a page" << true;
        QTest::newRow("UTF-16 without an extension") << "notes" << Utf16File(u"text\n") << Text << QString() << true;
        QTest::newRow("UTF-8 with its mark, an escape") << "notes.md" << QByteArray("\xEF\xBB\xBF\x1B[1m") << Text << QString() << true;
        QTest::newRow("binary data") << "tool" << QByteArray("\x7F" "ELF\x02\x01\x01") << Notice << "tool is 7 bytes and is not" << true;
        QTest::newRow("a control byte late in the head") << "data" << QByteArray(1400, 'a') + '\x1C' << Notice << "data is 1.4 kB" << true;
        QTest::newRow("a control byte after the head") << "data" << QByteArray(1445, 'a') + '\x1C' << Text << QString() << true;
        QTest::newRow("a PDF, by its name") << "book.pdf" << QByteArray("%PDF-1.4\n") << Notice << "book.pdf is 9 bytes" << false;
        QTest::newRow("a picture by its first bytes") << "logo" << png << Picture << QString() << true;
        QTest::newRow("a picture too large") << "huge.bmp" << bmpHeader(9000, 4000) << Notice
                                             << "huge.bmp is 54 bytes, a picture of 9,000 by 4,000 pixels: too large" << false;
        QTest::newRow("a picture at the limit") << "wide.bmp" << bmpHeader(8000, 4000) << Picture << QString() << false;
        // More pixels than an int counts.
        QTest::newRow("a PNG of 50,000 by 50,000 pixels") << "huge.png" << SiteFixtures::pngHeader(50000, 50000) << Notice
                                                          << "huge.png is 68 bytes, a picture of 50,000 by 50,000 pixels: too large"
                                                          << false;
        // What a picture's name or first bytes promise and its header does not hold.
        QTest::newRow("named .jpg, a JPEG's first bytes") << ".jpg" << QByteArray("\xFF\xD8\xFF\xE0 no picture") << Notice
                                                          << ".jpg is 15 bytes and holds no picture that Quick View can read" << true;
        QTest::newRow("an empty picture") << "photo.JPEG" << QByteArray() << Notice << "photo.JPEG is 0 bytes and holds no picture"
                                          << false;
        QByteArray broken = SiteFixtures::pngHeader(40, 30);
        broken[29] = char(broken[29] ^ 1);   // the header's check sum
        QTest::newRow("a PNG's first bytes, its header broken") << "logo" << broken << Notice << "logo is 68 bytes and holds no picture"
                                                                << true;
        QTest::newRow("an empty file") << "empty" << QByteArray() << Text << QString() << true;
        QTest::newRow("a page at the size limit") << "limit.htm" << QByteArray("sparse:4194304") << Text << QString() << false;
        QTest::newRow("a page above it") << "over.htm" << QByteArray("sparse:4194305") << Notice
                                         << "over.htm is 4.0 MB (4,194,305 bytes): too large" << false;
        // Larger than a document window opens: the notice says so, whole.
        QTest::newRow("a page over 1 GB") << "dump.htm" << QByteArray("sparse:1073741825") << Notice
                                          << "dump.htm is 1.0 GB (1,073,741,825 bytes): too large for Quick View, which shows "
                                             "pages and text files of up to 4 MB, and pictures. It is larger than 1 GB, too "
                                             "large for Corvane to open." << false;
        QTest::newRow("a text that cannot be read") << "unreadable" << QByteArray("text") << Unreadable << QString() << false;
    }
    void theFileTellsWhatIsShown()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QuickViewShows, shows);
        QFETCH(QString, notice);
        QFETCH(bool, headRead);
        const QString folder = TestEnvironment::current().newFolder("choice");
        if (bytes.startsWith("sparse:"))
            SiteFixtures::putSparse(folder, name, bytes.mid(7).toLongLong());
        else
            SiteFixtures::put(folder, name, bytes);
        CountedReads files;
        const QuickViewChoice choice = ChooseQuickView(folder + "/" + name, files);
        QCOMPARE(choice.shows, shows);
        QVERIFY2(choice.notice.startsWith(notice) && choice.notice.isEmpty() == notice.isEmpty(), qPrintable(choice.notice));
        QCOMPARE(files.bytesRead, headRead ? qMin<qint64>(bytes.size(), kLinkedFileHeadBytes) : 0);
    }

    // An edit of a page in broken UTF-16 that starts or ends inside a
    // character of several bytes (the old and the new character share their
    // first or last bytes): the bytes written are those of whole characters,
    // so that only that character's code units change, no U+FFFD is written
    // and no broken place is lost.
    void editsInsideCharactersOfSeveralBytes_data()
    {
        QTest::addColumn<bool>("big");
        QTest::addColumn<QString>("before");   // a character of the page
        QTest::addColumn<QString>("after");    // what the user made of it
        QTest::newRow("é to ê, the first byte shared") << false << u"é"_s << u"ê"_s;
        QTest::newRow("é to ɩ, the last byte shared") << false << u"é"_s << u"\u0269"_s;
        QTest::newRow("ê typed before é") << false << u"é"_s << u"êé"_s;
        QTest::newRow("€ to ₭, two bytes shared") << false << u"€"_s << u"\u20AD"_s;
        QTest::newRow("€ to U+20EC, the first and the last byte shared") << true << u"€"_s << u"\u20EC"_s;
        QTest::newRow("an emoji to the next, three bytes shared") << false << u"\U0001F600"_s << u"\U0001F601"_s;
        QTest::newRow("an emoji to U+1F640, the first two and the last byte shared") << true << u"\U0001F600"_s
                                                                                       << u"\U0001F640"_s;
        QTest::newRow("an emoji typed before another") << false << u"\U0001F600"_s << u"\U0001F601\U0001F600"_s;
        QTest::newRow("an emoji deleted before another") << true << u"\U0001F601\U0001F600"_s << u"\U0001F600"_s;
    }
    void editsInsideCharactersOfSeveralBytes()
    {
        QFETCH(bool, big);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const QByteArray lone = big ? QByteArray("\xD8\x3D", 2) : QByteArray("\x3D\xD8", 2);
        const auto page = [&](const QString& character) {
            return Utf16File(QStringLiteral("<p>a ") + character + QStringLiteral(" b</p>"), big) + lone + Utf16File(u"<p>", big).mid(2) + "X";
        };
        const QuickViewPage shown(page(before));
        QVERIFY(shown.ShowsReading());
        QByteArray text = shown.Text();
        const QByteArray old = before.toUtf8();
        QCOMPARE(text.count(old), 1);
        text.replace(old, after.toUtf8());
        const QuickViewPage::Saving saving = shown.BytesFor(text, shown.Format());
        QCOMPARE(saving.bytes, page(after));
        QCOMPARE(saving.lostPlaces, qsizetype(0));
        QCOMPARE(ScannableBytes(saving.bytes), text);
    }

    // Edits the page is told of, each as the box tells it (before it is
    // made): the bytes between two edits are kept, a lone surrogate among
    // them too, without a question. "+" inserts at a byte of the text as
    // it then is, "-" deletes from it ("+5:xy", "-5:2"); "=" inserts
    // without telling the page.
    void editsApartKeepTheBytesBetweenThem_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<qsizetype>("lost");        // broken places written as U+FFFD
        QTest::addColumn<qsizetype>("brokenLeft");  // in the file written
        // The text is "<p>ab" U+FFFD "cd</p>": the broken place at 5 to 8.
        QTest::newRow("typed before it and after it") << QStringList{"+4:x", "+10:y"} << qsizetype(0) << qsizetype(1);
        QTest::newRow("after it, then before it") << QStringList{"+9:y", "+3:x"} << qsizetype(0) << qsizetype(1);
        QTest::newRow("two letters replaced before it, one after")
            << QStringList{"-3:1", "+3:\u00e9", "-5:1", "+5:\u20ac", "-11:1", "+11:z"} << qsizetype(0) << qsizetype(1);
        QTest::newRow("one deletion across an edit and untouched letters")
            << QStringList{"+3:xy", "+10:q", "-4:2", "+12:!"} << qsizetype(0) << qsizetype(1);
        QTest::newRow("an insertion deleted again on both sides") << QStringList{"+4:x", "+10:y", "-10:1", "-4:1"}
                                                                  << qsizetype(0) << qsizetype(1);
        QTest::newRow("the broken place deleted between two edits") << QStringList{"+4:x", "+9:y", "-6:3"}
                                                                    << qsizetype(0) << qsizetype(0);
        // Edits the page is not told of are one, from the first change to the last.
        QTest::newRow("not told") << QStringList{"=4:x", "=10:y"} << qsizetype(1) << qsizetype(0);
    }
    void editsApartKeepTheBytesBetweenThem()
    {
        QFETCH(QStringList, edits);
        QFETCH(qsizetype, lost);
        QFETCH(qsizetype, brokenLeft);
        for (const bool big : {false, true}) {
            const QByteArray lone = big ? QByteArray("\xD8\x3D", 2) : QByteArray("\x3D\xD8", 2);
            const QByteArray file = Utf16File(u"<p>ab", big) + lone + Utf16File(u"cd</p>", big).mid(2);
            QuickViewPage page(file);
            QVERIFY(page.ShowsReading());
            QByteArray text = page.Text();
            QCOMPARE(text, QByteArray("<p>ab\xEF\xBF\xBD" "cd</p>"));
            for (const QString& edit : edits) {
                const qsizetype at = edit.section(':', 0, 0).mid(1).toLongLong();
                const QString what = edit.section(':', 1);
                if (edit.startsWith('-')) {
                    page.Deleting(at, what.toLongLong());
                    text.remove(at, what.toLongLong());
                } else {
                    const QByteArray inserted = what.toUtf8();
                    if (edit.startsWith('+'))
                        page.Inserting(at, inserted.size());
                    text.insert(at, inserted);
                }
            }
            const QuickViewPage::Saving saving = page.BytesFor(text, page.Format());
            QCOMPARE(saving.lostPlaces, lost);
            QCOMPARE(ScannableBytes(saving.bytes), text);
            QCOMPARE(CountBrokenUtf16Places(saving.bytes), brokenLeft);
            if (brokenLeft == 1)
                QCOMPARE(saving.bytes.count(lone), 1);
        }
    }

    void theLayoutFollowsTheWindow()
    {
        QuickViewBoxes boxes;
        QuickViewResize(boxes, 9000, 8000);
        QCOMPARE(boxes, (QuickViewBoxes{120, 120, 8700, 6800, 120, 7200, 7750, 7200}));
        // Too small for the text box: its sizes stay.
        QuickViewResize(boxes, 200, 1000);
        QCOMPARE(boxes, (QuickViewBoxes{120, 120, 8700, 6800, 120, 200, -1050, 200}));
    }
};

CORVANE_TEST_MAIN(TestQuickView)
#include "test_quickview.moc"
