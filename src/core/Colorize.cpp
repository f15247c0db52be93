#include "core/Colorize.h"

#include "core/DocumentHost.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SharedState.h"
#include "core/WindowChromeHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

TagColorSwitches TagColorSwitches::FromPreferences()
{
    return TagColorSwitches{prefs.CommentColorTags == 1, prefs.TableColorTags == 1, prefs.ASPColorTags == 1,
                            prefs.QuoteColorTags == 1};
}

namespace {

// The first unit c at or after from, n when there is none.
inline qsizetype findUnit(const char* s, qsizetype from, qsizetype n, char c)
{
    if (from >= n)
        return n;
    const void* hit = std::memchr(s + from, c, static_cast<size_t>(n - from));
    return hit ? static_cast<const char*>(hit) - s : n;
}

inline qsizetype findUnit(const char16_t* s, qsizetype from, qsizetype n, char16_t c)
{
    while (from < n && s[from] != c)
        ++from;
    return from;
}

// The first "-->" at or after from, -1 when there is none.
inline qsizetype findCommentClose(const char* s, qsizetype from, qsizetype n)
{
    const size_t at = std::string_view(s, static_cast<size_t>(n)).find("-->", static_cast<size_t>(from));
    return at == std::string_view::npos ? -1 : static_cast<qsizetype>(at);
}

inline qsizetype findCommentClose(const char16_t* s, qsizetype from, qsizetype n)
{
    return QStringView(s, n).indexOf(u"-->", from);
}

template <typename Char>
inline Char upper(Char c)
{
    return (c >= 'a' && c <= 'z') ? Char(c - 32) : c;
}

// Whether the text at from begins with the upper-case ASCII prefix, letter case ignored.
template <typename Char>
inline bool beginsWith(const Char* s, qsizetype from, qsizetype n, const char* prefix)
{
    for (qsizetype k = 0; prefix[k]; ++k) {
        if (from + k >= n || upper(s[from + k]) != Char(prefix[k]))
            return false;
    }
    return true;
}

} // namespace

// ---- the tag scanner -----------------------------------------------------

template <typename Char>
void BasicTagColorScanner<Char>::addRun(std::vector<ColorRun>& runs, qsizetype start, qsizetype end, ColorKind kind) const
{
    end = std::min(end, n_);
    if (end > start)
        runs.push_back(ColorRun{static_cast<int>(start), static_cast<int>(end - start), kind});
}

// Scans only move forward, so an earlier answer serves every later search
// that starts between the earlier start and the comment end it found: a page
// full of unterminated comments is still read once.
template <typename Char>
qsizetype BasicTagColorScanner<Char>::commentEnd(qsizetype from)
{
    if (commentKnown_ && from >= commentFrom_ && (commentAt_ < 0 || from <= commentAt_))
        return commentAt_;
    commentKnown_ = true;
    commentFrom_ = from;
    commentAt_ = findCommentClose(s_, from, n_);
    return commentAt_;
}

template <typename Char>
void BasicTagColorScanner<Char>::Continue(const Char* rest, qsizetype length)
{
    // The last search for "-->" still holds, counted from the new start,
    // unless what it found lies before it.
    if (commentAt_ >= 0 && commentAt_ < pos_)
        commentKnown_ = false;
    commentFrom_ -= pos_;
    if (commentAt_ >= 0)
        commentAt_ -= pos_;
    s_ = rest;
    n_ = length;
    pos_ = 0;
}

