#include "core/Insertion.h"

#include "core/DocumentHost.h"
#include "core/LineBreaks.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SharedState.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

bool isSpaceTabOrLineBreak(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
} // namespace

namespace {
// Attributes whose values keep their letter case: addresses, file, anchor
// and class names, script code and the user's own text. Event attributes
// ("on...") are recognised by their prefix.
bool KeepsValueCase(QStringView attribute)
{
    static const QStringList kept = {
        u"href"_s, u"src"_s, u"lowsrc"_s, u"dynsrc"_s, u"background"_s, u"action"_s, u"code"_s,
        u"codebase"_s, u"archive"_s, u"data"_s, u"usemap"_s, u"longdesc"_s, u"cite"_s, u"name"_s,
        u"id"_s, u"class"_s, u"for"_s, u"alt"_s, u"title"_s, u"value"_s, u"content"_s, u"label"_s,
        u"style"_s};
    if (attribute.size() > 2 && attribute.startsWith(u"on", Qt::CaseInsensitive))
        return true;
    for (const QString& name : kept)
        if (attribute.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isNameEnd(char16_t c)
{
    return isSpaceTabOrLineBreak(c) || c == u'=' || c == u'>' || c == u'/';
}

// The end of the element whose content is raw code (SCRIPT, STYLE), or the
// text's end when it is not closed.
qsizetype RawContentEnd(const QString& text, qsizetype from, QStringView element)
{
    const qsizetype end = text.indexOf(u"</"_s + element.toString(), from, Qt::CaseInsensitive);
    return end < 0 ? text.size() : end;
}

void LowerRange(char16_t* data, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i)
        data[i] = QChar::toLower(data[i]);
}
} // namespace

QString LowerCaseMarkup(const QString& markup)
{
    QString out = markup;
    char16_t* data = reinterpret_cast<char16_t*>(out.data());
    const qsizetype n = out.size();
    qsizetype i = 0;
    while (i < n) {
        if (data[i] != u'<') {
            ++i;   // text between tags is the user's own
            continue;
        }
        // Comments, server script blocks and processing instructions stay as written.
        if (QStringView(out).sliced(i).startsWith(u"<!--")) {
            const qsizetype end = out.indexOf(u"-->"_s, i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        if (i + 1 < n && (data[i + 1] == u'%' || data[i + 1] == u'?')) {
            const qsizetype end = out.indexOf(QString(data[i + 1]) + u'>', i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        // The tag (or declaration) name.
        qsizetype j = i + 1;
        if (j < n && (data[j] == u'/' || data[j] == u'!'))
            ++j;
        const qsizetype nameStart = j;
        while (j < n && !isNameEnd(data[j]))
            ++j;
        LowerRange(data, nameStart, j);
        const QString tagName = out.mid(nameStart, j - nameStart);
        const bool declaration = data[i + 1] == u'!';
        // Attributes up to the closing ">".
        while (j < n && data[j] != u'>') {
            const char16_t c = data[j];
            if (isSpaceTabOrLineBreak(c) || c == u'/') {
                ++j;
                continue;
            }
            if (c == u'"' || c == u'\'') {
                // A quoted string that belongs to no attribute (in a declaration).
                const qsizetype close = out.indexOf(QChar(c), j + 1);
                j = close < 0 ? n : close + 1;
                continue;
            }
            const qsizetype attrStart = j;
            while (j < n && !isNameEnd(data[j]))
                ++j;
            LowerRange(data, attrStart, j);
            const QStringView attribute = QStringView(out).sliced(attrStart, j - attrStart);
            const bool keep = !declaration && KeepsValueCase(attribute);
            qsizetype k = j;
            while (k < n && isSpaceTabOrLineBreak(data[k]))
                ++k;
            if (k >= n || data[k] != u'=')
                continue;
            ++k;
            while (k < n && isSpaceTabOrLineBreak(data[k]))
                ++k;
            qsizetype valueStart = k;
            qsizetype valueEnd;
            if (k < n && (data[k] == u'"' || data[k] == u'\'')) {
                const qsizetype close = out.indexOf(QChar(data[k]), k + 1);
                valueStart = k + 1;
                valueEnd = close < 0 ? n : close;
                j = close < 0 ? n : close + 1;
            } else {
                while (k < n && !isSpaceTabOrLineBreak(data[k]) && data[k] != u'>')
                    ++k;
                valueEnd = k;
                j = k;
            }
            if (!keep)
                LowerRange(data, valueStart, valueEnd);
        }
        i = j < n ? j + 1 : n;
        const bool endTag = data[nameStart - 1] == u'/';
        if (!declaration && !endTag
            && (tagName.compare(u"script", Qt::CaseInsensitive) == 0 || tagName.compare(u"style", Qt::CaseInsensitive) == 0))
            i = RawContentEnd(out, i, tagName.toLower());
    }
    return out;
}

QString ApplyTagCase(const QString& markup, bool asIs)
{
    if (asIs || prefs.TagCase == 1)
        return markup;
    return LowerCaseMarkup(markup);
}

QString FormatAttribute(const QString& name, const QString& value)
{
    const QString cased = prefs.TagCase == 1 ? name.toUpper() : name.toLower();
    return cased + u'"' + QuotedAttributeValue(name, value) + u'"';
}

namespace {
// Attributes whose values are addresses: a double quotation mark in them is
// written as an address writes it, "%22".
bool HoldsAddress(QStringView attribute)
{
    static const QStringList addresses = {u"href"_s,     u"src"_s,     u"lowsrc"_s,   u"dynsrc"_s,
                                          u"background"_s, u"action"_s, u"codebase"_s, u"archive"_s,
                                          u"data"_s,     u"longdesc"_s, u"cite"_s};
    for (const QString& name : addresses)
        if (attribute.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The bare name of an attribute written with its blanks and "=" (" SRC=").
QStringView BareAttributeName(QStringView attribute)
{
    attribute = attribute.trimmed();
    if (attribute.endsWith(u'='))
        attribute.chop(1);
    // "<input type=" names the attribute after the element.
    const qsizetype blank = attribute.lastIndexOf(u' ');
    return (blank >= 0 ? attribute.sliced(blank + 1) : attribute).trimmed();
}
} // namespace

QString TextInsideElement(const QString& text, QLatin1StringView element)
{
    const QString endTag = u"</"_s + element;
    QString inside = text;
    for (qsizetype at = inside.indexOf(endTag, 0, Qt::CaseInsensitive); at >= 0;
         at = inside.indexOf(endTag, at + 4, Qt::CaseInsensitive))
        inside.replace(at, 1, u"&lt;"_s);
    return inside;
}

QString QuotedAttributeValue(QStringView attribute, const QString& value)
{
    if (!value.contains(u'"'))
        return value;
    QString quoted = value;
    return quoted.replace(u'"', HoldsAddress(BareAttributeName(attribute)) ? u"%22"_s : u"&quot;"_s);
}

QString TypedAttributeValue(const QString& value)
{
    if (!value.contains(u'&'))
        return value;
    QString typed = value;
    return typed.replace(u"&quot;"_s, u"\""_s, Qt::CaseInsensitive);
}

void EmptyUndoBuffer()
{
    if (TextControl* box = HostDocuments().ActiveTextBox())
        box->EmptyUndoBuffer();
}

void InsertTag(const QString& text, bool asIs)
{
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        box->EmptyUndoBuffer();
        box->setSelText(ApplyTagCase(text, asIs));
        box->setFocus();
    }
    shared.EditTagMode = 0;
}

void InsertTagPair(const QString& startText, const QString& endText, bool asIs)
{
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        box->EmptyUndoBuffer();
        // Line breaks as the control puts them in, so that the caret lands where counted.
        const QString start = box->WithTypedLineBreaks(ApplyTagCase(startText, asIs));
        const QString end = box->WithTypedLineBreaks(ApplyTagCase(endText, asIs));
        const int selected = box->SelLength();
        if (selected == 0) {
            box->setSelText(start + end);
            box->setFocus();
            box->setSelStart(box->SelStart() - static_cast<int>(end.size()));
        } else if (shared.EditTagMode == 1) {
            box->setSelText(start);   // the selection is the tag being edited
        } else {
            // The selection stays as it is, its line breaks too (a text kept
            // with its file's breaks may hold any kind): the tags go in on
            // either side of it, as one undo step, and it is selected again.
            const int inner = box->SelStart();
            {
                const UndoStep step(box);
                box->setSelStart(inner + selected);
                box->setSelText(end);
                box->setSelStart(inner);
                box->setSelText(start);
            }
            box->setSelStart(inner + static_cast<int>(start.size()));
            box->setSelLength(selected);
            box->setFocus();
        }
    }
    shared.RepeatStartTag = startText;
    shared.RepeatEndTag = endText;
    shared.EditTagMode = 0;
}

qsizetype HtmlStartTagEnd(const QString& text)
{
    static const QRegularExpression start(QStringLiteral("<html(?=[\\s>/])"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = start.match(text);
    if (!match.hasMatch())
        return -1;
    const qsizetype end = QuotedTagEnd(text, match.capturedEnd());
    return end < 0 ? -1 : end + 1;
}

qsizetype QuotedTagEnd(const QString& text, qsizetype from)
{
    char16_t quote = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return -1;
}

bool InsertHeadAndBodyCode(QString& headCode, QString& bodyCode)
{
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box)
        return false;
    const int caret = box->SelStart();
    const int selected = box->SelLength();

    // The body and the head part are one edit: one Undo takes both back.
    const UndoStep step(box);

    if (!bodyCode.isEmpty() && shared.EditTagMode == 1 && selected > 0) {
        // A tag being edited is replaced where it stands, also right after
        // the BODY start tag or in a page without a body.
        box->setSelText(bodyCode);
    } else if (!bodyCode.isEmpty()) {
        const QString text = box->Text();
        const qsizetype body = text.indexOf(QLatin1String("<BODY"), 0, Qt::CaseInsensitive);
        if (body < 0)
            return false;
        // 1-based positions of the BODY start tag's ">" (a ">" in a quoted
        // value, an onLoad script say, does not end it) and of "</BODY";
        // a body whose end tag is left out runs to the end of the text.
        qsizetype quotedEnd = QuotedTagEnd(text, body);
        if (quotedEnd < 0)
            quotedEnd = text.indexOf(u'>', body);
        const qsizetype tagEnd = quotedEnd + 1;
        const qsizetype close = text.indexOf(QLatin1String("</BODY"), body, Qt::CaseInsensitive);
        const qsizetype bodyEnd = close < 0 ? text.size() + 1 : close + 1;
        if (caret > tagEnd && caret < bodyEnd) {
            box->setSelStart(caret);
            box->setSelLength(selected);
        } else {
            box->setSelStart(static_cast<int>(tagEnd));
            bodyCode = kCrLf + kCrLf + bodyCode;
        }
        box->setSelText(bodyCode);
    }

    if (!headCode.isEmpty()) {
        const HeadInsertion head = HeadCodeInsertion(box->Text(), headCode);
        box->setSelStart(static_cast<int>(head.position));
        box->setSelColor(0);
        box->setSelText(head.text);
    }
    return true;
}

void InsertHeadAndBodyCodeAnywhere(QString& headCode, QString& bodyCode)
{
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box)
        return;
    const UndoStep step(box);
    if (InsertHeadAndBodyCode(headCode, bodyCode))
        return;
    // No BODY start tag to put the body part after: it goes where the caret is.
    box->setSelText(bodyCode);
    if (!headCode.isEmpty()) {
        QString noBody;
        InsertHeadAndBodyCode(headCode, noBody);
    }
}

HeadInsertion HeadCodeInsertion(const QString& text, QString& headCode)
{
    HeadInsertion head;
    const qsizetype headEnd = text.indexOf(QLatin1String("</HEAD>"), 0, Qt::CaseInsensitive);
    if (headEnd > 0) {
        head.position = headEnd;
        head.text = kCrLf + headCode;
    } else if (const qsizetype htmlEnd = HtmlStartTagEnd(text); htmlEnd >= 0) {
        head.position = htmlEnd;
        headCode = kCrLf + QStringLiteral("<HEAD>") + kCrLf + headCode + kCrLf + QStringLiteral("</HEAD>");
        head.text = kCrLf + headCode;
    } else {
        // No HTML start tag: the new section opens the text, on lines of its own.
        head.position = 0;
        headCode = QStringLiteral("<HEAD>") + kCrLf + headCode + kCrLf + QStringLiteral("</HEAD>") + kCrLf;
        head.text = headCode;
    }
    return head;
}

QString EscapeForScriptString(const QString& text, bool insideQuotedAttribute, QChar quote)
{
    QString escaped;
    escaped.reserve(text.size());
    QChar previous;
    for (const QChar c : text) {
        if (c == u'\\' || c == quote || (c == u'/' && previous == u'<'))
            escaped += u'\\';
        if (insideQuotedAttribute && c == u'"')
            escaped += u"&quot;"_s;
        else
            escaped += c;
        previous = c;
    }
    return escaped;
}
