#include "editor/FindState.h"

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/DocumentHost.h"
#include "core/LineBreaks.h"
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
// The search text cut at its line breaks: the pieces before, between and after them.
QList<QStringView> piecesBetweenBreaks(const QString& searchText)
{
    QList<QStringView> pieces;
    qsizetype from = 0;
    for (qsizetype at = LineBreaks::Next(searchText, 0); at >= 0; at = LineBreaks::Next(searchText, from)) {
        pieces << QStringView(searchText).sliced(from, at - from);
        from = at + LineBreaks::LengthAt(searchText, at);
    }
    pieces << QStringView(searchText).sliced(from);
    return pieces;
}

// The length of the pieces found at the offset, each after the one before
// and a line break of any kind, or -1.
qsizetype lengthOfPiecesAt(const QString& text, qsizetype at, const QList<QStringView>& pieces, Qt::CaseSensitivity cs)
{
    if (LineBreaks::Splits(text, at))
        return -1;
    qsizetype end = at;
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        if (k > 0) {
            const qsizetype lineBreak = LineBreaks::LengthAt(text, end);
            if (lineBreak == 0)
                return -1;
            end += lineBreak;
        }
        const QStringView piece = pieces[k];
        if (piece.size() > text.size() - end || QStringView(text).sliced(end, piece.size()).compare(piece, cs) != 0)
            return -1;
        end += piece.size();
    }
    return end - at;
}
} // namespace

TextHit FindWholeHit(const QString& text, const QString& searchText, qsizetype from, bool down, Qt::CaseSensitivity cs)
{
    if (!LineBreaks::Contains(searchText)) {
        // Neither end of such an occurrence can fall inside a line break.
        const qsizetype hit = down ? text.indexOf(searchText, from, cs) : (from < 0 ? -1 : text.lastIndexOf(searchText, from, cs));
        return hit < 0 ? TextHit{} : TextHit{hit, searchText.size()};
    }
    const QList<QStringView> pieces = piecesBetweenBreaks(searchText);
    const QStringView first = pieces.front();
    // Each place where the first piece (or, when the search text starts
    // with a line break, a line break) stands is tried in turn.
    qsizetype at = from;
    while (down ? at <= text.size() : at >= 0) {
        if (down)
            at = first.isEmpty() ? LineBreaks::Next(text, at) : text.indexOf(first, at, cs);
        else
            at = first.isEmpty() ? LineBreaks::Previous(text, at) : text.lastIndexOf(first, at, cs);
        if (at < 0)
            break;
        if (const qsizetype length = lengthOfPiecesAt(text, at, pieces, cs); length >= 0)
            return TextHit{at, length};
        at += down ? 1 : -1;
    }
    return TextHit{};
}

int FindInText(const QString& text, const QString& searchText, int start, int direction, bool matchCase,
               int findPosition, bool newSearch, qsizetype* hitLength)
{
    const auto reported = [hitLength](const TextHit& hit) {
        if (hitLength)
            *hitLength = hit.length;
        return static_cast<int>(hit.start) + 1;
    };
    if (searchText.isEmpty())
        return 0;
    const int s = EffectiveSearchStart(start, findPosition, newSearch);
    // Qt's case-insensitive comparison folds each code unit on its own, so a
    // hit keeps the length of the search text (no "ß" against "SS").
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (direction == 1) {
        if (s >= text.size())
            return 0;
        return reported(FindWholeHit(text, searchText, s, true, cs));
    }
    // Candidates s - 1 down to 1 (1-based): 0-based starts s - 2 down to 0,
    // counted as on the CR LF twin of a text kept with its file's breaks. A
    // new search from just after a lone line break begins with that break:
    // on the twin the CR LF there starts two units before the caret.
    qsizetype from = qsizetype(s) - 2;
    if (s == start && LineBreaks::LengthBefore(text, s) == 1)
        from = s - 1;
    from = std::min<qsizetype>(from, text.size() - 1);
    if (from < 0)
        return 0;
    return reported(FindWholeHit(text, searchText, from, false, cs));
}

void FindInDocument(int start, const QString& text, const QString& searchText, int direction, int matchCase)
{
    findState.FindDone = 0;
    TextControl* box = HostDocuments().ActiveTextBox();
    qsizetype length = 0;
    const int p = FindInText(text, searchText, start, direction, matchCase != 0, findState.FindPosition,
                             findState.NewSearch, &length);
    if (p != 0) {
        if (box) {
            box->setSelStart(p - 1);
            box->setSelLength(static_cast<int>(length));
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
