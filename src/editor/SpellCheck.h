#pragma once
// Tools > Spellcheck: the selection of a document window, or its text from
// the caret to the end, checked word by word with the corrections written
// back into that range.

class DocumentWindow;
class SpellEngine;

// The window's own spelling engine, made at its first check; it keeps the
// words to ignore and to change from one check to the next.
SpellEngine& SpellEngineFor(DocumentWindow& form);

void SpellCheck(DocumentWindow& form);
