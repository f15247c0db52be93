// The text control: a file's text handed over as opening hands it comes
// back whole through Text (every character, a leading U+FEFF too), saving the
// control's bytes gives back the file, and a selection's text is the part of
// Text between its ends, which never fall between CR and LF. Long files
// are read too, past the decoder's pieces.

#include "FuzzSupport.h"

#include "core/TextControl.h"
#include "core/TextCodec.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TextControl* box = new TextControl;
    FuzzInput input(data, size);
    const int from = input.Byte();
    const int length = input.Byte();
    QByteArray bytes = input.Rest();
    // One input in sixteen (by its last byte) is read repeated past the
    // decoder's first 256 KB piece, so that characters and line breaks fall
    // across its edge.
    constexpr qsizetype kPast = 256 * 1024 + 7;
    if (bytes.size() >= 3 && (bytes.back() & 15) == 15 && bytes.size() < kPast)
        bytes = bytes.repeated((kPast + bytes.size() - 1) / bytes.size());

    FileNotes notes;
    box->BeginText(bytes.size());
    const FileFormat format = DecodeDocument(
        bytes,
        [&bytes](const char* piece, qsizetype pieceLength) {
            if (piece)
                box->AppendText(piece, pieceLength);
            else
                box->BeginText(bytes.size());
        },
        &notes);
    box->EndText();

    const QByteArray held = box->Utf8Text();
    FileFormat decodedFormat;
    FUZZ_CHECK(held == DecodeDocument(bytes, &decodedFormat));
    const QString text = box->Text();
    FUZZ_CHECK(text.toUtf8() == held);
    FUZZ_CHECK(box->TextLength() == text.size());
    if (!notes.mixedLineEnds)
        FUZZ_CHECK(EncodeDocument(box->Utf8View(), format) == bytes);

    // Offsets inside a surrogate pair are no caret positions: the ends step back off them.
    const auto offPair = [&text](int offset) {
        offset = std::min<int>(offset, static_cast<int>(text.size()));
        return offset > 0 && offset < text.size() && text[offset].isLowSurrogate() ? offset - 1 : offset;
    };
    const int anchor = offPair(from);
    box->setSelStart(anchor);
    box->setSelLength(offPair(anchor + length) - anchor);
    const int start = box->SelStart();
    const int selected = box->SelLength();
    FUZZ_CHECK(start >= 0 && selected >= 0 && start + selected <= text.size());
    for (const int end : {start, start + selected})
        FUZZ_CHECK(end == 0 || end == text.size() || !(text[end - 1] == u'\r' && text[end] == u'\n'));
    FUZZ_CHECK(box->SelText() == text.mid(start, selected));
    return 0;
}
