#pragma once
// How the bytes of a text file become text and back.
//
// A file is read as UTF-8 when it is valid UTF-8 (a byte order mark is kept
// and written back), otherwise as Windows-1252. It is written back in the
// encoding it was read in, so that opening and saving changes no byte the
// user did not edit. New documents are UTF-8.
//
// Documents: the text control holds UTF-8 with CR LF line breaks and without
// the file's final line break. A file keeps its own kind of line break (CR LF,
// LF or CR; a file that mixes kinds takes the kind of its first break) and
// its final break, or the lack of one. A file holding a NUL byte is kept byte
// for byte: its text is all of its bytes, line breaks as they are.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

enum class TextEncoding { Utf8, Utf8Bom, Windows1252 };
enum class LineEnd { CrLf, Lf, Cr };

// How a document's text is written to its file. New documents: UTF-8,
// CR LF, one final line break.
struct FileFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnd lineEnd = LineEnd::CrLf;
    bool finalBreak = true;   // the text is followed by one line break
    // The text is the file's bytes as they are (a file holding NUL bytes):
    // line breaks are not converted, nothing is dropped or added at the end.
    bool verbatim = false;
    bool operator==(const FileFormat&) const = default;
};

// What reading a file found that the user is told about.
struct FileNotes {
    bool mixedLineEnds = false;   // more than one kind of line break
    bool binary = false;          // a NUL byte: the file looks like a binary file
};

// Receives text in pieces, in order. A call with no data (nullptr, 0) means
// that what was received so far is to be dropped: the text starts again.
using TextSink = std::function<void(const char* data, qsizetype size)>;

// The text of a document file as the control holds it, handed to the sink,
// and the format to write it back in. UTF-8 is validated, and its lone CR and
// LF line breaks turned into CR LF, in one pass; with CR LF breaks the bytes
// go over as they are, in one piece. A file that turns out not to be UTF-8 is
// decoded in one more, table-driven pass.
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

DecodedText DecodeText(const QByteArray& bytes);
// UTF-8 bytes as text, every character kept: a leading U+FEFF too, which
// QString::fromUtf8 drops (it takes it for a byte order mark).
QString Utf8ToText(QByteArrayView utf8);
QString DecodeWindows1252(const QByteArray& bytes);
bool IsValidUtf8(QByteArrayView bytes);

// Reads a whole file as text. False when it cannot be opened or read (a
// folder, a missing file, no permission); text and encoding are then untouched.
bool ReadTextFile(const QString& path, QString* text, TextEncoding* encoding = nullptr);

// The bytes of the text in the encoding. A character Windows-1252 cannot
// hold makes representable false (it is written as "?"); callers that must
// not lose text write UTF-8 instead.
QByteArray EncodeText(const QString& text, TextEncoding encoding, bool* representable = nullptr);
