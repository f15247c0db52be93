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
inline constexpr Name FindReplace{"frmFindReplace"};        // argument: DialogArg::Find... or DialogArg::FindRequest
inline constexpr Name EditTag{"EditTag"};                   // Edit > Edit Tag
inline constexpr Name EditTagImage{"EditTag/IMG"};          // Edit Tag entries: argument the tag's text
inline constexpr Name EditTagApplet{"EditTag/APPLET"};
inline constexpr Name EditTagAppletParameter{"EditTag/PARAM"};
inline constexpr Name EditTagLink{"EditTag/A"};
inline constexpr Name EditTagPageProperties{"EditTag/BODY"};
inline constexpr Name EditTagTextFormat{"EditTag/FONT"};
inline constexpr Name EditTagHorizontalLine{"EditTag/HR"};
inline constexpr Name PrintDocument{"PrintDocument"};
inline constexpr Name SpellCheck{"SpellCheck"};
inline constexpr Name ImportMac{"ImportMac"};
inline constexpr Name ImportUnix{"ImportUNIX"};

// ---- outside programs, start-up screens, preferences -----------------------
inline constexpr Name PreviewInBrowser{"PreviewInBrowser"}; // argument: DialogArg::Browser or Browser2
inline constexpr Name RunOutsideProgram{"RunHelperApp"};    // argument: DialogArg::FTP or GraphicsProgram
inline constexpr Name AboutBox{"AboutFrm"};
inline constexpr Name StartScreen{"mainmenu"};              // the start screen
inline constexpr Name TipOfTheDay{"DailyTip"};
inline constexpr Name Preferences{"OptionsFrm"};            // nothing: modal; DialogArg::Mode(category): modeless

// ---- styles -----------------------------------------------------------------
inline constexpr Name StyleBuilder{"frmCSS"};               // argument: DialogArg::Mode 1 add, 4 inline
inline constexpr Name StyleManager{"frmCSSManager"};        // argument: DialogArg::Mode 1 manage, 3 apply

// ---- insert: text, links, lists, images, objects ----------------------------
inline constexpr Name Hyperlink{"frmHyperlink"};
inline constexpr Name Anchor{"Anchor1"};
inline constexpr Name EmailLink{"frmMailTo"};               // argument: DialogArg::SelectedText
inline constexpr Name NumberedList{"Numbered"};
inline constexpr Name BulletedList{"Bulleted"};
inline constexpr Name DefinitionList{"Descriptive"};
inline constexpr Name TextFormat{"FormatChar"};
inline constexpr Name HorizontalLine{"frmHorizLine"};
inline constexpr Name SpecialCharacters{"Vowels"};          // special characters
inline constexpr Name BeginnerWizard{"WebWiz"};
inline constexpr Name Image{"frmImage"};
inline constexpr Name ImageMapWizard{"Usemap"};             // image map wizard
inline constexpr Name Applet{"Applet"};
inline constexpr Name ScriptTags{"frmScriptTags"};
inline constexpr Name MultimediaObject{"EMBEDITEM"};        // sound and multimedia object
inline constexpr Name DateStamp{"DateTime"};                // date and time stamp
inline constexpr Name XmlDocument{"frmXMLdoc"};

// ---- page ---------------------------------------------------------------------
inline constexpr Name PageProperties{"BGCOLOR"};            // page properties

// ---- tables and forms ----------------------------------------------------------
inline constexpr Name TableWizard{"TableSizeForm"};         // table wizard
inline constexpr Name ConvertText{"Convert"};               // text to list or table
inline constexpr Name FormWizard{"FormElement"};            // nothing: the wizard; DialogArg::Mode(field type): one field

// ---- frames -------------------------------------------------------------------
inline constexpr Name FrameChooser{"Frames"};               // the frame chooser
inline constexpr Name FrameLayoutCatalogue{"CstmFrame"};
inline constexpr Name InlineFrame{"frmIframe"};

// ---- special effects -------------------------------------------------------------
inline constexpr Name SpecialEffects{"frmSpecialEffects"};
inline constexpr Name BackgroundSound{"BGSound"};
inline constexpr Name ClockWizard{"frmDateTime"};           // digital clock
inline constexpr Name JumpMenuBuilder{"Pulldown"};          // jump menu
inline constexpr Name Marquee{"Marquee"};
inline constexpr Name GreetingWizard{"frmPersonalize"};

// ---- site -----------------------------------------------------------------------
inline constexpr Name SiteManager{"SiteMngr"};              // argument: DialogArg::SiteCheck(page), or nothing
inline constexpr Name VerifyLinks{"VerifyLinks"};           // checks the active document's links
inline constexpr Name GlobalReplace{"GlobalReplace"};
inline constexpr Name ValidatorWizard{"frmValidate"};
inline constexpr Name QuickView{"QuickView"};
inline constexpr Name ProjectManager{"ProjectManager"};     // argument: DialogArg::Mode(ProjectCreate or ProjectOpen)
inline constexpr Name ImageViewer{"frmPicViewer"};          // argument: the picture's full path

// ---- statistics ------------------------------------------------------------------
inline constexpr Name StatisticsWizard{"Stats"};

// The Edit Tag entry of a tag kind ("IMG", "A" ...).
inline QString EditTagEntry(const QString& kind)
{
    return QString(EditTag) + u'/' + kind.toUpper();
}

} // namespace DialogName
