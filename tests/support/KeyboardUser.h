#pragma once
// A user at the keyboard while the program runs its own event loops (the
// modal windows' exec(), not the test's handlers): the steps run from a timer
// one after another while the windows open and close as they do for a user.
// A step that waits goes on once the user can see what it waits for (a
// window active, a window gone) and a moment has passed; keys go where the
// window system sends them, to the window that has the focus. A key pressed
// while no shown window has the focus is lost, as a user's is, and noted. A
// user who waits in vain gives up and closes the windows still open.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <memory>

class KeyboardUser : public QObject {
public:
    // What went wrong: keys lost, windows that never came or never went.
    QStringList problems;

    // Waits until the window of the object name is the active one.
    KeyboardUser& waitForActive(const QString& windowName)
    {
        return waitFor(windowName + " active", [windowName] {
            const QWidget* active = QApplication::activeWindow();
            return active && active->objectName() == windowName && active->isVisible();
        });
    }
    // Waits until no window of the object name shows.
    KeyboardUser& waitUntilClosed(const QString& windowName)
    {
        return waitFor(windowName + " closed", [windowName] {
            for (const QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == windowName && window->isVisible())
                    return false;
            return true;
        });
    }
    KeyboardUser& press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        steps_.push_back([this, key, modifiers] {
            if (QWindow* window = focusWindow(QKeySequence(key | modifiers).toString()))
                QTest::keyClick(window, key, modifiers);
            return true;
        });
        return *this;
    }
    KeyboardUser& type(const QString& text)
    {
        for (const QChar c : text)
            steps_.push_back([this, c] {
                if (QWindow* window = focusWindow(QString(c)))
                    QTest::keyClick(window, c.toLatin1());
                return true;
            });
        return *this;
    }

    // Looks at something (records what the test compares afterwards).
    KeyboardUser& then(std::function<void()> look)
    {
        steps_.push_back([look = std::move(look)] {
            look();
            return true;
        });
        return *this;
    }

    // Begins: the steps run whenever the event loop runs, a modal window's too.
    void start()
    {
        // Each step runs from a posted call, not from the timer's own slot: a
        // timer is not fired again while its slot runs, and a key that opens
        // a modal window runs the next steps inside that window's event loop.
        connect(&timer_, &QTimer::timeout, this, [this] { QMetaObject::invokeMethod(this, [this] { step(); }, Qt::QueuedConnection); });
        timer_.start(10);
    }
    bool done() const { return steps_.empty() || failed_; }
    // Runs the event loop until every step is done (or one has failed).
    bool finish(int timeoutMs = 10000)
    {
        if (!QTest::qWaitFor([this] { return done(); }, timeoutMs))
            problems << QStringLiteral("the steps did not end");
        timer_.stop();
        return problems.isEmpty();
    }

private:
    KeyboardUser& waitFor(const QString& what, std::function<bool()> seen)
    {
        steps_.push_back([this, what, seen, since = std::make_shared<QElapsedTimer>()]() {
            if (!since->isValid())
                since->start();
            if (!seen()) {
                if (since->elapsed() > 5000) {
                    problems << QStringLiteral("waited in vain for ") + what;
                    failed_ = true;
                }
                return false;
            }
            // A user reacts to what shows a moment later.
            pause_ = 3;
            return true;
        });
        return *this;
    }

    QWindow* focusWindow(const QString& key)
    {
        QWindow* window = QGuiApplication::focusWindow();
        if (!window || !window->isVisible()) {
            problems << QStringLiteral("key %1 lost: no window has the focus").arg(key);
            return nullptr;
        }
        return window;
    }

    void step()
    {
        if (failed_) {
            // The user gives up: the windows still open are closed, so that
            // their event loops end and the test can report.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                    dialog->reject();
            return;
        }
        if (steps_.empty())
            return;
        if (pause_ > 0) {
            --pause_;
            return;
        }
        // Taken off first: a key may open a modal window, whose event loop
        // runs the next steps before this one returns.
        std::function<bool()> current = std::move(steps_.front());
        steps_.pop_front();
        if (!current())
            steps_.push_front(std::move(current));   // still waiting
    }

    std::deque<std::function<bool()>> steps_;
    QTimer timer_;
    int pause_ = 0;
    bool failed_ = false;
};
