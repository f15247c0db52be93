#pragma once
// What a save compares: a file's size and modification time (to the
// nanosecond) and its identity on the disk. Read from the name
// (core/RegularFile's StampOf) or, for the bytes a writer just wrote, from
// the writer's own descriptor (WriteResult::stamp).

#include <QtGlobal>

struct stat;

struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a file's status (stat or fstat).
FileStamp StampOfStatus(const struct stat& info);
