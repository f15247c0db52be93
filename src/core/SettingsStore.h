#pragma once
// The per-user settings store: text values addressed by a section and a key
// under the application "Corvane". Sections are QSettings groups.
//
// Read gives the stored text, the default only when the key is missing, and
// the empty text for a key that exists with an empty value.
//
// The store's file is written only through the core's safe writer: QSettings
// works on a copy of it in a folder of the program's own, and the bytes it
// writes there are read back and checked before they replace the user's
// file. Changes are written when the program next waits for events (a
// failure is told once) and at Sync.
//
// Several instances share the file: a sync writes it under a lock beside it
// (in a folder where none can be made, a lock on the file itself) and
// changes in it only the keys this instance set or deleted since its last
// sync; the others are read back as the file has them.
//
// A file that is there but cannot be read is never written: the session
// runs on the defaults, which is told once. A file edited by hand that the
// reader cannot read whole is kept as "<file>.damaged" before it is first
// written anew, which is told once.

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
// Writes the changes; false when the file could not be written (it is then
// as it was): LastFailureText says why, naming the file.
bool Sync();
// The sync as the program ends: a failure is told in a message, unless it
// was told already and the file could not be written since.
bool SyncBeforeExit();
QString LastFailureText();

// Tests give every run a store file of its own; an empty path returns to the
// user's store (QSettings, organisation and application "Corvane").
void UseFile(const QString& path);
QString FileName();
// Tests: how long a sync waits for another instance's lock (0: the
// program's own wait, longer than a lock may be held).
void SetLockWait(int milliseconds);

} // namespace Settings
