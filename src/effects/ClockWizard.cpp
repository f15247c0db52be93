/*
 * Builds a four-step wizard that collects a digital clock's settings and turns them into code
 * handed back to the caller. The constructor lets MakeStepWizardFrame create the page stack and
 * its Next and Previous buttons, then fills the stack with one page per step. Next and Previous
 * ask steps_ for the target page given the chosen date/time option. ChangePage then checks the
 * date format and sets the buttons, heading and visible page, or on page 5 builds the code and
 * accepts the dialog. Picked colours are kept as hex strings, which Settings reads together with
 * the controls' current values.
 */
#include "effects/ClockWizard.h"

#include "core/Colors.h"
#include "core/CommonDialog.h"
#include "core/DialogParts.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/ClickLabel.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/Twips.h"
#include "core/WidgetBuilders.h"
#include "effects/StepWizardFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Prefix of the heading; setHeading appends the step number and the page's suffix to it.
const QString kHeading = QStringLiteral("Digital Clock - Step ");

struct PageTexts {
    const char* suffix;
    const char* instruction;
};
// Indexed by page minus one, so only pages 1 to 4 have texts; ChangePage calls setHeading for
// those four pages alone.
const PageTexts kPageTexts[4] = {
    {": Select Date and/or Time",
     "From the choices below, select the item you wish to be displayed on your Web page: date only, time only or both."},
    {": Set Date format", "Select the date format you wish to be displayed on your Web page."},
    {": Set Time format", "Set the format you wish the time to be displayed on your Web page."},
    {": Set clock properties", "Set the font and background properties of your date/time special effect."},
};

// The fonts offered at first; chooseMoreFonts appends any other font picked in the font dialog.
const QStringList kFonts = {"Arial", "Courier", "Courier New", "Terminal", "MS Serif",
                            "MS Sans Serif", "Symbol", "Modern", "Times New Roman", "Wingdings"};
const QStringList kFontStyles = {"Normal", "Bold", "Italic", "Bold Italic"};
// Index 6 is "12", the size buildLookPage selects by default.
const QStringList kFontSizes = {"4", "6", "8", "9", "10", "11", "12", "14", "16",
                                "18", "20", "22", "24", "28", "30", "36", "48", "72"};

// Makes a named combo box holding items, with the entry at index chosen selected.
QComboBox* fixedList(QWidget* parent, QLatin1StringView name, const QStringList& items, int chosen)
{
    using namespace WidgetBuilders;
    auto* combo = named(new QComboBox(parent), name);
    combo->addItems(items);
    combo->setCurrentIndex(chosen);
    return combo;
}
} // namespace

ClockWizard::ClockWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QString());

    // The band starts with the texts of step 1 and hands back its two labels, which setHeading
    // rewrites on every page change.
    QWidget* band = MakeHeadingBand(this, kHeading + QStringLiteral("1") + QLatin1String(kPageTexts[0].suffix),
                                    QLatin1String(kPageTexts[0].instruction), &headingLabel, &subHeadingLabel);
    subHeadingLabel->setObjectName(SubHeadingLabel);
    const StepWizardFrame frame = MakeStepWizardFrame(
        this, band, {HeadingBand, Pages, &StepPage}, kHelpTopic,
        [this](QStackedWidget* stack) {
            // The stack must be stored before the builders run, because each builder parents its
            // page to pages.
            pages = stack;
            // This order gives page n the stack index n - 1, which ChangePage relies on when it
            // shows a page.
            return QList<QWidget*>{buildChoicePage(), buildDatePage(), buildTimePage(), buildLookPage()};
        },
        [this] { goToNextPage(); }, [this] { goToPreviousPage(); });
    nextButton = frame.nextButton;
    previousButton = frame.previousButton;

    // Sets up step 1: Previous disabled, its heading and page shown, and the focus on the chosen
    // option.
    ChangePage(1);
    ResizeInTwips(this, 6420, 5625);
}

