/*
 * Builds the parts that dialogs share: button rows, Help buttons, the white heading band, and the
 * layouts that put that band above a body. MakeDialogButtonRow stores the help topic in the
 * dialog's "HelpContextID" property. Each Help button reads that property when it is clicked, from
 * the nearest holder above it, through topicHolder and ShowHelpFor. MakeWizardButtonRow reuses the
 * buttons of a dialog row and lays them out again with LayOutWizardButtons. ApplyDialogHints
 * stands apart: it fits a dialog into the screen and sets its title-bar flags.
 */
#include "core/DialogParts.h"

#include "core/ScreenArea.h"
#include "core/HelpHost.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The window whose help topic a Help button opens: the nearest one up from
// the button that names a topic, else the button's window.
const QWidget* topicHolder(const QWidget* button)
{
    // The walk starts at the button itself, so a page that names its own topic wins over the
    // dialog that holds it. When no widget names a topic, ShowHelpFor later reads an invalid
    // property from the window and opens topic 0.
    for (const QWidget* widget = button; widget; widget = widget->parentWidget())
        if (widget->property("HelpContextID").isValid())
            return widget;
    return button->window();
}

QPushButton* addButton(QDialog* dialog, QHBoxLayout* row, const QString& caption, QLatin1StringView name)
{
    // An empty caption gives a null button, so callers must test ok and cancel before using them.
    if (caption.isEmpty())
        return nullptr;
    auto* button = new QPushButton(caption, dialog);
    button->setObjectName(name);
    button->setMinimumWidth(88);
    row->addWidget(button);
    return button;
}
} // namespace

