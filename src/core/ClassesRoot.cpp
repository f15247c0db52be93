/*
 * A registry-like classes root kept in memory, a desktop variant that answers the browser command
 * keys from the desktop's default web browser, and wrappers that reach whichever root is
 * installed. Keys are stored by lower-cased backslash paths; handles are counters mapped to those
 * paths in open_, and values are kept per key under lower-cased names. The desktop root creates
 * the three browser command keys on demand and, when their default value is missing, asks
 * xdg-settings for the default browser's desktop entry and takes its Exec line.
 * GetClassesRootValue leaves its result in shared.ClassesRootValue.
 */
#include "core/ClassesRoot.h"

#include "core/RegularFile.h"
#include "core/SharedState.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// ---- in memory ---------------------------------------------------------

QString MemoryClassesRoot::normalized(const QString& subKey)
{
    // Key names compare without letter case; both separators are accepted.
    QString key = subKey;
    // "HTTP/Shell/Open/Command/" becomes "http\shell\open\command".
    key.replace(u'/', u'\\');
    while (key.endsWith(u'\\'))
        key.chop(1);
    return key.toLower();
}

long MemoryClassesRoot::OpenKey(const QString& subKey, bool create, Key* key)
{
    const QString name = normalized(subKey);
    if (!keys_.contains(name)) {
        if (!create)
            return Registry::kFileNotFound;
        // Creating a key creates its parents too.
        QString path;
        // For "a\b\c" this makes "a", "a\b" and "a\b\c"; operator[] adds an empty value map and
        // leaves existing ones alone.
        for (const QString& part : name.split(u'\\')) {
            path = path.isEmpty() ? part : path + u'\\' + part;
            keys_[path];
        }
    }
    *key = next_++;
    open_.insert(*key, name);
    return Registry::kSuccess;
}

void MemoryClassesRoot::CloseKey(Key key)
{
    open_.remove(key);
}

long MemoryClassesRoot::QueryValue(Key key, const QString& name, RegistryValue* value)
{
    const auto open = open_.constFind(key);
    if (open == open_.constEnd())
        return 6;   // invalid handle
    const auto& values = keys_[*open];
    // Value names compare without letter case too.
    const auto it = values.constFind(name.toLower());
    if (it == values.constEnd())
        return Registry::kFileNotFound;
    *value = *it;
    return Registry::kSuccess;
}

long MemoryClassesRoot::SetValue(Key key, const QString& name, const RegistryValue& value)
{
    const auto open = open_.constFind(key);
    if (open == open_.constEnd())
        return 6;
    // An existing value of that name is replaced.
    keys_[*open].insert(name.toLower(), value);
    return Registry::kSuccess;
}

bool MemoryClassesRoot::HasKey(const QString& subKey) const
{
    return keys_.contains(normalized(subKey));
}

// ---- the desktop -------------------------------------------------------

namespace {
bool isBrowserCommandKey(const QString& normalizedKey)
{
    static const QStringList keys{QStringLiteral("http\\shell\\open\\command"),
                                  QStringLiteral("https\\shell\\open\\command"),
                                  QStringLiteral("htmlfile\\shell\\open\\command")};
    return keys.contains(normalizedKey);
}
} // namespace

long DesktopClassesRoot::OpenKey(const QString& subKey, bool create, Key* key)
{
    const QString name = normalized(subKey);
    // The browser command keys open even when absent, created empty, so their default value can
    // fall through to the desktop lookup.
    if (isBrowserCommandKey(name) && !keys_.contains(name))
        return MemoryClassesRoot::OpenKey(subKey, true, key);
    return MemoryClassesRoot::OpenKey(subKey, create, key);
}

