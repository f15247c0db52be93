/*
 * Builds new untitled documents from fixed skeleton texts and runs the Templates dialog that leads
 * to them. NewDocument takes a blank window from NewBlankDocument and fills it with the head and
 * tail skeleton of the kind, or opens the dialog that fills an XML or CSS document. It then clears
 * Undo and the modified mark, colours the text when the preferences say so, and places the caret
 * CaretStepBack characters before the end. The Templates dialog lists the .cvt files of the
 * template folder and opens the chosen one, or an HTMLTemplate page when none is chosen.
 */
#include "editor/NewDocuments.h"

#include "core/AppHost.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogParts.h"
#include "core/DialogRegistry.h"
#include "core/Folders.h"
#include "core/LineBreaks.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/RecentFiles.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kTitle = QStringLiteral("Document Title should be typed here");
}

QString GeneratorText()
{
    return QStringLiteral("Corvane for Windows - http://www.corvane.example/");
}

QString HtmlSkeletonHead(bool upperCase, const QDateTime& now)
{
    const QString date = LongDateText(now.date());
    const QString time = TimeTextTwoDigitHour(now.time());
    const QString doctype = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\" \"http://www.w3.org/TR/REC-html40/loose.dtd\">");
    if (upperCase) {
        return doctype + kCrLf + kCrLf + QStringLiteral("<HTML>") + kCrLf + kCrLf + QStringLiteral("<HEAD>") + kCrLf
            + QStringLiteral("\t<TITLE>") + kTitle + QStringLiteral("</TITLE>") + kCrLf
            + QStringLiteral("\t<META Name=\"Generator\" Value=\"") + GeneratorText() + QStringLiteral("\">") + kCrLf
            + QStringLiteral("</HEAD>") + kCrLf + kCrLf + kCrLf
            + QStringLiteral("<!-- Created on ") + date + QStringLiteral(" at ") + time + QStringLiteral(" -->") + kCrLf
            + kCrLf + QStringLiteral("<BODY>");
    }
    // In lower case the whole rest of the head goes through toLower, not only the tags: the title
    // text, the generator text, the date and the time are lowered too. The document type line
    // stays as written.
    const QString cased = (QStringLiteral("\t<title>") + kTitle + QStringLiteral("</title>") + kCrLf
                           + QStringLiteral("\t<meta name=\"generator\" value=\"") + GeneratorText() + QStringLiteral("\">") + kCrLf
                           + QStringLiteral("</head>") + kCrLf + kCrLf + kCrLf
                           + QStringLiteral("<!-- created on ") + date + QStringLiteral("at ") + time + QStringLiteral(" -->") + kCrLf
                           + kCrLf + QStringLiteral("<body>")).toLower();
    return doctype + kCrLf + kCrLf + QStringLiteral("<html>") + kCrLf + QStringLiteral("<head>") + kCrLf + cased;
}

QString HtmlSkeletonTail(bool upperCase)
{
    // Four CR LF pairs, 8 characters, come before the end tags, so the tail is 8 + 7 + 2 + 7 = 24
    // characters in all, which CaretStepBack relies on.
    return kCrLf + kCrLf + kCrLf + kCrLf + (upperCase ? QStringLiteral("</BODY>") : QStringLiteral("</body>")) + kCrLf
        + (upperCase ? QStringLiteral("</HTML>") : QStringLiteral("</html>"));
}

QString AspSkeletonHead()
{
    return QStringLiteral("<%@ Language=VBScript %>") + kCrLf + QStringLiteral("<html>") + kCrLf + QStringLiteral("<head>") + kCrLf
        + QStringLiteral("\t\t<meta name=\"generator\" Content=\"Corvane created by Halvern Software\">") + kCrLf
        + QStringLiteral("</head>") + kCrLf + kCrLf + QStringLiteral("<body>");
}

QString AspSkeletonTail()
{
    return kCrLf + kCrLf + kCrLf + kCrLf + QStringLiteral("</body>") + kCrLf + QStringLiteral("</html>");
}

QString XslSkeleton()
{
    // The namespace is declared with xmlns: without it the xsl prefix is unbound
    // and no processor accepts the style sheet.
    return QStringLiteral("<?xml version=\"1.0\" ?>") + kCrLf
        + QStringLiteral("<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/TR/WD-xsl\">") + kCrLf + kCrLf
        + QStringLiteral("<xsl:template match=\"/\">") + kCrLf + kCrLf + kCrLf
        + QStringLiteral("</xsl:template>") + kCrLf + QStringLiteral("</xsl:stylesheet>");
}

int CaretStepBack(const QString& kind)
{
    // The HTML and ASP tails are both 24 characters long, so stepping back 22 leaves the caret
    // after the first CR LF, at the start of the empty line below the BODY start tag.
    if (kind == QLatin1String("HTML") || kind == QLatin1String("HTMLTemplate") || kind == QLatin1String("ASP"))
        return 22;
    if (kind == QLatin1String("XSL"))
        return 37;
    if (kind == QLatin1String("XML"))
        return 1;
    return 0;
}

