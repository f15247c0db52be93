#pragma once
// The personal greeting wizard: three pages (how to ask for the name, the
// greeting, the extras). Done inserts the script into the HEAD section and
// the calls into the body of the active document itself.

#include "effects/GreetingCode.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class GreetingWizard : public QDialog {
    Q_OBJECT
public:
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

    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* stepPages[3] = {};
    QComboBox* cboAskMethod = nullptr;
    QLineEdit* txtFormText = nullptr;
    QLineEdit* txtGreeting = nullptr;
    QCheckBox* chkVisits = nullptr;
    QCheckBox* chkLastVisit = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    int currentPage_ = 1;
};
