#pragma once
// Files in UTF-16 for tests of the programs that read them.

#include <QByteArray>
#include <QStringView>

// The text as a file in UTF-16 after its byte order mark, little- or
// big-endian, as editors that call it "Unicode" save it; written here code
// unit by code unit, apart from the program's own codec.
inline QByteArray Utf16File(QStringView text, bool bigEndian = false)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}
