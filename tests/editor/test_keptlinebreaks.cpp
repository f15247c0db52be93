// The commands that read lines, on a file kept with its line breaks as read
// (mixed kinds with LF first or CR first, LF with a NUL byte, broken UTF-16
// in either byte order) and on its CR LF twin (the same bytes with each line
// break, as the text box counts it, CR LF), each driven through the document
// window as a user drives it. After Save the two files are one with their
// line breaks mapped, and every line break of the kept file that the command
// did not take is there as it was.

#include "MainWindowSession.h"
#include "Utf16File.h"

#include "core/CommonDialog.h"
#include "core/DialogNames.h"
#include "core/MenuItemNames.h"
#include "core/SettingsStore.h"
#include "editor/DocumentIO.h"
#include "editor/FindReplaceWindow.h"
#include "page/ImageDialog.h"
#include "tables/ConvertTextDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

enum class Kind { MixedLfFirst, MixedCrFirst, LfWithNul, BrokenUtf16Le, BrokenUtf16Be };
// Edits beside lone line breaks.
enum class JoinEdit { Paste, Delete, ShiftTab };
// Edits between a lone CR and a lone LF, undone and redone.
enum class UndoneEdit { Delete, ReplaceAll, Drop };
enum class Command {
    TabTwoLines, TabFourLines, ShiftTabTwoLines, ShiftTabFourLines, TagPairs, TextToTable, TextToList,
    HtmlStripper, ImportTextFile, EnterIndent, EditTag, ReplaceSelected, ReplacePasted, ReplaceBreaksUp,
};

// The page: its lines, and the line break after each line, by kind.
const char* const kLines[] = {
    "<p>one</p>", "<p>two</p>", "\t<p>three</p>", "\t\t<p>four</p>", "<p>five</p>", "aa,bb", "cc,dd",
    "<IMG SRC=\"a.gif\" NAME=\"pic\"", "ALT=\"b\">end", "<p>six</p>",
};
constexpr int kLineCount = 10;
const char* const kBreaks[][kLineCount] = {
    {"\n", "\r\n", "\n", "\r\n", "\r\n", "\r", "\n", "\r\n", "\n", "\r\n"},   // mixed, LF first
    {"\r", "\n", "\n", "\n", "\r", "\r\n", "\n", "\n", "\r", "\r"},           // mixed, CR first
    {"\n", "\n", "\n", "\n", "\n", "\n", "\n", "\n", "\n", "\n"},             // LF, a NUL
    {"\n", "\r", "\n", "\r", "\r", "\r", "\n", "\r", "\n", "\n"},             // broken UTF-16 (its code units)
    {"\n", "\r", "\n", "\r", "\r", "\r", "\n", "\r", "\n", "\n"},
};

bool isBroken(Kind kind) { return kind == Kind::BrokenUtf16Le || kind == Kind::BrokenUtf16Be; }

// The ASCII text as it stands in the file of the kind: a page in broken UTF-16
// is read byte for byte, each character its two bytes.
QByteArray encoded(Kind kind, const QByteArray& text)
{
    if (!isBroken(kind))
        return text;
    return Utf16File(QString::fromLatin1(text), kind == Kind::BrokenUtf16Be).mid(2);
}

QByteArray keptFile(Kind kind)
{
    QByteArray text;
    for (int i = 0; i < kLineCount; ++i) {
        text += kLines[i];
        if (kind == Kind::LfWithNul && i == kLineCount - 1)
            text += QByteArray(1, '\0');
        text += kBreaks[int(kind)][i];
    }
    if (!isBroken(kind))
        return text;
    // A high surrogate without its pair before the first line break, where
    // the twin has it at the same place: both are broken.
    const bool big = kind == Kind::BrokenUtf16Be;
    return QByteArray(big ? "\xFE\xFF\xD8\x3D" : "\xFF\xFE\x3D\xD8", 4) + encoded(kind, text);
}

// The line breaks of a text as the text box counts them: CR LF, a lone CR, a
// lone LF; their starts and lengths (counted here, apart from the program).
QList<std::pair<qsizetype, qsizetype>> breaksOf(const QByteArray& text)
{
    QList<std::pair<qsizetype, qsizetype>> breaks;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            breaks.append({i++, 2});
        else if (text[i] == '\r' || text[i] == '\n')
            breaks.append({i, 1});
    }
    return breaks;
}

