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
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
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
QPointer<PreferencesDialog> instance;

// An unset program is stored as the mark kUnsetProgram; its box shows nothing (an empty
// box is not written, so the store keeps the mark).
QString programText(const QString& stored)
{
    return stored.compare(QLatin1String(kUnsetProgram), Qt::CaseInsensitive) == 0 ? QString() : stored;
}
} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OptionsFrm"));
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kOptionsHelpTopic);
    instance = this;

    lblCategory = new QLabel(QStringLiteral("Category:"), this);
    lblCategory->setObjectName(QStringLiteral("lblCategory"));
    lstCategory = new QListWidget(this);
    lstCategory->setObjectName(QStringLiteral("lstCategory"));
    lstCategory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int widest = 0;
    for (const QString& text : OptionsCategories())
        widest = std::max(widest, lstCategory->fontMetrics().horizontalAdvance(text));
    lstCategory->setFixedWidth(std::max(TwipsToPixels(1935), widest + 2 * lstCategory->frameWidth() + 12));
    lstCategory->setMinimumHeight(TwipsToPixels(3960));
    lblCategory->setBuddy(lstCategory);

    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    const std::array<QWidget* (PreferencesDialog::*)(), 8> builders = {
        &PreferencesDialog::buildStartupPage, &PreferencesDialog::buildScreenPage,    &PreferencesDialog::buildTagsPage,
        &PreferencesDialog::buildCustomButtonsPage, &PreferencesDialog::buildFavoritesPage, &PreferencesDialog::buildMenusPage,
        &PreferencesDialog::buildAppsPage,   &PreferencesDialog::buildMiscPage};
    for (size_t i = 0; i < builders.size(); ++i) {
        Picture2[i] = (this->*builders[i])();
        Picture2[i]->setObjectName(QStringLiteral("Picture2(%1)").arg(i));
        Pages->addWidget(Picture2[i]);
    }

    // The button bar at the bottom right: OK, Cancel and the small Help button.
    auto* Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Command3 = new QPushButton(QStringLiteral("&OK"), Picture3);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setDefault(true);
    Command4 = new QPushButton(QStringLiteral("&Cancel"), Picture3);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAutoDefault(false);
    for (QPushButton* button : {Command3, Command4})
        button->setMinimumWidth(TwipsToPixels(1215));
    Command20 = MakeHelpButton(Picture3, QStringLiteral("Command20"));
    auto* bar = new QHBoxLayout(Picture3);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addStretch(1);
    bar->addWidget(Command3);
    bar->addWidget(Command4);
    bar->addWidget(Command20);

    auto* left = new QVBoxLayout;
    left->setSpacing(TwipsToPixels(60));
    left->addWidget(lblCategory);
    left->addWidget(lstCategory, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Pages, 1);
    right->addWidget(Picture3);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120));
    layout->setSpacing(TwipsToPixels(120));
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(lstCategory, &QListWidget::currentRowChanged, this, &PreferencesDialog::lstCategory_Click);
    connect(Command3, &QPushButton::clicked, this, &PreferencesDialog::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &PreferencesDialog::Command4_Click);

    // Fixed size: at least the designed 8820 by 5295 twips.
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), TwipsToPixels(8820)), std::max(hint.height(), TwipsToPixels(5295)));
}

PreferencesDialog::~PreferencesDialog() = default;

PreferencesDialog* PreferencesDialog::Instance()
{
    return instance;
}

