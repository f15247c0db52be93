#pragma once
// Every test program runs in folders of its own: its settings store, the
// per-user data folder and the temporary files live in one temporary folder
// that is removed at the end. Message boxes and dialogs are scripted.

#include "ScriptedUi.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    static TestEnvironment& current();
    QString root() const { return dir_.path(); }
    // A fresh, empty folder below the root.
    QString newFolder(const QString& name);
    // An empty settings store (the earlier one is dropped).
    void resetSettings();
    // Before a test: an empty settings store and nothing scripted or recorded.
    void reset()
    {
        resetSettings();
        ui_.clear();
    }
    ScriptedUi& ui() { return ui_; }

private:
    QTemporaryDir dir_;
    ScriptedUi ui_;
    int stores_ = 0;
};

// Sets the folders up before the application object exists, then runs the test class.
#define CORVANE_TEST_MAIN(TestClass)                                   \
    int main(int argc, char* argv[])                                   \
    {                                                                  \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM")); \
        TestEnvironment environment;                                   \
        QApplication app(argc, argv);                                  \
        QApplication::setOrganizationName(QStringLiteral("Corvane"));  \
        QApplication::setApplicationName(QStringLiteral("Corvane"));   \
        QApplication::setQuitOnLastWindowClosed(false);                \
        TestClass test;                                                \
        return QTest::qExec(&test, argc, argv);                        \
    }
