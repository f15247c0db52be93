// What a linked file is: by its name in any letter case, or, when the name
// does not tell, by its first bytes; the pictures Quick View shows.

#include "SiteFixtures.h"

#include "site/LinkedFileKind.h"
#include "site/SiteFiles.h"

using SiteFixtures::put;

// Checks LinkedFileKindOf on files written to disk: kinds_data lists a file name, its contents and
// the expected kind, and kinds writes those bytes into a test folder, then classifies the path
// through DiskFiles. The rows show the name deciding first, in any letter case, with the first
// bytes consulted only for names without a known extension. unreadable checks the empty result for
// a missing path and for a folder. The metatype declaration lets LinkedFileKind travel through a
// QTest column and QFETCH.
Q_DECLARE_METATYPE(LinkedFileKind)

class TestLinkedFileKind : public QObject {
    Q_OBJECT

private slots:
    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // This column only compiles because of the metatype declaration above.
        QTest::addColumn<LinkedFileKind>("kind");

        // The name tells, whatever the bytes.
        QTest::newRow("a page") << "guide.HTML" << QByteArray("plain") << LinkedFileKind::Page;
        // A page name wins even when the bytes are not HTML markup.
        QTest::newRow("a server page") << "shop.php" << QByteArray("<?php") << LinkedFileKind::Page;
        QTest::newRow("SVG in capitals") << "ICONS.SVG" << QByteArray("<svg/>") << LinkedFileKind::Svg;
        // A GIF name holding "<html>" is still a picture, because the bytes are not looked at once
        // the name tells.
        QTest::newRow("a GIF in capitals") << "LOGO.GIF" << QByteArray("<html>") << LinkedFileKind::Picture;
        // One row per picture extension, each named after its file; "a.Bmp" shows that mixed case
        // counts too.
        for (const char* picture : {"a.jpg", "a.jpeg", "a.png", "a.Bmp", "a.ico"})
            QTest::newRow(picture) << QString(picture) << QByteArray("text") << LinkedFileKind::Picture;
        // A known extension outside the picture set is decisive, so the GIF signature in the bytes
        // is never reached.
        QTest::newRow("a picture not shown") << "a.webp" << QByteArray("GIF89a") << LinkedFileKind::Other;
        QTest::newRow("a style sheet") << "site.css" << QByteArray("<html>") << LinkedFileKind::Other;
        QTest::newRow("a document") << "manual.pdf" << QByteArray("%PDF") << LinkedFileKind::Other;
        // The name does not tell: the first bytes do.
        QTest::newRow("HTML after blanks") << "notes" << QByteArray(" \r\n\t<!DOCTYPE html>") << LinkedFileKind::Page;
        // ".img" does not tell, so the bytes decide here, and "<HTML>" is matched whatever its
        // case.
        QTest::newRow("HTML in capitals") << "disk.img" << QByteArray("<HTML>") << LinkedFileKind::Page;
        QTest::newRow("a comment") << "about" << QByteArray("<!-- x -->") << LinkedFileKind::Page;
        // A tag that is not one of the page openings leaves the file as Other.
        QTest::newRow("no signature's end") << "about" << QByteArray("<br/>") << LinkedFileKind::Other;
        QTest::newRow("a GIF") << "logo" << QByteArray("GIF87a...") << LinkedFileKind::Picture;
        QTest::newRow("a JPEG") << "photo.img" << QByteArray("\xFF\xD8\xFF\xE0", 4) << LinkedFileKind::Picture;
        // The explicit length keeps the trailing zero bytes, which a plain C string would cut at
        // the first zero.
        QTest::newRow("a PNG") << "logo.bin" << QByteArray("\x89PNG\r\n\x1A\n\0\0", 10) << LinkedFileKind::Picture;
        QTest::newRow("a BMP") << "picture" << QByteArray("BM\x36\0", 4) << LinkedFileKind::Picture;
        QTest::newRow("an ICO") << "favicon" << QByteArray("\0\0\1\0\1\0", 6) << LinkedFileKind::Picture;
        // This differs from the ICO row only in its third byte (2 instead of 1), and only the icon
        // counts as a picture.
        QTest::newRow("a cursor") << "pointer" << QByteArray("\0\0\2\0\1\0", 6) << LinkedFileKind::Other;
        // Six of the eight PNG signature bytes are not enough; a partial match gives Other.
        QTest::newRow("a PNG cut short") << "logo" << QByteArray("\x89PNG\r\n", 6) << LinkedFileKind::Other;
        QTest::newRow("zeros") << "disk.img" << QByteArray(4096, '\0') << LinkedFileKind::Other;
        QTest::newRow("empty") << "LICENSE" << QByteArray() << LinkedFileKind::Other;
        // The blanks before "<html>" here run to 2000 bytes, so the opening lies beyond the bytes
        // examined, unlike the short run of blanks in the "HTML after blanks" row.
        QTest::newRow("HTML after the first bytes") << "late" << QByteArray(2000, ' ') + "<html>" << LinkedFileKind::Other;
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(LinkedFileKind, kind);
        const QString folder = TestEnvironment::current().newFolder("kinds");
        put(folder, name, bytes);
        // LinkedFileKindOf returns a std::optional, so the expected kind is wrapped; every
        // readable file in these rows yields a value.
        QCOMPARE(LinkedFileKindOf(folder + "/" + name, DiskFiles()), std::optional<LinkedFileKind>(kind));
    }

    // A file whose name does not tell and that cannot be read has no kind.
    void unreadable()
    {
        // "gone" has no extension, so its bytes would be needed, and a missing file gives none.
        QCOMPARE(LinkedFileKindOf(TestEnvironment::current().newFolder("none") + "/gone", DiskFiles()), std::nullopt);
        // A folder passed as the path cannot be read as a file either.
        QCOMPARE(LinkedFileKindOf(TestEnvironment::current().newFolder("dir"), DiskFiles()), std::nullopt);
    }
};

CORVANE_TEST_MAIN(TestLinkedFileKind)
#include "test_linkedfilekind.moc"
