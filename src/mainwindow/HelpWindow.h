#pragma once
// The help window: our own short HTML pages, one per help topic number.

#include <QLatin1StringView>
#include <QDialog>

class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"HelpWindow"};
    static constexpr QLatin1StringView CloseButton{"cmdClose"};

    explicit HelpWindow(QWidget* parent = nullptr);
    void ShowTopic(int topic);
    int Topic() const { return topic_; }
    // The page of a topic; the contents page for a topic without one.
    static QString PageFor(int topic);

private:
    QTextBrowser* topicBrowser = nullptr;
    int topic_ = 0;
};
