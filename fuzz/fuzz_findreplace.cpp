// Find and replace, on a text of CR LF line breaks or one kept with its
// file's breaks as they are: Replace All on a document replaces what the plain-text
// rule replaces (the same text, count and caret), each copy of the
// replacement keeping its own line breaks as CR LF; every hit is an
// occurrence of the search text, each of its line breaks matched by one of
// the text's, that a selection can hold; Find selects
// exactly its hit, and Replace replaces exactly the hit with what Replace
// All puts there. Undo of Replace All brings back the text and Redo the
// replaced one; the command, its Undo and its Redo leave the text, the
// format of each byte and the caret as the same ranges replaced one at a
// time, as one undo step, leave them (formats compared below 64 hits, where
// the one at a time edits style their pieces all together too). Global replace
// counts as many occurrences as it replaces, as many as on the text's CR LF
// twin, and leaves the twin's text but for the kinds of its line breaks; a
// file searched on its bytes gives the count and the new bytes that
// decoding, searching the text and encoding it back give.

#include "FuzzSupport.h"

#include "core/NullAppHost.h"
#include "core/TextCodec.h"
#include "core/TextControl.h"
#include "core/TextPositions.h"
#include "core/UiBackend.h"
#include "editor/FindReplace.h"
#include "editor/FindState.h"
#include "site/GlobalReplaceEngine.h"

#include <algorithm>
#include <vector>

namespace {
// The host of one document, whose message boxes are answered at once.
class FuzzHost : public NullAppHost {
public:
    TextControl* box = nullptr;
    TextControl* ActiveTextBox() override { return box; }
};

class QuietUi : public UiBackend {
public:
    int MessageBox(const MessageRequest&) override { return MbOk; }
};

FuzzHost& host()
{
    static FuzzHost* host = [] {
        auto* made = new FuzzHost;
        made->box = new TextControl;
        SetHost(made);
        Ui::SetBackend(new QuietUi);
        return made;
    }();
    return *host;
}

// The control Replace All is held to.
TextControl& reference()
{
    static TextControl* box = new TextControl;
    return *box;
}

// The ranges replaced one at a time, from the last, as one undo step.
void replaceOneByOne(TextControl& box, const QList<TextHit>& hits, const QString& text, int caret)
{
    std::vector<std::pair<long, long>> ranges;
    for (const TextHit& hit : hits)
        ranges.emplace_back(box.ToBytePos(static_cast<int>(hit.start)), box.ToBytePos(static_cast<int>(hit.start + hit.length)));
    std::sort(ranges.begin(), ranges.end());
    const QByteArray copy = TextPositions::NormalizeLineBreaks(text).toUtf8();
    {
        const UndoStep step(&box);
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            box.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(range->first), range->second);
            box.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(copy.size()), copy.constData());
            box.FlushChanges();
        }
    }
    box.setSelStart(caret);
}

// Colours of the input's choosing, a format per run of bytes.
void colour(TextControl& box, std::uint8_t seed)
{
    const int formats[] = {0, box.StyleFor(CharFormat{0x0000FF, "", true, false}), box.StyleFor(CharFormat{0x008000, "", false, true})};
    QByteArray styles(box.Utf8Text().size(), '\0');
    for (qsizetype i = 0; i < styles.size(); ++i)
        styles[i] = static_cast<char>(formats[((i + seed) / (1 + seed % 5)) % 3]);
    box.ApplyUtf8Styles(styles);
}

// The text and its formats, a byte and the format of its style after
// another. A format has two style numbers that look alike, an even one and
// the odd one after it, and the styles switch between the two twins at word
// starts, so that the runs Scintilla measures stay short. The twins of a
// text just set come from a pass that runs when Scintilla asks for the
// styles of lines it lays out, which it does as it scrolls to the caret in
// an Undo or a Redo: whether and when it asks depends on the edits (the two
// of a span, or one per range) and on the view. One control may then have
// run the pass and the other not yet (it runs before those lines are
// drawn), and text put in after the pass has the twin of the byte before
// it. The twin of a byte may differ where its format, which is what the
// user sees, may not.
QByteArray formattedText(const TextControl& box)
{
    const long length = box.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QByteArray pairs(2 * length + 2, '\0');
    struct { long cpMin; long cpMax; char* text; } range{0, length, pairs.data()};
    box.SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
    pairs.resize(2 * length);
    for (qsizetype i = 1; i < pairs.size(); i += 2)
        pairs[i] = static_cast<char>(pairs[i] & ~1);
    return pairs;
}

void redo(TextControl& box)
{
    box.SendScintilla(QsciScintillaBase::SCI_REDO);
    box.FlushChanges();
}

bool splitsLineBreak(const QString& text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n';
}

