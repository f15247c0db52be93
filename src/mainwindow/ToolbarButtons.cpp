// The table of the main window's toolbars, and what their buttons do.

#include "mainwindow/MainToolbars.h"

#include "core/Colorize.h"
#include "core/Colors.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/DocumentHost.h"
#include "core/Insertion.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/FindState.h"
#include "editor/DocumentWindow.h"
#include "editor/InsertMenus.h"
#include "editor/NewDocuments.h"
#include "editor/SaveWarningDialog.h"
#include "mainwindow/ToolbarCommands.h"
#include "mainwindow/ToolbarIcons.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>

namespace {

namespace Name = DialogName;

// Returns whatever the document host reports as the active text box; every caller here tests the
// pointer before using it, because toolbar buttons can run with no document open.
TextControl* activeText()
{
    return HostDocuments().ActiveTextBox();
}

// Puts keyboard focus back into the active document's text control so typing continues there after
// a toolbar click; with no active text control it does nothing.
void focusActiveText()
{
    if (TextControl* text = activeText())
        text->setFocus();
}

// The web browser, for the two preview buttons, each with its number.
const QStringList kBrowserIcons = {QStringLiteral("internet-web-browser"), QStringLiteral("applications-internet")};

// ---- File -------------------------------------------------------------------

void newDocument()
{
    // The button itself always makes an HTML document; the other kinds come only from its
    // drop-down menu.
    NewDocument(QStringLiteral("HTML"));
    // Only a ShowPageProps value of 1 opens Page Properties straight after, so the new page's
    // settings can be filled in at once; any other value leaves the new document alone.
    if (prefs.ShowPageProps == 1)
        Dialogs::Open(Name::PageProperties);
}

// Handler for the New button's drop-down entries: it receives the entry's key, one of HTML, ASP,
// CSS, XML or XSL, and passes it on unchanged as the document kind.
void newDocumentOfKind(const QString& kind)
{
    NewDocument(kind);
}

// Works only on the active form; with no document window the click is ignored.
void save()
{
    // The button goes off after a save that happened, as File > Save does.
    if (DocumentWindow* form = ActiveForm())
        SaveDocument(*form);
}

void print()
{
    // The && keeps the question from being asked when no document is active; only a Yes answer
    // opens the print dialog, and No returns without printing.
    if (ActiveForm() && Ui::MsgBox(QStringLiteral("Do you want to print this entire HTML document?"), MbYesNo) == MbYes)
        Dialogs::Open(Name::PrintDocument);
}

void cut()
{
    // The selection goes to the clipboard before it is replaced with an empty string; in the other
    // order the removed text would be lost.
    if (TextControl* text = activeText()) {
        QApplication::clipboard()->setText(text->SelText());
        text->setSelText(QString());
    }
}

void copy()
{
    // Only the selected text is copied, as plain text; with no active text control the clipboard
    // is left as it was.
    if (TextControl* text = activeText())
        QApplication::clipboard()->setText(text->SelText());
}

// Hands the clipboard's plain text to setSelText of the active document; with no document open
// nothing happens.
void paste()
{
    // Line breaks as the document puts them in (setSelText), whatever the clipboard holds.
    if (TextControl* text = activeText())
        text->setSelText(QApplication::clipboard()->text());
}

void find()
{
    // The find window is seeded with the current selection, or with an empty string when no
    // document is active.
    TextControl* text = activeText();
    ShowFindWindow(text ? text->SelText() : QString());
}

// ---- Format -----------------------------------------------------------------

// A format command, then the focus back in the document.
template <void (*Command)()>
void thenFocus()
{
    // Command runs first, then focus returns to the document. Because the command is a template
    // argument, each table entry such as thenFocus<bold> is its own plain function with no
    // arguments and no result, which fits any function of that shape, including the insert
    // helpers.
    Command();
    focusActiveText();
}

// Bold, italic, underline, indent and comment all go through InsertTagPair with the same false
// flag; only the opening and closing tag texts differ.
void bold() { InsertTagPair(QStringLiteral("<B>"), QStringLiteral("</B>"), false); }
void italic() { InsertTagPair(QStringLiteral("<I>"), QStringLiteral("</I>"), false); }
void underline() { InsertTagPair(QStringLiteral("<U>"), QStringLiteral("</U>"), false); }
void alignLeft() { InsertAlignment(QStringLiteral("Left")); }
void alignCenter() { InsertAlignment(QStringLiteral("Center")); }
void alignRight() { InsertAlignment(QStringLiteral("Right")); }
void justify() { InsertAlignment(QStringLiteral("Justify")); }
void indent() { InsertTagPair(QStringLiteral("<BLOCKQUOTE>"), QStringLiteral("</BLOCKQUOTE>"), false); }
void lineBreak() { InsertLineBreak(QStringLiteral("<BR>")); }
void comment() { InsertTagPair(QStringLiteral("<!--"), QStringLiteral("-->"), false); }

// mid(7) drops the seven letters of BRClear, so BRClearRight gives Right; with TagCase 1 the word
// is kept as written, otherwise it is lower-cased, giving <BR CLEAR="right">. It is not wrapped in
// thenFocus because it takes the menu key, so it returns focus itself.
void lineBreakClear(const QString& key)
{
    // "BRClearLeft", "BRClearRight", "BRClearAll".
    InsertLineBreak(LineBreakClearTag(key.mid(7), prefs.TagCase == 1));
    focusActiveText();
}

// ---- Insert and Special Effects -------------------------------------------------

// A new maximised page holding the frameset skeleton, coloured, unmodified,
// the caret at the start of its tenth line; then the frame chooser.
void frames()
{
    DocumentWindow* form = NewBlankDocument();
    // The page is maximised only when its form sits inside an MDI sub-window; otherwise the cast
    // gives null and the window keeps its size.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        frame->showMaximized();
    TextControl* text = form->textControl();
    text->setFocus();
    text->setText(FramesetSkeleton(shared.NewDocumentTitle, Now()));
    // Colouring comes after setText, using the five tag colours from the preferences, and only
    // when ColorTags is 1.
    if (prefs.ColorTags == 1)
        ColorizeTags(text, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor, prefs.ASPTagColor,
                     prefs.QuoteTagColor);
    // Cleared after the text and colours are in, so a page holding only the skeleton does not
    // count as an unsaved change.
    form->SetModified(false);
    // The first empty line after the creation comment, found in the text
    // itself, whatever the length of the title and the date.
    text->setSelStart(StartOfLine(text->Text(), 10));
    Dialogs::Open(Name::FrameChooser);
}

// ---- Tools ----------------------------------------------------------------------

void colorTags()
{
    DocumentWindow* form = ActiveForm();
    if (!form)
        return;
    // A caption ending in cgi or .pl marks a script, whose # comments are coloured; every other
    // document gets its tags coloured with the five preference colours.
    if (IsScriptCaption(form->Caption()))
        ColorizeScriptComments();
    else
        ColorizeTags(form->textControl(), prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor,
                     prefs.ASPTagColor, prefs.QuoteTagColor);
    // Whichever path ran, the text control is shown and given focus again, and any cursor set on
    // the main widget is removed so the widget's normal cursor returns; without a main widget that
    // last step is skipped.
    form->textControl()->setVisible(true);
    form->textControl()->setFocus();
    if (QWidget* window = HostChrome().MainWidget())
        window->unsetCursor();
}

void colorPicker()
{
    DocumentWindow* form = ActiveForm();
    if (!form)
        return;
    form->textControl()->setFocus();
    // An empty optional, when no colour is picked, inserts nothing; otherwise the colour goes in
    // through setSelText as # followed by the text ColorToHTMLHex returns.
    if (const std::optional<QColor> picked = PickColor())
        form->textControl()->setSelText(QStringLiteral("#") + ColorToHTMLHex(*picked));
}

// Copies each argument into a ToolbarEntry. kind is not set, so it keeps the type's default, while
// separator and findBoxPlace set it themselves. A button with a non-empty dialog may still carry
// its own command, as Print, Find and Frames do. menu, when given, lists drop-down entries whose
// handler receives the entry's key.
ToolbarEntry button(const char* key, const char* caption, const char* tooltip, QIcon (*icon)(), QLatin1String dialog,
                    bool needsDocument, std::function<void()> command, QList<ToolbarMenuEntry> menu = {})
{
    ToolbarEntry entry;
    entry.key = key;
    entry.caption = caption;
    entry.tooltip = tooltip;
    entry.icon = icon;
    entry.dialog = dialog;
    entry.needsDocument = needsDocument;
    entry.command = std::move(command);
    entry.menu = std::move(menu);
    return entry;
}

// A button whose command is opening its dialog, with an argument, once proceed
// (the save warning) lets it.
ToolbarEntry dialogButton(const char* key, const char* caption, const char* tooltip, QIcon (*icon)(),
                          QLatin1String dialog, bool needsDocument, const QVariant& argument = {},
                          bool (*proceed)() = nullptr)
{
    // The lambda copies dialog, argument and proceed, so the entry keeps them after this call
    // returns and the table can be built once.
    return button(key, caption, tooltip, icon, dialog, needsDocument, [dialog, argument, proceed] {
        // With no proceed function the dialog opens at once; SaveWarningCheck, given for Hyperlink
        // and Image, can stop it by returning false.
        if (!proceed || proceed())
            Dialogs::Open(dialog, argument);
    });
}

// A divider between button groups: only kind is set, and every other field keeps its default.
ToolbarEntry separator()
{
    ToolbarEntry entry;
    entry.kind = ToolbarEntry::Separator;
    return entry;
}

// Marks the spot in the File toolbar, just after Find, where the find box goes; like a separator,
// it sets only kind.
ToolbarEntry findBoxPlace()
{
    ToolbarEntry entry;
    entry.kind = ToolbarEntry::FindBoxPlace;
    return entry;
}

} // namespace

