/*
 * Sets up the main window around a multiple-document area and registers it as host while it lives.
 */
#include "mainwindow/MDIForm1.h"

#include "core/Ui.h"

#include <QMdiArea>

MDIForm1::MDIForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(kAppTitle);
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    SetHost(this);
}

MDIForm1::~MDIForm1()
{
    if (&Host() == this)
        SetHost(nullptr);
}
