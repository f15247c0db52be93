#pragma once
// The frame of the effect wizards that walk through steps (the digital clock,
// the personal greeting): the heading band across the top, the stack of the
// steps' pages under it, a line, and the wizard's button row (Previous, Next,
// Cancel, Help).

#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <functional>

class QDialog;
class QPushButton;
class QStackedWidget;
class QWidget;

struct StepWizardFrame {
    QStackedWidget* pages = nullptr;
    QList<QWidget*> stepPages;   // in the order of the steps
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
};

// The names the frame gives its parts.
struct StepWizardNames {
    QLatin1StringView band;
    QLatin1StringView pages;
    QString (*stepPage)(int step);   // from 0
};

// Lays the wizard out under its band. The stack is made first and handed to
// makePages, which makes the steps' pages on it and returns them in order;
// then come the line and the button row, so that Tab walks the page before
// the buttons. Next and Previous call the given functions.
StepWizardFrame MakeStepWizardFrame(QDialog* wizard, QWidget* band, const StepWizardNames& names, int helpTopic,
                                    const std::function<QList<QWidget*>(QStackedWidget*)>& makePages,
                                    const std::function<void()>& next, const std::function<void()>& previous);
