#pragma once
// LoadSettings, which fills the preference variables (core/Preferences.h)
// from the settings store, and SaveSettings, which writes what the
// Preferences dialog shows. One table of keys (core/Preferences.cpp) drives
// both: each key's section, its default and read rule, its variable, and the
// dialog field written to it.

#include <QString>
#include <array>

// What the Preferences dialog shows, control by control, for SaveSettings.
struct PreferencesFormValues {
    bool autoTab = false;
    QString workingFolder;
    QString imageFolder;
    QString recentFiles;       // number of recent files
    QString fontName;          // editor font
    QString fontSize;          // editor font size
    QString browser;           // browser #1
    QString browser2;          // browser #2
    QString imageMapper;       // graphics program
    QString ftpClient;
    QString printerProgram;
    bool bold = false;
    bool lineDialog = false;   // horizontal-line dialog
    bool tipOfTheDay = false;
    QString tagFont;
    // The five colour groups, in swatch order: ordinary tags, quoted values,
    // table tags, comments, server-script blocks.
    bool colorTags = false;
    bool quoteColors = false;
    bool tableColors = false;
    bool commentColors = false;
    bool aspColors = false;
    std::array<QString, 5> swatchColors;   // swatch colours as decimal colour numbers
    bool wordWrap = false;
    bool showFileList = false;      // side bar shown
    bool tableWizard = false;       // step-by-step table wizard
    bool upperCaseTags = false;
    bool blankNewDoc = false;       // blank new pages
    bool pageProperties = false;    // page properties for new pages
    bool startNewDoc = false;       // new page at start-up
    bool openRecentDoc = false;     // reopen the most recent file
    bool cascaded = false;          // cascaded document windows
    bool fileListLeft = false;      // side bar docked left
    bool endingParagraph = false;   // closing paragraph tag
    bool divAlign = false;          // DIV for alignment
    bool lineBreak = false;         // line break after BR
    bool overrideBrowser = false;   // browser #1 overrides the default browser
    bool autoSave = false;
    QString autoSaveMinutes;
};

void LoadSettings();
void SaveSettings(const PreferencesFormValues& form);
// What the Preferences dialog shows for the variables LoadSettings read, by
// the same table: every field but the swatch colours and the autosave pair,
// which the dialog shows itself.
PreferencesFormValues StoredFormValues();

// Shows or hides the side bar according to ShowFileList (the caller inverts
// it first), flips the File List ticks and stores "yes" or "no".
void ToggleFileList();