QByteArray withCrLf(const QByteArray& text)
{
    QByteArray out;
    qsizetype from = 0;
    for (const auto& [at, length] : breaksOf(text)) {
        out += text.mid(from, at - from) + "\r\n";
        from = at + length;
    }
    return out + text.mid(from);
}

QByteArray breakAt(const QByteArray& text, const std::pair<qsizetype, qsizetype>& lineBreak)
{
    return text.mid(lineBreak.first, lineBreak.second);
}

// Whether the line breaks of the result that are not of the file's first
// kind are those of the file, in order, but for some that lay inside the
// ranges the command took: no break the command did not take was lost or
// changed its kind, and every new one is of the first kind.
bool keepsUntouchedBreaks(const QByteArray& file, const QByteArray& result, const QList<std::pair<qsizetype, qsizetype>>& taken)
{
    const auto firstBreaks = breaksOf(file);
    const QByteArray first = breakAt(file, firstBreaks.front());
    struct Old { QByteArray kind; bool mayGo; };
    QList<Old> old;
    for (const auto& lineBreak : firstBreaks) {
        if (breakAt(file, lineBreak) == first)
            continue;
        bool inside = false;
        for (const auto& [from, to] : taken)
            inside = inside || (lineBreak.first >= from && lineBreak.first < to);
        old.append({breakAt(file, lineBreak), inside});
    }
    QList<QByteArray> now;
    for (const auto& lineBreak : breaksOf(result))
        if (breakAt(result, lineBreak) != first)
            now.append(breakAt(result, lineBreak));
    // Whether now[j...] follows from old[i...], dropping only breaks that may go.
    std::function<bool(qsizetype, qsizetype)> follows = [&](qsizetype i, qsizetype j) {
        if (i == old.size())
            return j == now.size();
        if (old[i].mayGo && follows(i + 1, j))
            return true;
        return j < now.size() && old[i].kind == now[j] && follows(i + 1, j + 1);
    };
    return follows(0, 0);
}

// Where things stand in a file's text as the text box holds it (its bytes:
// ASCII, or a page in broken UTF-16 read byte for byte, its byte order mark
// too): the starts and ends of lines, and the keys (Right) from the start
// of the text to an offset, a line break one key whatever its kind.
struct Places {
    QByteArray text;
    QList<std::pair<qsizetype, qsizetype>> breaks;
    explicit Places(const QByteArray& file)
        : text(file), breaks(breaksOf(file))
    {
    }
    qsizetype lineStart(int line) const { return line == 0 ? 0 : breaks[line - 1].first + breaks[line - 1].second; }
    qsizetype lineEnd(int line) const { return breaks[line].first; }
    int keysTo(qsizetype at) const
    {
        int keys = 0;
        for (qsizetype i = 0; i < at; ++i)
            keys += !(text[i] == '\n' && i > 0 && text[i - 1] == '\r');
        return keys;
    }
};

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
{
    for (int i = 0; i < times; ++i)
        keyIntoFocus(key, modifiers);
}

// The keys of a user who puts the caret at an offset, or selects from one to another.
void caretTo(const Places& places, qsizetype at)
{
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Right, Qt::NoModifier, places.keysTo(at));
}
void select(const Places& places, qsizetype from, qsizetype to)
{
    caretTo(places, from);
    key(Qt::Key_Right, Qt::ShiftModifier, places.keysTo(to) - places.keysTo(from));
}

// A point on the text box's page just after the byte position.
QPoint pointAt(const TextControl* box, long position)
{
    return {int(box->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position)) + 1,
            int(box->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) + 2};
}

