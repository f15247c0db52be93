// The document window's Insert and Format menus.

#include "editor/InsertMenus.h"

#include "core/Colorize.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DocumentHost.h"
#include "core/Insertion.h"
#include "core/LineBreaks.h"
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
#include "core/MenuItemNames.h"

#include <QAction>
#include <QMenu>

namespace {


// An item that wraps the selection in a tag pair.
QAction* pairItem(DocumentWindow& form, QMenu* menu, const QString& name, const QString& caption, const QString& start,
                  const QString& end, const QKeySequence& shortcut = {})
{
    // The tag texts are captured by value, because the item runs long after this function has
    // returned and the caller's strings are gone.
    return form.AddItem(menu, name, caption, [start, end] { InsertTagPair(start, end, false); }, shortcut);
}

// An item that puts one tag in place of the selection.
QAction* tagItem(DocumentWindow& form, QMenu* menu, const QString& name, const QString& caption, const QString& tag,
                 bool asIs = false, const QKeySequence& shortcut = {})
{
    // The asIs flag is passed on to InsertTag unchanged; the non-breaking space item below is the
    // one caller here that sets it.
    return form.AddItem(menu, name, caption, [tag, asIs] { InsertTag(tag, asIs); }, shortcut);
}

// A pair item whose tag texts follow from the tag name: "<NAME>" and "</NAME>".
QAction* namedPairItem(DocumentWindow& form, QMenu* menu, const QString& name, const QString& caption, const QString& tag,
                       const QKeySequence& shortcut = {})
{
    // For example, tag "TD" gives the start text "<TD>" and the end text "</TD>".
    return pairItem(form, menu, name, caption, u'<' + tag + u'>', QStringLiteral("</") + tag + u'>', shortcut);
}

// Commands that insert paths relative to the page offer to save an untitled
// page first; Esc in that offer cancels the command.
std::function<bool()> saveWarningFirst()
{
    // Each call builds a fresh guard that runs SaveWarningCheck only when the item fires. The page
    // is therefore checked when the command is chosen, not when the menu is built.
    return [] { return SaveWarningCheck(); };
}

// ---- Insert menu -----------------------------------------------------------

void insertEmailLink()
{
    // No active text box leaves the selection empty, and the dialog is still asked.
    TextControl* box = HostDocuments().ActiveTextBox();
    // The dialog hands its link back.
    const QString selected = box ? box->SelText() : QString();
    // Whatever the dialog hands back goes through InsertHandedBackCode, which inserts nothing when
    // the code is empty.
    InsertHandedBackCode(Dialogs::Ask(DialogName::EmailLink, DialogArg::SelectedText(selected)));
    // The focus goes back to the document whether or not anything was inserted.
    FocusActiveDocument();
}

} // namespace

// The dialog is offered only when HRPropsBox is exactly 1 and the dialog is registered; any other
// value gives the bare tag.
void InsertHorizontalLine()
{
    // Without its dialog (switched off, or not part of the program) the item inserts a bare line.
    if (prefs.HRPropsBox != 1 || !Dialogs::IsRegistered(DialogName::HorizontalLine)) {
        InsertTag(QStringLiteral("<HR>"), false);
    } else {
        InsertHandedBackCode(Dialogs::Ask(DialogName::HorizontalLine));
    }
    // Both branches end here, so the document gets the focus back after the dialog or the plain
    // insertion.
    FocusActiveDocument();
}

