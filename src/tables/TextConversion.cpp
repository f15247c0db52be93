/*
 * Converts text to list or table markup in one left-to-right pass, ending a line wherever
 * LineBreaks::LengthAt reports a break and emitting the pending item or row at that break or at
 * the last character.
 */
#include "tables/TextConversion.h"

#include "core/LineBreaks.h"

namespace {
const QString kCellStart = QStringLiteral("\r\n\t\t<TD>");
const QString kCellEnd = QStringLiteral("</TD>");
} // namespace

QString ConvertTextToList(const QString& text)
{
    QString output = QStringLiteral("<UL>");
    QString item;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (const qsizetype lineBreak = LineBreaks::LengthAt(text, i)) {
            output += kCrLf + QStringLiteral("<LI>") + item;
            item.clear();
            // Skips the rest of a multi-character break; with a break of length 2, i moves one
            // extra step and the loop's ++i does the other.
            i += lineBreak - 1;
        } else {
            item += text[i];
            // The last character flushes the item because no break follows it.
            if (i == n - 1)
                output += kCrLf + QStringLiteral("<LI>") + item;
        }
    }
    return output + kCrLf + QStringLiteral("</UL>");
}

QString ConvertTextToTable(const QString& text, const QString& delimiter)
{
    QString output = QStringLiteral("<TABLE>") + kCrLf;
    const bool splits = delimiter.size() == 1;
    const QChar d = splits ? delimiter[0] : QChar();
    QString cell;
    QString row;
    const qsizetype n = text.size();
    // Adds the pending cell even when empty: "a,b" with "," gives cells a and b, and "a," gives a
    // and an empty cell.
    auto closeLine = [&] {
        row += kCellStart + cell + kCellEnd;
        output += QStringLiteral("\t<TR>") + row + QStringLiteral("</TR>") + kCrLf;
        cell.clear();
        row.clear();
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (const qsizetype lineBreak = LineBreaks::LengthAt(text, i)) {
            closeLine();
            i += lineBreak - 1;
            continue;
        }
        if (splits && text[i] == d) {
            row += kCellStart + cell + kCellEnd;
            cell.clear();
        } else {
            cell += text[i];
        }
        if (i == n - 1)
            closeLine();
    }
    return output + QStringLiteral("</TABLE>");
}
