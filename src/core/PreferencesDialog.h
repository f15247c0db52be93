#pragma once
// The Preferences dialog: eight pages chosen by a category list on the left.
// Opening it reads every preference from the settings store; OK writes what
// the pages show (SaveMenuSettings, SaveSettings), reads the preferences
// again and rebuilds the shortcut bar's custom buttons; Cancel writes nothing
// (only the custom buttons are stored while they are edited).
//
// Every control a row of the key table (core/Preferences.cpp) names is
// shown from the row's value and read back into it (PreferencesFormValues).
// Setting a check box, an option or the category from code runs its
// handler, as a click does; the load relies on it.
//
// The frame, the load and OK are in PreferencesDialog.cpp; the pages in
// PreferencesPages.cpp (Startup, HTML tags, Menus, Previewers/Apps,
// Miscellaneous), PreferencesScreenPage.cpp (fonts and tag colours) and
// PreferencesListPages.cpp (custom buttons, favourite URLs).

#include "core/CommonDialog.h"
#include "core/Preferences.h"

#include <QDialog>
#include <QLatin1StringView>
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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"OptionsFrm"};
    static constexpr QLatin1StringView CategoryLabel{"lblCategory"};
    static constexpr QLatin1StringView CategoryList{"lstCategory"};
    static constexpr QLatin1StringView Pages{"Pages"};
    static constexpr QLatin1StringView ButtonBar{"Picture3"};
    static constexpr QLatin1StringView OkButton{"Command3"};
    static constexpr QLatin1StringView CancelButton{"Command4"};
    static constexpr QLatin1StringView HelpButton{"Command20"};
    static constexpr QLatin1StringView TipOfTheDayCheck{"Check4"};
    static constexpr QLatin1StringView CascadeCheck{"Check14"};
    static constexpr QLatin1StringView PagePropertiesCheck{"Check12"};
    static constexpr QLatin1StringView NewDocumentCheck{"Check13"};
    static constexpr QLatin1StringView RecentDocumentCheck{"Check20"};
    static constexpr QLatin1StringView BlankPageCheck{"Check9"};
    static constexpr QLatin1StringView WebFolderBox{"Text1"};
    static constexpr QLatin1StringView BrowseWebFolderButton{"Command1"};
    static constexpr QLatin1StringView ImageFolderBox{"Text6"};
    static constexpr QLatin1StringView BrowseImageFolderButton{"Command9"};
    static constexpr QLatin1StringView UpperCaseCheck{"Check8"};
    static constexpr QLatin1StringView EndingParagraphCheck{"Check19"};
    static constexpr QLatin1StringView DivAlignCheck{"Check16"};
    static constexpr QLatin1StringView LineBreakCheck{"Check17"};
    static constexpr QLatin1StringView BeginnerOption{"Option6"};
    static constexpr QLatin1StringView IntermediateOption{"Option5"};
    static constexpr QLatin1StringView AdvancedOption{"Option3"};
    static constexpr QLatin1StringView CustomOption{"Option4"};
    static constexpr QLatin1StringView BrowserBox{"Text4"};
    static constexpr QLatin1StringView BrowseBrowserButton{"Command2"};
    static constexpr QLatin1StringView OverrideCheck{"Check21"};
    static constexpr QLatin1StringView SecondBrowserBox{"Text9"};
    static constexpr QLatin1StringView BrowseSecondBrowserButton{"Command17"};
    static constexpr QLatin1StringView GraphicsProgramBox{"Text8"};
    static constexpr QLatin1StringView BrowseGraphicsButton{"Command7"};
    static constexpr QLatin1StringView FtpClientBox{"Text10"};
    static constexpr QLatin1StringView BrowseFtpButton{"Command8"};
    static constexpr QLatin1StringView PrintProgramLabel{"Label22"};
    static constexpr QLatin1StringView PrintProgramBox{"Text7"};
    static constexpr QLatin1StringView BrowsePrintButton{"Command16"};
    static constexpr QLatin1StringView WordWrapCheck{"Check6"};
    static constexpr QLatin1StringView TableWizardCheck{"Check7"};
    static constexpr QLatin1StringView LineDialogCheck{"Check3"};
    static constexpr QLatin1StringView FileListCheck{"Check15"};
    static constexpr QLatin1StringView FileListLeftCheck{"Check18"};
    static constexpr QLatin1StringView AutoTabCheck{"chkAutoTab"};
    static constexpr QLatin1StringView RecentFilesBox{"Text13"};
    static constexpr QLatin1StringView RecentFilesUpDown{"UpDown2"};
    static constexpr QLatin1StringView AutoSaveCheck{"chkAutoSave"};
    static constexpr QLatin1StringView AutoSaveMinutesBox{"txtAutoSaveMinutes"};
    static constexpr QLatin1StringView AutoSaveUpDown{"UpDownAutoSave"};
    static constexpr QLatin1StringView ButtonNumberBox{"txtCustomButton"};
    static constexpr QLatin1StringView ButtonNumberUpDown{"UpDown3"};
    static constexpr QLatin1StringView SaveButton{"cmdSaveCustomButton"};
    static constexpr QLatin1StringView RemoveButton{"cmdRemoveCustomButton"};
    static constexpr QLatin1StringView ButtonNameBox{"txtCustButtToolTip"};
    static constexpr QLatin1StringView StartTagBox{"txtCustButtInsText"};
    static constexpr QLatin1StringView EndTagBox{"txtCustButtEndText"};
    static constexpr QLatin1StringView FavoriteList{"List1"};
    static constexpr QLatin1StringView UrlBox{"Text3"};
    static constexpr QLatin1StringView ReplaceUrlButton{"Command11"};
    static constexpr QLatin1StringView ScreenFontBox{"Combo3"};
    static constexpr QLatin1StringView MoreScreenFontsButton{"Command23"};
    static constexpr QLatin1StringView FontSizeBox{"Text5"};
    static constexpr QLatin1StringView FontSizeUpDown{"UpDown1"};
    static constexpr QLatin1StringView BoldCheck{"chkBold"};
    static constexpr QLatin1StringView TagFontBox{"Combo1"};
    static constexpr QLatin1StringView MoreTagFontsButton{"Command24"};
    static constexpr QLatin1StringView ColorTagsCheck{"Check5"};
    static constexpr QLatin1StringView QuoteColorCheck{"Check1"};
    static constexpr QLatin1StringView TableColorCheck{"Check2"};
    static constexpr QLatin1StringView CommentColorCheck{"Check10"};
    static constexpr QLatin1StringView AspColorCheck{"chkASPTagColor"};
    static constexpr QLatin1StringView ColorPreview{"rtfPreview"};
    static QString CategoryPage(int i) { return QStringLiteral("Picture2(%1)").arg(i); }
    static QString TagColorSwatch(int i) { return QStringLiteral("Label27(%1)").arg(i); }

    explicit PreferencesDialog(QWidget* parent = nullptr);
    ~PreferencesDialog() override;

    // The one instance, while it is open.
    static PreferencesDialog* Instance();
    // Opens the dialog modally on "Startup", or, given a category index,
    // without waiting on that page (an open one is brought forward there).
    static void Open(const QVariant& category);

    // A swatch's colour as the decimal colour number OK stores.
    QString SwatchColor(int index) const;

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

    // Load, OK and Cancel
    void load();
    template <class Visit>
    void visitFields(Visit&& visit) const;
    void showFormValues(const PreferencesFormValues& values);
    PreferencesFormValues formValues() const;
    void showChosenPage();
    void confirm();
    void storeAndClose();
    void cancel();
    void finish(int result);
    void focusActiveDocument();

    // Startup, Previewers/Apps, Miscellaneous
    void untickRecentDocument();
    void untickNewDocument();
    void browseForFolder(QLineEdit* box);
    void browseForProgram(QLineEdit* box);
    void switchBrowserOverride();
    void openCustomMenuDialog();
    void enableAutoSaveMinutes();

    // Screen/Text settings
    void loadColorPart();
    void enableColorTags();
    void disableColorTags();
    void chooseScreenFont();
    void chooseTagFont();
    void switchTagColoring();
    void switchColorKind(int index);
    void pickSwatchColor(int index);
    void colorizePreview(std::int32_t tag, std::int32_t comment, std::int32_t table, std::int32_t asp, std::int32_t quote);
    void colorizePreviewFromSwatches();
    void showSwatchColor(int index, std::int32_t color);

    // Custom buttons and Favorite URLs
    void showCustomButton();
    void storeCustomButton();
    void enableSaveButton();
    void goToCustomButton();
    void saveCustomButton();
    void removeCustomButton();
    void loadFavorites();
    int selectedFavorite() const;
    void focusUrlBox();
    void replaceOrInsertUrl();
    void replaceSelectedUrl();

    // Frame
    QLabel* categoryLabel = nullptr;
    QListWidget* categoryList = nullptr;
    QStackedWidget* pages = nullptr;
    std::array<QWidget*, 8> categoryPages{};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    CommonDialog fontDialog;   // the font dialog of the screen page

    // Startup
    QCheckBox* tipOfTheDayCheck = nullptr;
    QCheckBox* cascadeCheck = nullptr;
    QCheckBox* pagePropertiesCheck = nullptr;
    QCheckBox* newDocumentCheck = nullptr;
    QCheckBox* recentDocumentCheck = nullptr;
    QCheckBox* blankPageCheck = nullptr;
    QLineEdit* webFolderBox = nullptr;
    QToolButton* browseWebFolderButton = nullptr;
    QLineEdit* imageFolderBox = nullptr;
    QToolButton* browseImageFolderButton = nullptr;

    // Screen/Text settings
    QComboBox* screenFontBox = nullptr;
    QPushButton* moreScreenFontsButton = nullptr;
    QLineEdit* fontSizeBox = nullptr;
    UpDown* fontSizeUpDown = nullptr;
    QCheckBox* boldCheck = nullptr;
    QComboBox* tagFontBox = nullptr;
    QPushButton* moreTagFontsButton = nullptr;
    QCheckBox* colorTagsCheck = nullptr;
    QCheckBox* quoteColorCheck = nullptr;
    QCheckBox* tableColorCheck = nullptr;
    QCheckBox* commentColorCheck = nullptr;
    QCheckBox* aspColorCheck = nullptr;
    std::array<ColorSwatch*, 5> colorSwatches{};
    std::array<QString, 5> swatchColors;   // each swatch's colour number as decimal text
    TextControl* colorPreview = nullptr;
    std::int32_t previewTagColor = 0;
    std::int32_t previewQuoteColor = 0;
    std::int32_t previewTableColor = 0;
    std::int32_t previewCommentColor = 0;
    std::int32_t previewAspColor = 0;

    // HTML tags
    QCheckBox* upperCaseCheck = nullptr;
    QCheckBox* endingParagraphCheck = nullptr;
    QCheckBox* divAlignCheck = nullptr;
    QCheckBox* lineBreakCheck = nullptr;

    // Custom buttons
    QLineEdit* buttonNumberBox = nullptr;
    UpDown* buttonNumberUpDown = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* removeButton = nullptr;
    QLineEdit* buttonNameBox = nullptr;
    QPlainTextEdit* startTagBox = nullptr;
    QPlainTextEdit* endTagBox = nullptr;
    int customButtonNumber = 1;

    // Favorite URLs
    QListWidget* favoriteList = nullptr;
    QLineEdit* urlBox = nullptr;
    QPushButton* replaceUrlButton = nullptr;

    // Menus
    QRadioButton* beginnerOption = nullptr;       // "Minimal -"
    QRadioButton* intermediateOption = nullptr;   // "Typical -"
    QRadioButton* advancedOption = nullptr;       // "Maximum -"
    QRadioButton* customOption = nullptr;         // "Custom -"

    // Previewers/Apps
    QLineEdit* browserBox = nullptr;
    QToolButton* browseBrowserButton = nullptr;
    QCheckBox* overrideCheck = nullptr;
    QLineEdit* secondBrowserBox = nullptr;
    QToolButton* browseSecondBrowserButton = nullptr;
    QLineEdit* graphicsProgramBox = nullptr;
    QToolButton* browseGraphicsButton = nullptr;
    QLineEdit* ftpClientBox = nullptr;
    QToolButton* browseFtpButton = nullptr;
    QLabel* printProgramLabel = nullptr;
    QLineEdit* printProgramBox = nullptr;
    QToolButton* browsePrintButton = nullptr;

    // Miscellaneous
    QCheckBox* wordWrapCheck = nullptr;
    QCheckBox* tableWizardCheck = nullptr;
    QCheckBox* lineDialogCheck = nullptr;
    QCheckBox* fileListCheck = nullptr;
    QCheckBox* fileListLeftCheck = nullptr;
    QCheckBox* autoTabCheck = nullptr;
    QLineEdit* recentFilesBox = nullptr;
    UpDown* recentFilesUpDown = nullptr;
    QCheckBox* autoSaveCheck = nullptr;
    QLineEdit* autoSaveMinutesBox = nullptr;
    UpDown* autoSaveUpDown = nullptr;

    bool modeless_ = false;
    // The preferences the program held when the dialog opened: Cancel puts
    // them back.
    Preferences prefsAtOpen_;
};