namespace {

void buildInsertMenu(DocumentWindow& form)
{
    QMenu* menu = form.insertMenu();
    DialogItem(form, menu, MenuItem::PageProperties, QStringLiteral("Pa&ge Properties..."), DialogName::PageProperties);
    form.AddSeparator(menu);
    DialogItem(form, menu, MenuItem::InsertAnchor, QStringLiteral("&Anchor/Bookmark target..."), DialogName::Anchor);
    // Email Link runs its own function rather than going through DialogItem, because the current
    // selection has to go into the dialog and the code it hands back has to be inserted.
    NamedItem(form.AddItem(menu, MenuItem::EmailLink, QStringLiteral("E&mail Link..."), [] { insertEmailLink(); }),
              DialogName::EmailLink);
    // The guard runs before the dialog opens, and Ctrl+H belongs to this item.
    GuardedDialogItem(form, menu, MenuItem::Hyperlink, QStringLiteral("H&yperLink..."), DialogName::Hyperlink,
                      saveWarningFirst(), {}, QKeySequence(Qt::CTRL | Qt::Key_H));
    NamedItem(form.AddItem(menu, MenuItem::HorizontalLine, QStringLiteral("Hori&zontal Line..."), [] { InsertHorizontalLine(); }),
              DialogName::HorizontalLine, false);
    // This item's name is the literal "Graphics" rather than a MenuItem constant.
    GuardedDialogItem(form, menu, QStringLiteral("Graphics"), QStringLiteral("&Image..."), DialogName::Image, saveWarningFirst());
    DialogItem(form, menu, MenuItem::JavaApplet, QStringLiteral("&Java Applet..."), DialogName::Applet);

    QMenu* list = form.AddSubmenu(menu, QStringLiteral("List"), QStringLiteral("&List"));
    DialogItem(form, list, QStringLiteral("BulletList"), QStringLiteral("&Bulleted List..."), DialogName::BulletedList);
    DialogItem(form, list, QStringLiteral("DescriptList"), QStringLiteral("&Descriptive List..."), DialogName::DefinitionList);
    DialogItem(form, list, QStringLiteral("NumList"), QStringLiteral("&Numbered List..."), DialogName::NumberedList);
    form.AddSeparator(list);
    // Convert Text To List and Convert Text to Table below both open the same ConvertText dialog.
    DialogItem(form, list, MenuItem::ConvertTextToList, QStringLiteral("&Convert Text To List..."), DialogName::ConvertText);
    // List Item puts a single "<LI>" in place of the selection rather than wrapping it, and has
    // Ctrl+L.
    tagItem(form, list, MenuItem::ListItem, QStringLiteral("Li&st Item - <LI>"), QStringLiteral("<LI>"), false,
            QKeySequence(Qt::CTRL | Qt::Key_L));

    GuardedDialogItem(form, menu, MenuItem::SoundOrMultimediaObject, QStringLiteral("Sound/M&ultimedia Object..."), DialogName::MultimediaObject,
                      saveWarningFirst());
    DialogItem(form, menu, MenuItem::SpecialCharacters, QStringLiteral("Special &Characters..."), DialogName::SpecialCharacters);

    QMenu* table = form.AddSubmenu(menu, MenuItem::TableMenu, QStringLiteral("&Table"));
    DialogItem(form, table, MenuItem::TableWizard, QStringLiteral("&Table Wizard..."), DialogName::TableWizard);
    // The table tags wrap the selection: TABLE has Ctrl+T, TD has Ctrl+D and TR has Ctrl+R, while
    // TH has no shortcut.
    namedPairItem(form, table, MenuItem::TableTag, QStringLiteral("Ta&ble - <TABLE>"), QStringLiteral("TABLE"),
                  QKeySequence(Qt::CTRL | Qt::Key_T));
    namedPairItem(form, table, MenuItem::TableData, QStringLiteral("&Data - <TD>"), QStringLiteral("TD"),
                  QKeySequence(Qt::CTRL | Qt::Key_D));
    namedPairItem(form, table, MenuItem::TableHeader, QStringLiteral("&Header - <TH>"), QStringLiteral("TH"));
    namedPairItem(form, table, MenuItem::TableRow, QStringLiteral("&Row - <TR>"), QStringLiteral("TR"),
                  QKeySequence(Qt::CTRL | Qt::Key_R));
    form.AddSeparator(table);
    DialogItem(form, table, QStringLiteral("TblCnvrt"), QStringLiteral("Con&vert Text to Table..."), DialogName::ConvertText);

    form.AddSeparator(menu);
    DialogItem(form, menu, MenuItem::FormWizard, QStringLiteral("&Form Wizard..."), DialogName::FormWizard);
    // Frame Wizard runs StartFrameWizard, which builds the frameset page before it opens the
    // FrameChooser dialog.
    NamedItem(form.AddItem(menu, MenuItem::FrameWizard, QStringLiteral("F&rame Wizard..."), [] { StartFrameWizard(); }),
              DialogName::FrameChooser);
    GuardedDialogItem(form, menu, MenuItem::ImageMapWizard, QStringLiteral("Image Map &Wizard..."), DialogName::ImageMapWizard,
                      saveWarningFirst());
    form.AddSeparator(menu, QStringLiteral("sep4"));
    QMenu* scripting = form.AddSubmenu(menu, MenuItem::ScriptingMenu, QStringLiteral("&Scripting"));
    DialogItem(form, scripting, MenuItem::ScriptTags, QStringLiteral("&Script tags..."), DialogName::ScriptTags);
    // Special Effects is added to the Insert menu itself, after the Scripting submenu, and not
    // inside that submenu.
    DialogItem(form, menu, MenuItem::SpecialEffects, QStringLiteral("S&pecial Effects..."),
               DialogName::SpecialEffects);
    DialogItem(form, menu, MenuItem::DateAndTimeStamp, QStringLiteral("&Date and Time stamp"), DialogName::DateStamp);
}

// ---- Format menu -------------------------------------------------------------

struct TagRow {
    // The caption holds the '&' that marks the menu accelerator. A null tag marks a row that its
    // loop handles in a branch of its own.
    const char* caption;
    const char* tag;
};

void buildFormatMenu(DocumentWindow& form)
{
    QMenu* menu = form.formatMenu();
    DialogItem(form, menu, MenuItem::FormatText, QStringLiteral("&Text..."), DialogName::TextFormat);

    QMenu* physical = form.AddSubmenu(menu, MenuItem::PhysicalStylesMenu, QStringLiteral("P&hysical Styles"));
    const TagRow physicalRows[] = {
        {"&Bold - <B>", "B"}, {"&Italic - <I>", "I"}, {"Stri&kethrough - <S>", "S"}, {"&Subscript - <SUB>", "SUB"},
        {"Su&perscript - <SUP>", "SUP"}, {"&Typewriter Text - <TT>", "TT"}, {"&Underline - <U>", "U"},
    };
    // This array runs parallel to physicalRows index by index, and {} means no shortcut.
    // Strikethrough and Typewriter Text have none.
    const QKeySequence physicalKeys[] = {
        QKeySequence(Qt::CTRL | Qt::Key_B), QKeySequence(Qt::CTRL | Qt::Key_I), {}, QKeySequence(Qt::CTRL | Qt::Key_F1),
        QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F1), {}, QKeySequence(Qt::CTRL | Qt::Key_U),
    };
    // The count of 7 must match both arrays. The item names are numbered from 0, in row order.
    for (int i = 0; i < 7; ++i)
        namedPairItem(form, physical, MenuItem::Numbered(MenuItem::PhysicalStyle, i), QString::fromLatin1(physicalRows[i].caption),
                      QString::fromLatin1(physicalRows[i].tag), physicalKeys[i]);
    QMenu* headings = form.AddSubmenu(physical, MenuItem::HeadingsMenu, QStringLiteral("&Headings"));
    // For n = 3 the caption is "<H&3>", which makes the digit the accelerator, the tag is "H3" and
    // the shortcut is Shift+F3. Only H1 and H6 get a size word.
    for (int n = 1; n <= 6; ++n) {
        QString caption = QStringLiteral("<H&%1>").arg(n);
        if (n == 1)
            caption += QStringLiteral(" - Large");
        else if (n == 6)
            caption += QStringLiteral(" - Small");
        namedPairItem(form, headings, MenuItem::Numbered(MenuItem::Heading, n), caption, QStringLiteral("H%1").arg(n),
                      QKeySequence(Qt::SHIFT | (Qt::Key_F1 + (n - 1))));
    }

