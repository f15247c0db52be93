/*
 * Exposes the text control to assistive technology as an editable, multi-line text with at most
 * one selection, answering Qt's text interface through Scintilla messages. Offsets come in and go
 * out in the control's own units, and ToBytePos and ToOffset convert them at each Scintilla call.
 * The accessible object is made only by the factory, which InstallTextControlAccessible registers
 * with Qt.
 */
#include "core/TextControlAccessible.h"

#include "core/TextControl.h"
#include "core/TextCodec.h"

#include <QAccessibleWidget>

namespace {
class TextControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextControlAccessible(TextControl* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}
    // The widget's texts (name, description...) stay as the widget gives them.
    using QAccessibleWidget::text;

    // Qt reaches the text, caret and selection only through this cast, so returning this object as
    // its text interface is what exposes them.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Only index 0 exists: with no selection both ends are 0, and a selection of 5 from offset 10
    // gives start 10 and end 15.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->SelLength() > 0) {
            *start = box()->SelStart();
            *end = *start + box()->SelLength();
        }
    }
    int selectionCount() const override { return box()->SelLength() > 0 ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->setSelStart(box()->SelStart());
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        box()->setSelStart(start);
        box()->setSelLength(end - start);
    }
    int cursorPosition() const override
    {
        return box()->ToOffset(box()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    }
    void setCursorPosition(int position) override { box()->setSelStart(position); }
    // Both ends become byte positions, and the bytes are read in place through SCI_GETRANGEPOINTER
    // and decoded as UTF-8. An empty or reversed range returns an empty string before Scintilla is
    // asked for anything.
    QString text(int start, int end) const override
    {
        const long from = box()->ToBytePos(start);
        const long to = box()->ToBytePos(end);
        if (to <= from)
            return QString();
        const char* data = reinterpret_cast<const char*>(box()->SendScintilla(
            QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
        return Utf8ToText(QByteArrayView(data, to - from));
    }
    int characterCount() const override { return box()->TextLength(); }
    // The width is the font's average character width, not that of the character itself. The point
    // is in viewport coordinates, so it is moved to screen coordinates, which Qt expects.
    QRect characterRect(int offset) const override
    {
        const unsigned long position = static_cast<unsigned long>(box()->ToBytePos(offset));
        const int x = static_cast<int>(box()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, static_cast<long>(position)));
        const int y = static_cast<int>(box()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, static_cast<long>(position)));
        const int height = static_cast<int>(box()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
        QRect rect(x, y, box()->fontMetrics().averageCharWidth(), height);
        rect.moveTo(box()->viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }
    // SCI_POSITIONFROMPOINTCLOSE answers with a negative position when no character is near the
    // point, and that becomes -1, Qt's value for no offset.
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint p = box()->viewport()->mapFromGlobal(point);
        const long position = box()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                                   static_cast<unsigned long>(p.x()), static_cast<long>(p.y()));
        return position < 0 ? -1 : box()->ToOffset(position);
    }
    // SCI_SCROLLRANGE takes the secondary position first, so start is the one kept in view when
    // the whole range does not fit.
    void scrollToSubstring(int start, int end) override
    {
        box()->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, static_cast<unsigned long>(box()->ToBytePos(end)),
                             box()->ToBytePos(start));
    }
    // Whatever offset is asked, one run with no attributes covers the whole text.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    TextControl* box() const { return static_cast<TextControl*>(widget()); }
};

// Any class but TextControl, or an object that is not a widget, gets nullptr, leaving it to Qt's
// other factories.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TextControl") && object && object->isWidgetType())
        return new TextControlAccessible(static_cast<TextControl*>(object));
    return nullptr;
}
} // namespace

void InstallTextControlAccessible()
{
    // A function-local static runs its initialiser only on the first call, so later calls install
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
