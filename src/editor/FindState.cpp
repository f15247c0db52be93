#include "editor/FindState.h"

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/Ui.h"

#include <QVariantMap>

#include <algorithm>

FindState findState;

int EffectiveSearchStart(int start, int findPosition, bool newSearch)
{
    return findPosition == start && !newSearch ? start + 1 : start;
}

namespace {
bool splitsLineBreak(const QString& text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n';
}
} // namespace

qsizetype FindWholeHit(const QString& text, const QString& searchText, qsizetype from, bool down,
                       Qt::CaseSensitivity cs)
{
    const qsizetype length = searchText.size();
    qsizetype hit = down ? text.indexOf(searchText, from, cs) : (from < 0 ? -1 : text.lastIndexOf(searchText, from, cs));
    while (hit >= 0 && (splitsLineBreak(text, hit) || splitsLineBreak(text, hit + length))) {
        if (down)
            hit = text.indexOf(searchText, hit + 1, cs);
        else
            hit = hit == 0 ? -1 : text.lastIndexOf(searchText, hit - 1, cs);
    }
    return hit;
}

int FindInText(const QString& text, const QString& searchText, int start, int direction, bool matchCase,
               int findPosition, bool newSearch)
{
    if (searchText.isEmpty())
        return 0;
    const int s = EffectiveSearchStart(start, findPosition, newSearch);
    // Qt's case-insensitive comparison folds each code unit on its own, so a
    // hit keeps the length of the search text (no "ß" against "SS").
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (direction == 1) {
        if (s >= text.size())
            return 0;
        return static_cast<int>(FindWholeHit(text, searchText, s, true, cs)) + 1;
    }
    // Candidates s - 1 down to 1 (1-based): 0-based starts s - 2 down to 0.
    if (s - 1 < 1)
        return 0;
    const qsizetype from = std::min<qsizetype>(s - 2, text.size() - 1);
    if (from < 0)
        return 0;
    return static_cast<int>(FindWholeHit(text, searchText, from, false, cs)) + 1;
}

void FindInDocument(int start, const QString& text, const QString& searchText, int direction, int matchCase)
{
    findState.FindDone = 0;
    TextControl* box = HostDocuments().ActiveTextBox();
    const int p = FindInText(text, searchText, start, direction, matchCase != 0, findState.FindPosition,
                             findState.NewSearch);
    if (p != 0) {
        if (box) {
            box->setSelStart(p - 1);
            box->setSelLength(static_cast<int>(searchText.size()));
        }
    } else {
        ReportSearchEnd();
        return;
    }
    findState.FindPosition = box ? box->SelStart() : 0;
    findState.NewSearch = false;
}

void ReportSearchEnd()
{
    findState.FindDone = 1;
    Ui::MsgBox(findState.ReplaceCount != 0 ? findState.ReplaceMessage : kFinishedSearching, MbOkOnly);
    TextControl* box = HostDocuments().ActiveTextBox();
    findState.FindPosition = box ? box->SelStart() : 0;
    findState.NewSearch = false;
}

bool ShowFindWindow(const QString& selectedText)
{
    const DialogArg::FindRequest request = selectedText.isEmpty() ? DialogArg::FindRequest{findState.LastFindText, true}
                                                                  : DialogArg::FindRequest{selectedText, false};
    findState.NewSearch = true;
    return Dialogs::Open(DialogName::FindReplace, DialogArg::FindText(request));
}
