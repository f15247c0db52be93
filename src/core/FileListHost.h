#pragma once
// The side bar's file list, as the editor's file-list commands and the
// windows that show a new file reach it. One of the roles of the host
// (core/AppHost.h).

#include <QString>
#include <QStringList>

class FileListHost {
public:
    virtual ~FileListHost() = default;

    // Refreshes the file list (a new file shows in it).
    virtual void RefreshFileList() = 0;
    // The folder it shows, the names of its selected files in list order,
    // and the name of its current file ("" when it has none).
    virtual QString FileListFolder() = 0;
    virtual QStringList FileListSelection() = 0;
    virtual QString FileListCurrentFile() = 0;
    // Moves the folder list, and the file list with it, to a folder; a folder
    // that does not exist changes nothing.
    virtual void SetFileListFolder(const QString& folder) = 0;
    // Gives the file list a pattern ("*.htm;*.html") and refreshes it.
    virtual void SetFileListPattern(const QString& pattern) = 0;
};

// The current host's file list.
FileListHost& HostFileList();
