/*
 * Builds the drive, folder and file lists from the file system. The drive list takes its volumes
 * from a replaceable source. It picks the volume whose root holds a path and reports a choice with
 * DriveChanged. The folder and file lists each keep a normalised folder in path_, refill their
 * items from it and emit PathChanged only when it differs. FolderListToDrive joins the drive list
 * to the folder list. It checks the chosen volume through a second replaceable probe before it
 * moves the folder list.
 */
#include "core/FileControls.h"

#include "core/Folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>
#include <cerrno>
#include <dirent.h>

namespace {
// A function-local static exists from its first use. While it is empty, Volumes reads the real
// mounted volumes.
std::function<QList<Volume>()>& volumeSource()
{
    static std::function<QList<Volume>()> source;
    return source;
}

QList<Volume> realVolumes()
{
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid())
            continue;
        const QString root = storage.rootPath();
        // Pseudo file systems of the kernel are not places for pages.
        static const QStringList skipped = {"/proc", "/sys", "/dev", "/run"};
        // This matches the folder itself or anything below it: "/run/user" is skipped, but
        // "/runner" is not.
        if (std::any_of(skipped.begin(), skipped.end(),
                        [&root](const QString& s) { return root == s || root.startsWith(s + u'/'); }))
            continue;
        // A display name that equals the root would only repeat it, so it is stored empty and the
        // list shows the bare root.
        volumes.push_back({root, storage.displayName() == root ? QString() : storage.displayName(), storage.isReady()});
    }
    // Sorting by root puts "/" first, because it is a prefix of every other root. When "/" is not
    // mounted, it is added as a ready volume so the list still starts with it.
    std::sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) { return a.root < b.root; });
    if (volumes.isEmpty() || volumes.front().root != QLatin1String("/"))
        volumes.prepend({QStringLiteral("/"), QString(), true});
    return volumes;
}

bool isInside(const QString& path, const QString& root)
{
    // The appended "/" stops "/media/usb" from containing "/media/usb2". The root "/" contains
    // every path.
    return root == QLatin1String("/") || path == root || path.startsWith(root + u'/');
}

QString normalFolder(const QString& path)
{
    // cleanPath drops "." and ".." steps and any trailing slash; an empty path becomes "/".
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return clean.isEmpty() ? QStringLiteral("/") : clean;
}
} // namespace

// ---------------------------------------------------------------- drives

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    Refresh();
    // activated comes only from the user's choice. A change made in code is reported by setDrive
    // instead. The index check covers an activation when no volume matches the item.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < volumes_.size())
            emit DriveChanged(volumes_[index].root);
    });
}

QList<Volume> DriveListBox::Volumes()
{
    return volumeSource() ? volumeSource()() : realVolumes();
}

void DriveListBox::SetVolumeSource(std::function<QList<Volume>()> source)
{
    volumeSource() = std::move(source);
}

void DriveListBox::Refresh()
{
    // The chosen root is read before the items are replaced, because clear() loses the current
    // index.
    const QString current = Drive();
    volumes_ = Volumes();
    // The blocker lasts for the whole method. It also silences any DriveChanged that setDrive
    // sends below.
    const QSignalBlocker blocker(this);
    clear();
    for (const Volume& volume : volumes_)
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon),
                volume.label.isEmpty() ? volume.root : volume.root + QStringLiteral("  [") + volume.label + u']');
    // If the old root is no longer mounted, setDrive picks the longest root still containing it.
    // For example, an unplugged "/media/usb" falls back to "/".
    if (!current.isEmpty())
        setDrive(current);
}

QString DriveListBox::Drive() const
{
    const int index = currentIndex();
    return index >= 0 && index < volumes_.size() ? volumes_[index].root : QString();
}

bool DriveListBox::DriveReady() const
{
    const int index = currentIndex();
    return index >= 0 && index < volumes_.size() && volumes_[index].ready;
}

void DriveListBox::setDrive(const QString& path)
{
    const QString folder = normalFolder(path);
    // For "/media/usb/site", both "/" and "/media/usb" contain the path; the longer root wins.
    int best = -1;
    for (int i = 0; i < volumes_.size(); ++i)
        if (isInside(folder, volumes_[i].root) && (best < 0 || volumes_[i].root.size() > volumes_[best].root.size()))
            best = i;
    // When no root contains the path, or the volume is already chosen, nothing changes and no
    // signal is sent.
    if (best < 0 || best == currentIndex())
        return;
    setCurrentIndex(best);
    emit DriveChanged(volumes_[best].root);
}

// ---------------------------------------------------------------- folders

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The item's UserRole data holds the full folder, not its indented text.
        setPath(item->data(Qt::UserRole).toString());
    });
}

bool DirListBox::setPath(const QString& path)
{
    const QString folder = normalFolder(path);
    // A path that is not a directory returns false before path_ or the items change.
    if (!QFileInfo(folder).isDir())
        return false;
    const bool changed = folder != path_;
    path_ = folder;
    // The list is refilled even for the same folder, so that new subfolders appear. PathChanged is
    // sent only when the folder differs.
    fill();
    if (changed)
        emit PathChanged(path_);
    return true;
}

