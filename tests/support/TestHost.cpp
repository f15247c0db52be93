/*
 * Registers itself as the application host on construction and unregisters on destruction,
 * deleting the one document window it owns. newDocument replaces that window with a fresh shown
 * one, then clears the modified flag and recorded status texts after setText, so loading the text
 * leaves neither behind.
 */
#include "TestHost.h"

#include "core/SharedState.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TestDocumentWindow::TestDocumentWindow()
{
    auto* layout = new QVBoxLayout(this);
    box = new TextControl(this);
    layout->addWidget(box);
    resize(600, 400);
    QObject::connect(box, &TextControl::Change, this, [this] {
        if (shared.ColorizingTags != 1)
            modified = true;
    });
}

void TestDocumentWindow::keyPressEvent(QKeyEvent* event)
{
    // Every key press rewrites the flag: Esc sets it to 1, and any other key sets it back to 0.
    shared.CancelColorizing = event->key() == Qt::Key_Escape ? 1 : 0;
    QWidget::keyPressEvent(event);
}

TestHost::TestHost()
{
    SetHost(this);
}

TestHost::~TestHost()
{
    SetHost(nullptr);
    delete window_;
}

TextControl* TestHost::newDocument(const QString& text)
{
    delete window_;
    window_ = new TestDocumentWindow;
    window_->show();
    window_->box->setText(text);
    window_->modified = false;
    statusTexts.clear();
    return window_->box;
}