// The text with each line break (CR LF, a lone CR, a lone LF) made LF.
QString withLfBreaks(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        out += text[i] == u'\r' ? QChar(u'\n') : text[i];
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const int caretByte = input.Byte() | (input.Byte() << 8);
    const QString search = TextOf(input.Piece(), false);
    const QString replacement = TextOf(input.Piece(), false);
    // The text as the control holds it: CR LF line breaks, or (the caret's
    // top bit) a file's line breaks kept as they are, CR LF the typed one.
    const QByteArray fileBytes = input.Rest();
    const bool keptAsRead = (caretByte & 0x8000) != 0;
    const QString read = TextOf(fileBytes, (flags & 1) != 0);
    const QString text = keptAsRead ? read : TextPositions::NormalizeLineBreaks(read);
    const bool matchCase = (flags & 2) != 0;
    const int direction = (flags & 4) != 0 ? 1 : 0;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;

    TextControl* box = host().box;
    box->setUtf8Text(text.toUtf8());
    FUZZ_CHECK(box->Text() == text);
    box->setSelStart((caretByte & 0x7FFF) % (text.size() + 1));
    const int caret = box->SelStart();

    // The plain rule, from a new search at the caret.
    // A line break of the search text matches one line break of the text.
    const QList<TextHit> hits = ReplaceAllHits(text, search, caret, direction, matchCase, caret, true);
    for (const TextHit& hit : hits) {
        FUZZ_CHECK(withLfBreaks(text.mid(hit.start, hit.length)).compare(withLfBreaks(search), cs) == 0);
        FUZZ_CHECK(!splitsLineBreak(text, hit.start) && !splitsLineBreak(text, hit.start + hit.length));
    }
    const ReplaceAllResult plain = ReplaceAllInText(text, search, replacement, caret, direction, matchCase, caret, true);

    // Find selects the first hit, whole.
    findState = FindState{};
    findState.FindDirection = direction;
    findState.FindMatchCase = matchCase ? 1 : 0;
    FindNextInDocument(search);
    if (hits.isEmpty()) {
        FUZZ_CHECK(box->SelLength() == 0);
    } else {
        FUZZ_CHECK(box->SelStart() == hits.front().start);
        FUZZ_CHECK(box->SelText() == text.mid(hits.front().start, hits.front().length));
        ReplaceInDocument(search, replacement);
        const QString copy = TextPositions::NormalizeLineBreaks(replacement);
        FUZZ_CHECK(box->Text() == ReplaceHits(text, {hits.front()}, copy));
        FUZZ_CHECK(box->SelStart() == hits.front().start + copy.size());
        box->setUtf8Text(text.toUtf8());
    }

    // Replace All on the document, from the same new search at the caret.
    const std::uint8_t seed = static_cast<std::uint8_t>(flags >> 4);
    if (seed != 0)
        colour(*box, seed);
    box->setSelStart(caret);
    findState = FindState{};
    findState.FindDirection = direction;
    findState.FindMatchCase = matchCase ? 1 : 0;
    ReplaceAllInDocument(search, replacement);
    FUZZ_CHECK(box->Text() == plain.text);
    if (plain.count > 0) {
        FUZZ_CHECK(box->SelStart() == plain.caret);
        // The same ranges replaced one at a time.
        TextControl& one = reference();
        one.setUtf8Text(text.toUtf8());
        if (seed != 0)
            colour(one, seed);
        replaceOneByOne(one, hits, replacement, static_cast<int>(plain.caret));
        const bool compareStyles = hits.size() < 64;
        const auto same = [&] {
            return box->Text() == one.Text() && box->SelStart() == one.SelStart()
                && (!compareStyles || formattedText(*box) == formattedText(one));
        };
        FUZZ_CHECK(same());
        // Undo and Redo, twice.
        for (int round = 0; round < 2; ++round) {
            box->Undo();
            one.Undo();
            FUZZ_CHECK(box->Text() == text);
            FUZZ_CHECK(same());
            redo(*box);
            redo(one);
            FUZZ_CHECK(box->Text() == plain.text);
            FUZZ_CHECK(same());
        }
    }

    // Global replace: as many replaced as counted, each search going on after the text put in.
    QString replaced = text;
    const qsizetype counted = CountOccurrences(text, search, matchCase);
    FUZZ_CHECK(ReplaceOccurrences(replaced, search, replacement, matchCase) == counted);
    if (search == replacement && matchCase)
        FUZZ_CHECK(replaced == text);
    // On the text's CR LF twin: as many, and the same text once its line
    // breaks are CR LF (no lone CR put just before a lone LF made one break of two).
    QString twin = TextPositions::NormalizeLineBreaks(text);
    FUZZ_CHECK(ReplaceOccurrences(twin, search, replacement, matchCase) == counted);
    FUZZ_CHECK(TextPositions::NormalizeLineBreaks(replaced) == twin);

    // A file of global replace: on its bytes or through its text, the same.
    DecodedText decoded = DecodeText(fileBytes);
    const bool replace = (flags & 8) != 0;
    const PreparedReplaceFile prepared = PrepareReplaceBytes(fileBytes, search, replacement, matchCase, replace);
    FUZZ_CHECK(prepared.read);
    if (!replace) {
        FUZZ_CHECK(prepared.count == CountOccurrences(decoded.text, search, matchCase));
    } else {
        FUZZ_CHECK(prepared.count == ReplaceOccurrences(decoded.text, search, replacement, matchCase));
        if (prepared.count > 0) {
            bool representable = true;
            const QByteArray encoded = EncodeText(decoded.text, decoded.encoding, &representable);
            FUZZ_CHECK(prepared.representable == representable);
            FUZZ_CHECK(prepared.bytes == encoded);
        }
    }
    return 0;
}
