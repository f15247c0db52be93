/*
 * Fills the shortcut bar from a fixed table of groups and items, and carries out a clicked item by
 * its key. LoadShortcutBar builds the Help, Tables, Forms, Scripting and Custom groups in that
 * order. Custom is therefore the fifth group, the one LoadCustomButtons refills from the stored
 * custom buttons. RunShortcutItem compares keys without regard to case. Help items and the
 * web-sites page work with no document open; everything else needs one, and either inserts a
 * snippet from ShortcutTagPair, opens a dialog or inserts a stored custom button. Items tied to a
 * dialog name are marked with it so the dialog catalogue sees them.
 */
#include "mainwindow/ShortcutBarItems.h"

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Folders.h"
#include "core/HelpHost.h"
#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/Runtime.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/ShortcutBar.h"

#include <QAction>
#include <QList>

namespace {

// One bar item: its key, the caption shown (leading spaces indent it in small mode), its image
// key, and a dialog name that is empty for items that open none.
struct ItemSpec {
    const char* key;
    const char* caption;
    const char* image;
    QString dialog;   // the window the item opens, for the catalogue
};

struct GroupSpec {
    const char* key;
    // 0 for large pictures above the captions, 1 for small pictures beside them, as
    // ShortcutBar::SetDisplayMode takes it.
    int mode;
    QList<ItemSpec> items;
};

const QList<GroupSpec>& groupTable()
{
    // Built once on the first call. The group order here fixes the bar positions, and
    // LoadCustomButtons relies on Custom ending up fifth.
    static const QList<GroupSpec> groups = {
        {"Help", 0,
         {{"HowToUse", "How to use Corvane", "HowToUse", {}},
          {"HowToCreate", "How to create a Web page", "createWebPage", {}},
          {"HowToUpload", "How to upload your Web page to the Internet", "Upload", {}},
          {"HTMLReference", "HTML Reference", "HTMLreference", {}},
          {"HelpfulWebSites", "Helpful Web Sites", "WebSites", {}}}},
        {"Tables", 1,
         {{"TD", "  Table Data <TD>", "table", {}},
          {"TR", "  Table Row <TR>", "table", {}},
          {"TH", "  Table Heading <TH>", "table", {}},
          {"TABLE", "  Table <TABLE>", "table", {}},
          {"TableWizard", "  Table Wizard...", "formWizard", DialogName::TableWizard}}},
        {"Forms", 1,
         {{"Text input box", "  Text input box", "textbox", DialogName::FormWizard},
          {"Text area", "  Text area", "textarea", DialogName::FormWizard},
          {"Dropdown menu", "  Dropdown menu", "formSelect", DialogName::FormWizard},
          {"Password box", "  Password box", "password", DialogName::FormWizard},
          {"Checkbox", "  Checkbox", "checkbox", DialogName::FormWizard},
          {"Radio button", "  Radio button", "radio", DialogName::FormWizard},
          {"Image", "  Image", "image", DialogName::FormWizard},
          {"Hidden field", "  Hidden field", "hidden", DialogName::FormWizard},
          {"Submit button", "  Submit button", "button", DialogName::FormWizard},
          {"Reset button", "  Reset button", "button", DialogName::FormWizard},
          {"JavaScript button", "  JavaScript button", "button", DialogName::FormWizard},
          {"FormWizard", "  Form Wizard...", "formWizard", DialogName::FormWizard}}},
        {"Scripting", 1,
         {{"Script tags", " Script tags <SCRIPT>...", "scriptJS", DialogName::ScriptTags},
          {"JSFunction", " JavaScript function", "scriptJS", {}},
          {"JSIfElse", " JavaScript If...Else", "scriptJS", {}},
          {"JSForNext", " JavaScript For...Next", "scriptJS", {}},
          {"JSDoWhile", " JavaScript Do...While", "scriptJS", {}},
          {"JSswitch", " JavaScript Switch", "scriptJS", {}},
          {"ASP%", " <% %>", "scriptASP", {}},
          {"ASP%=", " <%= %>", "scriptASP", {}},
          {"IncludeFile", " <!--#include file", "scriptASP", {}}}},
        {"Custom", 1, {}},
    };
    return groups;
}

// Help items and their topics.
const QList<std::pair<const char*, int>> kHelpTopics = {
    {"HowToUse", 40}, {"HowToCreate", 10}, {"HowToUpload", 42}, {"HTMLReference", 33}};

// The form-field keys as the handler tests them, in field-type order.
const char* const kFieldKeys[] = {"Text Input box", "Text area",    "Dropdown menu", "Password box",
                                  "Checkbox",       "Radio button", "Image",         "Hidden field",
                                  "Submit button",  "Reset button", "JavaScript button"};

bool same(const QString& a, const char* b)
{
    // Case-insensitive, so the table's "Text input box" matches the "Text Input box" in
    // kFieldKeys.
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}


QString switchSnippet()
{
    const QStringList lines = {
        "switch(expression)", "{", "\tcase label1:", "\t\t", "\t\tbreak;", "", "\tcase label2:", "\t\t", "\t\tbreak;",
        "",                   "\tdefault:", "\t\t", "}"};
    // The lines are joined with kCrLf, and the empty entries give blank lines between the cases.
    return lines.join(kCrLf);
}

void insertCustomButton(const QString& key)
{
    namespace Buttons = SettingsKeys::CustomButtons;
    // mid(12) drops the 12-character "CustomButton" prefix, e.g. "CustomButton7" leaves "7" for
    // Val.
    const auto n = static_cast<long long>(Val(key.mid(12)));
    const Buttons::Button button = Buttons::StoredButton(n);
    const QString& start = button.startTag;
    const QString& end = button.endTag;
    // A button with no end tag inserts its start tag alone; otherwise both tags go in as a pair.
    if (end.isEmpty())
        InsertTag(start, true);
    else
        InsertTagPair(start, end, true);
    // Focus goes back to the active document after the click on the bar.
    FocusActiveDocument();
}

} // namespace

