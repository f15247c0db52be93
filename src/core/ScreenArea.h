#pragma once
// Windows on the screen: every stored or default geometry of a window is
// fitted into the screen's available area, the window's frame included.

#include <QRect>

class QWidget;

// The screen's available area for a window: the screen less the desktop's
// panels (QScreen::availableGeometry). Tests put an area of their own in
// place; an invalid rectangle gives the screen's back.
QRect AvailableArea(const QWidget& window);
void SetAvailableArea(const QRect& area);

// The wanted rectangle moved, and shrunk where it is larger than the area,
// as little as needed to lie within the area.
QRect FitIntoArea(const QRect& wanted, const QRect& area);

// A top-level window placed within the area: its frame too, once the window
// manager has framed it (the frame is known only some time after the window
// is shown; the window is then moved and shrunk once, as FitIntoArea says).
void PlaceWithinArea(QWidget& window, const QRect& wanted, const QRect& area);

// The one rule for a window's stored or default geometry: the window, its
// frame too, lies within the available area of its screen, moved and shrunk
// as little as needed. A window that was never placed keeps the place the
// window system gives it (a dialog centred over its parent) and only its size
// is fitted.
void FitWindowIntoScreen(QWidget& window);

class QFontMetrics;
class QPoint;
class QString;

// The text with line breaks put in, so that no line is wider than the width
// in the font: a line breaks after the last "/", "\", "?", "&", "=", "-", "."
// or blank of its second half, else between two characters. Every character
// is kept, in order; the text's own line breaks stay.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width);

// QToolTip::showText, with the text wrapped to the width of the screen at the
// point: a long link shows whole on the screen rather than running off its
// edge.
void ShowTipWithinScreen(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect);
