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
#include <QSaveFile>
#include <QStringList>
#include <cerrno>

int OpenFilterIndex = 0;

namespace {

FileError errorForRead(const QFile& file)
{
    if (!file.exists())
        return FileErrorFor(53);
    if (file.error() == QFileDevice::PermissionsError || !QFileInfo(file.fileName()).isReadable())
        return FileErrorFor(70);
    return FileErrorFor(75);
}

FileError errorForWrite(const QString& path, const QFileDevice& device)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return FileErrorFor(76);
    if (device.error() == QFileDevice::ResourceError || errno == ENOSPC)
        return FileErrorFor(61);
    return FileErrorFor(75);
}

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
    switch (number) {
    case 0: return {};
    case 53: return {53, QStringLiteral("File not found")};
    case 61: return {61, QStringLiteral("Disk full")};
    case 70: return {70, QStringLiteral("Permission denied")};
    case 71: return {71, QStringLiteral("Disk not ready")};
    case 75: return {75, QStringLiteral("Path/File access error")};
    case 76: return {76, QStringLiteral("Path not found")};
    default: return {number, QStringLiteral("Application-defined or object-defined error")};
    }
}

FileError ReadFileBytes(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return errorForRead(file);
    // One read into a block of the file's size; a file that grew meanwhile is read to its end.
    QByteArray data(file.size(), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const qint64 n = file.read(data.data() + got, data.size() - got);
        if (n < 0)
            return FileErrorFor(75);
        if (n == 0)
            break;
        got += n;
    }
    data.truncate(got);
    if (!file.atEnd())
        data += file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileErrorFor(75);
    *bytes = std::move(data);
    return {};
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

FileError WriteDocumentFile(const QString& path, QByteArrayView utf8, const FileFormat& format)
{
    const QFileInfo target(path);
    // A read-only file stays as it is: replacing it through a new file would
    // get round its protection.
    // The mode bits, not only access(): a file without write permission is
    // read-only even for a user whom the system would let write it.
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.exists() && (!target.isWritable() || target.isDir() || !(target.permissions() & writeBits)))
        return FileErrorFor(75);
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return errorForWrite(path, file);
    bool written = true;
    EncodeDocument(utf8, format, [&](const char* data, qsizetype size) {
        if (written && file.write(data, size) != size)
            written = false;
    });
    if (!written || !file.commit())
        return errorForWrite(path, file);
    return {};
}

FileError WriteDocumentFile(const QString& path, const QString& text, TextEncoding& encoding)
{
    const QByteArray utf8 = text.toUtf8();
    if (CountUnrepresentable(utf8, encoding) > 0)
        encoding = TextEncoding::Utf8;
    FileFormat format;
    format.encoding = encoding;
    return WriteDocumentFile(path, utf8, format);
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
    if (!QFileInfo(file).isFile()) {
        Ui::MsgBox(QStringLiteral("Document doesn't exist"));
        return nullptr;
    }
    if (IsDocumentOpen(file, true))
        return ActiveForm();
    QByteArray bytes;
    const FileError error = ReadFileBytes(file, &bytes);
    if (!error.ok()) {
        Ui::MsgBox(QStringLiteral(" %1 Can't open file: %2").arg(error.number).arg(file));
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
        QString message = QStringLiteral("Error# ") + QStringLiteral(" %1").arg(error.number) + QStringLiteral(": ") + error.description;
        if (error.number == 75)
            message += QStringLiteral("\r\nRead-only file.  File not saved.");
        Ui::MsgBox(message, MbExclamation);
        if (error.number == 75)
            box->setFocus();
        return false;
    }
    form.setFormat(format);
    form.setCaption(file);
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
