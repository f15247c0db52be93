#pragma once
// Pages with inline SVG and MathML whose reading depends on the page's own
// HTML elements, each with what a browser's tree builder reads (the HTML
// standard's rules, each row checked against a browser's parser). Each page
// ends with a link and a picture that are missing, which a check lists when
// it reads the page to its end.
//
// - An end tag in SVG or MathML that names none of its elements goes to
//   HTML's rules: it ends them only when an element of its name is open
//   around them within its scope (the table cell, the list item, the element
//   itself), and closes nothing where a P, a cell, a DIV or an element that
//   holds HTML stands in between. Where it closes nothing, a self-closed
//   TITLE, STYLE, SCRIPT... after it is an empty element of SVG or MathML;
//   where it ends them, such a TITLE is HTML's, and its text runs to the end
//   of the page.
// - A table tag in an element that holds HTML (SVG's title, desc and
//   foreignObject, MathML's mi) is ignored outside a table; in one it ends
//   the cell, the caption or the part of the table, and the SVG or MathML in
//   it.
// - An annotation-xml ends the search for an element in scope, whatever its
//   ENCODING.
//
// A reading lists the elements of the start tags in text order as
// test_htmltokenizer's elementsOf does: "<svg:title>" for an element of SVG,
// "<math:mi>" of MathML, "<td>" of HTML (a tag that HTML's rules ignore is
// listed as HTML's too), and "title{...}" for the text of an element that
// holds text only.

#include <QList>
#include <QString>
#include <QStringList>

