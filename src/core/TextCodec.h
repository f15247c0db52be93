#pragma once
// How the bytes of a text file become text and back.
//
// A file that starts with a UTF-16 byte order mark (little- or big-endian)
// is read as UTF-16 when the rest is whole UTF-16; otherwise a file is read
// as UTF-8 when it is valid UTF-8 (a byte order mark is kept and written
// back), and as Windows-1252 when it is not. It is written back in the
// encoding it was read in, so that opening and saving changes no byte the
// user did not edit. New documents are UTF-8.
//
// Documents: the text control holds UTF-8 with CR LF line breaks and without
// the file's final line break. A file keeps its own kind of line break (CR LF,
// LF or CR) and its final break, or the lack of one. A file that mixes kinds
// of line break, and a file holding a NUL character (a NUL byte; in UTF-16 a
// NUL code unit), is kept byte for byte: its text is all of its characters,
// line breaks as they are (FileFormat::verbatim).
//
// The types named here (TextEncoding, LineEnd, FileFormat, FileNotes,
// TextSink) are in core/TextCodecTypes.h; the functions are defined in
// TextCodec.cpp (the detecting of the encoding) and in one file for each
// encoding, TextCodecUtf8.cpp, TextCodecWindows1252.cpp, TextCodecUtf16.cpp.

#include "core/TextCodecTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <span>

// The encoding a file's bytes are read in, the one rule every reader of
// files follows: UTF-16 when they start with its byte order mark (FF FE
// little-endian, FE FF big-endian) and the rest is whole UTF-16 (an even
// number of bytes, every surrogate in a pair); else UTF-8 (Utf8Bom with its
// mark) when they are valid UTF-8; else Windows-1252, which every byte is.
// A file whose UTF-16 is broken (an odd length, a lone surrogate) is thus
// Windows-1252, and keeps every byte; should an edit or a change of its
// line breaks make it whole UTF-16, it is read as UTF-16 the next time.
TextEncoding EncodingOf(QByteArrayView bytes);
bool IsUtf16(TextEncoding encoding);
// The size of the byte order mark the encoding writes first (0, 2 or 3).
qsizetype ByteOrderMarkSize(TextEncoding encoding);

// The UTF-16 byte order a file's bytes start with the mark of, whole UTF-16
// after it or not; nothing when they start with no such mark.
std::optional<TextEncoding> Utf16MarkOf(QByteArrayView bytes);

// The bytes as the site tools scan them for markup, one byte a position: a
// file that starts with a UTF-16 byte order mark as UTF-8 without its mark,
// as a browser reads it (where its UTF-16 is broken, a lone surrogate or an
// odd last byte, U+FFFD); any other file as it is.
QByteArray ScannableBytes(const QByteArray& bytes);

// For a file that starts with a UTF-16 byte order mark: the number of places
// where its UTF-16 is broken (a lone surrogate, an odd last byte), each of
// which ScannableBytes reads as U+FFFD; 0 for any other file.
qsizetype CountBrokenUtf16Places(QByteArrayView bytes);

// A file whose UTF-16 is broken, as the site tools read it (ScannableBytes),
// edited: the file's bytes with those of the bytes [from, to) of the reading
// (which fall between its characters) replaced by the UTF-8 text, written as
// UTF-16 in the file's byte order, and every other byte as it was. A broken
// place within the range that the text still shows cannot be given back: it
// is written as the U+FFFD the reading shows, and *lost counts them (as many
// as the text holds U+FFFD, at most as many as the range held broken
// places); one that the text leaves out is simply gone. Text put after an
// odd last byte takes that byte's place, after its U+FFFD, which is lost so.
QByteArray EditBrokenUtf16(const QByteArray& file, qsizetype from, qsizetype to, QByteArrayView utf8, qsizetype* lost = nullptr);
// The same for several edits at once, in one pass over the file: each range
// [from, to) of the reading with its text, in order and apart (each range
// ends where the next begins at the latest), every byte between them kept.
// *lost counts the broken places lost in all of them, each edit's as above.
struct BrokenUtf16Edit {
    qsizetype from = 0;
    qsizetype to = 0;
    QByteArrayView utf8;
};
QByteArray EditBrokenUtf16(const QByteArray& file, std::span<const BrokenUtf16Edit> edits, qsizetype* lost = nullptr);

