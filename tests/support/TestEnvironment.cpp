/*
 * Builds a private folder tree in a temporary folder for one test program and points the XDG
 * folders, HOME and TMPDIR at it. It fixes the default locale to US English, opens an empty
 * settings store and installs the scripted UI as the dialog backend. The destructor takes the
 * backend, settings file and clock back out. One static pointer to the live object backs
 * current(), so the object must exist before anything calls current().
 */
#include "TestEnvironment.h"

#include "core/AppHost.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "core/Ui.h"

#include <QDir>
#include <QLocale>

namespace {
// Set by the constructor and cleared by the destructor; current() dereferences it without a check,
// so it may only be called while an environment lives.
TestEnvironment* instance = nullptr;
}

TestEnvironment::TestEnvironment()
{
    instance = this;
    const QString base = dir_.path();
    for (const char* name : {"config", "data", "cache", "runtime", "home", "tmp"})
        QDir().mkpath(base + u'/' + QString::fromLatin1(name));
    // The runtime folder is made owner-only, as the XDG base-directory rules require of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(base + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (base + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (base + QStringLiteral("/runtime")).toUtf8());
    qputenv("HOME", (base + QStringLiteral("/home")).toUtf8());
    qputenv("TMPDIR", (base + QStringLiteral("/tmp")).toUtf8());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    resetSettings();
    Ui::SetBackend(&ui_);
}

TestEnvironment::~TestEnvironment()
{
    Ui::SetBackend(nullptr);
    Settings::UseFile(QString());
    SetClock({});
    instance = nullptr;
}

TestEnvironment& TestEnvironment::current()
{
    return *instance;
}

QString TestEnvironment::newFolder(const QString& name)
{
    const QString path = dir_.path() + QStringLiteral("/work/") + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

void TestEnvironment::resetSettings()
{
    // Each call takes a new numbered file (settings-1.ini, settings-2.ini, ...), so nothing
    // written to a dropped store can show up in the next one; the remove makes the new store start
    // empty.
    const QString file = dir_.path() + QStringLiteral("/config/settings-%1.ini").arg(++stores_);
    QFile::remove(file);
    Settings::UseFile(file);
}
