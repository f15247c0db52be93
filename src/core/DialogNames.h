#pragma once
// The names under which windows and commands register with the dialog
// registry (core/DialogRegistry.h), and the arguments their openers take.
//
// Every name that a menu item, a toolbar button, the shortcut bar or another
// window opens stands here once, whether its window is built yet or not.
// One line per name, grouped by the part of the program that registers it;
// a new window adds its line to its group.

#include <QLatin1String>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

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

// What callers hand to the openers, and how an opener reads it back.
namespace DialogArg {

// frmFindReplace from the Edit menu.
inline constexpr QLatin1String Find{"Find"};
inline constexpr QLatin1String FindNext{"FindNext"};
inline constexpr QLatin1String Replace{"Replace"};
// PreviewInBrowser
inline constexpr QLatin1String Browser{"Browser"};
inline constexpr QLatin1String Browser2{"Browser2"};
// RunHelperApp
inline constexpr QLatin1String FTP{"FTP"};
inline constexpr QLatin1String GraphicsProgram{"GraphicsProgram"};

// ProjectManager's modes.
inline constexpr int ProjectCreate = 0;
inline constexpr int ProjectOpen = 1;

// SiteMngr: the page whose links the single-page window checks, modal unless
// asked otherwise; with nothing, the whole site manager opens.
struct SiteCheckRequest {
    QString page;
    bool modeless = false;
};
inline QVariant SiteCheck(const QString& page, bool modeless = false)
{
    return QVariantMap{{QStringLiteral("page"), page}, {QStringLiteral("modeless"), modeless}};
}
inline std::optional<SiteCheckRequest> SiteCheckOf(const QVariant& argument)
{
    if (argument.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = argument.toMap();
    return SiteCheckRequest{map.value(QStringLiteral("page")).toString(), map.value(QStringLiteral("modeless")).toBool()};
}

// A mode or page number (style dialogs, the Preferences page, a form field type).
inline QVariant Mode(int mode)
{
    return mode;
}
inline std::optional<int> ModeOf(const QVariant& argument)
{
    bool ok = false;
    const int mode = argument.toInt(&ok);
    return argument.isValid() && argument.typeId() != QMetaType::QString && ok ? std::optional<int>(mode) : std::nullopt;
}

// The find window opened from the toolbar: the text for its Find box, and
// whether that text starts wholly selected.
struct FindRequest {
    QString text;
    bool selectAll = false;
};
inline QVariant FindText(const FindRequest& request)
{
    return QVariantMap{{QStringLiteral("txtFind"), request.text}, {QStringLiteral("selectAll"), request.selectAll}};
}
inline std::optional<FindRequest> FindTextOf(const QVariant& argument)
{
    if (argument.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = argument.toMap();
    return FindRequest{map.value(QStringLiteral("txtFind")).toString(), map.value(QStringLiteral("selectAll")).toBool()};
}

// The document's selected text; nothing when the selection is empty.
inline QVariant SelectedText(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}
inline QString SelectedTextOf(const QVariant& argument)
{
    return argument.typeId() == QMetaType::QString ? argument.toString() : QString();
}

} // namespace DialogArg
