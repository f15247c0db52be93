#include "mainwindow/AutoSave.h"

#include "core/AppHost.h"
#include "core/Folders.h"
#include "core/RichTextBox.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"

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

int SaveBackupCopies()
{
    int written = 0;
    for (QWidget* window : Host().DocumentWindowsInOrder()) {
        auto* form = qobject_cast<Form2*>(window);
        if (!form || !Documents().Slot(form->Tag()).Modified)
            continue;
        // The copy is written as a save would write the file, with its line
        // breaks; a character the file's encoding lacks makes the copy UTF-8,
        // so that no character is lost and nothing is asked.
        FileFormat format = form->Format();
        const QByteArray utf8 = form->RichTextBox1->Text().toUtf8();
        if (CountUnrepresentable(utf8, format.encoding) > 0)
            format.encoding = TextEncoding::Utf8;
        if (WriteDocumentFile(BackupPathFor(form->Caption()), utf8, format).ok())
            ++written;
    }
    return written;
}
