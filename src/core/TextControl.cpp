#include "core/TextControl.h"
#include "core/AltKeys.h"

#include "core/TextControlAccessible.h"
#include "core/LineBreaks.h"
#include "core/TextCodec.h"
#include "core/TextPositions.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

namespace {
// The control's bytes as the line break rules read a text.
struct ControlBytes {
    const QsciScintillaBase& box;
    long length = box.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    qsizetype size() const { return length; }
    char operator[](qsizetype at) const
    {
        return static_cast<char>(box.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, static_cast<unsigned long>(at)));
    }
};

// Whether the event types text that holds no line break and does nothing
// else that inserts: what it puts in cannot join two line breaks.
bool typesPlainText(const QEvent* event)
{
    QString text;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        text = key->text();
    } else if (event->type() == QEvent::InputMethod) {
        text = static_cast<const QInputMethodEvent*>(event)->commitString();
    }
    return !text.isEmpty() && !LineBreaks::Contains(text);
}
} // namespace

TextControl::TextControl(QWidget* parent)
    : QsciScintillaBase(parent)
{
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    SendScintilla(SCI_SETEOLMODE, SC_EOL_CRLF);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);
    // Only the notifications sent before an insertion or deletion: those sent
    // after one make the Qt binding count every character up to the edit for
    // its accessibility events, which costs tens of milliseconds per key at
    // the end of a long page. The edit is finished in FlushChanges instead.
    // And Undo and Redo coming to the markers of a span (TextControlReplace.cpp).
    SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER);
    SendScintilla(SCI_USEPOPUP, 0);
    for (int margin = 0; margin < 5; ++margin)
        SendScintilla(SCI_SETMARGINWIDTHN, margin, 0L);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, 4L);
    // Lines wrap at the window's edge: nothing to scroll sideways (see trackScrollWidth).
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 0UL);
    SendScintilla(SCI_SETWRAPMODE, SC_WRAP_WORD);
    SendScintilla(SCI_SETUSETABS, 1);
    SendScintilla(SCI_SETPOSITIONCACHE, 16384);

    fontName_ = font().family();
    fontSize_ = 10;
    styles_.push_back(CharFormat{});
    defineStyle(STYLE_DEFAULT, CharFormat{});
    SendScintilla(SCI_STYLECLEARALL);
    defineStyle(0, styles_[0]);
    defineStyle(1, styles_[0]);

    // Styling stays exactly as set, once the styling that waits for the
    // text to be shown (StyleLazily) has reached the position: the container
    // lexer is told the text is styled.
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int position) {
        StyleUpTo(position);
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(position), 0L);
    });
    lazyTimer_ = new QTimer(this);
    lazyTimer_->setInterval(0);
    connect(lazyTimer_, &QTimer::timeout, this, &TextControl::styleInBackground);
    resumeTimer_ = new QTimer(this);
    resumeTimer_->setSingleShot(true);
    connect(resumeTimer_, &QTimer::timeout, this, &TextControl::resumeBackgroundWork);
    watchBackgroundWrap();
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &TextControl::onModified);

    InstallTextControlAccessible();
    // Assistive technology, when present, follows the caret.
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (!QAccessible::isActive() || !(updated & SC_UPDATE_SELECTION))
            return;
        QAccessibleTextCursorEvent event(this, ToOffset(SendScintilla(SCI_GETCURRENTPOS)));
        QAccessible::updateAccessibility(&event);
    });
}

// ---- positions ---------------------------------------------------------

CodeUnitIndex::Reader TextControl::textReader() const
{
    return [this](long from, long to) {
        const long gap = SendScintilla(SCI_GETGAPPOSITION);
        if (from < gap && to > gap)
            to = gap;
        const long size = to - from;
        const auto* bytes = reinterpret_cast<const char*>(
            SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), size));
        return QByteArrayView(bytes, size);
    };
}

CodeUnitIndex& TextControl::codeUnits() const
{
    const_cast<TextControl*>(this)->settleInsertion();
    return codeUnits_;
}

