/*
 * Computes a 64-bit hash of bytes fed in any number of pieces. Add collects input into 32-byte
 * blocks, and stripe mixes each block into four 64-bit lanes; up to 31 leftover bytes wait in
 * pending_. Result merges the lanes only once 32 bytes have arrived, then adds the total length
 * and mixes in the leftover bytes. Result does not change state, so Add may still follow it.
 */
#include "core/ContentHash.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr quint64 P1 = 0x9E3779B185EBCA87ull;
constexpr quint64 P2 = 0xC2B2AE3D27D4EB4Full;
constexpr quint64 P3 = 0x165667B19E3779F9ull;
constexpr quint64 P4 = 0x85EBCA77C2B2AE63ull;
constexpr quint64 P5 = 0x27D4EB2F165667C5ull;

quint64 rotl(quint64 x, int r)
{
    return (x << r) | (x >> (64 - r));
}

quint64 round(quint64 acc, quint64 input)
{
    return rotl(acc + input * P2, 31) * P1;
}

// Little-endian reads, as the function is defined.
quint64 read64(const char* p)
{
    return qFromLittleEndian<quint64>(p);
}

quint32 read32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

} // namespace

void ContentHash::stripe(const char* bytes)
{
    for (int i = 0; i < 4; ++i)
        lanes_[i] = round(lanes_[i], read64(bytes + 8 * i));
}

void ContentHash::Add(QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype size = bytes.size();
    total_ += quint64(size);
    // Filling the pending block first keeps block boundaries where a single call would put them.
    // Example: after 20 bytes and then 20 more, the second call takes 12, stripes the full block
    // and keeps 8 pending.
    if (pendingSize_ > 0) {
        const qsizetype take = std::min(size, qsizetype(32) - pendingSize_);
        std::memcpy(pending_ + pendingSize_, data, size_t(take));
        pendingSize_ += take;
        data += take;
        size -= take;
        if (pendingSize_ < 32)
            return;
        stripe(pending_);
        pendingSize_ = 0;
    }
    for (; size >= 32; data += 32, size -= 32)
        stripe(data);
    if (size > 0)
        std::memcpy(pending_, data, size_t(size));
    // This also resets the count to 0 when no bytes are left over.
    pendingSize_ = size;
}

quint64 ContentHash::Result() const
{
    quint64 h = 0;
    if (total_ >= 32) {
        h = rotl(lanes_[0], 1) + rotl(lanes_[1], 7) + rotl(lanes_[2], 12) + rotl(lanes_[3], 18);
        for (const quint64 lane : lanes_)
            h = (h ^ round(0, lane)) * P1 + P4;
    } else {
        h = P5;
    }
    h += total_;
    const char* p = pending_;
    qsizetype left = pendingSize_;
    for (; left >= 8; p += 8, left -= 8)
        h = rotl(h ^ round(0, read64(p)), 27) * P1 + P4;
    if (left >= 4) {
        h = rotl(h ^ (quint64(read32(p)) * P1), 23) * P2 + P3;
        p += 4;
        left -= 4;
    }
    for (; left > 0; ++p, --left)
        h = rotl(h ^ (quint64(quint8(*p)) * P5), 11) * P1;
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    h ^= h >> 32;
    return h;
}

QByteArray ContentHash::Hex() const
{
    // The digits are lower-case and zero-padded to 16.
    return QByteArray::number(Result(), 16).rightJustified(16, '0');
}

QByteArray ContentHash::HexOf(QByteArrayView bytes)
{
    ContentHash hash;
    hash.Add(bytes);
    return hash.Hex();
}
