/*
 * Shows the list of special effects, disabling entries whose window is not registered, and opens
 * the chosen effect's window through the dialog registry on Next or a double click. The background
 * sound and greeting windows are opened directly; the clock, jump menu, inline frame and marquee
 * hand code back, which is inserted here. After any chosen effect the chooser accepts and
 * refocuses the document; with nothing chosen it shows a message and stays open.
 */
#include "effects/SpecialEffectsChooser.h"

#include "core/DialogParts.h"
#include "core/DialogArgs.h"
#include "core/DialogRegistry.h"
#include "core/Insertion.h"
#include "core/Ui.h"
#include "editor/SaveWarningDialog.h"
#include "effects/SpecialEffectsCode.h"
#include "core/ClickLabel.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/Twips.h"
#include "core/WidgetBuilders.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// These texts are both the visible list items and the values openChosenEffect compares the choice
// against.
const QString kBackgroundSound = QStringLiteral("Background Sound");
const QString kDigitalClock = QStringLiteral("Digital Clock");
const QString kJumpMenu = QStringLiteral("Dropdown/Jumpto Menu");
const QString kInlineFrame = QStringLiteral("Inline Frame");
const QString kMarquee = QStringLiteral("Scrolling Marquee");
const QString kGreeting = QStringLiteral("Personal Greeting");

// Opens an effect that hands its code back, and returns that code.
DialogArg::HandedBackCode runHandingBack(const QString& dialog)
{
    // The registry's answer for the named dialog is converted to the head and body code that
    // dialog handed back.
    return DialogArg::HandedBackCodeOf(Dialogs::Ask(dialog));
}
} // namespace

const QStringList& SpecialEffectsChooser::Entries()
{
    static const QStringList entries = {kBackgroundSound, kDigitalClock, kJumpMenu, kInlineFrame, kMarquee, kGreeting};
    return entries;
}

QString SpecialEffectsChooser::DialogFor(const QString& entry)
{
    // Parallel to Entries: the dialog at index i belongs to entry i, so both lists must keep the
    // same order and length. Example: "Inline Frame" is at index 3 and gives "frmIframe"; an
    // unknown entry gives an empty name.
    static const QStringList dialogs = {QStringLiteral("BGSound"),  QStringLiteral("frmDateTime"),
                                        QStringLiteral("Pulldown"), QStringLiteral("frmIframe"),
                                        QStringLiteral("Marquee"),  QStringLiteral("frmPersonalize")};
    const qsizetype index = Entries().indexOf(entry);
    return index < 0 ? QString() : dialogs.at(index);
}

SpecialEffectsChooser::SpecialEffectsChooser(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QString());

    QWidget* band = MakeHeadingBand(
        this, QStringLiteral("Special Effects"),
        QStringLiteral("Select a special effect from the list below.  Click the 'Next >>' button to continue."),
        &headingLabel, &headingTextLabel);
    band->setObjectName(HeadingBand);

    effectList = new QListWidget(this);
    effectList->setObjectName(EffectList);
    for (const QString& entry : Entries()) {
        auto* item = new QListWidgetItem(entry, effectList);
        // An effect whose window is not part of the program cannot be chosen.
        if (!Dialogs::IsRegistered(DialogFor(entry)))
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    // Starting with no current row and no selection means Next pressed without a choice reaches
    // the message branch.
    effectList->setCurrentRow(-1);
    effectList->clearSelection();
    WidgetBuilders::noFocusMarkWithoutAChoice(effectList);

    const WizardButtonRow row = MakeWizardButtonRow(this, kHelpTopic, false);
    nextButton = row.next;
    cancelButton = row.cancel;
    helpButton = row.help;
    connect(nextButton, &QPushButton::clicked, this, &SpecialEffectsChooser::openChosenEffect);
    connect(effectList, &QListWidget::itemDoubleClicked, this, &SpecialEffectsChooser::openChosenEffect);

    QVBoxLayout* body = MakeBodyUnderBand(this, band);
    body->addWidget(effectList, 1);
    body->addLayout(row.layout);
    ResizeInTwips(this, 5655, 4140);
}

void SpecialEffectsChooser::openChosenEffect()
{
    const QList<QListWidgetItem*> selected = effectList->selectedItems();
    const QString chosen = selected.isEmpty() ? QString() : selected.first()->text();

    if (chosen == kBackgroundSound) {
        // The sound window opens only when SaveWarningCheck returns true; in either case the
        // chooser closes afterwards.
        if (SaveWarningCheck())
            Dialogs::Open(DialogFor(chosen));
    } else if (chosen == kDigitalClock || chosen == kJumpMenu || chosen == kInlineFrame) {
        const DialogArg::HandedBackCode code = runHandingBack(DialogFor(chosen));
        // An empty handed-back code inserts nothing, but the chooser still closes.
        if (!code.isEmpty()) {
            // Script and elements alike go into the body, as one insertion.
            QString head;
            QString body = code.head + kEffectCrLf + code.body;
            InsertHeadAndBodyCodeAnywhere(head, body);
        }
    } else if (chosen == kMarquee) {
        const DialogArg::HandedBackCode code = runHandingBack(DialogFor(chosen));
        if (!code.isEmpty()) {
            // Unlike the branch above, the marquee keeps its parts apart and passes its head code
            // as head.
            QString head = code.head;
            QString body = code.body;
            InsertHeadAndBodyCodeAnywhere(head, body);
        }
    } else if (chosen == kGreeting) {
        Dialogs::Open(DialogFor(chosen));
    } else {
        Ui::MsgBox(QStringLiteral("Please select a special effect from the list below."));
        // Returning here skips accept, leaving the chooser open for another choice.
        return;
    }
    accept();
    FocusActiveDocument();
}
