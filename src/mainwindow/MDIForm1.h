#pragma once
// The main window: the multiple-document parent that starts and ends the program.

#include "core/AppHost.h"

#include <QMainWindow>

class QMdiArea;

class MDIForm1 : public QMainWindow, public AppHost {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    QMdiArea* mdiArea() const { return mdiArea_; }

    // AppHost
    QWidget* MainWindow() override { return this; }

private:
    QMdiArea* mdiArea_ = nullptr;
};
