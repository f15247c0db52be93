#pragma once
// A main window for tests of the core: one document window holding a text
// control, whose change handler marks the document modified unless a
// colouring pass runs, and whose key handler turns Esc into a cancel request,
// as the document window does. The status text is recorded.

#include "core/NullAppHost.h"
#include "core/TextControl.h"

#include <QStringList>
#include <QWidget>

class TestDocumentWindow : public QWidget {
public:
    TestDocumentWindow();
    TextControl* box = nullptr;
    bool modified = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TestHost : public NullAppHost {
public:
    TestHost();
    ~TestHost() override;

    QWidget* ActiveDocument() override { return window_; }
    TextControl* ActiveTextBox() override { return window_ ? window_->box : nullptr; }
    QString ActiveCaption() override { return caption; }
    void SetStatusText(const QString& text) override { statusTexts << text; }
    void ShowErrorList(const QString& text) override { errorLists << text; }

    TestDocumentWindow* window() { return window_; }
    TextControl* box() { return window_->box; }
    // A fresh, shown document window with the text, not modified.
    TextControl* newDocument(const QString& text);

    QString caption;
    QStringList statusTexts;
    QStringList errorLists;   // the texts the error-list pane was given

private:
    TestDocumentWindow* window_ = nullptr;
};
