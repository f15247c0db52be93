/*
 * Holds the fixed cell tables of the three special character pages and finds the cell under a
 * point. Each table lists, row by row, the right bound of every cell. build turns these into cells
 * whose left bound is the previous cell's right bound, so the cells of a row touch with no gaps.
 * CharacterCells builds the three pages once and hands out the same lists to every caller. The
 * window therefore draws and hit-tests the same cells. CharacterPictureSize gives the picture size
 * each table is laid out in.
 */
#include "insert/SpecialCharacters.h"

#include <QStringList>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// One row: its vertical range and, left to right, the right bound, the text
// and the glyph of each cell (each cell starts where the one before ends).
struct RowSpec {
    int top;
    int bottom;
    // Tuples of right bound, inserted text and shown glyph; the text pointers refer to string
    // literals.
    std::vector<std::tuple<int, const char16_t*, const char16_t*>> cells;
};

QList<CharacterCell> build(const std::vector<RowSpec>& rows)
{
    QList<CharacterCell> cells;
    for (const RowSpec& row : rows) {
        int left = 0;
        for (const auto& [right, text, glyph] : row.cells) {
            cells.append({left, row.top, right, row.bottom, QString::fromUtf16(text), QString::fromUtf16(glyph)});
            // The next cell starts exactly where this one ends; each row restarts at x = 0.
            left = right;
        }
    }
    return cells;
}

QList<CharacterCell> vowels()
{
    // Right bounds of the first seven cells, shared by every row of the page; rows with more
    // entries add their own bounds after these.
    const int x[] = {37, 77, 115, 153, 192, 230, 267};
    auto row = [&x](int top, int bottom, std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries,
                    std::initializer_list<int> more) {
        RowSpec spec{top, bottom, {}};
        size_t i = 0;
        std::vector<int> bounds(std::begin(x), std::end(x));
        // Example: the E/I rows have eight entries, so 300 becomes the eighth right bound; the
        // o/u/y row adds 306, 345, 380 and 415 for its eleven entries.
        bounds.insert(bounds.end(), more.begin(), more.end());
        // Each row must pass at least as many extra bounds as it has entries beyond seven, because
        // i indexes bounds directly.
        for (const auto& [text, glyph] : entries)
            spec.cells.emplace_back(bounds[i++], text, glyph);
        return spec;
    };
    return build({
        row(0, 28, {{u"&Agrave;", u"À"}, {u"&Aacute;", u"Á"}, {u"&Acirc;", u"Â"}, {u"&Atilde;", u"Ã"},
                    {u"&Auml;", u"Ä"}, {u"&Aring;", u"Å"}, {u"&AElig;", u"Æ"}}, {}),
        row(28, 51, {{u"&agrave;", u"à"}, {u"&aacute;", u"á"}, {u"&acirc;", u"â"}, {u"&atilde;", u"ã"},
                     {u"&auml;", u"ä"}, {u"&aring;", u"å"}, {u"&aelig;", u"æ"}}, {}),
        row(51, 75, {{u"&Egrave;", u"È"}, {u"&Eacute;", u"É"}, {u"&Ecirc;", u"Ê"}, {u"&Euml;", u"Ë"},
                     {u"&Igrave;", u"Ì"}, {u"&Iacute;", u"Í"}, {u"&Icirc;", u"Î"}, {u"&Iuml;", u"Ï"}}, {300}),
        row(75, 98, {{u"&egrave;", u"è"}, {u"&eacute;", u"é"}, {u"&ecirc;", u"ê"}, {u"&euml;", u"ë"},
                     {u"&igrave;", u"ì"}, {u"&iacute;", u"í"}, {u"&icirc;", u"î"}, {u"&iuml;", u"ï"}}, {300}),
        row(98, 124, {{u"&Ograve;", u"Ò"}, {u"&Oacute;", u"Ó"}, {u"&Ocirc;", u"Ô"}, {u"&Otilde;", u"Õ"},
                      {u"&Ouml;", u"Ö"}, {u"&Ugrave;", u"Ù"}, {u"&Uacute;", u"Ú"}, {u"&Ucirc;", u"Û"},
                      {u"&Uuml;", u"Ü"}, {u"&Yacute;", u"Ý"}}, {306, 345, 380}),
        row(124, 150, {{u"&ograve;", u"ò"}, {u"&oacute;", u"ó"}, {u"&ocirc;", u"ô"}, {u"&otilde;", u"õ"},
                       {u"&ouml;", u"ö"}, {u"&ugrave;", u"ù"}, {u"&uacute;", u"ú"}, {u"&ucirc;", u"û"},
                       {u"&uuml;", u"ü"}, {u"&yacute;", u"ý"}, {u"&yuml;", u"ÿ"}}, {306, 345, 380, 415}),
    });
}

