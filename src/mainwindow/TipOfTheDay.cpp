/*
 * Turns the stored tip counter into a single tip text. TipLines splits the file, TipAt picks the
 * line, and TakeNextTip wraps and advances the counter in the settings store.
 */
#include "mainwindow/TipOfTheDay.h"

#include "core/Runtime.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <QFile>

namespace {
namespace Misc = SettingsKeys::Miscellaneous;
} // namespace

QStringList TipLines(const QByteArray& fileBytes)
{
    QString text = QString::fromUtf8(fileBytes);
    // Converting CR LF to LF first means "a\r\nb\r\n" ends as ["a", "b"].
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty())
        return {};
    return text.split(u'\n');
}

QString TipAt(const QStringList& lines, int n)
{
    if (n < 1 || lines.isEmpty())
        return QString();
    return lines.at(std::min<qsizetype>(n, lines.size()) - 1);
}

QString TakeNextTip(const QString& tipsFile)
{
    int n = Misc::StoredTipNumber();
    // A stored 20 saves "1" here, and then "2" below.
    if (n > kLastTip) {
        n = 1;
        Settings::Save(Misc::Section, Misc::DailyTipNumber, QStringLiteral("1"));
    }
    QFile file(tipsFile);
    const QString tip = file.open(QIODevice::ReadOnly) ? TipAt(TipLines(file.readAll()), n) : QString();
    // The counter advances even when the file cannot be opened.
    Settings::Save(Misc::Section, Misc::DailyTipNumber, QString::number(n + 1));
    return tip;
}
