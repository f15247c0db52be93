/*
 * Paints the builder's preview and the numbered grid of cells. The preview keeps one position in
 * twips for each line number in lines_, indexed directly by that number, so slots 0 and 3 are
 * never written. setLinePosition stores a change and repaints, and paintEvent converts each stored
 * position to pixels. Both widgets fix their size to their own size hint.
 */
#include "frames/FrameControls.h"

#include "core/DialogParts.h"
#include "core/Twips.h"

#include <QPainter>

// ---- preview -----------------------------------------------------------------

FramePreview::FramePreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFixedSize(sizeHint());
}

QSize FramePreview::sizeHint() const
{
    return {TwipsToPixelsX(this, kWidthTwips), TwipsToPixelsY(this, kHeightTwips)};
}

void FramePreview::setLinePosition(int line, int twips)
{
    // Numbers out of range, the unused number 3 and an unchanged position are all ignored, so a
    // repeated call causes no repaint.
    if (line < 1 || line > 5 || line == 3 || lines_[line] == twips)
        return;
    lines_[line] = twips;
    update();
}

int FramePreview::LinePosition(int line) const
{
    // Number 3 and numbers out of range read as 0.
    return line >= 1 && line <= 5 ? lines_[line] : 0;
}

void FramePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // The -1 adjustment keeps the 1-pixel border inside the widget on the right and bottom edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QPen(Qt::blue, 2));
    const int bottom = TwipsToPixelsY(this, kLineLengthY);
    const int right = TwipsToPixelsX(this, kLineLengthX);
    for (int line : {1, 2}) {
        const int x = TwipsToPixelsX(this, lines_[line]);
        p.drawLine(x, 0, x, bottom);
    }
    for (int line : {4, 5}) {
        const int y = TwipsToPixelsY(this, lines_[line]);
        p.drawLine(0, y, right, y);
    }
}

// ---- numbered cells ------------------------------------------------------------

CellNumbersPicture::CellNumbersPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture4"));
    setFixedSize(sizeHint());
}

QSize CellNumbersPicture::sizeHint() const
{
    const int side = fontMetrics().height() * 4 + 4;
    // The side is four text lines plus 4 pixels and the width is a third more: with a font height
    // of 15, the side is 64 and the size is 85 by 64.
    return {side + side / 3, side};
}

void CellNumbersPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    p.fillRect(area, Qt::white);
    p.setPen(QPen(Qt::blue, 1));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QRect cell(area.left() + area.width() * j / 3, area.top() + area.height() * i / 3,
                             area.width() / 3, area.height() / 3);
            p.drawRect(cell);
            p.setPen(Qt::black);
            // The numbers run along the rows: row i, column j holds i*3+j+1, so row 1, column 2
            // shows 6.
            p.drawText(cell, Qt::AlignCenter, QString::number(i * 3 + j + 1));
            p.setPen(QPen(Qt::blue, 1));
        }
    }
    p.drawRect(area);
}
