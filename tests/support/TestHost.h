#pragma once
// A main window for tests of the core: one document window holding a text
// control, whose change handler marks the document modified unless a
// colouring pass runs, and whose key handler turns Esc into a cancel request,
// as the document window does. The status text is recorded.

#include "core/NullAppHost.h"
#include "core/RichTextBox.h"

#include <QStringList>
#include <QWidget>

class TestDocumentWindow : public QWidget {
public:
    TestDocumentWindow();
    RichTextBox* box = nullptr;
    bool modified = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TestHost : public NullAppHost {
public:
    TestHost();
    ~TestHost() override;

    QWidget* ActiveDocument() override { return window_; }
    RichTextBox* ActiveTextBox() override { return window_ ? window_->box : nullptr; }
    QString ActiveCaption() override { return caption; }
    void SetStatusText(const QString& text) override { statusTexts << text; }
    void ShowErrorList(const QString& text) override { errorLists << text; }

    TestDocumentWindow* window() { return window_; }
    RichTextBox* box() { return window_->box; }
    // A fresh, shown document window with the text, not modified.
    RichTextBox* newDocument(const QString& text);

    QString caption;
    QStringList statusTexts;
    QStringList errorLists;   // the texts shown in the error-list pane, in order

private:
    TestDocumentWindow* window_ = nullptr;
};
