/*
 * Shared conversions written as free functions. Val and ToNumber both use numberLength, which
 * measures a number starting at a position (sign, ASCII digits, optional fraction, optional
 * exponent marked by e, E, d or D), and parseNumber, which converts the measured text after
 * turning d into e. RoundHalfEven is used by ValInt and IntDiv. Now reads a replaceable clock kept
 * in a function-local static, which SetClock sets.
 */
#include "core/Runtime.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {
std::function<QDateTime()>& clockFunction()
{
    // Empty until SetClock is given a function; while it is empty, Now uses the system time.
    static std::function<QDateTime()> clock;
    return clock;
}

bool isSpaceOrTab(QChar c) { return c == u' ' || c == u'\t'; }

// Length of the number starting at index i of text, 0 when none starts there.
qsizetype numberLength(const QString& text, qsizetype i)
{
    const qsizetype start = i;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    // Only ASCII 0 to 9 count as digits; digits of other scripts end the number.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) { ++i; ++digits; }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) { ++i; ++digits; }
    }
    // The digit count covers both sides of the point, so ".5" and "5." are numbers, while "+" or
    // "." alone is not.
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) { ++j; ++expDigits; }
        // An exponent counts only with digits: in "1e" only "1" is measured, while "1.5D2"
        // measures 5 characters and reads as 150.
        if (expDigits > 0)
            i = j;
    }
    return i - start;
}

double parseNumber(const QString& text, qsizetype start, qsizetype length)
{
    QString number = text.mid(start, length);
    number.replace(u'd', u'e').replace(u'D', u'e');
    return number.toDouble();
}
} // namespace

double Val(const QString& text)
{
    qsizetype i = 0;
    // Only blanks and tabs are skipped, and anything after the number is ignored: "  12abc" gives
    // 12, and "abc" gives 0.
    while (i < text.size() && isSpaceOrTab(text[i]))
        ++i;
    const qsizetype length = numberLength(text, i);
    return length == 0 ? 0.0 : parseNumber(text, i, length);
}

std::optional<double> ToNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype length = numberLength(trimmed, 0);
    // The whole trimmed text must be the number: " 12 " gives 12, while "12abc" and "" give
    // nothing.
    if (length == 0 || length != trimmed.size())
        return std::nullopt;
    return parseNumber(trimmed, 0, length);
}

long long RoundHalfEven(double value)
{
    // nearbyint rounds with the current mode, which is to-nearest-even by default.
    const double rounded = std::nearbyint(value);
    // Converting a value outside long long's range is undefined: such values
    // (and infinities) take the nearest end, not a number gives 0.
    constexpr double kLimit = 9223372036854775808.0;   // 2^63
    // 2^63 is exactly a double but LLONG_MAX is not, so the upper test uses >=; -2^63 itself fits.
    // NaN fails both tests and is caught next.
    if (rounded >= kLimit)
        return std::numeric_limits<long long>::max();
    if (rounded < -kLimit)
        return std::numeric_limits<long long>::min();
    if (std::isnan(rounded))
        return 0;
    return static_cast<long long>(rounded);
}

int ValInt(const QString& text)
{
    // "2.5" gives 2, "3.5" gives 4, and "3e10" gives 0 because it is beyond int.
    const long long value = RoundHalfEven(Val(text));
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

long long IntDiv(double dividend, double divisor)
{
    const long long d = RoundHalfEven(divisor);
    // Both numbers are rounded before the division, which then cuts toward zero: IntDiv(7.5, 2.5)
    // is 8 / 2 = 4, and IntDiv(-7, 2) is -3.
    return d == 0 ? 0 : RoundHalfEven(dividend) / d;
}

QString Str(long long value)
{
    // 5 gives " 5"; -5 gives "-5".
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString LongDateText(const QDate& date)
{
    // The default QLocale sets the month name and the AM/PM texts; the trailing blank is part of
    // the pattern.
    return QLocale().toString(date, QStringLiteral("MMMM dd, yyyy "));
}

QString TimeTextTwoDigitHour(const QTime& time)
{
    return QLocale().toString(time, QStringLiteral("hh:mm AP"));
}

QString TimeTextShortHour(const QTime& time)
{
    return QLocale().toString(time, QStringLiteral("h:mm AP"));
}

QDateTime Now()
{
    const auto& clock = clockFunction();
    return clock ? clock() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clock)
{
    clockFunction() = std::move(clock);
}

QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only U+0020 is removed, from both ends; tabs and line breaks stay, unlike QString::trimmed.
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}
