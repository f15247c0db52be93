#pragma once
// The table wizard: the number of rows and columns and the attributes of the
// table as a whole, in four steps or on one page (the choice is read from the
// settings at each opening). Its finish fills the table model; the opener
// then shows the grid editor.

#include <QDialog>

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
    static constexpr int kHelpTopic = 701;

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
    QLabel* borderColorLabel = nullptr;
    QLabel* borderHighlightLabel = nullptr;
    QLabel* borderShadowLabel = nullptr;
    QPushButton* stepFourPreviousButton = nullptr;
    QPushButton* finishButton = nullptr;
    QPushButton* cancelButtons[4] = {};

    // One-page form
    QLineEdit* formRowsBox = nullptr;
    QLineEdit* formColumnsBox = nullptr;
    UpDown* formRowsUpDown = nullptr;
    UpDown* formColumnsUpDown = nullptr;
    QCheckBox* formBorderCheck = nullptr;
    QLineEdit* formBorderSizeBox = nullptr;
    UpDown* formBorderSizeUpDown = nullptr;
    QLineEdit* formCaptionBox = nullptr;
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
    void enableBorderColors();
    void enableCaptionLocation();
    // One-page form
    void finishOnePage();
    void enableBorderFields();
    void enableCaptionAlignment();

    void buildStepOne();
    void buildStepTwo();
    void buildStepThree();
    void buildStepFour();
    void buildOnePage();
    QWidget* stepButtons(QWidget* page, int step, QPushButton*& previous, QPushButton*& next);
    void showStep(int step, QWidget* focus);
    void watchCount(QLineEdit* box, bool rows, const QString& replacement);
    void finish();

    bool fourStep_ = true;
    bool finished_ = false;
};
