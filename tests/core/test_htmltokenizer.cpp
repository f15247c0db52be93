// HTML read as a browser's tokenizer reads it: tags and their attributes,
// comments skipped whole, the text of the elements that hold no markup, and
// character references decoded by the standard's rules.

#include "InlineForeignCases.h"
#include "TestEnvironment.h"

#include "core/HtmlNamedReferences.h"
#include "core/HtmlTokenizer.h"

#include <QRandomGenerator>

#include <cstring>

namespace {
// The tokens of a text, one a line: "<a href=x title=[a b]>" for a start tag
// (each value in brackets, an attribute without one bare), "</a>" for an end
// tag, "title{...}" for an element's text; each with its place.
QStringList tokensOf(const QString& text)
{
    QStringList lines;
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    while (tokenizer.Next(token)) {
        const QString name = tokenizer.NameOf(token).toString();
        QString line;
        switch (token.kind) {
        case HtmlToken::Kind::StartTag:
            line = u'<' + name;
            for (const HtmlAttribute& a : token.attributes) {
                line += u' ' + tokenizer.NameOf(a).toString();
                if (a.HasValue())
                    line += "=[" + tokenizer.ValueOf(a).toString() + u']';
            }
            line += u'>';
            break;
        case HtmlToken::Kind::EndTag:
            line = "</" + name + u'>';
            break;
        case HtmlToken::Kind::ElementText:
            line = name + u'{' + text.mid(token.start, token.end - token.start) + u'}';
            break;
        }
        lines << QStringLiteral("%1 @%2-%3").arg(line).arg(token.start).arg(token.end);
    }
    return lines;
}

// The start tags alone, without their places.
QStringList startTagsOf(const QString& text)
{
    QStringList tags;
    for (const QString& line : tokensOf(text))
        if (line.startsWith(u'<') && !line.startsWith(QLatin1String("</")))
            tags << line.section(u' ', 0, -2);
    return tags;
}

// What a browser's tree builder makes of a text, in text order: the element
// of each start tag, with its language ("svg:title", "math:mi"; none for
// HTML), its name and its attributes' names in lower case, each value as
// written in brackets; and "title{...}" for the text of an element that
// holds no markup.
QStringList elementsOf(const QString& text)
{
    QStringList elements;
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    while (tokenizer.Next(token)) {
        const QString name = tokenizer.NameOf(token).toString().toLower();
        if (token.kind == HtmlToken::Kind::ElementText) {
            elements << name + u'{' + text.mid(token.start, token.end - token.start) + u'}';
            continue;
        }
        if (token.kind != HtmlToken::Kind::StartTag)
            continue;
        QString element = token.space == HtmlSpace::Svg ? "<svg:" : token.space == HtmlSpace::MathMl ? "<math:" : "<";
        element += name;
        for (const HtmlAttribute& a : token.attributes) {
            element += u' ' + tokenizer.NameOf(a).toString().toLower();
            if (a.HasValue())
                element += "=[" + tokenizer.ValueOf(a).toString() + u']';
        }
        elements << element + u'>';
    }
    return elements;
}
// Formatting elements told apart by their IDs ("<b id=0>..."), and how
// elementsOf lists them.
QString boldOfEachId(int count)
{
    QString tags;
    for (int i = 0; i < count; ++i)
        tags += QString("<b id=%1>").arg(i);
    return tags;
}
QStringList boldElementsOfEachId(int count)
{
    QStringList elements;
    for (int i = 0; i < count; ++i)
        elements << QString("<b id=[%1]>").arg(i);
    return elements;
}

// Every token of a text as the reading gives it: its kind, its places, its
// name's, the language of its element and its attributes' places.
QStringList readingOf(const QString& text, HtmlReading reading)
{
    QStringList tokens;
    HtmlTokenizer tokenizer(text, reading);
    HtmlToken token;
    while (tokenizer.Next(token)) {
        QString line = QString("%1 @%2-%3 name %4-%5 in %6%7")
                           .arg(int(token.kind))
                           .arg(token.start)
                           .arg(token.end)
                           .arg(token.nameStart)
                           .arg(token.nameEnd)
                           .arg(int(token.space))
                           .arg(token.selfClosing ? " self-closed" : "");
        for (const HtmlAttribute& a : token.attributes)
            line += QString(" %1-%2=%3-%4").arg(a.nameStart).arg(a.nameEnd).arg(a.valueStart).arg(a.valueEnd);
        tokens << line;
    }
    return tokens;
}

// A page of random pieces: HTML's elements of every kind (blocks,
// formatting elements misnested, tables, lists, a head's and a frameset's
// elements, elements of text), SVG and MathML with the elements that hold
// HTML or text, end tags that close nothing, text, comments and CDATA, in
// either letter case, some of them many times over.
QString randomPage(QRandomGenerator& random, int pieces)
{
    static const char* const kPieces[] = {
        "<p>", "</p>", "<div>", "</div>", "<span>", "</span>", "<b>", "</b>", "<i>", "</i>", "<a href=x>", "</a>",
        "<font color=red>", "<font>", "</font>", "<nobr>", "<code>", "</code>", "<table>", "</table>", "<tr>", "</tr>",
        "<td>", "</td>", "<th>", "<tbody>", "</tbody>", "<caption>", "</caption>", "<colgroup>", "<col>", "<select>",
        "</select>", "<option>", "<template>", "</template>", "<form>", "</form>", "<ul>", "</ul>", "<li>", "</li>",
        "<dd>", "<dt>", "<h1>", "</h1>", "<pre>", "<button>", "</button>", "<object>", "</object>", "<br>", "</br>",
        "<img src=x>", "<input type=hidden>", "<hr>", "<title>t</title>", "<style>s</style>", "<script>x</script>",
        "<textarea>t</textarea>", "<noscript>", "</noscript>", "<head>", "</head>", "<body>", "</body>", "<html>",
        "<frameset>", "<x-y>", "</x-y>", "<Foo>", "</foo>", "<svg>", "<svg>", "<svg>", "<svg/>", "</svg>", "</svg>",
        "<math>", "</math>", "<foreignObject>", "</foreignObject>", "<desc>", "</desc>", "<title>", "</title>", "<mi>",
        "</mi>", "<mtext>", "<annotation-xml encoding=\"text/html\">", "<annotation-xml>", "</annotation-xml>",
        "<mglyph>", "<path/>", "<path d=x>", "</path>", "<g>", "</g>", "<clipPath>", "</clippath>", "<circle r=1/>",
        "<![CDATA[x<b>]]>", "<style/>", "<title/>", "<script/>", "x", " ", "\n", "text", "&amp;", "<!--c-->", "a < b",
        "<!DOCTYPE html>", "<p><b>x</p>y", "<b><div>z</b>", "<a href=y><div>w</a>", "<\u00e9>", "</\u00e9>"};
    QString page;
    for (int i = 0; i < pieces; ++i) {
        QString piece = QString::fromUtf8(kPieces[random.bounded(int(std::size(kPieces)))]);
        if (random.bounded(8) == 0)
            piece = piece.toUpper();
        if (random.bounded(200) == 0)
            piece = piece.repeated(70);
        page += piece;
    }
    return page;
}
// A page as documentation is written, mostly well nested, with SVG
// pictures whose labels are HTML (in a foreignObject, a desc, an mi...):
// where the reading that defers following the elements reads that HTML
// itself, and where the page around it (a table, a misnesting, a SELECT)
// leaves it to the elements.
QString documentLikePage(QRandomGenerator& random, int pieces)
{
    static const char* const kPage[] = {
        "<p>", "</p>", "<div>", "</div>", "<span>", "</span>", "<b>", "</b>", "<i>", "</i>", "<a href=x>", "</a>", "<code>",
        "</code>", "<em>", "</em>", "<ul><li>", "<li>", "</li>", "</ul>", "<h2>", "</h2>", "<pre>", "</pre>", "<br>",
        "<img src=x>", "<table><tr><td>", "<td>", "</td>", "</tr>", "<tr>", "</table>", "<caption>", "<dl><dt>", "<dd>",
        "</dl>", "text", " ", "<kbd>", "</kbd>", "<section>", "</section>", "<select>", "<option>", "</select>",
        "<button>", "</button>", "<p><b>x</p>y", "<b>a<i>b</b>c</i>", "<a href=y><b>z</a></b>", "<b><p>q</b></p>",
        "<object>", "</object>", "<font color=red>", "</font>", "<template>", "</template>", "<x-y>", "</x-y>",
        "<script>s</script>", "<style>t</style>", "</body>", "<frameset>"};
    static const char* const kSvg[] = {
        "<svg>", "</svg>", "<g>", "</g>", "<rect/>", "<path d=x>", "</path>", "<foreignObject>", "</foreignObject>",
        "<desc>", "</desc>", "<title>", "</title>", "<math>", "</math>", "<mi>", "</mi>", "<mtext>", "<mglyph>",
        "<annotation-xml encoding=\"text/html\">", "</annotation-xml>", "<div>", "</div>", "<p>", "</p>", "<span>",
        "</span>", "<b>", "</b>", "<a href=z>", "</a>", "<table>", "<td>", "</table>", "<li>", "<h3>", "</h3>", "<pre>",
        "<select>", "<form>", "</form>", "<br>", "</br>", "<hr>", "<svg>", "<style>u</style>", "<textarea>t</textarea>",
        "<plaintext>", "<x-y>", "</x-y>", "<![CDATA[c<b>]]>", "label", " ", "</foreignobject>", "</body>", "<mi>"};
    QString page;
    for (int i = 0; i < pieces; ++i) {
        if (random.bounded(6) == 0) {
            // A picture: its start, some pieces within, often its end.
            page += "<svg><g><foreignObject>";
            for (int k = int(random.bounded(8)); k > 0; --k)
                page += QString::fromUtf8(kSvg[random.bounded(int(std::size(kSvg)))]);
            if (random.bounded(4) != 0)
                page += "</foreignObject></g></svg>";
            continue;
        }
        page += QString::fromUtf8(kPage[random.bounded(int(std::size(kPage)))]);
    }
    return page;
}
// A page of SVG diagrams whose labels (a foreignObject, a desc, a title,
// now and then MathML's text) hold HTML of every kind whose reading depends
// on more than the elements opened within: headings, a select's options,
// list items, paragraphs, formatting elements, a table's and a form's tags,
// besides plain ones. Each label opens plain elements (a paragraph most
// often), then tags of one kind, then closes the plain ones as their writer
// sees them: the kind's end tags mostly left out, some end tags misplaced
// or closing nothing. The label's end tag and the SVG after it then tell
// where the kind's tags left the elements. Before each diagram, the page
// around it: in its body, in a paragraph, after a select, in a table's cell
// or caption, after misnesting, with formatting elements open or waiting to
// be opened again.
QString htmlInSvgPage(QRandomGenerator& random, int diagrams)
{
    static const char* const kAround[] = {
        "<!DOCTYPE html><body>", "<p>", "</p>", "<p>x", "<div>", "</div>", "<span>", "</span>", "text", "<br>", "<hr>",
        "<b>", "</b>", "<i>", "</i>", "<a href=x>", "</a>", "<font color=red>", "</font>", "<nobr>", "<em>", "</em>",
        "<p><b>x</p>y", "<b><div>x</b>y", "<b><p>q</b>", "<a href=y><div>w</a>", "<b>a<i>b</b>c</i>", "<b><p>x</b></p>",
        "<p>x</p><b><section>y</b></section>", "<select><option>o</select>", "<select><option>o", "<select>",
        "<select>", "</select>", "<table><tr><td>", "<table><tr><td>c</td></tr></table>", "<table><caption>",
        "</caption>", "<td>", "</td>", "</tr>", "</table>", "<table>", "<table><tr>", "<ul><li>", "<li>", "</li>",
        "</ul>", "<dl><dt>", "<dd>", "</dl>", "<h2>", "</h2>", "<h1>", "</h3>", "<form>", "</form>", "<button>",
        "</button>", "<template>", "</template>", "<object>", "</object>", "<pre>", "<xmp>x</xmp>",
        "<textarea>t</textarea>", "<option>", "<optgroup>", "</body>", "</html>", "<x-y>", "</x-y>",
        "<svg><circle/></svg>", "<math><mi>x</mi></math>"};
    // The kinds of tag whose reading in a label depends on more than the
    // elements opened within it.
    static const QStringList kKinds[] = {
        {"h1", "h2", "h3", "h4", "h5", "h6"},
        {"option", "optgroup", "select", "option"},
        {"li", "dd", "dt", "li", "ul", "dl"},
        {"p", "div", "pre", "hr", "listing", "xmp"},
        {"b", "i", "a", "font", "nobr", "em", "strong", "s", "u", "code", "small", "big", "tt", "strike"},
        {"table", "tbody", "thead", "tfoot", "tr", "td", "th", "caption", "colgroup", "col"},
        {"form", "input", "button", "textarea", "keygen", "select", "fieldset"},
        {"ruby", "rb", "rt", "rp", "rtc"},
        {"object", "applet", "marquee", "html", "body", "head", "frameset", "template", "noscript", "plaintext",
         "iframe", "title", "style", "script", "image", "math", "svg"}};
    // The paragraph most often: most kinds read differently where one is open.
    static const QStringList kPlain = {"p",   "p",       "p",  "p",  "div", "span", "span",  "section", "ul",      "blockquote",
                                       "pre", "listing", "br", "hr", "img", "x-y",  "label", "details", "summary", "ruby"};
    static const QStringList kVoid = {"br", "hr", "img", "input", "col", "keygen", "image"};
    static const QStringList kText = {"textarea", "xmp", "iframe", "title", "style", "script"};
    static const char* const kForeign[] = {"<circle/>", "<svg><circle/></svg>",
                                           "<svg><foreignObject><span>s</span></foreignObject></svg>",
                                           "<math><mi>m</mi></math>", "label", " "};
    // The elements that hold HTML, and their end tags.
    struct Holder {
        const char* open;
        const char* close;
    };
    static const Holder kHolders[] = {{"<svg><foreignObject>", "</foreignObject></svg>"},
                                      {"<svg><g><foreignObject width=9>", "</foreignObject></g></svg>"},
                                      {"<svg><desc>", "</desc></svg>"},
                                      {"<svg><g><title>", "</title></g></svg>"},
                                      {"<svg><a><foreignObject>", "</foreignObject></a></svg>"},
                                      {"<math><mi>", "</mi></math>"},
                                      {"<math><annotation-xml encoding=text/html>", "</annotation-xml></math>"}};
    // After the diagram: what SVG's reading goes on with (an element of SVG,
    // or HTML's where the label was left open), and a title whose text runs
    // to the end only where it is HTML's.
    static const char* const kProbes[] = {"<circle/>", "<title/>t", "<path d=x/>", "</svg>", "<desc/>", "</foreignObject>",
                                          "</title>", "</desc>", "</p>", "<title/>"};
    auto pick = [&random](const auto& list) { return list[int(random.bounded(int(std::size(list))))]; };
    auto cased = [&random](const QString& piece) { return random.bounded(10) == 0 ? piece.toUpper() : piece; };
    QString page;
    // A start tag; an element that holds text only, with its text and end
    // tag; one that holds more listed in 'open'.
    auto start = [&](const QString& tag, QStringList& open) {
        page += cased(u'<' + tag + u'>');
        if (kText.contains(tag))
            page += "t</" + tag + u'>';
        else if (!kVoid.contains(tag) && tag != "plaintext" && tag != "math" && tag != "svg")
            open << tag;
    };
    // Closes the elements listed, the last first: now and then one left
    // out, or closed out of turn, or a paragraph's end besides.
    auto close = [&](QStringList& open) {
        while (!open.isEmpty()) {
            const int how = int(random.bounded(8));
            if (how == 0)
                open.removeLast();
            else if (how == 1)
                page += cased("</" + open.takeAt(int(random.bounded(int(open.size())))) + u'>');
            else
                page += cased("</" + open.takeLast() + u'>');
            if (random.bounded(6) == 0)
                page += "</p>";
        }
    };
    for (int d = 0; d < diagrams; ++d) {
        for (int k = int(random.bounded(random.bounded(2) == 0 ? 2 : 5)); k > 0; --k)
            page += cased(QString::fromUtf8(pick(kAround)));
        if (random.bounded(10) == 0)
            page += "<select>";   // read otherwise by a select's rules
        const Holder holder = pick(kHolders);
        page += QString::fromUtf8(holder.open);
        const QStringList kind = pick(kKinds);
        QStringList outer;   // the plain elements opened first
        QStringList inner;   // those opened after them
        if (kind.first() == "ruby")
            start("ruby", outer);   // its tags close others where a ruby is open
        if (random.bounded(2) == 0)
            start("p", outer);
        for (int k = int(random.bounded(3)); k > 0; --k)
            start(pick(kPlain), outer);
        for (int k = 1 + int(random.bounded(3)); k > 0; --k) {
            const int what = int(random.bounded(8));
            if (what < 5)
                start(pick(kind), inner);
            else if (what < 6 && !inner.isEmpty() && random.bounded(2) == 0)
                page += cased("</" + inner.takeAt(int(random.bounded(int(inner.size())))) + u'>');   // misnested
            else if (what < 6)
                page += cased("</" + pick(kind) + u'>');   // closing nothing, or what is open
            else if (what < 7)
                start(pick(kPlain), inner);
            else
                page += QString::fromUtf8(pick(kForeign));
        }
        if (random.bounded(4) == 0)
            close(inner);
        close(outer);
        if (random.bounded(8) != 0)
            page += QString::fromUtf8(holder.close);
        for (int k = 1 + int(random.bounded(3)); k > 0; --k)
            page += QString::fromUtf8(pick(kProbes));
    }
    return page;
}
} // namespace