QWidget* ClockWizard::buildChoicePage()
{
    auto* page = new QWidget(pages);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 8, 4, 4);
    grid->setVerticalSpacing(14);
    const char* captions[3] = {"Show the Date", "Show the Time", "Show both the Date and Time"};
    const char* explanations[3] = {
        "Display the date on your Web page in a format like: \"Monday, April 3, 2001\"",
        "Display the time on your Web page in a format like: \"12:31 pm\"",
        "Display both the date and time on your Web page in a format like: \"Monday, April 3, 2001  12:31 pm\""};
    // Row i holds option i and its explanation; clicking the explanation checks the option, so the
    // wide text works as part of the radio button.
    for (int i = 0; i < 3; ++i) {
        dateTimeOptions[i] = new QRadioButton(QLatin1String(captions[i]), page);
        dateTimeOptions[i]->setObjectName(DateTimeOption(i));
        auto* label = new ClickLabel(QLatin1String(explanations[i]), page);
        label->setObjectName(DateTimeLabels[i]);
        label->setWordWrap(true);
        dateTimeLabels[i] = label;
        QRadioButton* option = dateTimeOptions[i];
        connect(label, &ClickLabel::clicked, option, [option] { option->setChecked(true); });
        grid->addWidget(dateTimeOptions[i], i, 0, Qt::AlignTop);
        grid->addWidget(label, i, 1, Qt::AlignTop);
    }
    grid->setColumnStretch(1, 1);
    // The empty row 3 takes the spare height, keeping the three rows at the top.
    grid->setRowStretch(3, 1);
    // The date option starts checked, so shows() begins as ClockShows::Date.
    dateTimeOptions[0]->setChecked(true);
    return page;
}

QWidget* ClockWizard::buildDatePage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 8, 4, 4);
    auto* label = named(new QLabel(QStringLiteral("Date Format"), page), DateFormatLabel);
    dateFormatList = named(new QListWidget(page), DateFormatList);
    dateFormatList->addItems(ClockDateFormats());
    // No format starts selected; ChangePage reads an empty selection as no choice, and Settings
    // then gives an empty dateFormat.
    dateFormatList->setCurrentRow(-1);
    dateFormatList->clearSelection();
    label->setBuddy(dateFormatList);
    dayOfWeekCheck = named(new QCheckBox(QStringLiteral("Show the day of the week (Monday, Tuesday, etc.)"), page),
                         DayOfWeekCheck);
    layout->addWidget(label);
    layout->addWidget(dateFormatList, 1);
    layout->addWidget(dayOfWeekCheck);
    return page;
}

QWidget* ClockWizard::buildTimePage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 8, 4, 4);
    auto* frame = named(new QGroupBox(QStringLiteral("Time Format"), page), TimeFormatFrame);
    auto* boxes = new QVBoxLayout(frame);
    boxes->setSpacing(10);
    militaryTimeCheck = named(new QCheckBox(QStringLiteral("24 hour clock (military time)"), frame), MilitaryTimeCheck);
    showSecondsCheck = named(new QCheckBox(QStringLiteral("Show seconds"), frame), ShowSecondsCheck);
    showAmPmCheck = named(new QCheckBox(QStringLiteral("Show AM/PM"), frame), ShowAmPmCheck);
    showTimeBeforeDateCheck = named(new QCheckBox(QStringLiteral("Show Time before Date"), frame),
                                    ShowTimeBeforeDateCheck);
    for (QCheckBox* box : {militaryTimeCheck, showSecondsCheck, showAmPmCheck, showTimeBeforeDateCheck})
        boxes->addWidget(box);
    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