// The user presses the mouse on the selection and moves it: the text box
// begins a drag of the selected text, and the user drops it at the byte
// position. (The drag begins by making its QDrag, a child of the text box;
// the drop that a window system would deliver while the drag runs comes
// then, to the text box's page, which takes it as a move within itself.)
void dragSelectionTo(TextControl* box, long position)
{
    struct Dropper : QObject {
        TextControl* box = nullptr;
        QPoint target;
        QString text;
        bool dropped = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched != box || event->type() != QEvent::ChildAdded || dropped)
                return false;
            dropped = true;
            QMimeData data;
            data.setText(text);
            QWidget* page = box->viewport();
            QDragEnterEvent enter(target, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(page, &enter);
            QDragMoveEvent move(target, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(page, &move);
            QDropEvent drop(QPointF(target), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(page, &drop);
            return false;
        }
    } dropper;
    dropper.box = box;
    dropper.target = pointAt(box, position);
    dropper.text = box->SelText();
    box->installEventFilter(&dropper);
    QWidget* page = box->viewport();
    const QPoint grab = pointAt(box, box->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART) + 1);
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, grab);
    for (int step = 1; step <= 3 && !dropper.dropped; ++step) {
        const QPoint at = grab + (dropper.target - grab) * step / 3;
        QMouseEvent move(QEvent::MouseMove, at, page->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page, &move);
    }
    box->removeEventFilter(&dropper);
    QVERIFY2(dropper.dropped, "no drag began");
}

} // namespace

