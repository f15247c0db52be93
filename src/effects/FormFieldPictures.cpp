/*
 * Paints a 21 by 21 pixel icon for each FormMarkup form field type on a transparent pixmap.
 * Helpers draw a sunken white field, a raised grey button and tiny bold centred text, and each
 * case combines them with a few lines, paths or ellipses. An unknown type gives a fully
 * transparent pixmap.
 */
#include "effects/FormFieldPictures.h"

#include "effects/FormMarkup.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kInk(40, 40, 40);
const QColor kField(255, 255, 255);
const QColor kFace(212, 208, 200);
const QColor kCaptionBlue(0, 0, 160);

// Dark top and left edges with light bottom and right edges make the box look set into the
// surface.
void sunkenBox(QPainter& p, const QRect& r, const QColor& fill = kField)
{
    p.fillRect(r, fill);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(235, 235, 235));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The reverse shading of sunkenBox: light top and left, dark bottom and right.
void raisedButton(QPainter& p, const QRect& r)
{
    p.fillRect(r, kFace);
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Changes the painter's font and pen, which stay set for anything drawn after it.
void tinyText(QPainter& p, const QRect& r, const QString& text, const QColor& color = kInk)
{
    QFont font = p.font();
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}
} // namespace

QPixmap FormFieldPicture(int type)
{
    using namespace FormMarkup;
    QPixmap pixmap(21, 21);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    switch (type) {
    case TextBox:
        sunkenBox(p, QRect(1, 6, 19, 9));
        p.setPen(kInk);
        p.drawLine(4, 8, 4, 12);
        p.drawLine(6, 10, 12, 10);
        break;
    case TextArea:
        sunkenBox(p, QRect(1, 2, 19, 17));
        p.setPen(kInk);
        // Text lines at y 5, 8, 11 and 14; the last one ends at x 10, shorter than the others.
        for (int y = 5; y <= 14; y += 3)
            p.drawLine(4, y, y == 14 ? 10 : 15, y);
        // A face-coloured strip along the right inside edge of the area.
        p.fillRect(17, 3, 2, 15, kFace);
        break;
    case Dropdown: {
        sunkenBox(p, QRect(1, 6, 19, 9));
        raisedButton(p, QRect(12, 7, 7, 7));
        QPainterPath arrow;
        // A downward triangle inside the small button at the right of the field.
        arrow.moveTo(13.5, 9.5);
        arrow.lineTo(17.5, 9.5);
        arrow.lineTo(15.5, 12);
        p.fillPath(arrow, kInk);
        p.setPen(kInk);
        p.drawLine(3, 10, 9, 10);
        break;
    }
    case Password:
        sunkenBox(p, QRect(1, 6, 19, 9));
        tinyText(p, QRect(1, 7, 19, 9), QStringLiteral("***"));
        break;
    case CheckBox:
        sunkenBox(p, QRect(4, 4, 13, 13));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(7, 10.5), QPointF(9.5, 13));
        p.drawLine(QPointF(9.5, 13), QPointF(14, 7));
        break;
    case RadioButton:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(128, 128, 128));
        p.setBrush(kField);
        // An outlined white circle with a dot: the 6 pixel dot starts 4 pixels inside the 14 pixel
        // circle, so 4 + 6 + 4 centres it.
        p.drawEllipse(QRectF(3.5, 3.5, 14, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QRectF(7.5, 7.5, 6, 6));
        break;
    case Image: {
        p.fillRect(QRect(1, 3, 19, 15), QColor(160, 200, 255));
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath hills;
        hills.moveTo(1, 18);
        hills.lineTo(7, 10);
        hills.lineTo(11, 14);
        hills.lineTo(14, 11);
        hills.lineTo(20, 18);
        hills.closeSubpath();
        p.fillPath(hills, QColor(40, 140, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(QRectF(13, 4, 4, 4));
        // Antialiasing is turned off so the border falls on whole pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(kInk);
        // With a 1 pixel pen the outline covers one pixel more than its size, so 18 by 14 frames
        // the 19 by 15 area filled above.
        p.drawRect(QRect(1, 3, 18, 14));
        break;
    }
    case Hidden:
        // A grey dashed outline marks a field that is not shown.
        p.setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
        p.drawRect(QRect(2, 6, 16, 8));
        tinyText(p, QRect(2, 6, 17, 9), QStringLiteral("H"), QColor(110, 110, 110));
        break;
    case Submit:
        raisedButton(p, QRect(0, 5, 21, 11));
        tinyText(p, QRect(0, 5, 21, 11), QStringLiteral("OK"), kCaptionBlue);
        break;
    case Reset:
        raisedButton(p, QRect(0, 5, 21, 11));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(160, 0, 0), 1.5));
        // Angles are in sixteenths of a degree: starting at 60 degrees and spanning 290 leaves a
        // 70 degree gap in the circle.
        p.drawArc(QRectF(7, 7, 7, 7), 60 * 16, 290 * 16);
        break;
    case JavaScriptButton:
        raisedButton(p, QRect(0, 5, 21, 11));
        tinyText(p, QRect(0, 5, 21, 11), QStringLiteral("JS"), QColor(150, 100, 0));
        break;
    default:
        // Unknown types leave the pixmap transparent.
        break;
    }
    return pixmap;
}
