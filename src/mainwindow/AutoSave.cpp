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
        TextEncoding encoding = form->Encoding();   // a copy: the document keeps its own
        if (WriteDocumentFile(BackupPathFor(form->Caption()), form->RichTextBox1->Text(), encoding).ok())
            ++written;
    }
    return written;
}
