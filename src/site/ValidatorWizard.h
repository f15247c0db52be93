#pragma once
// The HTML validator and cleaner: a wizard that either checks the active
// document's text as it stands in the editor and lists libtidy's errors and
// warnings in the main window's error pane, or cleans the document's file on
// disk into a new file with the chosen settings. The document itself is
// never changed.
//
// Pages: 1 the choice; 2 the validation result, or the cleaning settings;
// 3 the output file's name; 4 the end of the cleaning. Entering a page runs
// its step, backwards or forwards: going back to page 2 and on again
// validates again, Next on page 3 cleans again. Every cleaning run takes its
// options from the boxes as they are.

#include "site/CleaningChoices.h"
#include "site/HtmlTidy.h"

#include <QDialog>
#include <QLatin1StringView>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class UpDown;

inline constexpr int kValidateHelpTopic = 1003;

class ValidatorWizard : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmValidate"};
    static constexpr QLatin1StringView HeadingBand{"lblHeadingBkg"};
    static constexpr QLatin1StringView HeadingLabel{"lblHeading"};           // named by the heading band
    static constexpr QLatin1StringView HeadingTextLabel{"lblHeadingText"};   // named by the heading band
    static constexpr QLatin1StringView Pages{"picPage"};
    static QString Page(int i) { return QStringLiteral("picPage(%1)").arg(i); }   // 0 to 4
    // The choice: 0 validate, 1 clean.
    static QString ModeOption(int i) { return QStringLiteral("Option1(%1)").arg(i); }
    static constexpr QLatin1StringView ValidatePicture{"Picture1"};
    static constexpr QLatin1StringView ValidateTextLabel{"Label1"};
    static constexpr QLatin1StringView CleanPicture{"Picture2"};
    static constexpr QLatin1StringView CleanTextLabel{"Label2"};
    static constexpr QLatin1StringView ValidatedLabel{"Label3"};
    static constexpr QLatin1StringView FormatXhtmlCheck{"chkFormatXHTML"};
    static constexpr QLatin1StringView UppercaseTagsCheck{"chkConvertCase"};
    static constexpr QLatin1StringView BreakBeforeBrCheck{"chkCRLFbeforeBR"};
    static constexpr QLatin1StringView DropParagraphsCheck{"chkDropParagraphs"};
    static constexpr QLatin1StringView WrapAttributesCheck{"chkIndentAttrib"};
    static constexpr QLatin1StringView FontToCssCheck{"chkFONTtoCSS"};
    static constexpr QLatin1StringView AltTextCheck{"chkAltText"};
    static constexpr QLatin1StringView AltTextBox{"txtAltText"};
    static constexpr QLatin1StringView WrapCheck{"chkWrap"};
    static constexpr QLatin1StringView WrapColumnBox{"txtWrapChars"};
    static constexpr QLatin1StringView WrapUpDown{"UpDownWrap"};
    static constexpr QLatin1StringView CharactersLabel{"Label7"};
    static constexpr QLatin1StringView IndentCheck{"chkIndent"};
    static constexpr QLatin1StringView IndentCountBox{"txtIndentSpaces"};
    static constexpr QLatin1StringView IndentUpDown{"UpDownIndent"};
    static constexpr QLatin1StringView IndentUnitsBox{"cboIndentUnits"};
    static constexpr QLatin1StringView FileNameLabel{"Label5"};
    static constexpr QLatin1StringView FileNameBox{"txtFileName"};
    static constexpr QLatin1StringView BrowseFileNameButton{"cmdBrowseForFileName"};
    static constexpr QLatin1StringView CleanedLabel{"Label6"};
    static constexpr QLatin1StringView CleanedFileLabel{"lblCleanedFile"};
    static constexpr QLatin1StringView ButtonStrip{"picButtons"};
    static constexpr QLatin1StringView ButtonRule{"Line1"};
    static constexpr QLatin1StringView PreviousButton{"cmdPrevious"};
    static constexpr QLatin1StringView NextButton{"cmdNext"};
    static constexpr QLatin1StringView CancelButton{"cmdCancel"};
    static constexpr QLatin1StringView HelpButton{"cmdHelp"};

    explicit ValidatorWizard(QWidget* parent = nullptr);

    // The page shown, from 1.
    int CurrentPage = 1;

private:
    // Shows the page with that number and runs its step; a step that stays
    // on the page it came from (a refused file name, a failed run) lowers
    // the number by one.
    void ChangePage(int& page);
    // The settings page as plain values.
    CleaningBoxes Boxes() const;

    void goToNextPage();
    void goToPreviousPage();
    void browseForFileName();
    void enableAltText();
    void enableIndent();
    void enableWrap();

    QWidget* buildChoicePage();
    QWidget* buildValidatedPage();
    QWidget* buildSettingsPage();
    QWidget* buildFileNamePage();
    QWidget* buildCleanedPage();
    QWidget* buildButtonStrip();
    void showPage(int index, const QString& heading, const QString& text);
    bool validateMode() const;
    // The steps; false when the wizard stays where it was.
    bool validationStep();
    bool cleaningStep();

    HtmlTidy tidy;

    QLabel* headingLabel = nullptr;
    QLabel* headingTextLabel = nullptr;
    QStackedWidget* pages = nullptr;   // Page(0) to Page(4)
    QRadioButton* modeOptions[2] = {};
    QCheckBox* formatXhtmlCheck = nullptr;
    QCheckBox* uppercaseTagsCheck = nullptr;
    QCheckBox* breakBeforeBrCheck = nullptr;
    QCheckBox* dropParagraphsCheck = nullptr;
    QCheckBox* wrapAttributesCheck = nullptr;
    QCheckBox* fontToCssCheck = nullptr;
    QCheckBox* altTextCheck = nullptr;
    QLineEdit* altTextBox = nullptr;
    QCheckBox* wrapCheck = nullptr;
    QLineEdit* wrapColumnBox = nullptr;
    UpDown* wrapUpDown = nullptr;
    QCheckBox* indentCheck = nullptr;
    QLineEdit* indentCountBox = nullptr;
    UpDown* indentUpDown = nullptr;
    QComboBox* indentUnitsBox = nullptr;
    QLineEdit* fileNameBox = nullptr;
    QToolButton* browseFileNameButton = nullptr;
    QLabel* cleanedFileLabel = nullptr;     // the written file's name on the last page
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
