#pragma once
// The preference variables that LoadSettings fills from the settings store
// (core/PreferencesStore.h).
//
// Flags hold 1 or 0; EnableAutotab and ShowFileList are booleans; colours are
// colour numbers (red in the low byte, then green, then blue).

#include <QString>
#include <array>
#include <cstdint>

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
