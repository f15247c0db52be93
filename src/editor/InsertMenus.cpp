// The document window's Insert and Format menus.

#include "editor/InsertMenus.h"

#include "core/Colorize.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DocumentHost.h"
#include "core/Insertion.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/MenuItems.h"
#include "editor/SaveWarningDialog.h"

#include <QAction>
#include <QMenu>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString itemName(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// An item that wraps the selection in a tag pair.
QAction* pairItem(DocumentWindow& form, QMenu* menu, const QString& name, const QString& caption, const QString& start,
                  const QString& end, const QKeySequence& shortcut = {})
{
    return form.AddItem(menu, name, caption, [start, end] { InsertTagPair(start, end, false); }, shortcut);
}

// An item that puts one tag in place of the selection.
QAction* tagItem(DocumentWindow& form, QMenu* menu, const QString& name, const QString& caption, const QString& tag,
                 bool asIs = false, const QKeySequence& shortcut = {})
{
    return form.AddItem(menu, name, caption, [tag, asIs] { InsertTag(tag, asIs); }, shortcut);
}

// A pair item whose tag texts follow from the tag name: "<NAME>" and "</NAME>".
QAction* namedPairItem(DocumentWindow& form, QMenu* menu, const QString& name, const QString& caption, const QString& tag,
                       const QKeySequence& shortcut = {})
{
    return pairItem(form, menu, name, caption, u'<' + tag + u'>', QStringLiteral("</") + tag + u'>', shortcut);
}

// Commands that insert paths relative to the page offer to save an untitled
// page first; Esc in that offer cancels the command.
std::function<bool()> saveWarningFirst()
{
    return [] { return SaveWarningCheck(); };
}

// ---- Insert menu -----------------------------------------------------------

void insertEmailLink()
{
    TextControl* box = HostDocuments().ActiveTextBox();
    // The dialog hands its link back.
    const QString selected = box ? box->SelText() : QString();
    InsertHandedBackCode(Dialogs::Ask(DialogName::frmMailTo, DialogArg::SelectedText(selected)));
    FocusActiveDocument();
}

} // namespace

void InsertHorizontalLine()
{
    // Without its dialog (switched off, or not part of the program) the item inserts a bare line.
    if (prefs.HRPropsBox != 1 || !Dialogs::IsRegistered(DialogName::frmHorizLine)) {
        InsertTag(QStringLiteral("<HR>"), false);
    } else {
        InsertHandedBackCode(Dialogs::Ask(DialogName::frmHorizLine));
    }
    FocusActiveDocument();
}

