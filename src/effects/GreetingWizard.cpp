/*
 * Three-page dialog that collects the greeting settings: first the name request and how to ask,
 * then the greeting text, then the optional visit count and last-visit time. The shared step frame
 * builds the page stack and the Next and Previous buttons. Their clicks move currentPage_ by one
 * and hand it to ChangePage. ChangePage checks the page being left, shows the new one and can push
 * the number back. Stepping past the third page turns the controls into GreetingSettings, writes
 * the code into the document and accepts the dialog.
 */
#include "effects/GreetingWizard.h"

#include "core/DialogParts.h"
#include "core/Insertion.h"
#include "core/Ui.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

GreetingWizard::GreetingWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QString());

    QWidget* band = MakeHeadingBand(this, QStringLiteral("Personalize your Web page"),
                                    QStringLiteral("Display your visitor's name when they visit your Web page.  Also, "
                                                   "show how many times they've visited your page and the date and "
                                                   "time of their last visit."),
                                    &headingLabel, &headingTextLabel);
    // The page lambda stores the stack in pages before calling the builders, because each builder
    // parents its page to pages; the order of the list sets which page is step 1, 2 and 3.
    const StepWizardFrame frame = MakeStepWizardFrame(
        this, band, {HeadingBand, Pages, &StepPage}, kHelpTopic,
        [this](QStackedWidget* stack) {
            pages = stack;
            return QList<QWidget*>{buildAskPage(), buildGreetingPage(), buildExtrasPage()};
        },
        [this] { goToNextPage(); }, [this] { goToPreviousPage(); });
    // ChangePage reaches the pages only through stepPages[0] to [2], so this copy must follow the
    // frame's creation.
    std::copy(frame.stepPages.begin(), frame.stepPages.end(), stepPages);
    nextButton = frame.nextButton;
    previousButton = frame.previousButton;

    // Page 1 disables Previous, which keeps currentPage_ from ever dropping to 0.
    currentPage_ = 1;
    ChangePage(currentPage_);
    // Selecting the default request lets the first keystroke replace it.
    formTextBox->selectAll();
    ResizeInTwips(this, 6795, 4380);
}

QWidget* GreetingWizard::buildAskPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(pages);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 8, 4, 4);
    grid->addWidget(wrapped(page, QString(),
                            QStringLiteral("Specify the text to appear when asking the visitor for their name.  For "
                                           "example, \"Please enter your name\"")),
                    0, 0, 1, 2);
    // Starts with the same default text that the code generator falls back to for an empty
    // request.
    formTextBox = named(new QLineEdit(kDefaultNameRequest, page), FormTextBox);
    auto* askLabel = new QLabel(QStringLiteral("Ask the visitor for their name:"), page);
    askLabel->setBuddy(formTextBox);
    askMethodBox = named(new QComboBox(page), AskMethodBox);
    // Settings decides popupBox by comparing the current item's text with "Popup box", so that
    // text and this item must stay identical.
    askMethodBox->addItems({QStringLiteral("Popup box"), QStringLiteral("Web page Form")});
    askMethodBox->setCurrentIndex(0);
    auto* methodLabel = new QLabel(QStringLiteral("Ask the visitor using a:"), page);
    methodLabel->setBuddy(askMethodBox);
    grid->addWidget(askLabel, 1, 0);
    grid->addWidget(formTextBox, 1, 1);
    grid->addWidget(methodLabel, 2, 0);
    grid->addWidget(askMethodBox, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* GreetingWizard::buildGreetingPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(pages);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 8, 4, 4);
    grid->addWidget(wrapped(page, QString(), QStringLiteral("Specify the text to appear when greeting the visitor:")),
                    0, 0, 1, 2);
    // The default greeting already ends in a space, so the generator adds none.
    greetingBox = named(new QLineEdit(QStringLiteral("Hello, "), page), GreetingBox);
    auto* label = new QLabel(QStringLiteral("Greeting:"), page);
    label->setBuddy(greetingBox);
    grid->addWidget(label, 1, 0);
    grid->addWidget(greetingBox, 1, 1);
    grid->addWidget(wrapped(page, QString(),
                            QStringLiteral("A returning visitor is greeted with this text followed by their name, so "
                                           "make it something friendly, such as \"Hello, Mary\".")),
                    2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Example: \"Hello\""), page), 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* GreetingWizard::buildExtrasPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->addWidget(wrapped(
        page, QString(), QStringLiteral("To show additional information to your visitor check the boxes below.")));
    auto* frame = named(new QGroupBox(QStringLiteral("Time of last visit and number of visits"), page), VisitsFrame);
    auto* boxes = new QVBoxLayout(frame);
    visitsCheck = named(new QCheckBox(QStringLiteral("Show the number of times the user has visited your Web page"),
                                    frame),
                      VisitsCheck);
    lastVisitCheck = named(
        new QCheckBox(QStringLiteral("Show the date and time of the user's last visit to your Web page"), frame),
        LastVisitCheck);
    boxes->addWidget(visitsCheck);
    boxes->addWidget(lastVisitCheck);
    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

