/*
 * Turns the settings page's boxes into a cleaning run's libtidy options and checks the indent
 * count the user typed. It also resolves the output file's name and tells whether it is the page
 * being cleaned. BoxNumber is the one parser for the numeric boxes, shared by the indent check and
 * the options.
 */
#include "site/CleaningChoices.h"

#include "core/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>

std::optional<int> BoxNumber(const QString& text)
{
    const double value = Val(text);
    // The half-unit margins let values that round into range pass this first test.
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min() - 0.5
        || value > std::numeric_limits<int>::max() + 0.5)
        return std::nullopt;
    const long long rounded = RoundHalfEven(value);
    // Checked again after rounding: 2147483647.5 passes the first test but rounds half to even to
    // 2147483648, which does not fit.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

QString IndentCountProblem(const CleaningBoxes& boxes)
{
    // An empty count with indenting on is accepted, since CleaningOptions then indents by 2.
    if (!boxes.Indent || boxes.IndentSpaces.isEmpty())
        return {};
    const std::optional<int> count = BoxNumber(boxes.IndentSpaces);
    if (count && *count >= 0 && *count <= kMaxIndentSpaces)
        return {};
    return QStringLiteral("Please specify an indent of 0 to %1 characters.").arg(kMaxIndentSpaces);
}

TidyOptions CleaningOptions(const CleaningBoxes& boxes)
{
    TidyOptions options;
    if (boxes.AltText)
        options.AltText = boxes.AltTextValue;
    options.Clean = boxes.FONTtoCSS;
    options.UppercaseTags = boxes.ConvertCase;
    options.BreakBeforeBR = boxes.CRLFbeforeBR;
    // Empty paragraphs stay (as line breaks) when the box is ticked.
    options.ParagraphFlag = !boxes.DropParagraphs;
    options.OutputXhtml = boxes.FormatXHTML;
    if (boxes.Indent) {
        options.Indent = 2;
        if (!boxes.IndentSpaces.isEmpty()) {
            // A count that does not fit in 32 bits leaves IndentSpaces as TidyOptions sets it.
            if (const std::optional<int> count = BoxNumber(boxes.IndentSpaces))
                options.IndentSpaces = *count;
        } else {
            options.IndentSpaces = 2;
        }
    } else {
        options.Indent = 0;
    }
    options.AttributeFlag = boxes.IndentAttrib;
    options.Wrap = 0;
    if (boxes.Wrap && !boxes.WrapChars.isEmpty()) {
        if (const std::optional<int> column = BoxNumber(boxes.WrapChars))
            options.Wrap = std::max(0, *column);
    }
    return options;
}

QString CleaningOutputPath(const QString& sourcePage, const QString& typed)
{
    if (typed.isEmpty() || QDir::isAbsolutePath(typed))
        return typed;
    // Source "/site/a/index.htm" with typed "../out.htm" gives "/site/out.htm"; cleanPath folds
    // the "..".
    return QDir::cleanPath(QFileInfo(sourcePage).absoluteDir().filePath(typed));
}

bool IsSameFile(const QString& first, const QString& second)
{
    const QString a = QFileInfo(first).canonicalFilePath();
    // canonicalFilePath is empty for a missing file, so a name that does not exist never counts as
    // the same file, even when both names match.
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

QString ReplaceFileQuestion(const QString& path)
{
    return path + QStringLiteral(" already exists.\r\n\r\nDo you want to replace it?");
}
