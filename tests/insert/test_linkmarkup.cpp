// The markup of hyperlinks, anchors and e-mail links, the checks that refuse
// an incomplete link, the reading of a link for Edit Tag, and the hover rules
// written into a page's text.

#include "TestEnvironment.h"

#include "insert/LinkHoverStyles.h"
#include "insert/LinkMarkup.h"
#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"

// Registering LinkBox and HyperlinkFields as metatypes lets the data-driven tests below put them
// in QTest columns and read them back with QFETCH.
Q_DECLARE_METATYPE(LinkBox)
Q_DECLARE_METATYPE(HyperlinkFields)

namespace {
// Sets only the address and the linked text, so each row changes just the members it is about. The
// default text "word" is why so many expected elements end in ">word</a>".
HyperlinkFields linkTo(const QString& url, const QString& text = "word")
{
    HyperlinkFields f;
    f.url = url;
    f.text = text;
    return f;
}

// The pair of attributes expected for the status text "Go home". OnMouseOut always sets the status
// to a single blank. The lower-case rows show that these mixed-case attribute names are written
// the same whatever the case flag.
const QString kScripts = " OnMouseOver=\"window.status='Go home'; return true\" OnMouseOut=\"window.status=' '; return true\"";
} // namespace

class TestLinkMarkup : public QObject {
    Q_OBJECT

private slots:
    // The expected markup shows the attribute order: href, target, the two mouse scripts, title,
    // then otherAttributes exactly as given. The upper flag changes only the tag and attribute
    // names the function writes itself.
    void hyperlinkElement_data()
    {
        QTest::addColumn<HyperlinkFields>("fields");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("expected");
        QTest::newRow("address alone, lower") << linkTo("index.htm") << false << "<a href=\"index.htm\">word</a>";
        HyperlinkFields full = linkTo("index.htm");
        full.target = "_top";
        full.statusText = "Go home";
        full.toolTip = "Home Page";
        QTest::newRow("every attribute, upper")
            << full << true << "<A HREF=\"index.htm\" TARGET=\"_top\"" + kScripts + " TITLE=\"Home Page\">word</A>";
        QTest::newRow("every attribute, lower")
            << full << false << "<a href=\"index.htm\" target=\"_top\"" + kScripts + " title=\"Home Page\">word</a>";
        HyperlinkFields top = linkTo("http://");
        top.toAnchor = true;
        top.bookmark = "top";
        QTest::newRow("anchor of the same page") << top << false << "<a href=\"#top\">word</a>";
        top.bookmark.clear();
        QTest::newRow("an empty anchor of the same page") << top << false << "<a href=\"#\">word</a>";
        HyperlinkFields part = linkTo("page.htm");
        part.toAnchor = true;
        part.bookmark = "part2";
        QTest::newRow("anchor of another page") << part << true << "<A HREF=\"page.htm#part2\">word</A>";
        // A bookmark is joined to the address only while toAnchor is set. With the box cleared,
        // "part2" is ignored.
        part.toAnchor = false;
        QTest::newRow("an anchor name without its box ticked") << part << true << "<A HREF=\"page.htm\">word</A>";
        // The linked text goes in raw, markup and all. The status text becomes a single-quoted
        // script string inside a double-quoted attribute, so an apostrophe becomes \', a double
        // quote becomes &quot; and a backslash is doubled. For example, It's "here" \o/ becomes
        // It\'s &quot;here&quot; \\o/.
        HyperlinkFields quote = linkTo("it's.htm", "Tom's \"page\" <b>&</b>");
        quote.statusText = "It's \"here\" \\o/";
        QTest::newRow("typed text as typed, the status text as a script string")
            << quote << false
            << "<a href=\"it's.htm\" OnMouseOver=\"window.status='It\\'s &quot;here&quot; \\\\o/'; return true\" "
               "OnMouseOut=\"window.status=' '; return true\">Tom's \"page\" <b>&</b></a>";
        HyperlinkFields kept = linkTo("a.htm");
        kept.toolTip = "Tip";
        kept.otherAttributes = " class=\"nav\" name=\"n1\" onclick=\"go()\"";
        QTest::newRow("attributes of an edited link after the title")
            << kept << true << "<A HREF=\"a.htm\" TITLE=\"Tip\" class=\"nav\" name=\"n1\" onclick=\"go()\">word</A>";
        // Once a status text is set, the onmouseover already in otherAttributes is removed and the
        // generated pair is written instead. class="nav" stays in its place after the title.
        kept.otherAttributes = " onmouseover=\"flash()\" class=\"nav\"";
        kept.statusText = "Go home";
        QTest::newRow("a new status text takes the place of the old scripts")
            << kept << true << "<A HREF=\"a.htm\"" + kScripts + " TITLE=\"Tip\" class=\"nav\">word</A>";
    }
    void hyperlinkElement()
    {
        QFETCH(HyperlinkFields, fields);
        QFETCH(bool, upper);
        QFETCH(QString, expected);
        QVERIFY(HyperlinkProblem(fields).isEmpty());
        QCOMPARE(HyperlinkElement(fields, upper), expected);
    }

