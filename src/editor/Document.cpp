#include "editor/Document.h"

#include "core/AppHost.h"
#include "core/TextControl.h"
#include "core/WaitCursor.h"

#include <QFileInfo>
#include <QWidget>

Document::Document(TextControl* text, QObject* parent)
    : QObject(parent)
    , textBox(text)
{
    setObjectName(QStringLiteral("Document"));
}

void Document::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    // Another file: what was known of the old one's stamp no longer holds.
    diskStamp_ = FileStamp();
    caption_ = caption;
    emit captionChanged(caption);
}

bool Document::IsUntitled() const
{
    return IsUntitledCaption(caption_);
}

qsizetype Document::FileSize() const
{
    // What a save adds to the text: the byte order mark and the final line break.
    return textBox->MeasuredText() + EncodedDocumentSize(QByteArrayView(), format_);
}

// The size read-out counts the bytes a save would write: the text control
// measures each edit in the file's encoding and line breaks.
void Document::SetFormat(const FileFormat& format)
{
    format_ = format;
    // A text kept with its file's line breaks takes new ones of the file's first kind.
    textBox->setTypedLineBreak(format_.verbatim ? format_.lineEnd : LineEnd::CrLf);
    // The text's own bytes, or the bytes of the encoding and its line
    // breaks; the byte order mark and the final line break are added apart.
    const bool isUtf8 = format_.encoding == TextEncoding::Utf8 || format_.encoding == TextEncoding::Utf8Bom;
    const bool sameBytes = isUtf8 && (format_.verbatim || format_.lineEnd == LineEnd::CrLf);
    if (sameBytes) {
        textBox->setTextMeasure({});
        return;
    }
    FileFormat piece = format_;
    piece.finalBreak = false;
    const qsizetype mark = ByteOrderMarkSize(piece.encoding);
    textBox->setTextMeasure([piece, mark](QByteArrayView utf8) { return EncodedDocumentSize(utf8, piece) - mark; });
}

void Document::SetModified(bool modified)
{
    modified_ = modified;
    emit modifiedChanged(modified);
}

void Document::MarkClosed()
{
    if (closed_)
        return;
    closed_ = true;
    emit closed();
}

bool Document::ShowsFile(const QString& file) const
{
    if (caption_ == file)
        return true;
    if (IsUntitled())
        return false;
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (!canonical.isEmpty() && QFileInfo(caption_).canonicalFilePath() == canonical)
        return true;
    // A hard link is another name of the file in another entry: the file's
    // identity tells it, as it tells the save lock.
    return IsOneFileOnDisk(caption_, file);
}

// ---- opening -----------------------------------------------------------

FileNotes Document::LoadBytes(QByteArray&& bytes, const FileStamp& stamp, bool asNewPage)
{
    TextControl* box = textBox;
    FileNotes notes;
    const qsizetype size = bytes.size();
    box->BeginText(size);
    const FileFormat format = DecodeDocument(
        bytes,
        [box, size](const char* data, qsizetype length) {
            if (data)
                box->AppendText(data, length);
            else
                box->BeginText(size);
        },
        &notes);
    bytes = QByteArray();
    // A template opens as a new page.
    SetFormat(asNewPage ? FileFormat{} : format);
    if (!asNewPage)
        diskStamp_ = stamp;
    box->EndText();
    return notes;
}

FileError Document::Reload()
{
    QByteArray bytes;
    FileStamp stamp;
    const FileError error = ReadFileBytes(caption_, &bytes, &stamp);
    if (!error.ok())
        return error;
    {
        WaitCursor wait;
        LoadBytes(std::move(bytes), stamp, false);
    }
    // Setting the text counted as a change; the document is as on disk.
    SetModified(false);
    return error;
}

// ---- saving ------------------------------------------------------------

SaveOutcome Document::Save(const QString& file, const SaveAnswers& answers)
{
    SaveOutcome outcome;
    if (file.isEmpty()) {
        outcome.kind = SaveOutcome::NoFile;
        return outcome;
    }
    // Saved over a file that another window shows, one of the two would
    // later save over the other.
    if (Document* other = DocumentShowing(file); other && other != this) {
        outcome.kind = SaveOutcome::ShownByAnotherDocument;
        return outcome;
    }
    WaitCursor wait;
    TextControl* box = textBox;
    FileFormat format = format_;
    switch (answers.lacking) {
    case SaveAnswers::Lacking::Ask:
        if (CountUnrepresentable(box->Utf8View(), format.encoding, &outcome.lacking) > 0) {
            outcome.kind = SaveOutcome::EncodingLacksCharacter;
            return outcome;
        }
        break;
    case SaveAnswers::Lacking::SaveAsUtf8:
        format.encoding = TextEncoding::Utf8;
        break;
    case SaveAnswers::Lacking::WriteReferences:
        break;
    }
    // The save path of every file read before (Quick View's too): another
    // instance saving this file finishes first, and its new file is then
    // what the test of a change on disk finds. Only a save over the
    // document's own file, under this name or another, asks about one.
    const bool ownFile = !IsUntitled() && DocumentShowing(file) == this;
    // The control's own bytes: nothing edits them while the file is written.
    const StampedWrite written = WriteOverStamp(
        file, [&](const WriteOptions& options) { return WriteDocumentBytes(file, box->Utf8View(), format, options); },
        ownFile ? diskStamp_ : FileStamp{},
        answers.replaceChangedFile);
    switch (written.kind) {
    case StampedWrite::Written:
        break;
    case StampedWrite::SavedByAnotherInstance:
        outcome.kind = SaveOutcome::SavedByAnotherInstance;
        return outcome;
    case StampedWrite::ChangedOnDisk:
        outcome.kind = SaveOutcome::ChangedOnDisk;
        return outcome;
    case StampedWrite::Failed:
        // The file on disk was left as the result says.
        outcome.kind = SaveOutcome::Failed;
        outcome.write = written.write;
        return outcome;
    }
    SetFormat(format);
    SetCaption(file);
    diskStamp_ = written.stamp;
    SetModified(false);
    emit saved(file);
    return outcome;
}

// ---- finding documents ---------------------------------------------------

Document* DocumentOf(QWidget* window)
{
    return window ? window->findChild<Document*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

Document* DocumentShowing(const QString& file)
{
    // The same file under another name is the same document: two windows on
    // one file would save over each other.
    for (QWidget* window : Host().DocumentWindowsInOrder()) {
        Document* document = DocumentOf(window);
        if (document && document->ShowsFile(file))
            return document;
    }
    return nullptr;
}

bool IsUntitledCaption(const QString& caption)
{
    return caption.left(8) == QLatin1String("Untitled");
}
