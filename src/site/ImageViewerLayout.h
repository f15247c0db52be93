#pragma once
// The arithmetic of the image viewer: its stored placement, the centring of
// the picture and the size texts. Lengths are in twips unless said otherwise.

#include <QPoint>
#include <QString>

namespace ImageViewerLayout {

// A stored left or top: the text's leading number rounded half to even; 0
// (unset) or a value outside 16 bits gives half the screen's extent.
long long StoredCoordinate(const QString& text, long long screenExtent);
// A stored width or height: the text's leading number, never below 0.
long long StoredSize(const QString& text);

// Where the picture goes in a window of the given outer size: centred
// across, centred down less 325 twips (the caption and the status bar); a
// picture that does not fit on an axis goes to 0 there. Never scaled.
QPoint PicturePosition(long long windowWidth, long long windowHeight, long long pictureWidth, long long pictureHeight);

// "Width:  640 pixels         Height: 480 pixels"
QString SizeReadout(long long widthPixels, long long heightPixels);
// "Width=640 pixels    Height=480 pixels"
QString SizeToolTip(long long widthPixels, long long heightPixels);

} // namespace ImageViewerLayout
