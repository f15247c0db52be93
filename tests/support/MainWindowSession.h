#pragma once
// A running main window for GUI tests: started like the program, with the
// document table and the application-wide variables fresh.

#include "GuiDriver.h"
#include "TestEnvironment.h"

#include "core/DialogRegistry.h"
#include "core/PreferencesStore.h"
#include "core/TextControl.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/ApplicationState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/FindBox.h"
#include "mainwindow/MainToolbars.h"
#include "mainwindow/StatusPanels.h"
#include "mainwindow/RegisterAllDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <memory>
#include <utility>

class MainWindowSession {
public:
    ~MainWindowSession() { stop(); }

    MainWindow& start(const QString& commandLine = {})
    {
        stop();
        // The start screen and the tip of the day wait for a user: they stay
        // away unless the test stores its own choice.
        for (const char* key : {"MainMenuBox", "TipOfTheDay"})
            if (!Settings::Contains(QStringLiteral("Miscellaneous"), QLatin1String(key)))
                Settings::Save(QStringLiteral("Miscellaneous"), QLatin1String(key), QStringLiteral("off"));
        ResetApplicationState();
        registerDialogs();
        window = std::make_unique<MainWindow>();
        window->Start(commandLine);
        return *window;
    }

    // One main window for all rows of a table test: the first row starts it
    // (with no first document); each later row of the same test function
    // gets it back with its documents closed unsaved, the application-wide
    // state fresh, the preferences read again and the dialogs registered
    // again. The test's init() calls leaveOtherTables() and its cleanup()
    // endRow() instead of stop().
    MainWindow& startForTable()
    {
        const QByteArray function = QTest::currentTestFunction();
        const QByteArray row = QTest::currentDataTag();
        if (!window || table_ != function) {
            Settings::Save(QStringLiteral("Miscellaneous"), QStringLiteral("StartNewDoc"), QStringLiteral("0"));
            start();
            table_ = function;
            row_ = row;
            return *window;
        }
        if (row_ == row)
            return *window;   // the same row asks again
        row_ = row;
        closeDocuments();
        ResetApplicationState();
        registerDialogs();
        LoadSettings();
        window->toolbars()->Refresh();
        return *window;
    }

    // A main window without a first document; one for all rows of a table.
    MainWindow& startEmpty()
    {
        if (QTest::currentDataTag())
            return startForTable();
        Settings::Save(QStringLiteral("Miscellaneous"), QStringLiteral("StartNewDoc"), QStringLiteral("0"));
        return start();
    }

    // A new main window with one untitled document holding the text, not modified.
    DocumentWindow* startWithDocument(const QString& text)
    {
        Settings::Save(QStringLiteral("Miscellaneous"), QStringLiteral("StartNewDoc"), QStringLiteral("0"));
        start();
        DocumentWindow* form = NewBlankDocument();
        form->textControl()->setText(text);
        form->SetModified(false);
        return form;
    }

    // Before a test (its init()): a window kept by another test's table goes.
    void leaveOtherTables()
    {
        if (!table_.isEmpty() && table_ != QTest::currentTestFunction())
            stop();
    }

    // After a row (the test's cleanup()): a table test keeps its window for the next row.
    void endRow()
    {
        if (!window || table_ != QTest::currentTestFunction() || !QTest::currentDataTag())
            stop();
    }

    // Closes the main window as the user would; false when a document kept it open.
    bool close()
    {
        if (!window)
            return true;
        const bool closed = window->close();
        if (closed)
            window.reset();
        return closed;
    }

    void stop()
    {
        table_.clear();
        if (!window)
            return;
        TestEnvironment::current().ui().messageAnswers.assign(20, MbNo);
        window->close();
        window.reset();
        TestEnvironment::current().ui().messageAnswers.clear();
    }

    DocumentWindow* active() const { return ActiveForm(); }

    // The active document (the window starts with its first one at the
    // first call) holding the text, with the given part selected.
    TextControl* document(const QString& text, qsizetype selStart = 0, qsizetype selLength = 0)
    {
        if (!window)
            start();
        TextControl* box = active()->textControl();
        box->setText(text);
        box->setSelStart(int(selStart));
        box->setSelLength(int(selLength));
        return box;
    }

    // The same in the active document window captioned as given (a file's
    // path; a name ending in ".css" makes it a style sheet), not modified.
    TextControl* document(const QString& caption, const QString& text, qsizetype selStart = 0, qsizetype selLength = 0)
    {
        if (!window)
            start();
        DocumentWindow* form = active();
        form->setCaption(caption);
        TextControl* box = document(text, selStart, selLength);
        form->SetModified(false);
        return box;
    }

    // Chooses an item of the active document's menus, found by its name, as
    // a user does; it must be there and on, and read so when a caption is given.
    void chooseMenuItem(const QString& name, const QString& caption = QString())
    {
        QVERIFY2(active(), "no document window");
        QAction* item = active()->Action(name);
        QVERIFY2(item, qPrintable("no menu item " + name));
        if (!caption.isNull())
            QCOMPARE(item->text(), caption);
        QVERIFY2(item->isEnabled(), qPrintable(name + " is off"));
        item->trigger();
    }

    // Clicks a toolbar button, found by its key or number; it must be there and on.
    template <typename Key>
    void clickToolbarButton(QToolBar* bar, const Key& key)
    {
        QAction* button = window->toolbars()->Button(bar, key);
        QVERIFY2(button, "no such toolbar button");
        QVERIFY2(button->isEnabled(), "the toolbar button is off");
        QTest::mouseClick(bar->widgetForAction(button), Qt::LeftButton);
    }

    std::unique_ptr<MainWindow> window;

private:
    // The real windows, with the recording openers the test put in place
    // before the start taking precedence.
    static void registerDialogs()
    {
        const auto fakes = Dialogs::Registered();
        RegisterAllDialogs();
        for (auto it = fakes.cbegin(); it != fakes.cend(); ++it)
            Dialogs::Register(it.key(), it.value());
    }

    void closeDocuments()
    {
        for (QMdiSubWindow* frame : window->mdiArea()->subWindowList()) {
            if (auto* form = qobject_cast<DocumentWindow*>(frame->widget()))
                form->SetModified(false);
            frame->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QByteArray table_;
    QByteArray row_;
};

// Keys typed where the user's keys go: to the widget that has the focus.
inline void typeIntoFocus(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the focus");
    QTest::keyClicks(focus, text);
}

inline void keyIntoFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the focus");
    QTest::keyClick(focus, key, modifiers);
}

// The caret and the anchor of a text control's selection, as character
// offsets: a selection made backwards (Shift with Left) has its caret first.
inline std::pair<int, int> caretAndAnchor(const TextControl* box)
{
    return {box->ToOffset(box->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)),
            box->ToOffset(box->SendScintilla(QsciScintillaBase::SCI_GETANCHOR))};
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}
