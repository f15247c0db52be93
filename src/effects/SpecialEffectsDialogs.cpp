#include "effects/SpecialEffectsDialogs.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "effects/Marquee.h"
#include "effects/Pulldown.h"
#include "effects/frmPersonalize.h"
#include "effects/frmSpecialEffects.h"
#include "effects/frmDateTime.h"

#include <QApplication>

namespace {
// An effect window opens over the window that opened it: the chooser while
// it is open, else the main window.
QWidget* effectParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return HostChrome().MainWindow();
}

template <typename Window>
void run()
{
    Window window(effectParent());
    Ui::ExecDialog(window);
}
} // namespace

void RegisterSpecialEffectsDialogs()
{
    Dialogs::Register(DialogName::frmDateTime, [] { run<frmDateTime>(); });
    Dialogs::Register(DialogName::Pulldown, [] { run<Pulldown>(); });
    Dialogs::Register(DialogName::Marquee, [] { run<Marquee>(); });
    Dialogs::Register(DialogName::frmPersonalize, [] { run<frmPersonalize>(); });
    Dialogs::Register(DialogName::frmSpecialEffects, [] { run<frmSpecialEffects>(); });
}
