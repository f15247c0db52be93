#include "site/HtmlTidy.h"

#include "core/SafeWriter.h"
#include "core/TextCodec.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <functional>
#include <limits>

namespace {

// One libtidy document with its error buffer, released together.
// Every buffer is initialised before anything can free it: libtidy frees a
// zeroed buffer that was never initialised as if it held memory.
class TidyRun {
public:
    TidyRun()
    {
        tidyBufInit(&errors_);
        doc_ = tidyCreate();
    }
    ~TidyRun()
    {
        if (doc_)
            tidyRelease(doc_);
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

    // Hands the cleaned page to write in pieces as libtidy produces it, with
    // no copy of the whole page; false when libtidy failed or write did.
    bool Save(const std::function<bool(const char*, qsizetype)>& write)
    {
        PieceSink pieces{write};
        TidyOutputSink sink;
        if (!tidyInitSink(&sink, &pieces, &PieceSink::putByte))
            return false;
        const bool saved = tidySaveSink(doc_, &sink) >= 0;
        pieces.flush();
        return saved && pieces.ok;
    }

    QString Errors() const
    {
        return errors_.bp ? QString::fromUtf8(reinterpret_cast<const char*>(errors_.bp), errors_.size) : QString();
    }

private:
    // libtidy writes a byte at a time; the bytes go on in pieces.
    struct PieceSink {
        explicit PieceSink(const std::function<bool(const char*, qsizetype)>& writePiece) : write(writePiece) {}
        const std::function<bool(const char*, qsizetype)>& write;
        char piece[64 * 1024];
        qsizetype used = 0;
        bool ok = true;
        static void TIDY_CALL putByte(void* data, byte value)
        {
            auto* sink = static_cast<PieceSink*>(data);
            sink->piece[sink->used++] = static_cast<char>(value);
            if (sink->used == static_cast<qsizetype>(sizeof sink->piece))
                sink->flush();
        }
        void flush()
        {
            if (ok && used > 0)
                ok = write(piece, used);
            used = 0;
        }
    };

    TidyDoc doc_ = nullptr;
    TidyBuffer errors_;
};

// The one place the cleaned page is written, through the core's safe
// writer: the bytes that produce hands over, piece by piece, replace the file
// at path whole, or the file is left as it was.
FileError writeInPieces(const QString& path, const std::function<bool(const std::function<bool(const char*, qsizetype)>&)>& produce)
{
    SafeFileWriter file(path);
    if (file.Open()) {
        if (produce([&file](const char* data, qsizetype size) { return file.Write(data, size); }))
            file.Commit();
        else
            file.Cancel();
    }
    return FileErrorFor(file.Result());
}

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

QByteArray CheckedPageText(QByteArrayView utf8, const FileFormat& format)
{
    // Windows-1252 that starts with the characters of a UTF-16 byte order mark.
    if (format.encoding != TextEncoding::Windows1252
        || !(utf8.startsWith("\xC3\xBF\xC3\xBE") || utf8.startsWith("\xC3\xBE\xC3\xBF")))
        return utf8.toByteArray();
    const QByteArray file = EncodeDocument(utf8, format);
    return Utf16MarkOf(file) ? ScannableBytes(file) : utf8.toByteArray();
}

QString CleanedBrokenPlacesNote(qsizetype places)
{
    if (places <= 0)
        return QString();
    return QStringLiteral("\n\nThe page's UTF-16 was broken (a lone surrogate or an odd last byte) at %1: the "
                          "cleaned page holds the replacement character U+FFFD there.")
        .arg(places == 1 ? QStringLiteral("one place") : QStringLiteral("%1 places").arg(places));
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
    // libtidy reads UTF-8 unless told otherwise. A page in another encoding
    // (EncodingOf: UTF-16 after its byte order mark, or Windows-1252) is
    // handed over decoded, cleaned as UTF-8 and written back in its own
    // encoding (UTF-16 with its mark), so that in Windows-1252 every
    // character keeps its own byte, and one the code page lacks (named by a
    // reference in the page) becomes a numeric character reference.
    // libtidy's own Windows-1252 or ASCII output would damage the page: it
    // drops such characters, or writes the curly quotes, dashes and euro signs
    // of scripts and <% %> blocks, which it copies as they stand, as control
    // characters.
    // A page that starts with a UTF-16 mark is cleaned as UTF-16, as a
    // browser reads it, also where its UTF-16 is broken (ScannableBytes).
    const TextEncoding encoding = Utf16MarkOf(page).value_or(EncodingOf(page));
    result.brokenPlaces = CountBrokenUtf16Places(page);
    const bool decoded = encoding != TextEncoding::Utf8 && encoding != TextEncoding::Utf8Bom;
    if (encoding == TextEncoding::Windows1252)
        page = DecodeWindows1252(page).toUtf8();
    else if (decoded)
        page = ScannableBytes(page);
    if (!run.Check(page))
        return tidyFailure(run.Errors(), QStringLiteral("HTML Tidy could not clean this page."));
    page = QByteArray();   // libtidy holds the page now: the bytes read are let go

    // Written as libtidy produces it, as a plain program does; a page in
    // another encoding once libtidy is done, encoded back.
    bool produced = false;
    bool written = true;
    bool saved = false;
    result.error = writeInPieces(output, [&](const std::function<bool(const char*, qsizetype)>& write) {
        produced = true;
        if (!decoded) {
            saved = run.Save([&](const char* data, qsizetype size) { return written = write(data, size); });
            return saved;
        }
        QByteArray cleaned;
        saved = run.Save([&cleaned](const char* data, qsizetype size) {
            cleaned.append(data, size);
            return true;
        });
        if (!saved)
            return false;
        FileFormat format;
        format.encoding = encoding;
        format.verbatim = true;   // libtidy's line breaks, and nothing added at the end
        EncodeDocument(cleaned, format, [&](const char* data, qsizetype size) {
            if (written)
                written = write(data, size);
        });
        return written;
    });
    if (produced && !saved && written)   // libtidy failed, not the file
        return tidyFailure(run.Errors(), QStringLiteral("HTML Tidy could not clean this page."));
    result.errors = run.Errors();
    result.ok = result.error.ok();
    return result;
}
