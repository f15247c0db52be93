#include "mainwindow/ToolbarIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <numbers>

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xFF, 0xFF, 0xF4));
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), size / 16.0));
        painter.drawRoundedRect(QRectF(size * 0.12, size * 0.04, size * 0.76, size * 0.92), size * 0.08, size * 0.08);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(static_cast<int>(size * 0.5));
        painter.setFont(font);
        painter.setPen(QColor(0xFF, 0x00, 0x32));
        painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("<>"));
        icon.addPixmap(pixmap);
    }
    return icon;
}

namespace ToolbarIcons {
namespace {

// A button picture drawn on a 20-point square at twice the resolution.
QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSize * 2, kSize * 2);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2, 2);
        draw(painter);
    }
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

} // namespace

QIcon Letters(const QString& text, const QColor& color, bool bold, bool italic, bool underline)
{
    return drawn([&](QPainter& p) {
        QFont font = QApplication::font();
        font.setPixelSize(text.size() <= 1 ? 15 : text.size() == 2 ? 11 : 8);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, text);
    });
}

QIcon TextLines(Qt::Alignment alignment, int indent)
{
    return drawn([&](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.5));
        const int widths[] = {14, 10, 14, 8, 12};
        for (int i = 0; i < 5; ++i) {
            const double y = 3.5 + i * 3.3;
            const double width = alignment == Qt::AlignJustify ? 14 : widths[i] - indent;
            double left = 3 + indent;
            if (alignment == Qt::AlignHCenter)
                left = 10 - width / 2;
            else if (alignment == Qt::AlignRight)
                left = 17 - width;
            p.drawLine(QPointF(left, y), QPointF(left + width, y));
        }
        if (indent > 0) {
            p.setPen(QPen(Qt::darkBlue, 1.5));
            p.drawLine(QPointF(1, 7), QPointF(4, 10));
            p.drawLine(QPointF(4, 10), QPointF(1, 13));
        }
    });
}

QIcon Grid(int columns, int rows, const QColor& color)
{
    return drawn([&](QPainter& p) {
        const QRectF box(2.5, 3.5, 15, 13);
        p.setPen(QPen(color, 1.2));
        p.drawRect(box);
        for (int c = 1; c < columns; ++c)
            p.drawLine(QPointF(box.left() + box.width() * c / columns, box.top()),
                       QPointF(box.left() + box.width() * c / columns, box.bottom()));
        for (int r = 1; r < rows; ++r)
            p.drawLine(QPointF(box.left(), box.top() + box.height() * r / rows),
                       QPointF(box.right(), box.top() + box.height() * r / rows));
    });
}

QIcon ListLines(bool numbered)
{
    return drawn([&](QPainter& p) {
        QFont font = QApplication::font();
        font.setPixelSize(6);
        p.setFont(font);
        for (int i = 0; i < 3; ++i) {
            const double y = 5 + i * 5;
            if (numbered) {
                p.setPen(Qt::darkBlue);
                p.drawText(QRectF(0, y - 4, 6, 8), Qt::AlignCenter, QString::number(i + 1));
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::darkBlue);
                p.drawEllipse(QPointF(3, y), 1.6, 1.6);
            }
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(7, y), QPointF(18, y));
        }
    });
}

QIcon Magnifier()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.8));
        p.drawEllipse(QPointF(8, 8), 5, 5);
        p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(17, 17));
    });
}

QIcon Swatches()
{
    return drawn([](QPainter& p) {
        const QColor colors[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(240, 200, 0)};
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::black);
            p.setBrush(colors[i]);
            p.drawRect(QRectF(2.5 + (i % 2) * 8, 2.5 + (i / 2) * 8, 7, 7));
        }
    });
}

QIcon HorizontalRule()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::gray, 3));
        p.drawLine(QPointF(2, 10), QPointF(18, 10));
    });
}

QIcon FramesLayout()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::darkBlue, 1.2));
        p.drawRect(QRectF(2.5, 3.5, 15, 13));
        p.drawLine(QPointF(7.5, 3.5), QPointF(7.5, 16.5));
        p.drawLine(QPointF(7.5, 7.5), QPointF(17.5, 7.5));
    });
}

QIcon FormFields()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 3.5, 15, 5));
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(QRectF(8.5, 11.5, 9, 5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 12.5, 3, 3));
    });
}

QIcon Star()
{
    return drawn([](QPainter& p) {
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double radius = i % 2 == 0 ? 8.5 : 3.5;
            const QPointF point(10 + radius * std::cos(angle), 10.5 + radius * std::sin(angle));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        path.closeSubpath();
        p.setPen(QPen(QColor(160, 90, 0), 1));
        p.setBrush(QColor(250, 200, 30));
        p.drawPath(path);
    });
}

} // namespace ToolbarIcons
