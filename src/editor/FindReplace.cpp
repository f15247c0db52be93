#include "editor/FindReplace.h"

#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/TextPositions.h"
#include "core/Runtime.h"
#include "editor/FindState.h"

#include <algorithm>
#include <vector>

QList<qsizetype> ReplaceAllHits(const QString& text, const QString& searchText, int start, int direction,
                                bool matchCase, int findPosition, bool newSearch)
{
    QList<qsizetype> hits;
    const int first = FindInText(text, searchText, start, direction, matchCase, findPosition, newSearch);
    if (first == 0)
        return hits;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype length = searchText.size();
    qsizetype hit = first - 1;
    while (hit >= 0) {
        hits << hit;
        if (direction == 1) {
            hit = FindWholeHit(text, searchText, hit + length, true, cs);
        } else {
            // The next occurrence ends at or before the start of this one.
            const qsizetype from = hit - length;
            hit = from < 0 ? -1 : FindWholeHit(text, searchText, from, false, cs);
        }
    }
    return hits;
}

QString ReplaceHits(const QString& text, QList<qsizetype> hits, qsizetype searchLength, const QString& replacement)
{
    std::sort(hits.begin(), hits.end());
    QString result;
    result.reserve(text.size() + hits.size() * (replacement.size() - searchLength));
    qsizetype from = 0;
    for (qsizetype hit : hits) {
        result.append(QStringView(text).sliced(from, hit - from));
        result.append(replacement);
        from = hit + searchLength;
    }
    result.append(QStringView(text).sliced(from));
    return result;
}

qsizetype CaretAfterReplaceAll(const QList<qsizetype>& hits, qsizetype searchLength, qsizetype replacementLength)
{
    if (hits.isEmpty())
        return 0;
    const qsizetype last = hits.back();
    const qsizetype before = std::count_if(hits.cbegin(), hits.cend(), [last](qsizetype hit) { return hit < last; });
    return last + before * (replacementLength - searchLength) + replacementLength;
}

QString ReplaceAllMessage(qsizetype count)
{
    return QStringLiteral("Corvane has completed searching the document.  ") + QStringLiteral("A total of ") + Str(count)
        + QStringLiteral(" replacements were made");
}

ReplaceAllResult ReplaceAllInText(const QString& text, const QString& searchText, const QString& replacement,
                                  int start, int direction, bool matchCase, int findPosition, bool newSearch)
{
    const QList<qsizetype> hits = ReplaceAllHits(text, searchText, start, direction, matchCase, findPosition, newSearch);
    if (hits.isEmpty())
        return {text, 0, start};
    const QString copy = TextPositions::NormalizeLineBreaks(replacement);
    return {ReplaceHits(text, hits, searchText.size(), copy), hits.size(),
            CaretAfterReplaceAll(hits, searchText.size(), copy.size())};
}

// ---- on the active document --------------------------------------------

namespace {
void search(const QString& searchText, int direction, int matchCase)
{
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box) {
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
    if (box && box->SelLength() > 0) {
        box->setSelText(replacement);
        return;
    }
    FindNextInDocument(searchText);
}

void ReplaceAllInDocument(const QString& searchText, const QString& replacement)
{
    findState.ReplaceCount = 0;
    findState.FindDone = 0;
    findState.FindText = searchText;
    findState.LastFindText = searchText;
    TextControl* box = HostDocuments().ActiveTextBox();
    QList<qsizetype> hits;
    if (box) {
        box->setFocus();
        hits = ReplaceAllHits(box->Text(), searchText, box->SelStart(), findState.FindDirection,
                              findState.FindMatchCase != 0, findState.FindPosition, findState.NewSearch);
    }
    if (!hits.isEmpty()) {
        std::vector<int> starts(hits.cbegin(), hits.cend());
        std::sort(starts.begin(), starts.end());
        // The caret is after the last replacement when the document hears of
        // the change, so that the status bar shows its line; it counts the
        // copies as the document holds them.
        const QString copy = box->WithTypedLineBreaks(replacement);
        box->ReplaceRanges(starts, static_cast<int>(searchText.size()), copy,
                           static_cast<int>(CaretAfterReplaceAll(hits, searchText.size(), copy.size())));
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
    search(findState.FindText, 1, 0);
    return true;
}
