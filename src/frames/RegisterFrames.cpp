#include "frames/RegisterFrames.h"
#include "core/DialogNames.h"

#include "core/DialogArgs.h"
#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "frames/FrameLayoutCatalogue.h"
#include "frames/FrameChooser.h"
#include "frames/InlineFrameDialog.h"

#include <QApplication>

namespace {
// A window opens over the window that opened it: the dialog showing while
// there is one, else the main window.
QWidget* openerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return HostChrome().MainWidget();
}

template <typename Window>
void run()
{
    Window window(openerWindow());
    Ui::ExecDialog(window);
}
} // namespace

void RegisterFramesDialogs()
{
    // The frame chooser, which leads to the frameset builder or the catalogue.
    Dialogs::Register(DialogName::FrameChooser, [] { RunFrameChooser(); });
    Dialogs::Register(DialogName::FrameLayoutCatalogue, [] { run<FrameLayoutCatalogue>(); });
    // Opened by the special effects chooser, which inserts what it leaves.
    Dialogs::Register(DialogName::InlineFrame, Dialogs::Asker([](const QVariant&) {
        InlineFrameDialog window(openerWindow());
        Ui::ExecDialog(window);
        return DialogArg::HandBack(window.HandedBack());
    }));
}