TextControl::Resolved TextControl::resolve(int offset) const
{
    if (offset <= 0)
        return {0, 0};
    const long length = SendScintilla(SCI_GETLENGTH);
    const CodeUnitIndex::Position at = codeUnits().PositionOf(offset, length, textReader());
    Resolved result{at.byte, static_cast<int>(at.units)};
    // Never between CR and LF: a position inside the line break goes to the
    // end of its line. Unless the command's edits joined a lone CR and a lone
    // LF there, which are kept apart when it ends: the position lies between
    // the two lines they end, and stays there.
    if (result.byte > 0 && result.byte < length
        && SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(result.byte)) == '\n'
        && SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(result.byte - 1)) == '\r'
        && !junctions_.holds(result.byte, length)) {
        --result.byte;
        --result.offset;
    }
    return result;
}

long TextControl::ToBytePos(int offset) const
{
    return resolve(offset).byte;
}

int TextControl::ToOffset(long bytePos) const
{
    if (bytePos <= 0)
        return 0;
    const long length = SendScintilla(SCI_GETLENGTH);
    return static_cast<int>(codeUnits().UnitsBefore(std::min(bytePos, length), textReader()));
}

int TextControl::TextLength() const
{
    if (textLength_ < 0)
        textLength_ = ToOffset(SendScintilla(SCI_GETLENGTH));
    return textLength_;
}

int TextControl::LineFromChar(int offset) const
{
    return static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(ToBytePos(offset))));
}

int TextControl::LineCount() const
{
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

// ---- text and selection ------------------------------------------------

QString TextControl::Text() const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    if (length == 0)
        return QString();
    const char* data = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return Utf8ToText(QByteArrayView(data, length));
}

void TextControl::setTypedLineBreak(LineEnd kind)
{
    static constexpr int kModes[] = {SC_EOL_CRLF, SC_EOL_LF, SC_EOL_CR};
    typedBreak_ = kind;
    SendScintilla(SCI_SETEOLMODE, kModes[static_cast<int>(kind)]);
}

QString TextControl::WithTypedLineBreaks(const QString& text) const
{
    static constexpr char16_t kBreaks[][3] = {u"\r\n", u"\n", u"\r"};
    return TextPositions::NormalizeLineBreaks(text, kBreaks[static_cast<int>(typedBreak_)]);
}

void TextControl::setText(const QString& text)
{
    setUtf8Text(WithTypedLineBreaks(text).toUtf8());
}

void TextControl::setUtf8Text(QByteArrayView utf8)
{
    BeginText(utf8.size());
    AppendText(utf8.data(), utf8.size());
    EndText();
}

void TextControl::BeginText(qsizetype sizeHint)
{
    // A new text: nothing of the old one is left to keep apart.
    junctions_.clear();
    if (std::exchange(joinStepOpen_, false))
        SendScintilla(SCI_ENDUNDOACTION);
    StyleLazily({}, false);
    settingText_ = true;
    pendingStyle_ = -1;
    SendScintilla(SCI_SETUNDOCOLLECTION, 0);
    SendScintilla(SCI_SETTEXT, "");
    // Room for edits beyond the text, so that the first one does not copy the
    // whole document into a larger buffer.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(sizeHint + std::max<qsizetype>(65536, sizeHint / 16)));
}

void TextControl::AppendText(const char* data, qsizetype size)
{
    // By length, not as a C string: NUL bytes are text too.
    if (size > 0)
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(size), data);
}

void TextControl::EndText()
{
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    forgetSpans();
    // Scintilla builds its per-line display data (a few bytes a line) the
    // first time a line is folded, hidden or wrapped onto more rows; on a long
    // page that takes tens of milliseconds, which would fall on the key that
    // first makes a line wrap. It is built now, while the text is being set.
    SendScintilla(SCI_SETFOLDEXPANDED, 0UL, 0L);
    SendScintilla(SCI_SETFOLDEXPANDED, 0UL, 1L);
    settingText_ = false;
    codeUnits_.Reset();
    newTextShown_.start();
    if (measure_)
        measured_ = measure_(Utf8View());
    // The twins are set as the lines are shown or wrapped, or by the pass
    // that styles the whole text.
    StyleLazily([this](long from, long upTo, bool) { return SegmentStyles(from, upTo); }, false);
    inserted_.clear();
    changed_ = true;
    forgetSelection();
    FlushChanges();
}

