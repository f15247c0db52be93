#pragma once
// The document text control: an adapter over Scintilla that offers the
// properties the rest of the program works with.
//
// Positions are counted in UTF-16 code units, a CR LF line break as two
// characters (a text kept with its file's breaks may hold a lone CR or LF,
// one each); the caret offset is 0-based. They are mapped to
// Scintilla's byte positions through an index of our own (CodeUnitIndex),
// which costs nothing when a text is set. Colour, font,
// bold and italic are Scintilla styles, one per distinct combination; text
// that is inserted takes the style found just before the insertion point, or
// the format set at the caret with nothing selected.
//
// The text may hold any character, NUL and other control characters too.

#include "core/CodeUnitIndex.h"
#include "core/EditJunctions.h"
#include "core/TextCodecTypes.h"

#include <Qsci/qsciscintillabase.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

struct CharFormat {
    std::int32_t color = 0;   // colour number: red in the low byte
    QString font;             // empty: the control's editor font
    bool bold = false;
    bool italic = false;
    int size = 0;             // points; 0: the control's editor font size
    bool operator==(const CharFormat&) const = default;
};

class QTimer;
class IdleWrapFilter;

class TextControl : public QsciScintillaBase {
    Q_OBJECT
public:
    explicit TextControl(QWidget* parent = nullptr);

    // The whole text. Setting it makes every line break the typed one (as
    // setSelText does: CR LF, or the first kind of a text kept with its
    // file's breaks), resets every format to the plain style and empties the
    // undo buffer.
    QString Text() const;
    void setText(const QString& text);
    int TextLength() const;
    // The whole text from UTF-8 bytes, given at once or in pieces between
    // BeginText and EndText (a size hint of the whole lets the control make
    // room once). Line breaks are taken as they are; formats and the undo
    // buffer are reset as by setText.
    void setUtf8Text(QByteArrayView utf8);
    void BeginText(qsizetype sizeHint);
    void AppendText(const char* data, qsizetype size);
    void EndText();

    int SelStart() const;
    void setSelStart(int offset);          // places the caret, nothing selected
    int SelLength() const;
    void setSelLength(int length);         // selects from SelStart on
    QString SelText() const;
    // Replaces the selection, its line breaks made the typed one; caret after it.
    void setSelText(const QString& text);
    // Replaces each of the ranges of the given length that start at the
    // offsets (ascending, apart from one another) with the text (its line
    // breaks made the typed one, as setSelText makes them), as one undo
    // step. Each copy takes the format found just before it; Change is raised
    // once, after the caret has moved to caret (an offset in the new text; a
    // negative one leaves the selection for the caller to set), so that its
    // handlers see where the caret ends up. Ranges close together are
    // replaced as one span, so that the command, its Undo and its Redo take
    // about as long for many ranges as for one; the text between them keeps
    // its formats through all three (TextControlReplace.cpp).
    void ReplaceRanges(const std::vector<int>& starts, int length, const QString& text, int caret = -1);
    // The same for ranges of their own lengths (a search across line breaks
    // of several kinds), ascending by their starts.
    struct Range {
        int start = 0;
        int length = 0;
    };
    void ReplaceRanges(const std::vector<Range>& ranges, const QString& text, int caret = -1);

    std::int32_t SelColor() const;
    void setSelColor(std::int32_t color);
    QString SelFontName() const;
    void setSelFontName(const QString& name);
    bool SelBold() const;
    void setSelBold(bool bold);
    bool SelItalic() const;
    void setSelItalic(bool italic);

    // The editor font of the whole control (the plain style and every style
    // without a face of its own) and its size in points.
    void setEditorFont(const QString& name, int pointSize);
    QString EditorFontName() const { return fontName_; }
    int EditorFontSize() const { return fontSize_; }
    // The size of the selected text alone, in points (0: the editor font's size).
    int SelSize() const;
    void setSelSize(int pointSize);

    // Twips: the line length at which text wraps. A margin wider than the
    // control turns wrapping off.
    int RightMargin() const { return rightMargin_; }
    void setRightMargin(int twips);
    // Tab stops every given number of twips.
    void setTabStopTwips(int twips);