    // An empty message together with LinkBox::None means the link is accepted. Otherwise focus
    // names the box the dialog should return to.
    void hyperlinkProblems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("toAnchor");
        QTest::addColumn<QString>("bookmark");
        QTest::addColumn<QString>("message");
        QTest::addColumn<LinkBox>("focus");
        const QString noText = "Please enter text to be linked in the box below.";
        const QString noUrl = "Please enter the URL you wish to link to.";
        const QString bareHttp = "Please enter Web site to be linked in the appropriate box";
        const QString noBookmark = "Please enter the bookmark name you wish to link to.";
        // The text is checked before anything else, so it is reported even when every other box is
        // filled.
        QTest::newRow("no text, everything else filled") << "" << "a.htm" << true << "x" << noText << LinkBox::LinkText;
        QTest::newRow("no address") << "w" << "" << false << "" << noUrl << LinkBox::Url;
        QTest::newRow("the bare http://") << "w" << "http://" << false << "" << bareHttp << LinkBox::Url;
        QTest::newRow("upper-case HTTP:// is an address") << "w" << "HTTP://" << false << "" << "" << LinkBox::None;
        QTest::newRow("a page anchor without its name") << "w" << "page.htm" << true << "" << noBookmark << LinkBox::Bookmark;
        QTest::newRow("an anchor of this page without a name") << "w" << "http://" << true << "" << "" << LinkBox::None;
        QTest::newRow("an empty address with an anchor") << "w" << "" << true << "part" << "" << LinkBox::None;
        // Blanks are not trimmed before the checks, so a single space passes as text and as an
        // address.
        QTest::newRow("blanks count as text") << " " << " " << false << "" << "" << LinkBox::None;
    }
    void hyperlinkProblems()
    {
        QFETCH(QString, text);
        QFETCH(QString, url);
        QFETCH(bool, toAnchor);
        QFETCH(QString, bookmark);
        QFETCH(QString, message);
        QFETCH(LinkBox, focus);
        HyperlinkFields f = linkTo(url, text);
        f.toAnchor = toAnchor;
        f.bookmark = bookmark;
        const LinkProblem problem = HyperlinkProblem(f);
        QCOMPARE(problem.message, message);
        QCOMPARE(problem.focus, focus);
    }

    // The element may lack its opening '<' and its closing '>'. The reader must cope with either
    // form, and the closing tag may also be cut short ("</A").
    void linkReadForEditTag_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("expected");   // url, target, text, status, tip, others
        QTest::newRow("address, target and text")
            << "a href=\"x.htm#p\" target=\"_top\">Go</a>" << QStringList{"x.htm#p", "_top", "Go", "", "", ""};
        // Unquoted attribute values are read, and the markup between the tags is kept in the text
        // as written.
        QTest::newRow("with its first <, its last > and markup inside")
            << "<A HREF=x.htm>Go <B>now</B></A>" << QStringList{"x.htm", "", "Go <B>now</B>", "", "", ""};
        // The '>' inside the quoted script does not end the tag. The status text comes back
        // exactly as it sits between the quotes, doubled apostrophe included. Both generated
        // scripts are removed, TITLE is recognised in any case, and the remaining attributes keep
        // their order and their leading blanks.
        QTest::newRow("status text, title and other attributes")
            << "A HREF=\"a.htm\" class=\"nav\" OnMouseOver=\"window.status='It''s > here'; return true\" "
               "OnMouseOut=\"window.status=' '; return true\" name=n1 TITLE=\"Tip\" onclick=\"go()\">Go</A"
            << QStringList{"a.htm", "", "Go", "It''s > here", "Tip", " class=\"nav\" name=n1 onclick=\"go()\""};
        // Here \' and &quot; are undone, which is the reverse of the escaping that
        // HyperlinkElement writes.
        QTest::newRow("a status text with an apostrophe and quotation marks")
            << "a href=\"a.htm\" onmouseover=\"window.status='Tom\\'s &quot;page&quot;'; return true\">Go</a>"
            << QStringList{"a.htm", "", "Go", "Tom's \"page\"", "", ""};
        // Scripts that do not set window.status are not taken as a status text, so they stay in
        // otherAttributes.
        QTest::newRow("a script of its own is kept")
            << "a href=\"a.htm\" onmouseover=\"flash()\" onmouseout=\"stop()\">Go</a>"
            << QStringList{"a.htm", "", "Go", "", "", " onmouseover=\"flash()\" onmouseout=\"stop()\""};
    }
    void linkReadForEditTag()
    {
        QFETCH(QString, element);
        QFETCH(QStringList, expected);
        const HyperlinkFields f = HyperlinkFieldsFromElement(element);
        QCOMPARE((QStringList{f.url, f.target, f.text, f.statusText, f.toolTip, f.otherAttributes}), expected);
        // Reading never sets toAnchor, so an address with "#p" stays whole in url.
        QVERIFY(!f.toAnchor);
    }

    void anchorsAndMailLinks()
    {
        // AnchorElement takes the name, the text and the case flag. A name with a blank is written
        // as given.
        QCOMPARE(AnchorElement("top", "Start", true), QString("<A NAME=\"top\">Start</A>"));
        QCOMPARE(AnchorElement("Top Part", "", false), QString("<a name=\"Top Part\"></a>"));
        QCOMPARE(AnchorProblem("").message, QString("Please enter Anchor/Bookmark name in the box below."));
        // Only an empty anchor name is refused, so a single blank passes.
        QVERIFY(AnchorProblem(" ").isEmpty());

        // MailToElement trims the subject and leaves out "?subject=" when nothing is left. A
        // remaining subject is percent-encoded, with blanks as %20.
        QCOMPARE(MailToElement("Me@Example.org", "Write", "", true), QString("<A HREF=\"mailto:Me@Example.org\">Write</A>"));
        QCOMPARE(MailToElement("me@example.org", "Write", "   ", false), QString("<a href=\"mailto:me@example.org\">Write</a>"));
        QCOMPARE(MailToElement("me@example.org", "Write", "  Order form  ", true),
                 QString("<A HREF=\"mailto:me@example.org?subject=Order%20form\">Write</A>"));
        // Both parts as a mail program reads them: nothing cuts the subject.
        QCOMPARE(MailToAddress("ada@example.com", "Garden & roses %\"2026\" ?#x"),
                 QString("mailto:ada@example.com?subject=Garden%20%26%20roses%20%25%222026%22%20%3F%23x"));
        // In the subject, + = and / are encoded, while , ; ( ) and ! are left alone. In the
        // address, + and @ stay literal.
        QCOMPARE(MailToAddress("a+b@example.com", "C++ = 1/2, ok; (yes)!"),
                 QString("mailto:a+b@example.com?subject=C%2B%2B%20%3D%201%2F2,%20ok;%20(yes)!"));
        // In the address, the quote, blank, %, ? and # are encoded, while , and @ are kept.
        // Non-ASCII subject text is encoded as UTF-8 bytes, so ü becomes %C3%BC and € becomes
        // %E2%82%AC.
        QCOMPARE(MailToAddress("\"Ada L\"@example.com,b%c?d#e@x.org", QString::fromUtf8("Grüße €")),
                 QString("mailto:%22Ada%20L%22@example.com,b%25c%3Fd%23e@x.org?subject=Gr%C3%BC%C3%9Fe%20%E2%82%AC"));
        // The address is checked before the text.
        QCOMPARE(MailToProblem("", "").message, QString("Please enter Email Address in the box below."));
        QCOMPARE(MailToProblem("a@b", "").focus, LinkBox::EmailText);
        QCOMPARE(MailToProblem("a@b", "").message, QString("Please enter Text to link to your Email Address in the box below."));
    }

    // ---- hover rules ----------------------------------------------------------

    void hoverRulesReadAndRewritten_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("written");   // each rule as name{declarations}, joined by |
        // When the sheet has no link rules and no box is ticked, nothing is written, and unrelated
        // rules such as P are not returned.
        QTest::newRow("no rules, nothing ticked") << "P{color:red}" << false << false << "";
        // Ticking both boxes writes all three rules under canonical names. Each declaration starts
        // with a tab, declarations are separated by CRLF, and only the underline value gets a
        // blank before its semicolon.
        QTest::newRow("no rules, both ticked")
            << "" << true << true
            << "A:hover{\tfont-weight:bold;\r\n\ttext-decoration:underline ;}|A:link{\ttext-decoration:none;}|"
               "A:visited{\ttext-decoration:none;}";
        // An unticked box does not strip an effect the page already has. The declarations are
        // normalised but kept.
        QTest::newRow("unticked boxes keep the page's effects")
            << "A:hover {color:navy; font-weight:bold;text-decoration:underline}" << false << false
            << "A:hover{\tcolor:navy;\r\n\tfont-weight:bold;\r\n\ttext-decoration:underline ;}";
        // Selectors are matched in any case and written back as A:link and A:visited. Ticking bold
        // removes font-weight from those two rules, which can leave A:visited empty but still
        // written.
        QTest::newRow("bold takes the weight off the other two")
            << "a:link{font-weight:bold;color:blue}\r\nA:VISITED{font-weight:bold}" << true << false
            << "A:hover{\tfont-weight:bold;}|A:link{\tcolor:blue;}|A:visited{}";
        // Only the value underline gets the blank before its semicolon. An unknown value such as
        // blink is kept untouched.
        QTest::newRow("a decoration the tab cannot show is kept")
            << "A:hover{text-decoration:blink}" << false << false << "A:hover{\ttext-decoration:blink;}";
    }
    void hoverRulesReadAndRewritten()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QString, written);
        PageStylesScope scope;
        LoadLinkHoverRules(GetStyleSheet(sheet, false));
        // Loading always leaves three entries, whether the sheet has none of the link rules or
        // only some of them.
        QCOMPARE(PageStyles->Count(), 3);
        QStringList rules;
        for (const auto& [name, declarations] : LinkHoverRulesToWrite(bold, underline))
            rules << name + "{" + declarations + "}";
        QCOMPARE(rules.join("|"), written);
    }

    void hoverLookAndSwatch_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        // The swatch is six hex digits without '#', with the sheet's letter case kept. BOLD is
        // matched in any case, while weight 700 does not count as bold.
        QTest::newRow("#RRGGBB") << "A:hover{color:#00ff80;font-weight:BOLD}" << "00ff80" << true << false;
        // Underline is found even as one of several decoration values. A colour without '#' is
        // still read.
        QTest::newRow("RRGGBB") << "A:hover{color:FF0000;text-decoration:overline underline}" << "FF0000" << false << true;
        // A colour name is turned into its hex code: teal gives 008080.
        QTest::newRow("a colour name") << "A:hover{color:teal;font-weight:700}" << "008080" << false << false;
        // Only A:hover supplies the colour, so a colour on A:link gives an empty swatch.
        QTest::newRow("no colour") << "A:link{color:red}" << "" << false << false;
    }
    void hoverLookAndSwatch()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, swatch);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        PageStylesScope scope;
        LoadLinkHoverRules(GetStyleSheet(sheet, false));
        const LinkHoverLook look = CurrentLinkHoverLook();
        QCOMPARE(HoverSwatchCode(look.color), swatch);
        QCOMPARE(look.bold, bold);
        QCOMPARE(look.underline, underline);
    }

    void hoverRulesInAStyleSheet()
    {
        // A style sheet's rules are its whole text: no STYLE block is made.
        const QString sheet = "BODY\r\n{\r\n\tcolor:black;\r\n}\r\n";
        PageStylesScope scope;
        LoadLinkHoverRules(GetStyleSheet(sheet, false));
        // The colour is given without '#', and the checks below expect it written as #FF0000.
        SetLinkHoverColor("FF0000");
        const QString written = WriteLinkHoverRules(sheet, LinkHoverRulesToWrite(false, false), false);
        QVERIFY2(!written.contains("STYLE", Qt::CaseInsensitive), qPrintable(written));
        // The sheet's own text is kept unchanged at the start, and the hover rule is appended in
        // block form: the selector, CRLF, the brace, then tab-indented declarations.
        QVERIFY(written.startsWith(sheet));
        QVERIFY2(written.contains("A:hover\r\n{\r\n\tcolor:#FF0000;\r\n}"), qPrintable(written));
    }
};

CORVANE_TEST_MAIN(TestLinkMarkup)
#include "test_linkmarkup.moc"
