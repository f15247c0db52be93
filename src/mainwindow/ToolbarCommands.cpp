/*
 * Text helpers for the toolbar, find box and status bar commands: each takes what it needs as
 * arguments and returns a string, an offset, a word list or a flag. FramesetSkeleton and
 * StartOfLine work as a pair for the Frames button: the first builds the page and the second finds
 * the caret's line in it.
 */
#include "mainwindow/ToolbarCommands.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/Runtime.h"

QString FramesetSkeleton(const QString& title, const QDateTime& now)
{
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\" \"http://www.w3.org/TR/REC-html40/frameset.dtd\">"),
        QString(),
        QStringLiteral("<HTML>"),
        QString(),
        QStringLiteral("<HEAD>"),
        QStringLiteral("\t<TITLE>") + TextInsideElement(title, QLatin1StringView("title")) + QStringLiteral("</TITLE>"),
        QStringLiteral("</HEAD>"),
        QString(),
        QStringLiteral("<!-- Created on ") + LongDateText(now.date()) + QStringLiteral(" at ")
            + TimeTextTwoDigitHour(now.time()) + QStringLiteral(" -->"),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("</HTML>"),
    };
    // join puts CR LF only between entries, so the page has no line break after </HTML>.
    return lines.join(kCrLf);
}

int StartOfLine(const QString& text, int line)
{
    qsizetype offset = 0;
    for (int n = 1; n < line; ++n) {
        const qsizetype lineBreak = LineBreaks::Next(text, offset);
        if (lineBreak < 0)
            return static_cast<int>(text.size());
        offset = lineBreak + LineBreaks::LengthAt(text, lineBreak);
    }
    return static_cast<int>(offset);
}

QString LineBreakClearTag(const QString& side, bool upperCase)
{
    return QStringLiteral("<BR CLEAR=\"") + (upperCase ? side : side.toLower()) + QStringLiteral("\">");
}

QString DateTimeStamp(const QDateTime& now)
{
    return LongDateText(now.date()) + QStringLiteral("  ") + TimeTextShortHour(now.time());
}

std::optional<QStringList> RememberSearchWord(const QStringList& words, const QString& word)
{
    if (!words.isEmpty() && words.first().compare(word, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    QStringList result{word};
    for (const QString& old : words) {
        // Stops at five entries: words a, b, c, d, e with word c give c, a, b, d, e; word f gives
        // f, a, b, c, d, dropping e.
        if (result.size() == 5)
            break;
        if (old.compare(word, Qt::CaseInsensitive) != 0)
            result << old;
    }
    while (result.size() < 5)
        result << QString();
    return result;
}


bool IsScriptCaption(const QString& caption)
{
    // right(3) of a shorter caption is the whole caption, so a bare "pl" is no match, while "x.PL"
    // and "FORM.CGI" are.
    const QString ending = caption.right(3).toLower();
    return ending == QLatin1String("cgi") || ending == QLatin1String(".pl");
}
