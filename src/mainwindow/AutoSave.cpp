#include "mainwindow/AutoSave.h"

#include "core/DocumentHost.h"
#include "core/Folders.h"
#include "core/TextControl.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"

#include <QFileInfo>
#include <QSet>

bool AutoSaveTick(int& counter, int interval)
{
    ++counter;
    if (interval <= 0 || counter < interval)
        return false;
    counter = 0;
    return true;
}

QString BackupPathFor(const QString& caption)
{
    const QString prefix = QStringLiteral("Backup of ");
    if (IsUntitledCaption(caption)) {
        // "Untitled:3" holds no folder, and a colon has no place in a file name.
        QString name = caption;
        for (QChar& c : name)
            if (c == u':' || c == u'/' || c == u'\\')
                c = u' ';
        return UserDataPath(prefix + name.simplified() + QStringLiteral(".htm"));
    }
    const qsizetype slash = caption.lastIndexOf(u'/');
    return caption.left(slash + 1) + prefix + caption.mid(slash + 1);
}

namespace {
QSet<QString>& linksTold()
{
    static QSet<QString> paths;
    return paths;
}
} // namespace

void ResetBackupWarnings()
{
    linksTold().clear();
}

int SaveBackupCopies()
{
    int written = 0;
    for (QWidget* window : HostDocuments().DocumentWindowsInOrder()) {
        auto* form = qobject_cast<DocumentWindow*>(window);
        if (!form || !form->IsModified())
            continue;
        // The copy is written as a save would write the file, with its line
        // breaks; a character the file's encoding lacks makes the copy UTF-8,
        // so that no character is lost and nothing is asked.
        FileFormat format = form->Format();
        const QByteArray utf8 = form->textControl()->Text().toUtf8();
        if (CountUnrepresentable(utf8, format.encoding) > 0)
            format.encoding = TextEncoding::Utf8;
        // "Backup of <name>" is a name of the program's beside the user's
        // file: a symbolic link under it is refused, never followed.
        const QString path = BackupPathFor(form->Caption());
        WriteOptions options;
        options.fixedName = true;
        if (WriteDocumentFile(path, utf8, format, options).ok()) {
            ++written;
            linksTold().remove(path);
        } else if (QFileInfo(path).isSymLink() && !linksTold().contains(path)) {
            // Any other failure is skipped without a word, as backups always
            // were; a planted link is told once, not at every pass.
            linksTold().insert(path);
            Ui::MsgBox(QStringLiteral("The backup copy of ") + form->Caption() + QStringLiteral(" was not written: ")
                           + path + QStringLiteral(" is a symbolic link, and Corvane does not write through a link "
                                                   "of this name."),
                       MbExclamation);
        }
    }
    return written;
}
