#pragma once
// Line breaks: the break of the markup the program writes, and the one rule
// by which every command reads where a line of a document ends.
//
// A line break is what the text control counts as one: CR LF, a lone CR or
// a lone LF. A text holds CR LF alone unless it keeps its file's breaks as
// they are (mixed kinds, a NUL byte, broken UTF-16), and then any of the
// three: a command that reads lines reads them here, never by looking for
// CR LF itself. The functions take a text of 8- or 16-bit units (QString,
// QStringView, QByteArray, QByteArrayView); they read the units CR and LF
// alone, which stand for themselves in UTF-8 and in Windows-1252 too.

#include <QList>
#include <QString>

#include <type_traits>

// The line break of the markup the program writes into a document.
inline const QString kCrLf = QStringLiteral("\r\n");

namespace LineBreaks {

inline char16_t unitOf(QChar c) { return c.unicode(); }
inline char16_t unitOf(char c) { return static_cast<unsigned char>(c); }

// The length of the line break that starts at i: 2 for CR LF, 1 for a lone
// CR or LF, 0 when none starts there (or i lies outside the text). The LF of
// a CR LF starts none: a position never stands between the two.
template <typename Text>
qsizetype LengthAt(const Text& text, qsizetype i)
{
    const qsizetype n = text.size();
    if (i < 0 || i >= n)
        return 0;
    const char16_t c = unitOf(text[i]);
    if (c == u'\r')
        return i + 1 < n && unitOf(text[i + 1]) == u'\n' ? 2 : 1;
    if (c == u'\n')
        return i > 0 && unitOf(text[i - 1]) == u'\r' ? 0 : 1;
    return 0;
}

// Whether a line break ends with the unit at i: an LF, or a CR that no LF follows.
template <typename Text>
bool EndsAt(const Text& text, qsizetype i)
{
    if (i < 0 || i >= text.size())
        return false;
    const char16_t c = unitOf(text[i]);
    return c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || unitOf(text[i + 1]) != u'\n'));
}

// The length of the line break that ends just before the position, or 0.
template <typename Text>
qsizetype LengthBefore(const Text& text, qsizetype at)
{
    if (!EndsAt(text, at - 1))
        return 0;
    return at >= 2 && unitOf(text[at - 1]) == u'\n' && unitOf(text[at - 2]) == u'\r' ? 2 : 1;
}

// Whether the position lies between the CR and the LF of one line break,
// where no caret and no end of a selection ever stands.
template <typename Text>
bool Splits(const Text& text, qsizetype at)
{
    return at > 0 && at < text.size() && unitOf(text[at - 1]) == u'\r' && unitOf(text[at]) == u'\n';
}

// The start of the first line break that starts at or after from, or -1.
template <typename Text>
qsizetype Next(const Text& text, qsizetype from)
{
    for (qsizetype i = from < 0 ? 0 : from; i < text.size(); ++i) {
        const char16_t c = unitOf(text[i]);
        if (c == u'\r' || (c == u'\n' && (i == 0 || unitOf(text[i - 1]) != u'\r')))
            return i;
    }
    return -1;
}

// The start of the last line break that starts at or before from, or -1.
template <typename Text>
qsizetype Previous(const Text& text, qsizetype from)
{
    for (qsizetype i = from < text.size() ? from : text.size() - 1; i >= 0; --i)
        if (LengthAt(text, i) > 0)
            return i;
    return -1;
}

// Whether the text holds a line break.
template <typename Text>
bool Contains(const Text& text)
{
    return Next(text, 0) >= 0;
}

// The start of the line that holds the position: just after the last line
// break that ends before it; 0 when there is none.
template <typename Text>
qsizetype LineStart(const Text& text, qsizetype position)
{
    for (qsizetype i = (position < text.size() ? position : text.size()) - 1; i >= 0; --i)
        if (EndsAt(text, i))
            return i + 1;
    return 0;
}

// Two line breaks brought together by an edit stay two. A lone CR directly
// before a lone LF reads as one CR LF, and a line would be gone that the
// text with CR LF breaks keeps. Where an edit makes a lone CR and a lone LF
// meet (at, between the two; each was a line break of its own on its side
// of the edit), the run of lone CRs that ends there and the run of lone LFs
// that starts there trade places: the LFs first, then the CRs. No other
// order of those breaks, all ending empty lines, keeps them apart; each
// keeps its kind, the count of lines is that of the CR LF text, the run
// keeps its length and every position keeps its line. The run, or crs 0
// where nothing was joined.
struct JoinedRun {
    qsizetype start = 0;
    qsizetype crs = 0;
    qsizetype lfs = 0;
};
template <typename Text>
JoinedRun JoinedAt(const Text& text, qsizetype at)
{
    if (at <= 0 || at >= text.size() || unitOf(text[at - 1]) != u'\r' || unitOf(text[at]) != u'\n')
        return {};
    JoinedRun run{at - 1, 1, 1};
    while (run.start > 0 && unitOf(text[run.start - 1]) == u'\r') {
        --run.start;
        ++run.crs;
    }
    while (at + run.lfs < text.size() && unitOf(text[at + run.lfs]) == u'\n')
        ++run.lfs;
    return run;
}

// Where edits put new text beside the old (the seams: positions in the text
// the edits made, between what an edit put in and what stood beside it), a
// lone CR just before a lone LF would read as one CR LF: the two runs of
// breaks there trade places (JoinedAt), as an edit in the editor leaves them.
template <typename Text>
void KeepMeetingBreaksApart(Text& text, const QList<qsizetype>& seams)
{
    for (const qsizetype seam : seams) {
        const JoinedRun run = JoinedAt(text, seam);
        for (qsizetype i = 0; i < run.crs + (run.crs > 0 ? run.lfs : 0); ++i) {
            const char16_t unit = i < run.lfs ? u'\n' : u'\r';
            if constexpr (std::is_same_v<Text, QString>)
                text[run.start + i] = QChar(unit);
            else
                text[run.start + i] = char(unit);
        }
    }
}

} // namespace LineBreaks
