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

QString UserDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/Corvane");
    QDir().mkpath(folder);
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