template <typename Char>
bool BasicTagColorScanner<Char>::Scan(qsizetype stop, std::vector<ColorRun>& runs)
{
    const Char* s = s_;
    const qsizetype n = n_;
    const bool quotes = switches_.quotes;
    qsizetype i = pos_;
    for (;;) {
        i = findUnit(s, i, n, Char('<'));
        if (i >= n)
            break;
        if (i >= stop) {
            pos_ = i;
            return false;
        }
        qsizetype t = i;
        const Char next = at(i + 1);

        // A comment, through its "-->"; unterminated, the "<" stays plain and
        // the tags inside are coloured as tags.
        if (switches_.comments && next == '!' && at(i + 2) == '-' && at(i + 3) == '-') {
            const qsizetype k = commentEnd(i + 1);
            if (k >= 0) {
                addRun(runs, t, k + 3, ColorKind::Comment);
                i = k + 3;
            } else {
                i = t + 1;
            }
            continue;
        }

        // A tag or a server-script block. Table tags are told by the six
        // characters after "<": TABLE (the scan then goes on five further),
        // TD, TH (THEAD too) and TR, each also with "/".
        ColorKind kind = ColorKind::Tag;
        qsizetype p = i;
        if (switches_.tables && (next == '/' || next == 'T' || next == 't')) {
            if (beginsWith(s, p + 1, n, "TABLE") || beginsWith(s, p + 1, n, "/TABLE")) {
                kind = ColorKind::Table;
                p += 5;
            } else {
                const qsizetype w = next == '/' ? p + 2 : p + 1;
                const Char second = upper(at(w + 1));
                if (upper(at(w)) == 'T' && (second == 'D' || second == 'H' || second == 'R'))
                    kind = ColorKind::Table;
            }
        }
        const bool asp = switches_.asp && at(p + 1) == '%';
        if (asp)
            kind = ColorKind::Asp;
        // The close text is ">", or "%>" for a server-script block.
        const Char closeLead = asp ? Char('%') : Char('>');
        for (;;) {
            if (p < n && s[p] == closeLead && (!asp || at(p + 1) == '>'))
                break;
            if (p >= n - 1) {
                // The text ends inside the tag: it stays plain, apart from quoted values already found.
                pos_ = n;
                return true;
            }
            ++p;
            // On to the next character that may close the tag or open a quoted value.
            while (p < n - 1 && s[p] != closeLead && !(quotes && s[p] == '"'))
                ++p;
            if (quotes && s[p] == '"') {
                // The value runs to its closing quote, or to a ">" other than the
                // first character (not in a server-script block), or to the end.
                addRun(runs, t, p, kind);
                const qsizetype q = p;
                p = q + 1;
                while (at(p) != '"') {
                    ++p;
                    if ((!asp && at(p) == '>') || p >= n - 1)
                        break;
                }
                addRun(runs, q, p + 1, ColorKind::Quote);
                t = p + 1;
            }
        }
        addRun(runs, t, p + (asp ? 2 : 1), kind);
        i = p + 1;
    }
    pos_ = n;
    return true;
}

template class BasicTagColorScanner<char16_t>;
template class BasicTagColorScanner<char>;

std::vector<ColorRun> ComputeTagColorRuns(const QString& text, TagColorSwitches switches)
{
    // Room for a run every four characters, more than markup has: only what
    // is used takes memory, and the runs are not copied to a larger block.
    std::vector<ColorRun> runs;
    runs.reserve(static_cast<size_t>(text.size() / 4 + 16));
    TagColorScanner scanner(reinterpret_cast<const char16_t*>(text.constData()), text.size(), switches);
    scanner.Scan(text.size(), runs);
    return runs;
}

// ---- the script scanner --------------------------------------------------

template <typename Char>
bool BasicScriptCommentScanner<Char>::Scan(qsizetype stop, std::vector<ColorRun>& runs)
{
    const Char* s = s_;
    const qsizetype n = n_;
    qsizetype i = pos_;
    for (;;) {
        i = findUnit(s, i, n, Char('#'));
        if (i >= n)
            break;
        if (i >= stop) {
            pos_ = i;
            return false;
        }
        const qsizetype lineFeed = findUnit(s, i + 1, n, Char('\n'));
        if (i + 1 < n && s[i + 1] == '!') {
            if (lineFeed < n) {
                runs.push_back(ColorRun{static_cast<int>(i), static_cast<int>(lineFeed + 1 - i), ColorKind::ScriptFirstLine});
                i = lineFeed + 1;
            } else {
                i = i + 1;
            }
            continue;
        }
        if (lineFeed >= n)
            break;   // the last line, without a line break, stays plain
        runs.push_back(ColorRun{static_cast<int>(i), static_cast<int>(lineFeed + 1 - i), ColorKind::ScriptComment});
        i = lineFeed + 1;
    }
    pos_ = n;
    return true;
}

template class BasicScriptCommentScanner<char16_t>;
template class BasicScriptCommentScanner<char>;

