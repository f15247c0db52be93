// The text control adapter: positions counted in UTF-16 code units with CR LF
// as two, selection and insertion, formats as styles, and the undo buffer.

#include "TestEnvironment.h"

#include "core/CodeUnitIndex.h"
#include "core/EditJunctions.h"
#include "core/TextControl.h"
#include "core/TextPositions.h"

#include <algorithm>
#include <cctype>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPaintEvent>
#include <QScrollBar>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <set>
#include <vector>

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A page of the given number of lines that wrap onto several rows, shown in
// a small window: Scintilla wraps it in the background.
void showLongPage(TextControl& box, int lines)
{
    box.resize(500, 300);
    QString line;
    for (int i = 0; i < 7; ++i)
        line += "many words of a long paragraph ";
    box.setText((line + "\r\n").repeated(lines));
    box.show();
}


// The text and its styles, byte by byte (a byte, then its style), and the caret.
struct Styled {
    QByteArray pairs;
    int caret = 0;
    bool operator==(const Styled&) const = default;
};

Styled styled(const TextControl& box)
{
    const long length = box.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QByteArray pairs(2 * length + 2, '\0');
    struct { long cpMin; long cpMax; char* text; } range{0, length, pairs.data()};
    box.SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
    pairs.resize(2 * length);
    return {pairs, box.SelStart()};
}

// Where two controls first differ, for the failure message.
QByteArray firstDifference(const Styled& a, const Styled& b)
{
    if (a.caret != b.caret)
        return "caret " + QByteArray::number(a.caret) + " and " + QByteArray::number(b.caret);
    qsizetype at = 0;
    while (at < a.pairs.size() && at < b.pairs.size() && a.pairs[at] == b.pairs[at])
        ++at;
    return "byte " + QByteArray::number(at / 2) + (at % 2 ? " style " : " text ") + a.pairs.mid(at - at % 2, 24).toHex(' ')
        + " and " + b.pairs.mid(at - at % 2, 24).toHex(' ');
}

// The ranges replaced one at a time, from the last, as one undo step: what
// ReplaceRanges gives, and what its Undo and Redo give, is held to this.
void replaceOneByOne(TextControl& box, const std::vector<int>& starts, int length, const QString& text, int caret)
{
    std::vector<std::pair<long, long>> ranges;
    for (const int start : starts)
        ranges.emplace_back(box.ToBytePos(start), box.ToBytePos(start + length));
    const QByteArray copy = TextPositions::NormalizeLineBreaks(text).toUtf8();
    {
        const UndoStep step(&box);
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            box.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(range->first), range->second);
            box.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(copy.size()), copy.constData());
            box.FlushChanges();
        }
    }
    if (caret >= 0)
        box.setSelStart(caret);
}

// What makes an edit of a text kept with its file's line breaks.
enum class Edit { Key, Paste, Drop, SetSelText, ReplaceAll, Step };

// Styles a text waits for: letters in one style, the rest in another, a few
// bytes on from where the last call stopped.
TextControl::Styler letterStyler(TextControl& box, int letters, int others)
{
    return [&box, letters, others](long from, long upTo, bool) {
        const QByteArray bytes = box.Utf8Text();
        const long end = std::min<long>(bytes.size(), std::max(upTo, from + 8));
        QByteArray styles;
        for (long i = from; i < end; ++i)
            styles += static_cast<char>(std::isalpha(static_cast<unsigned char>(bytes.at(i))) ? letters : others);
        box.ApplyUtf8Styles(from, styles);
        return end;
    };
}

} // namespace

