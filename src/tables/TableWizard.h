/*
 * Declares a dialog that carries both layouts at once: every control of the four step pages and of
 * the one-page form has its own pointer, each starting null, and each page has its own build
 * method. The step methods move the four-step wizard forward and back through showStep, which
 * takes the step number and the widget to focus. The enable methods pair with the rules, which
 * write border colors only with a border and the caption position only inside a caption. fourStep_
 * picks the layout and finished_ records a stored table.
 */
#pragma once
// The table wizard: the number of rows and columns and the attributes of the
// table as a whole, in four steps or on one page (the choice is read from the
// settings at each opening). Its finish fills the table model; the opener
// then shows the grid editor.

#include <QDialog>
#include <QLatin1StringView>

// ColorSwatch and UpDown are project classes held only by pointer, so forward declarations are
// enough and their headers stay out of every includer.
class ColorSwatch;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class UpDown;

class TableWizard : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView HeadingBand{"picHeading"};   // named by the heading band
    static constexpr QLatin1StringView HeadingLabel{"lblHeading"};   // named by the heading band
    static constexpr QLatin1StringView InstructionLabel{"lblHeadingText"};   // named by the heading band
    // Page names run from Picture1 to Picture4 for the steps and Picture5 for the one-page form;
    // the control names follow no pattern, so each must be looked up here.
    static constexpr QLatin1StringView StepOnePage{"Picture1"};
    static constexpr QLatin1StringView RowsBox{"Text9"};
    static constexpr QLatin1StringView ColumnsBox{"Text10"};
    static constexpr QLatin1StringView RowsUpDown{"UpDown8"};
    static constexpr QLatin1StringView ColumnsUpDown{"UpDown9"};
    static constexpr QLatin1StringView StepOnePreviousButton{"Command10"};
    static constexpr QLatin1StringView StepOneNextButton{"Command7"};
    static constexpr QLatin1StringView StepTwoPage{"Picture2"};
    static constexpr QLatin1StringView BorderSizeBox{"cmbBorderSize"};
    static constexpr QLatin1StringView CaptionBox{"Text1"};
    static constexpr QLatin1StringView CaptionLocationBox{"cmbCaptionLocation"};
    static constexpr QLatin1StringView StepTwoPreviousButton{"Command8"};
    static constexpr QLatin1StringView StepTwoNextButton{"Command3"};
    static constexpr QLatin1StringView StepThreePage{"Picture3"};
    static constexpr QLatin1StringView SpacingBox{"Text2"};
    static constexpr QLatin1StringView PaddingBox{"Text3"};
    static constexpr QLatin1StringView SpacingUpDown{"UpDown6"};
    static constexpr QLatin1StringView PaddingUpDown{"UpDown7"};
    static constexpr QLatin1StringView WidthBox{"Combo3"};
    static constexpr QLatin1StringView HeightBox{"Combo4"};
    static constexpr QLatin1StringView StepThreePreviousButton{"Command6"};
    static constexpr QLatin1StringView StepThreeNextButton{"Command4"};
    static constexpr QLatin1StringView StepFourPage{"Picture4"};
    static constexpr QLatin1StringView BackgroundColorBox{"Text4"};
    static constexpr QLatin1StringView BackgroundColorSwatch{"Label15"};
    static constexpr QLatin1StringView BorderColorBox{"Text5"};
    static constexpr QLatin1StringView BorderColorSwatch{"Label16"};
    static constexpr QLatin1StringView BorderColorLabel{"Label11"};
    static constexpr QLatin1StringView BorderHighlightBox{"Text7"};
    static constexpr QLatin1StringView BorderHighlightSwatch{"Label17"};
    static constexpr QLatin1StringView BorderHighlightLabel{"Label12"};
    static constexpr QLatin1StringView BorderShadowBox{"Text8"};
    static constexpr QLatin1StringView BorderShadowSwatch{"Label18"};
    static constexpr QLatin1StringView BorderShadowLabel{"Label13"};
    static constexpr QLatin1StringView StepFourPreviousButton{"Command5"};
    static constexpr QLatin1StringView FinishButton{"Command1"};
    static constexpr QLatin1StringView FormPage{"Picture5"};
    static constexpr QLatin1StringView FormRowsBox{"Text12"};
    static constexpr QLatin1StringView FormColumnsBox{"Text11"};
    static constexpr QLatin1StringView FormBorderSizeBox{"Text13"};
    static constexpr QLatin1StringView FormSpacingBox{"Text14"};
    static constexpr QLatin1StringView FormPaddingBox{"Text15"};
    static constexpr QLatin1StringView FormRowsUpDown{"UpDown1"};
    static constexpr QLatin1StringView FormColumnsUpDown{"UpDown2"};
    static constexpr QLatin1StringView FormBorderSizeUpDown{"UpDown3"};
    static constexpr QLatin1StringView FormSpacingUpDown{"UpDown4"};
    static constexpr QLatin1StringView FormPaddingUpDown{"UpDown5"};
    static constexpr QLatin1StringView FormBorderCheck{"Check2"};
    static constexpr QLatin1StringView FormWidthBox{"Combo5"};
    static constexpr QLatin1StringView FormHeightBox{"Combo2"};
    static constexpr QLatin1StringView FormCaptionBox{"Text16"};
    static constexpr QLatin1StringView FormAlignTopOption{"Option3"};
    static constexpr QLatin1StringView FormAlignBottomOption{"Option4"};
    static constexpr QLatin1StringView FormBackgroundColorBox{"Text17"};
    static constexpr QLatin1StringView FormBackgroundColorSwatch{"Label35"};
    static constexpr QLatin1StringView FormBorderColorBox{"Text18"};
    static constexpr QLatin1StringView FormBorderColorSwatch{"Label36"};
    static constexpr QLatin1StringView FormBorderColorLabel{"Label33"};
    static constexpr QLatin1StringView FormBorderLightBox{"Text19"};
    static constexpr QLatin1StringView FormBorderLightSwatch{"Label37"};
    static constexpr QLatin1StringView FormBorderLightLabel{"Label32"};
    static constexpr QLatin1StringView FormBorderDarkBox{"Text20"};
    static constexpr QLatin1StringView FormBorderDarkSwatch{"Label38"};
    static constexpr QLatin1StringView FormBorderDarkLabel{"Label31"};
    // This name follows the StepHelpButton pattern with index 4, so StepHelpButton(4) yields the
    // same text; the four steps take indices 0 to 3 and the form the next one.
    static constexpr QLatin1StringView FormHelpButton{"cmdHelp(4)"};
    static constexpr QLatin1StringView ContinueButton{"Command9"};
    static constexpr QLatin1StringView FormCancelButton{"Command2"};
    // The Help and Cancel buttons of a step of the four-step wizard (0 to 3).
    static QString StepHelpButton(int index) { return QStringLiteral("cmdHelp(%1)").arg(index); }
    // The one-page form's Cancel button does not follow this pattern; it is named by
    // FormCancelButton.
    static QString StepCancelButton(int index) { return QStringLiteral("cmdCancel(%1)").arg(index); }

    static constexpr int kHelpTopic = 701;

    // fourStep_ starts true and finished_ false, so until the settings choice is applied the class
    // reports the four-step layout and no stored table.
    explicit TableWizard(QWidget* parent = nullptr);

    // True for the four-step wizard, false for the one-page form.
    bool IsFourStep() const { return fourStep_; }
    // True once the wizard has stored a table in the model and closed.
    bool Finished() const { return finished_; }
    // The step shown by the four-step wizard, 1 to 4.
    int CurrentStep() const;

