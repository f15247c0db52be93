#include "editor/ImportExport.h"

#include "core/CommonDialog.h"
#include "core/LineBreaks.h"
#include "core/MenuLevels.h"
#include "core/Preferences.h"
#include "core/SafeWriter.h"
#include "core/TextControl.h"
#include "core/TextPositions.h"
#include "core/Ui.h"
#include "core/WaitCursor.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/RecentFiles.h"
#include "core/MenuItemNames.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace {


QString folderOf(const QString& path)
{
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void focusActiveText()
{
    if (DocumentWindow* active = ActiveForm())
        active->textControl()->setFocus();
}

// The import and insert dialogs take one existing file.
constexpr int kOneExistingFile = CommonDialog::OFN_FILEMUSTEXIST | CommonDialog::OFN_PATHMUSTEXIST
                                 | CommonDialog::OFN_HIDEREADONLY;

// The main window's Open dialog for one existing file; after Cancel the
// focus goes back to the active document.
bool chooseFileToImport(const QString& title, const char* filter)
{
    CommonDialog& dialog = MainCommonDialog();
    dialog.CancelError = true;
    dialog.DialogTitle = title;
    dialog.FileName.clear();
    dialog.Filter = QString::fromLatin1(filter);
    dialog.FilterIndex = 2;
    dialog.Flags = kOneExistingFile;
    dialog.InitDir = prefs.WorkingDirectory;
    if (dialog.ShowOpen())
        return true;
    focusActiveText();
    ApplyMenuSystem(prefs.MenuSystem);
    return false;
}

// A new, maximised document window holding the text.
DocumentWindow* openWindowWithText(const QString& caption, const QString& text, TextEncoding encoding, bool modified)
{
    WaitCursor wait;
    DocumentWindow* form = CreateDocumentWindow();
    const int n = form->Tag();
    form->ShowInState(false);
    form->setCaption(caption.isEmpty() ? QStringLiteral("Untitled:%1").arg(n) : caption);
    form->textControl()->setEditorFont(prefs.FontName, EditorFontSize());
    ApplyMenuSystem(prefs.MenuSystem, form);
    form->setEncoding(encoding);
    form->textControl()->setText(text);
    // Before the page is shown: a key typed meanwhile is a change of the user's.
    form->SetModified(modified);
    if (prefs.ColorTags == 1)
        ColorizeNewText(*form);
    form->ShowInState(false);
    form->textControl()->setVisible(true);
    return form;
}

} // namespace

// ---- conversions -----------------------------------------------------------

QString TextFileToPage(const QString& text)
{
    QString page = text;
    page.replace(u'>', QStringLiteral("&gt;"));
    page.replace(u'<', QStringLiteral("&lt;"));
    return TextPositions::NormalizeLineBreaks(page, QStringLiteral("<BR>\r\n"));
}

QString ConvertLineEnds(const QString& text, QChar lineEnd)
{
    QString converted = text;
    converted.replace(lineEnd, kCrLf);
    return converted;
}

QString ExportFileText(const QString& text, const QString& kind, bool keptAsRead)
{
    const QChar lineEnd = kind == QLatin1String("Mac") ? u'\r' : u'\n';
    QString out;
    out.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const qsizetype lineBreak = LineBreaks::LengthAt(text, i)) {
            // CR LF, a lone CR and a lone LF (a text kept with its own line breaks) are each one line break.
            i += lineBreak - 1;
            out += lineEnd;
        } else {
            out += c;
        }
    }
    if (!keptAsRead)
        out += lineEnd;
    return out;
}

QByteArray ExportBrokenUtf16(const QByteArray& page, const QString& kind)
{
    const std::optional<TextEncoding> mark = Utf16MarkOf(page);
    if (!mark)
        return page;
    const bool big = *mark == TextEncoding::Utf16Be;
    const char16_t lineEnd = kind == QLatin1String("Mac") ? u'\r' : u'\n';
    const auto unitAt = [&page, big](qsizetype i) {
        const auto first = static_cast<unsigned char>(page[i]);
        const auto second = static_cast<unsigned char>(page[i + 1]);
        return static_cast<char16_t>(big ? first << 8 | second : second << 8 | first);
    };
    QByteArray out;
    out.reserve(page.size());
    out.append(page.constData(), 2);
    const qsizetype n = page.size();
    qsizetype i = 2;
    for (; i + 1 < n; i += 2) {
        const char16_t unit = unitAt(i);
        if (unit != u'\r' && unit != u'\n') {
            out.append(page.constData() + i, 2);
            continue;
        }
        // CR LF is one line break.
        if (unit == u'\r' && i + 3 < n && unitAt(i + 2) == u'\n')
            i += 2;
        const char high = static_cast<char>(lineEnd >> 8);
        const char low = static_cast<char>(lineEnd & 0xFF);
        out.append(big ? high : low).append(big ? low : high);
    }
    // An odd last byte stays as it is.
    if (i < n)
        out.append(page[i]);
    return out;
}