class TestTextControl : public QObject {
    Q_OBJECT
private slots:
    void lineBreaksBecomeCrLf_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("text");
        QTest::newRow("crlf") << "a\r\nb" << "a\r\nb";
        QTest::newRow("lf") << "a\nb\n" << "a\r\nb\r\n";
        QTest::newRow("cr") << "a\rb" << "a\r\nb";
        QTest::newRow("cr cr lf") << "a\r\r\nb" << "a\r\n\r\nb";
        QTest::newRow("lf cr") << "a\n\rb" << "a\r\n\r\nb";
        QTest::newRow("empty") << "" << "";
    }
    void lineBreaksBecomeCrLf()
    {
        QFETCH(QString, given);
        QFETCH(QString, text);
        QCOMPARE(TextPositions::NormalizeLineBreaks(given), text);
        TextControl box;
        box.setText(given);
        QCOMPARE(box.Text(), text);
        QCOMPARE(box.TextLength(), text.size());
    }

    // Setting the caret: offsets count code units; a CR LF counts two and a
    // caret between CR and LF goes to the end of its line.
    void caretOffsets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        QTest::newRow("start") << "ab\r\ncd" << 0 << 0;
        QTest::newRow("before CR") << "ab\r\ncd" << 2 << 2;
        QTest::newRow("between CR and LF") << "ab\r\ncd" << 3 << 2;
        QTest::newRow("after LF") << "ab\r\ncd" << 4 << 4;
        QTest::newRow("end") << "ab\r\ncd" << 6 << 6;
        QTest::newRow("past end") << "ab\r\ncd" << 60 << 6;
        QTest::newRow("negative") << "ab" << -4 << 0;
        QTest::newRow("empty text") << "" << 3 << 0;
        QTest::newRow("accented") << QString::fromUtf8("é\r\nü<b>") << 4 << 4;
        QTest::newRow("after accented") << QString::fromUtf8("éü<b>") << 2 << 2;
        QTest::newRow("after emoji pair") << QString::fromUtf8("x😀y") << 3 << 3;
        QTest::newRow("third line, non-ASCII") << QString::fromUtf8("ÀÉ\r\nçà\r\nend") << 8 << 8;
        QTest::newRow("second CR LF, non-ASCII") << QString::fromUtf8("ÀÉ\r\nçà\r\nend") << 7 << 6;
    }
    void caretOffsets()
    {
        QFETCH(QString, text);
        QFETCH(int, set);
        QFETCH(int, expected);
        QCOMPARE(TextPositions::ClampCaret(text, set), expected);
        TextControl box;
        box.setText(text);
        box.setSelStart(set);
        QCOMPARE(box.SelStart(), expected);
        QCOMPARE(box.SelLength(), 0);
    }

    // The adapter and the plain functions agree at random positions of a
    // text mixing ASCII, accented letters, surrogate pairs and line breaks.
    // Positions found in one pass, each counted on from the one before, are
    // those the index finds, with the text in two pieces as Scintilla's gap
    // leaves it, a position inside a surrogate pair included.
    void positionsInOnePassAgreeWithTheIndex()
    {
        const QStringList pieces{"<p>", "é", "😀", "\r\n", "abc", "€", "\r\n\r\n"};
        QRandomGenerator random(7);
        for (int round = 0; round < 20; ++round) {
            QString text;
            for (int i = random.bounded(1, 3000); i > 0; --i)
                text += pieces[random.bounded(pieces.size())];
            const QByteArray utf8 = text.toUtf8();
            const long gap = random.bounded(static_cast<int>(utf8.size()) + 1);
            const CodeUnitIndex::Reader read = [&utf8, gap](long from, long to) {
                return QByteArrayView(utf8).sliced(from, (from < gap ? std::min(to, gap) : to) - from);
            };
            CodeUnitIndex index;
            CodeUnitIndex::Position at{0, 0};
            for (long units = 0; units <= text.size() + 2; units += random.bounded(1, 300)) {
                const CodeUnitIndex::Position expected = index.PositionOf(units, utf8.size(), read);
                at = CodeUnitIndex::Advance(at, units, utf8.size(), read);
                QCOMPARE(at.byte, expected.byte);
                QCOMPARE(at.units, expected.units);
                QCOMPARE(at.units, static_cast<long>(QString::fromUtf8(utf8.left(at.byte)).size()));
            }
        }
    }

    void adapterAgreesWithPlainFunctions()
    {
        QString text;
        const QStringList pieces{"<p>", "é", "😀", "\r\n", "abc", "Ünïcödé", "\r\n\r\n", "&nbsp;"};
        auto* random = QRandomGenerator::global();
        for (int i = 0; i < 400; ++i)
            text += pieces[random->bounded(pieces.size())];
        TextControl box;
        box.setText(text);
        QCOMPARE(box.Text(), text);
        for (int i = 0; i < 300; ++i) {
            int offset = random->bounded(text.size() + 1);
            if (offset > 0 && offset < text.size() && text[offset].isLowSurrogate())
                --offset;
            const int expected = static_cast<int>(TextPositions::ClampCaret(text, offset));
            box.setSelStart(offset);
            QCOMPARE(box.SelStart(), expected);
            QCOMPARE(box.LineFromChar(expected), static_cast<int>(TextPositions::LineFromChar(text, expected)));
        }
    }

    // Offsets stay right while a long text is edited all over: replacements
    // small and large (across the index's checkpoints), before and after the
    // places already looked at, with noncharacters (U+FDD0, U+10FFFF) and
    // surrogate pairs among the text.
    void offsetsFollowEdits()
    {
        const QStringList pieces{"<p>", "é", "😀", "\r\n", "abc def ", QString(QChar(0xFDD0)),
                                 QString::fromUcs4(U"\U0010FFFF"), "€", "\r\n\r\n", "&nbsp;"};
        QRandomGenerator random(5);
        const auto someText = [&](int count) {
            QString text;
            for (int i = 0; i < count; ++i)
                text += pieces[random.bounded(pieces.size())];
            return text;
        };
        QString model = someText(40000);
        // Where the control puts a caret: off the middle of a CR LF and of a surrogate pair.
        const auto caretAt = [&model](qsizetype offset) {
            offset = std::clamp<qsizetype>(offset, 0, model.size());
            if (offset > 0 && offset < model.size() && model[offset].isLowSurrogate())
                --offset;
            return TextPositions::ClampCaret(model, offset);
        };
        TextControl box;
        box.setText(model);
        for (int edit = 0; edit < 150; ++edit) {
            const int start = random.bounded(model.size() + 1);
            const int length = edit % 10 == 0 ? random.bounded(40000) : random.bounded(12);
            const QString replacement = edit % 15 == 0 ? someText(8000) : someText(random.bounded(4));
            const qsizetype from = caretAt(start);
            const qsizetype to = std::max(from, caretAt(from + length));
            box.setSelStart(start);
            box.setSelLength(int(to - from));
            QCOMPARE(box.SelStart(), int(from));
            QCOMPARE(box.SelLength(), int(to - from));
            box.setSelText(replacement);
            model.replace(from, to - from, replacement);
            QCOMPARE(box.TextLength(), int(model.size()));
            QCOMPARE(box.SelStart(), int(from + replacement.size()));
            for (int probe = 0; probe < 8; ++probe) {
                const int offset = random.bounded(model.size() + 1);
                const int expected = int(caretAt(offset));
                box.setSelStart(offset);
                QCOMPARE(box.SelStart(), expected);
                QCOMPARE(box.LineFromChar(expected), int(TextPositions::LineFromChar(model, expected)));
            }
        }
        QCOMPARE(box.Text(), model);
        // Undo puts back what the last edit replaced, and the offsets with it.
        box.Undo();
        QCOMPARE(box.TextLength(), int(box.Text().size()));
    }

    // A noncharacter (U+FDD0, U+FFFE, U+1FFFF) stays whole: Backspace takes
    // all of it, the arrow keys step over it, and text typed next to it goes
    // beside it, as with any other character.
    void noncharactersStayWhole_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("U+FDD0") << QString(QChar(0xFDD0));
        QTest::newRow("U+FFFE") << QString(QChar(0xFFFE));
        QTest::newRow("U+1FFFF") << QString::fromUcs4(U"\U0001FFFF");
        QTest::newRow("e acute") << QString(QChar(0xE9));
    }
    void noncharactersStayWhole()
    {
        QFETCH(QString, character);
        TextControl box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        const QString text = "a" + character + "b";
        box.setText(text);
        box.setSelStart(int(text.size()) - 1);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.Text(), QString("ab"));
        box.Undo();
        QCOMPARE(box.Text(), text);
        box.setSelStart(1);
        QTest::keyClick(&box, Qt::Key_Right);
        QTest::keyClick(&box, Qt::Key_X);
        QCOMPARE(box.Text(), "a" + character + "xb");
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Y);
        QCOMPARE(box.Text(), "ay" + character + "xb");
        QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box.SelText(), character);
        QCOMPARE(box.Utf8Text(), box.Text().toUtf8());
    }

    void selectionAcrossLineBreaks()
    {
        TextControl box;
        box.setText("one\r\ntwo\r\nthree");
        box.setSelStart(1);
        box.setSelLength(7);
        QCOMPARE(box.SelStart(), 1);
        QCOMPARE(box.SelLength(), 7);
        QCOMPARE(box.SelText(), QString("ne\r\ntwo"));
        // A selection may not end between CR and LF either.
        box.setSelStart(5);
        box.setSelLength(4);
        QCOMPARE(box.SelText(), QString("two"));
        QCOMPARE(box.SelLength(), 3);
        box.setSelStart(0);
        box.setSelLength(1000);
        QCOMPARE(box.SelLength(), box.TextLength());
    }

    // U+FEFF is a character like any other, also as the first one: the text,
    // the selected text and a format set on it keep it.
    void aLeadingFeffStaysInTheText()
    {
        const QString feff(QChar(0xFEFF));
        TextControl box;
        box.setText(feff + feff + "ab\r\ncd");
        QCOMPARE(box.Text(), feff + feff + "ab\r\ncd");
        box.setSelStart(1);
        box.setSelLength(2);
        QCOMPARE(box.SelText(), feff + "a");
        box.setSelStart(0);
        box.setSelLength(2);
        QCOMPARE(box.SelText(), feff + feff);
        box.setSelBold(true);
        QCOMPARE(box.Text(), feff + feff + "ab\r\ncd");
        QCOMPARE(box.SelText(), feff + feff);
        QVERIFY(box.SelBold());
    }

    void insertingLeavesTheCaretAfterTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        QTest::newRow("at caret") << "ab" << 1 << 0 << "<b>" << "a<b>b" << 4;
        QTest::newRow("replacing selection") << "a word b" << 2 << 4 << "<i>x</i>" << "a <i>x</i> b" << 10;
        QTest::newRow("empty text") << "" << 0 << 0 << "<html>" << "<html>" << 6;
        QTest::newRow("line break normalised") << "ab" << 2 << 0 << "\nc" << "ab\r\nc" << 5;
        QTest::newRow("over a line break") << "a\r\nb" << 0 << 4 << "é" << QString::fromUtf8("é") << 1;
        QTest::newRow("after non-ASCII") << QString::fromUtf8("éé") << 2 << 0 << "x" << QString::fromUtf8("ééx") << 3;
    }
    void insertingLeavesTheCaretAfterTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, inserted);
        QFETCH(QString, result);
        QFETCH(int, caret);
        TextControl box;
        box.setText(text);
        box.setSelStart(start);
        box.setSelLength(length);
        box.setSelText(inserted);
        QCOMPARE(box.Text(), result);
        QCOMPARE(box.SelStart(), caret);
        QCOMPARE(box.SelLength(), 0);
    }

    void undoTakesBackOnlyWhatFollowsEmptying()
    {
        TextControl box;
        box.setText("<p>text</p>");
        QVERIFY(!box.CanUndo());     // setting Text empties the undo buffer
        box.setSelStart(3);
        box.setSelText("more ");
        box.setSelStart(0);
        box.setSelLength(3);
        box.EmptyUndoBuffer();
        QVERIFY(!box.CanUndo());
        box.setSelText("<P CLASS=\"x\">");   // replaces the selected tag
        QVERIFY(box.CanUndo());
        box.Undo();
        QCOMPARE(box.Text(), QString("<p>more text</p>"));
        QVERIFY(!box.CanUndo());
    }

    // Replace All of many ranges: the text, the styles and the caret after
    // the command, its Undo (Ctrl+Z) and its Redo (Ctrl+Y), again and again,
    // are those that an edit per range gives; ranges close together are
    // replaced as one span, and the text between keeps its colours.
    void replacingRangesMatchesAnEditPerRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("caretAt");       // a hit whose start has a format set at the caret (-1: none)
        QTest::addColumn<bool>("waitingStyles");   // a styler halfway through the text
        const QString words = "<b>ab</b> cat x\r\n<i>cat</i> y cat z ";
        QTest::newRow("close together") << words.repeated(12) << "cat" << "dog-X" << -1 << false;
        QTest::newRow("side by side") << "xcatcatcat <p>catcat</p> cat" << "cat" << "dog" << -1 << false;
        QTest::newRow("at the start") << "catcat <u>x</u> cat" << "cat" << "ab" << -1 << false;
        QTest::newRow("the whole text") << "catcatcat" << "cat" << "d" << -1 << false;
        QTest::newRow("deleted") << words.repeated(6) << "cat" << "" << -1 << false;
        QTest::newRow("the whole text deleted") << "catcat" << "cat" << "" << -1 << false;
        QTest::newRow("long copies") << words.repeated(6) << "cat"
                                     << "a long replacement of many words that goes on well past sixty-four bytes" << -1 << false;
        QTest::newRow("long copy at the start") << "cat cat" << "cat"
                                                << "another long copy with blanks, words and more words, past sixty-four" << -1 << false;
        QTest::newRow("line breaks in the copy") << words.repeated(6) << "cat" << "<BR>\r\n<HR>" << -1 << false;
        QTest::newRow("line breaks replaced") << "a\r\nb\r\n\r\nc\r\n" << "\r\n" << " " << -1 << false;
        QTest::newRow("multibyte") << QString::fromUtf8("é😀é é <b>ü</b>é€\r\néé").repeated(4) << QString::fromUtf8("é")
                                   << QString::fromUtf8("😀x") << -1 << false;
        QTest::newRow("near and far") << (QString("cat cat ") + QString(200, u'.') + " cat" + QString(70, u'-') + "cat cat").repeated(3)
                                      << "cat" << "dog" << -1 << false;
        QTest::newRow("format at the caret") << words.repeated(4) << "cat" << "dog-X" << 2 << false;
        QTest::newRow("format at the caret, first") << words.repeated(4) << "cat" << "dog-X" << 0 << false;
        QTest::newRow("styling waits") << words.repeated(12) << "cat" << "dog-X" << -1 << true;
    }

    void replacingRangesMatchesAnEditPerRange()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(int, caretAt);
        QFETCH(bool, waitingStyles);
        TextControl box;        // ReplaceRanges
        TextControl reference;  // an edit per range
        std::vector<int> starts;
        for (qsizetype at = text.indexOf(search); at >= 0; at = text.indexOf(search, at + search.size()))
            starts.push_back(static_cast<int>(at));
        QVERIFY(!starts.empty());
        const int caret = starts.back() + static_cast<int>(replacement.size() * starts.size() - search.size() * (starts.size() - 1));
        const auto setUp = [&](TextControl& control) {
            control.setText(text);
            // Colours of their own on the text: a format per few bytes.
            const int formats[] = {0, control.StyleFor(CharFormat{0x0000FF, "", true, false}),
                                   control.StyleFor(CharFormat{0x008000, "", false, true}),
                                   control.StyleFor(CharFormat{0x800000, "Courier New", false, false})};
            QByteArray styles(control.Utf8Text().size(), '\0');
            for (qsizetype i = 0; i < styles.size(); ++i)
                styles[i] = static_cast<char>(formats[(i / 3 + i / 7) % 4]);
            control.ApplyUtf8Styles(styles);
            if (caretAt >= 0) {
                control.setSelStart(starts[static_cast<size_t>(caretAt)]);
                control.setSelColor(0x00FFFF);
            }
        };
        const auto styleHalfway = [&](TextControl& control) {
            if (!waitingStyles)
                return;
            control.StyleLazily(letterStyler(control, control.StyleFor(CharFormat{0x000080, "", false, false}), 0), false);
            control.StyleUpTo(control.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) / 2);
        };
        const auto finishStyling = [&](TextControl& control) {
            control.FinishStyling();
        };
        // Empty when both hold the same.
        const auto differences = [&](const char* what) {
            const Styled got = styled(box);
            const Styled expected = styled(reference);
            return got == expected ? QByteArray() : QByteArray(what) + ": " + firstDifference(got, expected);
        };
