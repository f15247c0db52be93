// Find and replace: Replace All on a document replaces what the plain-text
// rule replaces (the same text, count and caret), each copy of the
// replacement keeping its own line breaks as CR LF; every hit is an
// occurrence of the search text that a selection can hold; Find selects
// exactly its hit, and Replace replaces exactly the hit with what Replace
// All puts there. Global replace
// counts as many occurrences as it replaces, and a file searched on its
// bytes gives the count and the new bytes that decoding, searching the text
// and encoding it back give.

#include "FuzzSupport.h"

#include "core/NullAppHost.h"
#include "core/TextCodec.h"
#include "core/TextControl.h"
#include "core/TextPositions.h"
#include "core/UiBackend.h"
#include "editor/FindReplace.h"
#include "editor/FindState.h"
#include "site/GlobalReplaceEngine.h"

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

bool splitsLineBreak(const QString& text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n';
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
    // The text as the control holds it: CR LF line breaks.
    const QByteArray fileBytes = input.Rest();
    const QString text = TextPositions::NormalizeLineBreaks(TextOf(fileBytes, (flags & 1) != 0));
    const bool matchCase = (flags & 2) != 0;
    const int direction = (flags & 4) != 0 ? 1 : 0;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;

    TextControl* box = host().box;
    box->setText(text);
    FUZZ_CHECK(box->Text() == text);
    box->setSelStart(caretByte % (text.size() + 1));
    const int caret = box->SelStart();

    // The plain rule, from a new search at the caret.
    const QList<qsizetype> hits = ReplaceAllHits(text, search, caret, direction, matchCase, caret, true);
    for (const qsizetype hit : hits) {
        FUZZ_CHECK(QStringView(text).sliced(hit, search.size()).compare(search, cs) == 0);
        FUZZ_CHECK(!splitsLineBreak(text, hit) && !splitsLineBreak(text, hit + search.size()));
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
        FUZZ_CHECK(box->SelStart() == hits.front());
        FUZZ_CHECK(box->SelText() == text.mid(hits.front(), search.size()));
        ReplaceInDocument(search, replacement);
        const QString copy = TextPositions::NormalizeLineBreaks(replacement);
        FUZZ_CHECK(box->Text() == ReplaceHits(text, {hits.front()}, search.size(), copy));
        FUZZ_CHECK(box->SelStart() == hits.front() + copy.size());
        box->setText(text);
    }

    // Replace All on the document, from the same new search at the caret.
    box->setSelStart(caret);
    findState = FindState{};
    findState.FindDirection = direction;
    findState.FindMatchCase = matchCase ? 1 : 0;
    ReplaceAllInDocument(search, replacement);
    FUZZ_CHECK(box->Text() == plain.text);
    if (plain.count > 0)
        FUZZ_CHECK(box->SelStart() == plain.caret);

    // Global replace: as many replaced as counted, each search going on after the text put in.
    QString replaced = text;
    const qsizetype counted = CountOccurrences(text, search, matchCase);
    FUZZ_CHECK(ReplaceOccurrences(replaced, search, replacement, matchCase) == counted);
    if (search == replacement && matchCase)
        FUZZ_CHECK(replaced == text);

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