std::vector<ColorRun> ComputeScriptCommentRuns(const QString& text)
{
    std::vector<ColorRun> runs;
    ScriptCommentScanner scanner(reinterpret_cast<const char16_t*>(text.constData()), text.size());
    scanner.Scan(text.size(), runs);
    return runs;
}

// ---- the pass ----------------------------------------------------------

namespace {

const QString kWaitText = QStringLiteral("Please wait while tags are being colorized...  Press Esc to cancel");
const QString kReadyText = QStringLiteral("Press F1 for Help");
constexpr qint64 kSliceNs = 10'000'000;      // let the event queue run about every 10 ms
constexpr qsizetype kChunk = 256 * 1024;    // bytes scanned between looks at the clock

qsizetype testSlice = 0;
std::function<void()> testYieldHook;
int passDepth = 0;

using StyleTable = std::array<char, 8>;

// Fills styles with the runs found for the bytes from the position on, plain elsewhere.
void paint(QByteArray& styles, qsizetype from, std::vector<ColorRun>& runs, const StyleTable& styleOf)
{
    char* data = styles.data();
    const qsizetype n = styles.size();
    std::memset(data, styleOf[static_cast<size_t>(ColorKind::Plain)], static_cast<size_t>(n));
    for (const ColorRun& run : runs) {
        const qsizetype start = std::max<qsizetype>(run.start - from, 0);
        const qsizetype end = std::min<qsizetype>(qsizetype(run.start) + run.length - from, n);
        if (end > start)
            std::memset(data + start, styleOf[static_cast<size_t>(run.kind)], static_cast<size_t>(end - start));
    }
    runs.clear();
}

enum class CancelCaret { ToStart, Keep };

// True when one of the styles lays text out wider or narrower than the plain style.
bool changesTextWidths(const TextControl& box, const StyleTable& styleOf)
{
    const CharFormat plain = box.FormatOfStyle(0);
    const QString plainFace = plain.font.isEmpty() ? box.EditorFontName() : plain.font;
    for (const char style : styleOf) {
        const CharFormat format = box.FormatOfStyle(static_cast<unsigned char>(style));
        const QString face = format.font.isEmpty() ? box.EditorFontName() : format.font;
        if (face != plainFace || format.bold != plain.bold || format.italic != plain.italic)
            return true;
    }
    return false;
}

// A colouring pass on the control: the start steps, the scan in slices with
// the event queue running in between, and the end steps or the cancel exit.
// The scan reads the control's own UTF-8 bytes and styles each slice as soon
// as it is scanned, so that no copy of the whole text or of its styles is
// made. An edit made while the queue runs moves those bytes: the pass then
// starts again on the text as it is now and finishes it without yielding.
template <typename Scanner, typename MakeScanner>
void runPass(TextControl* box, const StyleTable& styleOf, MakeScanner makeScanner, CancelCaret cancelCaret)
{
    if (!box)
        return;
    ++passDepth;
    shared.ColorizingTags = 1;
    shared.CancelColorizing = 0;   // an Esc pressed before the pass does not stop it

    QPointer<TextControl> control(box);
    // The pass styles every byte: styling still waiting for the text to be shown is not needed.
    box->StyleLazily({}, false);
    // The focus the control has, or will have once its window is active: the
    // window may become active while the control is hidden, and then gives
    // the focus to another control.
    const bool hadFocus = box->hasFocus() || box->window()->focusWidget() == box;
    const bool wasHidden = box->isHidden();
    box->hide();
    // Styles that change the width of text (another face, bold, italic) make
    // every line wrap anew: that is done once, after the pass, not while it runs.
    const bool wrapWasSuspended = box->WrappingSuspended();
    if (changesTextWidths(*box, styleOf))
        box->SuspendWrapping(true);
    const int caret = box->SelStart();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HostChrome().SetStatusText(kWaitText);

    // Edits made by other handlers while the event queue runs.
    bool edited = false;
    bool editedSinceStart = false;
    const QMetaObject::Connection watch = QObject::connect(
        box, &QsciScintillaBase::SCN_MODIFIED, [&](int, int type, const char*, int, int, int, int, int, int, int) {
            if (type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE))
                edited = editedSinceStart = true;
        });

