/*
 * Helps typing HTML in the text control: plain text rules for quotes, line starts, block shifting
 * and auto-indent, and a TypingAids event filter that applies them to the QScintilla control. The
 * filter watches the control for keys and focus and its viewport for the mouse. keyDown switches
 * the typing colour for tags and quoted values, shifts selected lines with Tab, and inserts tags
 * for some Ctrl keys. Keys it handles itself are resent to the control through forward, with
 * forwarding_ set so the filter lets the resent event pass, and the colour or indentation is
 * adjusted once the character is in. The shared FindBoxHasFocus flag, cleared when the text gains
 * focus, turns the key handlers off while the find box is in use.
 */
#include "editor/TypingAids.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "core/WindowChromeHost.h"
#include "editor/Document.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

// ---- plain rules ---------------------------------------------------------

int CountQuotesInString(const QString& text)
{
    // Double and single quotes both count.
    int count = 0;
    for (const QChar c : text)
        if (c == u'"' || c == u'\'')
            ++count;
    return count;
}

QuoteRole QuoteRoleAt(const QString& text, qsizetype caret)
{
    // The caret is clamped into [0, size] and passed to the other overload as the length of text
    // before it.
    caret = std::clamp<qsizetype>(caret, 0, text.size());
    return QuoteRoleAt(reinterpret_cast<const char16_t*>(text.utf16()), caret);
}

qsizetype LineStartBefore(const QString& text, qsizetype position)
{
    return LineBreaks::LineStart(text, std::clamp<qsizetype>(position, 0, text.size()));
}

bool IsBlockSelection(const QString& selected)
{
    // A selection is a block when it holds a line break of any kind.
    return LineBreaks::Contains(selected);
}

// A selection without a line break comes back unchanged.
TextAndSelection ShiftSelectedLines(const QString& text, int selStart, int selLength, bool outdent)
{
    TextAndSelection result{text, selStart, selLength};
    const QString selected = text.mid(selStart, selLength);
    if (!IsBlockSelection(selected))
        return result;
    // The block starts at the first selected line's start, so a selection beginning mid-line
    // shifts that whole line.
    const qsizetype lineStart = LineStartBefore(text, selStart);
    const qsizetype end = selStart + selected.size();
    const ShiftedBlock<QString> block = ShiftBlock(text.mid(lineStart, end - lineStart), outdent);
    result.text = text.left(lineStart) + block.text + text.mid(end);
    result.selStart = static_cast<int>(lineStart);
    // The new selection covers the shifted block from its first line's start.
    result.selLength = static_cast<int>(block.selectionLength);
    return result;
}

QString AutoIndentText(const QString& text, int caret)
{
    const qsizetype lineStart = LineStartBefore(text, caret);
    // Returns an empty string unless the caret stands right at the start of a line other than the
    // first.
    if (lineStart == 0 || lineStart != caret)
        return QString();   // not just after a line break
    // LengthBefore gives the length of the break before the line, so CRLF counts as 2. Example:
    // "\tif\r\nx" with the caret at 5 gives lineEnd 3, previous 0 and one leading tab, so "\t" is
    // returned.
    const qsizetype lineEnd = lineStart - LineBreaks::LengthBefore(text, lineStart);
    const qsizetype previous = LineStartBefore(text, lineEnd);
    const int tabs = LeadingTabs(reinterpret_cast<const char16_t*>(text.utf16()) + previous, lineEnd - previous);
    return QString(tabs, u'\t');
}

TypingColors TypingColors::FromPreferences()
{
    TypingColors colors;
    // With tag colouring off all three colours keep their defaults; with quote colouring off
    // quoted values take the tag colour.
    if (prefs.ColorTags == 1) {
        colors.tag = prefs.HTMLTagColor;
        colors.quote = prefs.QuoteColorTags == 1 ? prefs.QuoteTagColor : prefs.HTMLTagColor;
        colors.afterQuote = prefs.HTMLTagColor;
    }
    return colors;
}

// ---- the document window's handlers -------------------------------------

namespace {
using Sci = QsciScintillaBase;

bool isScriptCaption(const QString& caption)
{
    // Scripts are coloured by their comments, never by tags.
    const QString ending = caption.right(3);
    return ending == QLatin1String("cgi") || ending == QLatin1String(".pl");
}
} // namespace