// The static local is built once, on the first call, and the returned reference stays valid for
// the rest of the program. Each picture is a lambda with no captures, so it converts to the QIcon
// (*)() the entries hold and ThemeIcon is not run while the table is built; the drawn fallbacks
// passed to ThemeIcon follow the same rule, so adding a capture there would not compile. Browser1
// and Browser2 share names and globe, differing only in the badge text 1 or 2 and in the argument
// telling the preview dialog which browser to use.
const QList<ToolbarSpec>& ToolbarTable()
{
    using namespace ToolbarIcons;
    // key, caption, tooltip, picture, dialog or command opened, needs a document, what it does
    static const QList<ToolbarSpec> table = {
        {MainToolbars::FileToolbar.data(), {
            button("New", "New", "New Document", [] { return ThemeIcon({"document-new"}, Page); }, {}, false,
             newDocument, {{"HTML", "HTML document", newDocumentOfKind}, {"ASP", "ASP document", newDocumentOfKind},
                           {"CSS", "CSS document", newDocumentOfKind}, {"XML", "XML document", newDocumentOfKind},
                           {"XSL", "XSL document", newDocumentOfKind}}),
            button("Open", "Open", "Open (Ctrl-O)", [] { return ThemeIcon({"document-open"}, Folder); }, {}, false,
             OpenDocumentsDialog),
            button("Save", "Save", "Save (Ctrl-S)", [] { return ThemeIcon({"document-save"}, Disk); }, {}, true,
             save),
            button("Print", "Print", "Print", [] { return ThemeIcon({"document-print"}, Printer); }, Name::PrintDocument,
             true, print),
            separator(),
            button("Cut", "Cut", "Cut (Ctrl-X)", [] { return ThemeIcon({"edit-cut"}, Scissors); }, {}, true, cut),
            button("Copy", "Copy", "Copy (Ctrl-C)", [] { return ThemeIcon({"edit-copy"}, TwoPages); }, {}, true,
             copy),
            button("Paste", "Paste", "Paste (Ctrl-V)", [] { return ThemeIcon({"edit-paste"}, Clipboard); }, {},
             true, paste),
            separator(),
            button("Find", "Find", "Find/Search (Ctrl-F)", [] { return ThemeIcon({"edit-find"}, Magnifier); }, Name::FindReplace, true, find),
            findBoxPlace(),
        }},
        {MainToolbars::FormatToolbar.data(), {
            button("Bold", "Bold", "Bold (Ctrl-B)", [] { return ThemeIcon({"format-text-bold"}, [] { return Glyph(QStringLiteral("B")); }); }, {}, true,
             thenFocus<bold>),
            button("Italic", "Italic", "Italic (Ctrl-I)",
             [] { return ThemeIcon({"format-text-italic"}, [] { return Glyph(QStringLiteral("I"), Qt::black, false, true); }); }, {}, true, thenFocus<italic>),
            button("Underline", "Underline", "Underline (Ctrl-U)",
             [] { return ThemeIcon({"format-text-underline"}, [] { return Glyph(QStringLiteral("U"), Qt::black, false, false, true); }); }, {}, true, thenFocus<underline>),
            dialogButton("Format", "Format", "Set Font size, color, etc.",
             [] { return ThemeIcon({"format-text-color", "preferences-desktop-font"}, [] { return Glyph(QStringLiteral("A"), Qt::darkMagenta); }); }, Name::TextFormat, true),
            separator(),
            button("Align Left", "Align Left", "Align Left", [] { return ThemeIcon({"format-justify-left"}, [] { return TextLines(Qt::AlignLeft); }); }, {}, true,
             thenFocus<alignLeft>),
            button("Align Center", "Align Center", "Align Center", [] { return ThemeIcon({"format-justify-center"}, [] { return TextLines(Qt::AlignHCenter); }); }, {},
             true, thenFocus<alignCenter>),
            button("Align Right", "Align Right", "Align Right", [] { return ThemeIcon({"format-justify-right"}, [] { return TextLines(Qt::AlignRight); }); }, {}, true,
             thenFocus<alignRight>),
            button("Justify", "Justify", "Justify", [] { return ThemeIcon({"format-justify-fill"}, [] { return TextLines(Qt::AlignJustify); }); }, {}, true,
             thenFocus<justify>),
            button("Indent", "Indent", "Indent", [] { return ThemeIcon({"format-indent-more"}, [] { return TextLines(Qt::AlignLeft, 5); }); }, {}, true,
             thenFocus<indent>),
            separator(),
            button("BR", "Line Break", "Insert Line Break (Ctrl-K)",
             [] { return ThemeIcon({"key-enter"}, ReturnArrow); }, {}, true, thenFocus<lineBreak>,
             {{"BRClearLeft", "Clear=Left", lineBreakClear}, {"BRClearRight", "Clear=Right", lineBreakClear},
              {"BRClearAll", "Clear=All", lineBreakClear}}),
            button("HR", "Horizontal Line", "Insert Horizontal Line (Ctrl-H)", [] { return ThemeIcon({"insert-horizontal-rule"}, HorizontalRule); }, {}, true,
             thenFocus<InsertHorizontalLine>),
            button("Comment", "Comment", "Insert Comment", [] { return ThemeIcon({"edit-comment", "insert-comment"}, Bubble); },
             {}, true, thenFocus<comment>),
        }},
        {MainToolbars::InsertToolbar.data(), {
            dialogButton("Page Properties", "Page Properties", "Page Properties (colors, background, etc.)",
             [] { return ThemeIcon({"document-properties"}, PageProperties); }, Name::PageProperties, true),
            dialogButton("Hyperlink", "Hyperlink", "Insert Hyperlink",
             [] { return ThemeIcon({"insert-link"}, Chain); }, Name::Hyperlink, true, {}, SaveWarningCheck),
            dialogButton("Image", "Image", "Insert Image/Image Browser",
             [] { return ThemeIcon({"insert-image"}, ToolbarIcons::Picture); }, Name::Image, true, {}, SaveWarningCheck),
            dialogButton("Anchor", "Anchor", "Insert Anchor/Bookmark target",
             [] { return ThemeIcon({"anchor", "bookmark-new"}, Anchor); }, Name::Anchor, true),
            dialogButton("Special Characters", "Special Characters", "Insert Special Characters",
             [] { return ThemeIcon({"accessories-character-map", "format-text-symbol"}, [] { return Glyph(QStringLiteral("\u03A9"), Qt::darkBlue); }); }, Name::SpecialCharacters, true),
            dialogButton("Table Wizard", "Table Wizard", "Table Wizard", [] { return ThemeIcon({"insert-table"}, [] { return Grid(3, 3, Qt::darkBlue); }); },
             Name::TableWizard, true),
            button("Frames", "Frames", "Frame Wizard", [] { return ThemeIcon({"view-split-left-right"}, FramesLayout); }, Name::FrameChooser, true, frames),
            // Shown without preparation, the form wizard is the full wizard.
            dialogButton("Form Wizard", "Form Wizard", "Form Wizard", [] { return ThemeIcon({"view-form", "text-field-framed"}, FormFields); }, Name::FormWizard, true),
            dialogButton("Bulleted List", "Bulleted List", "Create Bulleted List", [] { return ThemeIcon({"format-list-unordered"}, [] { return ListLines(false); }); },
             Name::BulletedList, true),
            dialogButton("Numbered List", "Numbered List", "Create Numbered List", [] { return ThemeIcon({"format-list-ordered"}, [] { return ListLines(true); }); },
             Name::NumberedList, true),
        }},
        {MainToolbars::SpecialEffectsToolbar.data(), {
            dialogButton("Special Effects", " Special Effects  ", "Insert a Special Effect", [] { return ThemeIcon({"tools-wizard", "draw-star"}, Star); },
             Name::SpecialEffects, true),
        }},
        {MainToolbars::ToolsToolbar.data(), {
            dialogButton("Browser1", "Browser1", "Preview Web page with Browser #1 (F5)",
             [] { return ThemeIcon(kBrowserIcons, Globe, QStringLiteral("1")); }, Name::PreviewInBrowser, true, QVariant(DialogArg::Browser)),
            dialogButton("Browser2", "Browser2", "Preview Web page with Browser #2 (F6)",
             [] { return ThemeIcon(kBrowserIcons, Globe, QStringLiteral("2")); }, Name::PreviewInBrowser, true, QVariant(DialogArg::Browser2)),
            separator(),
            button("Color Tags", "Color Tags", "Refresh HTML tag colors (F2)",
             [] { return ThemeIcon({"format-text-code", "text-html"}, CodeBrackets); }, {}, true, colorTags),
            button("Color Picker", "Color Picker", "Color Picker", [] { return ThemeIcon({"color-picker"}, Swatches); }, {}, true, colorPicker),
            dialogButton("Spellcheck", "Spellcheck", "Spellcheck", [] { return ThemeIcon({"tools-check-spelling"}, SpellingTick); },
             Name::SpellCheck, true),
            dialogButton("Check Links", "Check Links", "Check Broken Links",
             [] { return ThemeIcon({"link", "edit-link"}, Chain); }, Name::VerifyLinks, true),
            dialogButton("Validate", "Validate", "Validate your HTML",
             [] { return ThemeIcon({"dialog-ok-apply", "checkmark"}, Tick); }, Name::ValidatorWizard, true),
            dialogButton("FTP", "FTP", "Transfer/Publish files", [] { return ThemeIcon({"cloud-upload", "document-send"}, UploadArrow); },
             Name::RunOutsideProgram, false, QVariant(DialogArg::FTP)),
        }},
    };
    return table;
}
