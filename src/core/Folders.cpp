#include "core/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& resourceOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString ResourceFolder()
{
    if (!resourceOverride().isEmpty())
        return resourceOverride();
    const QString beside = JoinPath(ProgramFolder(), QStringLiteral("resources"));
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = QDir::cleanPath(ProgramFolder() + QStringLiteral("/../share/corvane/resources"));
    if (QFileInfo(installed).isDir())
        return installed;
    return beside;
}

QString ResourcePath(const QString& relativePath)
{
    return JoinPath(ResourceFolder(), relativePath);
}

// Files left in the folder of the program's name inside its own data folder
// (where earlier versions wrote, naming the program twice) move up into it,
// unless a file of that name is there already; the emptied folder goes.
static void moveUpDoubledFolder(const QString& folder, const QString& name)
{
    QDir doubled(JoinPath(folder, name));
    if (!doubled.exists())
        return;
    for (const QString& entry : doubled.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = JoinPath(folder, entry);
        if (!QFileInfo::exists(target))
            QDir().rename(doubled.filePath(entry), target);
    }
    QDir().rmdir(doubled.path());
}

QString UserDataFolder()
{
    // The program's folder in the user's data folder: ~/.local/share/Corvane.
    QString name = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    if (name.isEmpty())
        name = QStringLiteral("Corvane");
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = JoinPath(data, name);
    QDir().mkpath(folder);
    moveUpDoubledFolder(folder, name);
    return folder;
}

QString UserDataPath(const QString& fileName)
{
    return JoinPath(UserDataFolder(), fileName);
}

void SetResourceFolder(const QString& folder)
{
    resourceOverride() = folder;
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return name.startsWith(u'/') ? folder + name.mid(1) : folder + name;
    return name.startsWith(u'/') ? folder + name : folder + u'/' + name;
}
