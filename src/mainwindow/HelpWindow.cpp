#include "mainwindow/HelpWindow.h"

#include "core/Folders.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Corvane Help"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 480);
}

QString HelpWindow::PageFor(int topic)
{
    const QString page = ResourcePath(QStringLiteral("help/%1.html").arg(topic));
    return QFileInfo::exists(page) ? page : ResourcePath(QStringLiteral("help/0.html"));
}

void HelpWindow::ShowTopic(int topic)
{
    topic_ = topic;
    browser_->setSource(QUrl::fromLocalFile(PageFor(topic)));
    show();
    raise();
    activateWindow();
}
