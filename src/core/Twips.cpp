#include "core/Twips.h"

#include <QWidget>

void ResizeInTwips(QWidget* window, int widthTwips, int heightTwips)
{
    const int dpiX = window->logicalDpiX() > 0 ? window->logicalDpiX() : 96;
    const int dpiY = window->logicalDpiY() > 0 ? window->logicalDpiY() : 96;
    const QSize wanted(widthTwips * dpiX / 1440, heightTwips * dpiY / 1440);
    window->resize(wanted.expandedTo(window->minimumSizeHint()));
}
