/*
 * Registers the running program as an "Edit with" application for HTML-like files by writing a
 * freedesktop desktop entry into the user's applications folder. EditWithDesktopEntry builds the
 * entry's text and quotes the program's path for its Exec key through DesktopExecArgument.
 * SetRegistryForEditWithCV writes that entry for the executable's absolute path, then refreshes
 * the folder's MIME cache when the update tool can be found.
 */
#include "mainwindow/EditWithEntry.h"

#include "core/SafeWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString EditWithMimeTypes()
{
    // The list ends in a semicolon, as list values of a desktop entry do.
    return QStringLiteral("text/html;application/xhtml+xml;application/x-asp;text/javascript;application/javascript;");
}

// Tracing /a/b$c: the dollar first becomes \$, then the backslash is doubled, giving "/a/b\\$c" in
// quotes; 100% becomes 100%%.
QString DesktopExecArgument(const QString& path)
{
    // Inside the quotes ", `, $ and \ are escaped with a backslash; then, as
    // in every string of the file, each backslash is written twice, and a
    // per cent sign is doubled.
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QLatin1String("\\\\"));
    quoted.replace(u'%', QLatin1String("%%"));
    return u'"' + quoted + u'"';
}

QString EditWithDesktopEntry(const QString& programPath)
{
    // A control character such as a newline would break the entry's one-key-per-line format, so no
    // entry is made and the caller returns false.
    for (const QChar c : programPath)
        if (c.category() == QChar::Other_Control)
            return QString();
    const QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=Edit with Corvane"),
        QStringLiteral("GenericName=HTML Editor"),
        QStringLiteral("Comment=Edit the page's source in Corvane"),
        QStringLiteral("Exec=") + DesktopExecArgument(programPath) + QStringLiteral(" %f"),
        QStringLiteral("Icon=text-html"),
        QStringLiteral("Terminal=false"),
        QStringLiteral("Categories=Development;WebDevelopment;"),
        QStringLiteral("MimeType=") + EditWithMimeTypes(),
    };
    return lines.join(u'\n') + u'\n';
}

QString EditWithEntryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation))
        .filePath(QStringLiteral("corvane-edit-with.desktop"));
}

bool SetRegistryForEditWithCV()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
    const QString entry = EditWithDesktopEntry(program);
    // Each failing step returns false at once, so nothing after it runs.
    if (entry.isEmpty())
        return false;
    const QString path = EditWithEntryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    if (!WriteFileSafely(path, entry.toUtf8()).ok())
        return false;
    // The file managers' cache of the folder's MIME types, when the tool is there.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!tool.isEmpty())
        QProcess::startDetached(tool, {QFileInfo(path).absolutePath()});
    return true;
}
