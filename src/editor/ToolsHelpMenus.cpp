// The document window's Tools and Help menus.

#include "editor/Form2.h"

void BuildToolsMenu(Form2&)
{
}

void BuildHelpMenu(Form2&)
{
}
