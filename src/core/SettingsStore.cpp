#include "core/SettingsStore.h"

#include <QSettings>
#include <memory>

namespace Settings {
namespace {

std::unique_ptr<QSettings>& storePointer()
{
    static std::unique_ptr<QSettings> store;
    return store;
}

QSettings& store()
{
    auto& pointer = storePointer();
    if (!pointer)
        pointer = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              QStringLiteral("Corvane"), QStringLiteral("Corvane"));
    return *pointer;
}

QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

} // namespace

QString Read(const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant value = store().value(path(section, key));
    if (!value.isValid())
        return defaultValue;
    return value.toString();
}

QString Read(const QString& section, const QString& key, long long defaultValue)
{
    return Read(section, key, QString::number(defaultValue));
}

bool Contains(const QString& section, const QString& key)
{
    return store().contains(path(section, key));
}

void Save(const QString& section, const QString& key, const QString& value)
{
    // Always store a text, never a null variant, so that an empty value stays
    // an existing key with the empty text.
    store().setValue(path(section, key), value.isNull() ? QStringLiteral("") : value);
}

void Delete(const QString& section, const QString& key)
{
    store().remove(path(section, key));
}

void Sync()
{
    store().sync();
}

void UseFile(const QString& fileName)
{
    auto& pointer = storePointer();
    if (pointer)
        pointer->sync();
    if (fileName.isEmpty())
        pointer.reset();
    else
        pointer = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

QString FileName()
{
    return store().fileName();
}

} // namespace Settings