namespace {

void buildInsertMenu(DocumentWindow& form)
{
    QMenu* menu = form.insertMenu();
    DialogItem(form, menu, QStringLiteral("mnuPageProps"), QStringLiteral("Pa&ge Properties..."), DialogName::BGCOLOR);
    form.AddSeparator(menu);
    DialogItem(form, menu, QStringLiteral("mnuAnchor"), QStringLiteral("&Anchor/Bookmark target..."), DialogName::Anchor1);
    NamedItem(form.AddItem(menu, QStringLiteral("mnuEmailLink"), QStringLiteral("E&mail Link..."), [] { insertEmailLink(); }),
              DialogName::frmMailTo);
    GuardedDialogItem(form, menu, QStringLiteral("mnuHypertext"), QStringLiteral("H&yperLink..."), DialogName::frmHyperlink,
                      saveWarningFirst(), {}, QKeySequence(Qt::CTRL | Qt::Key_H));
    NamedItem(form.AddItem(menu, QStringLiteral("mnuHR"), QStringLiteral("Hori&zontal Line..."), [] { InsertHorizontalLine(); }),
              DialogName::frmHorizLine, false);
    GuardedDialogItem(form, menu, QStringLiteral("Graphics"), QStringLiteral("&Image..."), DialogName::frmImage, saveWarningFirst());
    DialogItem(form, menu, QStringLiteral("mnuJavaApplet"), QStringLiteral("&Java Applet..."), DialogName::Applet);

    QMenu* list = form.AddSubmenu(menu, QStringLiteral("List"), QStringLiteral("&List"));
    DialogItem(form, list, QStringLiteral("BulletList"), QStringLiteral("&Bulleted List..."), DialogName::Bulleted);
    DialogItem(form, list, QStringLiteral("DescriptList"), QStringLiteral("&Descriptive List..."), DialogName::Descriptive);
    DialogItem(form, list, QStringLiteral("NumList"), QStringLiteral("&Numbered List..."), DialogName::Numbered);
    form.AddSeparator(list);
    DialogItem(form, list, QStringLiteral("mnuListCnvrt"), QStringLiteral("&Convert Text To List..."), DialogName::Convert);
    tagItem(form, list, QStringLiteral("mnuListItem"), QStringLiteral("Li&st Item - <LI>"), QStringLiteral("<LI>"), false,
            QKeySequence(Qt::CTRL | Qt::Key_L));

    GuardedDialogItem(form, menu, QStringLiteral("mnuembed"), QStringLiteral("Sound/M&ultimedia Object..."), DialogName::EMBEDITEM,
                      saveWarningFirst());
    DialogItem(form, menu, QStringLiteral("mnuChars"), QStringLiteral("Special &Characters..."), DialogName::Vowels);

    QMenu* table = form.AddSubmenu(menu, QStringLiteral("mnuTable"), QStringLiteral("&Table"));
    DialogItem(form, table, QStringLiteral("mnuTableMaker"), QStringLiteral("&Table Wizard..."), DialogName::TableSizeForm);
    namedPairItem(form, table, QStringLiteral("mnuTableTable"), QStringLiteral("Ta&ble - <TABLE>"), QStringLiteral("TABLE"),
                  QKeySequence(Qt::CTRL | Qt::Key_T));
    namedPairItem(form, table, QStringLiteral("mnuTableData"), QStringLiteral("&Data - <TD>"), QStringLiteral("TD"),
                  QKeySequence(Qt::CTRL | Qt::Key_D));
    namedPairItem(form, table, QStringLiteral("mnuTableHeader"), QStringLiteral("&Header - <TH>"), QStringLiteral("TH"));
    namedPairItem(form, table, QStringLiteral("mnuTableRow"), QStringLiteral("&Row - <TR>"), QStringLiteral("TR"),
                  QKeySequence(Qt::CTRL | Qt::Key_R));
    form.AddSeparator(table);
    DialogItem(form, table, QStringLiteral("TblCnvrt"), QStringLiteral("Con&vert Text to Table..."), DialogName::Convert);

    form.AddSeparator(menu);
    DialogItem(form, menu, QStringLiteral("mnuForm"), QStringLiteral("&Form Wizard..."), DialogName::FormElement);
    NamedItem(form.AddItem(menu, QStringLiteral("mnuFrameMaker"), QStringLiteral("F&rame Wizard..."), [] { StartFrameWizard(); }),
              DialogName::Frames);
    GuardedDialogItem(form, menu, QStringLiteral("mnuImageMap"), QStringLiteral("Image Map &Wizard..."), DialogName::Usemap,
                      saveWarningFirst());
    form.AddSeparator(menu, QStringLiteral("sep4"));
    QMenu* scripting = form.AddSubmenu(menu, QStringLiteral("mnuScriptingMain"), QStringLiteral("&Scripting"));
    DialogItem(form, scripting, QStringLiteral("mnuScriptTags"), QStringLiteral("&Script tags..."), DialogName::frmScriptTags);
    DialogItem(form, menu, QStringLiteral("mnuSpecialEffectsMain"), QStringLiteral("S&pecial Effects..."),
               DialogName::frmSpecialEffects);
    DialogItem(form, menu, QStringLiteral("mnuDate"), QStringLiteral("&Date and Time stamp"), DialogName::DateTime);
}

// ---- Format menu -------------------------------------------------------------

struct TagRow {
    const char* caption;
    const char* tag;
};

void buildFormatMenu(DocumentWindow& form)
{
    QMenu* menu = form.formatMenu();
    DialogItem(form, menu, QStringLiteral("mnuFormatChar"), QStringLiteral("&Text..."), DialogName::FormatChar);

    QMenu* physical = form.AddSubmenu(menu, QStringLiteral("mnuPhysicalStylesMain"), QStringLiteral("P&hysical Styles"));
    const TagRow physicalRows[] = {
        {"&Bold - <B>", "B"}, {"&Italic - <I>", "I"}, {"Stri&kethrough - <S>", "S"}, {"&Subscript - <SUB>", "SUB"},
        {"Su&perscript - <SUP>", "SUP"}, {"&Typewriter Text - <TT>", "TT"}, {"&Underline - <U>", "U"},
    };
    const QKeySequence physicalKeys[] = {
        QKeySequence(Qt::CTRL | Qt::Key_B), QKeySequence(Qt::CTRL | Qt::Key_I), {}, QKeySequence(Qt::CTRL | Qt::Key_F1),
        QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F1), {}, QKeySequence(Qt::CTRL | Qt::Key_U),
    };
    for (int i = 0; i < 7; ++i)
        namedPairItem(form, physical, itemName("mnuPhysicalStyles", i), QString::fromLatin1(physicalRows[i].caption),
                      QString::fromLatin1(physicalRows[i].tag), physicalKeys[i]);
    QMenu* headings = form.AddSubmenu(physical, QStringLiteral("mnuHeadings"), QStringLiteral("&Headings"));
    for (int n = 1; n <= 6; ++n) {
        QString caption = QStringLiteral("<H&%1>").arg(n);
        if (n == 1)
            caption += QStringLiteral(" - Large");
        else if (n == 6)
            caption += QStringLiteral(" - Small");
        namedPairItem(form, headings, itemName("mnuHeadingsSub", n), caption, QStringLiteral("H%1").arg(n),
                      QKeySequence(Qt::SHIFT | (Qt::Key_F1 + (n - 1))));
    }