DocumentWindow* NewDocument(const QString& kind)
{
    if (AnyDocumentsOpen())
        if (DocumentWindow* active = ActiveForm())
            active->setFocus();
    // This flag is held at 1 for the whole creation and set back to 0 before the menus are
    // reloaded. The body tag text is cleared before the new window exists.
    shared.CreatingNewDocument = 1;
    shared.BodyTagText.clear();
    DocumentWindow* form = NewBlankDocument();
    TextControl* text = form->textControl();
    text->setFocus();
    shared.NewDocumentTitle = kTitle;

    auto setHeadThenTail = [text](const QString& head, const QString& tail) {
        // The tail goes in by replacing an empty selection at the end, after the head has been set
        // as the whole text.
        text->setText(head);
        text->setSelStart(text->TextLength());
        text->setSelText(tail);
    };
    if (kind == QLatin1String("HTML") || kind == QLatin1String("HTMLTemplate")) {
        // With the blank-document preference an HTML page stays empty, and its caret then falls
        // back to position 0 below.
        if (prefs.BlankNewDoc != 1) {
            const bool upper = prefs.TagCase == 1;
            setHeadThenTail(HtmlSkeletonHead(upper, Now()), HtmlSkeletonTail(upper));
        }
    } else if (kind == QLatin1String("ASP")) {
        setHeadThenTail(AspSkeletonHead(), AspSkeletonTail());
    } else if (kind == QLatin1String("XML")) {
        Dialogs::Open(DialogName::XmlDocument);
    } else if (kind == QLatin1String("XSL")) {
        text->setText(XslSkeleton());
    } else if (kind == QLatin1String("CSS")) {
        Dialogs::Open(DialogName::StyleManager, DialogArg::Mode(1));
    }
    // The buffer is emptied after the skeleton is in, so that Undo cannot take the skeleton out
    // again.
    text->EmptyUndoBuffer();
    // Before the page is shown: a key typed meanwhile is a change of the user's.
    form->SetModified(false);
    if (prefs.ColorTags == 1)
        ColorizeNewText(*form);
    const int end = text->TextLength();
    const int caret = end - CaretStepBack(kind);
    // A step longer than the text, as on an empty page (0 - 22 = -22), puts the caret at the end
    // instead of at a negative position.
    text->setSelStart(caret >= 0 ? caret : end);
    // The status bar shows the line the caret was put on, not where the skeleton's insertion left it.
    if (ActiveForm() == form)
        form->ShowCaretLine();
    shared.CreatingNewDocument = 0;
    LoadRecentFileMenu();
    LoadProjectMenu();
    return form;
}

QString TemplateFolder()
{
    return ResourcePath(QStringLiteral("templates"));
}

// ---- the Templates dialog ---------------------------------------------

TemplatesDialog::TemplatesDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Templates"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Select a template and click OK to open:"), this);
    label->setObjectName(CaptionLabel);
    templateList = new QListWidget(this);
    templateList->setObjectName(TemplateList);
    // Only files ending in .cvt are listed, sorted by name. Each name is shown as it is, and the
    // same name is joined to the template folder when it is opened.
    const QStringList names = QDir(TemplateFolder()).entryList({QStringLiteral("*.cvt")}, QDir::Files, QDir::Name);
    templateList->addItems(names);
    // The list opens with nothing chosen, so that OK makes the default new
    // page: it has no current entry either, or taking the focus would put the
    // focus mark on the first one. Down or Home chooses the first template.
    // What the list shows as chosen is what OK opens: the entry that takes
    // the focus mark is selected with it.
    templateList->setSelectionMode(QAbstractItemView::SingleSelection);
    templateList->setCurrentIndex(QModelIndex());
    connect(templateList->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // Whenever keys or clicks move the current entry, this selects that entry alone, so the
        // current and the selected entry stay the same one.
        if (current.isValid() && !templateList->selectionModel()->isSelected(current))
            templateList->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    });
    // OK and Cancel; the dialog has no help topic of its own.
    const DialogButtonRow buttons = MakeDialogButtonRow(this, 0, QStringLiteral("&OK"), QStringLiteral("&Cancel"), QString());
    buttons.ok->setObjectName(OkButton);
    buttons.cancel->setObjectName(CancelButton);
    layout->addWidget(label);
    layout->addWidget(templateList);
    layout->addLayout(buttons.layout);
    connect(buttons.ok, &QPushButton::clicked, this, &TemplatesDialog::openChosenTemplate);
    connect(templateList, &QListWidget::itemDoubleClicked, this, &TemplatesDialog::openClickedTemplate);
}

void TemplatesDialog::openTemplate(const QString& name)
{
    OpenDocumentFile(JoinPath(TemplateFolder(), name));
}

void TemplatesDialog::openChosenTemplate()
{
    QListWidgetItem* selected = templateList->currentItem();
    // No entry, or a current entry that is not selected, means no choice: the dialog closes and a
    // new HTMLTemplate page is made.
    if (!selected || !selected->isSelected()) {
        accept();
        NewDocument(QStringLiteral("HTMLTemplate"));
        return;
    }
    // The name is read before accept, and the dialog closes before the document opens.
    const QString name = selected->text();
    accept();
    openTemplate(name);
}

void TemplatesDialog::openClickedTemplate()
{
    // Opens whatever entry is current when the double click arrives; with no current entry nothing
    // happens.
    if (QListWidgetItem* item = templateList->currentItem()) {
        const QString name = item->text();
        accept();
        openTemplate(name);
    }
}

void ShowTemplatesDialog()
{
    // The dialog lives on the stack under the main window and runs modally; it is destroyed when
    // this function returns.
    TemplatesDialog dialog(Host().MainWidget());
    Ui::ExecDialog(dialog);
}
