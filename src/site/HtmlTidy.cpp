#include "site/HtmlTidy.h"

#include "core/TextCodec.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <limits>

namespace {

// One libtidy document with its error and output buffers, released together.
// Every buffer is initialised before anything can free it: libtidy frees a
// zeroed buffer that was never initialised as if it held memory.
class TidyRun {
public:
    TidyRun()
    {
        tidyBufInit(&errors_);
        tidyBufInit(&output_);
        doc_ = tidyCreate();
    }
    ~TidyRun()
    {
        if (doc_)
            tidyRelease(doc_);
        tidyBufFree(&output_);
        tidyBufFree(&errors_);
    }
    TidyRun(const TidyRun&) = delete;
    TidyRun& operator=(const TidyRun&) = delete;

    // The options of the run; false when libtidy refused one of them.
    bool Prepare(const TidyOptions& options)
    {
        if (!doc_ || tidySetErrorBuffer(doc_, &errors_) != 0)
            return false;
        bool ok = tidyOptSetBool(doc_, TidyForceOutput, yes) && tidyOptSetBool(doc_, TidyMark, no);
        ok = ok && tidyOptSetBool(doc_, TidyMakeClean, options.Clean ? yes : no);
        ok = ok && tidyOptSetBool(doc_, TidyDropEmptyParas, options.ParagraphFlag ? yes : no);
        if (options.AltText)
            ok = ok && tidyOptSetValue(doc_, TidyAltText, options.AltText->toUtf8().constData());
        ok = ok && tidyOptSetBool(doc_, TidyXhtmlOut, options.OutputXhtml ? yes : no);
        const TidyTriState indent = options.Indent == 2 ? TidyAutoState
                                    : options.Indent == 0 ? TidyNoState
                                                          : TidyYesState;
        ok = ok && tidyOptSetInt(doc_, TidyIndentContent, indent);
        ok = ok && tidyOptSetInt(doc_, TidyIndentSpaces, static_cast<ulong>(std::max(0, options.IndentSpaces)));
        ok = ok && tidyOptSetInt(doc_, TidyWrapLen, static_cast<ulong>(std::max(0, options.Wrap)));
        ok = ok && tidyOptSetBool(doc_, TidyWrapAttVals, options.AttributeFlag ? yes : no);
        ok = ok && tidyOptSetBool(doc_, TidyBreakBeforeBR, options.BreakBeforeBR ? yes : no);
        ok = ok && tidyOptSetBool(doc_, TidyUpperCaseTags, options.UppercaseTags ? yes : no);
        return ok;
    }

    bool SetEncodings(const char* input, const char* output)
    {
        return tidySetInCharEncoding(doc_, input) == 0 && tidySetOutCharEncoding(doc_, output) == 0;
    }

    // Parses, cleans and diagnoses the page; false when libtidy failed
    // (a negative status), not when the page merely has errors.
    bool Check(QByteArrayView page)
    {
        if (page.size() > static_cast<qsizetype>(std::numeric_limits<uint>::max()))
            return false;
        TidyBuffer input;
        tidyBufInit(&input);
        // libtidy only reads the attached bytes.
        tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(page.data())), static_cast<uint>(page.size()));
        const int parsed = tidyParseBuffer(doc_, &input);
        tidyBufDetach(&input);
        return parsed >= 0 && tidyCleanAndRepair(doc_) >= 0 && tidyRunDiagnostics(doc_) >= 0;
    }

    bool Save() { return tidySaveBuffer(doc_, &output_) >= 0; }

    QString Errors() const
    {
        return errors_.bp ? QString::fromUtf8(reinterpret_cast<const char*>(errors_.bp), errors_.size) : QString();
    }
    QByteArrayView Output() const
    {
        return output_.bp ? QByteArrayView(reinterpret_cast<const char*>(output_.bp), output_.size) : QByteArrayView();
    }

private:
    TidyDoc doc_ = nullptr;
    TidyBuffer errors_;
    TidyBuffer output_;
};

TidyResult tidyFailure(const QString& errors, const QString& what)
{
    TidyResult result;
    result.errors = errors;
    result.error.description = what;
    return result;
}

} // namespace

QString TidyResult::failure() const
{
    if (ok)
        return {};
    if (error.number != 0)
        return FileErrorMessage(error);
    return error.description;
}

TidyResult HtmlTidy::ProcessText(QByteArrayView utf8) const
{
    TidyRun run;
    if (!run.Prepare(options_))
        return tidyFailure({}, QStringLiteral("HTML Tidy could not be started with these options."));
    if (!run.Check(utf8))
        return tidyFailure(run.Errors(), QStringLiteral("HTML Tidy could not check this page."));
    TidyResult result;
    result.ok = true;
    result.errors = run.Errors();
    return result;
}

TidyResult HtmlTidy::ProcessText(const QString& text) const
{
    return ProcessText(QByteArrayView(text.toUtf8()));
}

TidyResult HtmlTidy::ProcessFile(const QString& source, const QString& output) const
{
    TidyResult result;
    QByteArray page;
    result.error = ReadFileBytes(source, &page);
    if (!result.error.ok())
        return result;

    TidyRun run;
    if (!run.Prepare(options_))
        return tidyFailure({}, QStringLiteral("HTML Tidy could not be started with these options."));
    // libtidy reads UTF-8 unless told otherwise, and would replace every
    // byte of a Windows-1252 page beyond ASCII.
    if (!IsValidUtf8(page) && !run.SetEncodings("win1252", "ascii"))
        return tidyFailure({}, QStringLiteral("HTML Tidy could not be started with these options."));
    if (!run.Check(page) || !run.Save())
        return tidyFailure(run.Errors(), QStringLiteral("HTML Tidy could not clean this page."));
    page = QByteArray();   // the source's memory back before the output is written

    FileFormat asItIs;
    asItIs.verbatim = true;
    asItIs.finalBreak = false;
    result.error = WriteDocumentFile(output, run.Output(), asItIs);
    result.errors = run.Errors();
    result.ok = result.error.ok();
    return result;
}