void DirListBox::Refresh()
{
    fill();
}

void DirListBox::keyPressEvent(QKeyEvent* event)
{
    // Enter on the current entry acts like a double-click; every other key keeps the list's own
    // handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        setPath(currentItem()->data(Qt::UserRole).toString());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirListBox::fill()
{
    const QSignalBlocker blocker(this);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The chain from the root down to the current folder.
    QStringList parts = path_.split(u'/', Qt::SkipEmptyParts);
    QString walked = QStringLiteral("/");
    int depth = 0;
    auto add = [this](const QIcon& icon, const QString& text, const QString& folder, int indent) {
        auto* item = new QListWidgetItem(icon, QString(indent * 2, u' ') + text, this);
        item->setData(Qt::UserRole, folder);
        return item;
    };
    QListWidgetItem* current = add(open, QStringLiteral("/"), walked, depth);
    for (const QString& part : parts) {
        walked = JoinPath(walked, part);
        current = add(open, part, walked, ++depth);
    }
    // Subfolders are sorted by name, ignoring case. Without QDir::Hidden, hidden folders are not
    // listed.
    QStringList children = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children)
        add(closed, child, JoinPath(path_, child), depth + 1);
    // The current item is the current folder's line in the chain, so Enter on it just relists that
    // folder.
    setCurrentItem(current);
}

// ---------------------------------------------------------------- files

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    // Extended selection lets SelectedNames return several names.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
}

void FileListBox::setPath(const QString& path)
{
    const QString folder = normalFolder(path);
    const bool changed = folder != path_;
    path_ = folder;
    Refresh();
    if (changed)
        emit PathChanged(path_);
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern.isEmpty() ? QStringLiteral("*") : pattern;
    Refresh();
}

QStringList FileListBox::MatchingFiles(const QString& folder, const QString& pattern)
{
    QList<QRegularExpression> patterns;
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts)) {
        QString glob = part.trimmed();
        // A wildcard "*.*" needs a dot, so it would drop a name such as "README"; "*" keeps it.
        if (glob == QLatin1String("*.*"))
            glob = QStringLiteral("*");   // every file, with or without an ending
        patterns.push_back(QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob),
                                              QRegularExpression::CaseInsensitiveOption));
    }
    QStringList names;
    // Only the folder itself is read, without subfolders; without QDir::Hidden, hidden files are
    // left out.
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (std::any_of(patterns.cbegin(), patterns.cend(), [&name](const QRegularExpression& re) {
                return re.match(name).hasMatch();
            }))
            names.push_back(name);
    }
    // Ties in the case-insensitive order are broken by exact comparison, so "A.htm" always comes
    // before "a.htm".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

void FileListBox::Refresh()
{
    // The current name is kept across the refill and found again by its exact text. NoUpdate makes
    // it current without selecting it.
    const QString keep = FileName();
    setUpdatesEnabled(false);
    clear();
    // path_ is empty only before the first setPath, because normalFolder never returns an empty
    // text.
    if (!path_.isEmpty())
        addItems(MatchingFiles(path_, pattern_));
    if (!keep.isEmpty()) {
        const auto found = findItems(keep, Qt::MatchExactly);
        if (!found.isEmpty())
            setCurrentItem(found.front(), QItemSelectionModel::NoUpdate);
    }
    setUpdatesEnabled(true);
}

QString FileListBox::FileName() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

QStringList FileListBox::SelectedNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            names.push_back(item(i)->text());
    return names;
}

QString FileListBox::FullPath(const QString& name) const
{
    return JoinPath(path_, name);
}

namespace {
std::function<int(const QString&)>& folderOpenErrorSource()
{
    static std::function<int(const QString&)> source;
    return source;
}
} // namespace

int FolderOpenError(const QString& folder)
{
    if (folderOpenErrorSource())
        return folderOpenErrorSource()(folder);
    // errno is read right after the failed opendir, before any other call can change it.
    DIR* opened = ::opendir(QFile::encodeName(folder).constData());
    if (!opened)
        return errno;
    ::closedir(opened);
    return 0;
}

void SetFolderOpenErrorSource(std::function<int(const QString&)> source)
{
    folderOpenErrorSource() = std::move(source);
}

QString FolderListToDrive(const DriveListBox& drives, DirListBox& folders)
{
    // With no chosen volume the folder list is left alone and "" is returned.
    const QString root = drives.Drive();
    if (root.isEmpty())
        return QString();
    // The checks run in order: the volume's ready flag first, then an attempt to open its root,
    // then the move itself.
    if (!drives.DriveReady())
        return QStringLiteral("Drive not ready.");
    // The volume's root is opened as the folder list will list it; the
    // system's reason for a failure chooses the message.
    if (const int reason = FolderOpenError(root)) {
        if (reason == EIO)
            return QStringLiteral("Drive I/O error.");
        if (reason == EACCES || reason == EPERM)
            return QStringLiteral("Permission denied.");
        return QStringLiteral("Drive not ready.");
    }
    // setPath can still fail, for example when the root cannot be read as a directory.
    if (!folders.setPath(root))
        return QStringLiteral("Drive not ready.");
    return QString();
}
