#include "core/KeysBackToOpener.h"

#include "core/WindowChromeHost.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
// A pop-up menu stands for the window it belongs to.
QWidget* windowOf(QWidget* widget)
{
    if (widget && widget->windowType() == Qt::Popup && widget->parentWidget())
        return widget->parentWidget()->window();
    return widget ? widget->window() : nullptr;
}

// A window that takes keys: it shows, and no modal window other than it (or
// one it opened) stands over it.
bool takesKeys(const QWidget* window)
{
    if (!window || !window->isVisible() || window->isMinimized())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == modal)
            return true;
    return !modal;
}

// The windows a user could be typing into, not menus and tips.
bool isKeyWindow(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return window->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}
} // namespace

KeysBackToOpener::KeysBackToOpener(const QWidget* modal, QWidget* owner)
    : modal_(modal), hasWindows_(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (!hasWindows_)
        return;
    if (owner) {
        opener_ = windowOf(owner);
        return;
    }
    QWidget* opener = QApplication::activeModalWidget();
    if (!opener || opener == modal)
        opener = QApplication::activeWindow();
    if (opener == modal)
        opener = nullptr;
    if (!opener && modal && modal->parentWidget())
        opener = modal->parentWidget()->window();
    opener_ = windowOf(opener);
}

KeysBackToOpener::~KeysBackToOpener()
{
    // Nothing closed: the window still shows.
    if (!hasWindows_ || (modal_ && modal_->isVisible()))
        return;
    // Looked at once the closing is over (the code that ran the window may
    // close the window under it too, or open another): a window shown
    // meanwhile keeps the keys it was given.
    QList<QPointer<QWidget>> showing;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (isKeyWindow(window))
            showing << window;
    QTimer::singleShot(0, qApp, [opener = opener_, showing] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (isKeyWindow(window) && !showing.contains(window))
                return;
        // A window that takes keys has them already.
        if (takesKeys(QApplication::activeWindow()))
            return;
        QWidget* target = opener.data();
        if (!takesKeys(target))
            target = QApplication::activeModalWidget();
        if (!takesKeys(target))
            target = HostChrome().MainWidget();
        if (takesKeys(target))
            target->activateWindow();
    });
}