#define SAME(what) QVERIFY2(differences(what).isEmpty(), differences(what).constData())
        for (TextControl* control : {&box, &reference}) {
            setUp(*control);
            styleHalfway(*control);
        }
        SAME("before");

        box.ReplaceRanges(starts, static_cast<int>(search.size()), replacement, caret);
        replaceOneByOne(reference, starts, static_cast<int>(search.size()), replacement, caret);
        finishStyling(box);
        finishStyling(reference);
        SAME("Replace All");
        QCOMPARE(box.SelStart(), caret);
        for (int round = 0; round < 2; ++round) {
            for (TextControl* control : {&box, &reference}) {
                styleHalfway(*control);
                QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
                finishStyling(*control);
            }
            SAME("Undo");
            QCOMPARE(box.Text(), TextPositions::NormalizeLineBreaks(text));
            for (TextControl* control : {&box, &reference}) {
                styleHalfway(*control);
                QTest::keyClick(control, Qt::Key_Y, Qt::ControlModifier);
                finishStyling(*control);
            }
            SAME("Redo");
        }
        // Undo, then a new edit: there is nothing to redo, and Undo takes back the edit, then the Replace All.
        for (TextControl* control : {&box, &reference}) {
            QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
            control->setSelStart(0);
            control->setSelText("new ");
            QTest::keyClick(control, Qt::Key_Y, Qt::ControlModifier);
        }
        SAME("a new edit after Undo");
        for (TextControl* control : {&box, &reference}) {
            QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
        }
        SAME("Undo past the new edit");
