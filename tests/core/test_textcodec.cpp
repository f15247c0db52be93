// Reading files as UTF-8 when they are, else as Windows-1252, and writing
// them back byte for byte.

#include "TestEnvironment.h"

#include "core/TextCodec.h"

class TestTextCodec : public QObject {
    Q_OBJECT
private slots:
    void windows1252()
    {
        QCOMPARE(DecodeWindows1252("A\x80\x92\x9F\x81\xE9"), QString::fromUtf8("A\u20AC\u2019\u0178\u0081\u00E9"));
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(static_cast<char>(i));
        const QString text = DecodeWindows1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(EncodeText(text, TextEncoding::Windows1252), all);
        bool representable = true;
        QCOMPARE(EncodeText(QString::fromUtf8("a€ж"), TextEncoding::Windows1252, &representable), QByteArray("a\x80?"));
        QVERIFY(!representable);
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        QTest::newRow("ASCII") << QByteArray("<p>a</p>") << "<p>a</p>" << int(TextEncoding::Utf8);
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("café") << int(TextEncoding::Utf8);
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFx") << "x" << int(TextEncoding::Utf8Bom);
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x93q\x94") << QString::fromUtf8("café “q”")
                                      << int(TextEncoding::Windows1252);
        QTest::newRow("cut UTF-8 sequence") << QByteArray("a\xC3") << QString::fromUtf8("aÃ") << int(TextEncoding::Windows1252);
        QTest::newRow("empty") << QByteArray() << "" << int(TextEncoding::Utf8);
    }
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        const DecodedText decoded = DecodeText(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(int(decoded.encoding), encoding);
        QCOMPARE(EncodeText(text, decoded.encoding), bytes);
    }

    void readingFiles()
    {
        const QString folder = TestEnvironment::current().newFolder("textfiles");
        QFile file(folder + "/page.htm");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<title>\xC9t\xE9</title>");
        file.close();
        QString text;
        TextEncoding encoding = TextEncoding::Utf8;
        QVERIFY(ReadTextFile(folder + "/page.htm", &text, &encoding));
        QCOMPARE(text, QString::fromUtf8("<title>Été</title>"));
        QCOMPARE(encoding, TextEncoding::Windows1252);
        QVERIFY(!ReadTextFile(folder, &text));
        QVERIFY(!ReadTextFile(folder + "/missing.htm", &text));
        QVERIFY(!ReadTextFile(QString(), &text));
    }
};

CORVANE_TEST_MAIN(TestTextCodec)
#include "test_textcodec.moc"
