#pragma once
// The anchors of a linked file (AnchorKey of each NAME or ID value), held
// compactly: a large SVG file names hundreds of thousands of IDs, and a set
// of strings would hold them in some 80 bytes each. Here each name takes
// its characters (one byte each when they are all below U+0100, else two),
// five bytes more, and a place in a table of offsets kept at most three
// quarters full. A name is found exactly, by its characters: two names whose
// hashes agree are still two. Nothing here needs a widget.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class AnchorNameSet {
public:
    // The hash of a name as the block holds it; tests give one under which
    // names collide.
    using Hash = size_t (*)(QByteArrayView encoded);
    explicit AnchorNameSet(Hash hash = nullptr);

    void Insert(QStringView name);
    // As Insert, for a set that may come to hold millions of names: its
    // table and its block of names then take a while to grow, and pause is
    // asked as they do, every few milliseconds. A stop empties the set:
    // false.
    bool Insert(QStringView name, const std::function<bool()>& pause);
    void Insert(const QSet<QString>& names);
    bool Contains(QStringView name) const;
    qsizetype Size() const { return size_; }
    // The memory the set holds, in bytes.
    qsizetype Bytes() const;

private:
    // The name as the block holds it: its form (0: one byte a character,
    // 1: UTF-16), then its characters.
    static void encode(QStringView name, QByteArray* encoded);
    // The slot that holds the encoded name, or the empty one where it goes.
    size_t slotOf(QByteArrayView encoded, size_t hash) const;
    // A table twice the size, the names moved into it; false, the set
    // emptied, when the pause said stop meanwhile.
    bool grow(const std::function<bool()>& pause);
    // Room in the block for bytes more: with a pause, a larger block is made
    // and the names copied into it a piece at a time (else the block grows
    // as it will). False, the set emptied, when the pause said stop.
    bool makeRoom(qsizetype bytes, const std::function<bool()>& pause);
    // Empties the set: false.
    bool stop();

    Hash hash_;
    QByteArray names_;             // each name: the length of its encoding (4 bytes), then the encoding
    std::vector<quint64> slots_;   // a name's offset in names_ plus one, and its hash's top bits; 0 for an empty slot
    qsizetype size_ = 0;
    QByteArray encoded_;           // the name being inserted
};
