/*
 * Carries out the side bar list's copy, move, rename and delete on single files with QFile,
 * returning an empty string on success or a reason text otherwise. Copy and Rename first refuse a
 * target name that is already taken. Move is Copy followed by removing the source. When Qt refuses
 * an operation, failureOf works out the reason from the file system afterwards, and
 * ReportFileFailures gathers the collected reasons into one message.
 */
#include "editor/ListedFileOperations.h"

#include "core/Folders.h"
#include "core/Ui.h"
#include "editor/DocumentIO.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kNameTaken = QStringLiteral("a file of that name is already there");

// Why a file operation that Qt refused failed, in the words of the file errors.
QString failureOf(const QFile& file, const QString& source, const QString& targetFolder = QString())
{
    // The checks run from the most basic cause down: a missing source, a target folder that is not
    // a folder, no read or write access, then a resource error. Only after these comes Qt's own
    // error text, or a generic file error when that text is empty. Without a target folder the
    // source's own folder is checked, as for Rename and Delete.
    if (!QFileInfo::exists(source))
        return FileErrorFor(53).description;
    const QFileInfo folder(targetFolder.isEmpty() ? QFileInfo(source).absolutePath() : targetFolder);
    if (!folder.isDir())
        return FileErrorFor(76).description;
    if (!QFileInfo(source).isReadable() || !folder.isWritable())
        return FileErrorFor(70).description;
    if (file.error() == QFileDevice::ResourceError)
        return FileErrorFor(61).description;
    return file.errorString().isEmpty() ? FileErrorFor(75).description : file.errorString();
}

} // namespace

QString CopyListedFile(const QString& source, const QString& targetFolder, QString* concerned)
{
    if (concerned)
        *concerned = source;
    const QString target = JoinPath(targetFolder, QFileInfo(source).fileName());
    // exists does not report a link whose target is gone, so isSymLink is asked as well: such a
    // link still takes the name.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        if (concerned)
            *concerned = target;
        return kNameTaken;
    }
    QFile file(source);
    if (file.copy(target))
        return QString();
    return failureOf(file, source, targetFolder);
}

QString MoveListedFile(const QString& source, const QString& targetFolder, QString* concerned)
{
    // The source goes only once its copy is complete.
    const QString failure = CopyListedFile(source, targetFolder, concerned);
    if (!failure.isEmpty())
        return failure;
    QFile file(source);
    if (file.remove())
        return QString();
    return QStringLiteral("copied, but the original could not be removed: ") + failureOf(file, source);
}

QString RenameListedFile(const QString& source, const QString& newName, QString* concerned)
{
    if (concerned)
        *concerned = source;
    // These names either hold a separator or would name the folder itself or its parent rather
    // than a file in it.
    if (newName.isEmpty() || newName.contains(u'/') || newName == QLatin1String(".") || newName == QLatin1String(".."))
        return QStringLiteral("\"") + newName + QStringLiteral("\" is not a file name");
    const QString target = JoinPath(QFileInfo(source).path(), newName);
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        if (concerned)
            *concerned = target;
        return kNameTaken;
    }
    QFile file(source);
    if (file.rename(target))
        return QString();
    return failureOf(file, source);
}

QString DeleteListedFile(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return QString();
    return failureOf(file, path);
}

void ReportFileFailures(const QString& done, const QStringList& failures)
{
    if (failures.isEmpty())
        return;
    const QString heading = failures.size() == 1 ? QStringLiteral("The file could not be ") + done + u':'
                                                 : QStringLiteral("These files could not be ") + done + u':';
    Ui::MsgBox(heading + QStringLiteral("\r\n\r\n") + failures.join(QStringLiteral("\r\n")), MbExclamation);
}
