#pragma once
// The image-map wizard's drawing surface: the image at one logical pixel per
// image pixel under a crosshair pointer, with the hotspot outlines drawn on
// it in dark red. Outlines stay until the picture is loaded again.

#include "page/Hotspots.h"

#include <QImage>
#include <QWidget>

class HotspotCanvas : public QWidget {
    Q_OBJECT
public:
    explicit HotspotCanvas(QWidget* parent = nullptr);

    // Loads the picture (wiping every outline) and takes its size; false,
    // changing nothing, for a file that is no picture.
    bool LoadPicture(const QString& path);
    void SetPicture(const QImage& picture);
    // The picture's own size in pixels.
    QSize PictureSize() const { return picture_.size(); }
    // The picture as shown, outlines included.
    QImage Surface() const { return surface_; }

    void Draw(const HotspotOutline& outline);
    static QColor OutlineColor() { return QColor(125, 0, 0); }

signals:
    void Clicked(QPoint pixel);
    void Moved(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage surface_;
};
