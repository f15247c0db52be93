/*
 * Keeps the project slots in a KeyValueSection: SettingsSection forwards each read, save and
 * delete to the settings store under its own section name, and ProjectList reads and writes every
 * slot as three keys built by SettingsKeys::Projects. Stored hands out one shared section object,
 * and a ProjectList is built over it or over any other KeyValueSection. Create fills the first
 * free slot, and Remove erases a slot and then calls CloseGaps, so the taken slots stay a run
 * starting at 1.
 */
#include "core/ProjectList.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

QString SettingsSection::Read(const QString& key) const
{
    return Settings::Read(section_, key, QString());
}

void SettingsSection::Save(const QString& key, const QString& value)
{
    Settings::Save(section_, key, value);
}

void SettingsSection::Delete(const QString& key)
{
    Settings::Delete(section_, key);
}

KeyValueSection& ProjectList::Stored()
{
    // A function-local static: built on the first call and kept for the rest of the run, so every
    // caller gets the same object.
    static SettingsSection section(SettingsKeys::Projects::Section);
    return section;
}

QString ProjectList::NameKey(int slot)
{
    return SettingsKeys::Projects::ProjectName(slot);
}

QString ProjectList::FolderKey(int slot)
{
    return SettingsKeys::Projects::ProjectFolder(slot);
}

QString ProjectList::ImageFolderKey(int slot)
{
    return SettingsKeys::Projects::ImageFolder(slot);
}

bool ProjectList::IsTaken(int slot) const
{
    // A slot outside 1 to 10 counts as free without any read, and a slot whose name is empty
    // counts as free even when its folder keys hold values.
    return slot >= 1 && slot <= kMaxProjects && !section_.Read(NameKey(slot)).isEmpty();
}

Project ProjectList::At(int slot) const
{
    if (slot < 1 || slot > kMaxProjects)
        return {};
    return {section_.Read(NameKey(slot)), section_.Read(FolderKey(slot)), section_.Read(ImageFolderKey(slot))};
}

QList<int> ProjectList::TakenSlots() const
{
    QList<int> taken;
    for (int n = 1; n <= kMaxProjects; ++n)
        if (IsTaken(n))
            taken << n;
    return taken;
}

int ProjectList::Create(const Project& project)
{
    // A plain scan from slot 1: with slots 1, 2 and 4 taken, the project goes to slot 3 and 3 is
    // returned.
    for (int n = 1; n <= kMaxProjects; ++n) {
        if (!IsTaken(n)) {
            write(n, project);
            return n;
        }
    }
    return 0;
}

void ProjectList::Remove(int slot)
{
    if (slot < 1 || slot > kMaxProjects)
        return;
    erase(slot);
    // Erasing alone would leave a hole in the run; CloseGaps moves the later slots down into it.
    CloseGaps();
}

void ProjectList::CloseGaps()
{
    // Each free slot pulls in the nearest taken slot after it, which keeps the order. With 1, 3
    // and 4 taken: slot 2 takes 3's values, then slot 3 takes 4's, which leaves 1, 2 and 3.
    for (int i = 1; i <= kMaxProjects; ++i) {
        if (IsTaken(i))
            continue;
        for (int j = i + 1; j <= kMaxProjects; ++j) {
            if (IsTaken(j)) {
                // At(j) must be read before erase(j); the other way round, the moved values would
                // be lost.
                write(i, At(j));
                erase(j);
                break;
            }
        }
    }
}

void ProjectList::write(int slot, const Project& project)
{
    // All three keys are written, even when the name is empty; such a slot still counts as free.
    section_.Save(NameKey(slot), project.name);
    section_.Save(FolderKey(slot), project.folder);
    section_.Save(ImageFolderKey(slot), project.imageFolder);
}

void ProjectList::erase(int slot)
{
    // Deletes all three keys, so a free slot keeps no stale folder values.
    section_.Delete(NameKey(slot));
    section_.Delete(FolderKey(slot));
    section_.Delete(ImageFolderKey(slot));
}
