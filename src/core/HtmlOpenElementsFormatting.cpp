// The list of active formatting elements (<a>, <b>, <font>...): opened
// again where a block closed them, at most three alike after the last
// marker, and the misnested ones moved out of the blocks they were
// misnested with (the standard's adoption agency). Each walk of the list
// and of the stack here is counted as the reading's work.

#include "core/HtmlOpenElements.h"

#include "core/HtmlOpenElementsSteps.h"
#include "core/HtmlTokenizer.h"

#include <algorithm>

using HtmlElements::KindBit;
using HtmlElements::Tag;
using HtmlElements::TagByte;
using HtmlElements::TagHas;
namespace TagIs = HtmlElements::TagIs;

namespace {

// At most this many entries after the last marker of the list of active
// formatting elements: past them the earliest is left out.
constexpr qsizetype kFormattingEntries = 64;

// Hashes characters into h (FNV-1a), ASCII letters in lower case when 'fold'.
quint64 HashCharacters(quint64 h, QStringView text, bool fold)
{
    for (const QChar c : text) {
        char16_t x = c.unicode();
        if (fold && x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        h = (h ^ x) * 0x100000001B3ull;
    }
    return h;
}

// What a tag's attributes give, in any order: equal for tags whose
// attributes have the same names and values (and, rarely, for others). A
// value is hashed as a browser holds it, decoded only when it holds a
// reference or a NUL.
quint64 AttributesKeyOf(const HtmlToken& token, QStringView text)
{
    constexpr quint64 kSeed = 0xCBF29CE484222325ull;
    quint64 key = 0x9E3779B97F4A7C15ull * quint64(token.attributes.size() + 1);
    for (const HtmlAttribute& a : token.attributes) {
        const quint64 name = HashCharacters(kSeed, text.sliced(a.nameStart, a.nameEnd - a.nameStart), true);
        quint64 value = kSeed;
        if (a.HasValue()) {
            const QStringView written = text.sliced(a.valueStart, a.valueEnd - a.valueStart);
            if (written.contains(u'&') || written.contains(QChar(u'\0')))
                value = HashCharacters(kSeed, HtmlTextOf(written, HtmlReferencePlace::Attribute), false);
            else
                value = HashCharacters(kSeed, written, false);
        }
        quint64 h = name * 0xFF51AFD7ED558CCDull ^ value;
        h ^= h >> 33;
        key += h * 0xC4CEB9FE1A85EC53ull;
    }
    return key;
}

} // namespace

void HtmlOpenElements::linkFormatting(qsizetype from)
{
    work_ += qsizetype(formatting_.size()) - from;
    for (qsizetype i = from; i < qsizetype(formatting_.size()); ++i)
        if (formatting_[size_t(i)].element >= 0)
            stack_[size_t(formatting_[size_t(i)].element)].formatting = qint32(i);
}

void HtmlOpenElements::removeFormatting(qint32 entry)
{
    if (formatting_[size_t(entry)].element >= 0)
        stack_[size_t(formatting_[size_t(entry)].element)].formatting = -1;
    formatting_.erase(formatting_.begin() + entry);
    linkFormatting(entry);
}

void HtmlOpenElements::insertMarker()
{
    formatting_.push_back(Formatting{-2, 0, 0});
}

void HtmlOpenElements::clearFormattingToMarker()
{
    while (!formatting_.empty()) {
        ++work_;
        const Formatting last = formatting_.back();
        formatting_.pop_back();
        if (last.element >= 0)
            stack_[size_t(last.element)].formatting = -1;
        if (last.element == -2)
            break;
    }
}

qint32 HtmlOpenElements::lastFormattingNamed(quint8 tag)
{
    for (qint32 i = qint32(formatting_.size()) - 1; i >= 0 && formatting_[size_t(i)].element != -2; --i) {
        ++work_;
        if (formatting_[size_t(i)].tag == tag)
            return i;
    }
    return -1;
}

void HtmlOpenElements::pushFormatting(quint8 tag, const HtmlToken& token)
{
    if (lost_)
        return;   // the list is no longer kept
    const quint64 key = AttributesKeyOf(token, text_);
    qint32 same = 0, earliestSame = -1, entries = 0, earliest = -1;
    for (qint32 i = qint32(formatting_.size()) - 1; i >= 0 && formatting_[size_t(i)].element != -2; --i) {
        ++entries;
        earliest = i;
        if (formatting_[size_t(i)].tag == tag && formatting_[size_t(i)].attributes == key) {
            ++same;
            earliestSame = i;
        }
    }
    work_ += entries;
    if (same >= 3) {
        removeFormatting(earliestSame);
    } else if (entries >= kFormattingEntries) {
        // Past following: the entry is left out, which can only make a
        // reading keep SVG or MathML open; its element is doubted.
        if (formatting_[size_t(earliest)].element >= 0)
            unsure_ = true;
        removeFormatting(earliest);
    }
    formatting_.push_back(Formatting{qint32(stack_.size() - 1), tag, key});
    stack_.back().formatting = qint32(formatting_.size() - 1);
}

void HtmlOpenElements::reopenFormatting()
{
    size_t i = formatting_.size() - 1;
    while (i > 0 && formatting_[i - 1].element == -1)
        --i;
    if (!spend(qsizetype(formatting_.size() - i)))
        return;   // lost: the list is gone
    for (; i < formatting_.size(); ++i) {
        Formatting& f = formatting_[i];
        push(f.tag, HtmlSpace::Html, HtmlElements::kHoldsNothingElse);
        f.element = qint32(stack_.size() - 1);
        stack_.back().formatting = qint32(i);
    }
}

qint32 HtmlOpenElements::adoptionAgency(quint8 tag)
{
    if (currentIs(tag) && stack_.back().formatting < 0) {
        sureAt(qint32(stack_.size() - 1));
        pop();
        return -1;
    }
    for (int round = 0; round < 8; ++round) {
        const qint32 entry = lastFormattingNamed(tag);
        if (entry < 0)
            return -2;   // any other end tag
        const qint32 element = formatting_[size_t(entry)].element;
        if (element < 0) {
            removeFormatting(entry);
            return -1;
        }
        if (inScope(element, HtmlElements::kOpenScope) < 0)
            return element;
        if (unsure_ && element <= top_[HtmlElements::kOpenForeign]) {
            refused_ = true;
            return -1;
        }
        // The walk up to the furthest block, and the elements above the
        // formatting element moved.
        if (!spend(qsizetype(stack_.size()) - element))
            return -1;
        qint32 furthest = -1;
        for (qint32 i = element + 1; i < qint32(stack_.size()); ++i) {
            if (stack_[size_t(i)].kinds & KindBit(HtmlElements::kOpenSpecial)) {
                furthest = i;
                break;
            }
        }
        if (furthest < 0) {
            if (popTo(element))
                removeFormatting(entry);
            return -1;
        }
        moveMisnested(entry, element, furthest);
    }
    return -1;
}

void HtmlOpenElements::moveMisnested(qint32 entry, qint32 element, qint32 furthest)
{
    // From the furthest block down to the formatting element: a node in the
    // list stays (as a new element in its place), up to three of them; any
    // other leaves the stack. The formatting element moves to just above the
    // furthest block, and in the list after the first node that stays.
    std::vector<bool>& leaves = move_.leaves;   // by index above the formatting element
    leaves.assign(size_t(furthest - element), false);
    std::vector<qint32>& entriesLeaving = move_.entriesLeaving;
    entriesLeaving.clear();
    qint32 bookmarkAfter = -1;
    int inner = 0;
    for (qint32 node = furthest - 1; node > element; --node) {
        ++inner;
        qint32 nodeEntry = stack_[size_t(node)].formatting;
        if (inner > 3 && nodeEntry >= 0) {
            entriesLeaving.push_back(nodeEntry);
            nodeEntry = -1;
        }
        if (nodeEntry < 0) {
            leaves[size_t(node - element)] = true;
            continue;
        }
        if (bookmarkAfter < 0)
            bookmarkAfter = nodeEntry;
    }
    // The list from the first entry that changes on: the new entries, and
    // where each old one went (-1 for one that leaves).
    qint32 first = entry;
    if (bookmarkAfter >= 0)
        first = std::min(first, bookmarkAfter);
    for (qint32 leaving : entriesLeaving)
        first = std::min(first, leaving);
    const qint32 count = qint32(formatting_.size());
    work_ += count - first;
    std::vector<bool>& leavesList = move_.leavesList;
    leavesList.assign(size_t(count - first), false);
    for (qint32 leaving : entriesLeaving)
        leavesList[size_t(leaving - first)] = true;
    std::vector<Formatting>& tail = move_.tail;
    tail.clear();
    std::vector<qint32>& moved = move_.moved;
    moved.assign(size_t(count - first), -1);
    for (qint32 i = first; i < count; ++i) {
        if (i == entry) {
            if (bookmarkAfter < 0) {
                moved[size_t(i - first)] = first + qint32(tail.size());
                tail.push_back(formatting_[size_t(i)]);
            }
            continue;
        }
        if (leavesList[size_t(i - first)])
            continue;
        moved[size_t(i - first)] = first + qint32(tail.size());
        tail.push_back(formatting_[size_t(i)]);
        if (i == bookmarkAfter) {
            moved[size_t(entry - first)] = first + qint32(tail.size());
            tail.push_back(formatting_[size_t(entry)]);
        }
    }
    auto movedEntry = [&](qint32 old) { return old < first ? old : moved[size_t(old - first)]; };
    // The new stack above the formatting element.
    std::vector<Element>& above = move_.above;
    above.clear();
    qint32 formAt = -1;
    for (qint32 i = element + 1; i < qint32(stack_.size()); ++i) {
        if (i < furthest && leaves[size_t(i - element)])
            continue;
        Element e = stack_[size_t(i)];
        e.formatting = e.formatting >= 0 ? movedEntry(e.formatting) : -1;
        if (formPointer_ == i)
            formAt = qint32(above.size());
        above.push_back(e);
        if (i == furthest) {
            Element again = stack_[size_t(element)];
            again.formatting = movedEntry(entry);
            again.kinds &= quint16(~KindBit(HtmlElements::kOpenDoubt));
            above.push_back(again);
        }
    }
    if (formPointer_ >= element)
        formPointer_ = -2;
    if (stack_[size_t(element)].kinds & KindBit(HtmlElements::kOpenDoubt))
        unsure_ = true;
    formatting_.resize(size_t(first));
    formatting_.insert(formatting_.end(), tail.begin(), tail.end());
    rebuildFrom(element, above);
    if (formAt >= 0)
        formPointer_ = element + formAt;
    // The entries that moved in the list and whose elements stand below the
    // formatting element: those elements learn their new entries.
    for (qint32 i = first; i < qint32(formatting_.size()); ++i) {
        const qint32 open = formatting_[size_t(i)].element;
        if (open >= 0 && open < element)
            stack_[size_t(open)].formatting = i;
    }
}
