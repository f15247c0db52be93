#include "mainwindow/StatusPanels.h"

#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "mainwindow/ToolbarCommands.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace {
const char* const kFirstHint = "Press F1 for Help";
// Widths in twips as designed, at 15 twips a pixel: the least each panel but
// the message panel takes.
const int kDesignedWidths[] = {15496, 1587, 1764, 1764, 1058, 706};
// The most digits a size or a line number shows.
constexpr int kLongestNumber = 10;

// The widest of the texts, in the font given.
QString widestText(const QFontMetrics& metrics, const QStringList& texts)
{
    QString widest;
    int widestWidth = -1;
    for (const QString& text : texts) {
        const int width = metrics.horizontalAdvance(text);
        if (width > widestWidth) {
            widest = text;
            widestWidth = width;
        }
    }
    return widest;
}
} // namespace

StatusPanels::StatusPanels(QStatusBar* bar)
    : QObject(bar)
{
    bar->setObjectName(QStringLiteral("StatusBar1"));
    const char* texts[] = {kFirstHint, "", "", "", "CAPS", "INS"};
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(texts[i]), bar);
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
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
    fitPanels();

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
    QLabel* label = Panel(panel);
    if (label && label->text() != text)
        label->setText(text);
}

// The size, line, clock and key panels take the width of the widest text they
// can show (at least their designed width) and the height of a line, fixed:
// a new text then repaints its panel alone, where a panel whose size followed
// its text had the whole status bar laid out and repainted on every key. The
// message panel takes the width the others leave. Fitted again when the
// panels' font changes.
void StatusPanels::fitPanels()
{
    const QFontMetrics metrics(panels_[0]->font());
    const auto widestDigit = [&metrics](int below) {
        int widest = 0;
        for (int digit = 1; digit < below; ++digit)
            if (metrics.horizontalAdvance(QChar(u'0' + digit)) > metrics.horizontalAdvance(QChar(u'0' + widest)))
                widest = digit;
        return widest;
    };
    const QString number = Str(0).left(1) + QString(kLongestNumber, QChar(u'0' + widestDigit(10)));
    // Every hour, at the minute of the widest digits.
    QStringList times;
    for (int hour = 0; hour < 24; ++hour)
        times << TimeTextShortHour(QTime(hour, widestDigit(6) * 10 + widestDigit(10)));
    const QString widest[] = {QString::fromLatin1(kFirstHint),
                              widestText(metrics, times),
                              number + QStringLiteral(" bytes"),
                              QStringLiteral("Line: ") + number,
                              QStringLiteral("CAPS"),
                              QStringLiteral("INS")};

    // A label of the panels' kind measures the widest text as a panel shows it.
    QLabel measure;
    measure.setFrameShape(QFrame::StyledPanel);
    measure.setFont(panels_[0]->font());
    for (int i = 0; i < panels_.size(); ++i) {
        measure.setText(widest[i]);
        const QSize hint = measure.sizeHint();
        const int width = std::max(kDesignedWidths[i] / 15, hint.width());
        if (i == 0) {
            // What the others leave: at its designed width it ran under them
            // in a window narrower than all six.
            panels_[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            panels_[i]->setFixedHeight(hint.height());
        } else {
            panels_[i]->setFixedSize(width, hint.height());
        }
    }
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

void StatusPanels::insertDateTime(int panel)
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
    } else if (event->type() == QEvent::FontChange && panels_.contains(qobject_cast<QLabel*>(watched))) {
        fitPanels();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < panels_.size(); ++i)
            if (watched == panels_[i])
                insertDateTime(i + 1);
    }
    return QObject::eventFilter(watched, event);
}