const TextControl::Selection& TextControl::selection() const
{
    if (!selection_.valid) {
        const long start = SendScintilla(SCI_GETSELECTIONSTART);
        const long end = SendScintilla(SCI_GETSELECTIONEND);
        selection_.startByte = start;
        selection_.endByte = end;
        selection_.start = ToOffset(start);
        selection_.end = end == start ? selection_.start : ToOffset(end);
        selection_.valid = true;
    }
    return selection_;
}

void TextControl::forgetSelection() const
{
    selection_.valid = false;
}

void TextControl::select(const Resolved& anchor, const Resolved& caret)
{
    // Neither call scrolls: scrolling the caret into view would lay out (and
    // wrap) every line up to it, on every one of a command's many selection
    // changes. The view follows the caret once, when the command is done.
    SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(caret.byte), anchor.byte);
    const bool forward = anchor.byte <= caret.byte;
    selection_.startByte = forward ? anchor.byte : caret.byte;
    selection_.endByte = forward ? caret.byte : anchor.byte;
    selection_.start = forward ? anchor.offset : caret.offset;
    selection_.end = forward ? caret.offset : anchor.offset;
    selection_.valid = true;
    scrollCaretLater();
}

void TextControl::scrollCaretLater()
{
    if (scrollPending_)
        return;
    scrollPending_ = true;
    QTimer::singleShot(0, this, [this] {
        scrollPending_ = false;
        SendScintilla(SCI_SCROLLCARET);
        SendScintilla(SCI_CHOOSECARETX);   // Up and Down keep this column
        emit CaretPlaced();
    });
}

int TextControl::SelStart() const
{
    return selection().start;
}

void TextControl::setSelStart(int offset)
{
    const Resolved caret = resolve(offset);
    select(caret, caret);
}

int TextControl::SelLength() const
{
    const Selection& current = selection();
    return current.end - current.start;
}

void TextControl::setSelLength(int length)
{
    const Selection& current = selection();
    const Resolved start{current.startByte, current.start};
    select(start, resolve(current.start + std::max(0, length)));
}

QString TextControl::SelText() const
{
    const Selection& current = selection();
    const long length = current.endByte - current.startByte;
    if (length <= 0)
        return QString();
    const char* data = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(current.startByte), length));
    return Utf8ToText(QByteArrayView(data, length));
}

void TextControl::setSelText(const QString& text)
{
    const QByteArray utf8 = WithTypedLineBreaks(text).toUtf8();
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    // One undo step: the deletion of the selection and the insertion, by
    // length (the text may hold NUL characters).
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(start), end);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    // The caret is after the new text before Change is raised, so that its
    // handlers (the status bar's line) see where it ends up.
    const long caret = start + utf8.size();
    const Resolved at{caret, ToOffset(caret)};
    select(at, at);
    FlushChanges();
}

// ---- undo --------------------------------------------------------------

void TextControl::EmptyUndoBuffer()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    forgetSpans();
}

void TextControl::Undo()
{
    SendScintilla(SCI_UNDO);
    forgetSelection();
    FlushChanges();
}

bool TextControl::CanUndo() const
{
    return SendScintilla(SCI_CANUNDO) != 0;
}

// ---- the text as bytes ---------------------------------------------------

QByteArray TextControl::Utf8Text() const
{
    return Utf8View().toByteArray();
}

QByteArrayView TextControl::Utf8View() const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    if (length == 0)
        return QByteArrayView();
    return QByteArrayView(static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER)), length);
}

// ---- edits -------------------------------------------------------------

