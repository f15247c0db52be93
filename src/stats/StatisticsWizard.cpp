/*
 * Builds and runs a two-page modal wizard: an introduction page, then a page where the user types
 * or browses for an access-log path. The constructor stacks both pages in a QStackedWidget, with
 * the shared heading band above them and the button strip below. CurrentStep and the stack index
 * always move together: goToNextStep moves forward and goToIntroduction moves back, and each also
 * changes the heading texts, the Next button's caption and whether Previous is enabled. On the log
 * page, Next runs viewStatistics, which checks the path, analyzes the log under a wait cursor,
 * writes the page through WriteStatsPage and then shows the page or says why it could not. A run
 * never closes the dialog; only Cancel or closing the window ends it.
 */
#include "stats/StatisticsWizard.h"

#include "core/BrowserLaunch.h"
#include "core/FilePicker.h"
#include "core/DialogNames.h"
#include "core/DialogParts.h"
#include "core/Folders.h"
#include "core/Runtime.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WaitCursor.h"
#include "core/WidgetBuilders.h"
#include "stats/AccessLog.h"
#include "stats/StatsReport.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The introduction heading texts. The band starts with them, and showIntroductionTexts puts them
// back when the user returns to the first page.
const QString kIntroductionHeading = QStringLiteral("Web page statistics");
const QString kIntroductionText = QStringLiteral("Corvane lets you analyze the traffic to your Web page.");
// The log-file page's heading texts. goToNextStep sets them on the shared band when the second
// page comes forward.
const QString kLogFileHeading = QStringLiteral("Analyzing your Web page statistics");
const QString kLogFileText = QStringLiteral(
    "Follow the instructions below to analyze your collected Web page visitor data.  The resulting statistics "
    "will be presented to you in a series of charts in your Web browser.");

// Converts twips to pixels by integer division, so any remainder is dropped; every layout size in
// this file is given in twips and goes through here.
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
} // namespace

StatisticsWizard::StatisticsWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(DialogName::StatisticsWizard);
    setWindowTitle(QStringLiteral("Web Page Statistics"));
    setProperty("HelpContextID", kStatsHelpTopic);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // MakeHeadingBand hands back its two labels through the out-parameters. headingLabel and
    // headingTextLabel are what goToNextStep and showIntroductionTexts later retext, so they must
    // be set before any page change.
    QWidget* band = MakeHeadingBand(this, kIntroductionHeading, kIntroductionText, &headingLabel, &headingTextLabel);
    band->setObjectName(QStringLiteral("lblHeadingBkg"));
    band->setMinimumHeight(px(960));   // room for the longer text of the second page
    layout->addWidget(band);

    pages = new QStackedWidget(this);
    pages->setObjectName(Pages);
    // The order of adding fixes the stack indices: introduction 0, log file 1. goToNextStep and
    // goToIntroduction switch pages by these numbers, so swapping the two lines would swap the
    // pages.
    pages->addWidget(buildIntroductionPage());
    pages->addWidget(buildLogFilePage());
    // Stretch 1 gives the page stack all spare height; the band and the button strip keep their
    // own heights.
    layout->addWidget(pages, 1);
    layout->addWidget(buildButtonStrip());

    // A little wider and taller than the window was drawn for: today's
    // fonts are larger than the small dialog font it was measured with.
    setFixedSize(px(9600), px(5850));
    // Stack index and CurrentStep start together at 0; goToNextStep branches on CurrentStep alone,
    // so the two must agree.
    pages->setCurrentIndex(0);
    CurrentStep = 0;
    // Next is also the default button, so pressing Enter right after opening moves to the log
    // page.
    nextButton->setFocus();
}

