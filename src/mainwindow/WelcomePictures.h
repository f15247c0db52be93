#pragma once
// The artwork of the start screen, the tip of the day and the About box,
// drawn at run time.

#include <QIcon>
#include <QPixmap>

namespace WelcomePictures {
enum class Button { Start, Beginners, Tutorial, HowTo };
// A 32-point picture for a start screen button.
QIcon ForButton(Button button);
// The light bulb beside a tip.
QPixmap Bulb();
// The program's picture for the About box, size points square.
QPixmap Logo(int size);
} // namespace WelcomePictures
