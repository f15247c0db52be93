#pragma once
// Where the UTF-16 code units of an edited UTF-8 text fall among its bytes.
//
// Counting is by bytes: every byte that does not continue a character is one
// code unit, and a lead byte of four is one more (the second half of a
// surrogate pair). The count of any range is then the sum of the counts of
// its pieces, wherever they are cut, so the index keeps only checkpoints (a
// byte position and the code units before it), a checkpoint at least every
// kSpan bytes of the text it has looked at. An edit moves the checkpoints
// after it; the text between two of them is counted again when asked, a
// kilobyte in well under a microsecond. Nothing is counted while a text is
// set: a page opens without a pass over it.

#include <QByteArrayView>
#include <functional>
#include <vector>

class CodeUnitIndex {
public:
    // The bytes from a position on, as many as can be had at once (at least
    // one, at most to - from): the text may lie in two pieces.
    using Reader = std::function<QByteArrayView(long from, long to)>;

    static constexpr long kSpan = 32 * 1024;

    // The code units of the bytes, and of the bytes [from, to) of the text.
    static long CountUnits(const char* bytes, long size);
    static long CountUnits(long from, long to, const Reader& read);

    // The text is new: nothing of it is counted yet.
    void Reset();
    // The code units before the byte position.
    long UnitsBefore(long byte, const Reader& read);
    // The byte position where a character starts after the given number of
    // code units: the last such position before them when they end inside a
    // surrogate pair, and the end when the text has fewer. Both are returned.
    struct Position { long byte; long units; };
    Position PositionOf(long units, long textLength, const Reader& read);
    // The same, counted on from a position where a character starts (at or
    // before the one sought) and not beyond the limit: many positions found
    // in ascending order cost one pass over the text between them.
    static Position Advance(Position from, long units, long limit, const Reader& read);

    // Edits, told with the code units of the bytes inserted or removed.
    void Inserted(long at, long bytes, long units);
    void Removed(long at, long bytes, long units);

private:
    struct Checkpoint { long byte; long units; };
    // The last checkpoint at or before the position.
    std::vector<Checkpoint>::iterator atOrBefore(long byte);
    // Adds checkpoints every kSpan bytes over a range that was just counted.
    void fill(std::vector<Checkpoint>::iterator from, long byte, const Reader& read);
    std::vector<Checkpoint> checkpoints_{{0, 0}};
};
