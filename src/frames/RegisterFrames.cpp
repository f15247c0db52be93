#include "frames/RegisterFrames.h"

#include "core/DialogRegistry.h"

void RegisterFramesDialogs()
{
}