private:
    // Heading band (four-step wizard)
    QWidget* headingBand = nullptr;
    QLabel* headingLabel = nullptr;
    QLabel* instructionLabel = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* stepOnePage = nullptr;
    QWidget* stepTwoPage = nullptr;
    QWidget* stepThreePage = nullptr;
    QWidget* stepFourPage = nullptr;
    QWidget* formPage = nullptr;

    // Step 1
    QLineEdit* rowsBox = nullptr;
    QLineEdit* columnsBox = nullptr;
    UpDown* rowsUpDown = nullptr;
    UpDown* columnsUpDown = nullptr;
    QPushButton* stepOnePreviousButton = nullptr;
    QPushButton* stepOneNextButton = nullptr;
    // Step 2
    QComboBox* borderSizeBox = nullptr;
    QLineEdit* captionBox = nullptr;
    QComboBox* captionLocationBox = nullptr;
    QPushButton* stepTwoPreviousButton = nullptr;
    QPushButton* stepTwoNextButton = nullptr;
    // Step 3
    QLineEdit* spacingBox = nullptr;
    QLineEdit* paddingBox = nullptr;
    UpDown* spacingUpDown = nullptr;
    UpDown* paddingUpDown = nullptr;
    QComboBox* widthBox = nullptr;
    QComboBox* heightBox = nullptr;
    QPushButton* stepThreePreviousButton = nullptr;
    QPushButton* stepThreeNextButton = nullptr;
    // Step 4
    QLineEdit* backgroundColorBox = nullptr;
    QLineEdit* borderColorBox = nullptr;
    QLineEdit* borderHighlightBox = nullptr;
    QLineEdit* borderShadowBox = nullptr;
    ColorSwatch* backgroundColorSwatch = nullptr;
    ColorSwatch* borderColorSwatch = nullptr;
    ColorSwatch* borderHighlightSwatch = nullptr;
    ColorSwatch* borderShadowSwatch = nullptr;
    // The three border colors each have a label as well as a box and a swatch; the background
    // color has none.
    QLabel* borderColorLabel = nullptr;
    QLabel* borderHighlightLabel = nullptr;
    QLabel* borderShadowLabel = nullptr;
    QPushButton* stepFourPreviousButton = nullptr;
    QPushButton* finishButton = nullptr;
    // Four slots, one per step, matching the indices 0 to 3 taken by StepCancelButton; they are
    // value-initialised to null like the other control pointers.
    QPushButton* cancelButtons[4] = {};

    // One-page form
    QLineEdit* formRowsBox = nullptr;
    QLineEdit* formColumnsBox = nullptr;
    UpDown* formRowsUpDown = nullptr;
    UpDown* formColumnsUpDown = nullptr;
    // Unlike step 2's border size combo box, the form has an on/off check plus a size box; the
    // rules write a bare BORDER when the check is on and the size is blank, and nothing for the
    // border when it is off.
    QCheckBox* formBorderCheck = nullptr;
    QLineEdit* formBorderSizeBox = nullptr;
    UpDown* formBorderSizeUpDown = nullptr;
    QLineEdit* formCaptionBox = nullptr;
    // In the rules the top option is tested first, so it wins if both report set.
    QRadioButton* formAlignTopOption = nullptr;
    QRadioButton* formAlignBottomOption = nullptr;
    QLineEdit* formSpacingBox = nullptr;
    QLineEdit* formPaddingBox = nullptr;
    UpDown* formSpacingUpDown = nullptr;
    UpDown* formPaddingUpDown = nullptr;
    QComboBox* formWidthBox = nullptr;
    QComboBox* formHeightBox = nullptr;
    QLineEdit* formBackgroundColorBox = nullptr;
    QLineEdit* formBorderColorBox = nullptr;
    QLineEdit* formBorderLightBox = nullptr;
    QLineEdit* formBorderDarkBox = nullptr;
    ColorSwatch* formBackgroundColorSwatch = nullptr;
    ColorSwatch* formBorderColorSwatch = nullptr;
    ColorSwatch* formBorderLightSwatch = nullptr;
    ColorSwatch* formBorderDarkSwatch = nullptr;
    QLabel* formBorderDarkLabel = nullptr;
    QLabel* formBorderLightLabel = nullptr;
    QLabel* formBorderColorLabel = nullptr;
    QPushButton* continueButton = nullptr;
    QPushButton* formCancelButton = nullptr;

    // Four-step wizard
    void checkCountsAndGoToStepTwo();
    void goToStepThree();
    void goToStepFour();
    void backToStepOne();
    void backToStepTwo();
    void backToStepThree();
    void finishFourSteps();
    // The four-step finish writes the border, highlight and shadow colors only when the border
    // size's leading number is above 0, so these controls matter only with a nonzero size.
    void enableBorderColors();
    // The caption position reaches the output only inside the CAPTION element, which is written
    // only when the caption text is non-empty.
    void enableCaptionLocation();
    // One-page form
    void finishOnePage();
    // For the form the border size and colors are written only while the border check is on; with
    // it off the finish writes no border string at all.
    void enableBorderFields();
    void enableCaptionAlignment();

    void buildStepOne();
    void buildStepTwo();
    void buildStepThree();
    void buildStepFour();
    void buildOnePage();
    // Hands the page's Previous and Next buttons back through the two pointer references, so the
    // caller's fields are set as a side effect.
    QWidget* stepButtons(QWidget* page, int step, QPushButton*& previous, QPushButton*& next);
    // The step is in the range CurrentStep reports, 1 to 4, and the widget receives focus once
    // that step is shown.
    void showStep(int step, QWidget* focus);
    void watchCount(QLineEdit* box, bool rows, const QString& replacement);
    void finish();

    bool fourStep_ = true;
    bool finished_ = false;
};