    QMenu* logical = form.AddSubmenu(menu, QStringLiteral("mnuLogicalStylesMain"), QStringLiteral("L&ogical Styles"));
    const TagRow logicalRows[] = {
        {"&Abbreviation - <ABBREV>", "ABBREV"}, {"Acron&ym - <ACRONYM>", "ACRONYM"}, {"Ar&gument - <ARG>", "ARG"},
        {"A&uthor - <AU>", "AU"}, {"C&itation - <CITE>", "CITE"}, {"&Code - <CODE>", "CODE"},
        {"C&redit - <CREDIT>", "CREDIT"}, {"D&efining Instance - <DFN>", "DFN"}, {"&Deleted Text - <DEL>", "DEL"},
        {"E&mphasis - <EM>", "EM"}, {"&Footnote - <FN>", "FN"}, {"Inline &Quote - <Q>", "Q"},
        {"&Inserted Text - <INS>", "INS"}, {"&Keyboard - <KBD>", "KBD"}, {"&Person - <PERSON>", "PERSON"},
        {"&Sample - <SAMP>", "SAMP"}, {"Stron&g Emphasis - <STRONG>", "STRONG"}, {"&Variable - <VAR>", "VAR"},
    };
    for (int i = 0; i < 18; ++i) {
        QAction* item = namedPairItem(form, logical, itemName("mnuLogicalStyles", i),
                                      QString::fromLatin1(logicalRows[i].caption), QString::fromLatin1(logicalRows[i].tag));
        if (i <= 3 || (i >= 6 && i <= 8) || i == 11 || i == 12 || i == 14)
            item->setVisible(false);
    }

    QMenu* paragraph = form.AddSubmenu(menu, QStringLiteral("mnuParagraphMain"), QStringLiteral("&Paragraph"));
    QMenu* align = form.AddSubmenu(paragraph, itemName("mnuParagraphSub", 0), QStringLiteral("&Align"));
    const char* const alignCaptions[] = {"&Left Justify", "&Center", "&Right Justify", "&Justify"};
    const char* const alignValues[] = {"Left", "Center", "Right", "Justify"};
    for (int i = 0; i < 4; ++i)
        form.AddItem(align, itemName("mnuPAlignSub", i), QString::fromLatin1(alignCaptions[i]),
                     [value = QString::fromLatin1(alignValues[i])] { InsertAlignment(value); },
                     i == 1 ? QKeySequence(Qt::CTRL | Qt::Key_E) : QKeySequence());
    form.AddSeparator(align, itemName("mnuPAlignSub", 4));
    namedPairItem(form, align, itemName("mnuPAlignSub", 5), QStringLiteral("&Indent"), QStringLiteral("BLOCKQUOTE"));

