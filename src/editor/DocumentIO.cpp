/*
 * Turns the core's read and write results into the numbered file errors the user is shown, and
 * reads and writes document files through the core's file reader and safe writer. A save over a
 * file read before goes through WriteOverStamp. It takes the file's save lock, compares the file's
 * current stamp with the one known, and hands that stamp to the writer so it checks again just
 * before replacing the file. The encoding question, the opening notes and the Save As dialog sit
 * alongside it, and the last save folder is kept in shared state.
 */
#include "editor/DocumentIO.h"

#include "core/CommonDialog.h"
#include "core/SafeWriter.h"
#include "core/SaveLock.h"
#include "core/SharedState.h"
#include "core/Ui.h"

#include <QFileInfo>
#include <QStringList>

FileError FileErrorFor(int number)
{
    FileError error;
    error.number = number;
    // Number 0 keeps an empty description, so ok() holds; any number not listed gets the generic
    // text, never an empty one.
    switch (number) {
    case 0: break;
    case 53: error.description = QStringLiteral("File not found"); break;
    case 61: error.description = QStringLiteral("Disk full"); break;
    case 70: error.description = QStringLiteral("Permission denied"); break;
    case 71: error.description = QStringLiteral("Disk not ready"); break;
    case 75: error.description = QStringLiteral("Path/File access error"); break;
    case 76: error.description = QStringLiteral("Path not found"); break;
    default: error.description = QStringLiteral("Application-defined or object-defined error"); break;
    }
    return error;
}

FileError FileErrorFor(const WriteResult& result)
{
    FileError error = FileErrorFor(WriteErrorNumber(result));
    // A success gives number 0 and no detail; a read-only file gets the fixed sentence instead of
    // the writer's own text.
    if (!error.ok())
        error.detail = result.problem == WriteProblem::ReadOnlyFile ? QStringLiteral("Read-only file.  File not saved.")
                                                                    : WriteFailureText(result);
    return error;
}

FileError FileErrorFor(const ReadResult& result, const QString& path)
{
    // Only not-found and no-permission map to their own numbers with no detail; every other
    // problem becomes 75, with the reader's text naming the path.
    switch (result.problem) {
    case ReadProblem::None:
        return {};
    case ReadProblem::NotFound:
        return FileErrorFor(53);
    case ReadProblem::NoPermission:
        return FileErrorFor(70);
    default: {
        // A folder, a device, a pipe, a file too large to read.
        FileError error = FileErrorFor(75);
        error.detail = ReadProblemText(result, path);
        return error;
    }
    }
}

QString FileErrorMessage(const FileError& error)
{
    // The two literals leave two spaces after the mark: number 61 reads "Error#  61: Disk full".
    QString message = QStringLiteral("Error# ") + QStringLiteral(" %1").arg(error.number) + QStringLiteral(": ") + error.description;
    if (!error.detail.isEmpty())
        message += QStringLiteral("\r\n") + error.detail;
    return message;
}

bool TellNameIsNotUtf8(const QString& path)
{
    const QString said = UnencodableNameText(path);
    // An empty text means the name converts cleanly, so nothing is shown.
    if (said.isEmpty())
        return false;
    Ui::MsgBox(said);
    return true;
}

FileError ReadFileBytes(const QString& path, QByteArray* bytes, FileStamp* stamp)
{
    return FileErrorFor(ReadRegularFile(path, bytes, kLargestReadFile, stamp), path);
}

DocumentFile ReadDocumentFile(const QString& path)
{
    DocumentFile result;
    QByteArray bytes;
    result.error = ReadFileBytes(path, &bytes);
    // Decoding runs only on a good read; after an error utf8 stays empty and format and notes keep
    // their defaults.
    if (result.error.ok())
        result.utf8 = DecodeDocument(bytes, &result.format, &result.notes);
    return result;
}

FileError WriteDocumentFile(const QString& path, QByteArrayView utf8, const FileFormat& format, const WriteOptions& options)
{
    return FileErrorFor(WriteDocumentBytes(path, utf8, format, options));
}

StampedWrite WriteOverStamp(const QString& path, QByteArrayView bytes, const FileStamp& known, bool replaceChanged)
{
    // The write runs once, inside this call, so the lambda can hold the path by reference.
    return WriteOverStamp(
        path, [&path, bytes](const WriteOptions& options) { return WriteFileSafely(path, bytes, options); }, known,
        replaceChanged);
}

