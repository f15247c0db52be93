/*
 * Shows a picture with hotspot outlines painted over it and reports the mouse in picture pixels.
 * picture_ keeps the loaded image converted to RGB32, surface_ is a copy that Draw paints outlines
 * onto, and paintEvent copies surface_ to the widget's top-left corner. Because the widget is
 * resized to the picture, the widget coordinates sent by Clicked and Moved are picture pixel
 * coordinates. Setting a picture replaces surface_ with a fresh copy, which removes every outline
 * drawn before.
 */
#include "page/HotspotCanvas.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

HotspotCanvas::HotspotCanvas(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // paintEvent covers the whole widget, since the widget is exactly the picture's size, so Qt
    // need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The canvas takes no space until a picture is set.
    resize(0, 0);
}

bool HotspotCanvas::LoadPicture(const QString& path)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    SetPicture(picture);
    return true;
}

void HotspotCanvas::SetPicture(const QImage& picture)
{
    // Converting to RGB32 gives a format QPainter can paint on, which indexed images are not.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    surface_ = picture_;
    resize(picture_.size());
    update();
}

void HotspotCanvas::Draw(const HotspotOutline& outline)
{
    if (surface_.isNull())
        return;
    QPainter painter(&surface_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // With antialiasing off and a cosmetic pen, each outline is a single pixel wide in exactly
    // OutlineColor.
    painter.setPen(QPen(OutlineColor(), 0));   // one pixel wide
    painter.setBrush(Qt::NoBrush);
    switch (outline.kind) {
    case HotspotOutline::Circle: painter.drawEllipse(outline.a, outline.radius, outline.radius); break;
    case HotspotOutline::Rectangle: {
        // From corner to corner, both included.
        const QRect box = QRect(outline.a, outline.b).normalized();
        // A QRect built from two corners includes both of them, and drawRect with a pen covers x
        // to x + w; for corners (10, 10) and (14, 12) the box is 5 by 3 and drawRect(10, 10, 4, 2)
        // outlines pixels 10 to 14 and 10 to 12.
        painter.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
        break;
    }
    case HotspotOutline::Line: painter.drawLine(outline.a, outline.b); break;
    }
    // The painter is ended before update so the widget repaints the finished surface.
    painter.end();
    update();
}

void HotspotCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void HotspotCanvas::mousePressEvent(QMouseEvent* event)
{
    // Any button clicks.
    emit Clicked(event->position().toPoint());
}

void HotspotCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit Moved(event->position().toPoint());
}