class TestKeptLineBreaks : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;

    void chooseMenuItem(QLatin1StringView item) { session.chooseMenuItem(QString(item)); }

    void focusText()
    {
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(session.window.get());
        session.active()->textControl()->setFocus();
    }

    DocumentWindow* open(const QString& path)
    {
        ui().answerFile({path});
        session.window->FrameAction(MenuItem::OpenDocuments)->trigger();
        DocumentWindow* form = ActiveForm();
        return form && form->Caption() == path ? form : nullptr;
    }

    // The file written under the name in the test's folder and opened, with
    // the focus on its text; null when it did not open.
    DocumentWindow* openWritten(const QByteArray& bytes, const QString& name, QString* path)
    {
        *path = folder + u'/' + name + ".htm";
        writeBytes(*path, bytes);
        DocumentWindow* form = open(*path);
        [&] { QVERIFY(form); }();
        if (form)
            focusText();
        return form;
    }

    // Edit > Replace from the top of the text: "x" replaced by nothing, all of them.
    void replaceAllXFromTheTop(const Places& at)
    {
        caretTo(at, 0);
        chooseMenuItem(MenuItem::Replace);
        QCoreApplication::processEvents();
        FindReplaceWindow* window = FindReplaceWindow::Instance();
        [&] { QVERIFY(window && window->isVisible()); }();
        if (!window)
            return;
        typeIntoFocus("x");
        Gui::click(Gui::child<QPushButton>(*window, FindReplaceWindow::ReplaceAllButton));
        Gui::click(Gui::child<QPushButton>(*window, FindReplaceWindow::CancelButton));
        focusText();
    }

    // "xy" selected and dragged to just before the "!".
    static void dragXyToTheMark(const Places& at, TextControl* box)
    {
        const qsizetype from = at.text.indexOf("xy");
        select(at, from, from + 2);
        dragSelectionTo(box, long(at.text.indexOf('!')));
    }

    // The command on the file, saved: the bytes it comes to (the stripped
    // file, for the HTML Stripper; the new page, for Import Text File), and
    // the ranges of the file's bytes whose line breaks it may take.
    struct Outcome {
        QByteArray bytes;
        QList<std::pair<qsizetype, qsizetype>> taken;
    };
    Outcome run(Command command, Kind kind, const QByteArray& file, const QString& name, bool keptAsRead)
    {
        Outcome outcome;
        const QString path = folder + u'/' + name + ".htm";
        writeBytes(path, file);
        if (command == Command::ImportTextFile) {
            const QString page = folder + u'/' + name + "-page.htm";
            DocumentWindow* blank = NewBlankDocument();
            ui().answerFile({path});
            blank->Action(MenuItem::ImportTextFile)->trigger();
            [&] { QVERIFY(ActiveForm() != blank); }();
            ui().answerFile({page});
            chooseMenuItem(MenuItem::Save);
            outcome.bytes = readBytes(page);
            return outcome;
        }
        DocumentWindow* form = open(path);
        [&] { QVERIFY2(form && form->Format().verbatim == keptAsRead, qPrintable(name)); }();
        if (!form)
            return outcome;
        focusText();
        const Places at(file);
        switch (command) {
        case Command::TabTwoLines:
        case Command::TabFourLines:
        case Command::ShiftTabTwoLines:
        case Command::ShiftTabFourLines: {
            const bool four = command == Command::TabFourLines || command == Command::ShiftTabFourLines;
            select(at, at.lineStart(2), at.lineStart(four ? 6 : 4));
            if (command == Command::TabTwoLines || command == Command::TabFourLines)
                key(Qt::Key_Tab);
            else
                key(Qt::Key_Backtab, Qt::ShiftModifier);   // what Qt makes of Shift+Tab
            break;
        }
        case Command::TagPairs:
            // Bold around two lines, then italic around what bold selected.
            select(at, at.lineStart(1), at.lineEnd(2));
            key(Qt::Key_B, Qt::ControlModifier);
            key(Qt::Key_I, Qt::ControlModifier);
            break;
        case Command::TextToTable:
        case Command::TextToList: {
            const bool table = command == Command::TextToTable;
            select(at, at.lineStart(5), at.lineStart(7));
            outcome.taken = {std::pair(at.lineStart(5), at.lineStart(7))};
            ui().onDialog(DialogName::ConvertText, [table](QDialog& dialog) {
                Gui::showActive(dialog);
                Gui::click(Gui::child<QRadioButton>(dialog, table ? ConvertTextDialog::CommaOption : ConvertTextDialog::ListOption));
                Gui::click(Gui::child<QPushButton>(dialog, ConvertTextDialog::OkButton));
                return dialog.result();
            });
            chooseMenuItem(table ? MenuItem::ConvertTextToTable : MenuItem::ConvertTextToList);
            break;
        }
        case Command::HtmlStripper: {
            const QString stripped = folder + u'/' + name + ".txt";
            ui().answerMessage(MbOk);
            ui().answerFile({stripped});
            ui().answerMessage(MbNo);   // not opened
            chooseMenuItem(MenuItem::StripTags);
            outcome.bytes = readBytes(stripped);
            [&] { QCOMPARE(readBytes(path), file); }();
            return outcome;
        }
        case Command::ImportTextFile:
            break;
        case Command::EnterIndent:
            // At the start of a line (after a lone CR in some kinds), then
            // at the end of an indented line (before a lone LF in some).
            caretTo(at, at.lineStart(6));
            key(Qt::Key_Return);
            caretTo(at, at.lineEnd(3));
            key(Qt::Key_Return);
            typeIntoFocus("x");
            break;
        case Command::EditTag: {
            // The caret after the image tag, which spans a line break.
            caretTo(at, at.text.indexOf(encoded(kind, "end"), at.lineStart(8)));
            outcome.taken = {std::pair(at.lineStart(7), at.lineEnd(8))};
            ui().onDialog(ImageDialog::WindowName, [](QDialog& dialog) {
                Gui::showActive(dialog);
                for (QPushButton* button : dialog.findChildren<QPushButton*>())
                    if (button->isDefault() && button->isVisible())
                        Gui::click(button);
                return dialog.result();
            });
            chooseMenuItem(MenuItem::EditTag);
            break;
        }
        case Command::ReplaceSelected:
        case Command::ReplacePasted: {
            // "</p>", the line break and "<p>": selected in the page, or
            // copied from a CR LF page and pasted into the Find box (with
            // nothing selected, the box has the focus). Replace All of them.
            const qsizetype from = at.text.lastIndexOf(encoded(kind, "</p>"), at.lineEnd(0));
            const qsizetype to = at.text.indexOf(encoded(kind, "<p>"), at.lineStart(1)) + encoded(kind, "<p>").size();
            for (int line = 0; line + 1 < kLineCount; ++line)
                if (QByteArray(kLines[line]).endsWith("</p>") && QByteArray(kLines[line + 1]).startsWith("<p>"))
                    outcome.taken.append(std::pair(at.breaks[line].first, at.breaks[line].first + at.breaks[line].second));
            if (command == Command::ReplaceSelected)
                select(at, from, to);
            else
                caretTo(at, 0);
            chooseMenuItem(MenuItem::Replace);
            QCoreApplication::processEvents();
            FindReplaceWindow* window = FindReplaceWindow::Instance();
            [&] { QVERIFY(window && window->isVisible()); }();
            if (command == Command::ReplacePasted) {
                QApplication::clipboard()->setText(QString::fromLatin1(withCrLf(at.text.mid(from, to - from))));
                key(Qt::Key_V, Qt::ControlModifier);
                key(Qt::Key_Tab);
            }
            typeIntoFocus("</p> <p>");
            Gui::click(Gui::child<QPushButton>(*window, FindReplaceWindow::ReplaceAllButton));
            Gui::click(Gui::child<QPushButton>(*window, FindReplaceWindow::CancelButton));
            focusText();
            break;
        }
        case Command::ReplaceBreaksUp: {
            // Every line break above the caret, which stands at the start of
            // a line (after a lone break in most kinds): a line break pasted
            // into the Find box, Up chosen, Replace All.
            caretTo(at, at.lineStart(6));
            for (int line = 0; line < 6; ++line)
                outcome.taken.append(std::pair(at.breaks[line].first, at.breaks[line].first + at.breaks[line].second));
            chooseMenuItem(MenuItem::Replace);
            QCoreApplication::processEvents();
            FindReplaceWindow* window = FindReplaceWindow::Instance();
            [&] { QVERIFY(window && window->isVisible()); }();
            QApplication::clipboard()->setText(QStringLiteral("\r\n"));
            key(Qt::Key_V, Qt::ControlModifier);
            key(Qt::Key_Tab);
            typeIntoFocus("<br>");
            for (QRadioButton* option : window->findChildren<QRadioButton*>())
                if (option->text() == QLatin1String("&Up"))
                    Gui::click(option);
            Gui::click(Gui::child<QPushButton>(*window, FindReplaceWindow::ReplaceAllButton));
            Gui::click(Gui::child<QPushButton>(*window, FindReplaceWindow::CancelButton));
            focusText();
            break;
        }
        }
        chooseMenuItem(MenuItem::Save);
        outcome.bytes = readBytes(path);
        return outcome;
    }

