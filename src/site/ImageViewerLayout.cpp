/*
 * Turns the viewer's stored placement texts into twip values, works out where the picture sits in
 * the window, and builds the two size texts; the functions share no state and may be called in any
 * order.
 */
#include "site/ImageViewerLayout.h"

#include "core/Runtime.h"

#include <cmath>

namespace ImageViewerLayout {

long long StoredCoordinate(const QString& text, long long screenExtent)
{
    const double value = Val(text);
    // Only what rounds into a 16-bit integer is a position; 0 means unset.
    if (std::isfinite(value) && value > -32768.5 && value < 32767.5) {
        const long long rounded = RoundHalfEven(value);
        if (rounded >= -32768 && rounded <= 32767 && rounded != 0)
            return rounded;
    }
    // Fallback for unset or out-of-range text: the middle of the screen, so a screen extent of
    // 15360 twips gives 7680.
    return RoundHalfEven(static_cast<double>(screenExtent) / 2.0);
}

long long StoredSize(const QString& text)
{
    const double value = Val(text);
    if (!std::isfinite(value) || value <= 0)
        return 0;
    // A value of 1e12 or more is held at one trillion, so the rounding never meets a number too
    // large for a long long.
    return value >= 1e12 ? 1000000000000LL : RoundHalfEven(value);
}

QPoint PicturePosition(long long windowWidth, long long windowHeight, long long pictureWidth, long long pictureHeight)
{
    const double left = windowWidth / 2.0 - pictureWidth / 2.0;
    // For a 9000 by 6000 window and a 3000 by 2000 picture, left is 4500 - 1500 = 3000 and top is
    // 3000 - 1000 - 325 = 1675.
    const double top = windowHeight / 2.0 - pictureHeight / 2.0 - 325.0;
    return QPoint(static_cast<int>(left < 0 ? 0 : RoundHalfEven(left)), static_cast<int>(top < 0 ? 0 : RoundHalfEven(top)));
}

QString SizeReadout(long long widthPixels, long long heightPixels)
{
    return QStringLiteral("Width: ") + Str(widthPixels) + QStringLiteral(" pixels         Height: ")
           + QString::number(heightPixels) + QStringLiteral(" pixels");
}

QString SizeToolTip(long long widthPixels, long long heightPixels)
{
    return QStringLiteral("Width=") + QString::number(widthPixels) + QStringLiteral(" pixels    Height=")
           + QString::number(heightPixels) + QStringLiteral(" pixels");
}

} // namespace ImageViewerLayout
