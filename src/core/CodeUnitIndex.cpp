#include "core/CodeUnitIndex.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The code units of one byte: none for a byte that continues a character,
// two for the lead byte of four.
inline long unitsOfByte(unsigned char b)
{
    return long((b & 0xC0) != 0x80) + long(b >= 0xF0);
}

#if defined(__SSE2__)
// The code units of each of sixteen bytes (0, 1 or 2), as signed compares:
// 0x80..0xBF are the bytes below -64, 0xF0..0xFF those from -16 to -1.
inline __m128i unitsOf16(const char* bytes)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i continuation = _mm_cmplt_epi8(v, _mm_set1_epi8(-64));
    const __m128i fourLead = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(-17)), _mm_cmplt_epi8(v, _mm_setzero_si128()));
    // 1, less one for a continuation byte (the compare gives -1), plus one for a lead of four.
    return _mm_sub_epi8(_mm_add_epi8(_mm_set1_epi8(1), continuation), fourLead);
}

inline long sum16(__m128i counts)
{
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    return long(_mm_cvtsi128_si32(sums)) + long(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}
#endif

} // namespace

long CodeUnitIndex::CountUnits(const char* bytes, long size)
{
    long units = 0;
    long i = 0;
#if defined(__SSE2__)
    // Sixteen lanes add up to 2 a step: 127 steps before a lane could overflow.
    while (size - i >= 16) {
        __m128i lanes = _mm_setzero_si128();
        for (int step = 0; step < 127 && size - i >= 16; ++step, i += 16)
            lanes = _mm_add_epi8(lanes, unitsOf16(bytes + i));
        units += sum16(lanes);
    }
#endif
    for (; i < size; ++i)
        units += unitsOfByte(static_cast<unsigned char>(bytes[i]));
    return units;
}

long CodeUnitIndex::CountUnits(long from, long to, const Reader& read)
{
    long units = 0;
    while (from < to) {
        const QByteArrayView piece = read(from, to);
        units += CountUnits(piece.data(), long(piece.size()));
        from += long(piece.size());
    }
    return units;
}

void CodeUnitIndex::Reset()
{
    checkpoints_.assign(1, Checkpoint{0, 0});
}

std::vector<CodeUnitIndex::Checkpoint>::iterator CodeUnitIndex::atOrBefore(long byte)
{
    auto it = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), byte,
                               [](long value, const Checkpoint& point) { return value < point.byte; });
    return it == checkpoints_.begin() ? it : it - 1;
}

void CodeUnitIndex::fill(std::vector<Checkpoint>::iterator from, long byte, const Reader& read)
{
    if (byte - from->byte <= kSpan)
        return;
    std::vector<Checkpoint> added;
    Checkpoint at = *from;
    while (byte - at.byte > kSpan) {
        at.units += CountUnits(at.byte, at.byte + kSpan, read);
        at.byte += kSpan;
        added.push_back(at);
    }
    checkpoints_.insert(from + 1, added.begin(), added.end());
}

long CodeUnitIndex::UnitsBefore(long byte, const Reader& read)
{
    if (byte <= 0)
        return 0;
    auto it = atOrBefore(byte);
    if (byte - it->byte > kSpan) {
        fill(it, byte, read);
        it = atOrBefore(byte);
    }
    return it->units + CountUnits(it->byte, byte, read);
}

CodeUnitIndex::Position CodeUnitIndex::PositionOf(long units, long textLength, const Reader& read)
{
    if (units <= 0 || textLength <= 0)
        return {0, 0};
    const auto lastWithin = [this, units] {
        auto it = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), units,
                                   [](long value, const Checkpoint& point) { return value < point.units; });
        return it - 1;   // the first checkpoint has none
    };
    auto it = lastWithin();
    const auto limitAfter = [this, textLength](std::vector<Checkpoint>::iterator point) {
        return point + 1 == checkpoints_.end() ? textLength : (point + 1)->byte;
    };
    if (limitAfter(it) - it->byte > kSpan) {
        fill(it, limitAfter(it), read);
        it = lastWithin();
    }
    return Advance(Position{it->byte, it->units}, units, limitAfter(it), read);
}

CodeUnitIndex::Position CodeUnitIndex::Advance(Position at, long units, long limit, const Reader& read)
{
    while (at.byte < limit) {
        const QByteArrayView piece = read(at.byte, limit);
        const char* bytes = piece.data();
        const long size = long(piece.size());
        long i = 0;
#if defined(__SSE2__)
        // Whole blocks while they hold no character that reaches the units
        // (a block that adds up to no more than them ends before any such).
        while (size - i >= 16) {
            const long block = sum16(unitsOf16(bytes + i));
            if (at.units + block > units)
                break;
            at.units += block;
            i += 16;
        }
#endif
        for (; i < size; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if ((b & 0xC0) != 0x80) {   // a character starts here
                const long charUnits = unitsOfByte(b);
                if (at.units + charUnits > units) {
                    at.byte += i;
                    return at;
                }
                at.units += charUnits;
            }
        }
        at.byte += size;
    }
    return at;
}

void CodeUnitIndex::Inserted(long at, long bytes, long units)
{
    for (auto it = atOrBefore(at) + 1; it != checkpoints_.end(); ++it) {
        it->byte += bytes;
        it->units += units;
    }
}

void CodeUnitIndex::Removed(long at, long bytes, long units)
{
    auto first = atOrBefore(at) + 1;
    auto last = first;
    while (last != checkpoints_.end() && last->byte <= at + bytes)
        ++last;
    for (auto it = last; it != checkpoints_.end(); ++it) {
        it->byte -= bytes;
        it->units -= units;
    }
    checkpoints_.erase(first, last);
}
