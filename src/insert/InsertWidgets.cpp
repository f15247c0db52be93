#include "insert/InsertWidgets.h"

#include "core/AppHost.h"
#include "core/DialogParts.h"
#include "core/RichTextBox.h"

#include <QKeyEvent>
#include <QPointer>

namespace {
class HelpKeyFilter : public QObject {
public:
    explicit HelpKeyFilter(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                ShowHelpFor(window_);
                return true;
            }
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};
} // namespace

void InsertWidgets::AddHelpKey(QWidget* window)
{
    window->installEventFilter(new HelpKeyFilter(window));
}

void InsertWidgets::FocusActiveDocument()
{
    if (RichTextBox* box = Host().ActiveTextBox())
        box->setFocus();
}
