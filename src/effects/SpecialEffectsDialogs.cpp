#include "effects/SpecialEffectsDialogs.h"
#include "core/DialogNames.h"

#include "core/DialogArgs.h"
#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "effects/MarqueeDialog.h"
#include "effects/JumpMenuBuilder.h"
#include "effects/GreetingWizard.h"
#include "effects/SpecialEffectsChooser.h"
#include "effects/ClockWizard.h"

#include <QApplication>

namespace {
// An effect window opens over the window that opened it: the chooser while
// it is open, else the main window.
QWidget* effectParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return HostChrome().MainWidget();
}

template <typename Window>
void run()
{
    Window window(effectParent());
    Ui::ExecDialog(window);
}

// An effect that hands its code back to the window that opened it.
template <typename Window>
Dialogs::Asker handingBack()
{
    return [](const QVariant&) {
        Window window(effectParent());
        Ui::ExecDialog(window);
        return DialogArg::HandBack(window.HandedBack());
    };
}
} // namespace

void RegisterSpecialEffectsDialogs()
{
    Dialogs::Register(DialogName::ClockWizard, handingBack<ClockWizard>());
    Dialogs::Register(DialogName::JumpMenuBuilder, handingBack<JumpMenuBuilder>());
    Dialogs::Register(DialogName::Marquee, handingBack<MarqueeDialog>());
    Dialogs::Register(DialogName::GreetingWizard, [] { run<GreetingWizard>(); });
    Dialogs::Register(DialogName::SpecialEffects, [] { run<SpecialEffectsChooser>(); });
}
