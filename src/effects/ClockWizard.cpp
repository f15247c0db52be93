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

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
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

using namespace WidgetBuilders;

namespace {
const QString kHeading = QStringLiteral("Digital Clock - Step ");

struct PageTexts {
    const char* suffix;
    const char* instruction;
};
const PageTexts kPageTexts[4] = {
    {": Select Date and/or Time",
     "From the choices below, select the item you wish to be displayed on your Web page: date only, time only or both."},
    {": Set Date format", "Select the date format you wish to be displayed on your Web page."},
    {": Set Time format", "Set the format you wish the time to be displayed on your Web page."},
    {": Set clock properties", "Set the font and background properties of your date/time special effect."},
};

const QStringList kFonts = {"Arial", "Courier", "Courier New", "Terminal", "MS Serif",
                            "MS Sans Serif", "Symbol", "Modern", "Times New Roman", "Wingdings"};
const QStringList kFontStyles = {"Normal", "Bold", "Italic", "Bold Italic"};
const QStringList kFontSizes = {"4", "6", "8", "9", "10", "11", "12", "14", "16",
                                "18", "20", "22", "24", "28", "30", "36", "48", "72"};

QComboBox* fixedList(QWidget* parent, const char* name, const QStringList& items, int chosen)
{
    auto* combo = named(new QComboBox(parent), name);
    combo->addItems(items);
    combo->setCurrentIndex(chosen);
    return combo;
}
} // namespace

ClockWizard::ClockWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDateTime"));
    setWindowTitle(QString());

    QWidget* band = MakeHeadingBand(this, kHeading + QStringLiteral("1") + QLatin1String(kPageTexts[0].suffix),
                                    QLatin1String(kPageTexts[0].instruction), &lblHeading, &lblSubHeading);
    band->setObjectName(QStringLiteral("lblHeaderBkg"));
    lblSubHeading->setObjectName(QStringLiteral("lblSubHeading"));

    picPages = named(new QStackedWidget(this), "picPages");
    picPage[0] = buildChoicePage();
    picPage[1] = buildDatePage();
    picPage[2] = buildTimePage();
    picPage[3] = buildLookPage();
    for (int i = 0; i < 4; ++i) {
        picPage[i]->setObjectName(QStringLiteral("picPage(%1)").arg(i));
        picPages->addWidget(picPage[i]);
    }

    const WizardButtonRow row = MakeWizardButtonRow(this, kHelpTopic, true);
    cmdNext = row.next;
    cmdPrevious = row.previous;
    cmdCancel = row.cancel;
    cmdHelp = row.help;
    connect(cmdNext, &QPushButton::clicked, this, &ClockWizard::goToNextPage);
    connect(cmdPrevious, &QPushButton::clicked, this, &ClockWizard::goToPreviousPage);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    QVBoxLayout* body = MakeBodyUnderBand(this, band);
    body->addWidget(picPages, 1);
    body->addWidget(line);
    body->addLayout(row.layout);

    ChangePage(1);
    ResizeInTwips(this, 6420, 5625);
}

QWidget* ClockWizard::buildChoicePage()
{
    auto* page = new QWidget(picPages);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 8, 4, 4);
    grid->setVerticalSpacing(14);
    const char* captions[3] = {"Show the Date", "Show the Time", "Show both the Date and Time"};
    const char* explanations[3] = {
        "Display the date on your Web page in a format like: \"Monday, April 3, 2001\"",
        "Display the time on your Web page in a format like: \"12:31 pm\"",
        "Display both the date and time on your Web page in a format like: \"Monday, April 3, 2001  12:31 pm\""};
    const char* labelNames[3] = {"Label8", "Label9", "Label10"};
    for (int i = 0; i < 3; ++i) {
        optDateTime[i] = new QRadioButton(QLatin1String(captions[i]), page);
        optDateTime[i]->setObjectName(QStringLiteral("optDateTime(%1)").arg(i));
        auto* label = new ClickLabel(QLatin1String(explanations[i]), page);
        label->setObjectName(QLatin1String(labelNames[i]));
        label->setWordWrap(true);
        dateTimeLabels[i] = label;
        QRadioButton* option = optDateTime[i];
        connect(label, &ClickLabel::clicked, option, [option] { option->setChecked(true); });
        grid->addWidget(optDateTime[i], i, 0, Qt::AlignTop);
        grid->addWidget(label, i, 1, Qt::AlignTop);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    optDateTime[0]->setChecked(true);
    return page;
}

