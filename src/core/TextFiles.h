#pragma once
// Reading and writing the text of files the user works with.
//
// A file is read as UTF-8 when its bytes are valid UTF-8 (a byte-order mark
// is remembered, not shown), otherwise as Windows-1252. Writing the text back
// in the encoding it was read in gives the same bytes again.

#include <QByteArray>
#include <QString>

namespace TextFiles {

enum class Encoding { Utf8, Utf8WithBom, Windows1252 };

// The character a Windows-1252 byte stands for. The five bytes the code page
// leaves undefined stand for the control characters of the same number, so
// that every byte survives a round trip.
char16_t Windows1252ToUnicode(unsigned char byte);

QString DecodeWindows1252(const QByteArray& bytes);
// Characters outside the code page become "?".
QByteArray EncodeWindows1252(const QString& text);

// The text of the bytes and the encoding it was found in.
QString DecodeText(const QByteArray& bytes, Encoding* encoding = nullptr);
QByteArray EncodeText(const QString& text, Encoding encoding);

} // namespace TextFiles

// Reads a whole file as text. False when it cannot be opened or read (a
// folder, a missing file, no permission); text and encoding are then untouched.
bool ReadTextFile(const QString& path, QString* text, TextFiles::Encoding* encoding = nullptr);
