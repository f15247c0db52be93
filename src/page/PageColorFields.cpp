/*
 * Works out a colour field's markup value and swatch colour from its text, and the text a picked
 * colour gives.
 */
#include "page/PageColorFields.h"

#include "core/ColorBox.h"
#include "core/Colors.h"

namespace PageProperties {

ColorFieldState ColorFieldChange(const QString& typed)
{
    const QString visibleText = ColorBoxText(typed);
    ColorFieldState state;
    // A table name such as red keeps red as its markup; other text such as ff0000 becomes #ff0000.
    const QString named = HTMLColorCode(visibleText);
    if (!named.isEmpty()) {
        state.markup = visibleText;
        state.color = HexToRGB(named);
        return state;
    }
    state.color = HexToRGB(visibleText);
    if (!visibleText.isEmpty())
        state.markup = QLatin1Char('#') + visibleText;
    return state;
}

QString PickedColorText(const QString& pickedHex, bool upperTagCase)
{
    return upperTagCase ? pickedHex : pickedHex.toLower();
}

} // namespace PageProperties