void TextControl::onModified(int position, int type, const char*, int length, int, int, int, int, int token, int)
{
    if (type & SC_MOD_CONTAINER) {
        if (token == kKeptApartOpens || token == kKeptApartCloses)
            keptApartMarker(token, (type & SC_PERFORMED_UNDO) != 0);
        else
            spanMarker(token, (type & SC_PERFORMED_UNDO) != 0);
        return;
    }
    if (length <= 0 || touchingForWrap_)
        return;
    if (type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO))
        noteReplayedEdit(type, position, length);
    else
        caretReplay_ = CaretReplay{};
    if (!settingText_ && !keepingApart_ && !(type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)))
        watchEdit(type, position, length);
    // The binding hands over no text before an insertion: an insertion is
    // looked at once it is made, when the next edit comes or the batch ends.
    settleInsertion();
    // Undo of many edits finishes them all at once: the ranges waiting for
    // their format are styled whenever there are many, so that keeping them
    // in step costs each edit no more than the edits before it did.
    constexpr size_t kMostWaitingRanges = 64;
    if (inserted_.size() >= kMostWaitingRanges)
        styleInserted();
    // A new edit ends what could be redone.
    if (undoneSpans_ > 0 && !(type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)))
        forgetUndoneSpans();
    changed_ = true;
    textLength_ = -1;
    forgetSelection();
    if (!settingText_) {
        if (type & SC_MOD_BEFOREDELETE) {
            const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
            noteEditedLines(line, line - SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position + length)));
            codeUnits_.Removed(position, length, CodeUnitIndex::CountUnits(position, position + length, textReader()));
            if (measure_)
                measureDeletion(position, length);
        } else if (type & SC_MOD_BEFOREINSERT) {
            pendingInsertion_ = PendingInsertion{true, position, length};
            if (measure_) {
                const auto [start, end] = measurePiece(position, 0);
                pendingInsertion_.pieceStart = start;
                pendingInsertion_.pieceEnd = end;
                pendingInsertion_.before = measureRange(start, end, -1, 0);
            }
        }
    }
    if (lazyStyler_) {
        // Text before the styler's position keeps its place after the edit;
        // what is inserted there is typed text, styled as such.
        lazyEdited_ = true;
        if (type & SC_MOD_BEFOREDELETE) {
            if (position + length <= lazyFrom_)
                lazyFrom_ -= length;
            else if (position < lazyFrom_)
                lazyFrom_ = position;
        } else if ((type & SC_MOD_BEFOREINSERT) && position < lazyFrom_) {
            lazyFrom_ += length;
        }
    }
    if (type & SC_MOD_BEFOREDELETE) {
        // Keep the pending ranges in step: cut what is deleted, shift what follows.
        const long end = position + length;
        for (Inserted& range : inserted_) {
            const long rangeEnd = range.position + range.length;
            const long keptBefore = std::max(0L, std::min(rangeEnd, static_cast<long>(position)) - range.position);
            const long keptAfter = std::max(0L, rangeEnd - std::max(range.position, end));
            range.position = range.position < position ? range.position : std::max(static_cast<long>(position), range.position - length);
            range.length = keptBefore + keptAfter;
        }
        std::erase_if(inserted_, [](const Inserted& range) { return range.length <= 0; });
        return;
    }
    if (!(type & SC_MOD_BEFOREINSERT) || settingText_)
        return;
    for (Inserted& range : inserted_) {
        if (range.position >= position)
            range.position += length;
        else if (range.position + range.length > position)
            range.length += length;
    }
    // The format set at the caret applies to the first text inserted there.
    int style = -1;
    if (pendingStyle_ >= 0 && position == pendingPos_) {
        style = pendingStyle_;
        pendingStyle_ = -1;
    }
    inserted_.push_back(Inserted{position, length, style});
}

void TextControl::noteEditedLines(long line, long added)
{
    EditedLines& lines = editedLines_;
    if (lines.first < 0)
        QMetaObject::invokeMethod(this, &TextControl::endEditBurst, Qt::QueuedConnection);
    // The lines changed before move with the lines this edit adds or removes.
    if (lines.first >= 0) {
        if (added > 0) {
            if (lines.end > line)
                lines.end += added;
            if (lines.first > line)
                lines.first += added;
        } else if (added < 0) {
            const long joinedTo = line - added;   // lines (line, joinedTo] join this one
            lines.end = lines.end > joinedTo ? lines.end + added : std::min(lines.end, line + 1);
            lines.first = lines.first > joinedTo ? lines.first + added : std::min(lines.first, line);
        }
    }
    // Scintilla is told to wrap this edit's lines anew, as numbered now.
    const long end = line + std::max(0L, added) + 1;
    lines.first = lines.first < 0 ? line : std::min(lines.first, line);
    lines.end = std::max(lines.end, end);
    lines.toldEnd = std::max(lines.toldEnd, end);
}

