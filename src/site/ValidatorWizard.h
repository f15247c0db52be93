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

    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QStackedWidget* picPages = nullptr;   // picPage(0) to picPage(4)
    QRadioButton* modeOptions[2] = {};
    QCheckBox* chkFormatXHTML = nullptr;
    QCheckBox* chkConvertCase = nullptr;
    QCheckBox* chkCRLFbeforeBR = nullptr;
    QCheckBox* chkDropParagraphs = nullptr;
    QCheckBox* chkIndentAttrib = nullptr;
    QCheckBox* chkFONTtoCSS = nullptr;
    QCheckBox* chkAltText = nullptr;
    QLineEdit* txtAltText = nullptr;
    QCheckBox* chkWrap = nullptr;
    QLineEdit* txtWrapChars = nullptr;
    UpDown* wrapUpDown = nullptr;
    QCheckBox* chkIndent = nullptr;
    QLineEdit* txtIndentSpaces = nullptr;
    UpDown* indentUpDown = nullptr;
    QComboBox* cboIndentUnits = nullptr;
    QLineEdit* txtFileName = nullptr;
    QToolButton* cmdBrowseForFileName = nullptr;
    QLabel* lblCleanedFile = nullptr;     // the written file's name on the last page
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};
