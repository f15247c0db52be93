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