    const char plain = styleOf[static_cast<size_t>(ColorKind::Plain)];
    QByteArray styles;
    std::vector<ColorRun> runs;
    runs.reserve(16384);
    bool cancelled = false;
    bool yielding = true;
    QElapsedTimer clock;
    clock.start();
    qint64 lastYield = -kSliceNs;   // the queue runs once before the first slice
    qsizetype styled = 0;
    for (bool again = true; again;) {
        again = false;
        edited = false;
        const QByteArrayView text = box->Utf8View();
        Scanner scanner = makeScanner(text.data(), text.size());
        styled = 0;
        for (;;) {
            if (yielding && (testSlice > 0 || clock.nsecsElapsed() - lastYield >= kSliceNs)) {
                if (testYieldHook)
                    testYieldHook();
                QApplication::processEvents();
                lastYield = clock.nsecsElapsed();
                if (!control || shared.CancelColorizing == 1) {
                    cancelled = true;
                    break;
                }
                if (edited) {
                    yielding = false;
                    again = true;
                    break;
                }
            }
            const qsizetype stop = scanner.Position() + (yielding && testSlice > 0 ? testSlice : kChunk);
            const bool done = scanner.Scan(stop, runs);
            const qsizetype end = done ? text.size() : scanner.Position();
            styles.resize(end - styled);
            paint(styles, styled, runs, styleOf);
            box->ApplyUtf8Styles(styled, styles);
            styled = end;
            if (done)
                break;
        }
    }
    if (control) {
        QObject::disconnect(watch);
        if (cancelled) {
            // What was coloured stays and the rest is plain; after an edit
            // the bytes moved, and all of it is plain.
            const qsizetype from = edited ? 0 : styled;
            styles = QByteArray(box->Utf8View().size() - from, plain);
            box->ApplyUtf8Styles(from, styles);
        }
        box->SuspendWrapping(wrapWasSuspended);
    }

    QApplication::restoreOverrideCursor();
    if (control) {
        // The caret goes back where it was, unless the user typed meanwhile:
        // then it stays after the typing, so that the next key follows it.
        if (cancelled) {
            if (cancelCaret == CancelCaret::ToStart)
                box->setSelStart(0);
        } else if (!editedSinceStart) {
            box->setSelStart(caret);
        }
        // A control of its own (not inside a window) that was hidden stays hidden.
        if (!(wasHidden && box->isWindow()))
            box->show();
        if (hadFocus)
            box->setFocus();
    }
    HostChrome().SetStatusText(kReadyText);
    if (cancelled)
        shared.CancelColorizing = 0;
    if (--passDepth == 0)
        shared.ColorizingTags = 0;
    // Edits that other handlers made while the pass ran were not marked
    // modified then: the change is announced again now.
    if (editedSinceStart && control && shared.ColorizingTags == 0)
        emit box->Change();
}

char styleNumber(TextControl* box, const CharFormat& format)
{
    return static_cast<char>(box->StyleFor(format));
}

} // namespace

