#pragma once
// The desktop's settings as a test sets them: a classes root in memory, with
// a default browser or without one, in place while the object lives.

#include "core/ClassesRoot.h"

#include <QString>

class TestDesktop {
public:
    // An empty command: the desktop has no default browser.
    explicit TestDesktop(const QString& browserCommand = QStringLiteral("/usr/bin/testbrowser %u"))
    {
        Registry::SetRoot(&root_);
        if (browserCommand.isEmpty())
            return;
        ClassesRoot::Key key = 0;
        root_.OpenKey(QStringLiteral("http\\shell\\open\\command"), true, &key);
        SetRegistryValue(key, QString(), Registry::REG_SZ, browserCommand);
        root_.CloseKey(key);
    }
    ~TestDesktop() { Registry::SetRoot(nullptr); }
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

private:
    MemoryClassesRoot root_;
};