    const TagRow paragraphRows[] = {
        {"A&ddress - <ADDRESS>", "ADDRESS"}, {"B&yline - <BYLINE>", "BYLINE"}, {"&Comment - <!-- -->", nullptr},
        {"Di&vision - <DIV>", "DIV"}, {"&Listing - <LISTING>", "LISTING"}, {"Li&teral - <LIT>", "LIT"},
        {"&Paragraph - <P>", nullptr}, {"P&reformatted Text - <PRE>", "PRE"}, {"Spa&n - <SPAN>", "SPAN"},
    };
    for (int i = 1; i <= 9; ++i) {
        const TagRow& row = paragraphRows[i - 1];
        const QString name = itemName("mnuParagraphSub", i);
        const QString caption = QString::fromLatin1(row.caption);
        QAction* item = nullptr;
        if (i == 3) {
            item = pairItem(form, paragraph, name, caption, QStringLiteral("<!--"), QStringLiteral("-->"));
        } else if (i == 7) {
            item = form.AddItem(paragraph, name, caption, [&form] {
                if (prefs.EndingPtag == 1) {
                    InsertTagPair(QStringLiteral("<P>"), QStringLiteral("</P>"), false);
                    return;
                }
                // A lone paragraph tag typed in front of the selection, which
                // stays; the undo history and the focus stay as they are.
                TextControl* box = form.textControl();
                box->setSelLength(0);
                box->setSelText(prefs.TagCase == 1 ? QStringLiteral("<P>") : QStringLiteral("<p>"));
            }, QKeySequence(Qt::CTRL | Qt::Key_P));
        } else {
            item = namedPairItem(form, paragraph, name, caption, QString::fromLatin1(row.tag));
        }
        if (i == 2 || i == 5 || i == 6)
            item->setVisible(false);
    }

    QMenu* other = form.AddSubmenu(menu, QStringLiteral("mnuOtherHTMLMain"), QStringLiteral("Other HTML tags"));
    QMenu* structure = form.AddSubmenu(other, itemName("mnuOtherHTMLSub", 0), QStringLiteral("&Structure Tags"));
    namedPairItem(form, structure, itemName("mnuStructureTagsSub", 0), QStringLiteral("&Banner"), QStringLiteral("BANNER"))
        ->setVisible(false);
    tagItem(form, structure, itemName("mnuStructureTagsSub", 1), QStringLiteral("B&ase"), QStringLiteral("<BASE>"));
    namedPairItem(form, structure, itemName("mnuStructureTagsSub", 2), QStringLiteral("Bo&dy"), QStringLiteral("BODY"));
    namedPairItem(form, structure, itemName("mnuStructureTagsSub", 3), QStringLiteral("&Head"), QStringLiteral("HEAD"));
    namedPairItem(form, structure, itemName("mnuStructureTagsSub", 4), QStringLiteral("HT&ML"), QStringLiteral("HTML"));
    tagItem(form, structure, itemName("mnuStructureTagsSub", 5), QStringLiteral("&IsIndex"), QStringLiteral("<ISINDEX>"));
    tagItem(form, structure, itemName("mnuStructureTagsSub", 6), QStringLiteral("&Link"), QStringLiteral("<LINK HREF=\"\" REL=\"\">"));
    tagItem(form, structure, itemName("mnuStructureTagsSub", 7), QStringLiteral("&Nextid"), QStringLiteral("<NEXTID>"));
    namedPairItem(form, structure, itemName("mnuStructureTagsSub", 8), QStringLiteral("&Title"), QStringLiteral("TITLE"));

    form.AddItem(other, itemName("mnuOtherHTMLSub", 1), QStringLiteral("Line &Break - <BR>"),
                 [] { InsertLineBreak(QStringLiteral("<BR>")); }, QKeySequence(Qt::CTRL | Qt::Key_K));
    namedPairItem(form, other, itemName("mnuOtherHTMLSub", 2), QStringLiteral("&No Break - <NOBR>"), QStringLiteral("NOBR"));
    tagItem(form, other, itemName("mnuOtherHTMLSub", 3), QStringLiteral("&Word Break - <WBR>"), QStringLiteral("<WBR>"));
    tagItem(form, other, itemName("mnuOtherHTMLSub", 4), QStringLiteral("Non-breaking s&pace - &&nbsp;"), QStringLiteral("&nbsp;"),
            true, QKeySequence(Qt::CTRL | Qt::Key_N));

