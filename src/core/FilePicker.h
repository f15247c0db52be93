#pragma once
// The small class through which dialogs let the user pick a file: a caller
// creates one object, optionally sets its filter and initial folder, calls
// BrowseForFile with the kind of file wanted and reads the chosen file's full
// name, folder and name from it. The open-file dialog is the shared one of
// CmnDlg(), which keeps what its last user set.

#include <QString>

class FilePicker {
public:
    // Kinds of file for BrowseForFile.
    enum Kind : int {
        WebPages = 0, Images = 1, Media = 2, Java = 3, Text = 4, Programs = 5, Sounds = 6, Videos = 7,
        OwnFilter = 8,   // the object's own Filter and InitDir
    };

    QString Path() const { return path_; }               // the chosen file's folder, no trailing "/"
    void setPath(const QString& value) { path_ = value; }
    QString Filename() const { return filename_; }       // the chosen file's name alone
    void setFilename(const QString& value) { filename_ = value; }
    QString PathAndFilename() const { return pathAndFilename_; }
    bool CancelError() const { return cancelError_; }
    QString DialogTitle() const { return dialogTitle_; }
    void setDialogTitle(const QString& value) { dialogTitle_ = value; }
    int FilterIndex() const { return filterIndex_; }
    void setFilterIndex(int value) { filterIndex_ = value; }
    QString Filter() const { return filter_; }           // "Description|*.a;*.b|..."
    void setFilter(const QString& value) { filter_ = value; }
    QString InitDir() const { return initDir_; }
    void setInitDir(const QString& value) { initDir_ = value; }

    void OpenFile() {}
    void Save() {}

    // Shows the open-file dialog with the object's own settings. A Cancel
    // leaves every field as it was.
    void Browse();

    // Shows the open-file dialog for the kind of file, starting on the
    // kind's first specific file type. Returns the chosen file's full name,
    // or "" when the user cancelled (the fields then keep their values).
    QString BrowseForFile(int kind);

    // The part of a path after its last "/" (the whole text when it has none).
    static QString GetFileName(const QString& path);
    // The part of a path before its last "/" ("" for a file in the root, and
    // for a text without "/").
    static QString GetPath(const QString& path);

    // The filter and initial folder BrowseForFile uses for a kind (kind 8:
    // the object's own).
    QString FilterForKind(int kind) const;
    QString InitialFolderForKind(int kind) const;

private:
    void remember(const QString& fullName, const QString& name);

    QString initDir_ = QStringLiteral("/");
    QString filter_ = QStringLiteral("All Files (*.*)|*.*");
    int filterIndex_ = 1;
    QString dialogTitle_ = QStringLiteral("Browse");
    bool cancelError_ = true;
    QString pathAndFilename_;
    QString filename_;
    QString path_;
};