    // The line break that the program puts into the text: CR LF, which the
    // text holds for every line break, unless the text keeps a file's line
    // breaks as they are (FileFormat::verbatim) and asks for its kind. Enter
    // and a paste type it, and every line break of a text given to setText,
    // setSelText or ReplaceRanges (a dialog's markup, an inserted file)
    // becomes it. Whatever the kinds, a line break is what core/LineBreaks
    // reads as one, as Scintilla counts lines; no edit joins two of them
    // into one CR LF (keepJoinedBreaksApart).
    void setTypedLineBreak(LineEnd kind);
    // The text as those two put it in: each line break (CR LF, a lone CR, a
    // lone LF) made the typed one. Code that counts positions in the text
    // after an insertion counts them in this.
    QString WithTypedLineBreaks(const QString& text) const;

    void EmptyUndoBuffer();
    void Undo();
    bool CanUndo() const;
    int LineFromChar(int offset) const;    // 0-based line of the character
    int LineCount() const;

    // Bulk styling: one style number per UTF-16 code unit of the current text,
    // applied in a single styling call. The undo history is not touched.
    int StyleFor(const CharFormat& format);
    CharFormat FormatOfStyle(int style) const;
    void ApplyStyles(const QString& text, const QByteArray& stylePerCodeUnit);
    // The same by bytes: the text as the control stores it (UTF-8, CR LF line
    // breaks) and one style number per byte of it. Saves converting the text
    // and spreading the styles over the bytes of each character.
    QByteArray Utf8Text() const;
    // The same bytes without a copy; valid until the text changes.
    QByteArrayView Utf8View() const;
    void ApplyUtf8Styles(const QByteArray& stylePerByte);
    // Styles the bytes from the position on, one style number per byte; the
    // buffer is used as scratch.
    void ApplyUtf8Styles(qsizetype from, QByteArray& stylePerByte);
    // The style number of the format of the character (see StyleFor).
    int StyleAt(int offset) const;
    // While suspended the control does not wrap lines. A pass that restyles
    // the whole text suspends wrapping, so that the lines are not wrapped
    // while it runs and again after it; resuming wraps them anew with the
    // fonts the styling gave them.
    void SuspendWrapping(bool suspend);
    bool WrappingSuspended() const { return wrapSuspended_; }

    // Styling that waits until it is needed. The styler styles the text from
    // a byte position up to at least another one and returns where it
    // stopped (the text's length when it is done); edited says whether the
    // text changed since its last call, so that what it knew of the text is
    // stale. The control calls it, from where the last call stopped (moved
    // with the edits made since), for the text it is about to show or wrap
    // and for the styles that are read, so that no line is laid out or
    // drawn before it is styled; in the background too, between events,
    // until it is done. Setting the text, a new styler or none ends it.
    // Text that is edited before the styler has reached it keeps the format
    // it was typed in.
    using Styler = std::function<long(long from, long upTo, bool edited)>;
    void StyleLazily(Styler styler, bool inBackground);
    // Whether styling still goes on in the background.
    bool StylingPending() const;
    // Whether Scintilla still wraps lines in the background.
    bool WrappingPending() const;
    // Styles at once what is still waiting before the byte position, or all of it.
    void StyleUpTo(long position);
    void FinishStyling();
    // Styles from the position on: the styler that every text starts with,
    // which gives the styles the text has the twins that make wrapping fast.
    long SegmentStyles(long from, long upTo);

    // Position mapping between code-unit offsets and Scintilla byte positions.
    // Code that sends Scintilla messages of its own that edit the text or move
    // the selection calls FlushChanges afterwards.
    long ToBytePos(int offset) const;
    int ToOffset(long bytePos) const;

    static constexpr int kTwipsPerPixel = 15;