void LoadShortcutBar(ShortcutBar& bar)
{
    // The design's one group, "Default", stands first until the build ends.
    bar.AddGroup(1, QStringLiteral("Default"), QStringLiteral("Default"));
    // position tracks the group just added: 2 for Help through 6 for Custom, while Default holds
    // position 1.
    int position = 1;
    for (const GroupSpec& group : groupTable()) {
        ++position;
        const QString key = QString::fromLatin1(group.key);
        // Each group's caption is its table key.
        bar.AddGroup(position, key, key);
        bar.SetDisplayMode(position, group.mode);
        int item = 0;
        for (const ItemSpec& spec : group.items) {
            // Items are appended at 1, 2, 3 and so on. A null action means the position was
            // refused, and then no dialog name is set.
            QAction* action = bar.AddItem(position, ++item, QString::fromLatin1(spec.key), QString::fromLatin1(spec.caption));
            if (action && !spec.dialog.isEmpty())
                Dialogs::SetNameOf(action, spec.dialog);
        }
        // The second pass counts from 1 again, so each image lands on the item added in the same
        // order. Mode 0 groups take large images, the others small ones.
        item = 0;
        for (const ItemSpec& spec : group.items) {
            if (group.mode == 0)
                bar.SetLargeImage(position, ++item, QString::fromLatin1(spec.image));
            else
                bar.SetSmallImage(position, ++item, QString::fromLatin1(spec.image));
        }
    }
    // Removing Default shifts every group up by one, leaving Help at 1 and Custom at 5; current_
    // stays 1, which is now Help.
    bar.RemoveGroup(1);
    bar.SetCurrentGroup(1);
}

void LoadCustomButtons(ShortcutBar& bar)
{
    // Custom's position once LoadShortcutBar has removed Default.
    constexpr int kCustom = 5;
    bar.ClearItems(kCustom);
    // The Add item is tied to the Preferences dialog, which RunShortcutItem opens for it.
    if (QAction* add = bar.AddItem(kCustom, 1, QStringLiteral("Add custom button"), QStringLiteral(" Add custom button...")))
        Dialogs::SetNameOf(add, DialogName::Preferences);
    bar.SetSmallImage(kCustom, 1, QStringLiteral("customAdd"));
    // Counting down and always inserting at 2 leaves the buttons in ascending order after the Add
    // item. With buttons 3 and 7 stored, 7 goes in first, then 3 goes in at 2 and pushes 7 to 3,
    // giving Add, 3, 7.
    for (int n = 20; n >= 1; --n) {
        const QString name = SettingsKeys::CustomButtons::StoredButton(n).name;
        // Stored buttons with an empty name are skipped, so the numbers in the list can have gaps.
        if (name.isEmpty())
            continue;
        bar.AddItem(kCustom, 2, QStringLiteral("CustomButton%1").arg(n), name);
        // Position 2 is the item just inserted.
        bar.SetSmallImage(kCustom, 2, QStringLiteral("button"));
    }
}

