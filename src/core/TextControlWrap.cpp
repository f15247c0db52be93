#include "core/TextControl.h"

#include <QChildEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

// Scintilla wraps the lines of a long page in the background, a slice at a
// time from a zero-interval timer of the Qt binding's own. Whenever a slice
// changes the number of screen lines (which it nearly always does) Scintilla
// asks for a repaint of the whole window, although the window shows the same
// lines as before: that repaint was three quarters of the cost of wrapping a
// page, and a key pressed meanwhile waited for it. The filter runs each
// slice itself, with the window's updates held, and repaints only when what
// the window shows has changed.
class IdleWrapFilter : public QObject {
public:
    explicit IdleWrapFilter(TextControl& box) : QObject(&box), textBox(box) {}

    void Watch(QObject* engine)
    {
        engine->installEventFilter(this);
        engine_ = engine;
        for (QObject* child : engine->children())
            child->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == engine_) {
            // The binding makes its idle timer when it first needs it.
            if (event->type() == QEvent::ChildAdded)
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            return false;
        }
        // The idle timer: a zero interval (the binding's other timers are its own).
        const auto* timer = qobject_cast<QTimer*>(watched);
        if (event->type() != QEvent::Timer || running_ || !timer || timer->interval() != 0)
            return false;
        running_ = true;
        idleTimer_ = const_cast<QTimer*>(timer);
        textBox.wrapSliceQuietly(watched, event);
        running_ = false;
        return true;
    }

    // Whether Scintilla still has lines to wrap in the background.
    bool WrapPending() const { return idleTimer_ && idleTimer_->isActive(); }
    // Starts the binding's idle timer again after the control held it.
    void ResumeWrap()
    {
        if (idleTimer_)
            idleTimer_->start();
    }

private:
    QPointer<QTimer> idleTimer_;
    TextControl& textBox;
    QObject* engine_ = nullptr;
    bool running_ = false;
};

void TextControl::watchBackgroundWrap()
{
    // The binding's engine is the object Scintilla's direct pointer names (a
    // QObject first, so the pointers are one); it has no parent.
    idleFilter_ = new IdleWrapFilter(*this);
    auto* engine = reinterpret_cast<QObject*>(SendScintilla(SCI_GETDIRECTPOINTER));
    if (engine && qstrcmp(engine->metaObject()->className(), "QsciScintillaQt") == 0)
        idleFilter_->Watch(engine);
}

bool TextControl::WrappingPending() const
{
    return idleFilter_->WrapPending() || wrapDeferred_;
}

bool TextControl::typingBurst() const
{
    return lastInput_.isValid() && lastInput_.elapsed() < kQuietAfterInputMs;
}

void TextControl::deferUntilQuiet(QTimer* timer)
{
    timer->stop();
    if (!resumeTimer_->isActive())
        resumeTimer_->start(static_cast<int>(std::max<qint64>(1, kQuietAfterInputMs - lastInput_.elapsed())));
}

void TextControl::resumeBackgroundWork()
{
    if (typingBurst()) {
        resumeTimer_->start(static_cast<int>(std::max<qint64>(1, kQuietAfterInputMs - lastInput_.elapsed())));
        return;
    }
    if (std::exchange(stylingDeferred_, false) && lazyStyler_)
        lazyTimer_->start();
    if (std::exchange(wrapDeferred_, false))
        idleFilter_->ResumeWrap();
}

// ---- layout ------------------------------------------------------------

// Scintilla can widen the horizontal scroll range to the widest line it has
// painted. A wrapped view has nothing to scroll sideways, yet a wrapped line
// counts its whole width there: each key typed on the widest line widened
// the range, and a range that changes repaints the whole window, so that
// every key on a long paragraph redrew every line on the screen. Without
// wrapping the range follows the lines painted, so that the widest can be
// scrolled to.
namespace {
void trackScrollWidth(TextControl& box, bool track)
{
    if ((box.SendScintilla(QsciScintillaBase::SCI_GETSCROLLWIDTHTRACKING) != 0) == track)
        return;
    box.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, track ? 1UL : 0UL);
    box.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1UL);
}
} // namespace

