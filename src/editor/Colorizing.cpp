// Colouring a document window's text.

#include "editor/DocumentFiles.h"
#include "editor/Form2.h"

void ColorizeDocument(Form2&)
{
}
