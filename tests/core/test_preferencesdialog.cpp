// The Preferences dialog, opened from View > Preferences of a running main
// window: what it shows from the store, what OK stores, and that Cancel
// stores nothing.

#include "ModalDialogSteps.h"
#include "MainWindowSession.h"
#include "GuiDriver.h"

#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/CustomMenuDialog.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/ChooseFolderDialog.h"
#include "core/NullAppHost.h"
#include "core/PreferencesDialog.h"
#include "core/PreferencesRules.h"
#include "core/Preferences.h"
#include "core/UpDown.h"
#include "core/MenuItemNames.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Reads one stored value with "<missing>" as the default, so a check can tell a key that was never
// written from one written empty.
QString stored(const char* section, const char* key)
{
    return Settings::Read(QString::fromLatin1(section), QString::fromLatin1(key), "<missing>");
}

// The category list has the focus when the dialog opens: the keys choose the page.
void chooseCategory(PreferencesDialog& form, int index)
{
    // The category list must have the focus because the keys go to the focused widget; Home moves
    // to entry 0 and each Down moves one entry, so index 3 takes three presses.
    QCOMPARE(Gui::focused(), static_cast<QWidget*>(Gui::child<QListWidget>(form, PreferencesDialog::CategoryList)));
    QTest::keyClick(Gui::focused(), Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(Gui::focused(), Qt::Key_Down);
    // Both the stack's page index and the page's visibility are checked, so the list is shown to
    // drive the pages.
    QCOMPARE(Gui::child<QStackedWidget>(form, PreferencesDialog::Pages)->currentIndex(), index);
    QVERIFY(Gui::child(form, PreferencesDialog::CategoryPage(index))->isVisible());
}

// A host that counts the rebuilds of the shortcut bar's custom buttons.
struct CountingHost : NullAppHost {
    int customButtonLoads = 0;
    void LoadCustomButtons() override { ++customButtonLoads; }
};

// The colour of the preview's text at a position.
std::int32_t previewColorAt(PreferencesDialog& form, const QString& text)
{
    TextControl* preview = Gui::child<TextControl>(form, PreferencesDialog::ColorPreview);
    // If text is absent, indexOf gives -1, the selection starts at 0 and the preview's first
    // character is read instead.
    const int at = static_cast<int>(preview->Text().indexOf(text));
    // One character is selected, starting one past where the text begins, and SelColor returns its
    // colour as a number.
    preview->setSelStart(at + 1);
    preview->setSelLength(1);
    return preview->SelColor();
}
} // namespace

// Each slot starts a main window session, drives the dialog inside a step run by the scripted
// handler, then checks what the settings store and prefs hold once the dialog has closed; cleanup
// stops the session.
class TestPreferencesDialog : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // Run by the scripted handler while the modal Preferences dialog is open; empty outside
    // openPreferences.
    std::function<void(PreferencesDialog&)> step;
    // Run inside the folder chooser when a browse button opens it; cleared in cleanup.
    std::function<void(ChooseFolderDialog&)> folderStep;

    // View > Preferences of the main window, or of the document window when one is open.
    void openPreferences(std::function<void(PreferencesDialog&)> inDialog)
    {
        step = std::move(inDialog);
        DocumentWindow* form = session.active();
        // With no open document, the main window's View item numbered 2 is used instead.
        QAction* item = form ? form->Action(MenuItem::Preferences) : session.window->FrameAction(MenuItem::Numbered(MenuItem::MainWindowViewItem, 2));
        QVERIFY(item && item->isEnabled());
        // trigger runs the modal dialog and returns only after the scripted handler has called
        // step and closed it, so step has to stay set until this call returns.
        item->trigger();
        step = {};
    }

