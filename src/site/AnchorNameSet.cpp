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

void AnchorNameSet::grow()
{
    slots_.assign(std::max<size_t>(16, slots_.size() * 2), 0);
    const size_t mask = slots_.size() - 1;
    // The names in the order they came, each once.
    for (qsizetype at = 0; at < names_.size();) {
        const QByteArrayView encoded = encodedNameAt(names_, at);
        const size_t hash = hash_(encoded);
        size_t slot = hash & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = hashTag(hash) | quint64(at + 1);
        at += kNameLengthBytes + encoded.size();
    }
}

void AnchorNameSet::Insert(QStringView name)
{
    if ((size_ + 1) * 4 > qsizetype(slots_.size()) * 3)
        grow();
    encode(name, &encoded_);
    const size_t hash = hash_(QByteArrayView(encoded_));
    const size_t slot = slotOf(encoded_, hash);
    if (slots_[slot] != 0)
        return;
    // The block stays far below the offsets' 1 TB: a check holds the names
    // of a large file only as far as they are asked for.
    Q_ASSERT(quint64(names_.size()) < kOffsetMask);
    slots_[slot] = hashTag(hash) | quint64(names_.size() + 1);
    const quint32 length = quint32(encoded_.size());
    names_.append(reinterpret_cast<const char*>(&length), kNameLengthBytes);
    names_.append(encoded_);
    ++size_;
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
