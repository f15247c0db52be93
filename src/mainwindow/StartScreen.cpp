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
    setObjectName(QStringLiteral("mainmenu"));
    setWindowTitle(QStringLiteral("Corvane Main Menu"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kStartScreenHelpTopic);
    // Modal over the main window only, so that the help window stays usable.
    setWindowModality(Qt::WindowModal);

    using WelcomePictures::Button;
    auto button = [this](const char* name, const QString& caption, Button picture) {
        auto* b = new QPushButton(WelcomePictures::ForButton(picture), caption, this);
        b->setObjectName(QLatin1String(name));
        b->setIconSize(QSize(32, 32));
        b->setMinimumSize(TwipsToPixels(2700), TwipsToPixels(720));
        b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 10px; }"));
        return b;
    };
    Command2 = button("Command2", QStringLiteral("Start Corvane"), Button::Start);
    Command3 = button("Command3", QStringLiteral("For beginners"), Button::Beginners);
    Command1 = button("Command1", QStringLiteral("HTML Tutorial"), Button::Tutorial);
    Command4 = button("Command4", QStringLiteral("How to use Corvane"), Button::HowTo);
    Command2->setDefault(true);
    Check1 = new QCheckBox(QStringLiteral("Don't show this screen again"), this);
    Check1->setObjectName(QStringLiteral("Check1"));

    auto* grid = new QGridLayout;
    grid->setSpacing(TwipsToPixels(150));
    grid->addWidget(Command2, 0, 0);
    grid->addWidget(Command3, 0, 1);
    grid->addWidget(Command1, 1, 0);
    grid->addWidget(Command4, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, TwipsToPixels(180));
    layout->addWidget(MakeHeadingBand(this, QStringLiteral("Corvane 2002"),
                                      QStringLiteral("Start writing at once, let the wizard build your first page, or "
                                                     "read how web pages and this editor work.")));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(TwipsToPixels(240), TwipsToPixels(180), TwipsToPixels(240), 0);
    body->setSpacing(TwipsToPixels(180));
    body->addLayout(grid);
    body->addWidget(Check1);
    layout->addLayout(body);

    connect(Command1, &QPushButton::clicked, this, &StartScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &StartScreen::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &StartScreen::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &StartScreen::Command4_Click);
    setFixedSize(sizeHint());
}

void StartScreen::Run()
{
    StartScreen screen(HostChrome().MainWidget());
    Ui::ExecDialog(screen);
}

void StartScreen::Command1_Click()
{
    showHelp(10);
}

void StartScreen::Command2_Click()
{
    accept();
}

void StartScreen::Command3_Click()
{
    shared.StartWithWizard = 1;
    accept();
}

void StartScreen::Command4_Click()
{
    showHelp(40);
}

void StartScreen::showHelp(int topic)
{
    setProperty("HelpContextID", topic);
    // A window of its own, outside the main window that the start screen
    // blocks; it stays open when the start screen closes.
    if (!help_) {
        help_ = new HelpWindow(nullptr);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    help_->ShowTopic(topic);
}

void StartScreen::done(int result)
{
    if (Check1->isChecked())
        Settings::Save(SettingsKeys::Miscellaneous::Section, SettingsKeys::Miscellaneous::MainMenuBox, QStringLiteral("off"));
    QDialog::done(result);
}
