#include "mainwindow/CommandLine.h"

#include <QFileInfo>

namespace {

// Before "--": an option for Qt, unless an existing file has that name.
bool looksLikeQtOption(const QString& word)
{
    return word.startsWith(u'-') && word != QLatin1String("-") && !QFileInfo::exists(word);
}

// Qt's options that take the next word as their value.
bool takesValue(const QString& option)
{
    static const QStringList options = {
        QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("session"), QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("title"),
        QStringLiteral("name"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"),
        QStringLiteral("qwindowicon"), QStringLiteral("qmljsdebugger")};
    QString name = option;
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    return options.contains(name);
}

// Each argument's part: true for Qt, in order; the words after "--" are never Qt's.
QList<bool> qtParts(const QStringList& arguments)
{
    QList<bool> parts;
    bool afterDashes = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (!afterDashes && word == QLatin1String("--")) {
            afterDashes = true;
            parts << false;
            continue;
        }
        const bool forQt = !afterDashes && looksLikeQtOption(word);
        parts << forQt;
        if (forQt && takesValue(word) && i + 1 < arguments.size() && arguments[i + 1] != QLatin1String("--")) {
            parts << true;
            ++i;
        }
    }
    return parts;
}

} // namespace

QStringList ArgumentsForQt(const QStringList& arguments)
{
    const QList<bool> parts = qtParts(arguments);
    QStringList forQt;
    for (qsizetype i = 0; i < arguments.size(); ++i)
        if (parts[i])
            forQt << arguments[i];
    return forQt;
}

QString CommandLineFileName(const QStringList& arguments, const QStringList& leftByQt)
{
    const QList<bool> parts = qtParts(arguments);
    QStringList words;
    qsizetype left = 0;
    bool afterDashes = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (!afterDashes && !parts[i] && word == QLatin1String("--")) {
            afterDashes = true;
            continue;
        }
        if (!parts[i]) {
            words << word;
        } else if (left < leftByQt.size() && leftByQt[left] == word) {
            // Given to Qt, which did not know it: part of the name after all.
            words << word;
            ++left;
        }
    }
    return words.join(u' ');
}
