/*
 * Builds the common body of the step wizards. It names the band, makes the page stack and lets the
 * caller fill it, then adds the separator line and the button row beneath, and returns the
 * pointers a wizard needs to switch steps and enable its buttons.
 */
#include "effects/StepWizardFrame.h"

#include "core/DialogParts.h"

#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

StepWizardFrame MakeStepWizardFrame(QDialog* wizard, QWidget* band, const StepWizardNames& names, int helpTopic,
                                    const std::function<QList<QWidget*>(QStackedWidget*)>& makePages,
                                    const std::function<void()>& next, const std::function<void()>& previous)
{
    StepWizardFrame frame;
    band->setObjectName(names.band);
    frame.pages = new QStackedWidget(wizard);
    frame.pages->setObjectName(names.pages);
    frame.stepPages = makePages(frame.pages);
    // Pages go into the stack in the order makePages returned them, so stack index i is step i and
    // the first page is the one shown at first.
    for (int i = 0; i < frame.stepPages.size(); ++i) {
        frame.stepPages[i]->setObjectName(names.stepPage(i));
        frame.pages->addWidget(frame.stepPages[i]);
    }

    const WizardButtonRow row = MakeWizardButtonRow(wizard, helpTopic, true);
    frame.nextButton = row.next;
    frame.previousButton = row.previous;
    // With the wizard as the connection context, both connections end when the wizard is
    // destroyed.
    QObject::connect(row.next, &QPushButton::clicked, wizard, next);
    QObject::connect(row.previous, &QPushButton::clicked, wizard, previous);

    auto* line = new QFrame(wizard);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    QVBoxLayout* body = MakeBodyUnderBand(wizard, band);
    // A stretch of 1 gives any extra height to the pages, not to the line or the buttons.
    body->addWidget(frame.pages, 1);
    body->addWidget(line);
    body->addLayout(row.layout);
    return frame;
}