    QMenu* logical = form.AddSubmenu(menu, MenuItem::LogicalStylesMenu, QStringLiteral("L&ogical Styles"));
    const TagRow logicalRows[] = {
        {"&Abbreviation - <ABBREV>", "ABBREV"}, {"Acron&ym - <ACRONYM>", "ACRONYM"}, {"Ar&gument - <ARG>", "ARG"},
        {"A&uthor - <AU>", "AU"}, {"C&itation - <CITE>", "CITE"}, {"&Code - <CODE>", "CODE"},
        {"C&redit - <CREDIT>", "CREDIT"}, {"D&efining Instance - <DFN>", "DFN"}, {"&Deleted Text - <DEL>", "DEL"},
        {"E&mphasis - <EM>", "EM"}, {"&Footnote - <FN>", "FN"}, {"Inline &Quote - <Q>", "Q"},
        {"&Inserted Text - <INS>", "INS"}, {"&Keyboard - <KBD>", "KBD"}, {"&Person - <PERSON>", "PERSON"},
        {"&Sample - <SAMP>", "SAMP"}, {"Stron&g Emphasis - <STRONG>", "STRONG"}, {"&Variable - <VAR>", "VAR"},
    };
    // All 18 items are created, so the numbered names always follow the row index. The test hides
    // ABBREV, ACRONYM, ARG, AU, CREDIT, DFN, DEL, Q, INS and PERSON, which leaves CITE, CODE, EM,
    // FN, KBD, SAMP, STRONG and VAR visible.
    for (int i = 0; i < 18; ++i) {
        QAction* item = namedPairItem(form, logical, MenuItem::Numbered(MenuItem::LogicalStyle, i),
                                      QString::fromLatin1(logicalRows[i].caption), QString::fromLatin1(logicalRows[i].tag));
        if (i <= 3 || (i >= 6 && i <= 8) || i == 11 || i == 12 || i == 14)
            item->setVisible(false);
    }

