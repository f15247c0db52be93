#pragma once
// The help window: our own short HTML pages, one per help topic number.

#include <QDialog>

class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void ShowTopic(int topic);
    int Topic() const { return topic_; }
    // The page of a topic; the contents page for a topic without one.
    static QString PageFor(int topic);

private:
    QTextBrowser* browser_ = nullptr;
    int topic_ = 0;
};
