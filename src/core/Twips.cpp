#include "core/Twips.h"

#include <QWidget>

namespace {
int logicalDpi(int dpi)
{
    return dpi > 0 ? dpi : 96;
}
} // namespace

int TwipsToPixelsX(const QWidget* widget, int twips)
{
    return twips * logicalDpi(widget->logicalDpiX()) / 1440;
}

int TwipsToPixelsY(const QWidget* widget, int twips)
{
    return twips * logicalDpi(widget->logicalDpiY()) / 1440;
}

void ResizeInTwips(QWidget* window, int widthTwips, int heightTwips)
{
    const QSize wanted(TwipsToPixelsX(window, widthTwips), TwipsToPixelsY(window, heightTwips));
    window->resize(wanted.expandedTo(window->minimumSizeHint()));
}