    // A measure of the text (the bytes a save would write, say) kept up to
    // date edit by edit, so that reading it costs nothing however long the
    // text. The measure must add up over pieces of the text cut just after an
    // ASCII byte other than CR: each edit measures only the piece around it,
    // before and after. Without one the measure is the text's length in bytes.
    using TextMeasure = std::function<qsizetype(QByteArrayView utf8)>;
    void setTextMeasure(TextMeasure measure);
    qsizetype MeasuredText() const;

    // Finishes the edits made since the last call: line breaks they brought
    // together are kept apart (outside an UndoStep, which does it when it
    // ends), inserted text takes its format and Change is raised. Every
    // operation above and every event the control handles ends with it; code
    // that drives Scintilla directly calls it.
    void FlushChanges();
    // A byte position inside an edit just made, its undo action still open,
    // where two pieces of the text that the edit rewrote now meet (a tab
    // that Shift+Tab took out, the text between the copies of Replace All),
    // which the edit's own ends do not show: line breaks joined there are
    // kept apart as at the ends of every edit.
    void KeepBreaksApartAt(long position);

signals:
    // The text changed (typing, insertion, deletion, undo, setting Text).
    void Change();
    // The program placed the caret (once a command is done with it).
    void CaretPlaced();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void onModified(int position, int type, const char* text, int length, int linesAdded,
                    int line, int foldNow, int foldPrev, int token, int annotationLines);
    void defineStyle(int style, const CharFormat& format);
    // Each format has two style numbers that look alike, an even one and the
    // odd one after it (see Segmenter in TextControlFormats.cpp); index is the format's.
    int styleNumber(int index) const { return 2 * index < 32 ? 2 * index : 2 * index + 8; }
    int styleIndex(int number) const { return (number < 32 ? number : number - 8) / 2; }
    void styleBytes(long from, char* styles, long size);
    // Switches the styles of the bytes between their twins at word starts,
    // going on from the twin (parity) and the byte before them.
    static void segmentRuns(const char* text, char* styles, long size, unsigned parity, unsigned char previous);
    // The bytes, and the style bytes, of [from, to).
    QByteArray bytesOf(long from, long to) const;
    QByteArray stylesOf(long from, long to) const;
    void styleInBackground();
    // The lines that wrapping in the background changes on the screen.
    struct ScreenLines { long topDisplay = 0; long topLine = 0; std::vector<long> heights; bool operator==(const ScreenLines&) const = default; };
    ScreenLines screenLines() const;
    // One slice of the background wrap, without the repaint of the whole
    // window that Scintilla asks for whenever the scroll range changes.
    void wrapSliceQuietly(QObject* idleTimer, QEvent* timerEvent);
    // A text just set is painted first: the window shows it before any
    // slice of wrapping or styling in the background runs.
    bool firstPaintAwaited() const;
    QElapsedTimer newTextShown_;
    // While the user types (or scrolls), the background wrap and styling
    // wait until the input has been quiet a moment: a key never waits for a
    // slice of them, and they go on at the first pause.
    static constexpr qint64 kQuietAfterInputMs = 250;
    bool typingBurst() const;
    void deferUntilQuiet(QTimer* timer);
    void resumeBackgroundWork();
    QElapsedTimer lastInput_;
    QTimer* resumeTimer_ = nullptr;
    bool wrapDeferred_ = false;
    bool stylingDeferred_ = false;
    friend class IdleWrapFilter;
    IdleWrapFilter* idleFilter_ = nullptr;
    // Puts the filter on the binding's idle timer (TextControlWrap.cpp).
    void watchBackgroundWrap();
    // Noncharacters, which Scintilla takes byte by byte: the start of the
    // character whose bytes hold a position (or the position), the character
    // around a position as its start and end bytes ({position, position} when
    // it starts there), Backspace over one, and a selection moved out of one.
    long characterStartBefore(long position) const;
    struct ByteRange { long start; long end; };
    ByteRange characterAround(long position) const;
    bool deleteCharacterBefore();
    // Line breaks that an edit brings together stay apart: where an edit
    // would leave a lone CR directly before a lone LF (one CR LF, a line
    // lost), the two runs of breaks there trade places (LineBreaks::JoinedAt)
    // once the command is done, in the command's own undo step. The one
    // place of that rule, whatever edits the text: typing, Enter, a paste,
    // a drop, Delete and Backspace, a cut, setSelText, ReplaceRanges.
    // Each edit made by a command (not by Undo or Redo) tells where its ends
    // meet the text around them, places that move with the command's later
    // edits (EditJunctions); an edit that may join opens an undo action
    // of ours, which the fix closes, so that Undo takes the edit and the fix
    // back at once. Text typed without a line break cannot join: it opens
    // none, and typing keeps merging into one undo step.
    void watchEdit(int type, long position, long length);
    void openJoinStep();
    // At the end of the command (no UndoStep open): the breaks joined at the
    // places watched trade places, and the undo action of ours ends.
    void keepJoinedBreaksApart();
    EditJunctions junctions_;
    // Undo and Redo replay the edits that kept breaks apart with the
    // command's own, as the last of its step: Redo would leave the caret at
    // the end of the run they rewrote, a line or more from where the command
    // left it (and where it stands on the same text with CR LF breaks). Two
    // markers of ours bracket those edits in the step; a replay that ends
    // with them puts the caret where the command's last edit put it (they
    // keep every position), if Scintilla's own caret still stands at their end.
    static constexpr int kKeptApartOpens = -2;
    static constexpr int kKeptApartCloses = -1;
    struct CaretReplay {
        long landing = -1;           // where the last edit of the command's own left the caret
        long scintillaLanding = -1;  // where Scintilla puts it: after the last edit replayed
        bool keptApart = false;      // between the markers
        bool endedKeptApart = false; // the last edit replayed was one of those
    };
    void noteReplayedEdit(int type, long position, long length);
    void keptApartMarker(int token, bool undo);
    void landReplayedCaret();
    CaretReplay caretReplay_;
    bool joinStepOpen_ = false;
    bool keepingApart_ = false;
    bool typingPlainText_ = false;
    int openSteps_ = 0;   // UndoSteps alive
    friend class UndoStep;
    void keepSelectionOffCharacterMiddles(bool forward);
    void restyleSelection(const std::function<void(CharFormat&)>& change);
    CharFormat selectionFormat() const;
    void updateWrap();
    // An offset resolved to its byte position, moved off the middle of a line break.
    struct Resolved { long byte; int offset; };
    Resolved resolve(int offset) const;
    // The selection as last set or read; dropped whenever something else may move it.
    struct Selection { long startByte = 0; long endByte = 0; int start = 0; int end = 0; bool valid = false; };
    const Selection& selection() const;
    void forgetSelection() const;
    void select(const Resolved& anchor, const Resolved& caret);
    void scrollCaretLater();
    // Gives the text inserted since the last call the format before it.
    void styleInserted();
    // Ranges close together replaced as one span (TextControlReplace.cpp).
    // Undo and Redo replay it as a few large edits; two markers of ours in
    // the undo step (Scintilla's container actions, whose tokens come back
    // in the notifications) bracket them, so that the control gives the text
    // between the ranges its own styles back and each piece put in the style
    // an edit per range gave it, as the command did.
    struct SpanEdit {
        long start = 0;                           // the span's first byte
        std::vector<std::pair<int, int>> ranges;  // byte start in the span and length of each range replaced
        int copyLength = 0;                       // bytes of each copy
        bool undone = false;
    };
    // The pieces of a span as it is without the copies (the ranges) or with them.
    struct SpanPiece { long start; long length; };
    struct SpanLayout { std::vector<SpanPiece> pieces; long length = 0; };
    static SpanLayout spanLayout(const SpanEdit& edit, bool withCopies);
    void replaceSpan(const std::pair<long, long>* first, const std::pair<long, long>* last, const QByteArray& copy);
    // The markers' notifications: the first of a replay notes the span's
    // styles, the second finishes it.
    void spanMarker(int token, bool undo);
    // Gives the span that now has the pieces of to in place of those of from
    // its styles: the text between keeps those it had (fromStyles), and each
    // piece takes the style before it, in the order of the edits per range
    // (from the last piece when the command made them one at a time, and the
    // text before a piece was the old one; from the first when Undo or Redo
    // finished them all at once). The styler's position and the format set at
    // the caret (as they were before) move as those edits moved them.
    void finishSpan(const SpanEdit& edit, const SpanLayout& from, const SpanLayout& to, const QByteArray& fromBytes,
                    const QByteArray& fromStyles, const QByteArray& toBytes, bool oneByOne, int pendingStyle, long lazyFrom);
    // Scintilla drops what it could redo when a new edit comes: so do we.
    void forgetUndoneSpans();
    void forgetSpans();
    std::unordered_map<int, SpanEdit> spanEdits_;   // by the id in their markers' tokens
    struct SpanReplay { int id = -1; QByteArray styles; int pendingStyle = -1; long lazyFrom = 0; };
    SpanReplay spanReplay_;
    int nextSpanId_ = 0;
    int undoneSpans_ = 0;
    // The measure kept in step with the edits: the piece of text around an
    // edit that the measure can take on its own, its measure (without the
    // bytes from cutAt on, when given), a deletion about to be made, and an
    // insertion just made.
    std::pair<long, long> measurePiece(long position, long removed) const;
    qsizetype measureRange(long start, long end, long cutAt, long cutLength);
    void measureDeletion(long position, long length);
    void settleInsertion();
    // The index's view of the text: the bytes up to the gap of Scintilla's
    // buffer or from it on, so that reading them moves nothing.
    CodeUnitIndex::Reader textReader() const;
    // The index, with the insertion made last counted in.
    CodeUnitIndex& codeUnits() const;
    // Scintilla wraps anew one range of lines after edits, and does not move
    // that range when a later edit adds lines above it. The lines the edits
    // made since the event loop last ran have changed, in today's numbering,
    // and how far Scintilla's range reaches (in its own numbering).
    struct EditedLines { long first = -1; long end = 0; long toldEnd = 0; };
    void noteEditedLines(long line, long added);
    // When the event loop runs (no undo step is open then, and the window
    // is not yet painted): Scintilla's range is widened to every changed line.
    void endEditBurst();
    struct PendingInsertion {
        bool active = false;
        long position = 0;
        long length = 0;
        long pieceStart = -1;
        long pieceEnd = -1;
        qsizetype before = 0;
    };
    PendingInsertion pendingInsertion_;
    EditedLines editedLines_;
    bool touchingForWrap_ = false;

