/*
 * Stands in for the Ui backend in tests: each call first records its request in a public list,
 * then takes the next answer from the front of the matching deque, or a default when that deque is
 * empty. Tests queue answers before the code runs and read the lists afterwards; clear() empties
 * both sides and afterMessage, so no script carries into the next test.
 */
#include "ScriptedUi.h"

#include "core/Ui.h"

void ScriptedUi::clear()
{
    afterMessage = {};
    messages.clear();
    messageOwners.clear();
    colorsOffered.clear();
    colorTitles.clear();
    fontTitles.clear();
    fileRequests.clear();
    dialogsShown.clear();
    openedUrls.clear();
    started.clear();
    failingPrograms.clear();
    messageAnswers.clear();
    fileAnswers.clear();
    colorAnswers.clear();
    fontAnswers.clear();
    inputAnswers.clear();
    dialogHandlers.clear();
}

int ScriptedUi::MessageBox(const MessageRequest& request)
{
    messages.push_back(request);
    messageOwners.push_back(Ui::DialogParent());
    int answer = MbOk;
    if (!messageAnswers.empty()) {
        answer = messageAnswers.front();
        messageAnswers.pop_front();
    } else {
        // The low three bits of the style choose the button set; with nothing queued the first
        // button answers, so MbYesNoCancel yields MbYes and any other set keeps MbOk.
        switch (request.style & 0x7) {
        case MbAbortRetryIgnore: answer = MbAbort; break;
        case MbYesNoCancel:
        case MbYesNo: answer = MbYes; break;
        case MbRetryCancel: answer = MbRetry; break;
        default: break;
        }
    }
    // Runs once the answer is taken, so an answer this hook queues serves only later boxes.
    if (afterMessage)
        afterMessage();
    return answer;
}

FileDialogResult ScriptedUi::FileDialog(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    // An empty result reads as a cancelled file dialog, the same as cancelFile() queues.
    if (fileAnswers.empty())
        return {};
    FileDialogResult answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<QColor> ScriptedUi::ColorDialog(const QColor& initial, const QString& title)
{
    colorsOffered.push_back(initial);
    colorTitles.push_back(title);
    if (colorAnswers.empty())
        return std::nullopt;
    auto answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

std::optional<QFont> ScriptedUi::FontDialog(const QFont&, const QString& title)
{
    fontTitles.push_back(title);
    if (fontAnswers.empty())
        return std::nullopt;
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

int ScriptedUi::ExecDialog(QDialog& dialog)
{
    dialogsShown << dialog.objectName();
    const auto it = dialogHandlers.constFind(dialog.objectName());
    // A dialog with no handler is still recorded as shown, but rejected without opening.
    if (it == dialogHandlers.constEnd())
        return QDialog::Rejected;
    const int result = (*it)(dialog);
    // Stored on the dialog so code that reads dialog.result() sees the handler's code.
    dialog.setResult(result);
    return result;
}

QString ScriptedUi::InputBox(const QString&, const QString&, const QString&, bool* ok)
{
    // ok must point somewhere; an empty queue reports a cancelled input box.
    if (inputAnswers.empty()) {
        *ok = false;
        return QString();
    }
    *ok = true;
    const QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

bool ScriptedUi::OpenUrl(const QUrl& url)
{
    openedUrls << url;
    return true;
}

bool ScriptedUi::StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    started.push_back({program, arguments, workingFolder});
    return !failingPrograms.contains(program);
}
