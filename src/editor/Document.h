#pragma once
// One open document: its file (path, or the caption "Untitled:n" until it has
// one), the format its text goes back into the file with, the stamp of that
// file, and whether the text differs from it. The text itself is in the
// document window's text control, which the document reads and writes.
//
// The windows and menus follow a document through its signals: the main
// window's Save button its modified state, the window title its caption, the
// recent-file list and the side bar's file list its saves.

#include "core/RegularFile.h"
#include "core/TextCodec.h"
#include "editor/DocumentIO.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QWidget;
class TextControl;

// What a save came to: the file was written, the write failed, or the save
// was stopped before writing anything, refused or waiting for an answer.
struct SaveOutcome {
    enum Kind {
        Written,
        NoFile,                   // no file name was given
        Failed,                   // write says why, and what became of the file on disk
        ShownByAnotherDocument,   // another open document shows the file
        SavedByAnotherInstance,   // another instance kept saving the file all the while this save waited
        ChangedOnDisk,            // question: replace a file another program changed?
        EncodingLacksCharacter,   // question: the encoding cannot hold lacking (the first such character)
    };
    Kind kind = Written;
    WriteResult write;
    char32_t lacking = 0;
    bool written() const { return kind == Written; }
};

// The user's answers to the questions of a save, for the save that follows.
struct SaveAnswers {
    bool replaceChangedFile = false;
    // Characters the encoding lacks: ask, save the document as UTF-8, or keep
    // the encoding and write them as numeric character references.
    enum class Lacking { Ask, SaveAsUtf8, WriteReferences } lacking = Lacking::Ask;
};

class Document : public QObject {
    Q_OBJECT
public:
    // The document of the text control; its parent is the document window.
    Document(TextControl* text, QObject* parent);

    TextControl* Text() const { return textBox; }

    // The file's full path, or "Untitled:" and the slot number.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool IsUntitled() const;

    // How the text goes back into its file: the encoding, the kind of line
    // break and the final line break it was read with. New documents are
    // UTF-8 with CR LF line breaks.
    const FileFormat& Format() const { return format_; }
    void SetFormat(const FileFormat& format);
    // The bytes a save would write: the text in the file's encoding, with its line breaks.
    qsizetype FileSize() const;

    // The file's size and time when it was opened or last saved (none for
    // a new document): a save over a file changed since asks first.
    const FileStamp& DiskStamp() const { return diskStamp_; }
    void SetDiskStamp(const FileStamp& stamp) { diskStamp_ = stamp; }

    // Whether the text differs from the file. Typing sets it; opening,
    // reloading and saving clear it.
    bool IsModified() const { return modified_; }
    void SetModified(bool modified);

    // Set once, when the document's window has agreed to close.
    bool IsClosed() const { return closed_; }
    void MarkClosed();

    // True when the file is this document's file, under this name or another
    // one (a symbolic or hard link, "..", a doubled "/").
    bool ShowsFile(const QString& file) const;

    // Opening: hands a file's bytes to the text control in one pass, decoding
    // them on the way when they need it, and takes the file's format and
    // stamp; as a new page (a template) it keeps a new page's format and no
    // stamp. The bytes are let go at once. What the file held that the user
    // should hear of is returned. The modified state is left to the caller,
    // which may colour the text first.
    FileNotes LoadBytes(QByteArray&& bytes, const FileStamp& stamp, bool asNewPage);
    // Reads the document's own file again, dropping any changes; the text is
    // left uncoloured. The error when the file could not be read (the
    // document is unchanged then).
    FileError Reload();

    // Saves the text under the file and takes the file as the caption. Shows
    // nothing and asks nothing: a question stops the save before anything is
    // written, and the caller asks the user and saves again with the answer.
    // The checks come in this order: a file another document shows is
    // refused; a file another program changed since it was read or saved, and
    // an encoding that cannot hold a character of the text, are questions.
    // From the check of the file on, the file's save lock (core/SaveLock) is
    // held until the new file's stamp is taken: another instance's save of
    // the same file waits for this one and then finds the file changed.
    SaveOutcome Save(const QString& file, const SaveAnswers& answers = {});

signals:
    void modifiedChanged(bool modified);
    void captionChanged(const QString& caption);
    // After the text was written to the file, which is now the caption.
    void saved(const QString& file);
    void closed();

private:
    TextControl* textBox;
    QString caption_;
    FileFormat format_;
    FileStamp diskStamp_;
    bool modified_ = false;
    bool closed_ = false;
};

// The document of a document window (null for any other widget).
Document* DocumentOf(QWidget* window);
// The open document that shows the file, under this name or another one; null when none does.
Document* DocumentShowing(const QString& file);

// A document is untitled while the first eight characters of its caption are "Untitled".
bool IsUntitledCaption(const QString& caption);
