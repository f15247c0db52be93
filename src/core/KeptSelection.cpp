#include "core/KeptSelection.h"

#include "core/TextControl.h"

KeptSelection::KeptSelection(TextControl* box)
    : textBox(box)
{
    if (!box)
        return;
    // Byte positions: they hold as long as the text does not change.
    anchor_ = box->SendScintilla(QsciScintillaBase::SCI_GETANCHOR);
    caret_ = box->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    firstLine_ = box->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    watch_ = QObject::connect(box, &TextControl::Change, box, [this] { changed_ = true; });
}

KeptSelection::~KeptSelection()
{
    QObject::disconnect(watch_);
}

void KeptSelection::Restore()
{
    if (!textBox || changed_)
        return;
    // Edits not yet finished count as changes.
    textBox->FlushChanges();
    if (changed_)
        return;
    textBox->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(anchor_), caret_);
    textBox->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(firstLine_));
    textBox->FlushChanges();
}