    QMenu* paragraph = form.AddSubmenu(menu, MenuItem::ParagraphMenu, QStringLiteral("&Paragraph"));
    // The Align submenu takes ParagraphItem number 0, so the paragraph rows below are numbered 1
    // to 9.
    QMenu* align = form.AddSubmenu(paragraph, MenuItem::Numbered(MenuItem::ParagraphItem, 0), QStringLiteral("&Align"));
    const char* const alignCaptions[] = {"&Left Justify", "&Center", "&Right Justify", "&Justify"};
    const char* const alignValues[] = {"Left", "Center", "Right", "Justify"};
    // Each item hands its value to InsertAlignment. Only Center has a shortcut, Ctrl+E.
    for (int i = 0; i < 4; ++i)
        form.AddItem(align, MenuItem::Numbered(MenuItem::AlignItem, i), QString::fromLatin1(alignCaptions[i]),
                     [value = QString::fromLatin1(alignValues[i])] { InsertAlignment(value); },
                     i == 1 ? QKeySequence(Qt::CTRL | Qt::Key_E) : QKeySequence());
    // The separator takes AlignItem number 4, so Indent gets number 5.
    form.AddSeparator(align, MenuItem::Numbered(MenuItem::AlignItem, 4));
    namedPairItem(form, align, MenuItem::Numbered(MenuItem::AlignItem, 5), QStringLiteral("&Indent"), QStringLiteral("BLOCKQUOTE"));

    const TagRow paragraphRows[] = {
        {"A&ddress - <ADDRESS>", "ADDRESS"}, {"B&yline - <BYLINE>", "BYLINE"}, {"&Comment - <!-- -->", nullptr},
        {"Di&vision - <DIV>", "DIV"}, {"&Listing - <LISTING>", "LISTING"}, {"Li&teral - <LIT>", "LIT"},
        {"&Paragraph - <P>", nullptr}, {"P&reformatted Text - <PRE>", "PRE"}, {"Spa&n - <SPAN>", "SPAN"},
    };
    // The loop counts from 1 so that the names follow the Align submenu, which is why the row
    // index is i - 1.
    for (int i = 1; i <= 9; ++i) {
        const TagRow& row = paragraphRows[i - 1];
        const QString name = MenuItem::Numbered(MenuItem::ParagraphItem, i);
        const QString caption = QString::fromLatin1(row.caption);
        QAction* item = nullptr;
        // Rows 3 and 7 have a null tag and never reach namedPairItem. The comment row wraps the
        // selection in "<!--" and "-->".
        if (i == 3) {
            item = pairItem(form, paragraph, name, caption, QStringLiteral("<!--"), QStringLiteral("-->"));
        } else if (i == 7) {
            // The lambda captures the window by reference, so it acts on the text control of the
            // window that holds this menu.
            item = form.AddItem(paragraph, name, caption, [&form] {
                // With EndingPtag at 1 the selection is wrapped in a full P pair.
                if (prefs.EndingPtag == 1) {
                    InsertTagPair(QStringLiteral("<P>"), QStringLiteral("</P>"), false);
                    return;
                }
                // A lone paragraph tag typed in front of the selection, which
                // stays; the undo history and the focus stay as they are.
                TextControl* box = form.textControl();
                // Setting the selection length to 0 keeps the selected text from being replaced.
                // The tag is uppercase only when TagCase is 1.
                box->setSelLength(0);
                box->setSelText(prefs.TagCase == 1 ? QStringLiteral("<P>") : QStringLiteral("<p>"));
            }, QKeySequence(Qt::CTRL | Qt::Key_P));
        } else {
            item = namedPairItem(form, paragraph, name, caption, QString::fromLatin1(row.tag));
        }
        // BYLINE, LISTING and LIT (rows 2, 5 and 6) are created but hidden.
        if (i == 2 || i == 5 || i == 6)
            item->setVisible(false);
    }

