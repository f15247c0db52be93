/*
 * Shows one local HTML page per help topic number in a text browser, with a Close button. It falls
 * back to page 0 when a topic has no page.
 */
#include "mainwindow/HelpWindow.h"

#include "core/Folders.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Corvane Help"));
    topicBrowser = new QTextBrowser(this);
    topicBrowser->setOpenExternalLinks(false);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(CloseButton);
    close->setMinimumWidth(88);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(topicBrowser, 1);
    layout->addLayout(buttons);
    resize(560, 480);
}

QString HelpWindow::PageFor(int topic)
{
    const QString page = ResourcePath(QStringLiteral("help/%1.html").arg(topic));
    // Any topic whose help/<n>.html file does not exist shows help/0.html.
    return QFileInfo::exists(page) ? page : ResourcePath(QStringLiteral("help/0.html"));
}

void HelpWindow::ShowTopic(int topic)
{
    // The topic is recorded before the page loads; Topic() returns it. Raising and activating
    // bring an already open window to the front.
    topic_ = topic;
    topicBrowser->setSource(QUrl::fromLocalFile(PageFor(topic)));
    show();
    raise();
    activateWindow();
}
