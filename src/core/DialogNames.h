#pragma once
// The names under which windows and commands register with the dialog
// registry (core/DialogRegistry.h); the arguments their openers take are in
// core/DialogArgs.h.
//
// Every name that a menu item, a toolbar button, the shortcut bar or another
// window opens stands here once, whether its window is built yet or not.
// One line per name, grouped by the part of the program that registers it;
// a new window adds its line to its group.

#include <QLatin1String>
#include <QString>

namespace DialogName {

using Name = QLatin1String;

// ---- editor: documents, find, edit tag, printing, spelling ----------------
inline constexpr Name frmFindReplace{"frmFindReplace"};     // argument: DialogArg::Find... or DialogArg::FindRequest
inline constexpr Name EditTag{"EditTag"};                   // Edit > Edit Tag
inline constexpr Name EditTagIMG{"EditTag/IMG"};            // Edit Tag entries: argument the tag's text
inline constexpr Name EditTagAPPLET{"EditTag/APPLET"};
inline constexpr Name EditTagPARAM{"EditTag/PARAM"};
inline constexpr Name EditTagA{"EditTag/A"};
inline constexpr Name EditTagBODY{"EditTag/BODY"};
inline constexpr Name EditTagFONT{"EditTag/FONT"};
inline constexpr Name EditTagHR{"EditTag/HR"};
inline constexpr Name PrintDocument{"PrintDocument"};
inline constexpr Name SpellCheck{"SpellCheck"};
inline constexpr Name ImportMac{"ImportMac"};
inline constexpr Name ImportUNIX{"ImportUNIX"};

// ---- outside programs, start-up screens, preferences -----------------------
inline constexpr Name PreviewInBrowser{"PreviewInBrowser"}; // argument: DialogArg::Browser or Browser2
inline constexpr Name RunHelperApp{"RunHelperApp"};         // argument: DialogArg::FTP or GraphicsProgram
inline constexpr Name AboutFrm{"AboutFrm"};
inline constexpr Name mainmenu{"mainmenu"};                 // the start screen
inline constexpr Name DailyTip{"DailyTip"};
inline constexpr Name OptionsFrm{"OptionsFrm"};             // nothing: modal; DialogArg::Mode(category): modeless

// ---- styles -----------------------------------------------------------------
inline constexpr Name frmCSS{"frmCSS"};                     // argument: DialogArg::Mode 1 add, 4 inline
inline constexpr Name frmCSSManager{"frmCSSManager"};       // argument: DialogArg::Mode 1 manage, 3 apply

// ---- insert: text, links, lists, images, objects ----------------------------
inline constexpr Name frmHyperlink{"frmHyperlink"};
inline constexpr Name Anchor1{"Anchor1"};
inline constexpr Name frmMailTo{"frmMailTo"};               // argument: DialogArg::SelectedText
inline constexpr Name Numbered{"Numbered"};
inline constexpr Name Bulleted{"Bulleted"};
inline constexpr Name Descriptive{"Descriptive"};
inline constexpr Name FormatChar{"FormatChar"};
inline constexpr Name frmHorizLine{"frmHorizLine"};
inline constexpr Name Vowels{"Vowels"};                     // special characters
inline constexpr Name WebWiz{"WebWiz"};
inline constexpr Name frmImage{"frmImage"};
inline constexpr Name Usemap{"Usemap"};                     // image map wizard
inline constexpr Name Applet{"Applet"};
inline constexpr Name frmScriptTags{"frmScriptTags"};
inline constexpr Name EMBEDITEM{"EMBEDITEM"};               // sound and multimedia object
inline constexpr Name DateTime{"DateTime"};                 // date and time stamp
inline constexpr Name frmXMLdoc{"frmXMLdoc"};

// ---- page ---------------------------------------------------------------------
inline constexpr Name BGCOLOR{"BGCOLOR"};                   // page properties

// ---- tables and forms ----------------------------------------------------------
inline constexpr Name TableSizeForm{"TableSizeForm"};       // table wizard
inline constexpr Name Convert{"Convert"};                   // text to list or table
inline constexpr Name FormElement{"FormElement"};           // nothing: the wizard; DialogArg::Mode(field type): one field

// ---- frames -------------------------------------------------------------------
inline constexpr Name Frames{"Frames"};                     // the frame chooser
inline constexpr Name CstmFrame{"CstmFrame"};
inline constexpr Name frmIframe{"frmIframe"};

// ---- special effects -------------------------------------------------------------
inline constexpr Name frmSpecialEffects{"frmSpecialEffects"};
inline constexpr Name BGSound{"BGSound"};
inline constexpr Name frmDateTime{"frmDateTime"};           // digital clock
inline constexpr Name Pulldown{"Pulldown"};                 // jump menu
inline constexpr Name Marquee{"Marquee"};
inline constexpr Name frmPersonalize{"frmPersonalize"};

// ---- site -----------------------------------------------------------------------
inline constexpr Name SiteMngr{"SiteMngr"};                 // argument: DialogArg::SiteCheck(page), or nothing
inline constexpr Name VerifyLinks{"VerifyLinks"};           // checks the active document's links
inline constexpr Name GlobalReplace{"GlobalReplace"};
inline constexpr Name frmValidate{"frmValidate"};
inline constexpr Name QuickView{"QuickView"};
inline constexpr Name ProjectManager{"ProjectManager"};     // argument: DialogArg::Mode(ProjectCreate or ProjectOpen)
inline constexpr Name frmPicViewer{"frmPicViewer"};         // argument: the picture's full path

// ---- statistics ------------------------------------------------------------------
inline constexpr Name Stats{"Stats"};

// The Edit Tag entry of a tag kind ("IMG", "A" ...).
inline QString EditTagEntry(const QString& kind)
{
    return QString(EditTag) + u'/' + kind.toUpper();
}

} // namespace DialogName
