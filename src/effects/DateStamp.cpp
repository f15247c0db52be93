/*
 * Turns a chosen example entry into a pattern and writes a date and time by that pattern.
 * PatternFor recognises entries by their first six characters; Format walks the pattern token by
 * token, taking day and month names from the locale and the separators from its short formats;
 * Stamp puts the preceding text before the result.
 */
#include "effects/DateStamp.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace DateStamp {

namespace {
// The first punctuation mark of a locale's format, or the fallback.
QString separatorIn(const QString& format, const QString& fallback)
{
    // The apostrophe is skipped because it quotes literal text in locale format strings.
    for (const QChar c : format)
        if (c.isPunct() && c != u'\'')
            return QString(c);
    return fallback;
}
} // namespace

const QStringList& Entries()
{
    static const QStringList entries = {u"Monday, May 28, 2002"_s, u"5/28/02"_s,   u"28/5/02"_s,   u"May 28, 2002"_s,
                                        u"28 May 2002"_s,          u"May 2002"_s, u"10:30 PM"_s, u"5/28/01 10:30 PM"_s};
    return entries;
}

QString PatternFor(const QString& entry)
{
    const QString key = entry.left(6);
    if (key == u"Monday"_s)
        return u"dddd, mmmm dd, yyyy"_s;
    if (key == u"5/28/0"_s)
        return entry.endsWith(u"PM"_s) ? u"m/dd/yy  h:mm AM/PM"_s : u"m/dd/yy"_s;
    if (key == u"28/5/0"_s)
        return u"dd/m/yy"_s;
    if (key == u"May 28"_s)
        return u"mmmm dd, yyyy"_s;
    if (key == u"28 May"_s)
        return u"dd mmmm yyyy"_s;
    if (key == u"May 20"_s)
        return u"mmmm yyyy"_s;
    if (key == u"10:30 "_s)
        return u"h:mm AM/PM"_s;
    return QString();
}

QString Format(const QString& pattern, const QDateTime& when, const QLocale& locale)
{
    const QDate date = when.date();
    const QTime time = when.time();
    const QString dateSeparator = separatorIn(locale.dateFormat(QLocale::ShortFormat), u"/"_s);
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Cuts up to and including the first h or H so the separator is read after the hour: "h:mm AP"
    // leaves ":mm AP", giving ":"; with no h, indexOf gives -1 and nothing is removed.
    timeFormat.remove(0, timeFormat.indexOf(QRegularExpression(u"[hH]"_s)) + 1);
    const QString timeSeparator = separatorIn(timeFormat, u":"_s);
    QString out;
    const QStringView p(pattern);
    for (qsizetype i = 0; i < p.size();) {
        const QStringView rest = p.sliced(i);
        auto take = [&](QStringView token, const QString& text) {
            if (!rest.startsWith(token))
                return false;
            out += text;
            i += token.size();
            return true;
        };
        // Longer tokens are tried first, and "mm" always means minutes while "m" is the month: for
        // 28 May 2002, "m/dd/yy" gives "5/28/02" when the date separator is "/".
        if (take(u"dddd", locale.dayName(date.dayOfWeek(), QLocale::LongFormat))
            || take(u"dd", u"%1"_s.arg(date.day(), 2, 10, QChar(u'0')))
            || take(u"mmmm", locale.monthName(date.month(), QLocale::LongFormat))
            || take(u"mm", u"%1"_s.arg(time.minute(), 2, 10, QChar(u'0')))
            || take(u"m", QString::number(date.month()))
            || take(u"yyyy", QString::number(date.year()))
            || take(u"yy", u"%1"_s.arg(date.year() % 100, 2, 10, QChar(u'0')))
            || take(u"h", QString::number(time.hour() % 12 == 0 ? 12 : time.hour() % 12))
            || take(u"AM/PM", time.hour() < 12 ? u"AM"_s : u"PM"_s)
            || take(u"/", dateSeparator) || take(u":", timeSeparator))
            continue;
        // Text matching no token, such as commas and blanks, is copied one character at a time.
        out += p[i];
        ++i;
    }
    return out;
}

QString Stamp(const QString& preceding, const QString& entry, const QDateTime& when, const QLocale& locale)
{
    // An unknown entry gives an empty pattern, leaving just the preceding text and one blank.
    return preceding + u' ' + Format(PatternFor(entry), when, locale);
}

} // namespace DateStamp
