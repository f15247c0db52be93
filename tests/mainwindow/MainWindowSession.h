#pragma once
// A running main window for GUI tests: started like the program, with the
// document table and the application-wide variables fresh.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "core/RichTextBox.h"
#include "core/SharedState.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"
#include "mainwindow/MDIForm1.h"
#include "mainwindow/RegisterAllDialogs.h"

#include "core/DialogRegistry.h"

#include <QFile>
#include <memory>

class MainWindowSession {
public:
    ~MainWindowSession() { stop(); }

    MDIForm1& start(const QString& commandLine = {})
    {
        stop();
        Documents().Clear();
        prefs = Preferences{};
        shared = SharedState{};
        // The real windows, with the recording openers the test put in place
        // before the start taking precedence.
        const auto fakes = Dialogs::Registered();
        RegisterAllDialogs();
        for (auto it = fakes.cbegin(); it != fakes.cend(); ++it)
            Dialogs::Register(it.key(), it.value());
        window = std::make_unique<MDIForm1>();
        window->MDIForm_Load(commandLine);
        return *window;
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
        if (!window)
            return;
        TestEnvironment::current().ui().messageAnswers.assign(20, MbNo);
        window->close();
        window.reset();
        TestEnvironment::current().ui().messageAnswers.clear();
    }

    Form2* active() const { return ActiveForm(); }
    std::unique_ptr<MDIForm1> window;
};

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