#undef SAME
    }

    // Ranges that hold a line break, each of another kind and length (a text
    // kept with its file's breaks, its typed break LF), close together (one
    // span) or far apart (an edit each): each is replaced whole by the text
    // with its breaks made the typed one, and Undo brings back every byte.
    void rangesHoldingLineBreaksAreReplacedWhole_data()
    {
        QTest::addColumn<QString>("gap");
        QTest::newRow("close together") << QString(" ");
        QTest::newRow("far apart") << QString(100, u'.');
    }
    void rangesHoldingLineBreaksAreReplacedWhole()
    {
        QFETCH(QString, gap);
        TextControl box;
        const QByteArray kept = ("a\nb" + gap + "a\r\nb" + gap + "a\rb").toUtf8();
        box.setUtf8Text(kept);
        box.setTypedLineBreak(LineEnd::Lf);
        const int step = 3 + int(gap.size());
        const std::vector<TextControl::Range> ranges = {{0, 3}, {step, 4}, {2 * step + 1, 3}};
        const QString replaced = "X\nY" + gap + "X\nY" + gap + "X\nY";
        box.ReplaceRanges(ranges, "X\r\nY", int(replaced.size()));
        QCOMPARE(box.Text(), replaced);
        QCOMPARE(box.SelStart(), int(replaced.size()));
        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(box.Utf8Text(), kept);
            QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(box.Text(), replaced);
        }
    }

    // A text set whole takes the typed line break, as an insertion does.
    void aTextSetWholeTakesTheTypedBreak()
    {
        TextControl box;
        box.setTypedLineBreak(LineEnd::Cr);
        box.setText("a\r\nb\nc\r");
        QCOMPARE(box.Utf8Text(), QByteArray("a\rb\rc\r"));
        box.setTypedLineBreak(LineEnd::CrLf);
        box.setText("a\nb\r");
        QCOMPARE(box.Utf8Text(), QByteArray("a\r\nb\r\n"));
    }

    // Line breaks an edit brings together stay two, in a text kept with its
    // file's breaks: where a lone CR would end up directly before a lone LF
    // (one CR LF, a line of the CR LF text lost), the run of CRs and the run
    // of LFs there trade places, whatever made the edit, and the edit is one
    // undo step: Ctrl+Z gives back every byte before it, Ctrl+Y every byte
    // after, and the caret where the edit left it.
    void editsKeepLineBreaksApart_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("key");        // Edit::Key: with Ctrl when it is a letter
        QTest::addColumn<QString>("given");  // pasted, dropped or put in; Replace All: what replaces each "x"
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<int>("caret");      // -1: not looked at
        const auto row = [](const char* name, const QByteArray& text, LineEnd typed, int start, int length, Edit edit, int key,
                            const QString& given, const QByteArray& result, int caret) {
            QTest::newRow(name) << text << int(typed) << start << length << int(edit) << key << given << result << caret;
        };
        const QByteArray dots(80, '.');
        row("Enter, a CR before a lone LF", "a\nb", LineEnd::Cr, 1, 0, Edit::Key, Qt::Key_Return, "", "a\n\rb", 2);
        row("Enter, an LF after lone CRs", "a\r\rb", LineEnd::Lf, 3, 0, Edit::Key, Qt::Key_Return, "", "a\n\r\rb", 4);
        row("Ctrl+V, a text that begins with breaks, after a lone CR", "a\rb", LineEnd::Lf, 2, 0, Edit::Paste, 0, "\r\n\r\nx",
            "a\n\n\rxb", 5);
        row("Ctrl+V over a selection, a text that ends with a break, before lone LFs", "ab\n\nc", LineEnd::Cr, 1, 1, Edit::Paste, 0,
            "x\r\n", "ax\n\n\rc", 3);
        row("a drop, a text that begins with a break, after a lone CR", "a\rb", LineEnd::Lf, 2, 0, Edit::Drop, 0, "\r\nx",
            "a\n\rxb", -1);
        row("setSelText, a text that begins with a break, after a lone CR", "a\rb", LineEnd::Lf, 2, 0, Edit::SetSelText, 0,
            "\r\nx", "a\n\rxb", 4);
        row("Backspace between a lone CR and a lone LF", "a\rx\nb", LineEnd::Lf, 3, 0, Edit::Key, Qt::Key_Backspace, "",
            "a\n\rb", 2);
        row("Delete between lone CRs and lone LFs", "a\r\rx\n\nb", LineEnd::Lf, 3, 0, Edit::Key, Qt::Key_Delete, "",
            "a\n\n\r\rb", 3);
        row("Ctrl+X, CR LF the typed break", "a\r\nb\rxy\nc", LineEnd::CrLf, 5, 2, Edit::Key, Qt::Key_X, "", "a\r\nb\n\rc", 5);
        row("Replace All removing, close together", "a\rx\nb\rx\nc", LineEnd::Lf, 0, 0, Edit::ReplaceAll, 0, "",
            "a\n\rb\n\rc", -1);
        row("Replace All removing, far apart", "a\rx\nb" + dots + "\rx\nc", LineEnd::Lf, 0, 0, Edit::ReplaceAll, 0, "",
            "a\n\rb" + dots + "\n\rc", -1);
        row("Replace All, copies that begin with a break, close together", "a\rxb\rxc", LineEnd::Lf, 0, 0, Edit::ReplaceAll, 0,
            "\r\ny", "a\n\ryb\n\ryc", -1);
        // Three edits of one command: the first joins for a moment and the
        // second fills the place again, the third joins. Only what the
        // command leaves is kept apart: the first two keep their bytes.
        row("an UndoStep of three edits", "a\rx\nb\rz\nc", LineEnd::Lf, 0, 0, Edit::Step, 0, "", "a\ry\nb\n\rc", 6);
    }
    void editsKeepLineBreaksApart()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, typed);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, edit);
        QFETCH(int, key);
        QFETCH(QString, given);
        QFETCH(QByteArray, result);
        QFETCH(int, caret);
        TextControl box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QApplication::setActiveWindow(&box);
        box.setFocus();
        box.setUtf8Text(text);
        box.setTypedLineBreak(LineEnd(typed));
        box.setSelStart(start);
        box.setSelLength(length);
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, &box);
        switch (Edit(edit)) {
        case Edit::Key:
            QTest::keyClick(focus, Qt::Key(key), key >= Qt::Key_A && key <= Qt::Key_Z ? Qt::ControlModifier : Qt::NoModifier);
            break;
        case Edit::Paste:
            QApplication::clipboard()->setText(given);
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            break;
        case Edit::Drop: {
            // Dropped where the caret is, as a drag from another program brings it.
            const long at = box.ToBytePos(start);
            const QPoint point(int(box.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, at)) + 1,
                               int(box.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, at)) + 2);
            QMimeData data;
            data.setText(given);
            QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box.viewport(), &enter);
            QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box.viewport(), &drop);
            break;
        }
        case Edit::SetSelText:
            box.setSelText(given);
            break;
        case Edit::ReplaceAll: {
            std::vector<int> starts;
            for (qsizetype at = text.indexOf('x'); at >= 0; at = text.indexOf('x', at + 1))
                starts.push_back(int(at));
            box.ReplaceRanges(starts, 1, given);
            break;
        }
        case Edit::Step: {
            const UndoStep step(&box);
            box.setSelStart(2);
            box.setSelLength(1);
            box.setSelText("");
            box.setSelText("y");
            box.setSelStart(6);
            box.setSelLength(1);
            box.setSelText("");
            break;
        }
        }
        QCOMPARE(box.Utf8Text(), result);
        if (caret >= 0)
            QCOMPARE(box.SelStart(), caret);
        QCOMPARE(box.LineCount(), int(result.count('\r') + result.count('\n') - result.count("\r\n")) + 1);
        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(box.Utf8Text(), text);
            QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(box.Utf8Text(), result);
            // Redo puts the caret back after the command's last edit, not
            // after the line breaks it kept apart.
            if (caret >= 0)
                QCOMPARE(box.SelStart(), caret);
        }
    }

    // The places where a command's edits met the text move with its later
    // edits as the text does, in whatever order the edits come: a place after
    // an edit by the edit's length, one inside a deletion to its start, one
    // at an insertion's position stays before it. Each is known as kept
    // until they are taken.
    void junctionsMoveWithEdits()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < 200; ++round) {
            EditJunctions junctions;
            std::vector<long> model;
            int size = 1000;
            for (int edit = 0; edit < 40; ++edit) {
                const int position = random.bounded(size + 1);
                const bool atStart = random.bounded(2) == 1;
                const bool atEnd = random.bounded(2) == 1;
                const int kind = random.bounded(4);
                if (kind == 0 && position < size) {
                    const int length = 1 + random.bounded(std::min(size - position, 50));
                    junctions.deleting(position, length, size, atStart);
                    for (long& place : model)
                        place = place > position + length ? place - length : std::min(place, long(position));
                    if (atStart)
                        model.push_back(position);
                    size -= length;
                } else if (kind == 1) {
                    junctions.add(position, size);
                    model.push_back(position);
                } else {
                    const int length = 1 + random.bounded(50);
                    junctions.inserting(position, size, atStart, atEnd);
                    for (long& place : model)
                        place += place > position ? length : 0;
                    if (atStart)
                        model.push_back(position);
                    if (atEnd)
                        model.push_back(position + length);
                    size += length;
                }
            }
            for (const long place : model)
                QVERIFY(junctions.holds(place, size));
            QVERIFY(!junctions.holds(size + 1, size));
            const std::vector<long> taken = junctions.take(size);
            QVERIFY(std::is_sorted(taken.begin(), taken.end()));
            QCOMPARE(std::set<long>(taken.begin(), taken.end()), std::set<long>(model.begin(), model.end()));
            QVERIFY(junctions.empty());
        }
    }

    // Keeping line breaks apart touches nothing else: text typed beside a
    // lone CR or LF is one undo step, as anywhere.
    void typingBesideLoneBreaksIsOneUndoStep()
    {
        TextControl box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QApplication::setActiveWindow(&box);
        box.setFocus();
        box.setUtf8Text("a\rb\nc");
        box.setTypedLineBreak(LineEnd::Cr);
        box.setSelStart(2);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, "xyz");
        QTest::keyClick(focus, Qt::Key_End);
        QTest::keyClicks(focus, "uvw");
        QCOMPARE(box.Utf8Text(), QByteArray("a\rxyzbuvw\nc"));
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.Utf8Text(), QByteArray("a\rxyzb\nc"));
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.Utf8Text(), QByteArray("a\rb\nc"));
    }

    // Undo and Redo of a Replace All of many ranges close together replay a
    // few edits, however many ranges there were.
    void undoOfManyRangesReplaysFewEdits()
    {
        TextControl box;
        box.setText(QString("x cat y ").repeated(2000));
        std::vector<int> starts;
        for (int i = 0; i < 2000; ++i)
            starts.push_back(8 * i + 2);
        box.ReplaceRanges(starts, 3, "dog-X");
        QCOMPARE(box.Text(), QString("x dog-X y ").repeated(2000));
        QSignalSpy edits(&box, &QsciScintillaBase::SCN_MODIFIED);
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.Text(), QString("x cat y ").repeated(2000));
        QVERIFY2(edits.size() <= 8, QByteArray::number(edits.size()).constData());
        edits.clear();
        QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box.Text(), QString("x dog-X y ").repeated(2000));
        QVERIFY2(edits.size() <= 8, QByteArray::number(edits.size()).constData());
    }

    // Styling that waits for the text to be shown has not reached the hits of
    // a Replace All far apart (an edit per hit): Undo brings the view back to
    // the caret, and Scintilla asks for the styles of the lines shown before
    // the edits of the Undo are finished. The words it brings back lie beyond
    // where the styling had got to, and are styled by it, as the rest is.
    void textBroughtBackBeyondWaitingStylingTakesItsStyles()
    {
        TextControl box;
        box.resize(400, 200);
        const QString gap(70, u'.');
        box.setText("x cat " + gap + " cat " + gap + " cat y");
        // Copies of many lines, the view far down the text.
        box.ReplaceRanges({2, 77, 152}, 3, "dog" + QString("\r\n").repeated(40));
        QCOMPARE(box.Text().count("dog"), 3);
        box.setSelStart(box.Text().indexOf("dog") + 83);
        QApplication::processEvents();
        const int letters = box.StyleFor(CharFormat{0x000080, "", false, false});
        box.StyleLazily(letterStyler(box, letters, 0), false);
        QSignalSpy asked(&box, &QsciScintillaBase::SCN_STYLENEEDED);
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!asked.isEmpty());
        box.FinishStyling();
        const QString text = box.Text();
        QCOMPARE(text.count("cat"), 3);
        for (int offset = 0; offset < text.size(); ++offset)
            QVERIFY2(box.StyleAt(offset) == (text[offset].isLetter() ? letters : 0), qPrintable(QString::number(offset)));
    }

    void changeSignalFollowsTextChanges()
    {
        TextControl box;
        QSignalSpy spy(&box, &TextControl::Change);
        box.setText("abc");
        QVERIFY(spy.count() >= 1);
        spy.clear();
        box.setSelStart(1);
        box.setSelColor(0x0000FF);
        box.setSelLength(1);
        box.setSelBold(true);
        QCOMPARE(spy.count(), 0);      // formatting alone is no text change
        box.setSelText("x");
        QVERIFY(spy.count() >= 1);
    }

    void formatsOfSelectionAndInsertion()
    {
        TextControl box;
        box.setText("<b>bold</b> plain");
        box.setSelStart(0);
        box.setSelLength(3);
        box.setSelColor(0x0000FF);
        box.setSelFontName("Courier New");
        QCOMPARE(box.SelColor(), 0x0000FF);
        QCOMPARE(box.SelFontName(), QString("Courier New"));
        QCOMPARE(box.StyleAt(3), 0);

        // Text inserted after the coloured tag takes its format.
        box.setSelStart(3);
        box.setSelText("X");
        box.setSelStart(3);
        box.setSelLength(1);
        QCOMPARE(box.SelColor(), 0x0000FF);

        // A format set at the caret with nothing selected applies to what comes next.
        box.setSelStart(box.TextLength());
        box.setSelColor(0x00FF00);
        box.setSelItalic(true);
        box.setSelText("!");
        box.setSelStart(box.TextLength() - 1);
        box.setSelLength(1);
        QCOMPARE(box.SelColor(), 0x00FF00);
        QVERIFY(box.SelItalic());
        QCOMPARE(box.Text(), QString("<b>Xbold</b> plain!"));
    }

    void bulkStylingKeepsTextAndUndo()
    {
        TextControl box;
        const QString text = QString::fromUtf8("<a href=\"é\">ü</a>\r\nrest");
        box.setText(text);
        box.setSelStart(0);
        box.setSelText("x");
        box.setSelStart(0);
        box.setSelLength(1);
        box.setSelText("");
        const int tag = box.StyleFor(CharFormat{0x0000FF, "Courier New", false, false});
        const int quote = box.StyleFor(CharFormat{0x008000, "", false, true});
        QByteArray styles(text.size(), '\0');
        for (int i = 0; i < 12; ++i)
            styles[i] = static_cast<char>(i >= 8 && i <= 10 ? quote : tag);
        box.ApplyStyles(text, styles);
        QCOMPARE(box.Text(), text);
        QCOMPARE(box.StyleAt(0), tag);
        QCOMPARE(box.StyleAt(9), quote);
        QCOMPARE(box.StyleAt(12), 0);
        QCOMPARE(box.FormatOfStyle(quote).italic, true);
        // The undo history holds the edits before the styling, nothing more.
        box.Undo();
        box.Undo();
        QCOMPARE(box.Text(), text);
        QVERIFY(!box.CanUndo());
    }

    // The styles of code units spread over the bytes of their characters.
    void stylesSpreadOverUtf8Bytes()
    {
        const QStringList pieces{"a", "\r\n", "é", "€", "😀", "<b>"};
        QRandomGenerator random(3);
        for (int round = 0; round < 50; ++round) {
            QString text;
            QByteArray styles;
            for (int i = random.bounded(0, 40); i > 0; --i) {
                const QString piece = pieces[random.bounded(pieces.size())];
                text += piece;
                styles += QByteArray(piece.size(), static_cast<char>(random.bounded(1, 100)));
            }
            QByteArray expected;
            for (qsizetype i = 0; i < text.size(); ++i)
                expected += QByteArray(TextPositions::Utf8Width(text[i].unicode()), styles[i]);
            QCOMPARE(TextPositions::ExpandToUtf8Bytes(text, styles), expected);
            QCOMPARE(expected.size(), text.toUtf8().size());
        }
    }

    void bulkStylingByBytes()
    {
        TextControl box;
        const QString text = QString::fromUtf8("é<b>x</b>\r\n€");
        box.setText(text);
        QCOMPARE(box.Utf8Text(), text.toUtf8());
        const int tag = box.StyleFor(CharFormat{0x0000FF, "", false, false});
        QByteArray styles(box.Utf8Text().size(), '\0');
        for (int i = 2; i < 5; ++i)   // "<b>" after the two bytes of "é"
            styles[i] = static_cast<char>(tag);
        box.ApplyUtf8Styles(styles);
        QCOMPARE(box.StyleAt(0), 0);
        QCOMPARE(box.StyleAt(1), tag);
        QCOMPARE(box.StyleAt(3), tag);
        QCOMPARE(box.StyleAt(4), 0);
        QVERIFY(!box.CanUndo());
    }

    // NUL and other control characters are text like any other.
    void controlCharactersAreText()
    {
        TextControl box;
        const QString text = QString::fromUtf8("a\0b\x01\x1B\r\n\x7F\xC3\xA9", 10);
        box.setText(text);
        QCOMPARE(box.Text(), text);
        QCOMPARE(box.TextLength(), 9);
        box.setSelStart(1);
        box.setSelLength(1);
        box.setSelText(QString::fromUtf8("\0\0", 2));
        QCOMPARE(box.Text(), QString::fromUtf8("a\0\0b\x01\x1B\r\n\x7F\xC3\xA9", 11));
        QCOMPARE(box.SelStart(), 3);
        // Bytes given as they are keep their line breaks.
        box.setUtf8Text(QByteArray("a\nb\rc\0", 7));
        QCOMPARE(box.Utf8Text(), QByteArray("a\nb\rc\0", 7));
        QVERIFY(!box.CanUndo());
    }

    // The control keeps runs of one style short, so that laying out a line
    // reuses the measurements of runs it has seen; the two style numbers of
    // a format are one style to everything outside the control.
    void layoutRunsStayShort_data()
    {
        QTest::addColumn<bool>("suspended");
        QTest::newRow("text set") << false;
        QTest::newRow("text set while wrapping is suspended") << true;
    }
    void layoutRunsStayShort()
    {
        QFETCH(bool, suspended);
        TextControl box;
        const QString text = QString::fromUtf8("Plain text without markup, just words and more words\tfor the line.\r\n"
                                               "<p class=\"intro\">Ça a été une journée très animée à Zürich.</p>");
        box.SuspendWrapping(suspended);
        box.setText(text);
        box.SuspendWrapping(false);
        // The runs are made as the lines are first shown.
        box.resize(400, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QApplication::processEvents();
        const QByteArray bytes = box.Utf8Text();
        // Each word (with the blanks after it) is a run of its own.
        QStringList runs;
        QByteArray run;
        long last = -1;
        for (long i = 0; i < bytes.size(); ++i) {
            const long style = box.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(i));
            QVERIFY(style == 0 || style == 1);
            if (style != last && !run.isEmpty()) {
                runs << QString::fromUtf8(run);
                run.clear();
            }
            run += bytes.at(i);
            last = style;
        }
        runs << QString::fromUtf8(run);
        QCOMPARE(runs.mid(0, 5), (QStringList{"Plain ", "text ", "without ", "markup, ", "just "}));
        QCOMPARE(runs.mid(8, 4), (QStringList{"words\t", "for ", "the ", "line.\r\n<p "}));
        QCOMPARE(runs.last(), QString::fromUtf8("Zürich.</p>"));
        for (int offset = 0; offset < text.size(); ++offset)
            QCOMPARE(box.StyleAt(offset), 0);
        QCOMPARE(box.FormatOfStyle(1), box.FormatOfStyle(0));
    }

    // A long page is wrapped in the background a slice at a time; a slice
    // that changes nothing on the screen does not repaint the window (the
    // binding would repaint all of it after every slice), and the lines end
    // up wrapped as a whole wrap would have them.
    void backgroundWrapRepaintsOnlyWhatChanged()
    {
        TextControl box;
        showLongPage(box, 10000);
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // A blinking caret repaints too, on a slow machine more than once.
        box.SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL);
        PaintCounter paints;
        box.viewport()->installEventFilter(&paints);
        int rounds = 0;
        QElapsedTimer clock;
        clock.start();
        do {
            QApplication::processEvents();
            ++rounds;
        } while ((box.WrappingPending() || rounds < 3) && clock.elapsed() < 20000);
        QVERIFY(!box.WrappingPending());
        QVERIFY2(rounds > 4, "the wrap took several slices");
        QVERIFY2(paints.count <= 1, qPrintable(QString("%1 paints over %2 slices").arg(paints.count).arg(rounds)));
        const long wrapped = box.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, 10000UL);
        QVERIFY(wrapped > 10000);
        box.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_NONE);
        box.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_WORD);
        for (long at = 0; at < 10000; at += 1000)
            QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, static_cast<unsigned long>(at)), wrapped / 10000);
    }

    // Keys typed while a long page wraps in the background wait for no
    // slice of it: the wrap waits until the keys pause, then goes on to the end.
    void typingHoldsTheBackgroundWrap()
    {
        TextControl box;
        showLongPage(box, 20000);
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        const auto wrappedAtTheEnd = [&box] { return box.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, 19999UL); };
        QTest::keyClick(&box, Qt::Key_A);
        QVERIFY(box.WrappingPending());
        const long before = wrappedAtTheEnd();
        // Keys 50 ms apart, the event loop running between them: no slice.
        for (int i = 0; i < 6; ++i) {
            QTest::qWait(50);
            QTest::keyClick(&box, Qt::Key_B);
        }
        QCOMPARE(wrappedAtTheEnd(), before);
        QVERIFY(box.WrappingPending());
        // A pause: the wrap goes on and ends.
        QTRY_VERIFY_WITH_TIMEOUT(!box.WrappingPending(), 20000);
        QVERIFY(wrappedAtTheEnd() > before);
        QCOMPARE(box.Text().left(8), QString("abbbbbbm"));
    }

    // Scintilla wraps anew one range of lines after edits and does not move
    // it when a later edit adds lines above: a long line that one edit made
    // longer and a later one moved down is wrapped anew all the same, once
    // the event loop runs. Replace All on several lines does the same.
    void linesEditedThenMovedAreWrappedAgain()
    {
        TextControl box;
        box.resize(500, 400);
        QString text = "<HEAD>\r\n</HEAD>\r\n";
        for (int i = 0; i < 30; ++i)
            text += "<BR>\r\n";
        for (int i = 0; i < 40; ++i)
            text += "many words of a long paragraph ";
        text += "\r\n";
        for (int i = 0; i < 60; ++i)
            text += "<BR>\r\n";
        box.setText(text);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(50);
        const auto screenLines = [&box] {
            QList<long> lines;
            for (long line = 0; line < box.LineCount(); ++line)
                lines << box.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line + 1))
                             - box.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
            return lines;
        };
        const auto freshLines = [&] {
            box.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_NONE);
            box.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_WORD);
            QTest::qWait(50);
            return screenLines();
        };
        const int paragraph = text.indexOf("many words");
        const long before = box.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, 33UL)
                            - box.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, 32UL);
        // Longer by far, then lines added above.
        box.setSelStart(paragraph + 300);
        box.setSelText(QString(400, u'x') + " ");
        box.setSelStart(text.indexOf("</HEAD>"));
        box.setSelText("<STYLE>\r\nA:hover\r\n{\r\n\tcolor:red;\r\n}\r\n</STYLE>\r\n");
        QTest::qWait(50);
        const QList<long> shown = screenLines();
        QCOMPARE(shown, freshLines());
        QVERIFY(shown[38] > before);

        // Replace All from the last hit to the first, a line break in each copy.
        box.setText(text);
        QTest::qWait(50);
        std::vector<int> starts;
        for (int at = box.Text().indexOf("<BR>"); at >= 0; at = box.Text().indexOf("<BR>", at + 1))
            starts.push_back(at);
        box.setSelStart(paragraph + 300);
        box.setSelText(QString(400, u'y') + " ");
        box.ReplaceRanges(starts, 4, "<BR>\r\n<HR>");
        QTest::qWait(50);
        const QList<long> replaced = screenLines();
        QCOMPARE(replaced, freshLines());
    }

    void wrappingCanBeSuspended()
    {
        TextControl box;
        box.resize(400, 300);
        box.setRightMargin(0);
        QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_WORD));
        box.SuspendWrapping(true);
        QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_NONE));
        box.resize(500, 300);
        box.setRightMargin(0);
        QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_NONE));
        box.SuspendWrapping(false);
        QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_WORD));
    }

    // What assistive technology reads: the control's text, caret and selection in its own offsets.
    void accessibleText()
    {
        TextControl box;
        box.setText(QString::fromUtf8("ab\r\nçd😀"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 8);
        QCOMPARE(text->text(4, 8), QString::fromUtf8("çd😀"));
        text->setSelection(0, 1, 5);
        QCOMPARE(box.SelStart(), 1);
        QCOMPARE(box.SelLength(), 4);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 5);
        QCOMPARE(text->selectionCount(), 1);
        text->setCursorPosition(6);
        QCOMPARE(text->cursorPosition(), 6);
        QCOMPARE(text->selectionCount(), 0);
    }

    // Without wrapping the horizontal scroll range reaches the widest line
    // painted; a wrapped view has nothing to scroll sideways.
    void rightMarginTurnsWrappingOnAndOff()
    {
        TextControl box;
        box.resize(400, 300);
        const QByteArray widest = QByteArray("many words of a long paragraph ").repeated(6);
        box.setText("<p>short</p>\r\n" + QString::fromLatin1(widest) + "\r\n<p>short</p>");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto scrollRange = [&box] {
            QTest::qWait(80);   // the range follows what a paint saw
            return box.horizontalScrollBar()->maximum() + box.horizontalScrollBar()->pageStep();
        };
        const long widestPixels = box.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, 0UL, widest.constData());
        QVERIFY(widestPixels > 2 * box.viewport()->width());

        box.setRightMargin(400 * TextControl::kTwipsPerPixel - 300);
        QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_WORD));
        QCOMPARE(box.horizontalScrollBar()->maximum(), 0);
        box.setRightMargin(400 * TextControl::kTwipsPerPixel + 60000);
        QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_NONE));
        QCOMPARE(box.RightMargin(), 400 * TextControl::kTwipsPerPixel + 60000);
        QVERIFY2(scrollRange() >= widestPixels, qPrintable(QString("%1 of %2 pixels").arg(scrollRange()).arg(widestPixels)));
        box.setRightMargin(0);
        QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_WORD));
        scrollRange();
        QCOMPARE(box.horizontalScrollBar()->maximum(), 0);
    }

    // A key typed on the widest line of a wrapped page repaints that line
    // alone: the whole width of a wrapped line must not widen a horizontal
    // scroll range, whose every change repaints the whole window.
    void typingOnTheWidestLineRepaintsOnlyThatLine_data()
    {
        QTest::addColumn<int>("rightMargin");
        QTest::newRow("wrapped at the window's edge") << 0;
        QTest::newRow("wrapped at a right margin") << 500 * TextControl::kTwipsPerPixel - 300;
    }
    void typingOnTheWidestLineRepaintsOnlyThatLine()
    {
        QFETCH(int, rightMargin);
        TextControl box;
        box.resize(500, 300);
        box.setRightMargin(rightMargin);
        const QString shortLines = QString("<p>a short line</p>\r\n").repeated(4);
        const QString paragraph = QString("many words of a long paragraph ").repeated(5) + "end";
        constexpr long kLine = 4;
        box.setText(shortLines + paragraph + "\r\n" + shortLines);
        box.SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL);   // no blinking
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.setFocus();
        box.setSelStart(shortLines.size());   // the start of the paragraph
        QTest::qWait(80);

        struct PaintWatch : QObject {
            QRegion painted;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } watch;
        box.viewport()->installEventFilter(&watch);
        const long rows = box.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, kLine);
        const long top = box.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL,
                                           box.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, kLine));
        const long rowHeight = box.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, kLine);
        const QRect line(0, int(top), box.viewport()->width(), int(rows * rowHeight));
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, &box);
        for (char key = 'a'; key <= 'l'; ++key) {
            QTest::keyClick(focus, key);
            QTest::qWait(60);   // the scroll range followed the paint
        }
        QCOMPARE(box.Text().mid(shortLines.size(), 12), QString("abcdefghijkl"));
        QVERIFY(rows >= 3);
        QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, kLine), rows);   // no row added: nothing below moves
        QVERIFY(!watch.painted.isEmpty());
        QVERIFY2(line.contains(watch.painted.boundingRect()),
                 qPrintable(QString("painted (%1, %2, %3 x %4); the line is at %5, %6 high")
                                .arg(watch.painted.boundingRect().x()).arg(watch.painted.boundingRect().y())
                                .arg(watch.painted.boundingRect().width()).arg(watch.painted.boundingRect().height())
                                .arg(line.y()).arg(line.height())));
    }
};

CORVANE_TEST_MAIN(TestTextControl)
#include "test_textcontrol.moc"