StampedWrite WriteOverStamp(const QString& path, const std::function<WriteResult(const WriteOptions&)>& write,
                            const FileStamp& known, bool replaceChanged)
{
    StampedWrite outcome;
    // Another instance saving this file finishes first: its new file is then
    // what the check finds.
    const SaveLock lock(path);
    // A busy lock ends the save before any stamp is read: nothing is written and no change is
    // reported.
    if (lock.Busy()) {
        outcome.kind = StampedWrite::SavedByAnotherInstance;
        return outcome;
    }
    // The file as this check finds it (gone, or as the stamp known, or as
    // the user agreed to replace it) is what the writer may replace: a
    // change made while the new bytes are written is one nobody saw.
    const FileStamp now = StampOf(path);
    // A file that did not exist when read, or that is gone now, is written without asking; only
    // two existing stamps that differ stop the save. Example: a file opened, then saved by another
    // program, with replaceChanged false, gives ChangedOnDisk.
    if (!replaceChanged && known.exists && now.exists && now != known) {
        outcome.kind = StampedWrite::ChangedOnDisk;
        return outcome;
    }
    WriteOptions options;
    // The writer compares against this fresh stamp, not the known one, so a change the user
    // already agreed to replace is not reported again.
    options.expected = now;
    outcome.write = write(options);
    // A change the writer meets at the last moment is reported like one found above, so callers
    // handle a single kind.
    if (outcome.write.problem == WriteProblem::ChangedOnDisk) {
        outcome.kind = StampedWrite::ChangedOnDisk;
        return outcome;
    }
    if (!outcome.write.ok()) {
        outcome.kind = StampedWrite::Failed;
        return outcome;
    }
    // The stamp of the bytes written, not of whatever the name holds by now:
    // another program may have written the file the moment it was in place.
    outcome.stamp = outcome.write.stamp;
    return outcome;
}

WriteResult WriteDocumentBytes(const QString& path, QByteArrayView utf8, const FileFormat& format, const WriteOptions& options)
{
    // A read-only file stays as it is: the writer never replaces it through a new file.
    SafeFileWriter file(path, options);
    if (file.Open()) {
        // After the first failed chunk the flag stops further writes, though the encoder still
        // runs to its end.
        bool written = true;
        EncodeDocument(utf8, format, [&](const char* data, qsizetype size) {
            if (written && !file.Write(data, size))
                written = false;
        });
        // Commit happens only when every chunk went through; otherwise Result reports the failure.
        if (written)
            file.Commit();
    }
    return file.Result();
}

FileError WriteDocumentFile(const QString& path, const QString& text, TextEncoding& encoding, const WriteOptions& options)
{
    const QByteArray utf8 = text.toUtf8();
    // One character the encoding lacks is enough to switch the caller's encoding to UTF-8, so the
    // caller learns what the file was written in.
    if (CountUnrepresentable(utf8, encoding) > 0)
        encoding = TextEncoding::Utf8;
    FileFormat format;
    format.encoding = encoding;
    return WriteDocumentFile(path, utf8, format, options);
}

bool ConfirmEncodingForSave(QByteArrayView utf8, FileFormat& format)
{
    char32_t first = 0;
    if (CountUnrepresentable(utf8, format.encoding, &first) == 0)
        return true;
    const int answer = AskHowToSaveLackingCharacter(first);
    if (answer == MbCancel)
        return false;
    // No leaves the format as it is, so the lacking characters are written as references.
    if (answer == MbYes)
        format.encoding = TextEncoding::Utf8;
    return true;
}

int AskHowToSaveLackingCharacter(char32_t first)
{
    const QString character = QString::fromUcs4(&first, 1);
    // The reference is decimal: U+0100 gives "&#256;".
    const QString reference = QStringLiteral("&#%1;").arg(static_cast<uint>(first));
    return Ui::MsgBox(
        QStringLiteral("This document is saved in the Windows-1252 encoding, which cannot hold some of its "
                       "characters (the first is \"%1\").\r\n\r\n"
                       "Yes: save the document as UTF-8.\r\n"
                       "No: keep Windows-1252 and write those characters as character references (%2).\r\n"
                       "Cancel: do not save.")
            .arg(character, reference),
        MbYesNoCancel | MbExclamation);
}

QString OpeningNotes(const FileFormat& format, const FileNotes& notes)
{
    QStringList said;
    if (notes.mixedLineEnds) {
        static const char* const kinds[] = {"CR LF", "LF", "CR"};
        // The line-end value, used as an index into kinds, picks the name shown.
        said << QStringLiteral("This file mixes kinds of line break; they are kept as they are, and a new one is %1, the kind of its first.")
                    .arg(QString::fromLatin1(kinds[static_cast<int>(format.lineEnd)]));
    }
    if (format.encoding == TextEncoding::Windows1252)
        said << QStringLiteral("This file is not valid UTF-8; it was read as Windows-1252 and will be saved so.");
    // Sentences are joined with two spaces; with no notes the result is empty.
    return said.join(QStringLiteral("  "));
}

CommonDialog& MainCommonDialog()
{
    // Made on first call and shared from then on, so whatever one caller sets stays until the next
    // caller sets it again.
    static CommonDialog dialog;
    return dialog;
}

QString FolderOfFile(const QString& path)
{
    // "/a/b/c.html" gives "/a/b" and then "/a/b/"; a root folder that already ends in "/" gets no
    // second one.
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString GetSaveAsFileName()
{
    CommonDialog& dialog = MainCommonDialog();
    dialog.CancelError = true;
    dialog.DialogTitle = QStringLiteral("Save As");
    // Each field this dialog relies on is set again here, because the Open dialog uses the same
    // object.
    dialog.FileName.clear();
    dialog.Flags = CommonDialog::OFN_OVERWRITEPROMPT;
    dialog.Filter = QString::fromLatin1(kDocumentFilter);
    dialog.FilterIndex = 2;
    dialog.InitDir = shared.LastSaveFolder;
    // A cancel returns empty and leaves LastSaveFolder as it was.
    if (!dialog.ShowSave())
        return QString();
    shared.LastSaveFolder = FolderOfFile(dialog.FileName);
    return dialog.FileName;
}