void TextControl::endEditBurst()
{
    settleInsertion();
    const EditedLines lines = std::exchange(editedLines_, EditedLines{});
    if (lines.first < 0 || lines.end <= lines.toldEnd || SendScintilla(SCI_GETUNDOCOLLECTION) == 0)
        return;
    // An insertion and its deletion on the last line changed, outside the
    // undo history: the text stays as it is, and Scintilla's range reaches
    // that line. The insertion goes through the target, which moves the
    // selection as any edit does (the deletion moves it back): the one that
    // inserts at a position would drop it to the caret, and a selection the
    // command left (the text a tag pair wrapped) would be lost.
    const long line = std::min(lines.end, static_cast<long>(SendScintilla(SCI_GETLINECOUNT))) - 1;
    const long at = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    touchingForWrap_ = true;
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(at), at);
    SendScintilla(SCI_REPLACETARGET, 1UL, " ");
    SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(at), 1L);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    touchingForWrap_ = false;
}

void TextControl::setTextMeasure(TextMeasure measure)
{
    settleInsertion();
    measure_ = std::move(measure);
    measured_ = measure_ && !settingText_ ? measure_(Utf8View()) : 0;
}

qsizetype TextControl::MeasuredText() const
{
    return measure_ ? measured_ : static_cast<qsizetype>(SendScintilla(SCI_GETLENGTH));
}

std::pair<long, long> TextControl::measurePiece(long position, long removed) const
{
    // The piece starts after an ASCII byte other than CR before the edit and
    // ends with one after it (or at an end of the text): no character, and
    // no CR LF, is cut, and the bytes on either side measure the same with
    // and without the edit. In text of any language a line break comes soon.
    const long length = SendScintilla(SCI_GETLENGTH);
    const auto clean = [this](long at) {
        const auto c = static_cast<unsigned char>(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(at)));
        return c < 0x80 && c != '\r';
    };
    long start = position;
    while (start > 0 && !clean(start - 1))
        --start;
    long end = position + removed;
    while (end < length && !clean(end++)) {
    }
    return {start, end};
}

qsizetype TextControl::measureRange(long start, long end, long cutAt, long cutLength)
{
    // (Copied: a pointer into the control's text would move its gap here.)
    QByteArray& piece = measureScratch_;
    piece.resize(end - start + 1);   // and the NUL that the copy ends with
    struct { long cpMin; long cpMax; char* text; } range{start, end, piece.data()};
    SendScintilla(SCI_GETTEXTRANGE, 0UL, static_cast<void*>(&range));
    piece.resize(end - start);
    if (cutAt >= 0)
        piece.remove(cutAt - start, cutLength);
    return measure_(piece);
}

void TextControl::measureDeletion(long position, long length)
{
    const auto [start, end] = measurePiece(position, length);
    measured_ += measureRange(start, end, position, length) - measureRange(start, end, -1, 0);
}

void TextControl::settleInsertion()
{
    if (!pendingInsertion_.active)
        return;
    const PendingInsertion insertion = pendingInsertion_;
    pendingInsertion_.active = false;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(insertion.position));
    noteEditedLines(line, SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(insertion.position + insertion.length)) - line);
    const long end = insertion.position + insertion.length;
    codeUnits_.Inserted(insertion.position, insertion.length, CodeUnitIndex::CountUnits(insertion.position, end, textReader()));
    if (measure_ && insertion.pieceEnd >= 0)
        measured_ += measureRange(insertion.pieceStart, insertion.pieceEnd + insertion.length, -1, 0) - insertion.before;
}

