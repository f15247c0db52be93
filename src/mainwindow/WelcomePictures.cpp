/*
 * Draws the start-screen button icons, the tip bulb and the About logo with QPainter at run time
 * rather than loading image files. Each public function hands a drawing lambda to drawn, which
 * paints it onto a pixmap at twice the requested size and marks that pixmap as 2x, so callers get
 * pictures of the logical size that stay sharp on high-density screens. The page helper draws the
 * folded-corner sheet shared by the Start icon and the logo. Text takes its family from
 * QApplication::font with only the weight and pixel size changed, so the glyphs follow the
 * application font.
 */
#include "mainwindow/WelcomePictures.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace WelcomePictures {
namespace {

// The lambda draws in logical points; for size 32 the pixmap is 64 by 64, the painter's scale of 2
// sends point (30, 24) to pixel (60, 48), and setDevicePixelRatio(2) makes Qt lay the result out
// as 32 by 32.
QPixmap drawn(int size, const std::function<void(QPainter&)>& draw)
{
    const qreal ratio = 2;
    QPixmap pixmap(static_cast<int>(size * ratio), static_cast<int>(size * ratio));
    // A newly built QPixmap holds uninitialised data, so it is cleared to transparent before
    // anything is drawn.
    pixmap.fill(Qt::transparent);
    {
        // The inner braces destroy the painter, which finishes the drawing, before the ratio is
        // set and the pixmap is returned.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        draw(painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// A page with a folded corner.
void page(QPainter& p, const QRectF& r, const QColor& fill)
{
    QPainterPath path;
    // The fold is 28% of the width; for the Start icon's 20-point page it is 5.6, so the corner is
    // cut from (18.4, 3) to (24, 8.6).
    const qreal fold = r.width() * 0.28;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(fill);
    p.drawPath(path);
    // These two lines draw the turned-down flap inside the cut corner, using the page's pen.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

} // namespace

QIcon ForButton(Button button)
{
    return QIcon(drawn(32, [button](QPainter& p) {
        switch (button) {
        case Button::Start: {
            // A page with the tag brackets, and a green arrow.
            page(p, QRectF(4, 3, 20, 26), QColor(255, 255, 244));
            QFont font = QApplication::font();
            font.setBold(true);
            font.setPixelSize(10);
            p.setFont(font);
            p.setPen(QColor(200, 0, 40));
            p.drawText(QRectF(4, 8, 18, 14), Qt::AlignCenter, QStringLiteral("<>"));
            QPainterPath arrow;
            // The arrow is drawn after the page, so it sits over the page's lower-right corner.
            arrow.moveTo(18, 17);
            arrow.lineTo(30, 24);
            arrow.lineTo(18, 31);
            arrow.closeSubpath();
            p.setPen(QPen(QColor(0, 90, 0), 1));
            p.setBrush(QColor(40, 170, 60));
            p.drawPath(arrow);
            break;
        }
        case Button::Beginners: {
            // A wand with a star.
            p.setPen(QPen(QColor(60, 40, 20), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 28), QPointF(19, 14));
            QPainterPath star;
            // Ten points alternate between radius 10 and radius 4.2, 36 degrees apart, starting
            // straight up at -90 degrees because y grows downwards; i = 0 gives (22, 1) and i = 1
            // gives about (24.5, 7.6).
            for (int i = 0; i < 10; ++i) {
                const qreal angle = -M_PI / 2 + i * M_PI / 5;
                const qreal radius = i % 2 == 0 ? 10 : 4.2;
                const QPointF point(22 + radius * std::cos(angle), 11 + radius * std::sin(angle));
                i == 0 ? star.moveTo(point) : star.lineTo(point);
            }
            star.closeSubpath();
            p.setPen(QPen(QColor(170, 120, 0), 1));
            p.setBrush(QColor(255, 205, 40));
            p.drawPath(star);
            break;
        }
        case Button::Tutorial: {
            // An open book.
            p.setPen(QPen(QColor(40, 60, 110), 1));
            p.setBrush(QColor(230, 238, 255));
            QPainterPath left;
            // Both pages start at (16, 9) and end at (16, 28), so together they form the spine;
            // the control points arch their top and bottom edges.
            left.moveTo(16, 9);
            left.cubicTo(11, 6, 6, 6, 2, 8);
            left.lineTo(2, 27);
            left.cubicTo(6, 25, 11, 25, 16, 28);
            left.closeSubpath();
            QPainterPath right;
            right.moveTo(16, 9);
            right.cubicTo(21, 6, 26, 6, 30, 8);
            right.lineTo(30, 27);
            right.cubicTo(26, 25, 21, 25, 16, 28);
            right.closeSubpath();
            p.drawPath(left);
            p.drawPath(right);
            p.setPen(QPen(QColor(120, 130, 160), 1));
            // Rows fall at y = 12, 15, 18 and 21, four on each page, each line dropping one point
            // towards the spine.
            for (int y = 12; y <= 22; y += 3) {
                p.drawLine(QPointF(5, y), QPointF(13, y + 1));
                p.drawLine(QPointF(19, y + 1), QPointF(27, y));
            }
            break;
        }
        case Button::HowTo: {
            // A question mark in a blue disc.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 90, 190));
            // The text rectangle matches the disc, so the centred question mark sits in its
            // middle.
            p.drawEllipse(QRectF(3, 3, 26, 26));
            QFont font = QApplication::font();
            font.setBold(true);
            font.setPixelSize(20);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        }
    }));
}

QPixmap Bulb()
{
    return drawn(40, [](QPainter& p) {
        // The gradient is centred at (18, 14), up and to the left of the bulb's middle at x = 20,
        // so the brightest spot is off-centre.
        QRadialGradient glow(QPointF(18, 14), 16);
        glow.setColorAt(0, QColor(255, 255, 210));
        glow.setColorAt(1, QColor(255, 210, 40));
        p.setPen(QPen(QColor(150, 110, 0), 1));
        p.setBrush(glow);
        QPainterPath bulb;
        // The outline runs from the left of the neck at y = 27, over the top at (20, 2), down to
        // the right of the neck, and closeSubpath shuts the neck.
        bulb.moveTo(14, 27);
        bulb.cubicTo(14, 22, 6, 19, 6, 13);
        bulb.cubicTo(6, 6, 12, 2, 20, 2);
        bulb.cubicTo(28, 2, 34, 6, 34, 13);
        bulb.cubicTo(34, 19, 26, 22, 26, 27);
        bulb.closeSubpath();
        p.drawPath(bulb);
        p.setBrush(QColor(160, 160, 170));
        p.setPen(QPen(QColor(90, 90, 100), 1));
        // The three bands start at y = 27.5, 30.7 and 33.9 and are 3 high, so the last one ends at
        // 36.9, inside the 40-point picture.
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(14, 27.5 + i * 3.2, 12, 3), 1.5, 1.5);
        p.setPen(QPen(QColor(200, 130, 0), 1.2));
        p.drawLine(QPointF(17, 26), QPointF(18.5, 15));
        p.drawLine(QPointF(23, 26), QPointF(21.5, 15));
    });
}

QPixmap Logo(int size)
{
    return drawn(size, [size](QPainter& p) {
        // Every length is a fraction of s, so the logo scales with size; for s = 64 the page is at
        // (8.96, 3.84) and measures 39.68 by 53.76.
        const qreal s = size;
        page(p, QRectF(s * 0.14, s * 0.06, s * 0.62, s * 0.84), QColor(255, 255, 244));
        QFont font = QApplication::font();
        font.setBold(true);
        // The cast truncates: s = 64 gives a 19-pixel font.
        font.setPixelSize(static_cast<int>(s * 0.3));
        p.setFont(font);
        p.setPen(QColor(230, 0, 50));
        p.drawText(QRectF(s * 0.14, s * 0.22, s * 0.62, s * 0.4), Qt::AlignCenter, QStringLiteral("<>"));
        // For s = 64 the lines are 1.6 points thick.
        p.setPen(QPen(QColor(0, 110, 200), s / 40));
        // Rows lie at 0.64, 0.71 and 0.78 of s, and each ends 0.08 of s further left than the one
        // above.
        for (int i = 0; i < 3; ++i) {
            const qreal y = s * (0.64 + i * 0.07);
            p.drawLine(QPointF(s * 0.22, y), QPointF(s * (0.62 - i * 0.08), y));
        }
        // A pen across the page.
        p.save();
        // The pen is drawn about its own origin at (0.76 s, 0.5 s) and turned 32 degrees
        // clockwise; its body runs from -0.34 s to 0.1 s along its axis and the tip from 0.1 s to
        // 0.21 s.
        p.translate(s * 0.76, s * 0.5);
        p.rotate(32);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(255, 200, 0));
        p.drawRect(QRectF(-s * 0.05, -s * 0.34, s * 0.1, s * 0.44));
        QPainterPath tip;
        tip.moveTo(-s * 0.05, s * 0.1);
        tip.lineTo(s * 0.05, s * 0.1);
        tip.lineTo(0, s * 0.21);
        tip.closeSubpath();
        p.setBrush(QColor(240, 220, 180));
        p.drawPath(tip);
        p.restore();
    });
}

} // namespace WelcomePictures