    QMenu* other = form.AddSubmenu(menu, MenuItem::OtherTagsMenu, QStringLiteral("Other HTML tags"));
    QMenu* structure = form.AddSubmenu(other, MenuItem::Numbered(MenuItem::OtherTagsItem, 0), QStringLiteral("&Structure Tags"));
    // Banner is created but hidden, and the items after it keep their numbers 1 to 8.
    namedPairItem(form, structure, MenuItem::Numbered(MenuItem::StructureTag, 0), QStringLiteral("&Banner"), QStringLiteral("BANNER"))
        ->setVisible(false);
    tagItem(form, structure, MenuItem::Numbered(MenuItem::StructureTag, 1), QStringLiteral("B&ase"), QStringLiteral("<BASE>"));
    namedPairItem(form, structure, MenuItem::Numbered(MenuItem::StructureTag, 2), QStringLiteral("Bo&dy"), QStringLiteral("BODY"));
    namedPairItem(form, structure, MenuItem::Numbered(MenuItem::StructureTag, 3), QStringLiteral("&Head"), QStringLiteral("HEAD"));
    namedPairItem(form, structure, MenuItem::Numbered(MenuItem::StructureTag, 4), QStringLiteral("HT&ML"), QStringLiteral("HTML"));
    tagItem(form, structure, MenuItem::Numbered(MenuItem::StructureTag, 5), QStringLiteral("&IsIndex"), QStringLiteral("<ISINDEX>"));
    tagItem(form, structure, MenuItem::Numbered(MenuItem::StructureTag, 6), QStringLiteral("&Link"), QStringLiteral("<LINK HREF=\"\" REL=\"\">"));
    tagItem(form, structure, MenuItem::Numbered(MenuItem::StructureTag, 7), QStringLiteral("&Nextid"), QStringLiteral("<NEXTID>"));
    namedPairItem(form, structure, MenuItem::Numbered(MenuItem::StructureTag, 8), QStringLiteral("&Title"), QStringLiteral("TITLE"));

    // InsertLineBreak adds CR LF after "<BR>" when BRcarriageReturn is 1.
    form.AddItem(other, MenuItem::Numbered(MenuItem::OtherTagsItem, 1), QStringLiteral("Line &Break - <BR>"),
                 [] { InsertLineBreak(QStringLiteral("<BR>")); }, QKeySequence(Qt::CTRL | Qt::Key_K));
    namedPairItem(form, other, MenuItem::Numbered(MenuItem::OtherTagsItem, 2), QStringLiteral("&No Break - <NOBR>"), QStringLiteral("NOBR"));
    tagItem(form, other, MenuItem::Numbered(MenuItem::OtherTagsItem, 3), QStringLiteral("&Word Break - <WBR>"), QStringLiteral("<WBR>"));
    // The doubled '&' shows a literal '&' in the caption instead of marking an accelerator. The
    // entity is inserted with asIs set.
    tagItem(form, other, MenuItem::Numbered(MenuItem::OtherTagsItem, 4), QStringLiteral("Non-breaking s&pace - &&nbsp;"), QStringLiteral("&nbsp;"),
            true, QKeySequence(Qt::CTRL | Qt::Key_N));

    form.AddSeparator(menu, QStringLiteral("sep51"));
    QMenu* css = form.AddSubmenu(menu, MenuItem::StyleSheetsMenu, QStringLiteral("Cascading &Style Sheets"));
    // The StyleBuilder and StyleManager items differ only in the mode they pass: 1 to add a style,
    // 3 to apply one, 4 for an inline style, and 1 again for the Style Manager.
    DialogItem(form, css, MenuItem::Numbered(MenuItem::StyleItem, 0), QStringLiteral("&Add Style..."), DialogName::StyleBuilder, {},
               DialogArg::Mode(1));
    NamedItem(form.AddItem(css, MenuItem::Numbered(MenuItem::StyleItem, 1), QStringLiteral("A&pply Style..."), [] {
                  // The test ignores case: a caption ending in ".CSS" also blocks Apply Style.
                  if (HostDocuments().ActiveCaption().right(4).toLower() == QLatin1String(".css")) {
                      Ui::MsgBox(QStringLiteral("You cannot apply a style to a CSS document.  Use the Style Manager to add or edit a style."));
                      return;
                  }
                  Dialogs::Open(DialogName::StyleManager, DialogArg::Mode(3));
              }),
              DialogName::StyleManager);
    DialogItem(form, css, MenuItem::Numbered(MenuItem::StyleItem, 2), QStringLiteral("&Insert Inline Style..."), DialogName::StyleBuilder, {},
               DialogArg::Mode(4));
    form.AddSeparator(css, MenuItem::Numbered(MenuItem::StyleItem, 3));
    DialogItem(form, css, MenuItem::Numbered(MenuItem::StyleItem, 4), QStringLiteral("Style &Manager..."), DialogName::StyleManager, {},
               DialogArg::Mode(1));
}
} // namespace