    form.AddSeparator(menu, QStringLiteral("sep51"));
    QMenu* css = form.AddSubmenu(menu, QStringLiteral("mnuCSSMain"), QStringLiteral("Cascading &Style Sheets"));
    DialogItem(form, css, itemName("mnuCSSsub", 0), QStringLiteral("&Add Style..."), DialogName::frmCSS, {},
               DialogArg::Mode(1));
    NamedItem(form.AddItem(css, itemName("mnuCSSsub", 1), QStringLiteral("A&pply Style..."), [] {
                  if (HostDocuments().ActiveCaption().right(4).toLower() == QLatin1String(".css")) {
                      Ui::MsgBox(QStringLiteral("You cannot apply a style to a CSS document.  Use the Style Manager to add or edit a style."));
                      return;
                  }
                  Dialogs::Open(DialogName::frmCSSManager, DialogArg::Mode(3));
              }),
              DialogName::frmCSSManager);
    DialogItem(form, css, itemName("mnuCSSsub", 2), QStringLiteral("&Insert Inline Style..."), DialogName::frmCSS, {},
               DialogArg::Mode(4));
    form.AddSeparator(css, itemName("mnuCSSsub", 3));
    DialogItem(form, css, itemName("mnuCSSsub", 4), QStringLiteral("Style &Manager..."), DialogName::frmCSSManager, {},
               DialogArg::Mode(1));
}
} // namespace

// ---- commands with steps of their own ---------------------------------------

QString FramesetPageText(const QString& title, const QDateTime& now)
{
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\" \"http://www.w3.org/TR/REC-html40/frameset.dtd\">"),
        QString(),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"),
        QStringLiteral("</HEAD>"),
        QString(),
        QStringLiteral("<!-- Created on ") + LongDateText(now.date()) + QStringLiteral(" at ") + TimeTextTwoDigitHour(now.time())
            + QStringLiteral(" -->"),
        QString(), QString(), QString(), QString(),
        QStringLiteral("</HTML>"),
    };
    return lines.join(kCrLf);
}

void StartFrameWizard()
{
    shared.CreatingNewDocument = 1;
    DocumentWindow* page = NewBlankDocument();
    QWidget* frame = page->parentWidget() ? page->parentWidget() : page;
    frame->showMaximized();
    TextControl* box = page->textControl();
    box->setFocus();
    box->setText(FramesetPageText(shared.NewDocumentTitle, Now()));
    ColorizeTags(box, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor, prefs.ASPTagColor, prefs.QuoteTagColor);
    // While the pass hid the text the focus may have gone to another document.
    HostDocuments().ActivateDocumentWindow(page);
    box->setFocus();
    // The untouched page closes without a save question.
    page->SetModified(false);
    box->setSelStart(box->TextLength() - kFramesetCaretFromEnd);
    shared.CreatingNewDocument = 0;
    Dialogs::Open(DialogName::Frames);
}

std::pair<QString, QString> AlignmentTags(const QString& value, bool useDiv, bool upperCase)
{
    const QString cased = upperCase ? value : value.toLower();
    const QString tag = useDiv ? QStringLiteral("DIV") : QStringLiteral("P");
    return {u'<' + tag + QStringLiteral(" ALIGN=\"") + cased + QStringLiteral("\">"), QStringLiteral("</") + tag + u'>'};
}

void InsertAlignment(const QString& value)
{
    const auto [start, end] = AlignmentTags(value, prefs.useDIVtag == 1, prefs.TagCase == 1);
    InsertTagPair(start, end, false);
}

void InsertLineBreak(const QString& tag)
{
    InsertTag(prefs.BRcarriageReturn == 1 ? tag + kCrLf : tag, false);
}

void InsertHandedBackCode(const QVariant& handedBack)
{
    const DialogArg::HandedBackCode code = DialogArg::HandedBackCodeOf(handedBack);
    if (code.isEmpty())
        return;
    QString head = code.head;
    QString body = code.body;
    // A fragment or include file without BODY gets the body part at the caret.
    InsertHeadAndBodyCodeAnywhere(head, body);
}

void RepeatLastTags()
{
    if (shared.RepeatStartTag.isEmpty() && shared.RepeatEndTag.isEmpty())
        return;
    InsertTagPair(shared.RepeatStartTag, shared.RepeatEndTag, false);
}

void RefreshTagColors(DocumentWindow& form)
{
    TextControl* box = form.textControl();
    form.setCursor(Qt::WaitCursor);
    box->setVisible(false);
    ColorizeDocument(form);
    box->setVisible(true);
    // While the text was hidden the focus may have gone to another document.
    HostDocuments().ActivateDocumentWindow(&form);
    box->setFocus();
    form.unsetCursor();
}

void BuildInsertMenus(DocumentWindow& form)
{
    buildInsertMenu(form);
    buildFormatMenu(form);
}
