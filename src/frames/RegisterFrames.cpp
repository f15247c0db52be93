#include "frames/RegisterFrames.h"

#include "core/DialogRegistry.h"
#include "frames/Frames.h"

void RegisterFramesDialogs()
{
    // The frame chooser, which leads to the frameset builder or the catalogue.
    Dialogs::Register(QStringLiteral("Frames"), [] { RunFrameChooser(); });
}