TypingAids::TypingAids(TextControl* box, const Document& document, QMenu* contextMenu, std::function<void()> showCaretLine,
                       QObject* parent)
    : QObject(parent)
    , document_(document)
    , showCaretLine_(std::move(showCaretLine))
    , popupMenu(contextMenu)
    , textBox(box)
{
    setObjectName(QStringLiteral("TypingAids"));
    // Keys reach the control itself and mouse events reach its viewport, so the filter goes on
    // both.
    textBox->installEventFilter(this);
    textBox->viewport()->installEventFilter(this);
    // These keys belong to the tag menus. Where a menu level or a disabled
    // item leaves one unclaimed it does nothing, rather than the text
    // control's own line commands (duplicate, cut, transpose, lower-case).
    for (char letter : {'D', 'L', 'T', 'U'})
        textBox->SendScintilla(Sci::SCI_CLEARCMDKEY, static_cast<unsigned long>(letter + (Sci::SCMOD_CTRL << 16)));
}

bool TypingAids::eventFilter(QObject* watched, QEvent* event)
{
    // While forward resends an event the filter lets it through, so the key is not handled twice.
    if (forwarding_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == textBox)
            return keyDown(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        if (watched == textBox)
            keyUp(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::FocusIn:
        if (watched == textBox)
            shared.FindBoxHasFocus = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (watched == textBox->viewport())
            return mouseEvent(static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

void TypingAids::forward(QKeyEvent* event)
{
    forwarding_ = true;
    // sendEvent is synchronous, so the character is in the text when it returns and the caller can
    // change the colour after it.
    QCoreApplication::sendEvent(textBox, event);
    forwarding_ = false;
    event->accept();   // handled: it must not travel on to the window
}

bool TypingAids::keyDown(QKeyEvent* event)
{
    if (shared.FindBoxHasFocus)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const int key = event->key();
    const QString typed = event->text();
    // Script files get the default TypingColors rather than the preference colours.
    const TypingColors colors = isScriptCaption(document_.Caption()) ? TypingColors{} : TypingColors::FromPreferences();

    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !ctrl && !alt) {
        const bool outdent = key == Qt::Key_Backtab || shift;
        // With a selection spanning lines, Tab and Shift+Tab shift them; otherwise plain Tab falls
        // through to the control.
        if (ShiftBlockOfLines(outdent))
            return true;
        if (outdent) {
            // Without a block Shift+Tab types a tab, as Tab does.
            textBox->setSelText(QStringLiteral("\t"));
            return true;
        }
        return false;
    }
    // Ctrl+Space inserts a non-breaking space entity.
    if (key == Qt::Key_Space && ctrl) {
        InsertTag(QStringLiteral("&nbsp;"), true);
        return true;
    }
    if ((key == Qt::Key_Comma || key == Qt::Key_Less) && ctrl && !alt) {
        SetTypingColor(colors.tag);
        // Shift gives the expression opener "<%=".
        InsertTagPair(shift ? QStringLiteral("<%=") : QStringLiteral("<%"), QStringLiteral("%>"), false);
        return true;
    }
    // Other Ctrl combinations are left to the menus and the control.
    if (ctrl && !alt)
        return false;
    if (typed == QLatin1String("<")) {
        SetTypingColor(colors.tag);   // "<" and what follows it in the tag colour
        return false;
    }
    if (typed == QLatin1String("\"") || typed == QLatin1String("'")) {
        // The quote's role is found from the raw bytes of the text before the selection start,
        // read from the control's buffer.
        const long caret = textBox->SendScintilla(Sci::SCI_GETSELECTIONSTART);
        const auto* before = reinterpret_cast<const char*>(textBox->SendScintilla(Sci::SCI_GETRANGEPOINTER, 0UL, caret));
        // At the start of the text, or without a buffer pointer, the quote counts as outside a
        // tag.
        const QuoteRole role = caret > 0 && before ? QuoteRoleAt(before, caret) : QuoteRole::OutsideTag;
        if (role == QuoteRole::OpensValue)
            SetTypingColor(colors.quote);
        // An opening quote has its colour set first so it is typed in the quote colour; every role
        // but a closing quote is then typed by the control itself.
        if (role != QuoteRole::ClosesValue)
            return false;
        // QuoteClosed is true only while the closing quote is typed in the quote colour and the
        // colour is switched back.
        QuoteClosed = true;
        forward(event);
        SetTypingColor(colors.afterQuote);
        QuoteClosed = false;
        return true;
    }
    if (typed == QLatin1String(">")) {
        // The ">" is typed first so it keeps the tag colour; only the text after it is black.
        forward(event);
        SetTypingColor(0);   // the text after a closed tag is typed in black
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && prefs.EnableAutotab) {
        // The line break must be in the text before AutoIndent reads the previous line.
        forward(event);
        AutoIndent();
        return true;
    }
    return false;
}

void TypingAids::keyUp(QKeyEvent*)
{
    if (shared.FindBoxHasFocus)
        return;
    // Calls the showCaretLine callback after each key release.
    showCaretLine_();
}

bool TypingAids::mouseEvent(QMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Returning true keeps the control from acting on the right-button press itself.
        if (event->button() == Qt::RightButton) {
            // The Edit menu is the text's context menu.
            popupMenu->popup(event->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        showCaretLine_();
        break;
    case QEvent::MouseMove:
        // Any cursor set on the main window is removed once the mouse moves over the text.
        if (QWidget* main = HostChrome().MainWidget(); main && main->testAttribute(Qt::WA_SetCursor))
            main->unsetCursor();
        HostChrome().SetStatusText(QStringLiteral("Press F1 for Help"));
        break;
    default:
        break;
    }
    return false;
}

void TypingAids::SetTypingColor(std::int32_t color)
{
    // With text selected the key replaces it, and what is typed takes the
    // format before it.
    if (textBox->SelLength() == 0 && textBox->SelColor() != color)
        textBox->setSelColor(color);
}

// Returns false when there is no selection or it stays on one line, so Tab keeps its normal
// meaning; otherwise true, even when nothing changed, with the selection reset to the block.
bool TypingAids::ShiftBlockOfLines(bool outdent)
{
    const long selStart = textBox->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long selEnd = textBox->SendScintilla(Sci::SCI_GETSELECTIONEND);
    if (selEnd == selStart)
        return false;
    const long line = textBox->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(selStart));
    const long lastLine = textBox->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(selEnd));
    if (lastLine == line)
        return false;   // no line break inside the selection
    const long lineStart = textBox->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // length counts buffer bytes from the first line's start to the selection end.
    const long length = selEnd - lineStart;
    // Styling is brought up to the selection end first so the styles read back are current.
    textBox->StyleUpTo(selEnd);

    // The block's bytes and styles, so that its colours survive the change.
    std::vector<char> pairs(static_cast<size_t>(2 * length + 2));
    // GETSTYLEDTEXT fills byte and style pairs plus two closing zero bytes, hence 2 * length + 2
    // bytes.
    struct { long cpMin; long cpMax; char* text; } range{lineStart, selEnd, pairs.data()};
    textBox->SendScintilla(Sci::SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
    QByteArray bytes(length, Qt::Uninitialized);
    QByteArray styles(length, Qt::Uninitialized);
    char* byteData = bytes.data();
    char* styleData = styles.data();
    // Splits the interleaved pairs into the text and its styles.
    for (size_t i = 0; i < static_cast<size_t>(length); ++i) {
        byteData[i] = pairs[2 * i];
        styleData[i] = pairs[2 * i + 1];
    }
    // A line break from the line start to the selection end, of any kind.
    if (!LineBreaks::Contains(bytes))
        return false;

    const ShiftedBlock<QByteArray> shifted = ShiftBlock(bytes, outdent, styles);
    // Nothing is written when the shift changed nothing, such as outdenting lines without indent,
    // so no empty undo step is recorded.
    if (shifted.text != bytes) {
        // One undo step covers the replacement and the line-break fixes after it.
        textBox->SendScintilla(Sci::SCI_BEGINUNDOACTION);
        textBox->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(lineStart), selEnd);
        textBox->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(shifted.text.size()), shifted.text.constData());
        for (const qsizetype cut : shifted.cuts)
            textBox->KeepBreaksApartAt(lineStart + static_cast<long>(cut));
        textBox->SendScintilla(Sci::SCI_ENDUNDOACTION);
        textBox->FlushChanges();
        // The shifted styles are written back from the block start so the old colours stay on the
        // moved text.
        textBox->SendScintilla(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(lineStart), 0L);
        textBox->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<unsigned long>(shifted.styles.size()), shifted.styles.constData());
    }
    // Buffer positions are turned into the control's offsets before the selection is set.
    const int start = textBox->ToOffset(lineStart);
    const int end = textBox->ToOffset(lineStart + static_cast<long>(shifted.selectionLength));
    textBox->setSelStart(start);
    textBox->setSelLength(end - start);
    return true;
}

void TypingAids::AutoIndent()
{
    const long caret = textBox->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long line = textBox->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    // Indents only directly after a line break, never mid-line or on the first line.
    if (line == 0 || textBox->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) != caret)
        return;   // the caret does not stand just after a line break
    const long previous = textBox->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line - 1));
    // length covers the previous line and its break; LeadingTabs counts the tabs at its start.
    const long length = caret - previous;
    const auto* text = reinterpret_cast<const char*>(
        textBox->SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(previous), length));
    const int tabs = text ? LeadingTabs(text, length) : 0;
    if (tabs > 0)
        textBox->setSelText(QString(tabs, u'\t'));
}