QWidget* ClockWizard::buildDatePage()
{
    auto* page = new QWidget(picPages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 8, 4, 4);
    auto* label = named(new QLabel(QStringLiteral("Date Format"), page), "Label7");
    lstDateTimeFormat = named(new QListWidget(page), "lstDateTimeFormat");
    lstDateTimeFormat->addItems(ClockDateFormats());
    lstDateTimeFormat->setCurrentRow(-1);
    lstDateTimeFormat->clearSelection();
    label->setBuddy(lstDateTimeFormat);
    chkDayOfWeek = named(new QCheckBox(QStringLiteral("Show the day of the week (Monday, Tuesday, etc.)"), page),
                         "chkDayOfWeek");
    layout->addWidget(label);
    layout->addWidget(lstDateTimeFormat, 1);
    layout->addWidget(chkDayOfWeek);
    return page;
}

QWidget* ClockWizard::buildTimePage()
{
    auto* page = new QWidget(picPages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 8, 4, 4);
    auto* frame = named(new QGroupBox(QStringLiteral("Time Format"), page), "Frame2");
    auto* boxes = new QVBoxLayout(frame);
    boxes->setSpacing(10);
    chkMilitaryTime = named(new QCheckBox(QStringLiteral("24 hour clock (military time)"), frame), "chkMilitaryTime");
    chkShowSeconds = named(new QCheckBox(QStringLiteral("Show seconds"), frame), "chkShowSeconds");
    chkShowAMPM = named(new QCheckBox(QStringLiteral("Show AM/PM"), frame), "chkShowAMPM");
    chkShowTimeBeforeDate = named(new QCheckBox(QStringLiteral("Show Time before Date"), frame), "chkShowTimeBeforeDate");
    for (QCheckBox* box : {chkMilitaryTime, chkShowSeconds, chkShowAMPM, chkShowTimeBeforeDate})
        boxes->addWidget(box);
    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

QWidget* ClockWizard::buildLookPage()
{
    auto* page = new QWidget(picPages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 8, 4, 4);
    auto* frame = named(new QGroupBox(QStringLiteral("Clock properties"), page), "Frame1");
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);

    cboFont = fixedList(frame, "cboFont", kFonts, 0);
    cmdMoreFonts = named(new QPushButton(QStringLiteral("more..."), frame), "cmdMoreFonts");
    cboFontStyle = fixedList(frame, "cboFontStyle", kFontStyles, 0);
    cboFontSize = fixedList(frame, "cboFontSize", kFontSizes, 6);
    cboFontSize->setEditable(true);
    cboFontSize->setCompleter(nullptr);   // what is typed stays as typed
    cboFontSize->setInsertPolicy(QComboBox::NoInsert);
    cboFontSize->setCurrentIndex(6);
    lblFontColor = new ColorSwatch(QStringLiteral("Click to Select Color"), QStringLiteral("Click here to select a color"), frame);
    lblFontColor->setObjectName(QStringLiteral("lblFontColor"));
    lblBGColor = new ColorSwatch(QStringLiteral("Click to Select Color"), QStringLiteral("Click here to select a color"), frame);
    lblBGColor->setObjectName(QStringLiteral("lblBGColor"));
    txtPadding = named(new QLineEdit(QStringLiteral("2"), frame), "txtPadding");
    txtPadding->setMaximumWidth(60);
    paddingUpDown = new UpDown(txtPadding, 0, 100, frame);
    paddingUpDown->setObjectName(QStringLiteral("UpDown1"));

    auto addRow = [grid, frame](int row, const char* caption, QWidget* field) {
        auto* label = new QLabel(QLatin1String(caption), frame);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, "Font:", cboFont);
    grid->addWidget(cmdMoreFonts, 0, 2);
    addRow(1, "Font style:", cboFontStyle);
    addRow(2, "Font size:", cboFontSize);
    addRow(3, "Font color:", lblFontColor);
    addRow(4, "Background color:", lblBGColor);
    auto* padding = new QWidget(frame);
    auto* paddingRow = new QHBoxLayout(padding);
    paddingRow->setContentsMargins(0, 0, 0, 0);
    paddingRow->setSpacing(0);
    paddingRow->addWidget(txtPadding);
    paddingRow->addWidget(paddingUpDown);
    paddingRow->addStretch(1);
    addRow(5, "Padding:", padding);
    grid->setColumnStretch(1, 1);

    connect(cmdMoreFonts, &QPushButton::clicked, this, &ClockWizard::chooseMoreFonts);
    connect(lblFontColor, &ColorSwatch::clicked, this, &ClockWizard::pickFontColor);
    connect(lblBGColor, &ColorSwatch::clicked, this, &ClockWizard::pickBackgroundColor);
    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

ClockShows ClockWizard::shows() const
{
    if (optDateTime[1]->isChecked())
        return ClockShows::Time;
    if (optDateTime[2]->isChecked())
        return ClockShows::Both;
    return ClockShows::Date;
}

void ClockWizard::setHeading(int page)
{
    lblHeading->setText(kHeading + QString::number(steps_.CurrentStep) + QLatin1String(kPageTexts[page - 1].suffix));
    lblSubHeading->setText(QLatin1String(kPageTexts[page - 1].instruction));
}

void ClockWizard::goToNextPage()
{
    ChangePage(steps_.Next(shows()));
}

void ClockWizard::goToPreviousPage()
{
    ChangePage(steps_.Previous(shows()));
}

void ClockWizard::ChangePage(int page)
{
    steps_.CurrentPage = page;
    if (page == 3 || page == 4) {
        const bool chosen = !lstDateTimeFormat->selectedItems().isEmpty();
        if (!steps_.AcceptDateFormat(shows(), chosen)) {
            Ui::MsgBox(QStringLiteral("Please select a Date format from the list below."));
            // Back on the date page, with the step it had.
            page = 2;
            lstDateTimeFormat->setFocus();
        }
    }
    switch (page) {
    case 1:
        cmdPrevious->setEnabled(false);
        cmdNext->setText(QStringLiteral("&Next >>"));
        break;
    case 2:
        cmdPrevious->setEnabled(true);
        cmdNext->setText(QStringLiteral("&Next >>"));
        break;
    case 3:
        cmdPrevious->setEnabled(true);
        cmdNext->setText(QStringLiteral("&Next >>"));
        chkShowTimeBeforeDate->setEnabled(shows() == ClockShows::Both);
        break;
    case 4:
        cmdPrevious->setEnabled(true);
        cmdNext->setText(QStringLiteral("&Done"));
        break;
    case 5:
        CreateCode();
        accept();
        return;
    default:
        return;
    }
    setHeading(page);
    picPages->setCurrentIndex(page - 1);
}

ClockSettings ClockWizard::Settings() const
{
    ClockSettings settings;
    settings.show = shows();
    const QList<QListWidgetItem*> chosen = lstDateTimeFormat->selectedItems();
    settings.dateFormat = chosen.isEmpty() ? QString() : chosen.first()->text();
    settings.dayOfWeek = chkDayOfWeek->isChecked();
    settings.militaryTime = chkMilitaryTime->isChecked();
    settings.showSeconds = chkShowSeconds->isChecked();
    settings.showAMPM = chkShowAMPM->isChecked();
    settings.timeBeforeDate = chkShowTimeBeforeDate->isChecked();
    settings.backgroundColorHex = backgroundColorHex_;
    settings.fontColorHex = fontColorHex_;
    settings.fontStyle = cboFontStyle->currentText();
    settings.font = cboFont->currentText();
    settings.fontSize = cboFontSize->currentText();
    settings.padding = txtPadding->text();
    return settings;
}

void ClockWizard::CreateCode()
{
    const EffectCode code = ::CreateCode(Settings());
    handedBack_ = {code.head, code.body};
}

bool ClockWizard::pickColor(ColorSwatch* swatch, QString& hex)
{
    const std::optional<QColor> picked = PickColorFor(swatch);
    if (!picked)
        return false;
    swatch->setCaption(QString());
    hex = QStringLiteral("#") + ColorToHTMLHex(*picked);
    return true;
}

void ClockWizard::pickBackgroundColor()
{
    pickColor(lblBGColor, backgroundColorHex_);
}

void ClockWizard::pickFontColor()
{
    pickColor(lblFontColor, fontColorHex_);
}

void ClockWizard::chooseMoreFonts()
{
    CommonDialog& dialog = CmnDlg();
    dialog.Flags = CommonDialog::CF_SCREENFONTS;
    dialog.CancelError = true;
    if (!dialog.ShowFont())
        return;
    // A font outside the ten joins the list, so that the box can show it.
    int index = cboFont->findText(dialog.FontName, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        cboFont->addItem(dialog.FontName);
        index = cboFont->count() - 1;
    }
    cboFont->setCurrentIndex(index);
    cboFontSize->setCurrentText(QString::number(dialog.FontSize));
}