DialogButtonRow MakeDialogButtonRow(QDialog* dialog, int helpTopic, const QString& okCaption,
                                    const QString& cancelCaption, const QString& helpCaption)
{
    DialogButtonRow row;
    row.layout = new QHBoxLayout;
    // Its own spacing: a row put under a band (PutBandOverBody) would take
    // the band's none, and the buttons would touch.
    row.layout->setSpacing(6);
    row.layout->addStretch(1);
    row.ok = addButton(dialog, row.layout, okCaption, DialogPart::OkButton);
    row.cancel = addButton(dialog, row.layout, cancelCaption, DialogPart::CancelButton);
    // Help is built by MakeHelpButton so that it never takes Enter and finds its topic when
    // clicked.
    if (!helpCaption.isEmpty()) {
        row.help = MakeHelpButton(dialog, DialogPart::HelpButton);
        row.help->setText(helpCaption);
        row.layout->addWidget(row.help);
    }
    // This is set even when the Help caption is empty, so ShowHelpFor on the dialog still finds
    // the topic.
    dialog->setProperty("HelpContextID", helpTopic);
    if (row.ok) {
        row.ok->setDefault(true);
        row.ok->setAutoDefault(true);
    }
    // Only Cancel is connected here; OK is left for the dialog to connect.
    if (row.cancel)
        QObject::connect(row.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

WizardButtonRow MakeWizardButtonRow(QDialog* dialog, int helpTopic, bool withPrevious)
{
    const DialogButtonRow row = MakeDialogButtonRow(dialog, helpTopic, QStringLiteral("&Next >>"),
                                                    QStringLiteral("&Cancel"), QStringLiteral("&Help"));
    // The row's own layout is left empty; the wizard row takes the buttons.
    delete row.layout;
    WizardButtonRow wizard;
    wizard.next = row.ok;
    wizard.next->setObjectName(DialogPart::NextButton);
    wizard.cancel = row.cancel;
    wizard.help = row.help;
    // help is never null here, because the Help caption passed above is not empty.
    wizard.help->setToolTip(QStringLiteral("Click here for help"));
    if (withPrevious) {
        wizard.previous = new QPushButton(QStringLiteral("<< &Previous"), dialog);
        wizard.previous->setObjectName(DialogPart::PreviousButton);
    }
    wizard.layout = LayOutWizardButtons(wizard.previous, wizard.next, wizard.cancel, wizard.help);
    return wizard;
}

QHBoxLayout* LayOutWizardButtons(QPushButton* previous, QPushButton* next, QPushButton* cancel, QPushButton* help)
{
    auto* row = new QHBoxLayout;
    // Its own spacing and no margins: the row sits in the margins of the page it is put on.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    QWidget* before = nullptr;
    // Tab links are made only between buttons that are present. Without Previous, for example, Tab
    // goes Next, Cancel, Help.
    for (QPushButton* button : {previous, next, cancel, help}) {
        if (!button)
            continue;
        // Taking the larger value keeps any wider minimum that the button already had.
        button->setMinimumWidth(std::max(button->minimumWidth(), 88));
        row->addWidget(button);
        if (before)
            QWidget::setTabOrder(before, button);
        before = button;
    }
    // This covers Help buttons that were not built by MakeHelpButton.
    if (help)
        help->setAutoDefault(false);
    return row;
}

void ShowHelpFor(const QWidget* window)
{
    // A null window, or one without the property, opens topic 0.
    HostHelp().ShowHelpTopic(window ? window->property("HelpContextID").toInt() : 0);
}

QPushButton* MakeHelpButton(QWidget* parent, const QString& name, const QString& toolTip)
{
    auto* button = new QPushButton(QStringLiteral("&Help"), parent);
    button->setObjectName(name);
    button->setMinimumWidth(88);
    // Enter keeps meaning the dialog's default button (OK), even after a click on Help.
    button->setAutoDefault(false);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    // The topic is that of the window the button sits in when it is pressed
    // (a page of a wizard moves between windows only while it is built).
    QObject::connect(button, &QPushButton::clicked, button, [button] { ShowHelpFor(topicHolder(button)); });
    return button;
}

void ApplyDialogHints(QDialog& dialog)
{
    // Every dialog is fitted, including Qt::Window and Qt::Tool ones, which then return before
    // their flags are touched.
    FitWindowIntoScreen(dialog);
    const Qt::WindowType type = dialog.windowType();
    if (type != Qt::Dialog)
        return;
    // The layout is activated first so that its size constraint is applied before the minimum and
    // maximum sizes are compared.
    if (QLayout* layout = dialog.layout())
        layout->activate();
    const bool fixed = (dialog.layout() && dialog.layout()->sizeConstraint() == QLayout::SetFixedSize)
        || dialog.minimumSize() == dialog.maximumSize();
    // The flags are built from scratch: Close and the system menu, never Minimise. Only
    // stay-on-top and frameless are carried over from the old flags.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (!fixed)
        flags |= Qt::WindowMaximizeButtonHint;
    flags |= dialog.windowFlags() & (Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    // setWindowFlags hides a widget, so it is skipped when nothing changes, and a visible dialog
    // is shown again after it.
    if (flags == dialog.windowFlags())
        return;
    const bool visible = dialog.isVisible();
    dialog.setWindowFlags(flags);
    if (visible)
        dialog.show();
}

QWidget* MakeHeadingBand(QWidget* parent, const QString& title, const QString& text, QLabel** titleLabel,
                         QLabel** textLabel)
{
    auto* band = new QFrame(parent);
    band->setObjectName(DialogPart::HeadingBand);
    band->setFrameShape(QFrame::StyledPanel);
    // Without autofill, the white Window colour in the palette would not be painted.
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    band->setPalette(palette);

    auto* layout = new QVBoxLayout(band);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    auto* heading = new QLabel(title, band);
    heading->setObjectName(DialogPart::HeadingLabel);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* explanation = new QLabel(text, band);
    explanation->setObjectName(DialogPart::HeadingTextLabel);
    explanation->setWordWrap(true);
    explanation->setContentsMargins(12, 0, 0, 0);
    // An empty explanation is hidden so that it leaves no blank line under the title.
    explanation->setVisible(!text.isEmpty());
    layout->addWidget(explanation);
    // The label pointers are optional and let a caller change the texts later.
    if (titleLabel)
        *titleLabel = heading;
    if (textLabel)
        *textLabel = explanation;
    return band;
}

QVBoxLayout* MakeBodyUnderBand(QWidget* window, QWidget* band)
{
    auto* layout = new QVBoxLayout(window);
    // The outer layout has no side margins, so the band spans edge to edge. The body's own margins
    // inset the rest, and the outer layout adds 10 at the bottom.
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(band);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 6, 12, 0);
    layout->addLayout(body, 1);
    return body;
}

void PutBandOverBody(QWidget* page, QWidget* band, QLayout* body)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // Zero spacing puts the body right under the band; the body must bring its own margins and
    // spacing, as the button rows do.
    layout->setSpacing(0);
    layout->addWidget(band);
    layout->addLayout(body, 1);
}
