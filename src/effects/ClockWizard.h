#pragma once
// The digital clock wizard: four pages (what to show, date format, time
// format, the clock's look). Done hands back the clock's script for the
// HEAD and its placeholder for the body; Cancel hands back nothing.

#include "core/DialogArgs.h"
#include "effects/ClockCode.h"

#include <QDialog>
#include <QLatin1StringView>
#include <QString>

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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmDateTime"};
    static constexpr QLatin1StringView HeadingBand{"lblHeaderBkg"};
    static constexpr QLatin1StringView SubHeadingLabel{"lblSubHeading"};
    static constexpr QLatin1StringView Pages{"picPages"};
    static constexpr QLatin1StringView DateFormatLabel{"Label7"};
    static constexpr QLatin1StringView DateFormatList{"lstDateTimeFormat"};
    static constexpr QLatin1StringView DayOfWeekCheck{"chkDayOfWeek"};
    static constexpr QLatin1StringView TimeFormatFrame{"Frame2"};
    static constexpr QLatin1StringView MilitaryTimeCheck{"chkMilitaryTime"};
    static constexpr QLatin1StringView ShowSecondsCheck{"chkShowSeconds"};
    static constexpr QLatin1StringView ShowAmPmCheck{"chkShowAMPM"};
    static constexpr QLatin1StringView ShowTimeBeforeDateCheck{"chkShowTimeBeforeDate"};
    static constexpr QLatin1StringView PropertiesFrame{"Frame1"};
    static constexpr QLatin1StringView FontBox{"cboFont"};
    static constexpr QLatin1StringView MoreFontsButton{"cmdMoreFonts"};
    static constexpr QLatin1StringView FontStyleBox{"cboFontStyle"};
    static constexpr QLatin1StringView FontSizeBox{"cboFontSize"};
    static constexpr QLatin1StringView FontColorSwatch{"lblFontColor"};
    static constexpr QLatin1StringView BackgroundColorSwatch{"lblBGColor"};
    static constexpr QLatin1StringView PaddingBox{"txtPadding"};
    static constexpr QLatin1StringView PaddingUpDown{"UpDown1"};
    // The pages of the four steps, from 0.
    static QString StepPage(int i) { return QStringLiteral("picPage(%1)").arg(i); }
    // The options: the date (0), the time (1), both (2).
    static QString DateTimeOption(int i) { return QStringLiteral("optDateTime(%1)").arg(i); }
    // The explanations beside the three options.
    static constexpr QLatin1StringView DateTimeLabels[3]{QLatin1StringView("Label8"), QLatin1StringView("Label9"),
                                                         QLatin1StringView("Label10")};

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

    QLabel* headingLabel = nullptr;
    QLabel* subHeadingLabel = nullptr;
    QStackedWidget* pages = nullptr;   // the pages of the four steps
    QRadioButton* dateTimeOptions[3] = {};
    ClickLabel* dateTimeLabels[3] = {};   // the explanations beside the options
    QListWidget* dateFormatList = nullptr;
    QCheckBox* dayOfWeekCheck = nullptr;
    QCheckBox* militaryTimeCheck = nullptr;
    QCheckBox* showSecondsCheck = nullptr;
    QCheckBox* showAmPmCheck = nullptr;
    QCheckBox* showTimeBeforeDateCheck = nullptr;
    QComboBox* fontBox = nullptr;
    QPushButton* moreFontsButton = nullptr;
    QComboBox* fontStyleBox = nullptr;
    QComboBox* fontSizeBox = nullptr;
    ColorSwatch* fontColorSwatch = nullptr;
    ColorSwatch* backgroundColorSwatch = nullptr;
    QLineEdit* paddingBox = nullptr;
    UpDown* paddingUpDown = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;

    QString backgroundColorHex_;
    QString fontColorHex_;
    ClockSteps steps_;
    DialogArg::HandedBackCode handedBack_;
};