QList<CharacterCell> various()
{
    // Eleven shared right bounds: every row of this page ends up with eleven cells.
    const int x[] = {22, 50, 76, 100, 127, 153, 179, 203, 230, 255, 281};
    auto row = [&x](int top, int bottom, std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries) {
        RowSpec spec{top, bottom, {}};
        size_t i = 0;
        for (const auto& [text, glyph] : entries)
            spec.cells.emplace_back(x[i++], text, glyph);
        // Shorter rows are padded with blank cells up to x = 281. A click in that area therefore
        // hits a blank cell (text "") rather than no cell.
        while (i < std::size(x))
            spec.cells.emplace_back(x[i++], u"", u"");
        return spec;
    };
    return build({
        row(0, 23, {{u"&#185;", u"¹"}, {u"&#178;", u"²"}, {u"&#179;", u"³"}, {u"&#176;", u"°"}, {u"&#188;", u"¼"},
                    {u"&#189;", u"½"}, {u"&#190;", u"¾"}, {u"&#177;", u"±"}, {u"&copy;", u"©"}, {u"&reg;", u"®"},
                    {u"&#153;", u"™"}}),
        row(23, 50, {{u"&#191;", u"¿"}, {u"&#161;", u"¡"}, {u"&lt;", u"<"}, {u"&gt;", u">"}, {u"&#171;", u"«"},
                     {u"&#187;", u"»"}, {u"", u""}, {u"&#166;", u"¦"}, {u"&#182;", u"¶"}, {u"&#167;", u"§"}}),
        row(50, 73, {{u"&#163;", u"£"}, {u"&#162;", u"¢"}, {u"&#165;", u"¥"}, {u"&#164;", u"¤"}, {u"&#168;", u"¨"},
                     {u"&quot;", u"\""}, {u"&#180;", u"´"}, {u"&#184;", u"¸"}, {u"&#181;", u"µ"}, {u"&amp;", u"&"}}),
        row(73, 98, {{u"&Ccedil;", u"Ç"}, {u"&Ntilde;", u"Ñ"}, {u"&Oslash;", u"Ø"}, {u"&THORN;", u"Þ"},
                     {u"&ETH;", u"Ð"}, {u"&szlig;", u"ß"}}),
        row(98, 127, {{u"&ccedil;", u"ç"}, {u"&ntilde;", u"ñ"}, {u"&oslash;", u"ø"}, {u"&thorn;", u"þ"}, {u"&eth;", u"ð"}}),
    });
}

QList<CharacterCell> math()
{
    // The Greek letters the Symbol font draws for the Latin ones.
    const QString upperGreek = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ"_s;
    // Position n of each string is the glyph for the nth Latin letter: index 0 for A or a, 25 for
    // Z or z.
    const QString lowerGreek = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ"_s;
    // Top and bottom of the six rows: the first four hold the letters, and the last two the signs
    // built below.
    const std::vector<std::pair<int, int>> rows = {{0, 30}, {30, 56}, {56, 84}, {84, 108}, {108, 136}, {136, 160}};
    const std::vector<std::vector<int>> letterBounds = {
        {28, 56, 84, 112, 140, 168, 192, 221, 241, 267, 296, 324, 360},
        {28, 57, 88, 117, 142, 167, 193, 220, 243, 272, 299, 328, 360},
        {28, 53, 77, 101, 122, 146, 167, 193, 213, 239, 264, 288, 313},
        {28, 52, 76, 100, 124, 150, 171, 197, 225, 252, 275, 304, 330},
    };
    QList<CharacterCell> cells;
    // Rows 0 and 1 hold A to M and N to Z; rows 2 and 3 hold a to m and n to z.
    for (int r = 0; r < 4; ++r) {
        int left = 0;
        for (int i = 0; i < 13; ++i) {
            // Example: row 1, column 2 gives index 15, so the letter is 'P' and the glyph is
            // upperGreek[15], "Π".
            const int index = (r % 2) * 13 + i;
            const QChar latin = QChar((r < 2 ? u'A' : u'a') + index);
            const QString glyph = (r < 2 ? upperGreek : lowerGreek).mid(index, 1);
            // The cell inserts the Latin letter inside a Symbol FONT element, while the picture
            // shows the Greek glyph.
            cells.append({left, rows[r].first, letterBounds[r][i], rows[r].second,
                          u"<FONT FACE=\"Symbol\">"_s + latin + u"</FONT>"_s, glyph});
            left = letterBounds[r][i];
        }
    }
    // The two sign rows go through build, so their left bounds also start at 0. The first eight
    // cells of the 108–136 row are blank, so x from 0 to 202 in that row is a blank cell.
    cells += build({
        {108, 136, {{31, u"", u""}, {60, u"", u""}, {89, u"", u""}, {117, u"", u""}, {145, u"", u""},
                    {173, u"", u""}, {193, u"", u""}, {202, u"", u""}, {229, u"&equiv;", u"≡"}, {257, u"&nequiv;", u"≢"}}},
        {136, 160, {{28, u"&lt;", u"<"}, {51, u"&gt;", u">"}, {76, u"&le;", u"≤"}, {101, u"&ge;", u"≥"},
                    {130, u"&empty;", u"∅"}, {160, u"&infin;", u"∞"}}},
    });
    return cells;
}
} // namespace

const QList<CharacterCell>& CharacterCells(int page)
{
    // Function-local statics: the three tables are built on the first call and shared by all later
    // calls, including the window's painting and hit tests.
    static const QList<CharacterCell> pages[kCharacterPages] = {vowels(), various(), math()};
    static const QList<CharacterCell> none;
    // A page outside 1 to 3 gets an empty list, so callers loop over nothing instead of indexing
    // out of range.
    return page >= 1 && page <= kCharacterPages ? pages[page - 1] : none;
}

QSize CharacterPictureSize(int page)
{
    switch (page) {
    // Each size covers its table's largest bounds: page 1 reaches 415 by 150, page 2 281 by 127,
    // page 3 360 by 160.
    case 1: return {424, 160};
    case 2: return {283, 128};
    case 3: return {361, 166};
    default: return {};
    }
}

std::optional<QString> CharacterAt(int page, int x, int y)
{
    if (x == 0 || y == 0)
        return std::nullopt;   // the picture's left and top edges belong to no cell
    // The first match in row order wins; the cells of a page do not overlap, so at most one can
    // match.
    for (const CharacterCell& cell : CharacterCells(page))
        if (y >= cell.top && y < cell.bottom && x >= cell.left && x < cell.right)
            return cell.text;
    return std::nullopt;
}
