#pragma once
// The HTML checker and cleaner: libtidy, called in the program's own process.
//
// ProcessText hands libtidy a page's text and returns its errors and warnings
// as libtidy writes them ("line 3 column 1 - Warning: missing </b>"), one a
// line; nothing is written anywhere. ProcessFile reads a page file, lets
// libtidy clean and reformat it with the options and writes the result to
// another file through the core's safe writer, as libtidy produces it (as a
// plain program on libtidy does): no second copy of the page is held.
//
// Every run starts from a fresh libtidy document and sets every option of
// TidyOptions, so no run inherits what an earlier one chose; each option's
// starting value is libtidy's own default. libtidy always writes its output,
// even for a page with errors, and adds no generator META tag.

#include "editor/DocumentFiles.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

struct TidyOptions {
    bool Clean = false;                // clean: presentational tags become style rules
    bool ParagraphFlag = true;         // drop-empty-paras: false keeps empty paragraphs
    std::optional<QString> AltText;    // alt-text for images without one; unset adds none
    bool OutputXhtml = false;          // output-xhtml
    int Indent = 0;                    // indent: 0 no, 1 yes, 2 auto
    int IndentSpaces = 2;              // indent-spaces
    int Wrap = 68;                     // wrap: the right margin, 0 for none (a negative value is 0)
    bool AttributeFlag = false;        // wrap-attributes
    bool BreakBeforeBR = false;        // break-before-br
    bool UppercaseTags = false;        // uppercase-tags
    bool operator==(const TidyOptions&) const = default;
};

struct TidyResult {
    bool ok = false;
    QString errors;       // libtidy's diagnostic lines
    // Why a run failed: the file error of reading the page or writing the
    // output, or, when libtidy itself failed, number 0 with a description.
    FileError error;
    // ProcessFile: the places where the page's UTF-16 was broken (a lone
    // surrogate, an odd last byte), which the cleaned page holds as U+FFFD.
    qsizetype brokenPlaces = 0;
    QString failure() const;   // the text a message box shows for a failed run
};

// The page text libtidy checks for a document window's text (UTF-8, as the
// text control holds it) and its file's format: the page as its file is read
// by a browser and by the cleaning. A file whose UTF-16 is broken, which the
// editor holds byte for byte as Windows-1252, is read as UTF-16 with U+FFFD at
// each broken place (ScannableBytes); any other text is checked as it is.
QByteArray CheckedPageText(QByteArrayView utf8, const FileFormat& format);

// What the cleaning's last page says of the broken places of a page in
// broken UTF-16 (TidyResult::brokenPlaces), a paragraph of its own; empty for none.
QString CleanedBrokenPlacesNote(qsizetype places);

class HtmlTidy {
public:
    TidyOptions& Options() { return options_; }
    const TidyOptions& Options() const { return options_; }

    // The errors and warnings of a page text (UTF-8 or a QString).
    TidyResult ProcessText(QByteArrayView utf8) const;
    TidyResult ProcessText(const QString& text) const;

    // Cleans the page file at source into the file at output, which is
    // replaced whole or left as it was. A page that is valid UTF-8 is
    // written as UTF-8; any other page is read as Windows-1252 and written
    // back in Windows-1252, each character in its own byte (scripts and
    // <% %> blocks included), a character the code page lacks as a numeric
    // character reference: no character is lost.
    TidyResult ProcessFile(const QString& source, const QString& output) const;

private:
    TidyOptions options_;
};
