#include "editor/DocumentFiles.h"

#include "core/AppHost.h"
#include "core/CommonDialog.h"
#include "core/MenuLevels.h"
#include "core/Preferences.h"
#include "core/RichTextBox.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WaitCursor.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"
#include "editor/RecentFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

int OpenFilterIndex = 0;

namespace {

QString folderOf(const QString& path)
{
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

FileError FileErrorFor(int number)
{
    FileError error;
    error.number = number;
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
    if (!error.ok())
        error.detail = result.problem == WriteProblem::ReadOnlyFile ? QStringLiteral("Read-only file.  File not saved.")
                                                                    : WriteFailureText(result);
    return error;
}

FileError FileErrorFor(const ReadResult& result, const QString& path)
{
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
    QString message = QStringLiteral("Error# ") + QStringLiteral(" %1").arg(error.number) + QStringLiteral(": ") + error.description;
    if (!error.detail.isEmpty())
        message += QStringLiteral("\r\n") + error.detail;
    return message;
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
    if (result.error.ok())
        result.utf8 = DecodeDocument(bytes, &result.format, &result.notes);
    return result;
}

FileError WriteDocumentFile(const QString& path, QByteArrayView utf8, const FileFormat& format, const WriteOptions& options)
{
    // A read-only file stays as it is: the writer never replaces it through a new file.
    SafeFileWriter file(path, options);
    if (file.Open()) {
        bool written = true;
        EncodeDocument(utf8, format, [&](const char* data, qsizetype size) {
            if (written && !file.Write(data, size))
                written = false;
        });
        if (written)
            file.Commit();
    }
    return FileErrorFor(file.Result());
}

FileError WriteDocumentFile(const QString& path, const QString& text, TextEncoding& encoding, const WriteOptions& options)
{
    const QByteArray utf8 = text.toUtf8();
    if (CountUnrepresentable(utf8, encoding) > 0)
        encoding = TextEncoding::Utf8;
    FileFormat format;
    format.encoding = encoding;
    return WriteDocumentFile(path, utf8, format, options);
}

bool ConfirmReplacingChangedFile(const Form2& form, const QString& file)
{
    const FileStamp& known = form.DiskStamp();
    // Only a save over the window's own file, under this name or another.
    if (!known.exists || form.IsUntitled() || DocumentWindowFor(file) != &form)
        return true;
    const FileStamp now = StampOf(file);
    // A file that is gone loses nothing when it is written anew.
    if (!now.exists || now == known)
        return true;
    return Ui::MsgBox(file + QStringLiteral(" has been changed by another program since it was opened. "
                                            "Replace it with this document?"),
                      MbYesNo | MbExclamation)
           == MbYes;
}

bool ConfirmEncodingForSave(QByteArrayView utf8, FileFormat& format)
{
    char32_t first = 0;
    if (CountUnrepresentable(utf8, format.encoding, &first) == 0)
        return true;
    const QString character = QString::fromUcs4(&first, 1);
    const QString reference = QStringLiteral("&#%1;").arg(static_cast<uint>(first));
    const int answer = Ui::MsgBox(
        QStringLiteral("This document is saved in the Windows-1252 encoding, which cannot hold some of its "
                       "characters (the first is \"%1\").\r\n\r\n"
                       "Yes: save the document as UTF-8.\r\n"
                       "No: keep Windows-1252 and write those characters as character references (%2).\r\n"
                       "Cancel: do not save.")
            .arg(character, reference),
        MbYesNoCancel | MbExclamation);
    if (answer == MbCancel)
        return false;
    if (answer == MbYes)
        format.encoding = TextEncoding::Utf8;
    return true;
}

QString OpeningNotes(const FileFormat& format, const FileNotes& notes)
{
    QStringList said;
    if (notes.mixedLineEnds) {
        static const char* const kinds[] = {"CR LF", "LF", "CR"};
        said << QStringLiteral("This file mixes kinds of line break; it will be saved with %1, the kind of its first.")
                    .arg(QString::fromLatin1(kinds[static_cast<int>(format.lineEnd)]));
    }
    if (format.encoding == TextEncoding::Windows1252)
        said << QStringLiteral("This file is not valid UTF-8; it was read as Windows-1252 and will be saved so.");
    return said.join(QStringLiteral("  "));
}

CommonDialog& MainCommonDialog()
{
    static CommonDialog dialog;
    return dialog;
}

// ---- opening -----------------------------------------------------------

void CloseReplaceableFirstWindow()
{
    Form2* active = ActiveForm();
    if (active && !Documents().Slot(active->Tag()).Modified && active->Caption().toLower() == QLatin1String("untitled:1"))
        active->FileClose_Click();
}

void OpenDocumentsDialog()
{
    CommonDialog& dialog = MainCommonDialog();
    dialog.CancelError = true;
    dialog.DialogTitle = QStringLiteral("Open");
    dialog.FileName.clear();
    dialog.Flags = CommonDialog::OFN_ALLOWMULTISELECT | CommonDialog::OFN_EXPLORER;
    dialog.Filter = QString::fromLatin1(kDocumentFilter);
    dialog.FilterIndex = OpenFilterIndex != 0 ? OpenFilterIndex : 2;
    dialog.InitDir = prefs.WorkingDirectory;
    if (!dialog.ShowOpen()) {
        ApplyMenuSystem(prefs.MenuSystem);
        return;
    }
    OpenFilterIndex = dialog.FilterIndex;

    for (const QString& file : dialog.FileNames()) {
        shared.FileToOpen = file;
        if (IsDocumentOpen(file, false)) {
            Ui::MsgBox(QStringLiteral("Document is already open."));
            return;
        }
        CloseReplaceableFirstWindow();
        OpenDocumentFile(file);
        RecordRecentFile(file);
        prefs.WorkingDirectory = folderOf(file);
        if (Form2* active = ActiveForm())
            active->RichTextBox1->setFocus();
    }
    Form2* active = ActiveForm();
    if (active && active->Caption().toLower().endsWith(QLatin1String(".css")))
        ShowStyleManagerFor(*active, 3);
}

Form2* OpenDocumentFile(const QString& file)
{
    if (!QFileInfo::exists(file)) {
        Ui::MsgBox(QStringLiteral("Document doesn't exist"));
        return nullptr;
    }
    if (IsDocumentOpen(file, true))
        return ActiveForm();
    // Only a regular file is read, and not one too large to hold: a device,
    // a named pipe or a folder is refused without waiting on it.
    QByteArray bytes;
    FileStamp stamp;
    const FileError error = ReadFileBytes(file, &bytes, &stamp);
    if (!error.ok()) {
        QString message = QStringLiteral(" %1 Can't open file: %2").arg(error.number).arg(file);
        if (!error.detail.isEmpty())
            message += QStringLiteral("\r\n") + error.detail;
        Ui::MsgBox(message);
        return nullptr;
    }
    WaitCursor wait;
    Form2* form = CreateDocumentWindow();
    const int n = form->Tag();
    const bool normal = prefs.RTFCascaded == 1;
    form->ShowInState(normal);
    const bool isTemplate = file.right(3).toUpper() == QLatin1String("CVT");
    form->setCaption(isTemplate ? QStringLiteral("Untitled:%1").arg(n) : file);
    RichTextBox* box = form->RichTextBox1;
    box->setEditorFont(prefs.FontName, EditorFontSize());
    // Every new document window follows the menu level, opened ones too.
    ApplyMenuSystem(prefs.MenuSystem, form);

    // The file's bytes go to the control in one pass (decoded on the way when
    // they need it) and are let go at once. The window shows the page before
    // the rest of it is coloured, each line coloured before it is shown or wrapped.
    FileNotes notes;
    box->BeginText(bytes.size());
    const qsizetype size = bytes.size();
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
    form->setFormat(isTemplate ? FileFormat{} : format);
    if (!isTemplate)
        form->setDiskStamp(stamp);
    box->EndText();
    if (prefs.ColorTags == 1)
        ColorizeNewText(*form);
    // Setting the text counted as a change; the document is as on disk.
    form->SetModified(false);
    form->ShowInState(normal);
    box->setVisible(true);
    if (!isTemplate) {
        const QString said = OpeningNotes(format, notes);
        if (!said.isEmpty())
            Host().SetStatusText(said);
        if (notes.binary)
            Ui::MsgBox(QStringLiteral("This file looks like a binary file: it holds NUL bytes. Every byte is kept, "
                                      "and saving writes them back as they are."),
                       MbExclamation);
    }
    return form;
}

// ---- saving ------------------------------------------------------------

QString GetSaveAsFileName()
{
    CommonDialog& dialog = MainCommonDialog();
    dialog.CancelError = true;
    dialog.DialogTitle = QStringLiteral("Save As");
    dialog.FileName.clear();
    dialog.Flags = CommonDialog::OFN_OVERWRITEPROMPT;
    dialog.Filter = QString::fromLatin1(kDocumentFilter);
    dialog.FilterIndex = 2;
    dialog.InitDir = shared.LastSaveFolder;
    if (!dialog.ShowSave())
        return QString();
    shared.LastSaveFolder = folderOf(dialog.FileName);
    return dialog.FileName;
}

bool SaveDocumentWindow(Form2& form, const QString& file)
{
    if (file.isEmpty())
        return false;
    // Saved over a file that another window shows, one of the two would
    // later save over the other.
    if (Form2* other = DocumentWindowFor(file); other && other != &form) {
        Ui::MsgBox(QStringLiteral("Document is already open."));
        return false;
    }
    RichTextBox* box = form.RichTextBox1;
    if (!ConfirmReplacingChangedFile(form, file))
        return false;
    FileFormat format = form.Format();
    if (!ConfirmEncodingForSave(box->Utf8View(), format))
        return false;
    FileError error;
    {
        WaitCursor wait;
        // The control's own bytes: nothing edits them while the file is written.
        error = WriteDocumentFile(file, box->Utf8View(), format);
    }
    if (!error.ok()) {
        // The message says why and that the file on disk was left as it was.
        Ui::MsgBox(FileErrorMessage(error), MbExclamation);
        if (error.number == 75)
            box->setFocus();
        return false;
    }
    form.setFormat(format);
    form.setCaption(file);
    form.setDiskStamp(StampOf(file));
    form.SetModified(false);
    RecordRecentFile(file);
    Host().RefreshFileList();
    return true;
}

bool SaveDocumentAs(const QString& file)
{
    Form2* active = ActiveForm();
    return active && SaveDocumentWindow(*active, file);
}

bool Form2::SaveFileOnUnload(const QString& file)
{
    const bool saved = SaveDocumentWindow(*this, file);
    RichTextBox1->setFocus();
    return saved;
}

void FileSave_Click(Form2& form)
{
    const QString file = form.IsUntitled() ? GetSaveAsFileName() : form.Caption();
    // A save that happened clears the modified state, and the Save button follows.
    if (!file.isEmpty())
        SaveDocumentWindow(form, file);
}

void FileSaveAs_Click(Form2& form)
{
    const QString file = GetSaveAsFileName();
    if (!file.isEmpty())
        SaveDocumentWindow(form, file);
}
