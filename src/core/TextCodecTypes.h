#pragma once
// The types the text codec's functions (core/TextCodec.h) take and give: a
// file's encoding, its kind of line break, its format and what reading it
// found, and the sink decoded or encoded text goes to. Kept apart from the
// codec so that its own parts (core/TextCodecInternals.h) name them without
// the codec's header.

#include <QtGlobal>
#include <functional>

// UTF-16 is always written with its byte order mark, in its byte order.
enum class TextEncoding { Utf8, Utf8Bom, Windows1252, Utf16Le, Utf16Be };
enum class LineEnd { CrLf, Lf, Cr };

// How a document's text is written to its file. New documents: UTF-8,
// CR LF, one final line break.
struct FileFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnd lineEnd = LineEnd::CrLf;
    bool finalBreak = true;   // the text is followed by one line break
    // The text is the file's characters as they are (a file holding NUL
    // bytes, or mixing kinds of line break): line breaks are not converted,
    // nothing is dropped or added at the end. lineEnd is then the kind of
    // its first line break (CR LF when it has none), the kind every line
    // break the program puts into the text takes.
    bool verbatim = false;
    bool operator==(const FileFormat&) const = default;
};

// What reading a file found that the user is told about.
struct FileNotes {
    bool mixedLineEnds = false;   // more than one kind of line break
    bool binary = false;          // a NUL character: the file looks like a binary file
};

// Receives text in pieces, in order. A call with no data (nullptr, 0) means
// that what was received so far is to be dropped: the text starts again.
using TextSink = std::function<void(const char* data, qsizetype size)>;