void PreferencesDialog::Open(const QVariant& category)
{
    const std::optional<int> page = DialogArg::ModeOf(category);
    if (PreferencesDialog* open = instance) {
        if (page && *page >= 0 && *page < open->lstCategory->count())
            open->lstCategory->setCurrentRow(*page);
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    if (page) {
        auto* dialog = new PreferencesDialog(HostChrome().MainWidget());
        dialog->modeless_ = true;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->Form_Load();
        ApplyDialogHints(*dialog);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        if (*page >= 0 && *page < dialog->lstCategory->count())
            dialog->lstCategory->setCurrentRow(*page);
        return;
    }
    PreferencesDialog dialog(HostChrome().MainWidget());
    dialog.Form_Load();
    Ui::ExecDialog(dialog);
}

// ---- load --------------------------------------------------------------------

void PreferencesDialog::Form_Load()
{
    loading_ = true;
    // 1, 2: centred on the screen, the first page in front.
    if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    Pages->setCurrentIndex(0);

    // 3: the categories, "Startup" selected.
    lstCategory->clear();
    lstCategory->addItems(OptionsCategories());
    lstCategory->setCurrentRow(0);

    // 4: the font lists.
    for (QComboBox* fonts : {Combo3, Combo1}) {
        fonts->clear();
        fonts->addItems(OptionsFontNames());
        fonts->model()->sort(0);
    }

    // 5: what is stored now. The program's own values (a project's working
    // folder, the menu groups) are kept for Cancel.
    prefsAtOpen_ = prefs;
    LoadSettings();

    // 6: the text boxes.
    Text1->setText(prefs.WorkingDirectory);
    Text6->setText(prefs.ImageDirectory);
    loadScreenPage();
    Text4->setText(programText(prefs.Browser));
    Text9->setText(programText(prefs.Browser2));
    Text8->setText(programText(prefs.ImageMapper));
    Text10->setText(programText(prefs.FTPClient));
    Text7->setText(programText(prefs.PrinterProgram));
    Text13->setText(QString::number(prefs.NumberOfMRUFiles));

    // 7: custom button 1.
    CustomButtonNumber = 1;
    GetCustomButtonSettings();

    // 8: the tag colours and the preview.
    loadColorPart();

    // 9: the check boxes, each running its handler.
    Check4->setChecked(Settings::Read(SettingsKeys::Miscellaneous::Section, SettingsKeys::Miscellaneous::TipOfTheDay, "on").toLower()
                       == QLatin1String("on"));
    Check14->setChecked(prefs.RTFCascaded == 1);
    Check12->setChecked(prefs.ShowPageProps == 1);
    Check13->setChecked(prefs.StartNewDoc == 1);
    Check20->setChecked(prefs.OpenMRUDoc == 1);
    Check9->setChecked(prefs.BlankNewDoc == 1);
    Check8->setChecked(prefs.TagCase == 1);
    Check19->setChecked(prefs.EndingPtag == 1);
    Check16->setChecked(prefs.useDIVtag == 1);
    Check17->setChecked(prefs.BRcarriageReturn == 1);
    Check6->setChecked(prefs.WordWrap == 1);
    Check7->setChecked(prefs.BeginnerTableWizard == 1);
    Check3->setChecked(prefs.HRPropsBox == 1);
    Check15->setChecked(prefs.ShowFileList);
    Check18->setChecked(prefs.AlignFileListLeft == 1);
    chkAutoTab->setChecked(prefs.EnableAutotab);
    chkBold->setChecked(prefs.Bold == 1);

    // 10: autosave.
    if (prefs.AutoSave < 1) {
        chkAutoSave->setChecked(false);
        txtAutoSaveMinutes->setEnabled(false);
        UpDownAutoSave->setEnabled(false);
    } else {
        chkAutoSave->setChecked(true);
        txtAutoSaveMinutes->setEnabled(true);
        UpDownAutoSave->setEnabled(true);
        txtAutoSaveMinutes->setText(QString::number(prefs.AutoSave));
    }

    // 11: browser #1 overrides the default browser only with "Override" "1".
    if (SettingsKeys::Apps::BrowserOverridden()) {
        Check21->setChecked(true);
        Text4->setEnabled(true);
        Command2->setEnabled(true);
        Text4->setText(programText(prefs.Browser));
    } else {
        Check21->setChecked(false);
        Text4->setText(QStringLiteral("default browser"));
        Text4->setEnabled(false);
        Command2->setEnabled(false);
    }

    // 12: the menu level.
    const std::array<QRadioButton*, 4> options = {Option6, Option5, Option3, Option4};
    const int option = MenuOptionFor(prefs.MenuSystem);
    if (option >= 0)
        options[static_cast<size_t>(option)]->setChecked(true);

    // 13: the favourite URLs.
    loadFavorites();

    lstCategory->setFocus();
    loading_ = false;
}

void PreferencesDialog::lstCategory_Click()
{
    const int page = lstCategory->currentRow();
    if (page >= 0 && page < Pages->count())
        Pages->setCurrentIndex(page);
}

// ---- OK and Cancel ---------------------------------------------------------------

PreferencesFormValues PreferencesDialog::FormValues() const
{
    PreferencesFormValues f;
    f.chkAutoTab = chkAutoTab->isChecked();
    f.Text1 = Text1->text();
    f.Text6 = Text6->text();
    f.Text13 = Text13->text();
    f.Combo3 = Combo3->currentText();
    f.Text5 = Text5->text();
    f.Text4 = Text4->text();
    f.Text9 = Text9->text();
    f.Text8 = Text8->text();
    f.Text10 = Text10->text();
    f.Text7 = Text7->text();
    f.chkBold = chkBold->isChecked();
    f.Check3 = Check3->isChecked();
    f.Check4 = Check4->isChecked();
    f.Combo1 = Combo1->currentText();
    f.Check5 = Check5->isChecked();
    f.Check1 = Check1->isChecked();
    f.Check2 = Check2->isChecked();
    f.Check10 = Check10->isChecked();
    f.chkASPTagColor = chkASPTagColor->isChecked();
    f.Label27Tag = Label27Tag;
    f.Check6 = Check6->isChecked();
    f.Check15 = Check15->isChecked();
    f.Check7 = Check7->isChecked();
    f.Check8 = Check8->isChecked();
    f.Check9 = Check9->isChecked();
    f.Check12 = Check12->isChecked();
    f.Check13 = Check13->isChecked();
    f.Check20 = Check20->isChecked();
    f.Check14 = Check14->isChecked();
    f.Check18 = Check18->isChecked();
    f.Check19 = Check19->isChecked();
    f.Check16 = Check16->isChecked();
    f.Check17 = Check17->isChecked();
    f.Check21 = Check21->isChecked();
    f.chkAutoSave = chkAutoSave->isChecked();
    f.txtAutoSaveMinutes = txtAutoSaveMinutes->text();
    return f;
}

void PreferencesDialog::Command3_Click()
{
    SaveCustomButtonSettings();
    ClickOK();
}

void PreferencesDialog::ClickOK()
{
    if (Text4->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("If you are overriding the default browser, you must enter the path and filename of a "
                                  "different browser in the Browser #1 input box."));
        return;
    }
    QStringList favorites;
    for (int i = 0; i < List1->count(); ++i)
        favorites << List1->item(i)->text();
    StoreFavoriteList(favorites);
    SaveMenuSettings(MenuLevelOptions{Option6->isChecked(), Option5->isChecked(), Option3->isChecked(), Option4->isChecked()});
    SaveSettings(FormValues());
    LoadSettings();
    HostChrome().LoadCustomButtons();
    finish(QDialog::Accepted);
}

void PreferencesDialog::Command4_Click()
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
    Command4_Click();
}

void PreferencesDialog::finish(int result)
{
    done(result);
    if (instance == this)
        instance = nullptr;
    focusActiveDocument();
    if (modeless_)
        deleteLater();
}

void PreferencesDialog::focusActiveDocument()
{
    if (TextControl* text = HostDocuments().ActiveTextBox()) {
        if (QWidget* window = text->window())
            window->activateWindow();
        text->setFocus();
    }
}
