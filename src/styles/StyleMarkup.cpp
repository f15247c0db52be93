/*
 * Produces the HTML text the style tools insert or show. That means an inline style attribute or
 * span, a class or ID span or div for a named rule, and preview pages for the builder and the
 * manager. The markup builders are plain string functions of their arguments.
 * ActiveDocumentIsStyleSheet and ActiveStyleSheet read the host's active document, and
 * ShowStylePreview writes a file. Both insertion builders share CaretInsideTag: with nothing
 * selected, the caret's position decides between a whole element and bare attribute text.
 */
#include "styles/StyleMarkup.h"

#include "core/BrowserLaunch.h"
#include "core/DocumentHost.h"
#include "core/Folders.h"
#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/SharedState.h"
#include "core/TextControl.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"

namespace {

QString quoteSafe(const QString& text)
{
    return QuotedAttributeValue(u"style", text);
}

QString escapeHtml(const QString& text)
{
    return text.toHtmlEscaped();
}

// Text that goes inside a STYLE element must not end it.
QString withoutStyleEnd(QString text)
{
    // Each search restarts at 0 because a removal can join a new end tag. "</</stylestyle" loses
    // its inner "</style" and becomes "</style", which the next pass removes, leaving "".
    for (qsizetype at = text.indexOf(QLatin1String("</style"), 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(QLatin1String("</style"), 0, Qt::CaseInsensitive))
        text.remove(at, 7);
    return text;
}
} // namespace

bool CaretInsideTag(const QString& textBeforeCaret)
{
    // The caret is inside a tag when the last < comes after the last >. "<p cla" gives 0 > -1,
    // which is true; text with neither character gives -1 > -1, which is false.
    return textBeforeCaret.lastIndexOf(u'<') > textBeforeCaret.lastIndexOf(u'>');
}

QString InlineStyleMarkup(const QString& declarations, const QString& selectedText, const QString& textBeforeCaret)
{
    const QString value = quoteSafe(declarations);
    if (!selectedText.isEmpty())
        return QStringLiteral("<span style=\"") + value + QStringLiteral("\">") + selectedText + QStringLiteral("</span>");
    // Inside an open tag only the attribute is inserted, padded with a space on each side so it
    // does not join neighbouring attribute text.
    if (CaretInsideTag(textBeforeCaret))
        return QStringLiteral(" style=\"") + value + QStringLiteral("\" ");
    return QStringLiteral("<span style=\"") + value + QStringLiteral("\"></span>");
}

QString ApplyStyleMarkup(const QString& styleName, int option, const QString& selectedText,
                         const QString& textBeforeCaret)
{
    // A leading # selects an id attribute and a leading . a class attribute, and the prefix is
    // dropped. A name with neither becomes a class as it stands.
    QString name = styleName;
    QString attribute = QStringLiteral(" class=");
    if (name.startsWith(u'#')) {
        attribute = QStringLiteral(" id=");
        name.remove(0, 1);
    } else if (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    QString element;
    // Options 0 and 2 both use span, and any other option yields empty markup. For "#top", option
    // 1 and selection "Hi", the result is <div id= followed by the quoted top, then >Hi</div>.
    if (option == 1)
        element = QStringLiteral("div");
    else if (option == 0 || option == 2)
        element = QStringLiteral("span");
    else
        return QString();
    const QString quoted = u'"' + quoteSafe(name) + u'"';
    if (!selectedText.isEmpty())
        return u'<' + element + attribute + quoted + u'>' + selectedText + QStringLiteral("</") + element + u'>';
    if (CaretInsideTag(textBeforeCaret))
        return attribute + quoted + u' ';
    return u'<' + element + attribute + quoted + QStringLiteral("></") + element + u'>';
}

bool ActiveDocumentIsStyleSheet()
{
    // A new style-sheet document shows the style manager while it is being
    // created, before it has a name of its own.
    return IsStyleSheetCaption(HostDocuments().ActiveCaption()) || shared.CreatingNewDocument == 1;
}

StyleSheet ActiveStyleSheet()
{
    const TextControl* box = HostDocuments().ActiveTextBox();
    // With no active text box an empty StyleSheet is returned. The second argument is true for web
    // pages and false for style-sheet documents.
    return box ? GetStyleSheet(box->Text(), !ActiveDocumentIsStyleSheet()) : StyleSheet{};
}

QString BuilderPreviewPage(const QString& selector, const QString& declarations)
{
    // The prefix is dropped and the name is always used as a class selector, so an ID rule
    // previews too. The name is escaped for the attribute and stripped of STYLE end tags for the
    // CSS.
    QString name = selector;
    if (name.startsWith(u'.') || name.startsWith(u'#'))
        name.remove(0, 1);
    return QStringLiteral("<html><head><style>") + kCrLf + u'.' + withoutStyleEnd(name) + QStringLiteral(" {")
        + withoutStyleEnd(declarations) + QStringLiteral("}</style></head><body>") + QStringLiteral("<span")
        + QStringLiteral(" class=") + u'"' + escapeHtml(name) + u'"' + QStringLiteral(">This is a preview of your style</span>")
        + QStringLiteral("</body></html>");
}

QString ManagerPreviewPage(const StyleRuleCollection& styles)
{
    QString head = QStringLiteral("<html><head><style>") + kCrLf;
    QString body = QStringLiteral("</style></head><body>");
    for (const StyleRule& style : styles) {
        const QString& name = style.StyleName;
        const QString definition = withoutStyleEnd(style.Definition);
        // Class and ID rules both become class selectors, each with a sample span. Element rules
        // keep their selector and show through the sample body content appended below.
        if (name.startsWith(u'#') || name.startsWith(u'.')) {
            const QString className = name.mid(1);
            head += u'.' + withoutStyleEnd(className) + u'{' + definition + u'}' + kCrLf;
            body += QStringLiteral("<span class=") + u'"' + escapeHtml(className) + u'"'
                + QStringLiteral(">This is a preview of ") + escapeHtml(name) + QStringLiteral("</span><br><br>") + kCrLf;
        } else {
            head += withoutStyleEnd(name) + u'{' + definition + u'}' + kCrLf;
        }
    }
    body += QStringLiteral("<hr>Body text<br><br>") + QStringLiteral("<p>Paragraph text<p>")
        + QStringLiteral("<a href=#>Hyperlink text</a><br><br>")
        + QStringLiteral("<ul><li>Bulleted List item 1<li>Bulleted List item 2</ul><br> <ol><li>Numbered List item 1<li>Numbered List item 2</ol><br>")
        + QStringLiteral("<table border=1><tr><th>Table header</th></tr><tr><td>Table data</td></tr></table>");
    return head + body + QStringLiteral("</body></html>");
}

QString StylePreviewPath()
{
    return UserDataPath(QStringLiteral("cssprev.htm"));
}

void ShowStylePreview(const QString& page)
{
    const QString path = StylePreviewPath();
    // The preview is written as UTF-8 to one fixed file, replaced on every preview. A failed write
    // shows the error and opens nothing.
    TextEncoding encoding = TextEncoding::Utf8;
    const FileError error = WriteDocumentFile(path, page, encoding);
    if (!error.ok()) {
        Ui::MsgBox(FileErrorMessage(error), MbExclamation);
        return;
    }
    ShowWrittenPageInBrowser(path, QStringLiteral("The style preview"));
}
