#include "effects/SpecialEffectsDialogs.h"

#include "core/AppHost.h"
#include "core/DialogRegistry.h"
#include "core/Ui.h"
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
    return Host().MainWindow();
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
    Dialogs::Register(QStringLiteral("frmDateTime"), [] { run<frmDateTime>(); });
    Dialogs::Register(QStringLiteral("Pulldown"), [] { run<Pulldown>(); });
    Dialogs::Register(QStringLiteral("Marquee"), [] { run<Marquee>(); });
    Dialogs::Register(QStringLiteral("frmPersonalize"), [] { run<frmPersonalize>(); });
    Dialogs::Register(QStringLiteral("frmSpecialEffects"), [] { run<frmSpecialEffects>(); });
}
