#include "editor/OutsidePrograms.h"

#include "core/BrowserLaunch.h"
#include "core/CommonDialog.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SafeWriter.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>

namespace {
namespace Apps = SettingsKeys::Apps;

// The preview copies live as long as the program: they belong to an object
// of the application, which removes them as it goes.
class PreviewCopies : public QObject {
public:
    using QObject::QObject;
    ~PreviewCopies() override { RemoveAll(); }
    void RemoveAll()
    {
        for (const QString& file : std::as_const(files))
            QFile::remove(file);
        files.clear();
    }
    QStringList files;
};

PreviewCopies* previewCopies()
{
    static QPointer<PreviewCopies> holder;
    if (!holder) {
        holder = new PreviewCopies(qApp);
        holder->setObjectName(QStringLiteral("PreviewFiles"));
    }
    return holder;
}

// A hidden name of its own in the folder, that no file has yet.
QString newPreviewName(const QString& folder)
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        QString name = QStringLiteral("/.crvntemp-");
        for (int i = 0; i < 8; ++i)
            name += QLatin1Char(digits[QRandomGenerator::global()->bounded(36)]);
        const QString path = folder + name + QStringLiteral(".htm");
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
            return path;
    }
}

// Writes the document's text and one CR LF, in its encoding, to a new hidden
// file of its own in the document's folder; "" when that is not possible
// (the user has been told).
QString writePreviewCopy(DocumentWindow& form)
{
    const QString folder = QFileInfo(form.Caption()).absolutePath();
    const QString path = newPreviewName(folder);
    WriteResult written;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool representable = true;
        const QString text = form.textControl()->Text() + QStringLiteral("\r\n");
        QByteArray bytes = EncodeText(text, form.Encoding(), &representable);
        if (!representable)
            bytes = EncodeText(text, TextEncoding::Utf8);
        // A name of the program's beside the user's files: never written through a link.
        WriteOptions options;
        options.fixedName = true;
        written = WriteFileSafely(path, bytes, options);
        QApplication::restoreOverrideCursor();
    }
    if (!written.ok()) {
        Ui::MsgBox(QStringLiteral("Error#  %1: ").arg(WriteErrorNumber(written)) + FileErrorFor(written).description
                   + QStringLiteral("\r\nThe page could not be written for the browser in ") + folder
                   + QStringLiteral("\r\n") + WriteFailureText(written));
        form.textControl()->setFocus();
        return QString();
    }
    previewCopies()->files.push_back(path);
    return path;
}

void focusDocument()
{
    if (DocumentWindow* form = ActiveForm())
        form->textControl()->setFocus();
}
} // namespace

void PreviewInBrowser(const QString& key)
{
    DocumentWindow* form = ActiveForm();
    if (!form || form->textControl()->Text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Open a document in order to link to browser."));
        return;
    }
    QString file;
    if (form->IsUntitled()) {
        Ui::MsgBox(QStringLiteral("Save the document in order to view it using a browser."));
        const QString name = GetSaveAsFileName();
        if (name.isEmpty() || !SaveDocumentAs(name)) {
            form->textControl()->setFocus();
            return;
        }
        file = form->Caption();
    } else if (form->IsModified()) {
        file = writePreviewCopy(*form);
        if (file.isEmpty())
            return;
    } else {
        file = form->Caption();
    }
    ShowFileInBrowser(key, file);
}

QStringList PreviewFiles()
{
    return previewCopies()->files;
}

void RemovePreviewFiles()
{
    previewCopies()->RemoveAll();
}

void RunHelperApp(const QString& kind)
{
    const bool ftp = kind.compare(QLatin1String("FTP"), Qt::CaseInsensitive) == 0;
    const QString key = ftp ? Apps::FTPClient : Apps::ImageMapper;
    const QString program = Apps::Program(key);
    if (!Apps::ProgramUnset(program)) {
        // The stored path is one program; an empty one starts nothing and asks nothing.
        if (!program.isEmpty() && !Ui::StartProgram(program))
            OfferProgramSettings(false);
        return;
    }
    Ui::MsgBox(ftp ? QStringLiteral("FTP Client statement not found in the Preferences.\r\n"
                                    "Select the file/path of the FTP Client you wish to use.")
                   : QStringLiteral("Graphics program statement not found in the Preferences.\r\n"
                                    "Select the file/path of the Graphics program you wish to use."));
    CommonDialog& dialog = MainCommonDialog();
    dialog.DialogTitle = ftp ? QStringLiteral("Select FTP Client...") : QStringLiteral("Select Grphics program...");
    dialog.Filter = kProgramsFilter;
    dialog.FilterIndex = 1;
    dialog.FileName.clear();   // no name left from the last Open narrows the list
    dialog.CancelError = true;
    // One program: a multiple choice left over from the Open dialog does not apply.
    dialog.Flags &= ~CommonDialog::OFN_ALLOWMULTISELECT;
    if (!dialog.ShowOpen()) {
        focusDocument();
        return;
    }
    const QString chosen = dialog.FileNames().value(0, dialog.FileName);
    Settings::Save(Apps::Section, key, chosen);
    (ftp ? prefs.FTPClient : prefs.ImageMapper) = chosen;
    if (!Ui::StartProgram(chosen))
        focusDocument();
}
