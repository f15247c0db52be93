#pragma once
// Application-wide variables through which windows and procedures hand
// values to each other (results of shared dialogs, insertion state, flags of
// long passes). Everything runs on the user-interface thread.

#include <QString>

struct SharedState {
    // Insertion protocol
    int EditTagMode = 0;
    QString RepeatStartTag;
    QString RepeatEndTag;
    // Colouring pass
    int ColorizingTags = 0;
    int CancelColorizing = 0;
    // Files and folders
    QString LastSaveFolder;
    QString DirFormPath;
    QString LastBrowseFolder;     // folder of the last file picked through FilePicker, with a trailing "/"
    QString CurrentImageFile;     // full path of the image chosen last in the image dialog or image-map wizard
    // The file the site windows work on: the page checked, the file chosen in
    // a list (the site manager, global replace, the image dialog).
    QString CurrentFile;
    // Main window and documents
    bool FindBoxHasFocus = false;
    int StartWithWizard = 0;
    int NewestDocument = 0;
    int CreatingNewDocument = 0;
    QString NewDocumentTitle;
    QString BodyTagText;
    // META lines prepared by the META Tags dialog for the page properties
    // dialog's OK: each empty or one line ending in CR LF.
    QString MetaDescriptionTag;
    QString MetaKeywordsTag;
    QString MetaRefreshTag;
    // Results of shared dialogs and conversions
    // The folder a command works in and the site's main folder (both with a
    // trailing "/").
    QString CurrentFolder;
    QString SiteFolder;
    long long DownloadTime = 0;    // half-seconds
    long long DownloadMinutes = 0;
    long long DownloadSeconds = 0;
    QString ClassesRootValue;
};

extern SharedState shared;
