#pragma once
// The Preferences dialog: eight pages chosen by a category list on the left.
// Opening it reads every preference from the settings store; OK writes what
// the pages show (SaveMenuSettings, SaveSettings), reads the preferences
// again and rebuilds the shortcut bar's custom buttons; Cancel writes nothing
// (only the custom buttons are stored while they are edited).
//
// The controls carry the names SaveSettings reads through
// PreferencesFormValues. Setting a check box, an option or the category
// from code runs its handler, as a click does; the load relies on it.
//
// The frame, the load and OK are in PreferencesDialog.cpp; the pages in
// OptionsPages.cpp (Startup, HTML tags, Menus, Previewers/Apps,
// Miscellaneous), OptionsScreenPage.cpp (fonts and tag colours) and
// OptionsListPages.cpp (custom buttons, favourite URLs).

#include "core/CommonDialog.h"
#include "core/Preferences.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

class ColorSwatch;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TextControl;
class UpDown;
struct PreferencesFormValues;

inline constexpr int kOptionsHelpTopic = 48;

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget* parent = nullptr);
    ~PreferencesDialog() override;

    // The one instance, while it is open.
    static PreferencesDialog* Instance();
    // Opens the dialog modally on "Startup", or, given a category index,
    // without waiting on that page (an open one is brought forward there).
    static void Open(const QVariant& category);

    void Form_Load();
    void lstCategory_Click();
    void Command3_Click();   // OK
    void Command4_Click();   // Cancel
    void ClickOK();
    void EnableColorTags();
    void DisableColorTags();
    void GetCustomButtonSettings();
    void SaveCustomButtonSettings();
    // What the pages show, for SaveSettings.
    PreferencesFormValues FormValues() const;

    // Frame
    QLabel* lblCategory = nullptr;
    QListWidget* lstCategory = nullptr;
    QStackedWidget* Pages = nullptr;
    std::array<QWidget*, 8> Picture2{};
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command20 = nullptr;
    CommonDialog CommonDialog1;   // the font dialog of the screen page

    // Startup
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check14 = nullptr;
    QCheckBox* Check12 = nullptr;
    QCheckBox* Check13 = nullptr;
    QCheckBox* Check20 = nullptr;
    QCheckBox* Check9 = nullptr;
    QLineEdit* Text1 = nullptr;
    QToolButton* Command1 = nullptr;
    QLineEdit* Text6 = nullptr;
    QToolButton* Command9 = nullptr;

    // Screen/Text settings
    QComboBox* Combo3 = nullptr;
    QPushButton* Command23 = nullptr;
    QLineEdit* Text5 = nullptr;
    UpDown* UpDown1 = nullptr;
    QCheckBox* chkBold = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command24 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check10 = nullptr;
    QCheckBox* chkASPTagColor = nullptr;
    std::array<ColorSwatch*, 5> Label27{};
    std::array<QString, 5> Label27Tag;   // each swatch's colour number as decimal text
    TextControl* rtfPreview = nullptr;
    std::int32_t PreviewTagColor = 0;
    std::int32_t PreviewQuoteColor = 0;
    std::int32_t PreviewTableColor = 0;
    std::int32_t PreviewCommentColor = 0;
    std::int32_t PreviewASPColor = 0;

    // HTML tags
    QCheckBox* Check8 = nullptr;
    QCheckBox* Check19 = nullptr;
    QCheckBox* Check16 = nullptr;
    QCheckBox* Check17 = nullptr;

    // Custom buttons
    QLineEdit* txtCustomButton = nullptr;
    UpDown* UpDown3 = nullptr;
    QPushButton* cmdSaveCustomButton = nullptr;
    QPushButton* cmdRemoveCustomButton = nullptr;
    QLineEdit* txtCustButtToolTip = nullptr;
    QPlainTextEdit* txtCustButtInsText = nullptr;
    QPlainTextEdit* txtCustButtEndText = nullptr;
    int CustomButtonNumber = 1;

    // Favorite URLs
    QListWidget* List1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command11 = nullptr;

    // Menus
    QRadioButton* Option6 = nullptr;   // "Minimal -"
    QRadioButton* Option5 = nullptr;   // "Typical -"
    QRadioButton* Option3 = nullptr;   // "Maximum -"
    QRadioButton* Option4 = nullptr;   // "Custom -"

    // Previewers/Apps
    QLineEdit* Text4 = nullptr;
    QToolButton* Command2 = nullptr;
    QCheckBox* Check21 = nullptr;
    QLineEdit* Text9 = nullptr;
    QToolButton* Command17 = nullptr;
    QLineEdit* Text8 = nullptr;
    QToolButton* Command7 = nullptr;
    QLineEdit* Text10 = nullptr;
    QToolButton* Command8 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Text7 = nullptr;
    QToolButton* Command16 = nullptr;

    // Miscellaneous
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check15 = nullptr;
    QCheckBox* Check18 = nullptr;
    QCheckBox* chkAutoTab = nullptr;
    QLineEdit* Text13 = nullptr;
    UpDown* UpDown2 = nullptr;
    QCheckBox* chkAutoSave = nullptr;
    QLineEdit* txtAutoSaveMinutes = nullptr;
    UpDown* UpDownAutoSave = nullptr;

    // Handlers of the pages
    void Check13_Click();
    void Check20_Click();
    void BrowseForFolder(QLineEdit* box);           // Command1, Command9
    void BrowseForProgram(QLineEdit* box);          // Command2, Command17, Command7, Command8, Command16
    void Check21_Click();
    void Option4_MouseUp();
    void chkAutoSave_Click();
    void Command23_Click();
    void Command24_Click();
    void Check5_Click();
    void ColorSwitch_Click(int index);              // Check1, Check2, Check10, chkASPTagColor
    void Label27_Click(int index);
    void txtCustButtToolTip_Change();
    void UpDown3_Change();
    void cmdSaveCustomButton_Click();
    void cmdRemoveCustomButton_Click();
    void List1_Click();
    void Command11_Click();
    void Text3_Enter();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildStartupPage();
    QWidget* buildScreenPage();
    QWidget* buildTagsPage();
    QWidget* buildCustomButtonsPage();
    QWidget* buildFavoritesPage();
    QWidget* buildMenusPage();
    QWidget* buildAppsPage();
    QWidget* buildMiscPage();
    void loadScreenPage();
    void loadColorPart();
    void loadFavorites();
    void colorizePreview(std::int32_t tag, std::int32_t comment, std::int32_t table, std::int32_t asp, std::int32_t quote);
    void colorizePreviewFromSwatches();
    void showSwatchColor(int index, std::int32_t color);
    int selectedFavorite() const;
    void finish(int result);
    void focusActiveDocument();

    bool loading_ = false;
    bool modeless_ = false;
    // The preferences the program held when the dialog opened: Cancel puts
    // them back.
    Preferences prefsAtOpen_;
};
