// The file codec: a file opened and saved unedited gives back every byte
// (a file mixing kinds of line break aside, which is said on opening), the
// text it hands to the control is valid UTF-8 the file's encoding can hold,
// the size told for a save is the size written, and a plain text (imports,
// global replace) read and written back is the same bytes.

#include "FuzzSupport.h"

#include "core/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    FileFormat format;
    FileNotes notes;
    const QByteArray utf8 = DecodeDocument(bytes, &format, &notes);
    FUZZ_CHECK(IsValidUtf8(utf8));
    FUZZ_CHECK(CountUnrepresentable(utf8, format.encoding) == 0);

    // The pieces handed to a sink make the same text; a restart drops what came before.
    QByteArray pieces;
    const FileFormat sinkFormat = DecodeDocument(bytes, [&pieces](const char* piece, qsizetype length) {
        if (piece)
            pieces.append(piece, length);
        else
            pieces.clear();
    });
    FUZZ_CHECK(sinkFormat == format);
    FUZZ_CHECK(pieces == utf8);

    const QByteArray saved = EncodeDocument(utf8, format);
    FUZZ_CHECK(EncodedDocumentSize(utf8, format) == saved.size());
    if (!notes.mixedLineEnds)
        FUZZ_CHECK(saved == bytes);
    // What was saved opens as the same text in the same format.
    FileFormat again;
    FUZZ_CHECK(DecodeDocument(saved, &again) == utf8);
    FUZZ_CHECK(again == format);

    const DecodedText plain = DecodeText(bytes);
    bool representable = false;
    FUZZ_CHECK(EncodeText(plain.text, plain.encoding, &representable) == bytes);
    FUZZ_CHECK(representable);
    // UTF-8 text turns into characters one for one, a leading U+FEFF too.
    if (plain.encoding == TextEncoding::Utf8)
        FUZZ_CHECK(Utf8ToText(bytes).toUtf8() == bytes);
    return 0;
}
