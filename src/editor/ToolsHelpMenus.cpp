// The document window's Tools and Help menus.

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/HelpHost.h"
#include "core/TextControl.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/HtmlStripper.h"
#include "editor/InsertMenus.h"
#include "editor/MenuItems.h"
#include "core/MenuItemNames.h"

#include <QFileInfo>
#include <QMenu>
#include <QUrl>

// Entries appear in the order added; the lambdas capture form by reference, so they are valid only
// while the window lives.
void BuildToolsMenu(DocumentWindow& form)
{
    QMenu* menu = form.toolsMenu();
    form.AddItem(menu, MenuItem::RefreshTagColors, QStringLiteral("&Refresh Tag Colors"), [&form] { RefreshTagColors(form); },
                 QKeySequence(Qt::Key_F2));
    form.AddItem(menu, MenuItem::RepeatLastCommand, QStringLiteral("Repeat &Last Command"), [] { RepeatLastTags(); },
                 QKeySequence(Qt::Key_F9));
    // This entry is named by a plain string rather than a MenuItem constant.
    DialogItem(form, menu, QStringLiteral("HTMLCnvrt"), QStringLiteral("Co&nvert to HTML List/Table..."), DialogName::ConvertText);
    form.AddSeparator(menu);
    // Both outside programs share one dialog; the argument chooses the graphics program or the FTP
    // client.
    DialogItem(form, menu, MenuItem::OpenGraphicsApplication, QStringLiteral("Open &Graphics Application"), DialogName::RunOutsideProgram,
               {}, QVariant(DialogArg::GraphicsProgram), QKeySequence(Qt::Key_F7));
    DialogItem(form, menu, MenuItem::OpenFtpClient, QStringLiteral("Open &FTP Client"), DialogName::RunOutsideProgram,
               {}, QVariant(DialogArg::FTP), QKeySequence(Qt::Key_F8));
    form.AddSeparator(menu);
    // The entry runs VerifyLinks and is passed to NamedItem with the name of the SiteManager
    // dialog that VerifyLinks opens.
    NamedItem(form.AddItem(menu, MenuItem::CheckLinks, QStringLiteral("&Check Links..."), [&form] { VerifyLinks(form); }),
              DialogName::SiteManager);
    DialogItem(form, menu, MenuItem::SpellCheck, QStringLiteral("&Spellcheck..."), DialogName::SpellCheck);
    form.AddItem(menu, MenuItem::StripTags, QStringLiteral("HTML S&tripper"), [&form] { RunHtmlStripper(form); });
    DialogItem(form, menu, MenuItem::SiteManager, QStringLiteral("Site &Quorvel Site Manager..."), DialogName::SiteManager);
    DialogItem(form, menu, MenuItem::ValidateHtml, QStringLiteral("&Validate HTML..."), DialogName::ValidatorWizard);
    DialogItem(form, menu, MenuItem::WebPageStatistics, QStringLiteral("&Web page statistics..."), DialogName::StatisticsWizard);
}

void VerifyLinks(DocumentWindow& form)
{
    // Links are checked against the saved file's folder, so a window whose caption begins with
    // "Untitled" in any case is refused with a message.
    if (form.Caption().left(8).toUpper() == QLatin1String("UNTITLED")) {
        Ui::MsgBox(QStringLiteral("File must be saved before verifying links."));
        return;
    }
    // CurrentFolder gets the file's folder with a trailing slash before the site manager opens in
    // link-check mode for that file.
    shared.CurrentFolder = QFileInfo(form.Caption()).absolutePath() + u'/';
    Dialogs::Open(DialogName::SiteManager, DialogArg::SiteCheck(form.Caption()));
}

// Indices 0, 1, 2, 6 and 7 open help topics; 3 and 9 open a web page after a confirmation; every
// other index does nothing here, since 4 and 8 are separators and 5 opens its wizard itself.
void OpenHelpItem(DocumentWindow& form, int index)
{
    // -1 marks an index with no topic, and the index < 8 test keeps the lookup inside the table.
    const int topics[] = {0, 40, 42, -1, -1, -1, 10, 33};
    if (index >= 0 && index < 8 && topics[index] >= 0) {
        // The window keeps the topic: a later F1 in it opens the same page.
        form.HelpContextID = topics[index];
        HostHelp().ShowHelpTopic(form.HelpContextID);
        return;
    }
    if (index == 3 || index == 9) {
        const QString question = index == 3 ? QStringLiteral("You must be connected to the Internet to use this function.")
                                            : QStringLiteral("You must be connected to the Internet to check for updates.");
        // Answering No returns the focus to the text.
        if (Ui::MsgBox(question + QStringLiteral("\r\n\r\nWould you like to continue?"), MbYesNo) == MbYes)
            Ui::OpenUrl(QUrl(index == 3 ? QStringLiteral("http://www.corvane.example/submit.html")
                                        : QStringLiteral("http://www.corvane.example/update.html?prog=CV&ver=") + QStringLiteral(CORVANE_VERSION)));
        else
            form.textControl()->setFocus();
    }
}

void BuildHelpMenu(DocumentWindow& form)
{
    QMenu* menu = form.helpMenu();
    // Each entry calls OpenHelpItem with its own index, so the indices here must match the topics
    // table there.
    auto item = [&form, menu](int index, const QString& caption) {
        form.AddItem(menu, MenuItem::Numbered(MenuItem::HelpItem, index), caption, [&form, index] { OpenHelpItem(form, index); });
    };
    item(0, QStringLiteral("&Contents..."));
    item(1, QStringLiteral("How to &use Corvane..."));
    item(2, QStringLiteral("How to Upload to the &Web"));
    item(3, QStringLiteral("&Submit your Web page to Search engines..."));
    // Separators take the numbers 4 and 8 so that the entries keep the indices OpenHelpItem
    // expects.
    form.AddSeparator(menu, MenuItem::Numbered(MenuItem::HelpItem, 4));
    // NewBlankDocument is handed to DialogItem as an extra action for the wizard entry.
    DialogItem(form, menu, MenuItem::Numbered(MenuItem::HelpItem, 5), QStringLiteral("&Beginner Wizard..."), DialogName::BeginnerWizard,
               [] { NewBlankDocument(); });
    item(6, QStringLiteral("&Tutorial..."));
    item(7, QStringLiteral("&HTML Glossary..."));
    form.AddSeparator(menu, MenuItem::Numbered(MenuItem::HelpItem, 8));
    item(9, QStringLiteral("Chec&k for update..."));
    DialogItem(form, menu, MenuItem::Numbered(MenuItem::HelpItem, 10), QStringLiteral("&About..."), DialogName::AboutBox);
}
