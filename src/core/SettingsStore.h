#pragma once
// The per-user settings store: text values addressed by a section and a key
// under the application "Corvane". Sections are QSettings groups.
//
// Read gives the stored text, the default only when the key is missing, and
// the empty text for a key that exists with an empty value.

#include <QString>

namespace Settings {

QString Read(const QString& section, const QString& key, const QString& defaultValue = QString());
inline QString Read(const QString& section, const QString& key, const char* defaultValue)
{
    return Read(section, key, QString::fromUtf8(defaultValue));
}
QString Read(const QString& section, const QString& key, long long defaultValue);
bool Contains(const QString& section, const QString& key);
void Save(const QString& section, const QString& key, const QString& value);
void Delete(const QString& section, const QString& key);
void Sync();

// Tests give every run a store file of its own; an empty path returns to the
// user's store (QSettings, organisation and application "Corvane").
void UseFile(const QString& path);
QString FileName();

} // namespace Settings
