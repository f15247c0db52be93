// The document window's Insert and Format menus.

#include "editor/Form2.h"

void BuildInsertMenus(Form2&)
{
}