// ---- commands with steps of their own ---------------------------------------

QString FramesetPageText(const QString& title, const QDateTime& now)
{
    // The entries are joined with CR LF, so each empty QString becomes a blank line. With 13
    // entries there are 12 breaks and none after "</HTML>". The title is passed through
    // TextInsideElement before it goes between the TITLE tags.
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\" \"http://www.w3.org/TR/REC-html40/frameset.dtd\">"),
        QString(),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>") + TextInsideElement(title, QLatin1StringView("title")) + QStringLiteral("</TITLE>"),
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
    // The flag stays at 1 while the page is created and filled, and it is cleared before the
    // chooser dialog opens.
    shared.CreatingNewDocument = 1;
    DocumentWindow* page = NewBlankDocument();
    // The window that is maximized is the page's parent when it has one, and otherwise the page
    // itself.
    QWidget* frame = page->parentWidget() ? page->parentWidget() : page;
    frame->showMaximized();
    TextControl* box = page->textControl();
    box->setFocus();
    box->setText(FramesetPageText(shared.NewDocumentTitle, Now()));
    // The tags are colored with the colors in the preferences before the page is shown as
    // unmodified.
    ColorizeTags(box, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor, prefs.ASPTagColor, prefs.QuoteTagColor);
    // While the pass hid the text the focus may have gone to another document.
    HostDocuments().ActivateDocumentWindow(page);
    box->setFocus();
    // The untouched page closes without a save question.
    page->SetModified(false);
    // The caret is placed a fixed count of characters back from the end. Counting from TextLength
    // keeps that place right whatever length the title gives the text.
    box->setSelStart(box->TextLength() - kFramesetCaretFromEnd);
    shared.CreatingNewDocument = 0;
    // The chooser opens only once the page is ready and the flag is cleared.
    Dialogs::Open(DialogName::FrameChooser);
}

// For example, value "Center" with useDiv false and upperCase false gives "<P ALIGN=\"center\">"
// and "</P>". Only the value follows upperCase; the tag name is always uppercase.
std::pair<QString, QString> AlignmentTags(const QString& value, bool useDiv, bool upperCase)
{
    const QString cased = upperCase ? value : value.toLower();
    const QString tag = useDiv ? QStringLiteral("DIV") : QStringLiteral("P");
    return {u'<' + tag + QStringLiteral(" ALIGN=\"") + cased + QStringLiteral("\">"), QStringLiteral("</") + tag + u'>'};
}

void InsertAlignment(const QString& value)
{
    // Each preference counts only when it equals 1.
    const auto [start, end] = AlignmentTags(value, prefs.useDIVtag == 1, prefs.TagCase == 1);
    InsertTagPair(start, end, false);
}

void InsertLineBreak(const QString& tag)
{
    // With BRcarriageReturn at 1, "<BR>" is inserted as "<BR>" followed by CR LF, which puts the
    // caret on a new line.
    InsertTag(prefs.BRcarriageReturn == 1 ? tag + kCrLf : tag, false);
}

void InsertHandedBackCode(const QVariant& handedBack)
{
    const DialogArg::HandedBackCode code = DialogArg::HandedBackCodeOf(handedBack);
    // Empty handed-back code inserts nothing.
    if (code.isEmpty())
        return;
    QString head = code.head;
    QString body = code.body;
    // A fragment or include file without BODY gets the body part at the caret.
    InsertHeadAndBodyCodeAnywhere(head, body);
}

void RepeatLastTags()
{
    // The command does nothing only when both remembered tags are empty. If just one is empty, the
    // pair is still inserted, with that side left empty.
    if (shared.RepeatStartTag.isEmpty() && shared.RepeatEndTag.isEmpty())
        return;
    InsertTagPair(shared.RepeatStartTag, shared.RepeatEndTag, false);
}

void RefreshTagColors(DocumentWindow& form)
{
    TextControl* box = form.textControl();
    // The wait cursor is set before the text control is hidden and removed only after the focus is
    // back, so it covers the whole pass.
    form.setCursor(Qt::WaitCursor);
    // The text control is hidden while ColorizeDocument runs and shown again before the window is
    // activated.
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
    // The Insert menu is built before the Format menu.
    buildInsertMenu(form);
    buildFormatMenu(form);
}