QByteArray EncodeForDocument(const QString& text, TextEncoding encoding)
{
    bool representable = true;
    const QByteArray bytes = EncodeText(text, encoding, &representable);
    return representable ? bytes : EncodeText(text, TextEncoding::Utf8);
}

WriteResult WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    // A protected file is not replaced through a new one: the writer refuses it.
    return WriteFileSafely(path, bytes);
}

QString WriteErrorText(const WriteResult& result)
{
    return QStringLiteral("Error encountered while trying to open file.\r\n") + FileErrorFor(result).detail;
}

// ---- Import Text File ---------------------------------------------------------

void ChooseAndImportTextFile()
{
    if (!chooseFileToImport(QStringLiteral("Open"), kImportTextFilter))
        return;
    const QString file = MainCommonDialog().FileName;
    ImportTextFile(file);
    prefs.WorkingDirectory = folderOf(file);
}

void ImportTextFile(const QString& file)
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    if (!ReadTextFile(file, &text, &encoding)) {
        if (!TellNameIsNotUtf8(file))
            Ui::MsgBox(QStringLiteral("Can't open file: ") + file);
        return;
    }
    openWindowWithText(QString(), TextFileToPage(text), encoding, true);
}

// ---- Open Mac file and Open UNIX file --------------------------------------------

void ImportForeignFile(const QString& kind)
{
    const bool mac = kind == QLatin1String("Mac");
    if (!chooseFileToImport(QStringLiteral("Import"), mac ? kOpenMacFilter : kOpenUnixFilter))
        return;
    const QString file = MainCommonDialog().FileName;
    if (IsDocumentOpen(file, false)) {
        Ui::MsgBox(QStringLiteral("Document is already open."));
        return;
    }
    OpenConvertedFile(file, mac ? QChar(u'\r') : QChar(u'\n'));
    RecordRecentFile(file);
    prefs.WorkingDirectory = folderOf(file);
}

DocumentWindow* OpenConvertedFile(const QString& file, QChar lineEnd)
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    const FileStamp stamp = StampOf(file);
    if (!ReadTextFile(file, &text, &encoding)) {
        if (!TellNameIsNotUtf8(file))
            Ui::MsgBox(QStringLiteral("Can't open file: ") + file);
        return nullptr;
    }
    // A page template opens as a new untitled page.
    const bool isTemplate = file.right(3).toUpper() == QLatin1String("CVT");
    DocumentWindow* form = openWindowWithText(isTemplate ? QString() : file, ConvertLineEnds(text, lineEnd),
                                     isTemplate ? TextEncoding::Utf8 : encoding, false);
    if (!isTemplate)
        form->setDiskStamp(stamp);
    return form;
}

// ---- Save As Mac or UNIX format -------------------------------------------------------

