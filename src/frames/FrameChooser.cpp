/*
 * Asks how a frameset should be made and keeps the answer in chosen_; each button records its
 * choice and accepts. RunFrameChooser runs the chooser modally in an inner scope and reads the
 * choice. Only after the chooser is destroyed does it open the frameset builder or the registered
 * catalogue wizard. Closing without pressing a button leaves the choice as None, and then nothing
 * opens.
 */
#include "frames/FrameChooser.h"

#include "core/DialogNames.h"
#include "core/DialogParts.h"
#include "core/Twips.h"
#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "frames/FramesetBuilder.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The catalogue wizard's name in the dialog registry, used both to test whether that wizard exists
// and to open it.
const QString kCatalogueWizard = QStringLiteral("CstmFrame");
}

FrameChooser::FrameChooser(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(DialogName::FrameChooser);
    setWindowTitle(QStringLiteral("Frames"));
    setProperty("HelpContextID", kHelpTopic);

    choiceGroup = new QGroupBox(QStringLiteral("How do you want to make your Frames?"), this);
    choiceGroup->setObjectName(ChoiceGroup);
    doItYourselfButton = new QPushButton(QStringLiteral("Do-it-yourself"), choiceGroup);
    doItYourselfButton->setObjectName(DoItYourselfButton);
    doItYourselfButton->setToolTip(QStringLiteral("Draw the frame boundaries yourself and fill in each frame"));
    customMadeButton = new QPushButton(QStringLiteral("Custom-made Frames templates"), choiceGroup);
    customMadeButton->setObjectName(CustomMadeButton);
    customMadeButton->setToolTip(QStringLiteral("Choose one of ten ready-made frame layouts"));

    // The catalogue can be chosen only when its window is part of the program.
    const bool catalogue = Dialogs::IsRegistered(kCatalogueWizard);
    customMadeButton->setEnabled(catalogue);
    // The catalogue is the default button, which also takes the focus, when it can be used;
    // otherwise the do-it-yourself button is, so Enter never lands on a disabled button.
    QPushButton* byDefault = catalogue ? customMadeButton : doItYourselfButton;
    byDefault->setDefault(true);
    for (QPushButton* button : {doItYourselfButton, customMadeButton}) {
        button->setAutoDefault(true);
        // Both buttons are auto-default, so Enter presses whichever one has the focus; each is
        // made 6 pixels taller than its size hint.
        button->setMinimumHeight(button->sizeHint().height() + 6);
    }

    auto* buttons = new QVBoxLayout(choiceGroup);
    buttons->setContentsMargins(16, 12, 16, 14);
    buttons->setSpacing(10);
    buttons->addWidget(doItYourselfButton);
    buttons->addWidget(customMadeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(choiceGroup);

    connect(doItYourselfButton, &QPushButton::clicked, this, &FrameChooser::chooseDoItYourself);
    connect(customMadeButton, &QPushButton::clicked, this, &FrameChooser::chooseCustomMade);
    byDefault->setFocus();
    ResizeInTwips(this, 4425, 1995);
}

void FrameChooser::chooseDoItYourself()
{
    chosen_ = Choice::DoItYourself;
    accept();
}

void FrameChooser::chooseCustomMade()
{
    chosen_ = Choice::CustomMade;
    accept();
}

void RunFrameChooser()
{
    FrameChooser::Choice chosen = FrameChooser::Choice::None;
    {
        FrameChooser chooser(HostChrome().MainWidget());
        Ui::ExecDialog(chooser);
        // The choice is read while the chooser still exists; the end of the block destroys the
        // chooser before its target opens.
        chosen = chooser.Chosen();
    }
    // The chooser is gone; its target opens on its own, over the main window.
    switch (chosen) {
    case FrameChooser::Choice::DoItYourself: {
        FramesetBuilder builder(HostChrome().MainWidget());
        Ui::ExecDialog(builder);
        break;
    }
    case FrameChooser::Choice::CustomMade:
        Dialogs::Open(kCatalogueWizard);
        break;
    case FrameChooser::Choice::None:
        break;
    }
}
