#pragma once
// The preference variables that LoadSettings fills from the settings store,
// and SaveSettings, which writes what the Preferences dialog shows. One
// table of keys (core/Preferences.cpp) drives both: each key's section, its
// default and read rule, its variable, and the dialog field written to it.
//
// Flags hold 1 or 0; EnableAutotab and ShowFileList are booleans; colours are
// colour numbers (red in the low byte, then green, then blue).

#include <QString>
#include <array>
#include <cstdint>

inline constexpr const char* kUnsetProgram = "c:\\";   // stored path meaning "no program chosen"
inline constexpr int kDefaultFontSize = 10;

struct Preferences {
    // Editor font
    QString FontName;
    int FontSize = 0;
    int Bold = 0;
    QString HTMLTagFont;
    // Folders and programs
    QString WorkingDirectory;
    QString ImageDirectory;
    QString Browser;
    QString Browser2;
    QString ImageMapper;
    QString FTPClient;
    QString PrinterProgram;
    int NumberOfMRUFiles = 0;
    // Miscellaneous switches
    bool EnableAutotab = false;
    bool ShowFileList = false;
    int AlignFileListLeft = 0;
    int BeginnerTableWizard = 0;
    int TagCase = 0;
    int BlankNewDoc = 0;
    int ShowPageProps = 0;
    int StartNewDoc = 0;
    int OpenMRUDoc = 0;
    int RTFCascaded = 0;
    int HRPropsBox = 0;
    int EndingPtag = 0;
    int useDIVtag = 0;
    int BRcarriageReturn = 0;
    int WordWrap = 0;
    int AutoSave = 0;
    // Tag colouring
    int ColorTags = 0;
    std::int32_t HTMLTagColor = 0;
    int TableColorTags = 0;
    std::int32_t TableTagColor = 0;
    int QuoteColorTags = 0;
    std::int32_t QuoteTagColor = 0;
    int CommentColorTags = 0;
    std::int32_t CommentTagColor = 0;
    int CommentTagItalic = 0;
    int ASPColorTags = 0;
    std::int32_t ASPTagColor = 0;
    // Menu level
    QString MenuSystem;
    QString StructMenu;
    QString AnchorMenu;
    QString FormsMenu;
    QString TablesMenu;
    QString NetscapeMenu;
    QString IEMenu;
    QString JavaMenu;
    // Favourite URLs: element n mirrors key URL n (1 to 20); element 0 is unused.
    std::array<QString, 21> FavoriteURLs;
};

// The application-wide preference variables.
extern Preferences prefs;

// The font size to apply to the editor and to printing: a stored size below 1
// (or a text that is no number) is kept in FontSize but not applied.
int EditorFontSize();

// What the Preferences dialog shows, control by control, for SaveSettings.
struct PreferencesFormValues {
    bool chkAutoTab = false;
    QString Text1;            // working folder
    QString Text6;            // image folder
    QString Text13;           // number of recent files
    QString Combo3;           // editor font name
    QString Text5;            // editor font size
    QString Text4;            // browser #1
    QString Text9;            // browser #2
    QString Text8;            // graphics program
    QString Text10;           // FTP program
    QString Text7;            // printing program
    bool chkBold = false;
    bool Check3 = false;      // horizontal-line dialog
    bool Check4 = false;      // tip of the day
    QString Combo1;           // tag font
    // The five colour groups, in swatch order: ordinary tags, quoted values,
    // table tags, comments, server-script blocks.
    bool Check5 = false;
    bool Check1 = false;
    bool Check2 = false;
    bool Check10 = false;
    bool chkASPTagColor = false;
    std::array<QString, 5> Label27Tag;   // swatch colours as decimal colour numbers
    bool Check6 = false;      // word wrap
    bool Check15 = false;     // side bar shown
    bool Check7 = false;      // step-by-step table wizard
    bool Check8 = false;      // upper-case tags
    bool Check9 = false;      // blank new pages
    bool Check12 = false;     // page properties for new pages
    bool Check13 = false;     // new page at start-up
    bool Check20 = false;     // reopen the most recent file
    bool Check14 = false;     // cascaded document windows
    bool Check18 = false;     // side bar docked left
    bool Check19 = false;     // closing paragraph tag
    bool Check16 = false;     // DIV for alignment
    bool Check17 = false;     // line break after BR
    bool Check21 = false;     // browser #1 overrides the default browser
    bool chkAutoSave = false;
    QString txtAutoSaveMinutes;
};

void LoadSettings();
void SaveSettings(const PreferencesFormValues& form);

// Shows or hides the side bar according to ShowFileList (the caller inverts
// it first), flips the File List ticks and stores "yes" or "no".
void ToggleFileList();
