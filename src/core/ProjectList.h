#pragma once
// The list of projects: up to ten named pairs of folders (the web page
// folder and the image folder) in the settings section "Projects", under the
// keys "n_ProjectName", "n_ProjectFolder" and "n_ImageFolder" for the slots
// n = 1 to 10. A slot is taken when its name is not empty. The taken slots
// are kept as the run 1 to k: a new project takes the first free slot, and
// removing one moves the later ones down. Names need not be unique; nothing
// is compared with the disk.

#include <QList>
#include <QMap>
#include <QString>

// The keys and values of one section; a missing key reads as the empty text.
class KeyValueSection {
public:
    virtual ~KeyValueSection() = default;
    virtual QString Read(const QString& key) const = 0;
    virtual void Save(const QString& key, const QString& value) = 0;
    virtual void Delete(const QString& key) = 0;
};

// A section of the program's settings store.
class SettingsSection final : public KeyValueSection {
public:
    explicit SettingsSection(QString section) : section_(std::move(section)) {}
    QString Read(const QString& key) const override;
    void Save(const QString& key, const QString& value) override;
    void Delete(const QString& key) override;

private:
    QString section_;
};

struct Project {
    QString name;
    QString folder;        // the web page folder
    QString imageFolder;
    bool operator==(const Project&) const = default;
};

class ProjectList {
public:
    static constexpr int kMaxProjects = 10;

    explicit ProjectList(KeyValueSection& section) : section_(section) {}
    // The settings store's section "Projects".
    static KeyValueSection& Stored();

    static QString NameKey(int slot);
    static QString FolderKey(int slot);
    static QString ImageFolderKey(int slot);

    bool IsTaken(int slot) const;
    // The slot's three values (empty for a free slot or a slot outside 1 to 10).
    Project At(int slot) const;
    // The taken slots in slot order.
    QList<int> TakenSlots() const;

    // Stores the project in the first free slot and returns that slot; 0 when
    // all ten are taken (nothing is written then).
    int Create(const Project& project);
    // Deletes the slot's keys and moves the later projects down, so that the
    // taken slots are again 1 to k in their former order. A slot outside 1 to
    // 10 deletes nothing.
    void Remove(int slot);
    // Closes every gap in the run of taken slots.
    void CloseGaps();

private:
    void write(int slot, const Project& project);
    void erase(int slot);
    KeyValueSection& section_;
};
