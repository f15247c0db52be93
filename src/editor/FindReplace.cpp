/*
 * Works out Replace All as plain functions over a string, and runs Find Next, Replace and Replace
 * All on the active document's text box through the shared findState. ReplaceAllHits collects
 * every hit once on the unchanged text. ReplaceHits and CaretAfterReplaceAll turn those hits into
 * the new text and caret, and ReplaceAllInText joins the three. The document versions read the
 * box's text and caret, keep FindText and LastFindText in findState, and hand the search to
 * FindInDocument or the hits to the box's ReplaceRanges.
 */
#include "editor/FindReplace.h"

#include "core/DocumentHost.h"
#include "core/LineBreaks.h"
#include "core/TextControl.h"
#include "core/TextPositions.h"
#include "core/Runtime.h"
#include "editor/FindState.h"

#include <algorithm>
#include <vector>

QList<TextHit> ReplaceAllHits(const QString& text, const QString& searchText, int start, int direction,
                              bool matchCase, int findPosition, bool newSearch)
{
    QList<TextHit> hits;
    qsizetype length = 0;
    const int first = FindInText(text, searchText, start, direction, matchCase, findPosition, newSearch, &length);
    // FindInText gives a 1-based position and 0 for no hit, while the hit list holds 0-based
    // starts, hence first - 1 below.
    if (first == 0)
        return hits;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The fewest code units an occurrence takes: each line break of the
    // search text matched by a lone CR or LF.
    const qsizetype shortest = TextPositions::NormalizeLineBreaks(searchText, u"\n").size();
    TextHit hit{first - 1, length};
    while (hit.found()) {
        hits << hit;
        // Downwards, the next search starts just after the hit, so hits never overlap and text
        // inside a hit is never searched again. Example: text "aaaa", search "aa" gives hits at 0
        // and 2, then a search from 4 finds nothing.
        if (direction == 1) {
            hit = FindWholeHit(text, searchText, hit.start + hit.length, true, cs);
        } else {
            // The next occurrence ends at or before the start of this one.
            const qsizetype end = hit.start;
            // Starting shortest units before end lets the backward search reach an occurrence that
            // ends exactly at end. If one still runs past end, the next try starts one before its
            // start. Example: text "aaaa", search "aa", last hit at 2: from = 0 finds the hit at
            // 0, which ends at 2 and is kept; then from = -2 yields an empty hit and the loop
            // stops.
            qsizetype from = end - shortest;
            do {
                // A negative start means nothing is left above, so an empty hit ends both loops.
                hit = from < 0 ? TextHit{} : FindWholeHit(text, searchText, from, false, cs);
                from = hit.start - 1;
            } while (hit.found() && hit.start + hit.length > end);
        }
    }
    return hits;
}

QString ReplaceHits(const QString& text, QList<TextHit> hits, const QString& replacement)
{
    // Up hits arrive in descending order, but the text is rebuilt from its start and so needs
    // ascending starts. The hits never overlap because each loop above keeps them apart.
    std::sort(hits.begin(), hits.end(), [](const TextHit& a, const TextHit& b) { return a.start < b.start; });
    QString result;
    // The reserve counts each copy in full without taking off the hit lengths, so it errs on the
    // large side.
    result.reserve(text.size() + hits.size() * replacement.size());
    // seams holds the result positions just before and just after each copy, the points where a
    // copy meets the kept text.
    QList<qsizetype> seams;
    qsizetype from = 0;
    for (const TextHit& hit : hits) {
        result.append(QStringView(text).sliced(from, hit.start - from));
        seams << result.size();
        result.append(replacement);
        seams << result.size();
        from = hit.start + hit.length;
    }
    result.append(QStringView(text).sliced(from));
    LineBreaks::KeepMeetingBreaksApart(result, seams);
    return result;
}

qsizetype CaretAfterReplaceAll(const QList<TextHit>& hits, qsizetype replacementLength)
{
    if (hits.isEmpty())
        return 0;
    const qsizetype last = hits.back().start;
    // The caret ends after the copy of the last hit in loop order, and each hit before it in the
    // text shifts it by the copy's length minus the hit's. Example: hits at 2 and 10, each 3 long,
    // copy 5 long. Down: 10 + 5 + (5 - 3) = 17. Up: the last hit is 2 and nothing precedes it, so
    // 7.
    qsizetype caret = last + replacementLength;
    for (const TextHit& hit : hits)
        if (hit.start < last)
            caret += replacementLength - hit.length;
    return caret;
}

