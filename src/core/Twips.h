#pragma once
// Window geometry is kept in twips, 1440 to the logical inch (15 to the pixel
// at 96 dots per inch), so that stored sizes and the limits of the layout
// rules keep their meaning.

class QWidget;

inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Twips as whole pixels at 15 to the pixel, the remainder dropped: the
// layout rules of the site windows count so.
inline int TwipsToWholePixels(long long twips)
{
    return static_cast<int>(twips / kTwipsPerPixel);
}

inline int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// The twips one pixel of the widget's screen takes at its logical resolution
// (15 at 96 dots per inch), at least 1.
int TwipsPerPixelAt(const QWidget* widget);

// Twips as pixels of the widget's screen (its logical dots per inch).
int TwipsToPixelsX(const QWidget* widget, int twips);
int TwipsToPixelsY(const QWidget* widget, int twips);

// Gives a window its size in twips at the screen's logical resolution, or
// the size its layout needs when that is larger.
void ResizeInTwips(QWidget* window, int widthTwips, int heightTwips);
