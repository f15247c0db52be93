#pragma once
// Small fixture sites for the site tests: files written into a fresh folder.

#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtEndian>

namespace SiteFixtures {

inline void put(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + u'/' + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// A sparse file of the given length, all zeros: it takes no room on the disk
// (a file system that cannot make one fails the test here).
inline void putSparse(const QString& folder, const QString& name, qint64 length)
{
    const QString path = folder + u'/' + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(length))
        qFatal("cannot make the sparse file %s", qPrintable(path));
}

inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PNG file of the given size whose pixels are a few bytes of zeros: all
// that its header tells, in 68 bytes.
inline QByteArray pngHeader(quint32 width, quint32 height)
{
    // A chunk: its length, its type and data, and their CRC-32.
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray bytes(4, '\0');
        qToBigEndian(quint32(data.size()), bytes.data());
        bytes += type + data;
        quint32 crc = 0xFFFFFFFF;
        for (qsizetype i = 4; i < bytes.size(); ++i) {
            crc ^= static_cast<unsigned char>(bytes[i]);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        QByteArray sum(4, '\0');
        qToBigEndian(~crc, sum.data());
        return bytes + sum;
    };
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8;   // bits a sample, grey
    return QByteArray("\x89PNG\r\n\x1A\n") + chunk("IHDR", header) + chunk("IDAT", qCompress(QByteArray(10, '\0')).mid(4))
           + chunk("IEND", {});
}

// Shift+F10 in the list that has the focus, as the keyboard opens the site
// manager's Functions menu there, and the item of the mnemonic key chosen in
// it: the object name of the menu that opened ("" when none did).
inline QString chooseFunction(Qt::Key mnemonic)
{
    QString opened;
    QTimer::singleShot(0, [&opened, mnemonic] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            QTest::keyClick(popup, mnemonic);
        }
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    return opened;
}

// The 1-based positions of the closing quote of every `snippet` (an opening
// with its quoted value) in the text.
inline QList<qsizetype> closingQuotes(const QString& text, const QString& snippet)
{
    QList<qsizetype> found;
    for (qsizetype at = text.indexOf(snippet, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(snippet, at + 1, Qt::CaseInsensitive))
        found << at + snippet.size();
    return found;
}

} // namespace SiteFixtures
