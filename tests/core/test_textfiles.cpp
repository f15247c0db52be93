// Reading files as UTF-8 when they are, else as Windows-1252, and writing
// them back byte for byte.

#include "TestEnvironment.h"

#include "core/TextFiles.h"

class TestTextFiles : public QObject {
    Q_OBJECT
private slots:
    void windows1252()
    {
        // Windows1252ToUnicode maps one byte to one UTF-16 unit: ASCII bytes stay as they are,
        // bytes such as 0x80 and 0x92 map to the characters checked here, and 0x81 maps to the
        // code point of the same number.
        QCOMPARE(TextFiles::Windows1252ToUnicode(0x41), u'A');
        QCOMPARE(TextFiles::Windows1252ToUnicode(0x80), u'\u20AC');
        QCOMPARE(TextFiles::Windows1252ToUnicode(0x92), u'\u2019');
        QCOMPARE(TextFiles::Windows1252ToUnicode(0x9F), u'\u0178');
        QCOMPARE(TextFiles::Windows1252ToUnicode(0x81), u'\u0081');
        QCOMPARE(TextFiles::Windows1252ToUnicode(0xE9), u'\u00E9');
        QByteArray all;
        // All 256 bytes must decode to exactly 256 characters and encode back to the same bytes,
        // so no byte is lost, not even one like 0x81.
        for (int i = 0; i < 256; ++i)
            all.append(static_cast<char>(i));
        const QString text = TextFiles::DecodeWindows1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(TextFiles::EncodeWindows1252(text), all);
        // A character with no Windows-1252 byte ("ж") is written as "?", while "€" becomes 0x80.
        QCOMPARE(TextFiles::EncodeWindows1252(QString::fromUtf8("a€ж")), QByteArray("a\x80?"));
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        QTest::newRow("ASCII") << QByteArray("<p>a</p>") << "<p>a</p>" << int(TextFiles::Encoding::Utf8);
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("café") << int(TextFiles::Encoding::Utf8);
        // The BOM is left out of the text, but the reported Utf8WithBom makes EncodeText write it
        // again, so the round trip in decoding() still holds.
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFx") << "x" << int(TextFiles::Encoding::Utf8WithBom);
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x93q\x94") << QString::fromUtf8("café “q”")
                                      << int(TextFiles::Encoding::Windows1252);
        // One cut sequence makes the whole input Windows-1252, so 0xC3 is read as "Ã".
        QTest::newRow("cut UTF-8 sequence") << QByteArray("a\xC3") << QString::fromUtf8("aÃ") << int(TextFiles::Encoding::Windows1252);
        QTest::newRow("empty") << QByteArray() << "" << int(TextFiles::Encoding::Utf8);
    }
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        // found starts as Utf8, so the Windows-1252 and BOM rows show that DecodeText wrote the
        // encoding it detected.
        TextFiles::Encoding found = TextFiles::Encoding::Utf8;
        QCOMPARE(TextFiles::DecodeText(bytes, &found), text);
        QCOMPARE(int(found), encoding);
        QCOMPARE(TextFiles::EncodeText(text, found), bytes);
    }

    void readingFiles()
    {
        const QString folder = TestEnvironment::current().newFolder("textfiles");
        QFile file(folder + "/page.htm");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The lone bytes 0xC9 and 0xE9 are not valid UTF-8, so the file reads as Windows-1252 and
        // gives "Été".
        file.write("<title>\xC9t\xE9</title>");
        file.close();
        QString text;
        TextFiles::Encoding encoding = TextFiles::Encoding::Utf8;
        QVERIFY(ReadTextFile(folder + "/page.htm", &text, &encoding));
        QCOMPARE(text, QString::fromUtf8("<title>Été</title>"));
        QCOMPARE(encoding, TextFiles::Encoding::Windows1252);
        // A folder, a missing file and an empty path each make ReadTextFile return false.
        QVERIFY(!ReadTextFile(folder, &text));
        QVERIFY(!ReadTextFile(folder + "/missing.htm", &text));
        QVERIFY(!ReadTextFile(QString(), &text));
    }
};

CORVANE_TEST_MAIN(TestTextFiles)
#include "test_textfiles.moc"