private slots:
    void init()
    {
        session.leaveOtherTables();
        TestEnvironment::current().reset();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        MainCommonDialog() = CommonDialog{};
    }
    void cleanup() { session.endRow(); }
    void cleanupTestCase() { session.stop(); }

    void commandsReadLinesAsTheTextBoxCountsThem_data()
    {
        QTest::addColumn<int>("command_");
        QTest::addColumn<int>("kind_");
        const std::pair<Command, const char*> commands[] = {
            {Command::TabTwoLines, "Tab, two lines"},
            {Command::TabFourLines, "Tab, four lines"},
            {Command::ShiftTabTwoLines, "Shift+Tab, two lines"},
            {Command::ShiftTabFourLines, "Shift+Tab, four lines"},
            {Command::TagPairs, "bold and italic"},
            {Command::TextToTable, "Convert Text to Table"},
            {Command::TextToList, "Convert Text To List"},
            {Command::HtmlStripper, "HTML Stripper"},
            {Command::ImportTextFile, "Import Text File"},
            {Command::EnterIndent, "Enter's indent"},
            {Command::EditTag, "Edit Tag across a break"},
            {Command::ReplaceSelected, "Replace All across a break, selected"},
            {Command::ReplacePasted, "Replace All across a break, pasted from a CR LF page"},
            {Command::ReplaceBreaksUp, "Replace All of line breaks, up from a line's start"},
        };
        const std::pair<Kind, const char*> kinds[] = {
            {Kind::MixedLfFirst, "mixed, LF first"}, {Kind::MixedCrFirst, "mixed, CR first"}, {Kind::LfWithNul, "LF, a NUL"},
            {Kind::BrokenUtf16Le, "broken UTF-16 LE"}, {Kind::BrokenUtf16Be, "broken UTF-16 BE"},
        };
        for (const auto& [command, commandName] : commands)
            for (const auto& [kind, kindName] : kinds)
                QTest::addRow("%s, %s", commandName, kindName) << int(command) << int(kind);
    }
    void commandsReadLinesAsTheTextBoxCountsThem()
    {
        QFETCH(int, command_);
        QFETCH(int, kind_);
        const auto command = Command(command_);
        const auto kind = Kind(kind_);
        Settings::Save("Miscellaneous", "TagCase", "upper");
        session.startEmpty();
        const QByteArray file = keptFile(kind);
        const QByteArray twinFile = withCrLf(file);

        const Outcome kept = run(command, kind, file, "kept", true);
        // A twin holding a NUL byte is kept as read too, with CR LF breaks alone.
        const Outcome twin = run(command, kind, twinFile, "twin", kind == Kind::LfWithNul || isBroken(kind));
        QVERIFY(!twin.bytes.isEmpty());
        // The command did its work on the twin. A page in broken UTF-16 is
        // read byte for byte: each line starts with a NUL byte, not a tab
        // that Shift+Tab would take, and its image tag is no tag Edit Tag edits.
        const bool noWork = isBroken(kind) && (command == Command::EditTag || command == Command::ShiftTabTwoLines
                                               || command == Command::ShiftTabFourLines);
        QCOMPARE(twin.bytes != twinFile, !noWork);
        QCOMPARE(withCrLf(kept.bytes), twin.bytes);
        if (command == Command::ImportTextFile)
            QCOMPARE(kept.bytes, twin.bytes);   // a new page's own line breaks
        else if (command != Command::HtmlStripper)
            QVERIFY2(keepsUntouchedBreaks(file, kept.bytes, kept.taken), kept.bytes.toPercentEncoding("<>/\"=,. ").constData());
    }

    // Edits that would bring a lone CR right before a lone LF (one CR LF, a
    // line lost) leave them two, so that the page keeps the lines it shows,
    // as its CR LF twin does: a paste that begins or ends with a line break
    // beside one, the text between the two deleted, Shift+Tab taking out the
    // only tab of a line between them. The breaks written anew are the
    // first kind; where a lone CR and a lone LF meet, the LF comes first.
    // Ctrl+Z gives back the file's bytes.
    void editsKeepTheLinesTheyShow_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("from");   // the caret, or the selection's start and end
        QTest::addColumn<int>("to");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("Ctrl+V after a lone CR, LF first")
            << QByteArray("<p>a</p>\n<p>b</p>\r<p>c</p>\r\n") << int(JoinEdit::Paste) << 18 << 18
            << QByteArray("<p>a</p>\n<p>b</p>\n\r<p>new</p>\n<p>c</p>\r\n");
        QTest::newRow("Ctrl+V before a lone LF, CR first")
            << QByteArray("<p>a</p>\r<p>b</p>\n<p>c</p>\r\n") << int(JoinEdit::Paste) << 17 << 17
            << QByteArray("<p>a</p>\r<p>b</p>\r<p>new</p>\n\r<p>c</p>\r\n");
        QTest::newRow("Delete between a lone CR and a lone LF")
            << QByteArray("<p>a</p>\r<p>b</p>\n<p>c</p>\r\n") << int(JoinEdit::Delete) << 9 << 17
            << QByteArray("<p>a</p>\n\r<p>c</p>\r\n");
        QTest::newRow("Shift+Tab, a line of a tab alone between a lone CR and a lone LF")
            << QByteArray("<p>a</p>\n\t<p>b</p>\r\t\n\t<p>c</p>\r\n") << int(JoinEdit::ShiftTab) << 9 << 30
            << QByteArray("<p>a</p>\n<p>b</p>\n\r<p>c</p>\r\n");
    }
    void editsKeepTheLinesTheyShow()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, edit);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QByteArray, saved);
        session.startEmpty();
        const QString path = folder + "/page.htm";
        writeBytes(path, file);
        DocumentWindow* form = open(path);
        QVERIFY(form && form->Format().verbatim);
        focusText();
        const Places at(file);
        select(at, from, to);
        switch (JoinEdit(edit)) {
        case JoinEdit::Paste:
            QApplication::clipboard()->setText(QStringLiteral("\r\n<p>new</p>\r\n"));
            key(Qt::Key_V, Qt::ControlModifier);
            break;
        case JoinEdit::Delete:
            key(Qt::Key_Delete);
            break;
        case JoinEdit::ShiftTab:
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        }
        chooseMenuItem(MenuItem::Save);
        QCOMPARE(readBytes(path), saved);
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->textControl()->Utf8Text(), file);
    }

    // After an edit that would have joined a lone CR and a lone LF, the
    // caret and the selection stand where they stand on the CR LF twin once
    // the window's events have run: Replace All whose last hit lay between
    // the two leaves the caret on the line the hit was on, and text dragged
    // from between them and dropped further on is left selected. The status
    // bar shows the twin's line, and a key typed then goes where it goes on
    // the twin.
    void editsJoiningBreaksLeaveTheSelectionAsOnTheTwin_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("edit");   // 0: Replace All of "x" by nothing; 1: "xy" dragged two lines on, before "!"
        QTest::newRow("Replace All, LF first") << QByteArray("<p>a</p>\nx<p>b</p>\rx\n<p>c</p>\r\n") << 0;
        QTest::newRow("Replace All, CR first") << QByteArray("<p>a</p>\rx<p>b</p>\rx\n<p>c</p>\n") << 0;
        QTest::newRow("drag and drop, LF first") << QByteArray("<p>a</p>\n<p>b</p>\rxy\n<p>c</p>\n<p>d</p>!\r\n") << 1;
        QTest::newRow("drag and drop, CR first") << QByteArray("<p>a</p>\r<p>b</p>\rxy\n<p>c</p>\r<p>d</p>!\n") << 1;
    }
    void editsJoiningBreaksLeaveTheSelectionAsOnTheTwin()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, edit);
        session.startEmpty();
        struct Seen {
            QString line;
            QByteArray selected;
            QByteArray saved;
        };
        const auto run = [&](const QByteArray& bytes, const QString& name) {
            Seen seen;
            QString path;
            DocumentWindow* form = openWritten(bytes, name, &path);
            if (!form)
                return seen;
            TextControl* box = form->textControl();
            const Places at(bytes);
            if (edit == 0)
                replaceAllXFromTheTop(at);
            else
                dragXyToTheMark(at, box);
            QTest::qWait(20);
            seen.line = session.window->statusPanels()->Text(4);
            seen.selected = withCrLf(box->SelText().toUtf8());
            typeIntoFocus("k");
            chooseMenuItem(MenuItem::Save);
            seen.saved = withCrLf(readBytes(path));
            return seen;
        };
        const Seen kept = run(file, "kept");
        QVERIFY(ActiveForm()->Format().verbatim);
        const Seen twin = run(withCrLf(file), "twin");
        QCOMPARE(kept.line, twin.line);
        QCOMPARE(kept.selected, twin.selected);
        QCOMPARE(kept.saved, twin.saved);
        QVERIFY(twin.saved.contains(edit == 0 ? "\r\nk\r\n" : "\r\n<p>c</p>\r\n<p>d</p>k!"));
    }

    // Undo and Redo of an edit that would have joined a lone CR and a lone LF
    // leave the caret and the selection where they leave them on the CR LF
    // twin, whatever the file's first kind of break and however many lone
    // CRs and LFs meet there: the status bar shows the twin's line, and a key
    // typed then goes where it goes on the twin. The edits: the text between
    // the two selected and deleted, Replace All taking it out, and the text
    // between them dragged to a later line.
    void undoAndRedoLeaveTheSelectionAsOnTheTwin_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("redo");
        QTest::addColumn<QByteArray>("typedOnTwin");   // the twin's bytes around the key typed at the end
        const struct {
            UndoneEdit edit;
            const char* name;
            const char* taken;       // what the edit takes from between the breaks
            const char* afterUndo;   // where the key goes on the twin after Undo, after Redo
            const char* afterRedo;
        } edits[] = {
            {UndoneEdit::Delete, "Delete", "mid", "midQ", "<crs>Q<lfs>"},
            {UndoneEdit::ReplaceAll, "Replace All", "x", "L3 xQ", "L1 Q"},
            {UndoneEdit::Drop, "drag and drop", "xy", "<crs>xyQ", "L4xyQ!"},
        };
        const struct {
            const char* name;
            const char* before;   // the text and the line breaks before the first lone CR
            const char* crs;
            const char* lfs;
        } kinds[] = {
            {"a lone CR then a lone LF", "", "\r", "\n"},
            {"a lone LF first, then a lone CR and a lone LF", "L0\n", "\r", "\n"},
            {"CR LF first, then a lone CR and a lone LF", "L0\r\n", "\r", "\n"},
            {"two lone CRs then a lone LF", "", "\r\r", "\n"},
            {"a lone LF first, then a lone CR and two lone LFs", "L0\n", "\r", "\n\n"},
        };
        for (const auto& edit : edits)
            for (const auto& kind : kinds)
                for (const bool redo : {false, true}) {
                    const QByteArray crs = kind.crs;
                    const QByteArray lfs = kind.lfs;
                    const QByteArray file = QByteArray(kind.before) + "L1" + (edit.edit == UndoneEdit::ReplaceAll ? " x" : "") + crs
                                    + edit.taken + lfs + "L3" + (edit.edit == UndoneEdit::ReplaceAll ? " x" : "") + "\r\nL4!";
                    const QByteArray typed = QByteArray(redo ? edit.afterRedo : edit.afterUndo)
                                                 .replace("<crs>", withCrLf(crs))
                                                 .replace("<lfs>", withCrLf(lfs));
                    QTest::addRow("%s, %s, %s", edit.name, kind.name, redo ? "Undo and Redo" : "Undo")
                        << int(edit.edit) << file << redo << typed;
                }
    }
    void undoAndRedoLeaveTheSelectionAsOnTheTwin()
    {
        QFETCH(int, edit);
        QFETCH(QByteArray, file);
        QFETCH(bool, redo);
        QFETCH(QByteArray, typedOnTwin);
        session.startEmpty();
        // The caret and the selection as the user sees them: the status bar's
        // line, the selection's start counted in the CR LF text, the text selected.
        struct Shown {
            QString line;
            qsizetype start = 0;
            QByteArray selected;
        };
        struct Seen {
            QByteArray edited;
            Shown afterUndo;
            Shown afterRedo;
            QByteArray saved;
        };
        const auto shown = [&](const TextControl* box) {
            QTest::qWait(20);
            const long start = box->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
            return Shown{session.window->statusPanels()->Text(4), withCrLf(box->Utf8Text().left(start)).size(),
                         withCrLf(box->SelText().toUtf8())};
        };
        const auto run = [&](const QByteArray& bytes, const QString& name) {
            Seen seen;
            QString path;
            DocumentWindow* form = openWritten(bytes, name, &path);
            if (!form)
                return seen;
            TextControl* box = form->textControl();
            const Places at(bytes);
            switch (UndoneEdit(edit)) {
            case UndoneEdit::Delete: {
                const qsizetype from = at.text.indexOf("mid");
                select(at, from, from + 3);
                key(Qt::Key_Delete);
                break;
            }
            case UndoneEdit::ReplaceAll:
                replaceAllXFromTheTop(at);
                break;
            case UndoneEdit::Drop:
                dragXyToTheMark(at, box);
                break;
            }
            QTest::qWait(20);
            seen.edited = withCrLf(box->Utf8Text());
            key(Qt::Key_Z, Qt::ControlModifier);
            seen.afterUndo = shown(box);
            if (redo) {
                key(Qt::Key_Y, Qt::ControlModifier);
                seen.afterRedo = shown(box);
            }
            typeIntoFocus("Q");
            chooseMenuItem(MenuItem::Save);
            seen.saved = withCrLf(readBytes(path));
            return seen;
        };
        const Seen kept = run(file, "kept");
        QVERIFY(ActiveForm()->Format().verbatim);
        const Seen twin = run(withCrLf(file), "twin");
        QCOMPARE(kept.edited, twin.edited);
        QCOMPARE(kept.afterUndo.line, twin.afterUndo.line);
        QCOMPARE(kept.afterUndo.start, twin.afterUndo.start);
        QCOMPARE(kept.afterUndo.selected, twin.afterUndo.selected);
        QCOMPARE(kept.afterRedo.line, twin.afterRedo.line);
        QCOMPARE(kept.afterRedo.start, twin.afterRedo.start);
        QCOMPARE(kept.afterRedo.selected, twin.afterRedo.selected);
        QCOMPARE(kept.saved, twin.saved);
        QVERIFY2(twin.saved.contains(typedOnTwin), twin.saved.toPercentEncoding("<>/!").constData());
    }
};

CORVANE_TEST_MAIN(TestKeptLineBreaks)
#include "test_keptlinebreaks.moc"