QWidget* StatisticsWizard::buildIntroductionPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(this);
    page->setObjectName(IntroductionPage);

    auto* chartPicture = new QLabel(page);
    chartPicture->setObjectName(QStringLiteral("Picture2"));
    // A missing image file leaves a null pixmap and an empty label; the label keeps its fixed size
    // either way.
    chartPicture->setPixmap(QPixmap(ResourcePath(QStringLiteral("images/statschart.png"))));
    // Given in pixels rather than twips, matching the picture's own size rather than the dialog's
    // scale.
    chartPicture->setFixedSize(194, 196);
    chartPicture->setAlignment(Qt::AlignCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(wrapped(page, QStringLiteral("Label4"),
                             QStringLiteral("By inserting a line of HTML code into your Web page and a CGI script on "
                                            "your Web server, Corvane is able to gather information about visitors "
                                            "to your Web page.  This information includes:")));
    texts->addSpacing(8);
    const QString items[] = {
        QStringLiteral("- Number of hits on your Web page."),
        QStringLiteral("- Breakdown of visits by month"),
        QStringLiteral("- Breakdown of visits by day"),
        QStringLiteral("- Breakdown of visits by hour"),
        QStringLiteral("- Breakdown of visits by operating system (Win95, Mac, etc.)"),
        QStringLiteral("- Breakdown of visits by Web browser (IE, Netscape, etc.)"),
        QStringLiteral("- Breakdown of visits by domain (.com, .net, .org)"),
    };
    // The bound 7 is the length of items; a bullet added to the array needs this count raised too.
    // The object names run Label5(0) to Label5(6).
    for (int i = 0; i < 7; ++i) {
        QLabel* item = label(page, QStringLiteral("Label5(%1)").arg(i), items[i]);
        // The left margin indents each bullet under the paragraph above it.
        item->setContentsMargins(px(330), 0, 0, 0);
        texts->addWidget(item);
    }
    texts->addStretch(1);

    auto* top = new QHBoxLayout;
    // The gap between picture and texts is the twips indent less 10 pixels, since the picture's
    // fixed width already takes some of the room.
    top->setSpacing(px(330) - 10);
    top->addWidget(chartPicture, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(px(240), px(150), px(360), 6);
    layout->addLayout(top, 1);
    layout->addSpacing(6);
    layout->addWidget(wrapped(page, QStringLiteral("Label6"),
                              QStringLiteral("Click the Help button below to learn how to implement the script for "
                                             "gathering page statistics.")));
    return page;
}

QWidget* StatisticsWizard::buildLogFilePage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(this);
    page->setObjectName(LogFilePage);

    // The only input on the page: viewStatistics reads it, and browseForLog writes the chosen file
    // into it.
    logPathBox = new QLineEdit(page);
    logPathBox->setObjectName(LogPathBox);
    logPathBox->setToolTip(QStringLiteral("This is the path and filename of the accesslog.txt file"));
    logPathBox->setMinimumWidth(px(3015));

    browseButton = new QToolButton(page);
    browseButton->setObjectName(BrowseButton);
    browseButton->setIcon(QIcon(ResourcePath(QStringLiteral("images/browse.png"))));
    browseButton->setIconSize(QSize(16, 16));
    browseButton->setToolTip(QStringLiteral("Browse for file..."));
    // The button's height is taken from the line edit's size hint, so the two sit level in the
    // path row.
    browseButton->setFixedSize(px(350) + 1, logPathBox->sizeHint().height());
    connect(browseButton, &QToolButton::clicked, this, &StatisticsWizard::browseForLog);

    auto* pathLabel = label(page, QStringLiteral("Label1"), QStringLiteral("AccessLog path and filename:"));
    pathLabel->setBuddy(logPathBox);
    auto* pathRow = new QHBoxLayout;
    pathRow->setContentsMargins(px(600), 0, 0, 0);
    pathRow->addWidget(pathLabel);
    pathRow->addSpacing(8);
    // Stretch 1 goes to the box, so a wider window lengthens the path field while label and button
    // keep their widths.
    pathRow->addWidget(logPathBox, 1);
    pathRow->addWidget(browseButton);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(px(480), px(360), px(1200), 6);
    layout->setSpacing(0);
    layout->addWidget(wrapped(page, QStringLiteral("Label7"),
                              QStringLiteral("1.  The Access Log text file (accesslog.txt) contains all the data about "
                                             "your Web page traffic.  Download the Access Log text file "
                                             "(accesslog.txt) from your Web server onto your computer's hard drive.")));
    layout->addSpacing(18);
    layout->addWidget(wrapped(page, QStringLiteral("Label2"),
                              QStringLiteral("2.  In the box below, type the path and filename of the Access Log "
                                             "text file (accesslog.txt).")));
    layout->addSpacing(12);
    layout->addLayout(pathRow);
    layout->addSpacing(30);
    layout->addWidget(wrapped(page, QStringLiteral("Label8"),
                              QStringLiteral("3.  Click the 'View Statistics' button to view the Web page statistics "
                                             "in your default Web browser.")));
    layout->addStretch(1);
    return page;
}

QWidget* StatisticsWizard::buildButtonStrip()
{
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Picture3"));

    // The etched line along the strip's top edge.
    auto* etch = new QFrame(strip);
    etch->setObjectName(QStringLiteral("Line1"));
    etch->setFrameShape(QFrame::HLine);
    etch->setFrameShadow(QFrame::Sunken);

    // Previous starts disabled because the wizard opens on the first page; goToNextStep enables it
    // and goToIntroduction disables it again.
    previousButton = new QPushButton(QStringLiteral("<< &Previous"), strip);
    previousButton->setObjectName(PreviousButton);
    previousButton->setEnabled(false);
    nextButton = new QPushButton(QStringLiteral("&Next >>"), strip);
    nextButton->setObjectName(NextButton);
    // As the default button, Next (later View Statistics) fires on Enter even while focus is in
    // logPathBox, so typing a path and pressing Enter runs the analysis.
    nextButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), strip);
    cancelButton->setObjectName(CancelButton);
    // The three navigation buttons share one minimum width, so their captions do not resize them
    // unevenly.
    for (QPushButton* button : {previousButton, nextButton, cancelButton})
        button->setMinimumWidth(px(1200));
    // The Help button every window has; it opens the window's topic.
    helpButton = MakeHelpButton(strip, HelpButton);

    // Previous, Next and Cancel each go to one slot. The Help button is wired inside
    // MakeHelpButton.
    connect(previousButton, &QPushButton::clicked, this, &StatisticsWizard::goToIntroduction);
    connect(nextButton, &QPushButton::clicked, this, &StatisticsWizard::goToNextStep);
    connect(cancelButton, &QPushButton::clicked, this, &StatisticsWizard::cancelWizard);

    // LayOutWizardButtons arranges the four buttons into the row; this strip adds only the etched
    // line above it and the margins.
    QHBoxLayout* buttons = LayOutWizardButtons(previousButton, nextButton, cancelButton, helpButton);

    auto* layout = new QVBoxLayout(strip);
    // The right margin is px(275), the difference between the two twips positions written out.
    layout->setContentsMargins(px(180), 0, px(8475 - 8200), px(300));
    layout->setSpacing(px(160));
    layout->addWidget(etch);
    layout->addLayout(buttons);
    return strip;
}

