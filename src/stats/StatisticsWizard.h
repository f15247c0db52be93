#pragma once
// The statistics wizard: an introduction page saying what the statistics
// hold, and a page where the user names the downloaded access log and runs
// the analysis, which writes the statistics page and opens it in the browser.
// The window stays open after a run, so that another log can be analysed.

#include <QDialog>
#include <QLatin1StringView>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The help topic of the wizard (how the log is gathered on the server).
inline constexpr int kStatsHelpTopic = 211;

class StatisticsWizard : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsWizard(QWidget* parent = nullptr);

    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView HeadingLabel{"lblHeading"};          // named by the heading band
    static constexpr QLatin1StringView HeadingTextLabel{"lblHeadingText"};  // named by the heading band
    static constexpr QLatin1StringView Pages{"Picture1"};
    static constexpr QLatin1StringView IntroductionPage{"Picture1(0)"};
    static constexpr QLatin1StringView LogFilePage{"Picture1(1)"};
    static constexpr QLatin1StringView LogPathBox{"Text1"};
    static constexpr QLatin1StringView BrowseButton{"Command3"};
    static constexpr QLatin1StringView PreviousButton{"Command4"};
    static constexpr QLatin1StringView NextButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command8"};

    // 0 while the introduction page shows, 1 on the log-file page.
    int CurrentStep = 0;

private:
    void goToNextStep();
    void cancelWizard();
    void browseForLog();
    void goToIntroduction();

    QWidget* buildIntroductionPage();
    QWidget* buildLogFilePage();
    QWidget* buildButtonStrip();
    void showIntroductionTexts();
    // The path checks, the analysis and the page.
    void viewStatistics();

    QLabel* headingLabel = nullptr;
    QLabel* headingTextLabel = nullptr;
    QStackedWidget* pages = nullptr;     // the two pages
    QLineEdit* logPathBox = nullptr;     // the log's path
    QToolButton* browseButton = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;   // next / view statistics
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};

// The texts of the View statistics command.
inline const QString kStatsEnterPath = QStringLiteral("Please enter the Access Log path and filename.");
inline const QString kStatsLocalPath =
    QStringLiteral("Please enter the path and filename of the Access Log found on your computer's hard drive.");
inline const QString kStatsFileNotFound =
    QStringLiteral("File not found.  Please enter the correct path and filename in the box below.");
inline const QString kStatsCantOpen = QStringLiteral("Can't open file: ");