void ExportFile(DocumentWindow& form, const QString& kind)
{
    CommonDialog& dialog = MainCommonDialog();
    dialog.DialogTitle = kind == QLatin1String("Mac") ? QStringLiteral("Save Mac File As...") : QStringLiteral("Save UNIX File As...");
    dialog.FileName.clear();
    dialog.Filter = QString::fromLatin1(kExportFilter);
    dialog.FilterIndex = 2;
    // An existing file is replaced only when the user says so, as Save As does.
    dialog.Flags = CommonDialog::OFN_OVERWRITEPROMPT;
    if (!dialog.ShowSave()) {
        form.textControl()->setFocus();
        return;
    }
    // A page that a window shows (this one above all) is not written over:
    // the window would later save its own text over the export, or the other way.
    if (DocumentWindowFor(dialog.FileName)) {
        Ui::MsgBox(QStringLiteral("Document is already open."));
        form.textControl()->setFocus();
        return;
    }
    // A character the document's encoding lacks: the question a save asks
    // (UTF-8, character references or nothing). The document keeps its
    // encoding whatever the answer: only the copy is written so.
    const QByteArray text = form.textControl()->Utf8Text();
    FileFormat format;
    format.encoding = form.Encoding();
    if (!ConfirmEncodingForSave(text, format)) {
        form.textControl()->setFocus();
        return;
    }
    format.verbatim = true;   // the export's own line breaks, nothing added at the end
    const bool keptAsRead = form.Format().verbatim;
    WriteResult written;
    {
        WaitCursor wait;
        QByteArray bytes;
        // A page in broken UTF-16, which the editor holds as its bytes read
        // as Windows-1252: its UTF-16 line breaks are converted, not the CR
        // and LF bytes of that reading (which would make each of them two).
        if (keptAsRead && format.encoding == TextEncoding::Windows1252) {
            const QByteArray page = EncodeDocument(text, format);
            if (Utf16MarkOf(page))
                bytes = ExportBrokenUtf16(page, kind);
        }
        if (bytes.isNull())
            bytes = EncodeDocument(ExportFileText(Utf8ToText(text), kind, keptAsRead).toUtf8(), format);
        written = WriteWholeFile(dialog.FileName, bytes);
    }
    if (!written.ok())
        Ui::MsgBox(WriteErrorText(written), MbExclamation, QStringLiteral("Open Error"));
    form.textControl()->setFocus();
}

// ---- Insert File ------------------------------------------------------------------

void InsertFileAtCaret(DocumentWindow& form)
{
    CommonDialog& dialog = MainCommonDialog();
    dialog.DialogTitle = QStringLiteral("Insert File...");
    dialog.Filter = QString::fromLatin1(kInsertFileFilter);
    dialog.FilterIndex = 3;
    dialog.Flags = kOneExistingFile;
    if (!dialog.ShowOpen()) {
        form.textControl()->setFocus();
        return;
    }
    const QString path = dialog.FileName;
    // Opened for reading only: a name that does not exist creates nothing.
    // Only a regular file is read: a device, a named pipe or a file too large
    // to hold is refused.
    QByteArray bytes;
    const ReadResult read = ReadRegularFile(path, &bytes);
    if (read.problem == ReadProblem::NotFound || read.problem == ReadProblem::NoPermission
        || read.problem == ReadProblem::IsFolder) {
        TellNameIsNotUtf8(path);
        form.textControl()->setFocus();
        return;
    }
    if (!read.ok()) {
        Ui::MsgBox(QStringLiteral("Error encountered while trying to open file.  File could be too large or not a text file.")
                       + QStringLiteral("\r\n") + ReadProblemText(read, path),
                   MbExclamation, QStringLiteral("Open Error"));
        form.textControl()->setFocus();
        return;
    }
    form.textControl()->setSelText(DecodeText(bytes).text);
    form.textControl()->setFocus();
}

// ---- menu items ---------------------------------------------------------------------

void BuildImportExportItems(DocumentWindow& form)
{
    QMenu* menu = form.fileMenu();
    form.AddItem(menu, MenuItem::InsertFile, QStringLiteral("&Insert File..."), [&form] { InsertFileAtCaret(form); });
    QMenu* sub = form.AddSubmenu(menu, MenuItem::ImportExportMenu, QStringLiteral("I&mport/Export"));
    form.AddItem(sub, MenuItem::OpenMacFile, QStringLiteral("Open &Mac file..."), [] { ImportForeignFile(QStringLiteral("Mac")); });
    form.AddItem(sub, MenuItem::OpenUnixFile, QStringLiteral("&Open UNIX file..."), [] { ImportForeignFile(QStringLiteral("UNIX")); });
    form.AddSeparator(sub);
    form.AddItem(sub, MenuItem::ImportTextFile, QStringLiteral("Import &Text File..."), [] { ChooseAndImportTextFile(); });
    form.AddSeparator(sub);
    form.AddItem(sub, MenuItem::SaveAsMacFormat, QStringLiteral("Save As M&ac format..."), [&form] { ExportFile(form, QStringLiteral("Mac")); });
    form.AddItem(sub, MenuItem::SaveAsUnixFormat, QStringLiteral("&Save As UNIX format..."), [&form] { ExportFile(form, QStringLiteral("UNIX")); });
}