class TestHtmlTokenizer : public QObject {
    Q_OBJECT

private slots:
    void tagsWithTheirPlaces()
    {
        const QString text = "a<P Class=\"x\"><a\thref='y' title=\"<b>\" n>t</A ><img src=z.gif>";
        QCOMPARE(tokensOf(text), (QStringList{"<P Class=[x]> @1-14", "<a href=[y] title=[<b>] n> @14-40", "</A> @41-46",
                                              "<img src=[z.gif]> @46-61"}));
        HtmlTokenizer tokenizer(text);
        HtmlToken token;
        QVERIFY(tokenizer.Next(token));
        QVERIFY(tokenizer.Is(token, QLatin1StringView("p")));
        QVERIFY(!tokenizer.Is(token, QLatin1StringView("pre")));
        QVERIFY(tokenizer.Next(token));
        const HtmlAttribute* title = tokenizer.Find(token, QLatin1StringView("title"));
        QVERIFY(title);
        QCOMPARE(title->valueStart, 33);
        QCOMPARE(title->valueEnd, 36);   // the closing quote
        QVERIFY(!tokenizer.Find(token, QLatin1StringView("alt")));
    }

    // Attributes as the standard's states read them.
    void attributes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("quotes and blanks") << "<a href = \"a\"><A HREF='b'><a href=c><a href\n=\nd>"
                                           << QStringList{"<a href=[a]>", "<A HREF=[b]>", "<a href=[c]>", "<a href=[d]>"};
        QTest::newRow("the first of a name counts") << "<a href=a HREF=b href=c>" << QStringList{"<a href=[a]>"};
        QTest::newRow("empty values") << "<a href=\"\" b='' c=>" << QStringList{"<a href=[] b=[] c=[]>"};
        QTest::newRow("no blank between") << "<a href=\"a\"title='t'>" << QStringList{"<a href=[a] title=[t]>"};
        QTest::newRow("a slash is a blank") << "<br/><img/src=x/><a href=/x/ / >"
                                            << QStringList{"<br>", "<img src=[x/]>", "<a href=[/x/]>"};
        QTest::newRow("quotes and < in an unquoted value") << "<a href=a\"b'c<d=e>" << QStringList{"<a href=[a\"b'c<d=e]>"};
        QTest::newRow("a name beginning with =") << "<a =x y>" << QStringList{"<a =x y>"};
        QTest::newRow("a quote in a name") << "<a b\"c=d>" << QStringList{"<a b\"c=[d]>"};
        QTest::newRow("> inside quotes") << "<a title=\"1 > 0\" href=x>" << QStringList{"<a title=[1 > 0] href=[x]>"};
        QTest::newRow("no tag: not a letter") << "a < b <1 <-x <é>" << QStringList{};
        QTest::newRow("a quote never closed hides the rest") << "<x y=\"a><a href=b>" << QStringList{};
        QTest::newRow("a tag cut off by the end") << "<a href=a><a href=b" << QStringList{"<a href=[a]>"};
        QTest::newRow("an unquoted value at the end") << "<a href=a><a href=" << QStringList{"<a href=[a]>"};
        // Past a few dozen attributes the names are looked up otherwise.
        QString many = "<a";
        QString read = "<a";
        for (int i = 0; i < 40; ++i) {
            many += QStringLiteral(" a%1=%1").arg(i);
            read += QStringLiteral(" a%1=[%1]").arg(i);
        }
        QTest::newRow("many attributes") << many + " A5=again a39 b>" << QStringList{read + " b>"};
    }
    void attributes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tags);
        QCOMPARE(startTagsOf(text), tags);
    }

    // Comments, DOCTYPEs and the bogus comments are skipped whole.
    void commentsAreSkipped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("a comment") << "<!-- <a href=no> --><b>" << QStringList{"<b>"};
        QTest::newRow("two comments in a row") << "<!-- <a href=1> --><!-- <a href=2> --><b>" << QStringList{"<b>"};
        QTest::newRow("the shortest comments") << "<!--><a href=1><!---><a href=2><!----><a href=3>"
                                               << QStringList{"<a href=[1]>", "<a href=[2]>", "<a href=[3]>"};
        QTest::newRow("--!> ends a comment") << "<!-- x --!><a href=1>" << QStringList{"<a href=[1]>"};
        QTest::newRow("more dashes") << "<!-- x ---><a href=1><!-- -- -> --><a href=2>"
                                     << QStringList{"<a href=[1]>", "<a href=[2]>"};
        QTest::newRow("-- inside") << "<!-- a -- b <a href=no> --><a href=1>" << QStringList{"<a href=[1]>"};
        QTest::newRow("a comment inside a comment") << "<!-- <!-- <a href=no> --><a href=1> -->"
                                                    << QStringList{"<a href=[1]>"};
        QTest::newRow("never closed") << "<a href=1><!-- <a href=no>" << QStringList{"<a href=[1]>"};
        QTest::newRow("a doctype") << "<!DOCTYPE html PUBLIC \"a>b\"><a href=1>" << QStringList{"<a href=[1]>"};
        QTest::newRow("bogus comments") << "<!x <a href=no>><?php <a href=no> ?></ x <a href=no>></>"
                                           "<![CDATA[ <a href=no> ]]><a href=1>"
                                        << QStringList{"<a href=[1]>"};
        QTest::newRow("< in a value opens nothing") << "<a title=\"<!--\" href=1><a href=2><!-- -->"
                                                    << QStringList{"<a title=[<!--] href=[1]>", "<a href=[2]>"};
    }
    void commentsAreSkipped()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tags);
        QCOMPARE(startTagsOf(text), tags);
    }

    // The elements that hold no markup: their text runs to their own end
    // tag, or to the end of the text.
    void elementsWithoutMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("a title") << "<TITLE a=b>A <b>&amp;</b></Title >x"
                                 << QStringList{"<TITLE a=[b]> @0-11", "TITLE{A <b>&amp;</b>} @11-25", "</Title> @25-34"};
        QTest::newRow("a longer end tag is text") << "<title>a</titles></title1></title"
                                                  << QStringList{"<title> @0-7", "title{a</titles></title1></title} @7-33"};
        QTest::newRow("a text area") << "<textarea><a href=x></textarea/>"
                                     << QStringList{"<textarea> @0-10", "textarea{<a href=x>} @10-20", "</textarea> @20-32"};
        QTest::newRow("a style") << "<style>/* <script> </b> */</style><a>"
                                 << QStringList{"<style> @0-7", "style{/* <script> </b> */} @7-26", "</style> @26-34",
                                                "<a> @34-37"};
        QTest::newRow("an empty style") << "<style></style>" << QStringList{"<style> @0-7", "style{} @7-7", "</style> @7-15"};
        QTest::newRow("a style never closed") << "<style>a{}<a href=x>"
                                              << QStringList{"<style> @0-7", "style{a{}<a href=x>} @7-20"};
        QTest::newRow("raw text elements") << "<xmp><a></xmp><iframe src=s><a></iframe><noembed><a></noembed>"
                                              "<noframes><a></noframes>"
                                           << QStringList{"<xmp> @0-5", "xmp{<a>} @5-8", "</xmp> @8-14",
                                                          "<iframe src=[s]> @14-28", "iframe{<a>} @28-31", "</iframe> @31-40",
                                                          "<noembed> @40-49", "noembed{<a>} @49-52", "</noembed> @52-62",
                                                          "<noframes> @62-72", "noframes{<a>} @72-75", "</noframes> @75-86"};
        QTest::newRow("noscript is markup") << "<noscript><a></noscript>"
                                            << QStringList{"<noscript> @0-10", "<a> @10-13", "</noscript> @13-24"};
        QTest::newRow("plain text") << "<plaintext><a></plaintext>"
                                    << QStringList{"<plaintext> @0-11", "plaintext{<a></plaintext>} @11-26"};
        QTest::newRow("a self-closed script still holds text") << "<script/><a></script>"
                                                                << QStringList{"<script> @0-9", "script{<a>} @9-12",
                                                                               "</script> @12-21"};
    }
    void elementsWithoutMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        QCOMPARE(tokensOf(text), tokens);
    }

    // A script ends at its own end tag, but "<!--" followed by "<script"
    // hides the next "</script>", as in a browser.
    void scriptsEndWhereABrowserEndsThem_data()
    {
        QTest::addColumn<QString>("script");   // the text between <script> and the end tag found
        QTest::addColumn<QString>("after");    // what follows that end tag
        QTest::newRow("strings and tags") << "var a = '<a href=x>'; if (a < b) {}" << "<a>";
        QTest::newRow("a comment opened in a string") << "document.write(\"<!--\")" << "<a>";
        QTest::newRow("escaped, then a script") << "\"<!--<script>\"</script>x" << "<a>";
        QTest::newRow("-->: no longer escaped") << "<!--<script>-->" << "<a>";
        QTest::newRow("<!--> leaves at once") << "<!--><script>" << "<a>";
        QTest::newRow("a longer name") << "<!--<scripts></scriptx>" << "<a>";
        QTest::newRow("the end tag in any case") << "x" << "<a>";
    }
    void scriptsEndWhereABrowserEndsThem()
    {
        QFETCH(QString, script);
        QFETCH(QString, after);
        const QString end = QTest::currentDataTag() == QLatin1String("the end tag in any case") ? "</SCRIPT\t>" : "</script>";
        const QString text = "<script>" + script + end + after;
        const QStringList tokens = tokensOf(text);
        QCOMPARE(tokens.size(), 4);
        QCOMPARE(tokens[1], QStringLiteral("script{%1} @8-%2").arg(script).arg(8 + script.size()));
        QCOMPARE(tokens[3].section(u' ', 0, 0), after);
    }

    // Inline SVG and MathML as a browser's tree builder reads them (each row
    // as the HTML standard's parser builds it): inside them no tag switches
    // to an element's text, a self-closed element is empty, and CDATA is
    // character data; HTML is read again inside the elements that hold it,
    // and after a tag that only HTML has. (An </p> or </br> there makes an
    // element of HTML of its own, which is no tag and not listed.)
    void foreignContent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("elements");
        QTest::newRow("a self-closed title in SVG holds nothing")
            << "<svg width=\"16\" height=\"16\"><title/><use href=\"#i\"/></svg><a href=\"x\">1</a>"
            << QStringList{"<svg:svg width=[16] height=[16]>", "<svg:title>", "<svg:use href=[#i]>", "<a href=[x]>"};
        QTest::newRow("self-closed text elements in SVG hold nothing")
            << "<svg><style/><script/><textarea/><xmp/><iframe/><noembed/><noframes/><plaintext/><a href=a></a></svg>"
               "<a href=b>"
            << QStringList{"<svg:svg>", "<svg:style>", "<svg:script>", "<svg:textarea>", "<svg:xmp>", "<svg:iframe>",
                           "<svg:noembed>", "<svg:noframes>", "<svg:plaintext>", "<svg:a href=[a]>", "<a href=[b]>"};
        QTest::newRow("SVG's style and script hold markup")
            << "<svg><style>.a { fill: red } <a href=a></a></style><script>var u = \"<a href='b'>\";</script></svg>"
               "<a href=c>"
            << QStringList{"<svg:svg>", "<svg:style>", "<svg:a href=[a]>", "<svg:script>", "<svg:a href=[b]>",
                           "<a href=[c]>"};
        QTest::newRow("SVG's title with text holds HTML")
            << "<svg><title>Icon <b>bold</b></title><g><style/><a href=a></a></g></svg>"
            << QStringList{"<svg:svg>", "<svg:title>", "<b>", "<svg:g>", "<svg:style>", "<svg:a href=[a]>"};
        QTest::newRow("a title inside SVG's title is HTML's")
            << "<svg><title><title>t <a href=no></title></title><a href=a></svg>"
            << QStringList{"<svg:svg>", "<svg:title>", "<title>", "title{t <a href=no>}", "<svg:a href=[a]>"};
        QTest::newRow("desc holds HTML")
            << "<svg><desc><style>p {}</style><p>x</p></desc><title/><a href=a></svg>"
            << QStringList{"<svg:svg>", "<svg:desc>", "<style>", "style{p {}}", "<p>", "<svg:title>",
                           "<svg:a href=[a]>"};
        QTest::newRow("foreignObject holds HTML")
            << "<svg><foreignObject><div><textarea><a href=no></textarea></div></foreignObject><style/><a href=a></svg>"
            << QStringList{"<svg:svg>", "<svg:foreignobject>", "<div>", "<textarea>", "textarea{<a href=no>}",
                           "<svg:style>", "<svg:a href=[a]>"};
        QTest::newRow("a paragraph left open in foreignObject keeps HTML")
            << "<svg><style/><foreignObject><p>x</foreignObject><title/><a href=no></svg>"
            << QStringList{"<svg:svg>", "<svg:style>", "<svg:foreignobject>", "<p>", "<title>",
                           "title{<a href=no></svg>}"};
        QTest::newRow("a block closes the paragraph")
            << "<svg><foreignObject><p>x<div>y</div></foreignObject><title/><a href=a></svg>"
            << QStringList{"<svg:svg>", "<svg:foreignobject>", "<p>", "<div>", "<svg:title>", "<svg:a href=[a]>"};
        QTest::newRow("a breakout tag ends SVG")
            << "<svg><style/><g><p><title>t</title><a href=a>"
            << QStringList{"<svg:svg>", "<svg:style>", "<svg:g>", "<p>", "<title>", "title{t}", "<a href=[a]>"};
        QTest::newRow("font breaks out with color, face or size")
            << "<svg><font><style/><a href=a></font><font size=2><style>s</style>"
            << QStringList{"<svg:svg>", "<svg:font>", "<svg:style>", "<svg:a href=[a]>", "<font size=[2]>", "<style>",
                           "style{s}"};
        QTest::newRow("</p> and </br> end SVG")
            << "<svg><style/><g></p><style>s</style><svg><title/><g></br><style>t</style>"
            << QStringList{"<svg:svg>", "<svg:style>", "<svg:g>", "<style>", "style{s}", "<svg:svg>", "<svg:title>",
                           "<svg:g>", "<style>", "style{t}"};
        QTest::newRow("an end tag closes the nearest element of its name")
            << "<svg><a href=a><g><text></a><title/><a href=b></svg><style>s</style>"
            << QStringList{"<svg:svg>", "<svg:a href=[a]>", "<svg:g>", "<svg:text>", "<svg:title>", "<svg:a href=[b]>",
                           "<style>", "style{s}"};
        QTest::newRow("nested SVG")
            << "<svg><svg><title/></svg><style/><a href=a></svg><style>s</style>"
            << QStringList{"<svg:svg>", "<svg:svg>", "<svg:title>", "<svg:style>", "<svg:a href=[a]>", "<style>",
                           "style{s}"};
        QTest::newRow("a self-closed svg opens nothing")
            << "<svg/><title>t</title><math/><style>s</style>"
            << QStringList{"<svg:svg>", "<title>", "title{t}", "<math:math>", "<style>", "style{s}"};
        QTest::newRow("MathML and its text elements")
            << "<math><mi><style>s</style></mi><mo><title>t</title></mo><mtext><b>x</b></mtext><style/><a href=a>"
               "</math><style>u</style>"
            << QStringList{"<math:math>", "<math:mi>", "<style>", "style{s}", "<math:mo>", "<title>", "title{t}",
                           "<math:mtext>", "<b>", "<math:style>", "<math:a href=[a]>", "<style>", "style{u}"};
        QTest::newRow("mglyph and malignmark stay MathML")
            << "<math><mi><mglyph><style/><a href=a></mglyph><malignmark/><style/><a href=b></mi></math>"
            << QStringList{"<math:math>", "<math:mi>", "<math:mglyph>", "<math:style>", "<math:a href=[a]>",
                           "<math:malignmark>", "<style>", "style{<a href=b></mi></math>}"};
        QTest::newRow("annotation-xml holds HTML when it says so")
            << "<math><annotation-xml encoding=\"Text/HTML\"><style>s</style></annotation-xml><annotation-xml><style/>"
               "<a href=a><svg><title/></svg></annotation-xml></math>"
            << QStringList{"<math:math>", "<math:annotation-xml encoding=[Text/HTML]>", "<style>", "style{s}",
                           "<math:annotation-xml>", "<math:style>", "<math:a href=[a]>", "<math:svg>", "<math:title>"};
        QTest::newRow("math inside SVG is SVG's")
            << "<svg><math><mi><style/><a href=a></svg><style>s</style>"
            << QStringList{"<svg:svg>", "<svg:math>", "<svg:mi>", "<svg:style>", "<svg:a href=[a]>", "<style>",
                           "style{s}"};
        QTest::newRow("svg inside math is MathML's")
            << "<math><svg><foreignObject><style/><a href=a></math><style>s</style>"
            << QStringList{"<math:math>", "<math:svg>", "<math:foreignobject>", "<math:style>", "<math:a href=[a]>",
                           "<style>", "style{s}"};
        QTest::newRow("CDATA in SVG, a bogus comment in HTML")
            << "<svg><![CDATA[a > b <a href=no>]]><a href=a></svg><![CDATA[a > b <a href=b>]]>"
            << QStringList{"<svg:svg>", "<svg:a href=[a]>", "<a href=[b]>"};
        QTest::newRow("CDATA in foreignObject")
            << "<svg><foreignObject><![CDATA[a > b <a href=no>]]><a href=a></foreignObject></svg>"
            << QStringList{"<svg:svg>", "<svg:foreignobject>", "<a href=[a]>"};
        QTest::newRow("letter case")
            << "<SVG><TITLE/><A HREF=a></A></SVG><STYLE>s</STYLE>"
            << QStringList{"<svg:svg>", "<svg:title>", "<svg:a href=[a]>", "<style>", "style{s}"};
        QTest::newRow("an end tag of the page around closes SVG")
            << "<div><svg><title/><g></div><style>s</style>"
            << QStringList{"<div>", "<svg:svg>", "<svg:title>", "<svg:g>", "<style>", "style{s}"};
        QTest::newRow("an end tag of no element closes nothing")
            << "<svg><g></polyline><style/><a href=a></svg><style>s</style>"
            << QStringList{"<svg:svg>", "<svg:g>", "<svg:style>", "<svg:a href=[a]>", "<style>", "style{s}"};
        QTest::newRow("SVG inside foreignObject")
            << "<svg><foreignObject><div><svg><title/><a href=a></svg><style>s</style></div></foreignObject><title/>"
               "<a href=b></svg>"
            << QStringList{"<svg:svg>", "<svg:foreignobject>", "<div>", "<svg:svg>", "<svg:title>", "<svg:a href=[a]>",
                           "<style>", "style{s}", "<svg:title>", "<svg:a href=[b]>"};
        QTest::newRow("HTML inside foreignObject does not close it")
            << "<svg><title/><foreignObject><span>a</svg><style>s</style>"
            << QStringList{"<svg:svg>", "<svg:title>", "<svg:foreignobject>", "<span>", "<style>", "style{s}"};
    }
    void foreignContent()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, elements);
        QCOMPARE(elementsOf(text), elements);
    }

    // The start tags that only HTML has end SVG (the standard's list, and
    // FONT with COLOR, FACE or SIZE); any other is an SVG element.
    void tagsThatEndForeignContent_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("ends");
        for (const char* tag : {"b", "big", "blockquote", "body", "br", "center", "code", "dd", "div", "dl", "dt", "em",
                                "embed", "h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "i", "img", "li", "listing",
                                "menu", "meta", "nobr", "ol", "p", "pre", "ruby", "s", "small", "span", "strong", "strike",
                                "sub", "sup", "table", "tt", "u", "ul", "var", "font color=red", "FONT FACE=x", "font size=2"})
            QTest::newRow(tag) << QString::fromLatin1(tag) << true;
        for (const char* tag : {"a", "font", "font class=x", "section", "article", "image", "nav", "label", "button", "main",
                                "header", "footer", "address", "form", "select", "input", "video", "option", "bdi"})
            QTest::newRow(tag) << QString::fromLatin1(tag) << false;
    }
    void tagsThatEndForeignContent()
    {
        QFETCH(QString, tag);
        QFETCH(bool, ends);
        const QStringList elements = elementsOf("<svg><style/><g><" + tag + "><style>s</style>");
        QCOMPARE(elements.size(), ends ? 6 : 5);
        QCOMPARE(elements[1], QString("<svg:style>"));
        QCOMPARE(elements[3].startsWith("<svg:"), !ends);
        QCOMPARE(elements.last(), ends ? QString("style{s}") : QString("<svg:style>"));
    }

    // Inline SVG and MathML amid the page's own elements, each page of
    // InlineForeignCases.h as a browser reads it: an end tag there that
    // names none of their elements ends them only where an element of its
    // name is open around them in its scope; a table tag in an element that
    // holds HTML, only in a table; an annotation-xml ends the search.
    void foreignContentAmidThePage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("reading");
        for (const InlineForeignCases::Case& c : InlineForeignCases::All())
            QTest::newRow(qPrintable(c.name)) << c.page << c.reading;
    }
    void foreignContentAmidThePage()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, reading);
        QCOMPARE(elementsOf(page), reading);
    }

    // The page's elements as a browser's tree builder keeps them, as far as
    // an end tag in SVG needs them (each row as a browser reads it):
    // formatting elements opened again after a paragraph closes them, or
    // moved out of a block they were misnested with; a table that closes an
    // open paragraph but in the DOCTYPE's quirks mode; items, forms, a head.
    void endTagsFollowThePageElements_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("reading");
        const QString tail = "<title/><a href=\"x\">";
        const QStringList svgTail{"<svg:title>", "<svg:a href=[x]>"};
        const QStringList htmlTail{"<title>", "title{<a href=\"x\">}"};
        QTest::newRow("bold opened again in the text after a paragraph")
            << "<p><b>x</p>y<svg></b>" + tail << QStringList{"<p>", "<b>", "<svg:svg>"} + htmlTail;
        QTest::newRow("bold opened again by the SVG's start tag")
            << "<p><b>x</p><svg></b>" + tail << QStringList{"<p>", "<b>", "<svg:svg>"} + htmlTail;
        QTest::newRow("bold closed before the paragraph ends")
            << "<p><b>x</b></p><svg></b>" + tail << QStringList{"<p>", "<b>", "<svg:svg>"} + svgTail;
        QTest::newRow("bold misnested with a division")
            << "<b><div><svg></b>" + tail << QStringList{"<b>", "<div>", "<svg:svg>"} + htmlTail;
        QTest::newRow("bold moved into the paragraph it was misnested with")
            << "<b><p>x</b>y<svg></b>" + tail << QStringList{"<b>", "<p>", "<svg:svg>"} + svgTail;
        QTest::newRow("italic around bold")
            << "<i><b><svg></i>" + tail << QStringList{"<i>", "<b>", "<svg:svg>"} + htmlTail;
        QTest::newRow("a link in a link closes the first")
            << "<a name=\"x\"><div><a name=\"y\"><svg></a>" + tail
            << QStringList{"<a name=[x]>", "<div>", "<a name=[y]>", "<svg:svg>"} + htmlTail;
        QTest::newRow("a span closed before the SVG")
            << "<span></span><svg></span>" + tail << QStringList{"<span>", "<svg:svg>"} + svgTail;
        QTest::newRow("a list item closes the one before it and its span")
            << "<ul><li><span><li><svg></span>" + tail << QStringList{"<ul>", "<li>", "<span>", "<li>", "<svg:svg>"} + svgTail;
        QTest::newRow("a form's end leaves the SVG open")
            << "<form><svg></form>" + tail << QStringList{"<form>", "<svg:svg>"} + svgTail;
        QTest::newRow("a NOSCRIPT of the head")
            << "<head><noscript><svg></noscript>" + tail << QStringList{"<head>", "<noscript>", "<svg:svg>"} + svgTail;
        QTest::newRow("a title of SVG stops the search")
            << "<span><svg><title><svg></span>" + tail
            << QStringList{"<span>", "<svg:svg>", "<svg:title>", "<svg:svg>"} + svgTail;
        QTest::newRow("a cell's end from HTML in the SVG")
            << "<table><tr><td><svg><foreignObject><p></td></p></foreignObject>" + tail
            << QStringList{"<table>", "<tr>", "<td>", "<svg:svg>", "<svg:foreignobject>", "<p>"} + htmlTail;
        // A table closes an open paragraph, but in quirks mode (no DOCTYPE,
        // or an old one) it stands in it.
        const QString inParagraph = "<span><p><table></table><svg></span>" + tail;
        const QStringList read{"<span>", "<p>", "<table>", "<svg:svg>"};
        QTest::newRow("a table in a paragraph without a DOCTYPE") << inParagraph << read + svgTail;
        QTest::newRow("a table after a paragraph, DOCTYPE html") << "<!DOCTYPE html>" + inParagraph << read + htmlTail;
        QTest::newRow("a table in a paragraph, HTML 4.01 Transitional")
            << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">" + inParagraph << read + svgTail;
        QTest::newRow("a table after a paragraph, HTML 4.01 Transitional with its system identifier")
            << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">"
                   + inParagraph
            << read + htmlTail;
        QTest::newRow("a table after a paragraph, XHTML 1.0 Transitional")
            << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
                   + inParagraph
            << read + htmlTail;
        QTest::newRow("a DOCTYPE after the first tag counts for nothing")
            << "<!-- c --><span><!DOCTYPE html><p><table></table><svg></span>" + tail << read + svgTail;
        // 64 formatting elements open at once are all followed: opened again
        // after a paragraph closes them, the last closed in SVG.
        QTest::newRow("64 formatting elements opened again")
            << "<p><i>" + boldOfEachId(63) + "</p><svg></i>" + tail
            << QStringList{"<p>", "<i>"} + boldElementsOfEachId(63) + QStringList{"<svg:svg>"} + htmlTail;
        QTest::newRow("the 64th formatting element closed in SVG")
            << "<i>" + boldOfEachId(63) + "<svg></b>" + tail
            << QStringList{"<i>"} + boldElementsOfEachId(63) + QStringList{"<svg:svg>"} + htmlTail;
    }
    void endTagsFollowThePageElements()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, reading);
        QCOMPARE(elementsOf(page), reading);
    }

    // Where the page's elements are not followed exactly, an end tag in SVG
    // that would end it closes nothing, and the SVG's own end tag ends it: a
    // DOCTYPE whose mode is not known here, the contents of a TEMPLATE or a
    // SELECT (which browsers read differently), an end tag of a name that
    // SVG writes in mixed case (which some browsers compare as written).
    void whereTheReadingCannotTellSvgStaysOpen_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("reading");
        const QString after = "<title/></svg><style>s</style>";
        const QStringList svgAfter{"<svg:title>", "<style>", "style{s}"};
        QTest::newRow("a DOCTYPE whose mode is not known")
            << "<!DOCTYPE html PUBLIC \"-//Example//DTD Page//EN\"><span><p><table></table><svg></span>" + after
            << QStringList{"<span>", "<p>", "<table>", "<svg:svg>"} + svgAfter;
        QTest::newRow("a template's contents") << "<template><span><svg></span>" + after
                                               << QStringList{"<template>", "<span>", "<svg:svg>"} + svgAfter;
        QTest::newRow("a select's contents") << "<span><select><svg></span>" + after
                                             << QStringList{"<span>", "<select>", "<svg:svg>"} + svgAfter;
        QTest::newRow("foreignObject written in HTML")
            << "<foreignObject><svg></foreignObject>" + after << QStringList{"<foreignobject>", "<svg:svg>"} + svgAfter;
        QTest::newRow("linearGradient written in HTML")
            << "<lineargradient><svg></linearGradient>" + after << QStringList{"<lineargradient>", "<svg:svg>"} + svgAfter;
        // Past 64 formatting elements open at once the earliest is no
        // longer followed (a browser opens it again after the paragraph), and
        // the elements open then are doubted.
        QTest::newRow("the earliest of 65 formatting elements not opened again")
            << "<p><i>" + boldOfEachId(64) + "</p><svg></i>" + after
            << QStringList{"<p>", "<i>"} + boldElementsOfEachId(64) + QStringList{"<svg:svg>"} + svgAfter;
        QTest::newRow("65 formatting elements doubted")
            << "<i>" + boldOfEachId(64) + "<svg></b>" + after
            << QStringList{"<i>"} + boldElementsOfEachId(64) + QStringList{"<svg:svg>"} + svgAfter;
        // What a SELECT's own end tag closes is known.
        QTest::newRow("the select's end tag")
            << "<select><svg></select><title/>" << QStringList{"<select>", "<svg:svg>", "<title>", "title{}"};
    }
    void whereTheReadingCannotTellSvgStaysOpen()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, reading);
        QCOMPARE(elementsOf(page), reading);
    }

    void aScriptNeverClosedRunsToTheEnd()
    {
        QCOMPARE(tokensOf("<script><!--<script></script><a>"), (QStringList{"<script> @0-8", "script{<!--<script></script><a>} @8-32"}));
        QCOMPARE(tokensOf("<script>x</script"), (QStringList{"<script> @0-8", "script{x</script} @8-17"}));
    }

    // Character references, by the standard's rules: the named ones of its
    // table (the longest that fits, some without ";", in an attribute not
    // before "=" or a letter or digit), numeric ones with or without ";".
    void characterReferences_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("inAttribute");
        QTest::addColumn<QString>("inText");
        QTest::newRow("named") << "caf&eacute;.html" << QString::fromUtf8("café.html") << QString::fromUtf8("café.html");
        QTest::newRow("the markup characters") << "p&lt;q&gt; &amp; &quot;&apos;" << "p<q> & \"'" << "p<q> & \"'";
        QTest::newRow("two characters") << "&NotEqualTilde;" << QString::fromUtf8("\u2242\u0338")
                                        << QString::fromUtf8("\u2242\u0338");
        QTest::newRow("beyond the basic plane") << "&Afr; &#x1F600;" << QString::fromUtf8("\U0001D504 \U0001F600")
                                                << QString::fromUtf8("\U0001D504 \U0001F600");
        QTest::newRow("an old name without ;") << "&copy 2024 &eacute" << QString::fromUtf8("© 2024 é")
                                               << QString::fromUtf8("© 2024 é");
        QTest::newRow("before = or a letter in a value") << "?a=1&copy=2&eacutex" << "?a=1&copy=2&eacutex"
                                                         << QString::fromUtf8("?a=1©=2éx");
        QTest::newRow("the longest name that fits") << "&notin; &notit; &notin" << QString::fromUtf8("∉ &notit; &notin")
                                                    << QString::fromUtf8("∉ ¬it; ¬in");
        QTest::newRow("a name of no reference") << "&nosuch; &; & a" << "&nosuch; &; & a" << "&nosuch; &; & a";
        QTest::newRow("a name needs its ;") << "&nbsp &hellip &hellip;" << QString::fromUtf8("\u00a0 &hellip …")
                                            << QString::fromUtf8("\u00a0 &hellip …");
        QTest::newRow("numeric") << "&#233;&#xE9;&#XE9;&#233x" << QString::fromUtf8("ééééx") << QString::fromUtf8("ééééx");
        QTest::newRow("no digits") << "&#; &#x; &#xg" << "&#; &#x; &#xg" << "&#; &#x; &#xg";
        QTest::newRow("no character") << "&#0;&#xD800;&#x110000;&#99999999999;"
                                      << QString::fromUtf8("\ufffd\ufffd\ufffd\ufffd") << QString::fromUtf8("\ufffd\ufffd\ufffd\ufffd");
        QTest::newRow("Windows-1252's letters") << "&#128;&#x92;&#129;" << QString::fromUtf8("€’\u0081")
                                                << QString::fromUtf8("€’\u0081");
        QTest::newRow("a NUL") << QString(QChar(0)) + "a" << QString::fromUtf8("\ufffda") << QString::fromUtf8("\ufffda");
        QTest::newRow("none") << "plain" << "plain" << "plain";
    }
    void characterReferences()
    {
        QFETCH(QString, written);
        QFETCH(QString, inAttribute);
        QFETCH(QString, inText);
        QCOMPARE(HtmlTextOf(written, HtmlReferencePlace::Attribute), inAttribute);
        QCOMPARE(HtmlTextOf(written, HtmlReferencePlace::Text), inText);
    }

    // The table is the standard's whole table, sorted for the search.
    void theTableOfNamedReferences()
    {
        const std::span<const HtmlNamedReference> table = HtmlNamedReferences();
        QCOMPARE(table.size(), size_t(2231));
        qsizetype withoutSemicolon = 0;
        size_t longest = 0;
        for (size_t i = 0; i < table.size(); ++i) {
            if (i > 0)
                QVERIFY2(std::strcmp(table[i - 1].name, table[i].name) < 0, table[i].name);
            const size_t length = std::strlen(table[i].name);
            longest = std::max(longest, length);
            withoutSemicolon += table[i].name[length - 1] != ';' ? 1 : 0;
        }
        QCOMPARE(withoutSemicolon, 106);
        QCOMPARE(longest, size_t(HtmlNamedReferenceLongest));
        // Every name reads back as its characters, in both places.
        for (const HtmlNamedReference& reference : table) {
            QString expected;
            expected += QString::fromUcs4(&reference.first, 1);
            if (reference.second)
                expected += QString::fromUcs4(&reference.second, 1);
            QCOMPARE(HtmlTextOf(u'&' + QString::fromLatin1(reference.name) + u' ', HtmlReferencePlace::Attribute), expected + u' ');
        }
    }

    // One pass, no quadratic walk: the steps that following the page's
    // elements takes (elements pushed, popped and moved, entries of the
    // stack and of the list of formatting elements visited) stay within a
    // few a character on formatting elements misnested around blocks left
    // open, as on the same tags well nested, and the reading is still sure
    // at the end of the page: a SPAN's end tag in the SVG there ends it.
    void followingTheElementsTakesWorkInProportionToThePage_data()
    {
        QTest::addColumn<QString>("line");
        const QString tenStarts = QString("<b>").repeated(10), tenEnds = QString("</b>").repeated(10);
        QTest::newRow("bold around a division left open") << "<b><div>line of text</b>\n";
        QTest::newRow("bold in a division left open") << "<div><b>line of text</b>\n";
        QTest::newRow("four bold around a division") << "<b><b><b><b><div></b></b></b></b></div>\n";
        QTest::newRow("four bold in a division") << "<div><b><b><b><b></b></b></b></b></div>\n";
        QTest::newRow("ten bold around a division") << tenStarts + "<div>" + tenEnds + "</div>\n";
        QTest::newRow("ten bold in a division") << "<div>" + tenStarts + tenEnds + "</div>\n";
        QTest::newRow("a link around a division left open") << "<a href=\"page.html\"><div>item</a>\n";
        QTest::newRow("a link in a division left open") << "<div><a href=\"page.html\">item</a>\n";
        QTest::newRow("bold around a paragraph") << "<b><p>x</b>y\n";
    }
    void followingTheElementsTakesWorkInProportionToThePage()
    {
        QFETCH(QString, line);
        const QString page = line.repeated((1 << 18) / line.size()) + "<span><svg></span><title>t</title>";
        HtmlTokenizer tokenizer(page);
        HtmlToken token;
        QString last;   // the last element text
        while (tokenizer.Next(token))
            if (token.kind == HtmlToken::Kind::ElementText)
                last = tokenizer.NameOf(token).toString() + "{" + page.mid(token.start, token.end - token.start) + "}";
        const double perCharacter = double(tokenizer.OpenElements().Work()) / double(page.size());
        QVERIFY2(perCharacter < 2, qPrintable(QString::number(perCharacter)));
        QCOMPARE(last, QString("title{t}"));
    }

    // Past the reading's budget (misnesting whose following would take more
    // than kWorkPerCharacter steps a character: here each paragraph opens
    // its formatting elements again) the reading is lost, and SVG stays open
    // to its own end tag: the end tag of a SPAN open around it closes
    // nothing, and a TITLE after it is SVG's. The same tags with fewer
    // formatting elements are followed to the end: the SPAN's end tag ends
    // the SVG, and the TITLE is HTML's.
    void pastItsBudgetTheReadingKeepsSvgOpen_data()
    {
        QTest::addColumn<int>("formattingElements");
        QTest::addColumn<QStringList>("end");
        QTest::newRow("sixty formatting elements opened again in each paragraph")
            << 60 << QStringList{"<span>", "<svg:svg>", "<svg:title>"};
        QTest::newRow("four of them") << 4 << QStringList{"<span>", "<svg:svg>", "<title>", "title{t}"};
    }
    void pastItsBudgetTheReadingKeepsSvgOpen()
    {
        QFETCH(int, formattingElements);
        QFETCH(QStringList, end);
        const QString page = "<p>" + boldOfEachId(formattingElements) + QString("</p><p>x").repeated(20000)
                             + "<span><svg></span><title/>t";
        const QStringList elements = elementsOf(page);
        QCOMPARE(elements.mid(elements.size() - end.size()), end);
    }

    // The reading that defers following the page's elements while nothing
    // read depends on them reads every token as the one that follows them at
    // every tag: on random pages, on pages of diagrams whose labels hold HTML
    // of every kind (read ahead where the page around is calm, by the
    // elements where it is not), on the pages of SVG and MathML amid the
    // page's elements, and where a name no tag has can no longer be told from
    // another (past so many names) or SVG is deeper than the reading ahead
    // keeps.
    void deferredFollowingReadsAsFollowingAtEveryTag()
    {
        QStringList pages;
        QRandomGenerator random(20261215);
        for (int i = 0; i < 3000; ++i)
            pages << randomPage(random, 1 + int(random.bounded(i % 10 == 0 ? 400 : 60)));
        for (int i = 0; i < 3000; ++i)
            pages << documentLikePage(random, 1 + int(random.bounded(i % 10 == 0 ? 300 : 40)));
        for (int i = 0; i < 12000; ++i)
            pages << htmlInSvgPage(random, 1 + (i % 4 == 0 ? int(random.bounded(4)) : 0));
        // A heading in a paragraph within a foreignObject closes the paragraph:
        // the paragraph's end tag then closes nothing, and the heading stays
        // open, holding what follows as HTML.
        pages << "<svg><foreignObject><p>a<h1>b</p></foreignObject><circle/></svg>";
        // A formatting element misnested within a label: its end tag moves
        // the elements opened after it, as only the page's list of
        // formatting elements knows.
        pages << "<svg><foreignObject><b><p></b></p></foreignObject><circle/></svg>"
              << "<svg><foreignObject><b><i></b><br></foreignObject><circle/></svg>";
        for (const InlineForeignCases::Case& c : InlineForeignCases::All())
            pages << c.page;
        QString names;
        for (int i = 0; i < 70000; ++i)
            names += QString("<n%1>").arg(i);
        // HTML within SVG where the elements, followed, are past their
        // count of names or their budget.
        const QString label = "<svg><foreignObject><div><span>x</span></foreignObject><path/></div></foreignObject><title/>t";
        pages << names + "<math><qa><annotation-xml><qb></qa><svg>" << "<svg>" + QString("<g>").repeated(70) + "</x><title/>t"
              << names + label << "<p>" + boldOfEachId(60) + QString("</p><p>x").repeated(20000) + label
              << "<svg>" + QString("<g>").repeated(64) + "<foreignObject><section><a href=x><title/>t";
        for (const QString& page : pages) {
            const QStringList deferred = readingOf(page, HtmlReading::FollowingElements);
            const QStringList everyTag = readingOf(page, HtmlReading::FollowingElementsAtEveryTag);
            if (deferred == everyTag)
                continue;
            qsizetype at = 0;
            while (at < deferred.size() && at < everyTag.size() && deferred[at] == everyTag[at])
                ++at;
            QFAIL(qPrintable(QString("%1\nread from token %2 as \"%3\", at every tag as \"%4\"")
                                 .arg(page.left(2000))
                                 .arg(at)
                                 .arg(deferred.value(at), everyTag.value(at))));
        }
    }

    // The HTML that an SVG diagram holds (labels in a foreignObject) is read
    // ahead with the SVG where the page around it leaves that HTML to a
    // body's rules: the page's elements are then never followed. Where the
    // page may not (a SELECT, a cell, a misnesting that moves elements), they
    // are, and the reading is the same either way.
    void htmlWithinSvgIsReadAheadOnACalmPage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("followed");
        QTest::newRow("paragraphs and a table") << "<p>a <code>b</code></p><table><tr><td><em>c</em></td></tr></table>" << false;
        QTest::newRow("bold across italic, a link's bold closed after it, a paragraph in bold")
            << "<p>The <b>flags are <i>checked</b> first</i>.</p><p><a href=#s><b>Back</a></b> or <b><p>the index</b></p>"
            << false;
        QTest::newRow("a paragraph left open in a list") << "<ul><li><p>x<li><span>y</span></ul>" << false;
        QTest::newRow("a SELECT") << "<select><option>x</select>" << true;
        QTest::newRow("in a cell") << "<table><tr><td>" << true;
        QTest::newRow("a misnesting that moves elements") << "<b><div>x</b>y</div>" << true;
        QTest::newRow("a paragraph closed under a bold") << "<p><b>x<div>y</div></b>" << false;
        QTest::newRow("a bold closed in a section") << "<p>x</p><b><section>y</b></section>" << true;
        QTest::newRow("a bold closed in the paragraph it holds") << "<b><p>x</b>" << true;
    }
    void htmlWithinSvgIsReadAheadOnACalmPage()
    {
        QFETCH(QString, before);
        QFETCH(bool, followed);
        const QString diagram = "<svg class=diagram><g><rect/><foreignObject><div class=label><span>Step 1</span><p>one<p>two"
                                "</div></foreignObject></g><path d=x/></svg><p>after</p>";
        const QString page = "<!DOCTYPE html><html><body>" + before + diagram;
        HtmlTokenizer tokenizer(page);
        HtmlToken token;
        while (tokenizer.Next(token)) {
        }
        QCOMPARE(tokenizer.OpenElements().Work() > 0, followed);
        QCOMPARE(readingOf(page, HtmlReading::FollowingElements), readingOf(page, HtmlReading::FollowingElementsAtEveryTag));
    }

    // Long and odd texts are read in one pass: no quadratic walk.
    void oddTextsEndQuickly()
    {
        const QString boldOfEachId = ::boldOfEachId(300);
        const QString texts[] = {QString(1000000, u'<'), "<!--" + QString("-x").repeated(500000),
                                 "<script>" + QString("<!--<script>").repeated(100000), "<a " + QString("b ").repeated(200000) + ">",
                                 "<a href=\"" + QString(1000000, u'&') + "\">", QString("<div>").repeated(200000),
                                 // Deep SVG, and end tags that close nothing in it or past HTML inside it.
                                 "<svg>" + QString("<g>").repeated(200000) + QString("</x>").repeated(200000) + "</p>",
                                 "<svg><x><foreignObject><span><svg>" + QString("<g>").repeated(200000)
                                     + QString("</x>").repeated(200000),
                                 QString("<svg><desc><p>").repeated(100000) + QString("<div></p>").repeated(100000),
                                 // The page's elements: formatting elements opened again and again, misnested,
                                 // many of one name; deep spans under SVG; forms.
                                 "<p>" + boldOfEachId + "</p>" + QString("<p>x</p>").repeated(20000),
                                 boldOfEachId.left(boldOfEachId.indexOf("<b id=60>")) + QString("<div>").repeated(4000)
                                     + QString("</b>").repeated(20000),
                                 QString("<b><p>x</b>y").repeated(20000), QString("<a name=x>").repeated(50000),
                                 QString("<span>").repeated(50000) + "<svg>" + QString("</div></span>").repeated(50000),
                                 "<form>" + QString("<div>").repeated(20000) + "</form>" + QString("<form></form>").repeated(20000),
                                 "<table><tr><td>" + QString("<svg><foreignObject><table><tr><td>").repeated(20000)
                                     + QString("</td>").repeated(20000)};
        QElapsedTimer timer;
        timer.start();
        for (const QString& text : texts) {
            HtmlTokenizer tokenizer(text);
            HtmlToken token;
            qsizetype last = -1;
            while (tokenizer.Next(token)) {
                QVERIFY(token.start >= last);
                last = token.end;
            }
            HtmlTextOf(text, HtmlReferencePlace::Attribute);
        }
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    }
};

CORVANE_TEST_MAIN(TestHtmlTokenizer)
#include "test_htmltokenizer.moc"