void TextControl::setRightMargin(int twips)
{
    rightMargin_ = twips;
    updateWrap();
}

void TextControl::setTabStopTwips(int twips)
{
    // Scintilla counts tab width in characters of the plain style's space width.
    const long spaceWidth = std::max(1L, SendScintilla(SCI_TEXTWIDTH, 0UL, " "));
    const long pixels = twips / kTwipsPerPixel;
    SendScintilla(SCI_SETTABWIDTH, static_cast<unsigned long>(std::max(1L, (pixels + spaceWidth / 2) / spaceWidth)));
}

void TextControl::SuspendWrapping(bool suspend)
{
    if (wrapSuspended_ == suspend)
        return;
    wrapSuspended_ = suspend;
    updateWrap();
}

void TextControl::updateWrap()
{
    if (wrapSuspended_) {
        // For a moment only: the scroll range stays as the user's setting has it.
        SendScintilla(SCI_SETWRAPMODE, SC_WRAP_NONE);
        return;
    }
    const int widthTwips = width() * kTwipsPerPixel;
    const bool wrap = rightMargin_ <= widthTwips;   // no margin (0) wraps at the window's edge
    trackScrollWidth(*this, !wrap);
    SendScintilla(SCI_SETWRAPMODE, wrap ? SC_WRAP_WORD : SC_WRAP_NONE);
    const long rightMargin = wrap && rightMargin_ > 0 ? (widthTwips - rightMargin_) / kTwipsPerPixel : 0;
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, rightMargin);
}

void TextControl::resizeEvent(QResizeEvent* event)
{
    QsciScintillaBase::resizeEvent(event);
    updateWrap();
}

// ---- the background wrap ---------------------------------------------------

TextControl::ScreenLines TextControl::screenLines() const
{
    ScreenLines lines;
    lines.topDisplay = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    lines.topLine = SendScintilla(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(lines.topDisplay));
    const long rows = SendScintilla(SCI_LINESONSCREEN) + 1;
    const long lineCount = SendScintilla(SCI_GETLINECOUNT);
    // The screen lines each line has now (SCI_WRAPCOUNT would lay it out anew).
    long display = SendScintilla(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(lines.topLine));
    for (long line = lines.topLine; line < lineCount && display < lines.topDisplay + rows; ++line) {
        const long next = SendScintilla(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line + 1));
        lines.heights.push_back(next - display);
        display = next;
    }
    return lines;
}

void TextControl::wrapSliceQuietly(QObject* idleTimer, QEvent* timerEvent)
{
    QWidget* view = viewport();
    if (!view->isVisible() || !view->updatesEnabled()) {
        idleTimer->event(timerEvent);
        return;
    }
    if (firstPaintAwaited())
        return;   // the timer comes again
    if (typingBurst()) {
        wrapDeferred_ = true;
        deferUntilQuiet(static_cast<QTimer*>(idleTimer));
        return;
    }
    const ScreenLines before = screenLines();
    const long screenEnd = SendScintilla(SCI_POSITIONFROMLINE,
                                         static_cast<unsigned long>(before.topLine + static_cast<long>(before.heights.size())));
    const long styledBefore = lazyFrom_;
    // The attribute, not setUpdatesEnabled: turning updates back on that way
    // repaints the whole window.
    view->setAttribute(Qt::WA_UpdatesDisabled, true);
    idleTimer->event(timerEvent);   // the binding's idle call: a slice of the wrap
    view->setAttribute(Qt::WA_UpdatesDisabled, false);
    // A repaint when the lines on the screen changed, or were styled now.
    const bool styledOnScreen = lazyFrom_ != styledBefore && (screenEnd < 0 || styledBefore < screenEnd);
    if (styledOnScreen || !(screenLines() == before))
        view->update();
}
