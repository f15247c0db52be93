/*
 * Builds and runs the Preferences dialog: a category list on the left picks one of eight pages in
 * a stacked widget, with OK, Cancel and Help beneath. load snapshots prefs, rereads the settings
 * store and copies the resulting form values into the controls. OK writes the custom button,
 * favourites, menu level and form values back, rereads the store and closes; Cancel, Esc and the
 * close box restore the snapshot into prefs. A module-level pointer tracks the open dialog so Open
 * brings it forward instead of building another, and visitFields pairs each form field with its
 * control so one list serves both showing and collecting values.
 */
#include "core/PreferencesDialog.h"

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/MenuLevels.h"
#include "core/PreferencesRules.h"
#include "core/Preferences.h"
#include "core/PreferencesStore.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WindowChromeHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Set by the constructor and cleared in finish; as a QPointer it also reads null once the dialog
// object is destroyed.
QPointer<PreferencesDialog> instance;

// The overloads of one visitor.
template <class... Calls>
struct Overloaded : Calls... {
    using Calls::operator()...;
};
// This deduction guide lets Overloaded{...} be built from lambdas without naming their types.
template <class... Calls>
Overloaded(Calls...) -> Overloaded<Calls...>;

using Form = PreferencesFormValues;
} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Preferences"));
    // Only the title, system menu and close hints are set, so there are no minimise or maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kOptionsHelpTopic);
    instance = this;

    categoryLabel = new QLabel(QStringLiteral("Category:"), this);
    categoryLabel->setObjectName(CategoryLabel);
    categoryList = new QListWidget(this);
    categoryList->setObjectName(CategoryList);
    categoryList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is sized to fit the longest category name plus both frames and 12 pixels, and never
    // narrower than 1935 twips. It is measured here even though its items are added only in load.
    int widest = 0;
    for (const QString& text : OptionsCategories())
        widest = std::max(widest, categoryList->fontMetrics().horizontalAdvance(text));
    categoryList->setFixedWidth(std::max(TwipsToPixels(1935), widest + 2 * categoryList->frameWidth() + 12));
    categoryList->setMinimumHeight(TwipsToPixels(3960));
    categoryLabel->setBuddy(categoryList);

    pages = new QStackedWidget(this);
    pages->setObjectName(Pages);
    // The builder order must match OptionsCategories, because showChosenPage uses the list row
    // directly as the page index.
    const std::array<QWidget* (PreferencesDialog::*)(), 8> builders = {
        &PreferencesDialog::buildStartupPage, &PreferencesDialog::buildScreenPage,    &PreferencesDialog::buildTagsPage,
        &PreferencesDialog::buildCustomButtonsPage, &PreferencesDialog::buildFavoritesPage, &PreferencesDialog::buildMenusPage,
        &PreferencesDialog::buildAppsPage,   &PreferencesDialog::buildMiscPage};
    for (size_t i = 0; i < builders.size(); ++i) {
        categoryPages[i] = (this->*builders[i])();
        categoryPages[i]->setObjectName(CategoryPage(int(i)));
        pages->addWidget(categoryPages[i]);
    }

    // The button bar at the bottom right: OK, Cancel and the small Help button.
    auto* buttonBar = new QWidget(this);
    buttonBar->setObjectName(ButtonBar);
    okButton = new QPushButton(QStringLiteral("&OK"), buttonBar);
    okButton->setObjectName(OkButton);
    // Enter presses OK, and Cancel does not become the default when it takes focus.
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), buttonBar);
    cancelButton->setObjectName(CancelButton);
    cancelButton->setAutoDefault(false);
    for (QPushButton* button : {okButton, cancelButton})
        button->setMinimumWidth(TwipsToPixels(1215));
    helpButton = MakeHelpButton(buttonBar, HelpButton);
    auto* bar = new QHBoxLayout(buttonBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addStretch(1);
    bar->addWidget(okButton);
    bar->addWidget(cancelButton);
    bar->addWidget(helpButton);

    auto* left = new QVBoxLayout;
    left->setSpacing(TwipsToPixels(60));
    left->addWidget(categoryLabel);
    left->addWidget(categoryList, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(pages, 1);
    right->addWidget(buttonBar);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120));
    layout->setSpacing(TwipsToPixels(120));
    layout->addLayout(left);
    layout->addLayout(right, 1);

    // Changing the selected category shows the matching page.
    connect(categoryList, &QListWidget::currentRowChanged, this, &PreferencesDialog::showChosenPage);
    connect(okButton, &QPushButton::clicked, this, &PreferencesDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &PreferencesDialog::cancel);

    // Fixed size: at least the designed 8820 by 5295 twips.
    const QSize hint = sizeHint();
    // In each direction the larger of the layout's hint and the designed size is used, so content
    // that needs more room is not clipped.
    setFixedSize(std::max(hint.width(), TwipsToPixels(8820)), std::max(hint.height(), TwipsToPixels(5295)));
}

