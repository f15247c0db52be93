#include "page/PageColorFields.h"

#include "core/ColorBox.h"
#include "core/Colors.h"
#include "core/SharedState.h"

namespace PageProperties {

namespace {
QColor colorOfCode(const QString& code)
{
    HexToRGB(code);
    return QColor(shared.RedValue.toInt(), shared.GreenValue.toInt(), shared.BlueValue.toInt());
}
} // namespace

ColorFieldState ColorFieldChange(const QString& typed)
{
    const QString visibleText = ColorBoxText(typed);
    ColorFieldState state;
    const QString named = HTMLColorCode(visibleText);
    if (!named.isEmpty()) {
        state.markup = visibleText;
        state.color = colorOfCode(named);
        return state;
    }
    state.color = colorOfCode(visibleText);
    if (!visibleText.isEmpty())
        state.markup = QLatin1Char('#') + visibleText;
    return state;
}

QString PickedColorText(const QString& pickedHex, bool upperTagCase)
{
    return upperTagCase ? pickedHex : pickedHex.toLower();
}

} // namespace PageProperties
