#include "frames/FrameControls.h"

#include "core/DialogParts.h"
#include "core/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <cmath>

namespace {
QPixmap drawPicture(Picture picture)
{
    const qreal ratio = 2.0;   // drawn at twice the size, so that it stays sharp on dense screens
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::OpenFolder: {
        p.setPen(QPen(QColor(128, 96, 0), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(1.5, 4.5, 11, 9));
        p.drawRect(QRectF(1.5, 3.0, 5, 1.5));
        QPainterPath flap;
        flap.moveTo(3.5, 7.5);
        flap.lineTo(15.0, 7.5);
        flap.lineTo(12.5, 13.5);
        flap.lineTo(1.5, 13.5);
        flap.closeSubpath();
        p.setBrush(QColor(255, 225, 120));
        p.drawPath(flap);
        break;
    }
    case Picture::Favorites: {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 == 0 ? 7.0 : 3.0;
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(160, 110, 0), 1));
        p.setBrush(QColor(255, 200, 0));
        p.drawPath(star);
        break;
    }
    case Picture::Help: {
        p.setPen(QPen(QColor(0, 60, 150), 1));
        p.setBrush(QColor(40, 110, 210));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return pixmap;
}
} // namespace

QToolButton* MakePictureButton(QWidget* parent, const char* name, Picture picture, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(drawPicture(picture)));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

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
    if (line < 1 || line > 5 || line == 3 || lines_[line] == twips)
        return;
    lines_[line] = twips;
    update();
}

int FramePreview::LinePosition(int line) const
{
    return line >= 1 && line <= 5 ? lines_[line] : 0;
}

void FramePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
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
            p.drawText(cell, Qt::AlignCenter, QString::number(i * 3 + j + 1));
            p.setPen(QPen(Qt::blue, 1));
        }
    }
    p.drawRect(area);
}
