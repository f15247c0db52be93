/*
 * Converts twips to pixels of a widget's screen at its logical resolution, assuming 96 dots per
 * inch when that is not positive.
 */
#include "core/Twips.h"

#include "core/Runtime.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
int logicalDpi(int dpi)
{
    return dpi > 0 ? dpi : 96;
}
} // namespace

int TwipsPerPixelAt(const QWidget* widget)
{
    const QScreen* current = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const double dpi = current ? current->logicalDotsPerInchX() : 96.0;
    // Rounds 1440 over the resolution: 96 gives 15, 120 gives 12.
    return std::max(1, static_cast<int>(RoundHalfEven(1440.0 / (dpi > 0 ? dpi : 96.0))));
}

int TwipsToPixelsX(const QWidget* widget, int twips)
{
    // Truncates: 100 twips at 96 dots per inch give 6 pixels.
    return twips * logicalDpi(widget->logicalDpiX()) / 1440;
}

int TwipsToPixelsY(const QWidget* widget, int twips)
{
    return twips * logicalDpi(widget->logicalDpiY()) / 1440;
}

void ResizeInTwips(QWidget* window, int widthTwips, int heightTwips)
{
    const QSize wanted(TwipsToPixelsX(window, widthTwips), TwipsToPixelsY(window, heightTwips));
    // Each dimension is widened separately to the layout's minimum.
    window->resize(wanted.expandedTo(window->minimumSizeHint()));
}
