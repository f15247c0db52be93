#pragma once
// Small pictures for tests of the image dialogs: GIF files (Qt reads them
// but cannot write them; this writer stores the pixels with plain LZW codes)
// and JPEG files.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

namespace Fixtures {

// Writes an indexed picture as a GIF: a global colour table, then the pixels
// as 9-bit codes with a clear code often enough that the code size never grows.
inline QByteArray GifBytes(const QImage& source, int transparentIndex = -1)
{
    QImage image = source.format() == QImage::Format_Indexed8
        ? source
        : source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QList<QRgb> colors = image.colorTable();
    while (colors.size() < 256)
        colors << qRgb(0, 0, 0);
    QByteArray out("GIF89a");
    auto word = [&out](int value) {
        out.append(char(value & 0xff));
        out.append(char((value >> 8) & 0xff));
    };
    word(image.width());
    word(image.height());
    out.append(char(0xf7));   // global table of 256 colours, 8 bits
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : colors) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    if (transparentIndex >= 0) {
        out.append("\x21\xf9\x04\x01", 4);
        word(0);
        out.append(char(transparentIndex));
        out.append(char(0));
    }
    out.append(char(0x2c));
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    out.append(char(0));
    out.append(char(8));   // minimum code size

    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto code = [&](int value) {
        bits |= quint32(value) << count;
        count += 9;
        while (count >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    int sinceClear = 0;
    code(256);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (sinceClear == 250) {
                code(256);
                sinceClear = 0;
            }
            code(line[x]);
            ++sinceClear;
        }
    }
    code(257);
    if (count > 0)
        data.append(char(bits & 0xff));
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3b));
    return out;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A plain picture of one colour with a darker frame.
inline QImage Picture(int width, int height, QColor color = QColor(40, 120, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(color.darker(160));
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

inline bool WriteGif(const QString& path, int width, int height, QColor color = QColor(40, 120, 200))
{
    return WriteFile(path, GifBytes(Picture(width, height, color)));
}

inline bool WriteJpeg(const QString& path, int width, int height, QColor color = QColor(200, 120, 40))
{
    return Picture(width, height, color).save(path, "JPG");
}

} // namespace Fixtures
