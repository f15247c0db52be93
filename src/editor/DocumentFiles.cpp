#include "editor/DocumentFiles.h"

#include "core/AppHost.h"
#include "core/CommonDialog.h"
#include "core/MenuLevels.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/RegularFile.h"
#include "core/Ui.h"
#include "core/WaitCursor.h"
#include "editor/Document.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/RecentFiles.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

int OpenFilterIndex = 0;

// ---- opening -----------------------------------------------------------

void CloseReplaceableFirstWindow()
{
    DocumentWindow* active = ActiveForm();
    if (active && !active->IsModified() && active->Caption().toLower() == QLatin1String("untitled:1"))
        active->closeWindow();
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
        if (IsDocumentOpen(file, false)) {
            Ui::MsgBox(QStringLiteral("Document is already open."));
            return;
        }
        CloseReplaceableFirstWindow();
        OpenDocumentFile(file);
        RecordRecentFile(file);
        prefs.WorkingDirectory = FolderOfFile(file);
        if (DocumentWindow* active = ActiveForm())
            active->textControl()->setFocus();
    }
    DocumentWindow* active = ActiveForm();
    if (active && active->Caption().toLower().endsWith(QLatin1String(".css")))
        ShowStyleManagerFor(*active, 3);
}

DocumentWindow* OpenDocumentFile(const QString& file)
{
    if (!QFileInfo::exists(file)) {
        if (!TellNameIsNotUtf8(file))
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
    DocumentWindow* form = CreateDocumentWindow();
    const int n = form->Tag();
    const bool normal = prefs.RTFCascaded == 1;
    form->ShowInState(normal);
    const bool isTemplate = file.right(3).toUpper() == QLatin1String("CVT");
    form->setCaption(isTemplate ? QStringLiteral("Untitled:%1").arg(n) : file);
    TextControl* box = form->textControl();
    box->setEditorFont(prefs.FontName, EditorFontSize());
    // Every new document window follows the menu level, opened ones too.
    ApplyMenuSystem(prefs.MenuSystem, form);

    // The file's bytes go to the control in one pass (decoded on the way when
    // they need it) and are let go at once. The window shows the page before
    // the rest of it is coloured, each line coloured before it is shown or wrapped.
    const FileNotes notes = form->document().LoadBytes(std::move(bytes), stamp, isTemplate);
    // Setting the text counted as a change; the document is as on disk. (A
    // key typed while the page is being shown is a change of the user's.)
    form->SetModified(false);
    if (prefs.ColorTags == 1)
        ColorizeNewText(*form);
    // The user closed it as it was first shown: there is no window to go on with.
    if (form->document().IsClosed())
        return nullptr;
    form->ShowInState(normal);
    box->setVisible(true);
    // What opening found is said of this file; a note left by a file opened
    // earlier ("not valid UTF-8") must not stand for this one.
    const QString said = isTemplate ? QString() : OpeningNotes(form->Format(), notes);
    Host().SetStatusText(said.isEmpty() ? QStringLiteral("Press F1 for Help") : said);
    if (!isTemplate) {
        if (notes.binary)
            Ui::MsgBox(QStringLiteral("This file looks like a binary file: it holds NUL bytes. Every byte is kept, "
                                      "and saving writes them back as they are."),
                       MbExclamation);
    }
    return form;
}

// ---- saving ------------------------------------------------------------

QString StillSavingMessage(const QString& file)
{
    return QStringLiteral("Another instance of Corvane is still saving ") + file
           + QStringLiteral(". This document has not been saved; save it again when that save has finished.");
}

bool AskToReplaceChangedFile(const QString& file)
{
    return Ui::MsgBox(file + QStringLiteral(" has been changed by another program since it was opened. "
                                            "Replace it with this document?"),
                      MbYesNo | MbExclamation)
           == MbYes;
}

bool SaveDocumentTo(Document& document, const QString& file)
{
    SaveAnswers answers;
    for (;;) {
        const SaveOutcome outcome = document.Save(file, answers);
        switch (outcome.kind) {
        case SaveOutcome::Written:
            return true;
        case SaveOutcome::NoFile:
            return false;
        case SaveOutcome::ShownByAnotherDocument:
            Ui::MsgBox(QStringLiteral("Document is already open."));
            return false;
        case SaveOutcome::SavedByAnotherInstance:
            Ui::MsgBox(StillSavingMessage(file), MbExclamation);
            return false;
        case SaveOutcome::Failed: {
            // The message says why and that the file on disk was left as it was.
            const FileError error = FileErrorFor(outcome.write);
            Ui::MsgBox(FileErrorMessage(error), MbExclamation);
            if (error.number == 75)
                document.Text()->setFocus();
            return false;
        }
        case SaveOutcome::ChangedOnDisk:
            if (!AskToReplaceChangedFile(file))
                return false;
            answers.replaceChangedFile = true;
            break;
        case SaveOutcome::EncodingLacksCharacter: {
            const int answer = AskHowToSaveLackingCharacter(outcome.lacking);
            if (answer == MbCancel)
                return false;
            answers.lacking = answer == MbYes ? SaveAnswers::Lacking::SaveAsUtf8 : SaveAnswers::Lacking::WriteReferences;
            break;
        }
        }
    }
}

bool SaveDocumentWindow(DocumentWindow& form, const QString& file)
{
    return SaveDocumentTo(form.document(), file);
}

bool SaveDocumentAs(const QString& file)
{
    DocumentWindow* active = ActiveForm();
    return active && SaveDocumentWindow(*active, file);
}

void SaveDocument(DocumentWindow& form)
{
    // A save that happened clears the modified state, and the Save button follows.
    const Document& document = form.document();
    SaveDocumentWindow(form, document.IsUntitled() ? GetSaveAsFileName() : document.Caption());
}

void SaveDocumentUnderNewName(DocumentWindow& form)
{
    SaveDocumentWindow(form, GetSaveAsFileName());
}

void OpenRecentFile(DocumentWindow& form, int index)
{
    QAction* item = form.Action(MenuItem::Numbered(MenuItem::RecentFile, index));
    if (!item)
        return;
    const QString file = item->data().toString();
    CloseReplaceableFirstWindow();
    OpenDocumentFile(file);
    DocumentWindow* active = ActiveForm();
    if (active)
        active->textControl()->setFocus();
    LoadRecentFileMenu();
    if (active && active->Caption().toLower().endsWith(QLatin1String(".css")))
        ShowStyleManagerFor(*active, 1);
}
