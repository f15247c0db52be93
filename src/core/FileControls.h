#pragma once
// The drive, folder and file lists that the side bar, the site tools and
// several dialogs show. There are no drive letters: the drive list offers the
// mounted volumes by their root folder ("/" first).
//
// DirListBox shows the chain of folders from "/" down to its current folder,
// then the current folder's subfolders; a double-click (or Enter) on an entry
// makes it the current folder. FileListBox lists the files of one folder that
// match its pattern ("*.htm;*.html"), compared ignoring letter case, sorted by
// name; hidden files are left out.

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <functional>

struct Volume {
    QString root;      // "/", "/media/usb"
    QString label;     // shown beside the root; may be empty
    bool ready = true; // false for a volume that cannot be read
};

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);

    // The root folder of the chosen volume.
    QString Drive() const;
    // Chooses the volume holding the path (the longest root that contains it).
    void setDrive(const QString& path);
    bool DriveReady() const;
    void Refresh();

    // The volumes on this machine; tests replace the source.
    static QList<Volume> Volumes();
    static void SetVolumeSource(std::function<QList<Volume>()> source);   // empty: the real volumes

signals:
    // The user (or setDrive) chose another volume.
    void DriveChanged(const QString& root);

private:
    QList<Volume> volumes_;
};

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    // Makes the folder current and lists it; a folder that does not exist
    // leaves everything as it was and returns false.
    bool setPath(const QString& path);
    void Refresh();

signals:
    void PathChanged(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();
    QString path_;
};

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    void setPath(const QString& path);
    QString Pattern() const { return pattern_; }
    // Patterns are separated by ";" ("*.htm;*.html"); an empty pattern is "*".
    void setPattern(const QString& pattern);
    void Refresh();

    // The name of the current entry (without its folder), or "".
    QString FileName() const;
    // The names of the selected entries, in list order.
    QStringList SelectedNames() const;
    // The full path of a name in this list's folder.
    QString FullPath(const QString& name) const;

    // The names of a folder's files that match a pattern, sorted as the list shows them.
    static QStringList MatchingFiles(const QString& folder, const QString& pattern);

signals:
    void PathChanged(const QString& path);

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

// Moves the folder list to the volume chosen in the drive list. On failure
// the folder list keeps its folder and the message for it is returned:
// "Drive I/O error." (the device failed), "Permission denied." (no access),
// "Drive not ready." (no medium, or any other reason); "" when the folder
// list moved.
QString FolderListToDrive(const DriveListBox& drives, DirListBox& folders);

// The system's error number for opening a folder for listing, 0 when it
// opens. Tests replace the probe: a superuser opens every folder.
int FolderOpenError(const QString& folder);
void SetFolderOpenErrorSource(std::function<int(const QString&)> source);   // empty: the real folders
