#include "tables/TextConversion.h"

#include "core/LineBreaks.h"

namespace {
const QString kCellStart = QStringLiteral("\r\n\t\t<TD>");
const QString kCellEnd = QStringLiteral("</TD>");

bool LineEndAt(const QString& text, qsizetype i)
{
    return i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n';
}
} // namespace

QString ConvertTextToList(const QString& text)
{
    QString output = QStringLiteral("<UL>");
    QString item;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i == n - 1) {
            item += text[i];
            output += kCrLf + QStringLiteral("<LI>") + item;
        } else if (LineEndAt(text, i)) {
            output += kCrLf + QStringLiteral("<LI>") + item;
            item.clear();
            ++i;
        } else {
            item += text[i];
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
    auto closeLine = [&](qsizetype& i) {
        row += kCellStart + cell + kCellEnd;
        output += QStringLiteral("\t<TR>") + row + QStringLiteral("</TR>") + kCrLf;
        cell.clear();
        row.clear();
        ++i;   // past the LF of the line end
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (splits && text[i] == d) {
            row += kCellStart + cell + kCellEnd;
            cell.clear();
            if (i == n - 1)
                closeLine(i);
        } else if (i == n - 1) {
            cell += text[i];
            closeLine(i);
        } else if (LineEndAt(text, i)) {
            closeLine(i);
        } else {
            cell += text[i];
        }
    }
    return output + QStringLiteral("</TABLE>");
}
