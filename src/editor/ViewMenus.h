#pragma once
// Commands of the document window's View and Window menus that others call.

class DocumentWindow;

// Window > Move to Previous (0) / Next (1) document: another document window
// becomes active and its text gets the focus.
void MoveToOtherDocument(int index);

// Rebuilds the list of open document windows at the end of the window's
// Window menu (done each time the menu opens).
void FillWindowList(DocumentWindow& form);