PreferencesDialog::~PreferencesDialog() = default;

PreferencesDialog* PreferencesDialog::Instance()
{
    return instance;
}

// There are three paths. An open dialog is reused and only switched to the requested page. A
// category with no open dialog creates a modeless dialog that deletes itself on close. No category
// runs a modal dialog on the stack. A page number outside the list is ignored.
void PreferencesDialog::Open(const QVariant& category)
{
    const std::optional<int> page = DialogArg::ModeOf(category);
    if (PreferencesDialog* open = instance) {
        if (page && *page >= 0 && *page < open->categoryList->count())
            open->categoryList->setCurrentRow(*page);
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    if (page) {
        auto* dialog = new PreferencesDialog(HostChrome().MainWidget());
        dialog->modeless_ = true;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Loaded before being shown, so the controls hold stored values when first seen; the
        // requested page is picked only after load, since load selects row 0.
        dialog->load();
        ApplyDialogHints(*dialog);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        if (*page >= 0 && *page < dialog->categoryList->count())
            dialog->categoryList->setCurrentRow(*page);
        return;
    }
    // This stack dialog also registers itself as instance while it runs, and finish clears the
    // pointer before the object goes out of scope.
    PreferencesDialog dialog(HostChrome().MainWidget());
    dialog.load();
    Ui::ExecDialog(dialog);
}

// ---- load --------------------------------------------------------------------

void PreferencesDialog::load()
{
    // 1, 2: centred on the screen, the first page in front.
    if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred on the available area: a 600-pixel-wide dialog on a 1920-pixel area starting at
        // 0 goes to x = 660.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    pages->setCurrentIndex(0);

    // 3: the categories, "Startup" selected.
    categoryList->clear();
    categoryList->addItems(OptionsCategories());
    categoryList->setCurrentRow(0);

    // 4: the font lists.
    for (QComboBox* fonts : {screenFontBox, tagFontBox}) {
        fonts->clear();
        fonts->addItems(OptionsFontNames());
        // Sorted alphabetically after filling, whatever order OptionsFontNames returns.
        fonts->model()->sort(0);
    }

    // 5: what is stored now. The program's own values (a project's working
    // folder, the menu groups) are kept for Cancel.
    prefsAtOpen_ = prefs;
    // Runs only after prefs is copied into prefsAtOpen_, because it overwrites prefs from the
    // store.
    LoadSettings();

    // 6: every control a row of the key table names, from the row's value;
    // the check boxes run their handlers.
    const PreferencesFormValues stored = StoredFormValues();
    showFormValues(stored);

    // 7: custom button 1.
    customButtonNumber = 1;
    showCustomButton();

    // 8: the tag colours and the preview, as the switches show them.
    loadColorPart();

    // 9: autosave.
    if (prefs.AutoSave < 1) {
        // An AutoSave of 0 or below counts as off; the minutes box then keeps whatever text it had
        // and is disabled along with its up-down.
        autoSaveCheck->setChecked(false);
        autoSaveMinutesBox->setEnabled(false);
        autoSaveUpDown->setEnabled(false);
    } else {
        autoSaveCheck->setChecked(true);
        autoSaveMinutesBox->setEnabled(true);
        autoSaveUpDown->setEnabled(true);
        autoSaveMinutesBox->setText(QString::number(prefs.AutoSave));
    }

    // 10: browser #1 shows only while it overrides the default browser (its
    // tick's handler emptied the box).
    if (stored.overrideBrowser) {
        // stored.overrideBrowser comes from the key table's switch reader, not from prefs.
        browserBox->setEnabled(true);
        browseBrowserButton->setEnabled(true);
        browserBox->setText(stored.browser);
    } else {
        browserBox->setText(QStringLiteral("default browser"));
        browserBox->setEnabled(false);
        browseBrowserButton->setEnabled(false);
    }

    // 11: the menu level.
    const std::array<QRadioButton*, 4> options = {beginnerOption, intermediateOption, advancedOption, customOption};
    // MenuOptionFor gives -1 for a level it does not know, and then no radio button changes.
    const int option = MenuOptionFor(prefs.MenuSystem);
    if (option >= 0)
        options[static_cast<size_t>(option)]->setChecked(true);

    // 12: the favourite URLs.
    loadFavorites();

    categoryList->setFocus();
}

void PreferencesDialog::showChosenPage()
{
    // The range check drops the -1 row that is reported while the list is cleared or empty.
    const int page = categoryList->currentRow();
    if (page >= 0 && page < pages->count())
        pages->setCurrentIndex(page);
}

// ---- OK and Cancel ---------------------------------------------------------------

// The control of each field of the key table, in the table's order (the
// start-up choices' handlers untick one another in this order).
template <class Visit>
void PreferencesDialog::visitFields(Visit&& visit) const
{
    // Line edits come first, then font boxes, then check boxes. Ticks are therefore applied last
    // in showFormValues, and their handlers see the texts already in place.
    const std::pair<QString Form::*, QLineEdit*> boxes[] = {
        {&Form::fontSize, fontSizeBox},          {&Form::workingFolder, webFolderBox},
        {&Form::imageFolder, imageFolderBox},    {&Form::browser, browserBox},
        {&Form::browser2, secondBrowserBox},     {&Form::imageMapper, graphicsProgramBox},
        {&Form::ftpClient, ftpClientBox},        {&Form::printerProgram, printProgramBox},
        {&Form::recentFiles, recentFilesBox},
    };
    const std::pair<QString Form::*, QComboBox*> fonts[] = {{&Form::fontName, screenFontBox}, {&Form::tagFont, tagFontBox}};
    const std::pair<bool Form::*, QCheckBox*> ticks[] = {
        {&Form::overrideBrowser, overrideCheck}, {&Form::autoTab, autoTabCheck},
        {&Form::showFileList, fileListCheck},    {&Form::fileListLeft, fileListLeftCheck},
        {&Form::tableWizard, tableWizardCheck},  {&Form::upperCaseTags, upperCaseCheck},
        {&Form::blankNewDoc, blankPageCheck},    {&Form::pageProperties, pagePropertiesCheck},
        {&Form::startNewDoc, newDocumentCheck},  {&Form::openRecentDoc, recentDocumentCheck},
        {&Form::cascaded, cascadeCheck},         {&Form::bold, boldCheck},
        {&Form::lineDialog, lineDialogCheck},    {&Form::tipOfTheDay, tipOfTheDayCheck},
        {&Form::endingParagraph, endingParagraphCheck}, {&Form::divAlign, divAlignCheck},
        {&Form::lineBreak, lineBreakCheck},      {&Form::colorTags, colorTagsCheck},
        {&Form::quoteColors, quoteColorCheck},   {&Form::tableColors, tableColorCheck},
        {&Form::commentColors, commentColorCheck}, {&Form::aspColors, aspColorCheck},
        {&Form::wordWrap, wordWrapCheck},
    };
    for (const auto& [field, box] : boxes)
        visit(field, box);
    for (const auto& [field, combo] : fonts)
        visit(field, combo);
    for (const auto& [field, tick] : ticks)
        visit(field, tick);
}

void PreferencesDialog::showFormValues(const PreferencesFormValues& values)
{
    // The lambda that runs is picked by the control's pointer type.
    visitFields(Overloaded{
        [&values](QString Form::*field, QLineEdit* box) { box->setText(values.*field); },
        // The fonts the editor really uses: a face this system lacks shows as the one in its place.
        [&values](QString Form::*field, QComboBox* fonts) { fonts->setCurrentText(FontInUse(values.*field)); },
        [&values](bool Form::*field, QCheckBox* tick) { tick->setChecked(values.*field); },
    });
}

PreferencesFormValues PreferencesDialog::formValues() const
{
    PreferencesFormValues f;
    visitFields(Overloaded{
        [&f](QString Form::*field, const QLineEdit* box) { f.*field = box->text(); },
        [&f](QString Form::*field, const QComboBox* fonts) { f.*field = fonts->currentText(); },
        [&f](bool Form::*field, const QCheckBox* tick) { f.*field = tick->isChecked(); },
    });
    // The swatch colours, the autosave tick and its minutes are not in the field lists, so they
    // are copied here by hand for SaveSettings.
    f.swatchColors = swatchColors;
    f.autoSave = autoSaveCheck->isChecked();
    f.autoSaveMinutes = autoSaveMinutesBox->text();
    return f;
}

QString PreferencesDialog::SwatchColor(int index) const
{
    return swatchColors.at(static_cast<size_t>(index));
}

void PreferencesDialog::confirm()
{
    // The custom button on screen is stored first, even if storeAndClose then refuses to close.
    storeCustomButton();
    storeAndClose();
}

void PreferencesDialog::storeAndClose()
{
    // With the override off the box shows "default browser", so only an override tick with an
    // empty box stops here. The dialog then stays open and nothing else is written.
    if (browserBox->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("If you are overriding the default browser, you must enter the path and filename of a "
                                  "different browser in the Browser #1 input box."));
        return;
    }
    QStringList favorites;
    for (int i = 0; i < favoriteList->count(); ++i)
        favorites << favoriteList->item(i)->text();
    // Favourites, menu level and then the key table are written. LoadSettings then reads the store
    // back into prefs, so a field left empty (and therefore not written) keeps its stored value.
    // The custom buttons are reloaded last.
    StoreFavoriteList(favorites);
    SaveMenuSettings(MenuLevelOptions{beginnerOption->isChecked(), intermediateOption->isChecked(), advancedOption->isChecked(), customOption->isChecked()});
    SaveSettings(formValues());
    LoadSettings();
    HostChrome().LoadCustomButtons();
    finish(QDialog::Accepted);
}

void PreferencesDialog::cancel()
{
    // The values the program held before the dialog read the stored ones go
    // back (a project's working folder, what the custom menu dialog changed);
    // nothing is stored.
    prefs = prefsAtOpen_;
    finish(QDialog::Rejected);
}

void PreferencesDialog::reject()
{
    // Esc and the close box cancel.
    cancel();
}

void PreferencesDialog::finish(int result)
{
    // done hides the dialog and ends a modal exec; the instance pointer is cleared only while it
    // still names this dialog.
    done(result);
    if (instance == this)
        instance = nullptr;
    focusActiveDocument();
    // Only the modeless dialog lives on the heap; the modal one is a stack object in Open and must
    // not be deleted here.
    if (modeless_)
        deleteLater();
}

void PreferencesDialog::focusActiveDocument()
{
    // Nothing happens without an active document. Its window is activated before the text box
    // takes focus, so the focus lands in the front window.
    if (TextControl* text = HostDocuments().ActiveTextBox()) {
        if (QWidget* window = text->window())
            window->activateWindow();
        text->setFocus();
    }
}
