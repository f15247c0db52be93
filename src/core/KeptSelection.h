#pragma once
// The caret, the selection and the view of a document as they stood before a
// command selected a tag to show the window that edits it (Edit Tag, the page
// properties). A window closed without writing puts them back: the author's
// next keys go where the caret was, not into the tag.

#include <QMetaObject>
#include <QPointer>

class TextControl;

class KeptSelection {
public:
    // Remembers the control's caret, selection and first visible line as they are now.
    explicit KeptSelection(TextControl* box);
    ~KeptSelection();
    KeptSelection(const KeptSelection&) = delete;
    KeptSelection& operator=(const KeptSelection&) = delete;

    // Whether the text changed since (the window wrote its tag).
    bool TextChanged() const { return changed_; }
    // Puts the caret, the selection and the view back, unless the text
    // changed since: then the caret stays where the change left it.
    void Restore();

private:
    QPointer<TextControl> textBox;
    long anchor_ = 0;
    long caret_ = 0;
    long firstLine_ = 0;
    bool changed_ = false;
    QMetaObject::Connection watch_;
};