namespace {

StyleTable tagStyles(TextControl* box, std::int32_t tagColor, std::int32_t commentColor, std::int32_t tableColor,
                     std::int32_t aspColor, std::int32_t quoteColor)
{
    const bool bold = prefs.Bold == 1;
    // Comments and plain text keep the text font; the rest takes the tag font.
    const QString tagFont = prefs.HTMLTagFont == box->EditorFontName() ? QString() : prefs.HTMLTagFont;
    StyleTable styleOf{};
    styleOf[size_t(ColorKind::Plain)] = styleNumber(box, CharFormat{0, QString(), bold, false});
    styleOf[size_t(ColorKind::Tag)] = styleNumber(box, CharFormat{tagColor, tagFont, bold, false});
    styleOf[size_t(ColorKind::Comment)] = styleNumber(box, CharFormat{commentColor, QString(), bold, prefs.CommentTagItalic == 1});
    styleOf[size_t(ColorKind::Table)] = styleNumber(box, CharFormat{tableColor, tagFont, bold, false});
    styleOf[size_t(ColorKind::Asp)] = styleNumber(box, CharFormat{aspColor, tagFont, bold, false});
    styleOf[size_t(ColorKind::Quote)] = styleNumber(box, CharFormat{quoteColor, tagFont, bold, false});
    return styleOf;
}

StyleTable scriptStyles(TextControl* box)
{
    // Bold stays the document's own; only a "#!" line is made bold.
    const bool bold = prefs.Bold == 1;
    StyleTable styleOf{};
    styleOf[size_t(ColorKind::Plain)] = styleNumber(box, CharFormat{0, QString(), bold, false});
    styleOf[size_t(ColorKind::ScriptFirstLine)] = styleNumber(box, CharFormat{0, QString(), true, false});
    styleOf[size_t(ColorKind::ScriptComment)] = styleNumber(box, CharFormat{0x9F9F9F, QString(), bold, false});
    return styleOf;
}

using TagScanner = BasicTagColorScanner<char>;
using ScriptScanner = BasicScriptCommentScanner<char>;

// Colouring as the text is shown: the control asks for the text up to a
// position to be styled, and the scanner goes on where it stopped, over the
// control's own bytes from there on (found anew each time: edits and reads
// move them). After an edit the scan starts afresh at the position the
// control gives, which the edits have moved.
template <typename Scanner, typename MakeScanner>
void colourAsShown(TextControl* box, const StyleTable& styleOf, MakeScanner makeScanner)
{
    if (!box)
        return;
    struct State {
        std::optional<Scanner> scanner;
        long scannedTo = -1;
        std::vector<ColorRun> runs;
        QByteArray styles;
    };
    auto state = std::make_shared<State>();
    QPointer<TextControl> control(box);
    box->StyleLazily(
        [control, styleOf, makeScanner, state](long from, long upTo, bool edited) -> long {
            if (!control)
                return from;
            const long length = control->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
            if (from >= length)
                return length;
            const auto* rest = reinterpret_cast<const char*>(control->SendScintilla(
                QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), length - from));
            if (edited || !state->scanner || state->scannedTo != from)
                state->scanner.emplace(makeScanner(rest, length - from));
            else
                state->scanner->Continue(rest, length - from);
            const bool done = state->scanner->Scan(upTo - from, state->runs);
            const long end = done ? length : from + static_cast<long>(state->scanner->Position());
            state->styles.resize(end - from);
            paint(state->styles, 0, state->runs, styleOf);
            control->ApplyUtf8Styles(from, state->styles);
            state->scannedTo = end;
            return end;
        },
        true);
    // What a window shows of a page just opened, and all of a short one, at once.
    box->StyleUpTo(256 * 1024);
}

} // namespace

void ColorizeTags(TextControl* box, std::int32_t tagColor, std::int32_t commentColor, std::int32_t tableColor,
                  std::int32_t aspColor, std::int32_t quoteColor)
{
    if (!box)
        return;
    const StyleTable styleOf = tagStyles(box, tagColor, commentColor, tableColor, aspColor, quoteColor);
    const TagColorSwitches switches = TagColorSwitches::FromPreferences();
    runPass<TagScanner>(box, styleOf,
                        [switches](const char* text, qsizetype size) { return TagScanner(text, size, switches); },
                        CancelCaret::ToStart);
}

void ColorizeScriptComments()
{
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box)
        return;
    runPass<ScriptScanner>(box, scriptStyles(box),
                           [](const char* text, qsizetype size) { return ScriptScanner(text, size); }, CancelCaret::Keep);
}

void ColorizeTagsAsShown(TextControl* box, std::int32_t tagColor, std::int32_t commentColor, std::int32_t tableColor,
                         std::int32_t aspColor, std::int32_t quoteColor)
{
    if (!box)
        return;
    const StyleTable styleOf = tagStyles(box, tagColor, commentColor, tableColor, aspColor, quoteColor);
    const TagColorSwitches switches = TagColorSwitches::FromPreferences();
    colourAsShown<TagScanner>(box, styleOf,
                              [switches](const char* text, qsizetype size) { return TagScanner(text, size, switches); });
}

void ColorizeScriptCommentsAsShown(TextControl* box)
{
    if (!box)
        return;
    colourAsShown<ScriptScanner>(box, scriptStyles(box),
                                 [](const char* text, qsizetype size) { return ScriptScanner(text, size); });
}

void SetColorizeSliceForTesting(qsizetype bytes, std::function<void()> onYield)
{
    testSlice = std::max<qsizetype>(0, bytes);
    testYieldHook = std::move(onYield);
}
