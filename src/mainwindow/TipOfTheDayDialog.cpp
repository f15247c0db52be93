/*
 * Builds the tip dialog: a bulb picture beside the heading and the read-only tip text, with the
 * check box and OK on a row below. Run creates the dialog over the main window and fills it
 * through showNextTip, which also advances the stored tip counter. It then shows the dialog
 * modally. Whichever way the dialog closes, done stores the check box's choice.
 */
#include "mainwindow/TipOfTheDayDialog.h"

#include "core/DialogParts.h"
#include "core/Folders.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "mainwindow/TipOfTheDay.h"
#include "mainwindow/WelcomePictures.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TipOfTheDayDialog::TipOfTheDayDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Tip Of The Day"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kDailyTipHelpTopic);

    bulbPicture = new QLabel(this);
    bulbPicture->setObjectName(BulbPicture);
    bulbPicture->setPixmap(WelcomePictures::Bulb());
    bulbPicture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    headingLabel = new QLabel(QStringLiteral("Tip of the Day"), this);
    headingLabel->setObjectName(HeadingLabel);
    QFont heading(QStringLiteral("Times New Roman"));
    heading.setPointSize(16);
    heading.setBold(true);
    headingLabel->setFont(heading);
    tipsBox = new QPlainTextEdit(this);
    tipsBox->setObjectName(TipsBox);
    tipsBox->setReadOnly(true);
    tipsBox->setTabChangesFocus(true);
    // At least 4800 by 1200 twips, so a tip line shows without a narrow wrap.
    tipsBox->setMinimumSize(TwipsToPixels(4800), TwipsToPixels(1200));
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(OkButton);
    okButton->setDefault(true);
    okButton->setMinimumWidth(TwipsToPixels(1215));
    dontShowAgainCheck = new QCheckBox(QStringLiteral("Don't show this screen again"), this);
    dontShowAgainCheck->setObjectName(DontShowAgainCheck);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(TwipsToPixels(180), TwipsToPixels(180), TwipsToPixels(180), TwipsToPixels(180));
    grid->setHorizontalSpacing(TwipsToPixels(180));
    // The bulb spans rows 0 and 1, beside both the heading and the text.
    grid->addWidget(bulbPicture, 0, 0, 2, 1);
    grid->addWidget(headingLabel, 0, 1);
    grid->addWidget(tipsBox, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(dontShowAgainCheck);
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    // The bottom row spans both columns, so the check box lines up under the bulb and OK sits at
    // the far right.
    grid->addLayout(bottom, 2, 0, 1, 2);
    // Only the text column takes extra width.
    grid->setColumnStretch(1, 1);

    // Tab walks the window as it reads: the tip, the check box, then OK.
    setTabOrder(tipsBox, dontShowAgainCheck);
    setTabOrder(dontShowAgainCheck, okButton);
    // The close box and Esc still end the dialog through done, just as OK does.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Fixed at the hint once the layout is complete, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

void TipOfTheDayDialog::Run()
{
    TipOfTheDayDialog tip(HostChrome().MainWidget());
    // Filled before exec, so each Run advances the counter exactly once.
    tip.showNextTip();
    Ui::ExecDialog(tip);
}

void TipOfTheDayDialog::showNextTip()
{
    // A missing file leaves the box empty, but the counter still moves on.
    tipsBox->setPlainText(TakeNextTip(ResourcePath(QStringLiteral("tips.txt"))));
    // Focus starts on OK rather than in the text box.
    okButton->setFocus();
}

void TipOfTheDayDialog::done(int result)
{
    // Stored on any result, whether the dialog closed through OK, Esc or the close box.
    if (dontShowAgainCheck->isChecked())
        Settings::Save(SettingsKeys::Miscellaneous::Section, SettingsKeys::Miscellaneous::TipOfTheDay, QStringLiteral("off"));
    QDialog::done(result);
}
