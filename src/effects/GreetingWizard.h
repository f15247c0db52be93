#pragma once
// The personal greeting wizard: three pages (how to ask for the name, the
// greeting, the extras). Done inserts the script into the HEAD section and
// the calls into the body of the active document itself.

#include "effects/GreetingCode.h"

#include <QDialog>
#include <QLatin1StringView>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class GreetingWizard : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmPersonalize"};
    static constexpr QLatin1StringView HeadingBand{"lblHeadingBkg"};
    static constexpr QLatin1StringView Pages{"Pages"};
    static constexpr QLatin1StringView FormTextBox{"txtFormText"};
    static constexpr QLatin1StringView AskMethodBox{"cboAskMethod"};
    static constexpr QLatin1StringView GreetingBox{"txtGreeting"};
    static constexpr QLatin1StringView VisitsFrame{"Frame1"};
    static constexpr QLatin1StringView VisitsCheck{"chkVisits"};
    static constexpr QLatin1StringView LastVisitCheck{"chkLastVisit"};
    // The pages of the three steps, from 0.
    static QString StepPage(int i) { return QStringLiteral("Picture1(%1)").arg(i); }

    static constexpr int kHelpTopic = 313;

    explicit GreetingWizard(QWidget* parent = nullptr);

    // The page shown (1 to 3; 4 once Done has inserted the code).
    int CurrentPage() const { return currentPage_; }

    // Shows a page after its checks; may set the page number back (a
    // refused page, or 4 after Done has inserted the code).
    void ChangePage(int& page);
    GreetingSettings Settings() const;
    // Builds the code and inserts it into the active document.
    void CreateHTMLcode();

private:
    void goToNextPage();
    void goToPreviousPage();
    QWidget* buildAskPage();
    QWidget* buildGreetingPage();
    QWidget* buildExtrasPage();

    QLabel* headingLabel = nullptr;
    QLabel* headingTextLabel = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* stepPages[3] = {};
    QComboBox* askMethodBox = nullptr;
    QLineEdit* formTextBox = nullptr;
    QLineEdit* greetingBox = nullptr;
    QCheckBox* visitsCheck = nullptr;
    QCheckBox* lastVisitCheck = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;

    int currentPage_ = 1;
};
