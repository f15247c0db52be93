#pragma once
// What assistive technology sees of the text control: its text, caret and
// selection, in the control's own offsets. It stands in for the Scintilla
// binding's own, which counts every character from the start of the text to
// the caret on each repaint, and so slows down all work near the end of a
// long page.

// Installs the accessibility factory for TextControl once; later calls do nothing.
void InstallTextControlAccessible();
