#pragma once
// What the validator's cleaning settings mean for a cleaning run: the boxes
// of the settings page as plain values, the libtidy options they give, and
// the output file's name and the checks made before it is written.

#include "site/HtmlTidy.h"

#include <QString>
#include <optional>

// The settings page of the validator. A ticked box sets its option; an
// unticked one leaves libtidy's default.
struct CleaningBoxes {
    bool FormatXHTML = false;        // "Format as XHTML"
    bool ConvertCase = false;        // "Convert HTML tags to uppercase"
    bool CRLFbeforeBR = false;       // "Output line break before <BR> tags"
    bool DropParagraphs = false;     // "Convert <P> tags to <BR> tags"
    bool IndentAttrib = false;       // "Wrap attributes"
    bool FONTtoCSS = false;          // "Convert FONT tags to CSS Style tags"
    bool AltText = false;
    QString AltTextValue;
    bool Wrap = false;
    QString WrapChars;
    bool Indent = false;
    QString IndentSpaces;
    QString IndentUnits;             // "Tabs" or "Spaces": shown, never passed on
};

// The highest indent count a run accepts: libtidy takes every count, and a
// very large one makes it write without end.
inline constexpr int kMaxIndentSpaces = 100;

// The number of a box: its leading number (0 when there is none) rounded
// half to even; nothing when that does not fit in 32 bits.
std::optional<int> BoxNumber(const QString& text);

// The message for an indent count that cannot be used, or "" when the count
// is fine (or indenting is off).
QString IndentCountProblem(const CleaningBoxes& boxes);

// The options of a cleaning run: every option from its box. A ticked wrap
// box with an empty column, or no wrap box, gives 0 (no wrapping); a ticked
// indent box indents automatically by its count, or by 2 when the count is
// empty.
TidyOptions CleaningOptions(const CleaningBoxes& boxes);

// The file the cleaned page goes to: the typed name, a name without a folder
// being taken in the folder of the page that is cleaned.
QString CleaningOutputPath(const QString& sourcePage, const QString& typed);

// Whether two names lead to the same existing file (through links too).
bool IsSameFile(const QString& first, const QString& second);

// The texts of the cleaning step.
inline const QString kValidateNoFileName = QStringLiteral("Please specify a filename to save the cleaned Web page.");
inline const QString kValidateUnsaved = QStringLiteral("File must be saved before cleaning.");
inline const QString kValidateSameFile = QStringLiteral(
    "The cleaned Web page cannot replace the page being cleaned.  Please specify another filename.");
QString ReplaceFileQuestion(const QString& path);
