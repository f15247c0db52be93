#pragma once
// How the bytes of a text file become text and back.
//
// A file is read as UTF-8 when it is valid UTF-8 (a byte order mark is kept
// and written back), otherwise as Windows-1252. It is written back in the
// encoding it was read in, so that opening and saving changes no byte the
// user did not edit. New documents are UTF-8.

#include <QByteArray>
#include <QString>

enum class TextEncoding { Utf8, Utf8Bom, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

DecodedText DecodeText(const QByteArray& bytes);
QString DecodeWindows1252(const QByteArray& bytes);
bool IsValidUtf8(const QByteArray& bytes);

// Reads a whole file as text. False when it cannot be opened or read (a
// folder, a missing file, no permission); text and encoding are then untouched.
bool ReadTextFile(const QString& path, QString* text, TextEncoding* encoding = nullptr);

// The bytes of the text in the encoding. A character Windows-1252 cannot
// hold makes representable false (it is written as "?"); callers that must
// not lose text write UTF-8 instead.
QByteArray EncodeText(const QString& text, TextEncoding encoding, bool* representable = nullptr);