QWidget* ClockWizard::buildLookPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 8, 4, 4);
    auto* frame = named(new QGroupBox(QStringLiteral("Clock properties"), page), PropertiesFrame);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);

    fontBox = fixedList(frame, FontBox, kFonts, 0);
    moreFontsButton = named(new QPushButton(QStringLiteral("more..."), frame), MoreFontsButton);
    fontStyleBox = fixedList(frame, FontStyleBox, kFontStyles, 0);
    // Editable so any size can be typed; NoInsert keeps typed values out of the list while
    // currentText still returns them.
    fontSizeBox = fixedList(frame, FontSizeBox, kFontSizes, 6);
    fontSizeBox->setEditable(true);
    fontSizeBox->setCompleter(nullptr);   // what is typed stays as typed
    fontSizeBox->setInsertPolicy(QComboBox::NoInsert);
    // Selects "12" again now that the box is editable.
    fontSizeBox->setCurrentIndex(6);
    fontColorSwatch = new ColorSwatch(QStringLiteral("Click to Select Color"),
                                      QStringLiteral("Click here to select a color"), frame);
    fontColorSwatch->setObjectName(FontColorSwatch);
    backgroundColorSwatch = new ColorSwatch(QStringLiteral("Click to Select Color"),
                                            QStringLiteral("Click here to select a color"), frame);
    backgroundColorSwatch->setObjectName(BackgroundColorSwatch);
    // Padding starts as "2"; the UpDown below is built on this box with 0 and 100.
    paddingBox = named(new QLineEdit(QStringLiteral("2"), frame), PaddingBox);
    paddingBox->setMaximumWidth(60);
    paddingUpDown = new UpDown(paddingBox, 0, 100, frame);
    paddingUpDown->setObjectName(PaddingUpDown);

    // Puts a buddy label in column 0 and its field in column 1 of the given row.
    auto addRow = [grid, frame](int row, const char* caption, QWidget* field) {
        auto* label = new QLabel(QLatin1String(caption), frame);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, "Font:", fontBox);
    // The more button sits in column 2 of the font row.
    grid->addWidget(moreFontsButton, 0, 2);
    addRow(1, "Font style:", fontStyleBox);
    addRow(2, "Font size:", fontSizeBox);
    addRow(3, "Font color:", fontColorSwatch);
    addRow(4, "Background color:", backgroundColorSwatch);
    auto* padding = new QWidget(frame);
    auto* paddingRow = new QHBoxLayout(padding);
    // Zero margins and spacing keep the box and its arrows together; the stretch pushes both to
    // the left.
    paddingRow->setContentsMargins(0, 0, 0, 0);
    paddingRow->setSpacing(0);
    paddingRow->addWidget(paddingBox);
    paddingRow->addWidget(paddingUpDown);
    paddingRow->addStretch(1);
    addRow(5, "Padding:", padding);
    grid->setColumnStretch(1, 1);

    connect(moreFontsButton, &QPushButton::clicked, this, &ClockWizard::chooseMoreFonts);
    connect(fontColorSwatch, &ColorSwatch::clicked, this, &ClockWizard::pickFontColor);
    connect(backgroundColorSwatch, &ColorSwatch::clicked, this, &ClockWizard::pickBackgroundColor);
    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

// Option 1 means the time and option 2 both; anything else, including no option checked, falls
// back to the date.
ClockShows ClockWizard::shows() const
{
    if (dateTimeOptions[1]->isChecked())
        return ClockShows::Time;
    if (dateTimeOptions[2]->isChecked())
        return ClockShows::Both;
    return ClockShows::Date;
}

void ClockWizard::setHeading(int page)
{
    // The number comes from steps_.CurrentStep while the texts come from page, so the shown step
    // number need not equal the page number.
    headingLabel->setText(kHeading + QString::number(steps_.CurrentStep) + QLatin1String(kPageTexts[page - 1].suffix));
    subHeadingLabel->setText(QLatin1String(kPageTexts[page - 1].instruction));
}

void ClockWizard::goToNextPage()
{
    // steps_ picks the target page from the current choice; ChangePage then checks and shows it.
    ChangePage(steps_.Next(shows()));
}

void ClockWizard::goToPreviousPage()
{
    ChangePage(steps_.Previous(shows()));
}