namespace InlineForeignCases {

struct Case {
    QString name;
    QString page;
    QStringList reading;
};

// What every page ends with, and how it is read.
inline const QString kTail = QStringLiteral("<a href=\"gone.html\">x</a><img src=\"gone.gif\">");
inline const QStringList kTailRead = {QStringLiteral("<a href=[gone.html]>"), QStringLiteral("<img src=[gone.gif]>")};

// Whether a reading reaches the end of its page.
inline bool ReadToTheEnd(const QStringList& reading)
{
    return reading.size() >= 2 && reading.mid(reading.size() - 2) == kTailRead;
}

// Where SVG or MathML stands in a page: what opens the place and how it is
// read, what closes it, and which end tags, standing in the SVG or MathML,
// end it.
struct Place {
    const char* name;
    QString open;
    QStringList opened;
    QString close;
    QStringList enders;
};

inline QList<Place> Places()
{
    return {
        {"at the top", "", {}, "", {}},
        {"in a paragraph", "<p>", {"<p>"}, "</p>", {}},
        {"in a span", "<span>", {"<span>"}, "</span>", {"span"}},
        {"in a cell", "<table><tr><td>", {"<table>", "<tr>", "<td>"}, "</td></tr></table>", {"td", "table"}},
        {"in a header cell", "<table><tr><th>", {"<table>", "<tr>", "<th>"}, "</th></tr></table>", {"th", "table"}},
        {"in a table", "<table>", {"<table>"}, "</table>", {"table"}},
        {"in a link", "<a name=\"n\">", {"<a name=[n]>"}, "</a>", {"a"}},
        {"in bold", "<b>", {"<b>"}, "</b>", {"b"}},
        {"in emphasis", "<em>", {"<em>"}, "</em>", {"em"}},
        {"in a division", "<div>", {"<div>"}, "</div>", {"div"}},
        {"in a list item", "<ul><li>", {"<ul>", "<li>"}, "</li></ul>", {"li"}},
        {"in a font", "<font face=\"serif\">", {"<font face=[serif]>"}, "</font>", {"font"}},
        {"in nobr", "<nobr>", {"<nobr>"}, "</nobr>", {"nobr"}},
        {"in bold in a paragraph", "<p><b>", {"<p>", "<b>"}, "</b></p>", {"b"}},
        {"in a span in a division", "<div><span>", {"<div>", "<span>"}, "</span></div>", {"span", "div"}},
        {"in a list item's paragraph", "<ul><li><p>", {"<ul>", "<li>", "<p>"}, "</p></li></ul>", {"li"}},
        {"in a cell's span", "<table><tr><td><span>", {"<table>", "<tr>", "<td>", "<span>"}, "</span></td></tr></table>",
         {"span", "td", "table"}},
        {"in a span in foreignObject", "<svg><foreignObject><span>", {"<svg:svg>", "<svg:foreignobject>", "<span>"},
         "</span></foreignObject></svg>", {"span"}},
        {"in a division in MathML's mi", "<math><mi><div>", {"<math:math>", "<math:mi>", "<div>"}, "</div></mi></math>",
         {"div"}},
        {"in a division around foreignObject", "<div><svg><foreignObject>", {"<div>", "<svg:svg>", "<svg:foreignobject>"},
         "</foreignObject></svg></div>", {}},
    };
}

// The end tags read in SVG and MathML.
inline const QStringList kEndTags = {"span", "td", "th", "a", "b", "em", "div", "li", "font", "table", "nobr"};

// The tags that hold text only in HTML, self-closed: in SVG and MathML each
// is an empty element.
inline const QString kSelfClosed = QStringLiteral(
    "<title/><style/><script/><textarea/><xmp/><iframe/><noembed/><noframes/>");

// An end tag in SVG or MathML, in each place.
inline QList<Case> EndTagCases()
{
    QList<Case> cases;
    for (const Place& place : Places()) {
        for (const QString& end : kEndTags) {
            for (const bool svg : {true, false}) {
                const QString open = svg ? "<svg width=\"16\" height=\"16\">" : "<math>";
                const QString inside = svg ? "<circle r=\"2\"/></svg>" : "<mi>x</mi></math>";
                Case c;
                c.name = QStringLiteral("%1: </%2> in %3").arg(place.name, end, svg ? "SVG" : "MathML");
                const QString after = kSelfClosed + inside + place.close + kTail;
                c.page = place.open + open + "</" + end + ">" + after;
                c.reading = place.opened;
                c.reading << (svg ? "<svg:svg width=[16] height=[16]>" : "<math:math>");
                if (place.enders.contains(end)) {
                    c.reading << "<title>" << "title{" + after.mid(QStringLiteral("<title/>").size()) + "}";
                } else {
                    const QString space = svg ? "<svg:" : "<math:";
                    for (const char* tag : {"title", "style", "script", "textarea", "xmp", "iframe", "noembed", "noframes"})
                        c.reading << space + tag + ">";
                    c.reading << (svg ? "<svg:circle r=[2]>" : "<math:mi>");
                    c.reading << kTailRead;
                }
                cases << c;
            }
        }
    }
    return cases;
}

// A table tag in an element that holds HTML, in and out of tables.
inline QList<Case> TableTagCases()
{
    struct Holder {
        const char* name;
        QString open;      // up to the table tag
        QStringList read;  // how that is read
        QString close;     // the holder's end tag and the element after it, self-closed
        QStringList closeRead;
        QString end;       // what ends the SVG or MathML
        QString endRead;
    };
    const QList<Holder> holders = {
        {"SVG's title", "<svg><title>Logo", {"<svg:svg>", "<svg:title>"}, "</title><style/>", {"<svg:style>"},
         "<circle r=\"2\"/></svg>", "<svg:circle r=[2]>"},
        {"SVG's desc", "<svg><desc>Logo", {"<svg:svg>", "<svg:desc>"}, "</desc><style/>", {"<svg:style>"},
         "<circle r=\"2\"/></svg>", "<svg:circle r=[2]>"},
        {"SVG's foreignObject", "<svg><foreignObject>", {"<svg:svg>", "<svg:foreignobject>"}, "</foreignObject><title/>",
         {"<svg:title>"}, "<circle r=\"2\"/></svg>", "<svg:circle r=[2]>"},
        {"MathML's mi", "<math><mi>x", {"<math:math>", "<math:mi>"}, "</mi><style/>", {"<math:style>"},
         "<mo>+</mo></math>", "<math:mo>"},
    };
    struct Where {
        const char* name;
        QString open;
        QStringList opened;
        QString close;
        bool ends;
    };
    const QList<Where> places = {
        {"at the top", "", {}, "", false},
        {"in a paragraph", "<p>", {"<p>"}, "</p>", false},
        {"in a list item", "<ul><li>", {"<ul>", "<li>"}, "</li></ul>", false},
        {"in a division in foreignObject", "<svg><foreignObject><div>", {"<svg:svg>", "<svg:foreignobject>", "<div>"},
         "</div></foreignObject></svg>", false},
        {"in a cell", "<table><tr><td>", {"<table>", "<tr>", "<td>"}, "</td></tr></table>", true},
        {"in a table", "<table>", {"<table>"}, "</table>", true},
        {"in a caption", "<table><caption>", {"<table>", "<caption>"}, "</caption></table>", true},
    };
    QList<Case> cases;
    for (const Where& where : places) {
        for (const Holder& holder : holders) {
            for (const char* tag : {"td", "th", "tr", "tbody", "thead", "tfoot", "caption", "colgroup"}) {
                Case c;
                c.name = QStringLiteral("%1: <%2> in %3").arg(where.name, tag, holder.name);
                const QString rest = holder.close + holder.end + where.close + kTail;
                c.page = where.open + holder.open + "<" + tag + ">" + rest;
                c.reading = where.opened + holder.read;
                c.reading << QStringLiteral("<%1>").arg(tag);
                if (where.ends) {
                    // The element after the holder is HTML's, its text the rest.
                    const qsizetype at = holder.close.indexOf(u'<', 1);
                    const QString element = holder.close.mid(at + 1, holder.close.size() - at - 3);
                    c.reading << "<" + element + ">" << element + "{" + holder.end + where.close + kTail + "}";
                } else {
                    c.reading << holder.closeRead << holder.endRead << kTailRead;
                }
                cases << c;
            }
        }
    }
    return cases;
}

// An annotation-xml, with and without an ENCODING that makes it hold HTML:
// the search for the DIV around ends at it either way, and the end tags
// after close it and find SVG or MathML still open.
inline QList<Case> AnnotationCases()
{
    QList<Case> cases;
    for (const char* encoding : {"", "MathML-Content", "image/svg+xml", "text/html", "Application/XHTML+XML"}) {
        const QString value = encoding;
        const bool html = value.compare("text/html", Qt::CaseInsensitive) == 0
                          || value.compare("application/xhtml+xml", Qt::CaseInsensitive) == 0;
        const QString attribute = value.isEmpty() ? QString() : " encoding=\"" + value + "\"";
        cases << Case{QStringLiteral("</div> in annotation-xml%1").arg(value.isEmpty() ? QString() : " for " + value),
                      "<div><math><semantics><mi>x</mi><annotation-xml" + attribute + "><ci>x</ci></div></annotation-xml>"
                          "<style/></semantics></math></div>" + kTail,
                      QStringList{"<div>", "<math:math>", "<math:semantics>", "<math:mi>",
                                  "<math:annotation-xml" + (value.isEmpty() ? QString() : " encoding=[" + value + "]") + ">",
                                  html ? "<ci>" : "<math:ci>", "<math:style>"}
                          + kTailRead};
        cases << Case{QStringLiteral("</span> in SVG in annotation-xml%1").arg(value.isEmpty() ? QString() : " for " + value),
                      "<span><math><annotation-xml" + attribute + "><svg></span><title/></svg></annotation-xml></math></span>"
                          + kTail,
                      QStringList{"<span>", "<math:math>",
                                  "<math:annotation-xml" + (value.isEmpty() ? QString() : " encoding=[" + value + "]") + ">",
                                  "<svg:svg>", "<svg:title>"}
                          + kTailRead};
    }
    cases << Case{"</b> in annotation-xml for HTML",
                  "<b><math><annotation-xml encoding=\"text/html\"><i></b><title>t</title></i></annotation-xml>"
                  "<style/></math></b>" + kTail,
                  QStringList{"<b>", "<math:math>", "<math:annotation-xml encoding=[text/html]>", "<i>", "<title>",
                              "title{t}", "<math:style>"}
                      + kTailRead};
    return cases;
}

// The three pages of the report, as written there.
inline QList<Case> ReportedCases()
{
    const QString links = "<a href=\"gone1.html\">1</a> <a href=\"gone2.html\">2</a> <a href=\"gone3.html\">3</a>";
    return {
        {"a stray end tag in SVG",
         "<p><svg width=\"16\" height=\"16\"></span><title/><circle r=\"2\"/></svg></p>" + links + kTail,
         QStringList{"<p>", "<svg:svg width=[16] height=[16]>", "<svg:title>", "<svg:circle r=[2]>", "<a href=[gone1.html]>",
                     "<a href=[gone2.html]>", "<a href=[gone3.html]>"}
             + kTailRead},
        {"a table tag in SVG's title", "<svg><title>Logo<td></title><style/><path d=\"M0 0\"/></svg>" + kTail,
         QStringList{"<svg:svg>", "<svg:title>", "<td>", "<svg:style>", "<svg:path d=[M0 0]>"} + kTailRead},
        {"an annotation-xml around an end tag",
         "<div><math><semantics><mi>x</mi><annotation-xml encoding=\"MathML-Content\"><ci>x</ci></div><style/>"
         "</annotation-xml></semantics></math></div>" + kTail,
         QStringList{"<div>", "<math:math>", "<math:semantics>", "<math:mi>",
                     "<math:annotation-xml encoding=[MathML-Content]>", "<math:ci>", "<math:style>"}
             + kTailRead},
    };
}

inline QList<Case> All()
{
    return ReportedCases() + EndTagCases() + TableTagCases() + AnnotationCases();
}

} // namespace InlineForeignCases