private slots:
    void initTestCase()
    {
        // The handler shows the dialog active, runs the test's step and then hides it; hiding ends
        // the modal run even when the step pressed neither OK nor Cancel, and the dialog's result
        // is returned as its outcome.
        ui().onDialog(PreferencesDialog::WindowName, [this](QDialog& dialog) {
            Gui::showActive(dialog);
            if (step)
                step(static_cast<PreferencesDialog&>(dialog));
            dialog.hide();
            Gui::closedOver(dialog);
            return dialog.result();
        });
        // The folder chooser gets the same handling, without closedOver, with folderStep as its
        // step.
        ui().onDialog(ChooseFolderDialog::WindowName, [this](QDialog& dialog) {
            Gui::showActive(dialog);
            if (folderStep)
                folderStep(static_cast<ChooseFolderDialog&>(dialog));
            dialog.hide();
            return dialog.result();
        });
    }

    void init()
    {
        // Each test starts from fresh settings with StartNewDoc stored as "0", no open dialogs,
        // and no recorded messages or shown dialogs.
        TestEnvironment::current().resetSettings();
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        Dialogs::Clear();
        ui().messages.clear();
        ui().dialogsShown.clear();
    }

    void cleanup()
    {
        folderStep = {};
        // folderStep is cleared before the session stops, so a later test's chooser never runs a
        // leftover step.
        session.stop();
    }

    // Opening shows "Startup" alone with its entry selected; the eight
    // categories choose their pages; OK gives the focus to the document.
    void opensOnStartupAndOkGoesBackToTheDocument()
    {
        Settings::Save("Miscellaneous", "TipOfTheDay", "ON");
        session.start();
        // Clearing after start leaves only the dialogs opened from here on for the check after the
        // dialog.
        ui().dialogsShown.clear();   // the tip of the day was shown
        DocumentWindow* form = NewBlankDocument();
        openPreferences([](PreferencesDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Preferences"));
            QCOMPARE(Gui::child<QListWidget>(dialog, PreferencesDialog::CategoryList)->count(), 8);
            QCOMPARE(Gui::child<QListWidget>(dialog, PreferencesDialog::CategoryList)->item(6)->text(), QString("Previewers/Apps"));
            QCOMPARE(Gui::child<QListWidget>(dialog, PreferencesDialog::CategoryList)->currentRow(), 0);
            // The stored "ON" shows ticked; after OK it is stored back in lower case, "on".
            QVERIFY(Gui::child<QCheckBox>(dialog, PreferencesDialog::TipOfTheDayCheck)->isChecked());
            QVERIFY(Gui::child(dialog, PreferencesDialog::CategoryPage(0))->isVisible());
            for (size_t i = 1; i < 8; ++i)
                QVERIFY(!Gui::child(dialog, PreferencesDialog::CategoryPage(i))->isVisible());
            // Pages are visited from the last to the first; the focus is put back on the list
            // after each grab because chooseCategory requires it.
            for (int page = 7; page >= 0; --page) {
                chooseCategory(dialog, page);
                Steps::grab(dialog, QString("OptionsFrm-%1").arg(page));
                Gui::child<QListWidget>(dialog, PreferencesDialog::CategoryList)->setFocus();
            }
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(ui().dialogsShown, QStringList{PreferencesDialog::WindowName});
        // After OK the new document's text has the focus again and no dialog instance remains.
        QVERIFY(form->textControl()->hasFocus());
        QVERIFY(!PreferencesDialog::Instance());
        QCOMPARE(stored("Miscellaneous", "TipOfTheDay"), QString("on"));
    }

    void miscellaneousAutosave()
    {
        session.start();
        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 7);
            // With no AutoSave stored, the minutes box is empty and disabled; ticking fills in 10
            // and enables it.
            QVERIFY(!Gui::child<QCheckBox>(dialog, PreferencesDialog::AutoSaveCheck)->isChecked());
            QVERIFY(!Gui::child<QLineEdit>(dialog, PreferencesDialog::AutoSaveMinutesBox)->isEnabled());
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::AutoSaveMinutesBox)->text(), QString());
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::AutoSaveCheck));
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::AutoSaveMinutesBox)->text(), QString("10"));
            QVERIFY(Gui::child<QLineEdit>(dialog, PreferencesDialog::AutoSaveMinutesBox)->isEnabled());
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        // OK stores the minutes both in the settings and in prefs.AutoSave.
        QCOMPARE(stored("Miscellaneous", "AutoSave"), QString("10"));
        QCOMPARE(prefs.AutoSave, 10);

        // Reopened it shows the minutes; the spinner steps them; Cancel stores nothing.
        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 7);
            QVERIFY(Gui::child<QCheckBox>(dialog, PreferencesDialog::AutoSaveCheck)->isChecked());
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::AutoSaveMinutesBox)->text(), QString("10"));
            // The box is read-only, so the minutes change only through the up-down control: one
            // click on its up button gives 11.
            QVERIFY(Gui::child<QLineEdit>(dialog, PreferencesDialog::AutoSaveMinutesBox)->isReadOnly());
            Gui::click(Gui::child<UpDown>(dialog, PreferencesDialog::AutoSaveUpDown)->findChild<QToolButton*>(UpDown::UpButton));
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::AutoSaveMinutesBox)->text(), QString("11"));
            // Unticking empties the box; Escape then closes the dialog as Cancel, so the stored
            // value stays 10.
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::AutoSaveCheck));
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::AutoSaveMinutesBox)->text(), QString());
            QTest::keyClick(Gui::focused(), Qt::Key_Escape);
        });
        QCOMPARE(stored("Miscellaneous", "AutoSave"), QString("10"));
    }

    void overrideNeedsABrowser()
    {
        // A stored Browser with no Override key reads as not overridden: the box shows "default
        // browser" and is disabled along with its browse button.
        Settings::Save("Apps", "Browser", "/usr/bin/firefox");
        session.start();
        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 6);
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::BrowserBox)->text(), QString("default browser"));
            QVERIFY(!Gui::child<QLineEdit>(dialog, PreferencesDialog::BrowserBox)->isEnabled() && !Gui::child<QToolButton>(dialog, PreferencesDialog::BrowseBrowserButton)->isEnabled());
            QVERIFY(Gui::child<QLineEdit>(dialog, PreferencesDialog::PrintProgramBox)->isHidden());
            // Ticking Override empties the box and gives it the focus.
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::OverrideCheck));
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::BrowserBox)->text(), QString());
            QCOMPARE(Gui::focused(), static_cast<QWidget*>(Gui::child<QLineEdit>(dialog, PreferencesDialog::BrowserBox)));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
            // OK with Override on and an empty box shows this message and leaves the dialog open.
            QCOMPARE(ui().lastMessage(), QString("If you are overriding the default browser, you must enter the path and "
                                                 "filename of a different browser in the Browser #1 input box."));
            QVERIFY(dialog.isVisible());
            // Unticking brings back "default browser"; OK then closes the dialog and stores
            // Override "0" with that text as Browser.
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::OverrideCheck));
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::BrowserBox)->text(), QString("default browser"));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(stored("Apps", "Override"), QString("0"));
        QCOMPARE(stored("Apps", "Browser"), QString("default browser"));

        // With "Override" "1" the stored browser shows; a browse puts the program in.
        Settings::Save("Apps", "Override", "1");
        Settings::Save("Apps", "Browser", "/usr/bin/firefox");
        ui().answerFile({"/opt/other/browser"});
        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 6);
            QVERIFY(Gui::child<QCheckBox>(dialog, PreferencesDialog::OverrideCheck)->isChecked());
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::BrowserBox)->text(), QString("/usr/bin/firefox"));
            // The browse button asks for a file through the scripted UI and puts the queued path
            // into the box.
            Gui::click(Gui::child<QToolButton>(dialog, PreferencesDialog::BrowseBrowserButton));
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::BrowserBox)->text(), QString("/opt/other/browser"));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        QCOMPARE(stored("Apps", "Browser"), QString("/opt/other/browser"));
        QCOMPARE(stored("Apps", "Override"), QString("1"));
        // A hand-edited value other than "0" overrides, as the preview takes it.
        Settings::Save("Apps", "Override", "yes");
        bool checked = false;
        // The checks run inside the step, so their outcome is copied out to checked and verified
        // after the dialog has closed.
        openPreferences([&checked](PreferencesDialog& dialog) {
            chooseCategory(dialog, 6);
            checked = Gui::child<QCheckBox>(dialog, PreferencesDialog::OverrideCheck)->isChecked() && Gui::child<QLineEdit>(dialog, PreferencesDialog::BrowserBox)->isEnabled();
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::CancelButton));
        });
        QVERIFY(checked);
        // The picker lists programs first, then every file.
        QCOMPARE(ui().fileRequests.last().filters, (QStringList{"Programs (*)", "All Files (*)"}));
        // Index 0 preselects the "Programs" filter.
        QCOMPARE(ui().fileRequests.last().filterIndex, 0);
    }

    // Cancel changes nothing: the folders a project chose stay the program's
    // (the site manager opens there), though the dialog showed the stored ones.
    void cancelKeepsTheProjectsFolders()
    {
        // Project 1 is stored with its folders; opening it from the recent list sets
        // prefs.WorkingDirectory to the project folder.
        const QString project = TestEnvironment::current().newFolder("project");
        Settings::Save("Projects", "1_ProjectName", "Site");
        Settings::Save("Projects", "1_ProjectFolder", project);
        Settings::Save("Projects", "1_ImageFolder", project + "/images");
        session.start();
        QAction* recent = session.window->FrameAction(MenuItem::Numbered(MenuItem::RecentProject, 1));
        QVERIFY(recent && recent->isVisible());
        recent->trigger();
        QCOMPARE(prefs.WorkingDirectory, project);
        QString shown;
        openPreferences([&shown](PreferencesDialog& dialog) {
            shown = Gui::child<QLineEdit>(dialog, PreferencesDialog::WebFolderBox)->text();
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::CancelButton));
        });
        // The web folder box showed the stored folder, not the project's, yet after Cancel prefs
        // still holds both project folders.
        QVERIFY(shown != project);
        QCOMPARE(prefs.WorkingDirectory, project);
        QCOMPARE(prefs.ImageDirectory, project + "/images");
    }

    void startupChoicesAndFolders()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "1");
        Settings::Save("Miscellaneous", "OpenMRUDoc", "1");
        Settings::Save("Directory", "WorkingDirectory", "/srv/web");
        Settings::Save("Miscellaneous", "TipOfTheDay", "Off");
        session.start();
        // The chooser's step cancels it, and that cancellation empties the web folder box.
        folderStep = [](ChooseFolderDialog& chooser) { Gui::click(Gui::child<QPushButton>(chooser, ChooseFolderDialog::CancelButton)); };
        openPreferences([](PreferencesDialog& dialog) {
            // StartNewDoc and OpenMRUDoc both stored as "1" show only the recent-document box
            // ticked.
            QVERIFY(!Gui::child<QCheckBox>(dialog, PreferencesDialog::NewDocumentCheck)->isChecked());
            QVERIFY(Gui::child<QCheckBox>(dialog, PreferencesDialog::RecentDocumentCheck)->isChecked());
            QVERIFY(!Gui::child<QCheckBox>(dialog, PreferencesDialog::TipOfTheDayCheck)->isChecked());
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::WebFolderBox)->text(), QString("/srv/web"));
            Gui::click(Gui::child<QToolButton>(dialog, PreferencesDialog::BrowseWebFolderButton));
            // The box is empty after the cancelled chooser, yet OK below leaves the stored
            // WorkingDirectory at "/srv/web".
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::WebFolderBox)->text(), QString());
            // Ticking one start-up choice clears the other.
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::NewDocumentCheck));
            QVERIFY(!Gui::child<QCheckBox>(dialog, PreferencesDialog::RecentDocumentCheck)->isChecked());
            // Clicking the ticked box again unticks it, so both boxes end up unticked before the
            // recent one is ticked.
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::NewDocumentCheck));
            QVERIFY(!Gui::child<QCheckBox>(dialog, PreferencesDialog::NewDocumentCheck)->isChecked() && !Gui::child<QCheckBox>(dialog, PreferencesDialog::RecentDocumentCheck)->isChecked());
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::RecentDocumentCheck));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        // The folder chooser counts among the shown dialogs, after Preferences.
        QCOMPARE(ui().dialogsShown, (QStringList{PreferencesDialog::WindowName, ChooseFolderDialog::WindowName}));
        QCOMPARE(stored("Miscellaneous", "StartNewDoc"), QString("0"));
        QCOMPARE(stored("Miscellaneous", "OpenMRUDoc"), QString("1"));
        QCOMPARE(stored("Directory", "WorkingDirectory"), QString("/srv/web"));
        // The stored "Off" comes back in lower case, "off".
        QCOMPARE(stored("Miscellaneous", "TipOfTheDay"), QString("off"));

        // A folder chosen in the chooser is stored.
        const QString folder = TestEnvironment::current().newFolder("images");
        // This chooser step types the new folder and confirms it; the image-folder browse button
        // below opens the chooser.
        folderStep = [folder](ChooseFolderDialog& chooser) {
            Gui::typeInto(Gui::child<QLineEdit>(chooser, ChooseFolderDialog::FolderBox), folder);
            Gui::click(Gui::child<QPushButton>(chooser, ChooseFolderDialog::OkButton));
        };
        openPreferences([](PreferencesDialog& dialog) {
            Gui::click(Gui::child<QToolButton>(dialog, PreferencesDialog::BrowseImageFolderButton));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        QCOMPARE(stored("Directory", "ImageDirectory"), folder);
    }

    void tagColours()
    {
        session.start();
        // The colour dialog's queued answer, used when the swatch is clicked.
        ui().answerColor(QColor(0x12, 0x34, 0x56));
        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 1);
            QVERIFY(Gui::child<QCheckBox>(dialog, PreferencesDialog::ColorTagsCheck)->isChecked() && Gui::child<QCheckBox>(dialog, PreferencesDialog::CommentColorCheck)->isChecked());
            // Swatch 3 belongs to comments; its caption "Select" goes away once the swatch has
            // been clicked.
            ColorSwatch* comments = Gui::child<ColorSwatch>(dialog, PreferencesDialog::TagColorSwatch(3));
            QCOMPARE(comments->caption(), QString("Select"));
            // Colours here are numbers with red in the low byte, green in the next and blue above,
            // as picked below shows.
            QCOMPARE(previewColorAt(dialog, "comment"), 10526880);
            QCOMPARE(previewColorAt(dialog, "table"), 2793472);
            const QColor shown = comments->color();
            Gui::click(comments);
            QCOMPARE(comments->caption(), QString());
            // The colour dialog opened on the swatch's colour.
            QCOMPARE(ui().colorsOffered.last(), shown);
            QCOMPARE(shown, ColorOfNumber(10526880));
            // Red 0x12 sits in bits 0 to 7, green 0x34 in bits 8 to 15 and blue 0x56 in bits 16 to
            // 23.
            const std::int32_t picked = 0x12 | (0x34 << 8) | (0x56 << 16);
            // The preview takes the new colour at once, before OK.
            QCOMPARE(previewColorAt(dialog, "comment"), picked);
            // Quoted items off: the swatch goes, quoted values show black.
            QCOMPARE(previewColorAt(dialog, "quoted text"), 12615680);
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::QuoteColorCheck));
            QVERIFY(Gui::child<ColorSwatch>(dialog, PreferencesDialog::TagColorSwatch(1))->isHidden());
            QCOMPARE(previewColorAt(dialog, "quoted text"), 0);
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        // OK stores the comment colour as that number in decimal; with quotes off, QuoteTagColor
        // is not written at all and so reads "<missing>".
        QCOMPARE(stored("ColoredTags", "CommentTagColor"), QString::number(0x12 | (0x34 << 8) | (0x56 << 16)));
        QCOMPARE(stored("ColoredTags", "QuoteColorTags"), QString("off"));
        QCOMPARE(stored("ColoredTags", "QuoteTagColor"), QString("<missing>"));
        QCOMPARE(prefs.QuoteColorTags, 0);
    }

    // With colouring off, the switches still show what is stored, so OK
    // without a change writes them back; ticking "Use Colored Tags" shows
    // swatch 0 in the stored colour.
    void colouringOffKeepsTheSwitches()
    {
        Settings::Save("ColoredTags", "ColorTags", "off");
        Settings::Save("ColoredTags", "TableColorTags", "off");
        Settings::Save("ColoredTags", "ASPTagColor", "255");
        session.start();
        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 1);
            QVERIFY(!Gui::child<QCheckBox>(dialog, PreferencesDialog::ColorTagsCheck)->isChecked());
            // With colouring off, the other switches, the swatches and the tag font box are
            // disabled.
            QVERIFY(!Gui::child<QCheckBox>(dialog, PreferencesDialog::QuoteColorCheck)->isEnabled() && !Gui::child<ColorSwatch>(dialog, PreferencesDialog::TagColorSwatch(0))->isEnabled() && !Gui::child<QComboBox>(dialog, PreferencesDialog::TagFontBox)->isEnabled());
            QVERIFY(Gui::child<QCheckBox>(dialog, PreferencesDialog::QuoteColorCheck)->isChecked() && !Gui::child<QCheckBox>(dialog, PreferencesDialog::TableColorCheck)->isChecked());
            // SwatchColor returns a colour as decimal text; swatch 4 shows the stored ASPTagColor.
            QCOMPARE(dialog.SwatchColor(4), QString("255"));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        QCOMPARE(stored("ColoredTags", "ColorTags"), QString("off"));
        // Switches never stored are written as "on" by OK, while the stored "off" of the table
        // switch and the ASP colour of 255 are kept.
        for (const char* key : {"QuoteColorTags", "CommentColorTags", "ASPColorTags"})
            QCOMPARE(stored("ColoredTags", key), QString("on"));
        QCOMPARE(stored("ColoredTags", "TableColorTags"), QString("off"));
        QCOMPARE(stored("ColoredTags", "ASPTagColor"), QString("255"));

        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 1);
            // Ticking the main switch enables the switches and swatches again.
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::ColorTagsCheck));
            QVERIFY(Gui::child<QCheckBox>(dialog, PreferencesDialog::QuoteColorCheck)->isEnabled() && Gui::child<ColorSwatch>(dialog, PreferencesDialog::TagColorSwatch(0))->isEnabled());
            QCOMPARE(dialog.SwatchColor(0), QString("3277055"));
            // The number swatch 0 shows is the colour the preview uses; Escape then leaves
            // ColorTags stored as "off".
            QCOMPARE(previewColorAt(dialog, "html"), 3277055);
            QTest::keyClick(Gui::focused(), Qt::Key_Escape);
        });
        QCOMPARE(stored("ColoredTags", "ColorTags"), QString("off"));
    }

    void screenFontFromTheFontDialog()
    {
        session.start();
        // The font dialog's queued answer: DejaVu Serif at 10.5 points.
        QFont chosen("DejaVu Serif");
        chosen.setPointSizeF(10.5);
        ui().answerFont(chosen);
        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 1);
            // The stored "MS Sans Serif", which Linux lacks, shows as the font used in its place.
            QCOMPARE(Gui::child<QComboBox>(dialog, PreferencesDialog::ScreenFontBox)->currentText(), QFontInfo(QFont("MS Sans Serif")).family());
            QVERIFY(QFontDatabase::hasFamily(Gui::child<QComboBox>(dialog, PreferencesDialog::ScreenFontBox)->currentText()));
            QCOMPARE(Gui::child<QComboBox>(dialog, PreferencesDialog::ScreenFontBox)->itemText(0), QString("Arial"));
            // The first more-fonts button opens the font dialog and puts its answer into the font
            // box and the size box.
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::MoreScreenFontsButton));
            QCOMPARE(Gui::child<QComboBox>(dialog, PreferencesDialog::ScreenFontBox)->currentText(), QString("DejaVu Serif"));
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::FontSizeBox)->text(), QString("10.5"));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::MoreTagFontsButton));   // cancelled: nothing changes
            QCOMPARE(Gui::child<QComboBox>(dialog, PreferencesDialog::TagFontBox)->currentText(), QFontInfo(QFont("MS Sans Serif")).family());
            Gui::click(Gui::child<QCheckBox>(dialog, PreferencesDialog::BoldCheck));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        // The stored size keeps its fraction, and Bold is stored as "1".
        QCOMPARE(stored("Font", "FontName"), QString("DejaVu Serif"));
        QCOMPARE(stored("Font", "FontSize"), QString("10.5"));
        QCOMPARE(stored("Font", "Bold"), QString("1"));
    }

    void customButtons()
    {
        // Only button 2 is stored; button 1 has no keys.
        Settings::Save("CustomButtons", "ButtonName2", "Bold");
        Settings::Save("CustomButtons", "ButtonStartTag2", "<B>");
        Settings::Save("CustomButtons", "ButtonEndTag2", "</B>");
        MainWindow& window = session.start();
        openPreferences([&window](PreferencesDialog& dialog) {
            chooseCategory(dialog, 3);
            // The page starts on button 1, with Save enabled.
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::ButtonNumberBox)->text(), QString("1"));
            QVERIFY(Gui::child<QPushButton>(dialog, PreferencesDialog::SaveButton)->isEnabled());
            Gui::click(Gui::child<UpDown>(dialog, PreferencesDialog::ButtonNumberUpDown)->findChild<QToolButton*>(UpDown::UpButton));
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::ButtonNumberBox)->text(), QString("2"));
            // Stepping from 1 to 2 wrote button 1's empty name and tags: they read as empty, not
            // "<missing>".
            QCOMPARE(stored("CustomButtons", "ButtonName1"), QString());
            QCOMPARE(stored("CustomButtons", "ButtonStartTag1"), QString());
            QCOMPARE(stored("CustomButtons", "ButtonEndTag1"), QString());
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::ButtonNameBox)->text(), QString("Bold"));
            QCOMPARE(Gui::child<QPlainTextEdit>(dialog, PreferencesDialog::EndTagBox)->toPlainText(), QString("</B>"));

            // Remove empties the button's keys and rebuilds the shortcut bar.
            CountingHost counting;
            // The counting host stands in for the window during the Remove click only, then the
            // window is set back.
            SetHost(&counting);
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::RemoveButton));
            SetHost(&window);
            QCOMPARE(counting.customButtonLoads, 1);
            QCOMPARE(stored("CustomButtons", "ButtonName2"), QString());
            QCOMPARE(stored("CustomButtons", "ButtonStartTag2"), QString());
            // Removal empties button 2's keys and its name box, which disables Save until a name
            // is typed.
            QVERIFY(!Gui::child<QPushButton>(dialog, PreferencesDialog::SaveButton)->isEnabled());

            // A new button of two lines; the spinner stores it on the way to 3.
            Gui::typeInto(Gui::child<QLineEdit>(dialog, PreferencesDialog::ButtonNameBox), "Note");
            QVERIFY(Gui::child<QPushButton>(dialog, PreferencesDialog::SaveButton)->isEnabled());
            Gui::click(Gui::child<QPlainTextEdit>(dialog, PreferencesDialog::StartTagBox));
            Gui::typeHere("<DIV>");
            // Return in the start-tag box makes a line break inside the tag text.
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
            Gui::typeHere("<P>");
            // Stepping up stores button 2 and shows the empty button 3; stepping down reloads
            // button 2 from the store.
            Gui::click(Gui::child<UpDown>(dialog, PreferencesDialog::ButtonNumberUpDown)->findChild<QToolButton*>(UpDown::UpButton));
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::ButtonNameBox)->text(), QString());
            Gui::click(Gui::child<UpDown>(dialog, PreferencesDialog::ButtonNumberUpDown)->findChild<QToolButton*>(UpDown::DownButton));
            // The box shows a plain "\n" break while the store holds "\r\n", as checked after the
            // dialog.
            QCOMPARE(Gui::child<QPlainTextEdit>(dialog, PreferencesDialog::StartTagBox)->toPlainText(), QString("<DIV>\n<P>"));
            QTest::keyClick(Gui::focused(), Qt::Key_Escape);
        });
        // Cancel does not take back what the page stored.
        QCOMPARE(stored("CustomButtons", "ButtonName2"), QString("Note"));
        QCOMPARE(stored("CustomButtons", "ButtonStartTag2"), QString("<DIV>\r\n<P>"));
    }

    void favoriteURLs()
    {
        // Stored at keys 17 and 20, the URLs show as two entries in key order.
        Settings::Save("Favorite URLs", "URL17", "http://a.example/");
        Settings::Save("Favorite URLs", "URL20", "http://b.example/");
        session.start();
        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 4);
            QCOMPARE(Gui::child<QListWidget>(dialog, PreferencesDialog::FavoriteList)->count(), 2);
            QCOMPARE(Gui::child<QListWidget>(dialog, PreferencesDialog::FavoriteList)->item(1)->text(), QString("http://b.example/"));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        // OK writes the list back from URL16 on and empties the keys after it up to URL20, so the
        // entries close up: b moves from 20 to 17, and prefs.FavoriteURLs uses the same numbers as
        // the keys.
        QCOMPARE(stored("Favorite URLs", "URL16"), QString("http://a.example/"));
        QCOMPARE(stored("Favorite URLs", "URL17"), QString("http://b.example/"));
        for (const char* key : {"URL18", "URL19", "URL20"})
            QCOMPARE(stored("Favorite URLs", key), QString());
        QCOMPARE(prefs.FavoriteURLs[17], QString("http://b.example/"));

        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 4);
            // Enter with nothing selected asks for a position.
            Gui::typeInto(Gui::child<QLineEdit>(dialog, PreferencesDialog::UrlBox), "http://c.example/");
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
            QCOMPARE(ui().lastMessage(), QString("Select a position in the list above and then type your favorite URL.  "
                                                 "Then click the button."));
            QVERIFY(dialog.isVisible());
            // Each Replace click with nothing selected appends the box's text and focuses the box:
            // the first adds c, typed above, the second d, and the click after the loop e, making
            // five.
            for (const char* url : {"http://d.example/", "http://e.example/"}) {
                Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::ReplaceUrlButton));
                QCOMPARE(Gui::focused(), static_cast<QWidget*>(Gui::child<QLineEdit>(dialog, PreferencesDialog::UrlBox)));
                Gui::typeHere(url);
            }
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::ReplaceUrlButton));
            QCOMPARE(Gui::child<QListWidget>(dialog, PreferencesDialog::FavoriteList)->count(), 5);
            Gui::typeHere("http://f.example/");
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::ReplaceUrlButton));
            // A sixth is refused with this message; the list stays at five and the box keeps its
            // text.
            QCOMPARE(ui().lastMessage(), QString("Only 5 Favorite URLs are allowed."));
            QCOMPARE(Gui::child<QListWidget>(dialog, PreferencesDialog::FavoriteList)->count(), 5);
            QCOMPARE(Gui::child<QLineEdit>(dialog, PreferencesDialog::UrlBox)->text(), QString("http://f.example/"));
            // Enter on entry 0 replaces it and selects entry 1.
            Gui::clickRow(Gui::child<QListWidget>(dialog, PreferencesDialog::FavoriteList), 0);
            QCOMPARE(Gui::focused(), static_cast<QWidget*>(Gui::child<QLineEdit>(dialog, PreferencesDialog::UrlBox)));
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
            QCOMPARE(Gui::child<QListWidget>(dialog, PreferencesDialog::FavoriteList)->item(0)->text(), QString("http://f.example/"));
            QCOMPARE(Gui::child<QListWidget>(dialog, PreferencesDialog::FavoriteList)->selectedItems().value(0), Gui::child<QListWidget>(dialog, PreferencesDialog::FavoriteList)->item(1));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        // Entry 0 became f, and e stays last at URL20.
        QCOMPARE(stored("Favorite URLs", "URL16"), QString("http://f.example/"));
        QCOMPARE(stored("Favorite URLs", "URL20"), QString("http://e.example/"));
    }

    void menuLevel()
    {
        // A capitalised stored level matches no option, so none is ticked when the page opens.
        Settings::Save("Menu", "MenuSystem", "Beginner");
        session.start();
        // The custom menu dialog returns its result at once; it is only counted as shown.
        ui().onDialog(CustomMenuDialog::WindowName, [](QDialog& dialog) { return dialog.result(); });
        openPreferences([](PreferencesDialog& dialog) {
            chooseCategory(dialog, 5);
            for (QLatin1StringView option : {PreferencesDialog::BeginnerOption, PreferencesDialog::IntermediateOption,
                                             PreferencesDialog::AdvancedOption, PreferencesDialog::CustomOption})
                QVERIFY(!Gui::child<QRadioButton>(dialog, option)->isChecked());
            // The keyboard selects "Custom -" without the dialog; a click opens it.
            Gui::click(Gui::child<QRadioButton>(dialog, PreferencesDialog::AdvancedOption));
            // Down from Advanced moves the check to Custom without opening the custom menu dialog.
            QTest::keyClick(Gui::focused(), Qt::Key_Down);
            QVERIFY(Gui::child<QRadioButton>(dialog, PreferencesDialog::CustomOption)->isChecked());
            QVERIFY(!ui().dialogsShown.contains(CustomMenuDialog::WindowName));
            Gui::click(Gui::child<QRadioButton>(dialog, PreferencesDialog::CustomOption));
            QCOMPARE(ui().dialogsShown.count(CustomMenuDialog::WindowName), 1);
            // A right click on Custom opens the custom menu dialog again.
            QTest::mouseClick(Gui::child<QRadioButton>(dialog, PreferencesDialog::CustomOption), Qt::RightButton);
            QCOMPARE(ui().dialogsShown.count(CustomMenuDialog::WindowName), 2);
            Gui::click(Gui::child<QRadioButton>(dialog, PreferencesDialog::BeginnerOption));
            Gui::click(Gui::child<QPushButton>(dialog, PreferencesDialog::OkButton));
        });
        // OK stores the level in lower case.
        QCOMPARE(stored("Menu", "MenuSystem"), QString("beginner"));
    }

    // The shortcut bar opens the dialog on a page without waiting; a second
    // call brings the open one forward on its page.
    void modelessOnAPage()
    {
        MainWindow& window = session.start();
        // Mode 3 opens the dialog modeless on category 3, outside the scripted modal handler, so
        // nothing is recorded as shown.
        QVERIFY(Dialogs::Open(DialogName::Preferences, DialogArg::Mode(3)));
        PreferencesDialog* dialog = PreferencesDialog::Instance();
        QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
        QCOMPARE(Gui::child<QListWidget>(*dialog, PreferencesDialog::CategoryList)->currentRow(), 3);
        QVERIFY(Gui::child(*dialog, PreferencesDialog::CategoryPage(3))->isVisible());
        QVERIFY(ui().dialogsShown.isEmpty());
        // A second open returns the same instance and switches it to page 4.
        QVERIFY(Dialogs::Open(DialogName::Preferences, DialogArg::Mode(4)));
        QCOMPARE(PreferencesDialog::Instance(), dialog);
        QCOMPARE(Gui::child<QStackedWidget>(*dialog, PreferencesDialog::Pages)->currentIndex(), 4);
        // The QPointer turns null when the dialog is deleted, which happens after OK once events
        // have run, hence QTRY_VERIFY.
        QPointer<PreferencesDialog> watch(dialog);
        Gui::click(Gui::child<QPushButton>(*dialog, PreferencesDialog::OkButton));
        QTRY_VERIFY(!watch);
        QVERIFY(!PreferencesDialog::Instance());
        Q_UNUSED(window);
    }

    // Stored level text maps to option indexes 0 to 3; empty text counts as intermediate, and
    // matching is case-sensitive, so "Beginner" gives -1.
    void menuOptionForTheStoredLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("option");
        QTest::newRow("beginner") << "beginner" << 0;
        QTest::newRow("intermediate") << "intermediate" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("advanced") << "advanced" << 2;
        QTest::newRow("custom") << "custom" << 3;
        QTest::newRow("capital letter") << "Beginner" << -1;
    }
    void menuOptionForTheStoredLevel()
    {
        QFETCH(QString, level);
        QFETCH(int, option);
        QCOMPARE(MenuOptionFor(level), option);
    }

    void favoriteListEdits()
    {
        QStringList list{"a", "b", "c"};
        // ReplaceFavoriteAndAdvance replaces the entry at the index and returns the next index, or
        // -1 after the last entry.
        QCOMPARE(ReplaceFavoriteAndAdvance(list, 2, "z"), -1);   // the last entry: nothing selected after
        QCOMPARE(ReplaceFavoriteAndAdvance(list, 0, "y"), 1);
        QCOMPARE(list, (QStringList{"y", "b", "z"}));
        // ReplaceOrInsertFavorite with -1 appends while the list holds fewer than five entries and
        // returns false once it is full; a valid index replaces even when the list is full.
        QVERIFY(ReplaceOrInsertFavorite(list, -1, "d"));
        QVERIFY(ReplaceOrInsertFavorite(list, -1, "e"));
        QVERIFY(!ReplaceOrInsertFavorite(list, -1, "f"));
        QVERIFY(ReplaceOrInsertFavorite(list, 4, "f"));
        QCOMPARE(list, (QStringList{"y", "b", "z", "d", "f"}));
        // FontSizeText writes whole sizes without a fraction and keeps one such as 10.5.
        QCOMPARE(FontSizeText(12), QString("12"));
        QCOMPARE(FontSizeText(10.5), QString("10.5"));
    }
};

CORVANE_TEST_MAIN(TestPreferencesDialog)
#include "test_preferencesdialog.moc"