    LineEnd typedBreak_ = LineEnd::CrLf;
    std::vector<CharFormat> styles_;
    QString fontName_;
    int fontSize_ = 10;
    int rightMargin_ = 0;
    bool wrapSuspended_ = false;
    Styler lazyStyler_;
    long lazyFrom_ = 0;             // where the styler goes on
    bool lazyEdited_ = false;
    bool lazyRunning_ = false;
    QTimer* lazyTimer_ = nullptr;
    int pendingStyle_ = -1;    // format set at the caret with nothing selected
    long pendingPos_ = -1;
    bool settingText_ = false;
    bool scrollPending_ = false;
    // Edits not yet finished: the byte ranges inserted (kept in step with later
    // edits of the same batch) and whether anything changed at all.
    struct Inserted { long position; long length; int style; };
    std::vector<Inserted> inserted_;
    bool changed_ = false;
    mutable Selection selection_;
    mutable int textLength_ = -1;
    mutable CodeUnitIndex codeUnits_;
    TextMeasure measure_;
    qsizetype measured_ = 0;
    QByteArray measureScratch_;
};

// Everything done to the control while one lives is one undo step; when it
// ends, the edits are finished (FlushChanges), line breaks its edits joined
// kept apart among them. No control, no step.
class UndoStep {
public:
    explicit UndoStep(TextControl* box) : textBox(box)
    {
        if (textBox) {
            textBox->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
            ++textBox->openSteps_;
        }
    }
    ~UndoStep()
    {
        if (textBox) {
            textBox->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
            --textBox->openSteps_;
            textBox->FlushChanges();
        }
    }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    TextControl* textBox;
};
