#pragma once
// Places in a text that move with its edits: where the ends of the edits of
// one command met the text around them, kept until the command ends.
//
// A place after an edit moves by the edit's length; one inside a deletion
// comes to its start; one at an insertion's position stays before it. The
// edits of one command mostly go one way (Replace All from the last range to
// the first, a block of lines from the first to the last), so the places are
// kept on either side of the last edit: those at or before it as positions,
// those after it as distances from the end of the text, which an edit before
// them does not change. An edit moves only the places it passes: a command
// of many edits costs in proportion to its edits, not to edits times places.

#include <algorithm>
#include <vector>

class EditJunctions {
public:
    bool empty() const { return before_.empty() && after_.empty(); }
    void clear()
    {
        before_.clear();
        after_.clear();
    }

    // Before length bytes at position are deleted from a text of size bytes;
    // with watched, the place where the two sides meet is kept.
    void deleting(long position, long length, long size, bool watched)
    {
        splitAt(position, size);
        bool inside = false;   // a place inside the deletion comes to its start
        while (!after_.empty() && size - after_.back() <= position + length) {
            after_.pop_back();
            inside = true;
        }
        if (watched || inside)
            addBefore(position);
    }

    // Before bytes go in at position in a text of size bytes: with atStart
    // the place before them is kept, with atEnd the one after them.
    void inserting(long position, long size, bool atStart, bool atEnd)
    {
        splitAt(position, size);
        if (atStart)
            addBefore(position);
        // After the insertion the place lies at position + length, size - position from the end.
        if (atEnd)
            after_.push_back(size - position);
    }

    // A place in a text of size bytes, no edit under way.
    void add(long place, long size)
    {
        splitAt(place, size);
        addBefore(place);
    }

    // Whether the place, a position in the text of size bytes, is kept.
    bool holds(long place, long size) const
    {
        return std::binary_search(before_.begin(), before_.end(), place)
            || std::binary_search(after_.begin(), after_.end(), size - place);
    }

    // The places, as positions in the text of size bytes; none are kept.
    std::vector<long> take(long size)
    {
        std::vector<long> places = std::move(before_);
        for (auto distance = after_.rbegin(); distance != after_.rend(); ++distance)
            places.push_back(size - *distance);
        clear();
        return places;
    }

private:
    // Those at or before position go to before_, the others to after_.
    void splitAt(long position, long size)
    {
        while (!before_.empty() && before_.back() > position) {
            after_.push_back(size - before_.back());
            before_.pop_back();
        }
        while (!after_.empty() && size - after_.back() <= position) {
            before_.push_back(size - after_.back());
            after_.pop_back();
        }
    }
    void addBefore(long place)
    {
        if (before_.empty() || before_.back() != place)
            before_.push_back(place);
    }

    std::vector<long> before_;   // positions, ascending, none after the last edit
    std::vector<long> after_;    // distances from the end, ascending: the back is the nearest
};
