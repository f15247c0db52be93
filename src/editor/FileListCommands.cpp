#include "editor/FileListCommands.h"

#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"
#include "editor/RecentFiles.h"

void OpenListedFile(const QString& path, bool replaceUntouchedFirst)
{
    if (replaceUntouchedFirst)
        CloseReplaceableFirstWindow();
    OpenDocumentFile(path);
    RecordRecentFile(path);
    Form2* active = ActiveForm();
    if (active && active->Caption().right(4).toLower() == QLatin1String(".css"))
        ShowStyleManagerFor(*active, 1);
}
