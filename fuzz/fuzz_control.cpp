// The text control: a file's text handed over as opening hands it comes
// back whole through Text (every character, a leading U+FEFF too), saving the
// control's bytes gives back the file, and a selection's text is the part of
// Text between its ends, which never fall between CR and LF. Long files
// are read too, past the decoder's pieces. Besides its bytes, an input is
// read as UTF-16 as its last byte picks: its text (as UTF-8) in either byte
// order after the mark, which opens as UTF-16, or its bytes after a mark,
// mostly broken UTF-16 that keeps its bytes.

#include "FuzzSupport.h"

#include "core/TextControl.h"
#include "core/TextCodec.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    return 0;
}

namespace {

// The UTF-16 forms of a file.
enum class Form { Bytes, Utf16Le, Utf16Be, AfterMark };

QByteArray inForm(const QByteArray& bytes, Form form)
{
    if (form == Form::Bytes)
        return bytes;
    if (form == Form::AfterMark)
        return "\xFF\xFE" + bytes;
    const bool big = form == Form::Utf16Be;
    QByteArray unicode = big ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : QString::fromUtf8(bytes)) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        unicode.append(big ? high : low).append(big ? low : high);
    }
    return unicode;
}

void checkFile(QByteArray bytes, int from, int length, Form form)
{
    static TextControl* box = new TextControl;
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
    if (form == Form::Utf16Le || form == Form::Utf16Be)
        FUZZ_CHECK(format.encoding == (form == Form::Utf16Be ? TextEncoding::Utf16Be : TextEncoding::Utf16Le));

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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int from = input.Byte();
    const int length = input.Byte();
    const QByteArray bytes = input.Rest();
    checkFile(bytes, from, length, Form::Bytes);
    const int form = bytes.isEmpty() ? 0 : (static_cast<unsigned char>(bytes.back()) >> 4) & 3;
    if (form != 0)
        checkFile(inForm(bytes, static_cast<Form>(form)), from, length, static_cast<Form>(form));
    return 0;
}