// The kind of the first line break of text in UTF-8 or an 8-bit encoding
// (CR LF when it has none): the kind a text kept with its line breaks as they
// are (FileFormat::verbatim) takes for a new one.
LineEnd FirstLineBreakKind(QByteArrayView text);

// The text of a document file as the control holds it, handed to the sink,
// and the format to write it back in. UTF-8 is validated, and its lone CR and
// LF line breaks turned into CR LF, in one pass; with CR LF breaks the bytes
// go over as they are, in one piece. A file that turns out not to be UTF-8 is
// decoded in one more, table-driven pass. A file with a UTF-16 byte order
// mark is checked in one pass and decoded in another.
FileFormat DecodeDocument(QByteArrayView bytes, const TextSink& sink, FileNotes* notes = nullptr);
QByteArray DecodeDocument(QByteArrayView bytes, FileFormat* format, FileNotes* notes = nullptr);

// The number of characters of the text (UTF-8) that the encoding cannot
// hold; the first of them in *first.
qsizetype CountUnrepresentable(QByteArrayView utf8, TextEncoding encoding, char32_t* first = nullptr);

// The bytes of a document file for the text (UTF-8 with CR LF line breaks,
// as the control holds it), in the format, handed to the sink in pieces. A
// character the encoding cannot hold is written as a numeric character
// reference ("&#8594;").
void EncodeDocument(QByteArrayView utf8, const FileFormat& format, const TextSink& sink);
QByteArray EncodeDocument(QByteArrayView utf8, const FileFormat& format);

// The number of bytes EncodeDocument writes for the text in the format,
// counted without writing them.
qsizetype EncodedDocumentSize(QByteArrayView utf8, const FileFormat& format);

// Plain texts (not documents): whole files, line breaks untouched.
struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The file's characters in the encoding EncodingOf finds, without the byte
// order mark; EncodeText gives the bytes back.
DecodedText DecodeText(const QByteArray& bytes);
// UTF-8 bytes as text, every character kept: a leading U+FEFF too, which
// QString::fromUtf8 drops (it takes it for a byte order mark).
QString Utf8ToText(QByteArrayView utf8);
QString DecodeWindows1252(const QByteArray& bytes);
bool IsValidUtf8(QByteArrayView bytes);

// The work of ScannableBytes, IsValidUtf8 and DecodeText done a piece at a
// time, for a page of up to a gigabyte read by a check that must end when it
// is asked to: pieces of about pieceSize bytes (4 at least), cut where they
// split no character (never inside a UTF-8 sequence or between the bytes of
// a UTF-16 code unit or the units of a pair), and pause asked after each
// piece but the last. A pause that answers true ends the work there:
// *stopped is set and the result is empty. Whatever the size of the pieces,
// the result is that of the function done at once, and so is the encoding
// DecodeText decides on the whole file.
using CodecPause = std::function<bool()>;
QByteArray ScannableBytesInPieces(const QByteArray& bytes, qsizetype pieceSize, const CodecPause& pause, bool* stopped);
bool IsValidUtf8InPieces(QByteArrayView bytes, qsizetype pieceSize, const CodecPause& pause, bool* stopped);
DecodedText DecodeTextInPieces(const QByteArray& bytes, qsizetype pieceSize, const CodecPause& pause, bool* stopped);

// Reads a whole file as text. False when it cannot be opened or read (a
// folder, a missing file, no permission); text and encoding are then untouched.
bool ReadTextFile(const QString& path, QString* text, TextEncoding* encoding = nullptr);

// The bytes of the text in the encoding, its byte order mark first. A
// character Windows-1252 cannot hold makes representable false (it is
// written as "?"); callers that must not lose text write UTF-8 instead.
QByteArray EncodeText(const QString& text, TextEncoding encoding, bool* representable = nullptr);
