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
