// Quick View's positions: from the comment-free text back to the whole page,
// from bytes to the text as shown, and the layout rules.

#include "TestEnvironment.h"

#include "site/QuickViewMapping.h"
#include "site/SitePage.h"

Q_DECLARE_METATYPE(TextEncoding)

class TestQuickView : public QObject {
    Q_OBJECT

private slots:
    void theWalkAddsTheComments_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<qsizetype>("expected");
        const QByteArray comment20 = "<!--" + QByteArray(13, 'c') + "-->";
        QByteArray page = comment20 + QByteArray(41, 'x') + "link";
        QTest::newRow("a 20-character comment first") << page << qsizetype(41) << qsizetype(61);
        QTest::newRow("negative") << page << qsizetype(-9) << qsizetype(-9);
        QTest::newRow("beyond the text") << page << qsizetype(500) << qsizetype(500);
        QTest::newRow("unterminated comment after the item") << QByteArray("ab@cd<!--ef") << qsizetype(2) << qsizetype(2);
        QTest::newRow("inside an unterminated comment") << QByteArray("ab<!--cd@ef") << qsizetype(4) << qsizetype(4);
    }
    void theWalkAddsTheComments()
    {
        QFETCH(QByteArray, page);
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, expected);
        QCOMPARE(FullTextPosition(page, position), expected);
    }

    // The walk agrees with the comment cutting: the item marked "@" in the
    // comment-free text is found at its place in the page.
    void theWalkAgreesWithTheCutting_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("none") << QByteArray("<a href=\"@x\">");
        QTest::newRow("two comments before") << QByteArray("<!--1-->ab<!--22-->cd<a href=\"@x\">");
        QTest::newRow("adjacent comments") << QByteArray("<!--1--><!--2-->ab\"@x\"");
        QTest::newRow("three adjacent") << QByteArray("x<!--1--><!--2--><!--3-->ab\"@x\"");
        QTest::newRow("CR LF lines") << QByteArray("a\r\n<!-- c\r\n -->\r\nhref=\"@x\"");
        QTest::newRow("comment right before") << QByteArray("<!-- a -->\"@\"");
        QTest::newRow("shortest comments") << QByteArray("<!---->a<!-->b\"@\"");
        QTest::newRow("comment after the item") << QByteArray("<!--a-->\"@\"<!--b-->");
    }
    void theWalkAgreesWithTheCutting()
    {
        QFETCH(QByteArray, page);
        const QString cut = EraseComments(QString::fromLatin1(page));
        const qsizetype position = cut.indexOf(u'@');
        QVERIFY(position > 0);
        QCOMPARE(FullTextPosition(page, position), page.indexOf('@'));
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
    }
    void bytesBecomePositionsOfTheShownText()
    {
        QFETCH(QByteArray, page);
        QFETCH(TextEncoding, encoding);
        QFETCH(qsizetype, shown);
        QCOMPARE(ShownPosition(page, page.indexOf('@'), encoding), shown);
        // The same through the decoder: the text as shown holds "@" there.
        const DecodedText decoded = DecodeText(page);
        QString text = decoded.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        QCOMPARE(text.indexOf(u'@'), shown);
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