void ClockWizard::ChangePage(int page)
{
    using namespace WidgetBuilders;
    // The requested page is stored before the check below, even when the check sends the user back
    // to page 2.
    steps_.CurrentPage = page;
    if (page == 3 || page == 4) {
        // Pages 3 and 4 are only reached through this check: AcceptDateFormat gets the current
        // choice and whether a date format is selected, and on refusal the message appears and the
        // date page is shown instead.
        const bool chosen = !dateFormatList->selectedItems().isEmpty();
        if (!steps_.AcceptDateFormat(shows(), chosen)) {
            Ui::MsgBox(QStringLiteral("Please select a Date format from the list below."));
            // Back on the date page, with the step it had.
            page = 2;
            dateFormatList->setFocus();
        }
    }
    switch (page) {
    case 1:
        previousButton->setEnabled(false);
        nextButton->setText(QStringLiteral("&Next >>"));
        break;
    case 2:
        previousButton->setEnabled(true);
        nextButton->setText(QStringLiteral("&Next >>"));
        break;
    case 3:
        previousButton->setEnabled(true);
        nextButton->setText(QStringLiteral("&Next >>"));
        // Time before date only matters when both are shown, so it is greyed out otherwise; its
        // checked state stays and Settings still reads it.
        showTimeBeforeDateCheck->setEnabled(shows() == ClockShows::Both);
        break;
    case 4:
        previousButton->setEnabled(true);
        // On the last page the Next button reads Done.
        nextButton->setText(QStringLiteral("&Done"));
        break;
    // Page 5 builds the code and closes the dialog with accept, skipping the heading and stack
    // updates.
    case 5:
        CreateCode();
        accept();
        return;
    default:
        // Any other page number changes nothing on screen, only steps_.CurrentPage.
        return;
    }
    setHeading(page);
    pages->setCurrentIndex(page - 1);
    // The first step is walked with the arrows: its chosen option shows the focus.
    if (page == 1)
        focusShowingMark(dateTimeOptions[static_cast<int>(shows())]);
}

ClockSettings ClockWizard::Settings() const
{
    ClockSettings settings;
    settings.show = shows();
    const QList<QListWidgetItem*> chosen = dateFormatList->selectedItems();
    // Only the first selected item counts; none gives an empty format.
    settings.dateFormat = chosen.isEmpty() ? QString() : chosen.first()->text();
    settings.dayOfWeek = dayOfWeekCheck->isChecked();
    settings.militaryTime = militaryTimeCheck->isChecked();
    settings.showSeconds = showSecondsCheck->isChecked();
    settings.showAMPM = showAmPmCheck->isChecked();
    settings.timeBeforeDate = showTimeBeforeDateCheck->isChecked();
    // Both colours are empty strings until a colour is picked.
    settings.backgroundColorHex = backgroundColorHex_;
    settings.fontColorHex = fontColorHex_;
    settings.fontStyle = fontStyleBox->currentText();
    settings.font = fontBox->currentText();
    // currentText, so a typed size passes on exactly as typed, with no check that it is a number.
    settings.fontSize = fontSizeBox->currentText();
    settings.padding = paddingBox->text();
    return settings;
}

void ClockWizard::CreateCode()
{
    // The global qualifier is needed: unqualified, the name would find this member function
    // instead of the free code builder.
    const EffectCode code = ::CreateCode(Settings());
    // Keeps the head and body parts of the generated code for HandedBack.
    handedBack_ = {code.head, code.body};
}

bool ClockWizard::pickColor(ColorSwatch* swatch, QString& hex)
{
    // A cancelled picker gives no colour; the swatch caption and the stored hex then stay as they
    // were.
    const std::optional<QColor> picked = PickColorFor(swatch);
    if (!picked)
        return false;
    // Clears the swatch's caption once a colour is picked.
    swatch->setCaption(QString());
    // Writes "#" followed by ColorToHTMLHex's text into the field passed by reference.
    hex = QStringLiteral("#") + ColorToHTMLHex(*picked);
    return true;
}

void ClockWizard::pickBackgroundColor()
{
    // The bool result is not used; a cancelled pick just leaves backgroundColorHex_ unchanged.
    pickColor(backgroundColorSwatch, backgroundColorHex_);
}

void ClockWizard::pickFontColor()
{
    pickColor(fontColorSwatch, fontColorHex_);
}

void ClockWizard::chooseMoreFonts()
{
    CommonDialog& dialog = CmnDlg();
    // Screen fonts only; with CancelError set, ShowFont returns false on cancel and nothing
    // changes.
    dialog.Flags = CommonDialog::CF_SCREENFONTS;
    dialog.CancelError = true;
    if (!dialog.ShowFont())
        return;
    // A font outside the ten joins the list, so that the box can show it.
    int index = fontBox->findText(dialog.FontName, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        fontBox->addItem(dialog.FontName);
        index = fontBox->count() - 1;
    }
    fontBox->setCurrentIndex(index);
    // The size is written as its number even when it is not in the list, which the editable box
    // accepts.
    fontSizeBox->setCurrentText(QString::number(dialog.FontSize));
}
