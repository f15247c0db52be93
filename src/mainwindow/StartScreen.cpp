/*
 * Builds the start-up dialog and runs it modally through Run: four picture buttons in a two-by-two
 * grid under a heading band, and a don't-show-again box. The Start and For-beginners buttons close
 * it through accept; the beginners' button first sets shared.StartWithWizard. The two help buttons
 * leave the dialog open and show topics 10 and 40 in a single HelpWindow, created the first time
 * either is used. Every close passes through done, which stores the box's choice before the dialog
 * finishes.
 */
#include "mainwindow/StartScreen.h"

#include "core/DialogParts.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/WelcomePictures.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

StartScreen::StartScreen(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Corvane Main Menu"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kStartScreenHelpTopic);
    // Modal over the main window only, so that the help window stays usable.
    setWindowModality(Qt::WindowModal);

    using WelcomePictures::Button;
    // Each button is parented to the dialog, which owns and deletes it.
    auto button = [this](QLatin1StringView name, const QString& caption, Button picture) {
        auto* b = new QPushButton(WelcomePictures::ForButton(picture), caption, this);
        b->setObjectName(name);
        b->setIconSize(QSize(32, 32));
        // At least 2700 by 720 twips, so the four captions fit beside their 32-pixel pictures.
        b->setMinimumSize(TwipsToPixels(2700), TwipsToPixels(720));
        b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 10px; }"));
        return b;
    };
    // The object names come from the header's constants, which tests look the controls up by.
    startButton = button(StartButton, QStringLiteral("Start Corvane"), Button::Start);
    beginnersButton = button(BeginnersButton, QStringLiteral("For beginners"), Button::Beginners);
    tutorialButton = button(TutorialButton, QStringLiteral("HTML Tutorial"), Button::Tutorial);
    howToButton = button(HowToButton, QStringLiteral("How to use Corvane"), Button::HowTo);
    // Enter therefore starts editing.
    startButton->setDefault(true);
    dontShowAgainCheck = new QCheckBox(QStringLiteral("Don't show this screen again"), this);
    dontShowAgainCheck->setObjectName(DontShowAgainCheck);

    // The grid has no parent until it is added to body, and body is owned once it is added to
    // layout.
    auto* grid = new QGridLayout;
    grid->setSpacing(TwipsToPixels(150));
    grid->addWidget(startButton, 0, 0);
    grid->addWidget(beginnersButton, 0, 1);
    grid->addWidget(tutorialButton, 1, 0);
    grid->addWidget(howToButton, 1, 1);
    auto* layout = new QVBoxLayout(this);
    // Only the bottom gets a margin, so the heading band reaches the dialog's top and sides.
    layout->setContentsMargins(0, 0, 0, TwipsToPixels(180));
    layout->addWidget(MakeHeadingBand(this, QStringLiteral("Corvane 2002"),
                                      QStringLiteral("Start writing at once, let the wizard build your first page, or "
                                                     "read how web pages and this editor work.")));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(TwipsToPixels(240), TwipsToPixels(180), TwipsToPixels(240), 0);
    body->setSpacing(TwipsToPixels(180));
    body->addLayout(grid);
    body->addWidget(dontShowAgainCheck);
    layout->addLayout(body);

    connect(tutorialButton, &QPushButton::clicked, this, &StartScreen::showTutorial);
    connect(startButton, &QPushButton::clicked, this, &StartScreen::startEditing);
    connect(beginnersButton, &QPushButton::clicked, this, &StartScreen::startWithWizard);
    connect(howToButton, &QPushButton::clicked, this, &StartScreen::showHowTo);
    // Called after the layout is complete, so the size is fixed at what the contents need.
    setFixedSize(sizeHint());
}

void StartScreen::Run()
{
    // The dialog lives on the stack and is destroyed when Run returns; the help window has no
    // parent, so it outlives the dialog.
    StartScreen screen(HostChrome().MainWidget());
    Ui::ExecDialog(screen);
}

void StartScreen::showTutorial()
{
    showHelp(10);
}

void StartScreen::startEditing()
{
    accept();
}

void StartScreen::startWithWizard()
{
    // Set before accept, so the caller sees the flag once the dialog has closed.
    shared.StartWithWizard = 1;
    accept();
}

void StartScreen::showHowTo()
{
    showHelp(40);
}

void StartScreen::showHelp(int topic)
{
    // The property now names the last topic shown instead of kStartScreenHelpTopic.
    setProperty("HelpContextID", topic);
    // A window of its own, outside the main window that the start screen
    // blocks; it stays open when the start screen closes.
    if (!help_) {
        // When the user closes the window, WA_DeleteOnClose deletes it and the QPointer becomes
        // null. The next help click then creates a new window.
        help_ = new HelpWindow(nullptr);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    help_->ShowTopic(topic);
}

void StartScreen::done(int result)
{
    // Stored on every result, including a rejection by Esc or the close box.
    if (dontShowAgainCheck->isChecked())
        Settings::Save(SettingsKeys::Miscellaneous::Section, SettingsKeys::Miscellaneous::MainMenuBox, QStringLiteral("off"));
    QDialog::done(result);
}
