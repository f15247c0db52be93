#include "mainwindow/StatusPanels.h"

#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "mainwindow/ToolbarCommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace {
const char* const kFirstHint = "Press F1 for Help";
} // namespace

StatusPanels::StatusPanels(QStatusBar* bar)
    : QObject(bar)
{
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // Widths in twips as designed, at 15 twips a pixel.
    const int widths[] = {15496, 1587, 1764, 1764, 1058, 706};
    const char* texts[] = {kFirstHint, "", "", "", "CAPS", "INS"};
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(texts[i]), bar);
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumWidth(widths[i] / 15);
        if (i == 0)
            bar->addWidget(panel, 1);
        else
            bar->addPermanentWidget(panel);
        panels_ << panel;
    }
    panels_[1]->setToolTip(QStringLiteral("Double-click to insert current time and date"));
    panels_[1]->setAlignment(Qt::AlignCenter);
    panels_[4]->setToolTip(QStringLiteral("CapsLock"));
    panels_[5]->setToolTip(QStringLiteral("Insert/Overwrite"));

    // The clock panel keeps the time itself.
    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("StatusBar1Clock"));
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &StatusPanels::updateClock);
    clock_->start();
    updateClock();
    UpdateKeyPanels();

    // The CAPS and INS panels follow every key the program gets.
    qApp->installEventFilter(this);
}

QLabel* StatusPanels::Panel(int panel) const
{
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1] : nullptr;
}

QString StatusPanels::Text(int panel) const
{
    const QLabel* label = Panel(panel);
    return label ? label->text() : QString();
}

void StatusPanels::SetText(int panel, const QString& text)
{
    if (QLabel* label = Panel(panel))
        label->setText(text);
}

void StatusPanels::ClearDocumentPanels()
{
    panels_[0]->setText(QString::fromLatin1(kFirstHint));
    panels_[2]->clear();
    panels_[3]->clear();
}

void StatusPanels::updateClock()
{
    panels_[1]->setText(TimeTextShortHour(Now().time()));
}

// The CAPS and INS panels are lit while their state is on: Caps Lock as the
// keys typed show it, and INS while typing in the active document inserts
// (the Insert key switches its text control to overwriting and back).
void StatusPanels::UpdateKeyPanels()
{
    panels_[4]->setEnabled(capsLock_);
    TextControl* text = HostDocuments().ActiveTextBox();
    const bool overwriting = text && text->SendScintilla(QsciScintillaBase::SCI_GETOVERTYPE) != 0;
    panels_[5]->setEnabled(!overwriting);
}

void StatusPanels::noteKeyState(const QKeyEvent& key)
{
    // Caps Lock as the keys show it: the key itself turns it over, and a
    // letter typed tells its state outright.
    const QString text = key.text();
    if (key.key() == Qt::Key_CapsLock && !key.isAutoRepeat()) {
        capsLock_ = !capsLock_;
        UpdateKeyPanels();
    } else if (text.size() == 1 && text[0].isLetter() && text[0].toUpper() != text[0].toLower()) {
        const bool shift = key.modifiers() & Qt::ShiftModifier;
        const bool caps = text[0].isUpper() != shift;
        if (caps != capsLock_) {
            capsLock_ = caps;
            UpdateKeyPanels();
        }
    } else if (key.key() == Qt::Key_Insert) {
        // The text control switches once it has the key.
        QTimer::singleShot(0, this, &StatusPanels::UpdateKeyPanels);
    }
}

void StatusPanels::StatusBar1_PanelDblClick(int panel)
{
    // The date and time go in as they are: no tag case, no undo point, no colour.
    if (panel != 2)
        return;
    if (TextControl* text = HostDocuments().ActiveTextBox())
        text->setSelText(DateTimeStamp(Now()));
}

bool StatusPanels::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Only the first receiver counts: a key passed on to the parents is one key.
        const bool firstReceiver = watched == QApplication::focusWidget()
            || (!QApplication::focusWidget() && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow());
        if (firstReceiver)
            noteKeyState(*static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < panels_.size(); ++i)
            if (watched == panels_[i])
                StatusBar1_PanelDblClick(i + 1);
    }
    return QObject::eventFilter(watched, event);
}
