// Reading files as UTF-16 after its byte order mark, as UTF-8 when they are,
// else as Windows-1252, and writing them back byte for byte.

#include "TestEnvironment.h"
#include "Utf16File.h"

#include "core/TextCodec.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LineEnd)

namespace {
QByteArray utf16(QStringView text) { return Utf16File(text); }
QByteArray utf16be(QStringView text) { return Utf16File(text, true); }
} // namespace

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
        const int le = int(TextEncoding::Utf16Le), be = int(TextEncoding::Utf16Be);
        QTest::newRow("UTF-16 LE") << utf16(u"café\r\n") << u"café\r\n"_s << le;
        QTest::newRow("UTF-16 BE") << utf16be(u"café\n") << u"café\n"_s << be;
        // A second mark is the text's first character, U+FEFF.
        QTest::newRow("UTF-16 LE, a pair and a second mark") << utf16(u"\U0001F600\uFEFFx") << u"\U0001F600\uFEFFx"_s << le;
        QTest::newRow("a UTF-16 mark alone") << utf16(u"") << "" << le;
        // Broken UTF-16 is read as before, every byte its character.
        QTest::newRow("UTF-16, an odd length") << QByteArray("\xFF\xFE" "a\0b", 5) << u"ÿþa"_s + QChar(0) + "b"
                                               << int(TextEncoding::Windows1252);
        QTest::newRow("UTF-16, a lone high surrogate") << QByteArray("\xFF\xFE\x3D\xD8" "a\0", 6)
                                                       << u"ÿþ=Øa"_s + QChar(0) << int(TextEncoding::Windows1252);
        QTest::newRow("UTF-16, a lone low surrogate") << QByteArray("\xFE\xFF\xDC\x00\0a", 6)
                                                      << u"þÿÜ"_s + QChar(0) + QChar(0) + "a" << int(TextEncoding::Windows1252);
        QTest::newRow("UTF-16, a high surrogate last") << QByteArray("\xFF\xFE" "a\0\x3D\xD8", 6)
                                                       << u"ÿþa"_s + QChar(0) + u"=Ø"_s << int(TextEncoding::Windows1252);
    }
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        const DecodedText decoded = DecodeText(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(int(decoded.encoding), encoding);
        QCOMPARE(int(EncodingOf(bytes)), encoding);
        QCOMPARE(EncodeText(text, decoded.encoding), bytes);
    }

    // The site tools scan a UTF-16 page as UTF-8 without its mark, where it
    // is broken as a browser reads it (U+FFFD), any other page as it is.
    void scannableBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("scanned");
        QTest::newRow("UTF-16 LE") << utf16(u"<a href=\"é.htm\">\r\n") << QByteArray("<a href=\"\xC3\xA9.htm\">\r\n");
        QTest::newRow("UTF-16 BE, beyond the basic plane") << utf16be(u"<p>\U0001F600</p>") << QByteArray("<p>\xF0\x9F\x98\x80</p>");
        QTest::newRow("UTF-16 with a NUL") << utf16(u"a"_s + QChar(0)) << QByteArray("a\0", 2);
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF<p>") << QByteArray("\xEF\xBB\xBF<p>");
        QTest::newRow("Windows-1252") << QByteArray("<p>caf\xE9") << QByteArray("<p>caf\xE9");
        const QByteArray replacement("\xEF\xBF\xBD");
        QTest::newRow("UTF-16 LE, an odd last byte") << QByteArray("\xFF\xFE<") << replacement;
        QTest::newRow("UTF-16 BE, an odd last byte") << utf16be(u"<a>") + 'x' << "<a>" + replacement;
        QTest::newRow("UTF-16 LE, a lone high surrogate")
            << utf16(u"<a href=\"x.htm\">") + QByteArray("\x3D\xD8", 2) + utf16(u"<p>\U0001F600").mid(2)
            << "<a href=\"x.htm\">" + replacement + "<p>\xF0\x9F\x98\x80";
        QTest::newRow("UTF-16 BE, a lone low surrogate, a high one last")
            << QByteArray("\xFE\xFF\xDC\x00\x00<\xD8\x3D", 8) << replacement + "<" + replacement;
        QTest::newRow("UTF-16 LE, two high surrogates") << QByteArray("\xFF\xFE\x3D\xD8\x3D\xD8\x00\xDE", 8)
                                                         << replacement + "\xF0\x9F\x98\x80";
    }
    void scannableBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, scanned);
        QCOMPARE(ScannableBytes(bytes), scanned);
    }

    // A page read a piece at a time gives what it gives read at once, for
    // every size of piece: characters of every length, pairs, broken places
    // and marks fall across the edge of a piece, and an invalid byte found
    // late makes the whole file Windows-1252. The pause is asked between
    // pieces, and a stop ends the work with nothing.
    void readingInPieces_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray characters = QString::fromUtf8("a\u00E9\u20AC\U0001F600\r\n").toUtf8();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("\xFF");
        QTest::newRow("UTF-8, characters of every length") << characters.repeated(3);
        QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + characters + "\xEF\xBB\xBF";
        QTest::newRow("UTF-8 cut at the end") << characters.repeated(2) + "\xF0\x9F\x98";
        QTest::newRow("an invalid byte last") << characters.repeated(3) + "\xE9";
        QTest::newRow("a stray continuation byte") << "ab" + characters + "\x80" + characters;
        QTest::newRow("four continuation bytes") << "\xF0\x9F\x98\x80\x80" + characters;
        QTest::newRow("an overlong form") << characters + "\xE0\x80\xAF" + characters;
        QTest::newRow("a mark and Windows-1252") << "\xEF\xBB\xBF" + characters + "caf\xE9";
        QTest::newRow("a UTF-16 mark alone") << QByteArray("\xFF\xFE");
        QTest::newRow("UTF-16 LE, pairs") << utf16(u"a\U0001F600\U0001F601b\u00E9\r\n\U0001F602");
        QTest::newRow("UTF-16 BE, pairs") << utf16be(u"\U0001F600\U0001F601xy\U0001F602");
        QTest::newRow("UTF-16 beginning with U+FEFF") << utf16(u"\uFEFFab\U0001F600");
        QTest::newRow("UTF-16, an odd last byte") << utf16(u"ab\U0001F600c") + 'x';
        QTest::newRow("UTF-16, a lone high surrogate last") << utf16(u"ab\U0001F600") + QByteArray("\x3D\xD8", 2);
        QTest::newRow("UTF-16, two high surrogates") << QByteArray("\xFF\xFE" "a\0\x3D\xD8\x3D\xD8\x00\xDE" "b\0", 12);
        QTest::newRow("UTF-16, a lone low surrogate") << QByteArray("\xFE\xFF\0" "a\xDC\x00\x00<\xD8\x3D\xDE\x00", 12);
        QTest::newRow("UTF-16, a high surrogate and an odd byte") << QByteArray("\xFF\xFE" "a\0\x3D\xD8x", 7);
    }
    void readingInPieces()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray scanned = ScannableBytes(bytes);
        const DecodedText decoded = DecodeText(bytes);
        const DecodedText decodedScanned = DecodeText(scanned);
        for (qsizetype piece = 1; piece <= std::max(bytes.size(), scanned.size()) + 4; ++piece) {
            int pauses = 0;
            const CodecPause pause = [&pauses] {
                ++pauses;
                return false;
            };
            bool stopped = false;
            const QByteArray scannedInPieces = ScannableBytesInPieces(bytes, piece, pause, &stopped);
            QCOMPARE(scannedInPieces, scanned);
            QCOMPARE(IsValidUtf8InPieces(scanned, piece, pause, &stopped), IsValidUtf8(scanned));
            const DecodedText text = DecodeTextInPieces(bytes, piece, pause, &stopped);
            QCOMPARE(text.text, decoded.text);
            QCOMPARE(text.encoding, decoded.encoding);
            const DecodedText textScanned = DecodeTextInPieces(scanned, piece, pause, &stopped);
            QCOMPARE(textScanned.text, decodedScanned.text);
            QCOMPARE(textScanned.encoding, decodedScanned.encoding);
            QVERIFY(!stopped);
            if (piece >= std::max(bytes.size(), scanned.size()))
                QCOMPARE(pauses, 0);
            else if (piece < bytes.size() / 2)
                QVERIFY(pauses > 0);
            // A stop at the first pause ends the work with nothing.
            const CodecPause stop = [] { return true; };
            if (scanned.size() > std::max<qsizetype>(piece, 4)) {
                QVERIFY(DecodeTextInPieces(scanned, piece, stop, &stopped).text.isEmpty());
                QVERIFY(stopped);
            }
        }
        if (bytes.size() > 16)
            QVERIFY(IsValidUtf8InPieces(bytes, 4, [] { return false; }, nullptr) == IsValidUtf8(bytes));
    }

    // A page in broken UTF-16, shown as the site tools read it and edited:
    // only the bytes edited change. A broken place the edit covers is gone;
    // where the new text still shows its U+FFFD it is written so, and
    // counted as lost; text put after an odd last byte takes its place.
    void editsOfBrokenUtf16_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qsizetype>("from");   // in the reading (ScannableBytes)
        QTest::addColumn<qsizetype>("to");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("edited");
        QTest::addColumn<qsizetype>("lost");   // written as U+FFFD
        QTest::addColumn<qsizetype>("gone");   // broken places the file no longer has
        // "a", a lone high surrogate, "b", an odd last byte: read as
        // a [0], U+FFFD [1, 4), b [4], U+FFFD [5, 8).
        const QByteArray le("\xFF\xFE" "a\0" "\x3D\xD8" "b\0" "X", 9);
        const qsizetype none = 0;
        const qsizetype one = 1;
        QTest::newRow("a letter replaced") << le << qsizetype(0) << qsizetype(1) << QByteArray("c")
                                           << QByteArray("\xFF\xFE" "c\0" "\x3D\xD8" "b\0" "X", 9) << none << none;
        QTest::newRow("a letter beyond Latin-1") << le << qsizetype(4) << qsizetype(5) << QByteArray("\xE2\x82\xAC")
                                                 << QByteArray("\xFF\xFE" "a\0" "\x3D\xD8" "\xAC\x20" "X", 9) << none << none;
        QTest::newRow("inserted between broken places") << le << qsizetype(4) << qsizetype(4) << QByteArray("\xF0\x9F\x98\x80\r\n")
                                                        << QByteArray("\xFF\xFE" "a\0" "\x3D\xD8" "\x3D\xD8\x00\xDE\r\0\n\0" "b\0" "X", 17) << none << none;
        QTest::newRow("a letter deleted") << le << qsizetype(4) << qsizetype(5) << QByteArray()
                                          << QByteArray("\xFF\xFE" "a\0" "\x3D\xD8" "X", 7) << none << none;
        // The U+FFFD itself typed over or deleted: nothing broken is written.
        QTest::newRow("a lone surrogate typed over") << le << qsizetype(1) << qsizetype(4) << QByteArray("q")
                                                     << QByteArray("\xFF\xFE" "a\0" "q\0" "b\0" "X", 9) << none << one;
        QTest::newRow("a lone surrogate deleted") << le << qsizetype(1) << qsizetype(4) << QByteArray()
                                                  << QByteArray("\xFF\xFE" "a\0" "b\0" "X", 7) << none << one;
        // Replaced with what shows its U+FFFD again: written as U+FFFD.
        QTest::newRow("a lone surrogate kept in an edit around it") << le << qsizetype(0) << qsizetype(5) << QByteArray("c\xEF\xBF\xBD" "d")
                                                                    << QByteArray("\xFF\xFE" "c\0" "\xFD\xFF" "d\0" "X", 9) << one << one;
        QTest::newRow("all replaced, one U+FFFD kept") << le << qsizetype(0) << qsizetype(8) << QByteArray("z\xEF\xBF\xBD")
                                                       << QByteArray("\xFF\xFE" "z\0" "\xFD\xFF", 6) << one << qsizetype(2);
        QTest::newRow("all replaced, both U+FFFD kept") << le << qsizetype(0) << qsizetype(8) << QByteArray("\xEF\xBF\xBDz\xEF\xBF\xBD")
                                                        << QByteArray("\xFF\xFE" "\xFD\xFF" "z\0" "\xFD\xFF", 8) << qsizetype(2) << qsizetype(2);
        QTest::newRow("typed after an odd last byte") << le << qsizetype(8) << qsizetype(8) << QByteArray("!")
                                                      << QByteArray("\xFF\xFE" "a\0" "\x3D\xD8" "b\0" "\xFD\xFF" "!\0", 12) << one << one;
        QTest::newRow("typed before an odd last byte") << le << qsizetype(5) << qsizetype(5) << QByteArray("!")
                                                       << QByteArray("\xFF\xFE" "a\0" "\x3D\xD8" "b\0" "!\0" "X", 11) << none << none;
        // Big-endian, a lone low surrogate first, even length.
        const QByteArray be("\xFE\xFF" "\xDC\x00" "\0<" "\0p" "\0>", 10);
        QTest::newRow("big-endian, after a lone low surrogate") << be << qsizetype(3) << qsizetype(4) << QByteArray("\xC3\xA9")
                                                                << QByteArray("\xFE\xFF" "\xDC\x00" "\0\xE9" "\0p" "\0>", 10) << none << none;
        QTest::newRow("big-endian, typed at the end") << be << qsizetype(6) << qsizetype(6) << QByteArray("\n")
                                                      << QByteArray("\xFE\xFF" "\xDC\x00" "\0<" "\0p" "\0>" "\0\n", 12) << none << none;
        QTest::newRow("big-endian, the lone surrogate typed over") << be << qsizetype(0) << qsizetype(3) << QByteArray("\xE2\x82\xAC")
                                                                   << QByteArray("\xFE\xFF" "\x20\xAC" "\0<" "\0p" "\0>", 10) << none << one;
    }
    void editsOfBrokenUtf16()
    {
        QFETCH(QByteArray, file);
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, to);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, edited);
        QFETCH(qsizetype, lost);
        QFETCH(qsizetype, gone);
        qsizetype lostPlaces = -1;
        QCOMPARE(EditBrokenUtf16(file, from, to, text, &lostPlaces), edited);
        QCOMPARE(lostPlaces, lost);
        // The edited file reads as the reading with the edit.
        QByteArray reading = ScannableBytes(file);
        if (from == reading.size() && to == from && lost == 1)
            reading += text;   // after the odd byte's U+FFFD
        else
            reading.replace(from, to - from, text);
        QCOMPARE(ScannableBytes(edited), reading);
        QCOMPARE(CountBrokenUtf16Places(edited), CountBrokenUtf16Places(file) - gone);
    }

    void brokenPlacesAreCounted()
    {
        QCOMPARE(CountBrokenUtf16Places(QByteArray("\xFF\xFE" "a\0" "\x3D\xD8" "b\0" "X", 9)), qsizetype(2));
        QCOMPARE(CountBrokenUtf16Places(utf16(u"whole \U0001F600")), qsizetype(0));
        QCOMPARE(CountBrokenUtf16Places(QByteArray("no mark \x3D\xD8")), qsizetype(0));
        QCOMPARE(CountBrokenUtf16Places(QByteArray("\xFE\xFF\xD8\x3D\xD8\x3D\xDE\x00", 8)), qsizetype(1));
    }

    // A document file becomes the control's text (UTF-8, CR LF line breaks,
    // the final break dropped) and its format; writing the text back in that
    // format gives the file again, byte for byte. A file of mixed line breaks
    // keeps them as they are, its final break too, and types the kind of its
    // first.
    void documents_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("lineEnd");
        QTest::addColumn<bool>("finalBreak");
        QTest::addColumn<bool>("mixed");   // line breaks of more than one kind, kept as they are
        const int utf8 = int(TextEncoding::Utf8), cp1252 = int(TextEncoding::Windows1252);
        const int crlf = int(LineEnd::CrLf), lf = int(LineEnd::Lf), cr = int(LineEnd::Cr);
        QTest::newRow("UTF-8, CR LF") << QByteArray("<p>\xC3\xA9</p>\r\nb\r\n") << QByteArray("<p>\xC3\xA9</p>\r\nb") << utf8 << crlf << true << false;
        QTest::newRow("UTF-8, LF") << QByteArray("<p>\xC3\xA9</p>\nb\n") << QByteArray("<p>\xC3\xA9</p>\r\nb") << utf8 << lf << true << false;
        QTest::newRow("UTF-8, CR") << QByteArray("<p>\xC3\xA9</p>\rb\r") << QByteArray("<p>\xC3\xA9</p>\r\nb") << utf8 << cr << true << false;
        QTest::newRow("Windows-1252, CR LF") << QByteArray("caf\xE9\r\n\x93q\x94\r\n") << QByteArray("caf\xC3\xA9\r\n\xE2\x80\x9Cq\xE2\x80\x9D") << cp1252 << crlf << true << false;
        QTest::newRow("Windows-1252, LF") << QByteArray("caf\xE9\n\x80\n") << QByteArray("caf\xC3\xA9\r\n\xE2\x82\xAC") << cp1252 << lf << true << false;
        QTest::newRow("Windows-1252, CR") << QByteArray("caf\xE9\r\x81\r") << QByteArray("caf\xC3\xA9\r\n\xC2\x81") << cp1252 << cr << true << false;
        QTest::newRow("UTF-8 with a byte order mark, LF") << QByteArray("\xEF\xBB\xBF" "a\nb\n") << QByteArray("a\r\nb") << int(TextEncoding::Utf8Bom) << lf << true << false;
        QTest::newRow("no final line break") << QByteArray("a\nb") << QByteArray("a\r\nb") << utf8 << lf << false << false;
        QTest::newRow("two final line breaks") << QByteArray("a\r\n\r\n") << QByteArray("a\r\n") << utf8 << crlf << true << false;
        QTest::newRow("a line break alone") << QByteArray("\n") << QByteArray() << utf8 << lf << true << false;
        QTest::newRow("empty") << QByteArray() << QByteArray() << utf8 << crlf << false << false;
        QTest::newRow("LF then CR is two breaks") << QByteArray("a\n\rb") << QByteArray("a\n\rb") << utf8 << lf << false << true;
        QTest::newRow("mixed, first LF") << QByteArray("a\nb\r\nc\rd\r\n") << QByteArray("a\nb\r\nc\rd\r\n") << utf8 << lf << false << true;
        QTest::newRow("mixed Windows-1252, first CR") << QByteArray("\xE9\r\xE9\n") << QByteArray("\xC3\xA9\r\xC3\xA9\n") << cp1252 << cr << false << true;
        QTest::newRow("control bytes") << QByteArray("a\x01\x1B[0m\t\x7F\r\n") << QByteArray("a\x01\x1B[0m\t\x7F") << utf8 << crlf << true << false;
        QTest::newRow("LF lines, then a byte that is not UTF-8") << QByteArray("a\nb\n\xE9\n") << QByteArray("a\r\nb\r\n\xC3\xA9") << cp1252 << lf << true << false;
        QTest::newRow("UTF-8 with one invalid byte") << QByteArray("caf\xC3\xA9 \xFF\n") << QByteArray("caf\xC3\x83\xC2\xA9 \xC3\xBF") << cp1252 << lf << true << false;
        // UTF-16 after its byte order mark, as it is saved by editors that call it "Unicode".
        const int le = int(TextEncoding::Utf16Le), be = int(TextEncoding::Utf16Be);
        QTest::newRow("UTF-16 LE, CR LF") << utf16(u"<p>é</p>\r\n二\r\n") << QByteArray("<p>\xC3\xA9</p>\r\n\xE4\xBA\x8C") << le << crlf << true << false;
        QTest::newRow("UTF-16 BE, LF") << utf16be(u"<p>é</p>\nb\n") << QByteArray("<p>\xC3\xA9</p>\r\nb") << be << lf << true << false;
        QTest::newRow("UTF-16 LE, CR, no final break") << utf16(u"a\rb") << QByteArray("a\r\nb") << le << cr << false << false;
        QTest::newRow("UTF-16 BE, beyond the basic plane") << utf16be(u"\U0001F600 x\r\n") << QByteArray("\xF0\x9F\x98\x80 x") << be << crlf << true << false;
        QTest::newRow("UTF-16 LE, a second mark") << utf16(u"\uFEFFa") << QByteArray("\xEF\xBB\xBF" "a") << le << crlf << false << false;
        QTest::newRow("UTF-16 LE, a mark alone") << utf16(u"") << QByteArray() << le << crlf << false << false;
        QTest::newRow("UTF-16 LE, a line break alone") << utf16(u"\n") << QByteArray() << le << lf << true << false;
        QTest::newRow("UTF-16 BE, mixed, first CR") << utf16be(u"a\rb\nc\r\n") << QByteArray("a\rb\nc\r\n") << be << cr << false << true;
    }
    void documents()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QFETCH(int, encoding);
        QFETCH(int, lineEnd);
        QFETCH(bool, finalBreak);
        QFETCH(bool, mixed);
        FileFormat format;
        FileNotes notes;
        QCOMPARE(DecodeDocument(bytes, &format, &notes), text);
        QCOMPARE(int(format.encoding), encoding);
        QCOMPARE(int(format.lineEnd), lineEnd);
        QCOMPARE(format.finalBreak, finalBreak);
        QCOMPARE(format.verbatim, mixed);
        QVERIFY(!notes.binary);
        QCOMPARE(notes.mixedLineEnds, mixed);
        QCOMPARE(EncodeDocument(text, format), bytes);
        QCOMPARE(EncodedDocumentSize(text, format), bytes.size());
    }

    // A file holding a NUL byte keeps every byte in the text, line breaks as
    // they are, and is written back unchanged. A new line break is of the
    // kind of its first (CR LF when it has none).
    void binaryFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LineEnd>("typed");
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        QTest::newRow("every byte") << all + "\r\n\r\n" + all + "\n\r" << LineEnd::Lf;
        QTest::newRow("UTF-8 with a NUL") << QByteArray("caf\xC3\xA9\0\nx\r\n", 11) << LineEnd::Lf;
        QTest::newRow("NUL at the end") << QByteArray("a\r\0", 3) << LineEnd::Cr;
        QTest::newRow("NUL after LF lines") << QByteArray("a\nb\n\0c\n", 7) << LineEnd::Lf;
        QTest::newRow("NUL, LF lines, a byte that is not UTF-8") << QByteArray("\xE9\0\nb\n", 5) << LineEnd::Lf;
        QTest::newRow("NUL, CR lines") << QByteArray("\0\ra\r", 4) << LineEnd::Cr;
    }
    void binaryFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(LineEnd, typed);
        FileFormat format;
        FileNotes notes;
        const QByteArray text = DecodeDocument(bytes, &format, &notes);
        QVERIFY(notes.binary);
        QVERIFY(format.verbatim);
        QCOMPARE(format.lineEnd, typed);
        QCOMPARE(text.count('\0'), bytes.count('\0'));
        QCOMPARE(EncodeDocument(text, format), bytes);
    }

    // UTF-16 holding a NUL character is kept as it is, as a file holding a
    // NUL byte; UTF-16 that is broken (an odd length, a lone surrogate) is
    // read as before, every byte a Windows-1252 character, and keeps every
    // byte. Nothing is lost either way.
    void unusualUtf16Files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<LineEnd>("typed");   // the kind of the text's first line break
        const int cp1252 = int(TextEncoding::Windows1252);
        QTest::newRow("a NUL character") << utf16(u"a"_s + QChar(0) + u"\r\nb\n"_s) << QByteArray("a\0\r\nb\n", 6)
                                         << int(TextEncoding::Utf16Le) << LineEnd::CrLf;
        QTest::newRow("a NUL character, LF lines") << utf16(u"a"_s + QChar(0) + u"\nb\n"_s) << QByteArray("a\0\nb\n", 5)
                                                   << int(TextEncoding::Utf16Le) << LineEnd::Lf;
        QTest::newRow("a NUL character, big-endian, CR") << utf16be(QString(QChar(0)) + u"é\r"_s) << QByteArray("\0\xC3\xA9\r", 4)
                                                         << int(TextEncoding::Utf16Be) << LineEnd::Cr;
        QTest::newRow("an odd length") << QByteArray("\xFF\xFE" "a\0\n\0b", 7) << QByteArray("\xC3\xBF\xC3\xBE" "a\0\n\0b", 9)
                                       << cp1252 << LineEnd::Lf;
        // Read byte for byte, a UTF-16 CR LF is a CR, a NUL and an LF.
        QTest::newRow("an odd length, CR LF") << QByteArray("\xFF\xFE" "a\0\r\0\n\0b", 9)
                                              << QByteArray("\xC3\xBF\xC3\xBE" "a\0\r\0\n\0b", 11) << cp1252 << LineEnd::Cr;
        QTest::newRow("a lone high surrogate last") << QByteArray("\xFE\xFF\0a\xD8\x3D", 6)
                                                    << QByteArray("\xC3\xBE\xC3\xBF\0a\xC3\x98=", 9) << cp1252 << LineEnd::CrLf;
        QTest::newRow("a lone low surrogate") << QByteArray("\xFF\xFE\x00\xDC" "a\0", 6)
                                              << QByteArray("\xC3\xBF\xC3\xBE\0\xC3\x9C" "a\0", 9) << cp1252 << LineEnd::CrLf;
    }
    void unusualUtf16Files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QFETCH(int, encoding);
        QFETCH(LineEnd, typed);
        FileFormat format;
        FileNotes notes;
        QCOMPARE(DecodeDocument(bytes, &format, &notes), text);
        QCOMPARE(int(format.encoding), encoding);
        QVERIFY(notes.binary);
        QVERIFY(format.verbatim);
        QCOMPARE(format.lineEnd, typed);
        QCOMPARE(EncodeDocument(text, format), bytes);
        QCOMPARE(EncodedDocumentSize(text, format), bytes.size());
    }

    // An edited UTF-16 text is written in UTF-16 with its mark: every
    // character, a new line break in the file's kind.
    void editedUtf16Text()
    {
        FileFormat format;
        const QByteArray text = DecodeDocument(utf16be(u"a\nb\n"), &format);
        const QByteArray edited = text + "\r\n\xE2\x86\x92 \xF0\x9F\x98\x80";
        QCOMPARE(CountUnrepresentable(edited, format.encoding), 0);
        QCOMPARE(EncodeDocument(edited, format), utf16be(u"a\nb\n→ \U0001F600\n"));
        QCOMPARE(EncodedDocumentSize(edited, format), utf16be(u"a\nb\n→ \U0001F600\n").size());
    }

    // Characters Windows-1252 lacks are counted, and written as numeric
    // character references; UTF-8 holds every character.
    void charactersTheEncodingLacks()
    {
        const QByteArray text("a \xE2\x86\x92 \xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC\r\nb");   // a → é 😀 €
        char32_t first = 0;
        QCOMPARE(CountUnrepresentable(text, TextEncoding::Windows1252, &first), 2);
        QCOMPARE(first, char32_t(0x2192));
        QCOMPARE(CountUnrepresentable(text, TextEncoding::Utf8), 0);
        FileFormat format;
        format.encoding = TextEncoding::Windows1252;
        format.lineEnd = LineEnd::Lf;
        QCOMPARE(EncodeDocument(text, format), QByteArray("a &#8594; \xE9 &#128512; \x80\nb\n"));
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
