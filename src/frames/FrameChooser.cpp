#include "frames/FrameChooser.h"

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
const QString kCatalogueWizard = QStringLiteral("CstmFrame");
}

FrameChooser::FrameChooser(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frames"));
    setWindowTitle(QStringLiteral("Frames"));
    setProperty("HelpContextID", kHelpTopic);

    Frame1 = new QGroupBox(QStringLiteral("How do you want to make your Frames?"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Command1 = new QPushButton(QStringLiteral("Do-it-yourself"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Draw the frame boundaries yourself and fill in each frame"));
    Command2 = new QPushButton(QStringLiteral("Custom-made Frames templates"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Choose one of ten ready-made frame layouts"));

    // The catalogue can be chosen only when its window is part of the program.
    const bool catalogue = Dialogs::IsRegistered(kCatalogueWizard);
    Command2->setEnabled(catalogue);
    QPushButton* byDefault = catalogue ? Command2 : Command1;
    byDefault->setDefault(true);
    for (QPushButton* button : {Command1, Command2}) {
        button->setAutoDefault(true);
        button->setMinimumHeight(button->sizeHint().height() + 6);
    }

    auto* buttons = new QVBoxLayout(Frame1);
    buttons->setContentsMargins(16, 12, 16, 14);
    buttons->setSpacing(10);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(Frame1);

    connect(Command1, &QPushButton::clicked, this, &FrameChooser::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrameChooser::Command2_Click);
    byDefault->setFocus();
    ResizeInTwips(this, 4425, 1995);
}

void FrameChooser::Command1_Click()
{
    chosen_ = Choice::DoItYourself;
    accept();
}

void FrameChooser::Command2_Click()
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
