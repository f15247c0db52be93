// Text to list and table: every line of the selection (ended by CR LF, a
// lone CR or a lone LF) becomes one item or row and every stretch between
// delimiters one cell, in order and whole, so that the markup read back
// gives the text with its line breaks CR LF (a line end at its very end
// adds no item or row).

#include "FuzzSupport.h"

#include "tables/TextConversion.h"

#include <QStringList>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// The text the markup was made from: its items (or rows of cells) joined.
QString itemsJoined(QString markup, const QString& head, const QString& tail, const QString& itemStart)
{
    FUZZ_CHECK(markup.startsWith(head) && markup.endsWith(tail));
    markup = markup.sliced(head.size(), markup.size() - head.size() - tail.size());
    if (markup.isEmpty())
        return QString();
    FUZZ_CHECK(markup.startsWith(itemStart));
    return markup.sliced(itemStart.size()).replace(itemStart, kCrLf);
}

// The text with each line break (CR LF, a lone CR, a lone LF) CR LF.
QString withCrLfBreaks(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            out += kCrLf;
            i += text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        } else {
            out += text[i];
        }
    }
    return out;
}

QStringList cellsOf(const QString& row)
{
    static const QString cellStart = QStringLiteral("\r\n\t\t<TD>");
    static const QString cellEnd = QStringLiteral("</TD>");
    FUZZ_CHECK(row.startsWith(cellStart) && row.endsWith(cellEnd));
    return row.sliced(cellStart.size(), row.size() - cellStart.size() - cellEnd.size()).split(cellEnd + cellStart);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const QString delimiter = TextOf(input.Piece(), false);
    const QString text = TextOf(input.Rest(), (flags & 1) != 0);
    const QString list = ConvertTextToList(text);
    const QString table = ConvertTextToTable(text, delimiter);

    // Read back only where the markup cannot be told from the text in it, and
    // where a CR or LF delimiter does not take a line end apart.
    if (text.contains(u'<') || delimiter.contains(u'<') || delimiter == QStringLiteral("\r") || delimiter == QStringLiteral("\n"))
        return 0;
    const QString lined = withCrLfBreaks(text);
    const QString ending = lined.endsWith(kCrLf) ? kCrLf : QString();
    FUZZ_CHECK(itemsJoined(list, QStringLiteral("<UL>"), QStringLiteral("\r\n</UL>"), QStringLiteral("\r\n<LI>")) + ending
               == lined);

    const QString rows = itemsJoined(table, QStringLiteral("<TABLE>\r\n"), QStringLiteral("</TABLE>"), QStringLiteral("\t<TR>"));
    QStringList lines;
    if (!rows.isEmpty()) {
        FUZZ_CHECK(rows.endsWith(QStringLiteral("</TR>\r\n")));
        for (const QString& row : rows.chopped(7).split(QStringLiteral("</TR>\r\n\r\n"))) {
            const QStringList cells = cellsOf(row);
            FUZZ_CHECK(delimiter.size() == 1 || cells.size() == 1);
            lines << (delimiter.size() == 1 ? cells.join(delimiter[0]) : cells[0]);
        }
    }
    FUZZ_CHECK(lines.join(kCrLf) + ending == lined);
    return 0;
}
