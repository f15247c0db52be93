// The buttons of the page properties dialog.

#include "page/BGCOLOR.h"

#include "core/AppHost.h"
#include "core/CFile.h"
#include "core/RichTextBox.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "page/Metatags.h"
#include "site/SiteFiles.h"

#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace PageProperties;

// Copies the colour fields from another web page; an empty path from the browser returns with
// nothing changed.
void BGCOLOR::Command4_Click()
{
    CFile file;
    const QString path = file.BrowseForFile(CFile::WebPages);
    if (path.isEmpty())
        return;
    // Read byte for byte: the colours are plain ASCII whatever the encoding.
    const std::optional<QByteArray> bytes = DiskFiles().Read(path);
    if (!bytes) {
        Ui::MsgBox(u"Can't open file: "_s + path);
        return;
    }
    // fromLatin1 turns each byte into one character, so no byte sequence is rejected or dropped
    // whatever the page's encoding.
    const std::optional<PageColors> colors = ColorsOfOtherPage(QString::fromLatin1(*bytes));
    if (!colors) {
        Ui::MsgBox(u"No colors in this HTML document."_s);
        return;
    }
    setColorFields(colors->bgColor, colors->text, colors->link, colors->vlink, colors->alink);
}

void BGCOLOR::Command3_Click()
{
    // The metatags window opens with this dialog as its parent, and focus then goes to Command2,
    // whose click accepts.
    Metatags::Open(this);
    Command2->setFocus();
}

void BGCOLOR::Command2_Click()
{
    accept();
}

void BGCOLOR::Command1_Click()
{
    reject();
}

void BGCOLOR::Command6_Click()
{
}

void BGCOLOR::done(int result)
{
    // done runs for accept and reject alike, so EditTagMode returns to 0 however the dialog
    // closes.
    shared.EditTagMode = 0;
    QDialog::done(result);
}
