#include "core/Insertion.h"

#include "core/AppHost.h"
#include "core/Preferences.h"
#include "core/RichTextBox.h"
#include "core/SharedState.h"
#include "core/TextPositions.h"

#include <QRegularExpression>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
} // namespace

QString LowerCaseMarkup(const QString& markup)
{
    QString out = markup;
    char16_t* data = reinterpret_cast<char16_t*>(out.data());
    bool inTag = false;
    char16_t quote = 0;
    char16_t lastNonBlank = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = data[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            lastNonBlank = c;
            continue;
        }
        if (inTag) {
            if (c == u'>')
                inTag = false;
            else if (c == u'"' || (c == u'\'' && lastNonBlank == u'='))
                quote = c;
        } else if (c == u'<') {
            inTag = true;
        }
        if (!isBlank(c))
            lastNonBlank = c;
        if (!quote)
            data[i] = QChar::toLower(c);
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
    return cased + u'"' + value + u'"';
}

void EmptyUndoBuffer()
{
    if (RichTextBox* box = Host().ActiveTextBox())
        box->EmptyUndoBuffer();
}

void InsertTag(const QString& text, bool asIs)
{
    if (RichTextBox* box = Host().ActiveTextBox()) {
        box->EmptyUndoBuffer();
        box->setSelText(ApplyTagCase(text, asIs));
        box->setFocus();
    }
    shared.EditTagMode = 0;
}

void InsertTagPair(const QString& startText, const QString& endText, bool asIs)
{
    if (RichTextBox* box = Host().ActiveTextBox()) {
        box->EmptyUndoBuffer();
        // Line breaks as the control stores them, so that the caret lands where counted.
        const QString start = TextPositions::NormalizeLineBreaks(ApplyTagCase(startText, asIs));
        const QString end = TextPositions::NormalizeLineBreaks(ApplyTagCase(endText, asIs));
        const int selected = box->SelLength();
        if (selected == 0) {
            box->setSelText(start + end);
            box->setFocus();
            box->setSelStart(box->SelStart() - static_cast<int>(end.size()));
        } else if (shared.EditTagMode == 1) {
            box->setSelText(start);   // the selection is the tag being edited
        } else {
            const QString inner = box->SelText();
            box->setSelText(start + inner + end);
            box->setSelStart(box->SelStart() - static_cast<int>(inner.size() + end.size()));
            box->setSelLength(static_cast<int>(inner.size()));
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
    char16_t quote = 0;
    for (qsizetype i = match.capturedEnd(); i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return -1;
}

bool InsertHeadAndBodyCode(QString& headCode, QString& bodyCode)
{
    RichTextBox* box = Host().ActiveTextBox();
    if (!box)
        return false;
    const int caret = box->SelStart();
    const int selected = box->SelLength();

    if (!bodyCode.isEmpty()) {
        const QString text = box->Text();
        const qsizetype body = text.indexOf(QLatin1String("<BODY"), 0, Qt::CaseInsensitive);
        if (body < 0)
            return false;
        // 1-based positions of the BODY start tag's ">" and of "</BODY" (0: none).
        const qsizetype tagEnd = text.indexOf(u'>', body) + 1;
        const qsizetype bodyEnd = text.indexOf(QLatin1String("</BODY"), body, Qt::CaseInsensitive) + 1;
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
        const QString text = box->Text();
        const qsizetype headEnd = text.indexOf(QLatin1String("</HEAD>"), 0, Qt::CaseInsensitive);
        QString inserted;
        if (headEnd > 0) {
            box->setSelStart(static_cast<int>(headEnd));
            inserted = kCrLf + headCode;
        } else if (const qsizetype htmlEnd = HtmlStartTagEnd(text); htmlEnd >= 0) {
            box->setSelStart(static_cast<int>(htmlEnd));
            headCode = kCrLf + QStringLiteral("<HEAD>") + kCrLf + headCode + kCrLf + QStringLiteral("</HEAD>");
            inserted = kCrLf + headCode;
        } else {
            // No HTML start tag: the new section opens the text, on lines of its own.
            box->setSelStart(0);
            headCode = QStringLiteral("<HEAD>") + kCrLf + headCode + kCrLf + QStringLiteral("</HEAD>") + kCrLf;
            inserted = headCode;
        }
        box->setSelColor(0);
        box->setSelText(inserted);
    }
    return true;
}