long DesktopClassesRoot::QueryValue(Key key, const QString& name, RegistryValue* value)
{
    const long status = MemoryClassesRoot::QueryValue(key, name, value);
    // Only a missing default value of a browser command key goes to the desktop; a stored value
    // wins and every other status passes through. The answer is not stored, so each such query
    // asks again.
    if (status != Registry::kFileNotFound || !name.isEmpty() || !isBrowserCommandKey(open_.value(key)))
        return status;
    const QString command = defaultBrowserCommand();
    if (command.isEmpty())
        return Registry::kFileNotFound;
    *value = RegistryValue{Registry::REG_SZ, command};
    return Registry::kSuccess;
}

QString DesktopClassesRoot::CommandFromDesktopEntry(const QString& entryText)
{
    bool inEntry = false;
    // Tracks section headers; only the first Exec= line inside [Desktop Entry] is used, and ""
    // when none is found.
    for (const QString& rawLine : entryText.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Exec="))) {
            QString command = line.mid(5);
            // Drops field codes with the blanks before them, then unescapes %%: "browser %U" gives
            // "browser".
            command.remove(QRegularExpression(QStringLiteral("\\s*%[fFuUdDnNickvm]")));
            command.replace(QLatin1String("%%"), QLatin1String("%"));
            return command.trimmed();
        }
    }
    return QString();
}

QString DesktopClassesRoot::defaultBrowserCommand()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-settings"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    // At most three seconds; a timeout or a nonzero exit gives "".
    if (!process.waitForFinished(3000) || process.exitCode() != 0)
        return QString();
    const QString entry = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    // The answer must be a bare entry file name; one containing a slash is refused.
    if (entry.isEmpty() || entry.contains(u'/'))
        return QString();
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    QByteArray bytes;
    // A failed read gives "".
    if (!ReadRegularFile(path, &bytes, 1 << 20).ok())
        return QString();
    return CommandFromDesktopEntry(QString::fromUtf8(bytes));
}

// ---- the wrappers ------------------------------------------------------

namespace Registry {
namespace {
ClassesRoot* currentRoot = nullptr;
}
ClassesRoot& Root()
{
    // The installed root, or one desktop root made on first use.
    static DesktopClassesRoot desktop;
    return currentRoot ? *currentRoot : desktop;
}
void SetRoot(ClassesRoot* root)
{
    currentRoot = root;
}
} // namespace Registry

long QueryRegistryValue(ClassesRoot::Key key, const QString& valueName, QVariant& value)
{
    RegistryValue stored;
    const long status = Registry::Root().QueryValue(key, valueName, &stored);
    if (status != Registry::kSuccess)
        return status;
    if (stored.type == Registry::REG_SZ) {
        QString text = stored.data.toString();
        // A string stops at its first NUL: "abc" followed by NUL and "def" gives "abc".
        const qsizetype nul = text.indexOf(QChar(0));
        if (nul >= 0)
            text.truncate(nul);
        value = text;
        return Registry::kSuccess;
    }
    if (stored.type == Registry::REG_DWORD) {
        // Narrowed to 32 bits.
        value = static_cast<qint32>(stored.data.toLongLong());
        return Registry::kSuccess;
    }
    return Registry::kBadType;
}

long SetRegistryValue(ClassesRoot::Key key, const QString& valueName, int type, const QVariant& value)
{
    if (type == Registry::REG_SZ)
        return Registry::Root().SetValue(key, valueName, RegistryValue{type, value.toString()});
    if (type == Registry::REG_DWORD)
        return Registry::Root().SetValue(key, valueName, RegistryValue{type, static_cast<qint32>(value.toLongLong())});
    // Any other type stores nothing and still returns kSuccess.
    return Registry::kSuccess;
}

void GetClassesRootValue(const QString& keyPath, const QString& valueName)
{
    ClassesRoot::Key key = 0;
    // Opened without creating, though the desktop root still creates its browser command keys.
    if (Registry::Root().OpenKey(keyPath, false, &key) != Registry::kSuccess)
        return;
    QVariant value;
    if (QueryRegistryValue(key, valueName, value) == Registry::kSuccess)
        shared.ClassesRootValue = value.toString();
    Registry::Root().CloseKey(key);
}
