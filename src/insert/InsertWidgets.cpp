/*
 * Gives keyboard focus back to the active text box, if there is one.
 */
#include "insert/InsertWidgets.h"

#include "core/AppHost.h"
#include "core/RichTextBox.h"

void InsertWidgets::FocusActiveDocument()
{
    if (RichTextBox* box = Host().ActiveTextBox())
        box->setFocus();
}
