#pragma once
// A Ui backend for tests: answers message boxes and dialogs from a script and
// records what the program showed, opened and started. Nothing waits.

#include "core/UiBackend.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QUrl>
#include <deque>
#include <functional>

class ScriptedUi : public UiBackend {
public:
    struct Started { QString program; QStringList arguments; QString workingFolder; };

    // Answers, used in order; when none is queued a message box answers its
    // first button (OK, Yes, Abort, Retry) and every other dialog is cancelled.
    void answerMessage(int answer) { messageAnswers.push_back(answer); }
    void answerFile(const QStringList& files, int filterIndex = 0) { fileAnswers.push_back({true, files, filterIndex}); }
    void cancelFile() { fileAnswers.push_back({}); }
    void answerColor(const QColor& color) { colorAnswers.push_back(color); }
    void answerFont(const QFont& font) { fontAnswers.push_back(font); }
    void answerInput(const QString& text) { inputAnswers.push_back(text); }
    // A dialog of ours, found by its object name, is handed to the function
    // instead of being run; the function returns the dialog's result code.
    void onDialog(const QString& objectName, std::function<int(QDialog&)> handler) { dialogHandlers[objectName] = std::move(handler); }

    // Run as each message box closes, after it is answered: a test plays the
    // window system's part there (a window manager may leave no window
    // active, or activate another, when a message box closes).
    std::function<void()> afterMessage;

    QList<MessageRequest> messages;
    // The window each message came up over (Ui::DialogParent), in step with messages.
    QList<QPointer<QWidget>> messageOwners;
    // The colour each colour dialog opened on.
    QList<QColor> colorsOffered;
    // The captions of the colour and font dialogs shown.
    QStringList colorTitles;
    QStringList fontTitles;
    QList<FileDialogRequest> fileRequests;
    QStringList dialogsShown;
    QList<QUrl> openedUrls;
    QList<Started> started;
    // Programs whose start fails (they are recorded all the same).
    QStringList failingPrograms;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.back().prompt; }
    void clear();

    int MessageBox(const MessageRequest& request) override;
    FileDialogResult FileDialog(const FileDialogRequest& request) override;
    std::optional<QColor> ColorDialog(const QColor& initial, const QString& title) override;
    std::optional<QFont> FontDialog(const QFont& initial, const QString& title) override;
    int ExecDialog(QDialog& dialog) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok) override;
    bool OpenUrl(const QUrl& url) override;
    bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;

    std::deque<int> messageAnswers;
    std::deque<FileDialogResult> fileAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<QFont>> fontAnswers;
    std::deque<QString> inputAnswers;
    QHash<QString, std::function<int(QDialog&)>> dialogHandlers;
};