void TextControl::watchEdit(int type, long position, long length)
{
    const ControlBytes text{*this};
    const auto at = [&text](long i) { return i >= 0 && i < text.size() ? text[i] : '\0'; };
    bool mayJoin = false;
    if (type & SC_MOD_BEFOREDELETE) {
        // The bytes on either side of a deletion are known.
        mayJoin = at(position - 1) == '\r' && at(position + length) == '\n';
        junctions_.deleting(position, length, text.size(), mayJoin);
    } else if (type & SC_MOD_BEFOREINSERT) {
        // The binding hands over no text before an insertion: one beside a
        // lone CR before it or a lone LF after it may join, unless it is
        // typed text without a line break.
        const bool afterCr = !typingPlainText_ && at(position - 1) == '\r';
        const bool beforeLf = !typingPlainText_ && at(position) == '\n';
        junctions_.inserting(position, text.size(), afterCr, beforeLf);
        mayJoin = afterCr || beforeLf;
    }
    if (mayJoin)
        openJoinStep();
}

void TextControl::KeepBreaksApartAt(long position)
{
    if (LineBreaks::JoinedAt(ControlBytes{*this}, position).crs == 0)
        return;
    junctions_.add(position, SendScintilla(SCI_GETLENGTH));
    openJoinStep();
}

void TextControl::openJoinStep()
{
    // Opened before the edit is recorded, so that the edit and the fix are
    // one undo step (inside a step already open, it only holds it open).
    if (joinStepOpen_ || SendScintilla(SCI_GETUNDOCOLLECTION) == 0)
        return;
    SendScintilla(SCI_BEGINUNDOACTION);
    joinStepOpen_ = true;
}

void TextControl::noteReplayedEdit(int type, long position, long length)
{
    // Scintilla leaves the caret after the last edit replayed: at the end of
    // what it put in, at the start of what it took out.
    const long landing = type & SC_MOD_BEFOREINSERT ? position + length : position;
    caretReplay_.scintillaLanding = landing;
    caretReplay_.endedKeptApart = caretReplay_.keptApart;
    if (!caretReplay_.keptApart)
        caretReplay_.landing = landing;
}

void TextControl::keptApartMarker(int token, bool undo)
{
    // Redo comes to the opening marker first, Undo to the closing one.
    caretReplay_.keptApart = (token == kKeptApartOpens) != undo;
}

void TextControl::landReplayedCaret()
{
    const CaretReplay replay = std::exchange(caretReplay_, CaretReplay{});
    if (!replay.endedKeptApart || replay.landing < 0)
        return;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    if (caret != replay.scintillaLanding || caret != SendScintilla(SCI_GETANCHOR))
        return;
    const Resolved at{replay.landing, ToOffset(replay.landing)};
    select(at, at);
}

void TextControl::keepJoinedBreaksApart()
{
    if (junctions_.empty() && !joinStepOpen_)
        return;
    const std::vector<long> junctions = junctions_.take(SendScintilla(SCI_GETLENGTH));
    // The runs keep their lengths: every position stays where it was, the
    // caret and the anchor too, which the edits would move to a run's start.
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long anchor = SendScintilla(SCI_GETANCHOR);
    bool kept = false;
    keepingApart_ = true;
    for (const long junction : junctions) {
        const LineBreaks::JoinedRun run = LineBreaks::JoinedAt(ControlBytes{*this}, junction);
        if (run.crs == 0)
            continue;
        // Marked in the step, for Undo and Redo to tell these edits from the command's.
        if (!kept && joinStepOpen_)
            SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(kKeptApartOpens), 0L);
        const QByteArray apart = QByteArray(run.lfs, '\n') + QByteArray(run.crs, '\r');
        SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(run.start), run.start + apart.size());
        SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(apart.size()), apart.constData());
        kept = true;
    }
    keepingApart_ = false;
    if (kept && joinStepOpen_)
        SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(kKeptApartCloses), 0L);
    if (kept)
        SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(caret), anchor);
    if (std::exchange(joinStepOpen_, false))
        SendScintilla(SCI_ENDUNDOACTION);
}