std::optional<ShortcutPair> ShortcutTagPair(const QString& key)
{
    // The returned tags use the list's spelling, so a key "td" gives "<TD>" and "</TD>".
    for (const char* tag : {"TD", "TR", "TH", "TABLE"})
        if (same(key, tag))
            return ShortcutPair{QStringLiteral("<%1>").arg(QLatin1String(tag)), QStringLiteral("</%1>").arg(QLatin1String(tag))};
    // The start texts below end with a line break, an opening brace, another line break and a tab,
    // so each ends on an indented line inside the braces.
    const QString crLfBrace = kCrLf + QStringLiteral("{") + kCrLf + QStringLiteral("\t");
    if (same(key, "JSFunction"))
        return ShortcutPair{QStringLiteral("function functionName()") + crLfBrace, kCrLf + QStringLiteral("}")};
    if (same(key, "JSIfElse"))
        return ShortcutPair{QStringLiteral("if (condition)") + crLfBrace,
                            kCrLf + QStringLiteral("} else if {") + kCrLf + kCrLf + QStringLiteral("} else {") + kCrLf + kCrLf
                                + QStringLiteral("}")};
    if (same(key, "JSForNext"))
        return ShortcutPair{QStringLiteral("for (var i = startvalue; i <= maxvalue; i++)") + crLfBrace, kCrLf + QStringLiteral("}")};
    if (same(key, "JSDoWhile"))
        return ShortcutPair{QStringLiteral("do {") + kCrLf + QStringLiteral("\t"), kCrLf + QStringLiteral("} while(condition)")};
    // The whole switch skeleton is the start text, and the end text is empty.
    if (same(key, "JSswitch"))
        return ShortcutPair{switchSnippet(), QString()};
    if (same(key, "ASP%"))
        return ShortcutPair{QStringLiteral("<%"), QStringLiteral("%>")};
    if (same(key, "ASP%="))
        return ShortcutPair{QStringLiteral("<%="), QStringLiteral("%>")};
    if (same(key, "IncludeFile"))
        return ShortcutPair{QStringLiteral("<!--#include file=\""), QStringLiteral("\" -->")};
    // Keys with no snippet, such as the form and dialog items, fall through to RunShortcutItem's
    // later branches.
    return std::nullopt;
}

std::optional<int> ShortcutFieldType(const QString& key)
{
    // The index in kFieldKeys is the field type, e.g. "Checkbox" gives 4.
    for (int n = 0; n < int(std::size(kFieldKeys)); ++n)
        if (same(key, kFieldKeys[n]))
            return n;
    return std::nullopt;
}

void RunShortcutItem(const QString& key, const QString& groupKey)
{
    // Checked before the open-document test, so the Preferences dialog opens even with no
    // document.
    if (same(key, "Add custom button")) {
        // Not modal: the Preferences dialog on its custom-buttons page.
        Dialogs::Open(DialogName::Preferences, DialogArg::Mode(3));
        return;
    }
    // Help items need no document; the active form, if any, records the topic before the help host
    // shows it.
    for (const auto& [helpKey, topic] : kHelpTopics) {
        if (same(key, helpKey)) {
            if (DocumentWindow* form = ActiveForm())
                form->HelpContextID = topic;
            HostHelp().ShowHelpTopic(topic);
            return;
        }
    }
    if (same(key, "HelpfulWebSites")) {
        Ui::OpenFile(ResourcePath(QStringLiteral("helpfulsites.html")));
        return;
    }
    // Everything below needs an open document; with none open, the click does nothing.
    if (!AnyDocumentsOpen())
        return;
    // Set only inside the chain below when the key names a form field. That branch does nothing
    // itself and leaves the dialog to the check after the chain, which opens it only for the Forms
    // group.
    std::optional<int> fieldType;
    // Snippets are tried first, so a key that has one never reaches the later branches. The last
    // branch takes any key that begins with "CustomButton" in any case as a stored button.
    if (const std::optional<ShortcutPair> pair = ShortcutTagPair(key))
        InsertTagPair(pair->start, pair->end, false);
    else if (same(key, "TableWizard"))
        Dialogs::Open(DialogName::TableWizard);
    else if ((fieldType = ShortcutFieldType(key)))
        ;
    else if (same(key, "FormWizard"))
        Dialogs::Open(DialogName::FormWizard);
    else if (same(key, "Script tags"))
        Dialogs::Open(DialogName::ScriptTags);
    else if (key.left(12).compare(QLatin1String("CustomButton"), Qt::CaseInsensitive) == 0)
        insertCustomButton(key);
    // A form-field item opens the form-field dialog straight on its type.
    if (fieldType && same(groupKey, "Forms"))
        Dialogs::Open(DialogName::FormWizard, DialogArg::Mode(*fieldType));
}