void StatisticsWizard::showIntroductionTexts()
{
    // Restores the band texts that goToNextStep replaced when the log page came forward.
    headingLabel->setText(kIntroductionHeading);
    headingTextLabel->setText(kIntroductionText);
}

void StatisticsWizard::goToNextStep()
{
    // From 0 this gives 1, which brings the log page forward. From 1 it gives 2, which falls
    // through to viewStatistics.
    ++CurrentStep;
    if (CurrentStep == 1) {
        pages->setCurrentIndex(1);
        nextButton->setText(QStringLiteral("View Statistics"));
        previousButton->setEnabled(true);
        logPathBox->setFocus();
        headingLabel->setText(kLogFileHeading);
        headingTextLabel->setText(kLogFileText);
        return;
    }
    // Puts the step back to 1 before the run, so CurrentStep stays 1 while the log page shows,
    // however often View Statistics is clicked.
    CurrentStep = 1;
    viewStatistics();
}

void StatisticsWizard::cancelWizard()
{
    // Closes with the Rejected result; the caller's Ui::ExecDialog returns and the dialog object
    // is destroyed.
    reject();
}

void StatisticsWizard::browseForLog()
{
    FilePicker file;
    // Only text files are offered. Whatever PathAndFilename returns after the picker closes
    // replaces the box's text.
    file.BrowseForFile(FilePicker::Text);
    logPathBox->setText(file.PathAndFilename());
    logPathBox->setFocus();
}

void StatisticsWizard::goToIntroduction()
{
    // Undoes every change that goToNextStep made: step, page, caption, Previous button and heading
    // texts.
    CurrentStep = 0;
    pages->setCurrentIndex(0);
    nextButton->setText(QStringLiteral("&Next >>"));
    nextButton->setFocus();
    previousButton->setEnabled(false);
    showIntroductionTexts();
}

void StatisticsWizard::viewStatistics()
{
    const QString typed = logPathBox->text();
    // An empty box is refused first, and focus returns to the box so the user can type at once.
    if (typed.isEmpty()) {
        Ui::MsgBox(kStatsEnterPath, MbExclamation);
        logPathBox->setFocus();
        return;
    }
    if (typed.left(7).toLower() == QLatin1String("http://")) {
        Ui::MsgBox(kStatsLocalPath, MbExclamation);
        return;
    }
    // The checks above run on the text as typed; the analysis gets the path trimmed by TrimSpaces.
    const QString path = TrimSpaces(typed);
    AccessLogCounts counts;
    AccessLogError error = AccessLogError::None;
    bool written = false;
    QString writeError;
    {
        // The wait cursor lasts only for the analysis and the write, and ends before any message
        // box appears.
        WaitCursor wait;
        error = AnalyzeAccessLog(path, &counts);
        // The page is written only for a log that was read and is in the expected layout, so a
        // failed or wrong log never replaces an earlier page.
        if (error == AccessLogError::None && !MostlyOutOfLayout(counts))
            written = WriteStatsPage(StatsPagePath(), counts, &writeError);
    }
    // Read errors are reported and end the run, so the layout check below sees only counts from a
    // log that was read.
    switch (error) {
    case AccessLogError::NotFound:
        Ui::MsgBox(kStatsFileNotFound);
        return;
    case AccessLogError::CannotRead:
        // The trimmed path is appended, so the message names the file the analysis actually tried.
        Ui::MsgBox(kStatsCantOpen + path);
        return;
    case AccessLogError::None:
        break;
    }
    // A log of another layout: its columns hold no hours, days or months.
    if (MostlyOutOfLayout(counts)) {
        // OutOfLayoutMessage begins the text; the rest describes the expected column layout and
        // says that nothing was written.
        Ui::MsgBox(OutOfLayoutMessage(counts) + QStringLiteral(
                       ".\r\n\r\nEach line should hold the hour in columns 1-2, the weekday (1 Sunday ... 7 Saturday) "
                       "in column 6 and the month in columns 10-11; no statistics page was made."),
                   MbExclamation);
        return;
    }
    // The page of an earlier run is left whole, and not shown as if it were this one.
    if (!written)
        Ui::MsgBox(QStringLiteral("The statistics page could not be written: ") + StatsPagePath()
                       + QStringLiteral("\r\n\r\n") + writeError,
                   MbExclamation);
    else
        ShowWrittenPageInBrowser(StatsPagePath(), QStringLiteral("The statistics page"));
}