void TextControl::FlushChanges()
{
    if (openSteps_ == 0)
        keepJoinedBreaksApart();
    landReplayedCaret();
    forgetSelection();
    settleInsertion();
    if (!changed_)
        return;
    changed_ = false;
    styleInserted();
    emit Change();
}

// Scintilla takes the bytes of a noncharacter (U+FDD0 to U+FDEF, U+nFFFE,
// U+nFFFF) for invalid ones, one position each: Backspace took its last
// byte only, and the arrow keys and the mouse put the caret inside it, where
// typing split it. The text stays valid UTF-8: Backspace takes the whole
// character, and a caret or an anchor inside one moves out of it.
long TextControl::characterStartBefore(long position) const
{
    long start = position;
    while (start > 0 && position - start < 4
           && (static_cast<unsigned char>(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(start))) & 0xC0) == 0x80)
        --start;
    return start;
}

TextControl::ByteRange TextControl::characterAround(long position) const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    if (position <= 0 || position >= length)
        return {position, position};
    const long start = characterStartBefore(position);
    const auto lead = static_cast<unsigned char>(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(start)));
    const long width = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (start == position || start + width <= position)
        return {position, position};
    return {start, start + width};
}

bool TextControl::deleteCharacterBefore()
{
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    if (caret <= 0 || caret != SendScintilla(SCI_GETANCHOR))
        return false;
    const long start = characterStartBefore(caret - 1);
    const ByteRange character = characterAround(caret - 1);
    if (start == caret - 1 || character.start != start || character.end != caret)
        return false;   // a single byte
    // The code point, from its lead byte's bits and six of each byte after.
    const long width = caret - start;
    auto codePoint = static_cast<char32_t>(static_cast<unsigned char>(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(start)))
                                           & (0x7F >> width));
    for (long at = start + 1; at < caret; ++at)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(at))) & 0x3F);
    const bool noncharacter = (codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFE) == 0xFFFE;
    if (!noncharacter)
        return false;   // Scintilla takes the others whole
    SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(start), width);
    return true;
}

void TextControl::keepSelectionOffCharacterMiddles(bool forward)
{
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long anchor = SendScintilla(SCI_GETANCHOR);
    const auto outside = [this, forward](long position) {
        const ByteRange around = characterAround(position);
        return around.start == position ? position : forward ? around.end : around.start;
    };
    const long newCaret = outside(caret);
    const long newAnchor = outside(anchor);
    if (newCaret != caret || newAnchor != anchor)
        SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(newCaret), newAnchor);
}

bool TextControl::event(QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress;
    // Alt with a letter no menu owns types nothing (the binding would type it
    // when no command of its own is bound to the key).
    if (key && IsAltWithText(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    if (key || event->type() == QEvent::InputMethod)
        lastInput_.start();
    forgetSelection();   // keys and input methods move the caret
    if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && deleteCharacterBefore()) {
        FlushChanges();
        return true;
    }
    typingPlainText_ = typesPlainText(event);
    const bool result = QsciScintillaBase::event(event);
    typingPlainText_ = false;
    if (key) {
        const int pressed = static_cast<QKeyEvent*>(event)->key();
        const bool back = pressed == Qt::Key_Left || pressed == Qt::Key_Up || pressed == Qt::Key_Home
                       || pressed == Qt::Key_PageUp || pressed == Qt::Key_Backspace;
        keepSelectionOffCharacterMiddles(!back);
    }
    FlushChanges();
    return result;
}

bool TextControl::firstPaintAwaited() const
{
    // (Not for ever: a window that is never painted still gets its lines.)
    constexpr qint64 kLongestWaitMs = 200;
    return newTextShown_.isValid() && viewport()->isVisible() && newTextShown_.elapsed() < kLongestWaitMs;
}

bool TextControl::viewportEvent(QEvent* event)
{
    forgetSelection();   // the mouse moves the caret
    if (event->type() == QEvent::Paint)
        newTextShown_.invalidate();
    else if (event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonPress)
        lastInput_.start();
    const bool result = QsciScintillaBase::viewportEvent(event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
        || event->type() == QEvent::MouseButtonRelease)
        keepSelectionOffCharacterMiddles(false);
    FlushChanges();
    return result;
}
