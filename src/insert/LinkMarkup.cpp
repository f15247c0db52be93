#include "insert/LinkMarkup.h"

#include "core/Insertion.h"
#include "editor/EditTag.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
const QString kHttp = u"http://"_s;

QString cased(const QString& text, bool upperCase)
{
    return upperCase ? text.toUpper() : text.toLower();
}

// One attribute: the name (with its leading blank and "=") in the tag case,
// the value in double quotes as typed (QuotedAttributeValue).
QString casedAttribute(const QString& name, const QString& value, bool upperCase)
{
    return cased(name, upperCase) + u'"' + QuotedAttributeValue(name, value) + u'"';
}

// The status text as a script string between single quotes, inside an
// attribute between double quotes: an apostrophe or a backslash would end or
// bend the string, a double quotation mark the attribute.
QString statusScriptString(const QString& text)
{
    return EscapeForScriptString(text, true);
}

// The text a script string stands for (the reverse of statusScriptString;
// the attribute reader has already read "&quot;" back).
QString statusTextFromScript(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

// The text of a "window.status='...'; return true" script, or nothing.
bool statusTextOf(const QString& script, QString* text)
{
    static const QRegularExpression status(
        u"^\\s*window\\.status\\s*=\\s*'(.*)'\\s*;\\s*return\\s+true\\s*;?\\s*$"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = status.match(script);
    if (!match.hasMatch())
        return false;
    *text = statusTextFromScript(match.captured(1));
    return true;
}
} // namespace

LinkProblem HyperlinkProblem(const HyperlinkFields& fields)
{
    if (fields.text.isEmpty())
        return {u"Please enter text to be linked in the box below."_s, LinkBox::LinkText};
    if (fields.url.isEmpty() && !fields.toAnchor)
        return {u"Please enter the URL you wish to link to."_s, LinkBox::Url};
    if (fields.url == kHttp && !fields.toAnchor)
        return {u"Please enter Web site to be linked in the appropriate box"_s, LinkBox::Url};
    if (fields.toAnchor && fields.url != kHttp && fields.bookmark.isEmpty())
        return {u"Please enter the bookmark name you wish to link to."_s, LinkBox::Bookmark};
    return {};
}

bool LinksWithinPage(const HyperlinkFields& fields)
{
    return fields.toAnchor && fields.url == kHttp;
}

QString HyperlinkAddress(const HyperlinkFields& fields)
{
    if (LinksWithinPage(fields))
        return u'#' + fields.bookmark;
    if (fields.toAnchor && !fields.bookmark.isEmpty())
        return fields.url + u'#' + fields.bookmark;
    return fields.url;
}

QString HyperlinkElement(const HyperlinkFields& fields, bool upperCase)
{
    QString element = casedAttribute(u"<a href="_s, HyperlinkAddress(fields), upperCase);
    if (!fields.target.isEmpty())
        element += casedAttribute(u" target="_s, fields.target, upperCase);
    QString others = fields.otherAttributes;
    if (!fields.statusText.isEmpty()) {
        element += u" OnMouseOver=\"window.status='"_s + statusScriptString(fields.statusText) + u"'; return true\""_s;
        element += u" OnMouseOut=\"window.status=' '; return true\""_s;
        // The new scripts take the place of any the edited link had.
        others = OtherAttributes(u"A"_s + others, {u"onmouseover"_s, u"onmouseout"_s});
    }
    if (!fields.toolTip.isEmpty())
        element += casedAttribute(u" title="_s, fields.toolTip, upperCase);
    element += others + u'>' + fields.text + cased(u"</a>"_s, upperCase);
    return element;
}

HyperlinkFields HyperlinkFieldsFromElement(const QString& element)
{
    HyperlinkFields fields;
    const QString text = element.startsWith(u'<') ? element.mid(1) : element;
    const qsizetype end = QuotedTagEnd(text);
    const QString startTag = end < 0 ? text : text.left(end + 1);
    if (end >= 0) {
        QString inner = text.mid(end + 1);
        const qsizetype close = inner.lastIndexOf(u"</a"_s, -1, Qt::CaseInsensitive);
        if (close >= 0)
            inner.truncate(close);
        fields.text = inner;
    }

    QStringList known = {u"href"_s, u"target"_s, u"title"_s};
    fields.url = ParseTag(startTag, u"href"_s);
    fields.target = ParseTag(startTag, u"target"_s);
    fields.toolTip = ParseTag(startTag, u"title"_s);
    if (statusTextOf(ParseTag(startTag, u"onmouseover"_s), &fields.statusText)) {
        QString cleared;
        // The status text's own pair of scripts; any other OnMouseOut is kept.
        if (statusTextOf(ParseTag(startTag, u"onmouseout"_s), &cleared))
            known << u"onmouseout"_s;
        known << u"onmouseover"_s;
    }
    fields.otherAttributes = OtherAttributes(startTag, known);
    return fields;
}

LinkProblem AnchorProblem(const QString& name)
{
    if (name.isEmpty())
        return {u"Please enter Anchor/Bookmark name in the box below."_s, LinkBox::AnchorName};
    return {};
}

QString AnchorElement(const QString& name, const QString& text, bool upperCase)
{
    return casedAttribute(u"<a name="_s, name, upperCase) + u'>' + text + cased(u"</a>"_s, upperCase);
}

LinkProblem MailToProblem(const QString& address, const QString& text)
{
    if (address.isEmpty())
        return {u"Please enter Email Address in the box below."_s, LinkBox::Email};
    if (text.isEmpty())
        return {u"Please enter Text to link to your Email Address in the box below."_s, LinkBox::EmailText};
    return {};
}

QString MailToAddress(const QString& address, const QString& subject)
{
    // Besides letters, digits and "-._~": in the address the characters an
    // address may hold unencoded, in the subject those a header value may.
    QString href = u"mailto:"_s + QString::fromLatin1(QUrl::toPercentEncoding(address, "!$&'()*+,;=:@"));
    const QString trimmed = subject.trimmed();
    if (!trimmed.isEmpty())
        href += u"?subject="_s + QString::fromLatin1(QUrl::toPercentEncoding(trimmed, "!$'()*,;:@"));
    return href;
}

QString MailToElement(const QString& address, const QString& text, const QString& subject, bool upperCase)
{
    return casedAttribute(u"<a href="_s, MailToAddress(address, subject), upperCase) + u'>' + text
        + cased(u"</a>"_s, upperCase);
}
