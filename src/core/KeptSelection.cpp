#include "core/KeptSelection.h"

#include "core/TextControl.h"

KeptSelection::KeptSelection(TextControl* box)
    : box_(box)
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
    if (!box_ || changed_)
        return;
    // Edits not yet finished count as changes.
    box_->FlushChanges();
    if (changed_)
        return;
    box_->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(anchor_), caret_);
    box_->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(firstLine_));
    box_->FlushChanges();
}