void GreetingWizard::goToNextPage()
{
    // ChangePage may write a lower number back into currentPage_ when the page being left fails
    // its check.
    ++currentPage_;
    ChangePage(currentPage_);
}

void GreetingWizard::goToPreviousPage()
{
    --currentPage_;
    ChangePage(currentPage_);
}

// The page is taken by reference so that a failed check can put the counter back. For example,
// with an empty request on page 1, Next makes it 2, case 2 shows the message and sets it back to
// 1, and page 1 stays shown. Leaving page 3 always checks the greeting again, even when moving
// backward.
void GreetingWizard::ChangePage(int& page)
{
    using namespace WidgetBuilders;
    switch (page) {
    case 1:
        pages->setCurrentWidget(stepPages[0]);
        previousButton->setEnabled(false);
        formTextBox->setFocus();
        break;
    case 2:
        if (formTextBox->text().isEmpty()) {
            Ui::MsgBox(QStringLiteral("Please enter text for the name entry form in the box below."));
            formTextBox->setFocus();
            page = 1;
            return;
        }
        nextButton->setText(QStringLiteral("&Next >>"));
        previousButton->setEnabled(true);
        pages->setCurrentWidget(stepPages[1]);
        greetingBox->selectAll();
        greetingBox->setFocus();
        break;
    case 3:
        if (greetingBox->text().isEmpty()) {
            Ui::MsgBox(QStringLiteral("Please enter text for the greeting in the box below."));
            greetingBox->setFocus();
            page = 2;
            return;
        }
        nextButton->setText(QStringLiteral("&Done"));
        pages->setCurrentWidget(stepPages[2]);
        // The check boxes are ticked with the keys: the first shows the focus.
        focusShowingMark(visitsCheck);
        break;
    // Page 4 exists only as the Done click. The counter is set back to 3 before the code is
    // written and the dialog closes.
    case 4:
        page = 3;
        CreateHTMLcode();
        accept();
        break;
    // Numbers outside 1 to 4 change nothing.
    default:
        break;
    }
}

GreetingSettings GreetingWizard::Settings() const
{
    GreetingSettings settings;
    settings.askText = formTextBox->text();
    settings.greeting = greetingBox->text();
    // The choice is read from the item text, not the index.
    settings.popupBox = askMethodBox->currentText() == QLatin1String("Popup box");
    settings.showVisits = visitsCheck->isChecked();
    settings.showLastVisit = lastVisitCheck->isChecked();
    return settings;
}

void GreetingWizard::CreateHTMLcode()
{
    // The leading :: calls the free generator function, not this member of the same name.
    EffectCode code = ::CreateHTMLcode(Settings());
    // A document that cannot take the code is left as it is; the wizard still closes.
    InsertHeadAndBodyCodeAnywhere(code.head, code.body);
}
