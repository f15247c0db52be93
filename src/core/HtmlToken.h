#pragma once
// A tag or an element's text as HtmlTokenizer reads a page (core/HtmlTokenizer.h).

#include <QVarLengthArray>
#include <QtGlobal>

struct HtmlAttribute {
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    qsizetype valueStart = -1;   // the value as written, without its quotes; -1: written without "="
    qsizetype valueEnd = -1;     // what ends the value: its closing quote, or the blank or ">" after it

    bool HasValue() const { return valueStart >= 0; }
};

// The language of an element: HTML, or SVG or MathML inside a page.
enum class HtmlSpace : quint8 { Html, Svg, MathMl };

struct HtmlToken {
    enum class Kind {
        StartTag,
        EndTag,
        ElementText,   // the contents of one of the elements that hold no markup
    };
    Kind kind = Kind::StartTag;
    qsizetype start = 0;       // a tag: its "<"; element text: its first character
    qsizetype end = 0;         // a tag: after its ">"; element text: the "<" of the element's end tag, or the end of the text
    qsizetype nameStart = 0;   // the tag's name as written; for element text, the name in the element's start tag
    qsizetype nameEnd = 0;
    bool references = false;   // element text: it holds character references (TITLE, TEXTAREA)
    bool selfClosing = false;  // a tag closed with "/>"
    // A start tag: the language of its element; an end tag: that of the
    // element it stands in; element text: HTML.
    HtmlSpace space = HtmlSpace::Html;
    QVarLengthArray<HtmlAttribute, 8> attributes;   // a start tag's, in order, the first of each name
};
