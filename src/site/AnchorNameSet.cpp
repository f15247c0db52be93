#include "site/AnchorNameSet.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstring>

namespace {

// Each name in the block begins with the length of its encoding.
constexpr qsizetype kNameLengthBytes = sizeof(quint32);
// A slot holds the name's offset in the block plus one in its low bits and
// the top bits of the name's hash above them, so that a probe compares the
// names only when those agree.
constexpr int kOffsetBits = 40;
constexpr quint64 kOffsetMask = (quint64(1) << kOffsetBits) - 1;
// How much of a set that grows is done between two askings of its pause:
// some milliseconds' work each, the slots of its new table made, its names
// moved into the table, or its block of names copied into a larger one.
constexpr size_t kSlotsMadeBetweenPauses = size_t(1) << 20;
constexpr qsizetype kNamesMovedBetweenPauses = 16384;
constexpr qsizetype kNameBytesCopiedBetweenPauses = 4 * 1024 * 1024;

quint64 hashTag(size_t hash)
{
    return (quint64(hash) >> kOffsetBits) << kOffsetBits;
}

size_t hashOfName(QByteArrayView encoded)
{
    return qHash(encoded);
}

QByteArrayView encodedNameAt(const QByteArray& names, qsizetype at)
{
    quint32 length = 0;
    std::memcpy(&length, names.constData() + at, kNameLengthBytes);
    return QByteArrayView(names.constData() + at + kNameLengthBytes, qsizetype(length));
}

} // namespace

AnchorNameSet::AnchorNameSet(Hash hash) : hash_(hash ? hash : hashOfName) {}

qsizetype AnchorNameSet::Bytes() const
{
    return names_.capacity() + encoded_.capacity() + qsizetype(slots_.capacity() * sizeof(quint64));
}

void AnchorNameSet::encode(QStringView name, QByteArray* encoded)
{
    const bool narrow = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x100; });
    encoded->resize(1 + (narrow ? 1 : 2) * name.size());
    char* out = encoded->data();
    *out++ = narrow ? 0 : 1;
    if (narrow) {
        for (const QChar c : name)
            *out++ = char(c.unicode());
    } else {
        std::memcpy(out, name.utf16(), size_t(name.size()) * 2);
    }
}

size_t AnchorNameSet::slotOf(QByteArrayView encoded, size_t hash) const
{
    const size_t mask = slots_.size() - 1;
    const quint64 tag = hashTag(hash);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const quint64 held = slots_[slot];
        if (held == 0
            || ((held & ~kOffsetMask) == tag && encodedNameAt(names_, qsizetype(held & kOffsetMask) - 1) == encoded))
            return slot;
    }
}

bool AnchorNameSet::stop()
{
    *this = AnchorNameSet(hash_);
    return false;
}

bool AnchorNameSet::grow(const std::function<bool()>& pause)
{
    // The new table's empty slots, made a piece at a time.
    const size_t count = std::max<size_t>(16, slots_.size() * 2);
    std::vector<quint64> larger;
    larger.reserve(count);
    while (larger.size() < count) {
        if (!larger.empty() && pause && pause())
            return stop();
        larger.resize(std::min(count, larger.size() + kSlotsMadeBetweenPauses));
    }
    slots_ = std::move(larger);
    const size_t mask = slots_.size() - 1;
    // The names in the order they came, each once.
    qsizetype moved = 0;
    for (qsizetype at = 0; at < names_.size();) {
        if (pause && ++moved % kNamesMovedBetweenPauses == 0 && pause())
            return stop();
        const QByteArrayView encoded = encodedNameAt(names_, at);
        const size_t hash = hash_(encoded);
        size_t slot = hash & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = hashTag(hash) | quint64(at + 1);
        at += kNameLengthBytes + encoded.size();
    }
    return true;
}

bool AnchorNameSet::makeRoom(qsizetype bytes, const std::function<bool()>& pause)
{
    if (!pause || names_.size() + bytes <= names_.capacity())
        return true;
    QByteArray larger;
    larger.reserve(std::max(names_.capacity() * 2, names_.size() + bytes));
    for (qsizetype at = 0; at < names_.size(); at += kNameBytesCopiedBetweenPauses) {
        if (at > 0 && pause())
            return stop();
        larger.append(names_.constData() + at, std::min(kNameBytesCopiedBetweenPauses, names_.size() - at));
    }
    names_ = std::move(larger);
    return true;
}

void AnchorNameSet::Insert(QStringView name)
{
    Insert(name, {});
}

bool AnchorNameSet::Insert(QStringView name, const std::function<bool()>& pause)
{
    if ((size_ + 1) * 4 > qsizetype(slots_.size()) * 3 && !grow(pause))
        return false;
    encode(name, &encoded_);
    const size_t hash = hash_(QByteArrayView(encoded_));
    const size_t slot = slotOf(encoded_, hash);
    if (slots_[slot] != 0)
        return true;
    if (!makeRoom(kNameLengthBytes + encoded_.size(), pause))
        return false;
    // The block stays far below the offsets' 1 TB: a check holds the names
    // of a large file only as far as they are asked for.
    Q_ASSERT(quint64(names_.size()) < kOffsetMask);
    slots_[slot] = hashTag(hash) | quint64(names_.size() + 1);
    const quint32 length = quint32(encoded_.size());
    names_.append(reinterpret_cast<const char*>(&length), kNameLengthBytes);
    names_.append(encoded_);
    ++size_;
    return true;
}

void AnchorNameSet::Insert(const QSet<QString>& names)
{
    for (const QString& name : names)
        Insert(name);
}

bool AnchorNameSet::Contains(QStringView name) const
{
    if (size_ == 0)
        return false;
    QByteArray encoded;
    encode(name, &encoded);
    return slots_[slotOf(encoded, hash_(QByteArrayView(encoded)))] != 0;
}
