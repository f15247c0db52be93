#include "editor/DocumentFiles.h"

#include "core/AppHost.h"
#include "core/CommonDialog.h"
#include "core/MenuLevels.h"
#include "core/Preferences.h"
#include "core/RichTextBox.h"
#include "core/SharedState.h"
#include "core/TextPositions.h"
#include "core/Ui.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"
#include "editor/RecentFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

int OpenFilterIndex = 0;

namespace {

// The hourglass for the length of a scope.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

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

QString DocumentTextFromFileText(const QString& fileText)
{
    QString text = TextPositions::NormalizeLineBreaks(fileText);
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text;
}

DocumentFile ReadDocumentFile(const QString& path)
{
    DocumentFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = errorForRead(file);
        return result;
    }
    const DecodedText decoded = DecodeText(file.readAll());
    result.text = DocumentTextFromFileText(decoded.text);
    result.encoding = decoded.encoding;
    return result;
}

FileError WriteDocumentFile(const QString& path, const QString& text, TextEncoding& encoding)
{
    const QFileInfo target(path);
    // A read-only file stays as it is: replacing it through a new file would
    // get round its protection.
    // The mode bits, not only access(): a file without write permission is
    // read-only even for a user whom the system would let write it.
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.exists() && (!target.isWritable() || target.isDir() || !(target.permissions() & writeBits)))
        return FileErrorFor(75);
    bool representable = true;
    QByteArray bytes = EncodeText(text + QStringLiteral("\r\n"), encoding, &representable);
    if (!representable) {
        encoding = TextEncoding::Utf8;
        bytes = EncodeText(text + QStringLiteral("\r\n"), encoding);
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return errorForWrite(path, file);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return errorForWrite(path, file);
    return {};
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
    const DocumentFile read = ReadDocumentFile(file);
    if (!read.error.ok()) {
        Ui::MsgBox(QStringLiteral(" %1 Can't open file: %2").arg(read.error.number).arg(file));
        return nullptr;
    }
    if (!AnyDocumentsOpen())
        Host().EnableDocumentButtons();
    WaitCursor wait;
    const int n = FindFreeDocumentSlot();
    auto* form = new Form2(n);
    Documents().SetWindow(n, form);
    form->Form_Load();
    const bool normal = prefs.RTFCascaded == 1;
    form->ShowInState(normal);
    const bool isTemplate = file.right(3).toUpper() == QLatin1String("CVT");
    form->setCaption(isTemplate ? QStringLiteral("Untitled:%1").arg(n) : file);
    form->RichTextBox1->setEditorFont(prefs.FontName, EditorFontSize());
    // Every new document window follows the menu level, opened ones too.
    ApplyMenuSystem(prefs.MenuSystem, form);
    form->setEncoding(isTemplate ? TextEncoding::Utf8 : read.encoding);
    form->RichTextBox1->setText(read.text);
    if (prefs.ColorTags == 1)
        ColorizeDocument(*form);
    // Setting the text counted as a change; the document is as on disk.
    form->SetModified(false);
    form->ShowInState(normal);
    form->RichTextBox1->setVisible(true);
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
    TextEncoding encoding = form.Encoding();
    FileError error;
    {
        WaitCursor wait;
        error = WriteDocumentFile(file, form.RichTextBox1->Text(), encoding);
    }
    if (!error.ok()) {
        QString message = QStringLiteral("Error# ") + QStringLiteral(" %1").arg(error.number) + QStringLiteral(": ") + error.description;
        if (error.number == 75)
            message += QStringLiteral("\r\nRead-only file.  File not saved.");
        Ui::MsgBox(message, MbExclamation);
        if (error.number == 75)
            form.RichTextBox1->setFocus();
        return false;
    }
    form.setEncoding(encoding);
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
