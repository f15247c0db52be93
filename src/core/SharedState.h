#pragma once
// Application-wide variables through which windows and procedures hand
// values to each other (results of shared dialogs, insertion state, flags of
// long passes). Everything runs on the user-interface thread.

#include <QString>
#include <cstdint>

struct SharedState {
    // Insertion protocol
    QString HeadCode;
    QString BodyCode;
    int EditTagMode = 0;
    QString RepeatStartTag;
    QString RepeatEndTag;
    // Colouring pass
    int ColorizingTags = 0;
    int CancelColorizing = 0;
    // Files and folders
    QString FileToOpen;
    QString LastSaveFolder;
    QString DirFormPath;
    // Main window and documents
    bool FindBoxHasFocus = false;
    int StartWithWizard = 0;
    int ProjectManagerMode = 0;
    int NewestDocument = 0;
    int CreatingNewDocument = 0;
    QString NewDocumentTitle;
    QString BodyTagText;
    // Results of shared dialogs and conversions
    std::int32_t PickedColor = 0;
    QString PickedColorHex;
    bool PickColorCancelled = false;
    int RedValue = 0;
    int GreenValue = 0;
    int BlueValue = 0;
    QString RelativePath;
    QString LinkedPageTitle;
    long long DownloadMinutes = 0;
    long long DownloadSeconds = 0;
    QString ClassesRootValue;
};

extern SharedState shared;
