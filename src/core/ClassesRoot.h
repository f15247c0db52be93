#pragma once
// The classes root of the registry, as the program uses it: the default
// browser's command is read from it, and the "Edit with" verb is written to
// it. On Linux the default browser comes from the desktop's settings; tests
// use the in-memory root.

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

namespace Registry {
inline constexpr long kSuccess = 0;
inline constexpr long kFileNotFound = 2;   // no such key or value
inline constexpr long kBadType = -1;
inline constexpr int REG_SZ = 1;
inline constexpr int REG_DWORD = 4;
} // namespace Registry

struct RegistryValue {
    int type = Registry::REG_SZ;
    QVariant data;   // QString for REG_SZ, qint32 for REG_DWORD, anything else for other types
};

class ClassesRoot {
public:
    using Key = long;
    virtual ~ClassesRoot() = default;
    // Opens (or creates) a key below the classes root, "htmlfile\\shell\\open\\command" style.
    virtual long OpenKey(const QString& subKey, bool create, Key* key) = 0;
    virtual void CloseKey(Key key) = 0;
    // The value's type and data; kFileNotFound when the value is missing.
    virtual long QueryValue(Key key, const QString& name, RegistryValue* value) = 0;
    virtual long SetValue(Key key, const QString& name, const RegistryValue& value) = 0;
};

// A root held in memory: what is set can be read back.
class MemoryClassesRoot : public ClassesRoot {
public:
    long OpenKey(const QString& subKey, bool create, Key* key) override;
    void CloseKey(Key key) override;
    long QueryValue(Key key, const QString& name, RegistryValue* value) override;
    long SetValue(Key key, const QString& name, const RegistryValue& value) override;
    bool HasKey(const QString& subKey) const;

protected:
    static QString normalized(const QString& subKey);
    QHash<QString, QHash<QString, RegistryValue>> keys_;
    QHash<Key, QString> open_;
    Key next_ = 1;
};

// The desktop's answers on top of a root in memory: the open command of the
// web page classes ("htmlfile", "http", "https") is the default browser's
// command line from the desktop settings.
class DesktopClassesRoot : public MemoryClassesRoot {
public:
    long OpenKey(const QString& subKey, bool create, Key* key) override;
    long QueryValue(Key key, const QString& name, RegistryValue* value) override;

    // The Exec line of a desktop entry with its field codes removed.
    static QString CommandFromDesktopEntry(const QString& entryText);

private:
    static QString defaultBrowserCommand();
};

namespace Registry {
ClassesRoot& Root();
void SetRoot(ClassesRoot* root);   // nullptr restores the desktop's root
} // namespace Registry

// The two wrappers of the program around the value calls. QueryRegistryValue
// answers 0 and the value (a text up to its first NUL, or a number), the
// root's error code leaving the value unchanged, or -1 for a value of any
// other type. SetRegistryValue writes a text (type 1) or a number (type 4) and
// answers the root's status; any other type writes nothing and answers 0.
long QueryRegistryValue(ClassesRoot::Key key, const QString& valueName, QVariant& value);
long SetRegistryValue(ClassesRoot::Key key, const QString& valueName, int type, const QVariant& value);

// Reads a value of a key below the classes root ("" for the key's default
// value) into shared.ClassesRootValue. When the key or the value cannot be
// read, shared.ClassesRootValue keeps what it held.
void GetClassesRootValue(const QString& keyPath, const QString& valueName);