QString ReplaceAllMessage(qsizetype count)
{
    // The two sentences are joined with two blanks.
    return QStringLiteral("Corvane has completed searching the document.  ") + QStringLiteral("A total of ") + Str(count)
        + QStringLiteral(" replacements were made");
}

ReplaceAllResult ReplaceAllInText(const QString& text, const QString& searchText, const QString& replacement,
                                  int start, int direction, bool matchCase, int findPosition, bool newSearch)
{
    const QList<TextHit> hits = ReplaceAllHits(text, searchText, start, direction, matchCase, findPosition, newSearch);
    if (hits.isEmpty())
        return {text, 0, start};
    // The caret is counted with the normalized copy's length, which is the length actually
    // inserted.
    const QString copy = TextPositions::NormalizeLineBreaks(replacement);
    return {ReplaceHits(text, hits, copy), hits.size(), CaretAfterReplaceAll(hits, copy.size())};
}

// ---- on the active document --------------------------------------------

namespace {
void search(const QString& searchText, int direction, int matchCase)
{
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box) {
        // Without an active text box, the search still goes to FindInDocument, with position 0 and
        // an empty text.
        FindInDocument(0, QString(), searchText, direction, matchCase);
        return;
    }
    box->setFocus();
    FindInDocument(box->SelStart(), box->Text(), searchText, direction, matchCase);
}
} // namespace

void FindNextInDocument(const QString& searchText)
{
    findState.FindText = searchText;
    findState.LastFindText = searchText;
    search(searchText, findState.FindDirection, findState.FindMatchCase);
}

void ReplaceInDocument(const QString& searchText, const QString& replacement)
{
    TextControl* box = HostDocuments().ActiveTextBox();
    // A selection of any length is replaced as it stands, without checking it against the search
    // text, and no search follows. Only an empty selection leads to a search.
    if (box && box->SelLength() > 0) {
        box->setSelText(replacement);
        return;
    }
    FindNextInDocument(searchText);
}

void ReplaceAllInDocument(const QString& searchText, const QString& replacement)
{
    // Both counters are cleared before the run and again after the report, so each Replace All
    // starts and ends with them at 0.
    findState.ReplaceCount = 0;
    findState.FindDone = 0;
    findState.FindText = searchText;
    findState.LastFindText = searchText;
    TextControl* box = HostDocuments().ActiveTextBox();
    QList<TextHit> hits;
    if (box) {
        box->setFocus();
        hits = ReplaceAllHits(box->Text(), searchText, box->SelStart(), findState.FindDirection,
                              findState.FindMatchCase != 0, findState.FindPosition, findState.NewSearch);
    }
    if (!hits.isEmpty()) {
        std::vector<TextControl::Range> ranges;
        ranges.reserve(static_cast<size_t>(hits.size()));
        for (const TextHit& hit : hits)
            ranges.push_back({static_cast<int>(hit.start), static_cast<int>(hit.length)});
        std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
        // The caret is after the last replacement when the document hears of
        // the change, so that the status bar shows its line; it counts the
        // copies as the document holds them.
        const QString copy = box->WithTypedLineBreaks(replacement);
        box->ReplaceRanges(ranges, copy, static_cast<int>(CaretAfterReplaceAll(hits, copy.size())));
        // ReplaceCount and ReplaceMessage are set only when something was replaced;
        // ReportSearchEnd runs either way.
        findState.ReplaceCount = hits.size();
        findState.ReplaceMessage = ReplaceAllMessage(findState.ReplaceCount);
    }
    // The search that finds nothing more ends the loop and tells the user.
    ReportSearchEnd();
    findState.ReplaceCount = 0;
    findState.FindDone = 0;
}

bool FindNextFromMenu()
{
    if (findState.FindText.isEmpty())
        return false;
    // The search here always goes down and ignores letter case, whatever the direction and Match
    // Case settings in findState.
    search(findState.FindText, 1, 0);
    return true;
}
