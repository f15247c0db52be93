/*
 * Converts between colour numbers, QColor values and six-digit markup codes, looks up the sixteen
 * named colours in a table that is filled on first use, and runs the colour dialog of the shared
 * dialog host. A colour number keeps red in its low byte, so ColorOfNumber, NumberOfColor and the
 * dialog's own Color field all pack and unpack the bytes in the same way.
 */
#include "core/Colors.h"

#include "core/CommonDialog.h"

ColorTable HTMLColorTable;

QString ColorToHTMLHex(std::int32_t color)
{
    // Written as blue, green, red (six digits), then read back pair by pair.
    const QString bgr = QStringLiteral("%1").arg(static_cast<std::uint32_t>(color), 6, 16, QLatin1Char('0')).toUpper();
    // A negative number gives eight digits, and right(6) drops the top byte. Example: 0x00FF8040
    // gives "FF8040", which is read back as "4080FF", red 0x40 first.
    const QString digits = bgr.right(6);
    return digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2);
}

QString ColorToHTMLHex(const QColor& color)
{
    return ColorToHTMLHex(NumberOfColor(color));
}

namespace {
int hexDigit(const QString& code, int index)
{
    if (index >= code.size())
        return 0;
    const char16_t c = code[index].unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return 0;
}
} // namespace

QColor HexToRGB(const QString& code)
{
    if (code.isEmpty())
        return QColor(192, 192, 192);
    // Pairs are read by position without skipping a leading "#", so "#FF8000" gives red 15, green
    // 248, blue 0.
    return QColor(16 * hexDigit(code, 0) + hexDigit(code, 1), 16 * hexDigit(code, 2) + hexDigit(code, 3),
                  16 * hexDigit(code, 4) + hexDigit(code, 5));
}

void FillHTMLColorTable()
{
    static const char* const rows[16][2] = {
        {"aqua", "00FFFF"}, {"black", "000000"}, {"blue", "0000FF"}, {"fuchsia", "FF00FF"},
        {"gray", "808080"}, {"green", "008000"}, {"lime", "00FF00"}, {"maroon", "800000"},
        {"navy", "000080"}, {"olive", "808000"}, {"purple", "800080"}, {"red", "FF0000"},
        {"silver", "C0C0C0"}, {"teal", "008080"}, {"white", "FFFFFF"}, {"yellow", "FFFF00"},
    };
    for (size_t i = 0; i < 16; ++i) {
        HTMLColorTable[i][0] = QString::fromLatin1(rows[i][0]);
        HTMLColorTable[i][1] = QString::fromLatin1(rows[i][1]);
    }
}

QString HTMLColorCode(const QString& name)
{
    // An empty first name marks the table as not yet filled.
    if (HTMLColorTable[0][0].isEmpty())
        FillHTMLColorTable();
    const QString wanted = name.compare(QLatin1String("fuschia"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("fuchsia") : name;
    for (const auto& row : HTMLColorTable)
        if (row[0].compare(wanted, Qt::CaseInsensitive) == 0)
            return row[1];
    return QString();
}

std::optional<QColor> PickColor(std::optional<QColor> start)
{
    CommonDialog& dialog = CmnDlg();
    // CancelError stays on in the shared dialog for its later users.
    dialog.CancelError = true;
    if (start && start->isValid())
        dialog.Color = NumberOfColor(*start);
    if (!dialog.ShowColor())
        return std::nullopt;
    return ColorOfNumber(dialog.Color);
}

QColor ColorOfNumber(std::int32_t number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

std::int32_t NumberOfColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
