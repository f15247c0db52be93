#pragma once
// The digital clock wizard: four pages (what to show, date format, time
// format, the clock's look). Done hands back the clock's script for the
// HEAD and its placeholder for the body; Cancel hands back nothing.

#include "core/DialogArgs.h"
#include "effects/ClockCode.h"

#include <QDialog>

class ClickLabel;
class ColorSwatch;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class UpDown;

class ClockWizard : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 311;

    explicit ClockWizard(QWidget* parent = nullptr);
    // The code OK built; empty until then (and after Cancel).
    const DialogArg::HandedBackCode& HandedBack() const { return handedBack_; }

    // The colours picked on the look page ("#RRGGBB"; empty until picked).
    const QString& BackgroundColorHex() const { return backgroundColorHex_; }
    const QString& FontColorHex() const { return fontColorHex_; }
    int CurrentStep() const { return steps_.CurrentStep; }
    int CurrentPage() const { return steps_.CurrentPage; }

    // Shows page 1 to 4 (checking the date format before pages 3 and 4),
    // or finishes the wizard for 5.
    void ChangePage(int page);
    // The choices of the four pages.
    ClockSettings Settings() const;
    // Makes the clock's code the one handed back.
    void CreateCode();

private:
    void goToNextPage();
    void goToPreviousPage();
    void chooseMoreFonts();
    void pickBackgroundColor();
    void pickFontColor();
    ClockShows shows() const;
    void setHeading(int page);
    bool pickColor(ColorSwatch* swatch, QString& hex);
    QWidget* buildChoicePage();
    QWidget* buildDatePage();
    QWidget* buildTimePage();
    QWidget* buildLookPage();

    QLabel* lblHeading = nullptr;
    QLabel* lblSubHeading = nullptr;
    QStackedWidget* picPages = nullptr;   // picPage(0) to picPage(3)
    QWidget* picPage[4] = {};
    QRadioButton* optDateTime[3] = {};
    ClickLabel* dateTimeLabels[3] = {};   // the explanations beside the options
    QListWidget* lstDateTimeFormat = nullptr;
    QCheckBox* chkDayOfWeek = nullptr;
    QCheckBox* chkMilitaryTime = nullptr;
    QCheckBox* chkShowSeconds = nullptr;
    QCheckBox* chkShowAMPM = nullptr;
    QCheckBox* chkShowTimeBeforeDate = nullptr;
    QComboBox* cboFont = nullptr;
    QPushButton* cmdMoreFonts = nullptr;
    QComboBox* cboFontStyle = nullptr;
    QComboBox* cboFontSize = nullptr;
    ColorSwatch* lblFontColor = nullptr;
    ColorSwatch* lblBGColor = nullptr;
    QLineEdit* txtPadding = nullptr;
    UpDown* paddingUpDown = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    QString backgroundColorHex_;
    QString fontColorHex_;
    ClockSteps steps_;
    DialogArg::HandedBackCode handedBack_;
};
