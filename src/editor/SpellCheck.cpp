#include "editor/SpellCheck.h"

#include "core/LineBreaks.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/Ui.h"
#include "editor/DocumentWindow.h"
#include "editor/SpellEngine.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// Holds a document window's engine as a child of the window, so that it goes
// with the window.
class SpellEngineHolder : public QObject {
public:
    explicit SpellEngineHolder(QObject* parent)
        : QObject(parent)
        , engine(MakeSpellEngine())
    {
        setObjectName(QStringLiteral("VSSpell1"));
    }
    std::unique_ptr<SpellEngine> engine;
};

// The checked range of the document: where it starts and the text last
// written into it (its length is the range's length).
class CheckedRange {
public:
    CheckedRange(TextControl* box, qsizetype start, QString text)
        : textBox(box)
        , start_(start)
        , written_(std::move(text))
    {
    }

    // Writes the engine's corrected text into the range. Only the part that
    // differs is replaced, so the rest keeps its colours; nothing outside the
    // range changes, whatever the lengths of the corrections.
    void apply(const SpellEngine& engine)
    {
        if (!engine.TextChanged())
            return;
        const QString corrected = engine.CorrectedText();
        if (corrected == written_)
            return;
        const qsizetype shorter = qMin(written_.size(), corrected.size());
        qsizetype prefix = 0;
        while (prefix < shorter && written_[prefix] == corrected[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix
               && written_[written_.size() - 1 - suffix] == corrected[corrected.size() - 1 - suffix])
            ++suffix;
        // Never between the two halves of a line break or of a character.
        auto splits = [](const QString& text, qsizetype at) {
            return LineBreaks::Splits(text, at) || (at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate());
        };
        while (prefix > 0 && (splits(written_, prefix) || splits(corrected, prefix)))
            --prefix;
        while (suffix > 0 && (splits(written_, written_.size() - suffix) || splits(corrected, corrected.size() - suffix)))
            --suffix;
        textBox->setSelStart(static_cast<int>(start_ + prefix));
        textBox->setSelLength(static_cast<int>(written_.size() - prefix - suffix));
        textBox->setSelText(corrected.mid(prefix, corrected.size() - prefix - suffix));
        written_ = corrected;
    }

private:
    TextControl* textBox;
    qsizetype start_;
    QString written_;
};

} // namespace

SpellEngine& SpellEngineFor(DocumentWindow& form)
{
    for (QObject* child : form.children())
        if (auto* holder = dynamic_cast<SpellEngineHolder*>(child))
            return *holder->engine;
    return *(new SpellEngineHolder(&form))->engine;
}

void SpellCheck(DocumentWindow& form)
{
    TextControl* box = form.textControl();
    SpellEngine& engine = SpellEngineFor(form);
    engine.RegisterUserDictionary(UserDictionaryPath());

    // The selection, or the text from the caret to the end, which is selected.
    const qsizetype start = box->SelStart();
    if (box->SelLength() == 0)
        box->setSelLength(box->TextLength() - static_cast<int>(start));
    CheckedRange range(box, start, box->SelText());

    int code = engine.CheckText(box->SelText());
    if (code > 0 && !engine.ErrorText().isEmpty())
        Ui::MsgBox(engine.ErrorText(), MbExclamation);
    for (;;) {
        if (code > 0)
            break;
        if (code == SpellEngine::kFinished) {
            Ui::MsgBox(QStringLiteral("Spellcheck complete!\n") + Str(engine.WordsChecked()) + QStringLiteral(" Words Checked\n")
                       + Str(engine.WordsReplaced()) + QStringLiteral(" Words Replaced"));
            break;
        }
        if (code == SpellEngine::kMisspelled || code == SpellEngine::kRepeated) {
            range.apply(engine);
            box->setSelStart(static_cast<int>(start + engine.WordOffset()));
            box->setSelLength(static_cast<int>(engine.CurrentWord().size()));
            code = engine.ShowDialog();
            if (code > 0)
                break;
            if (code == SpellEngine::kCancelled) {
                Ui::MsgBox(QStringLiteral("Spellcheck Cancelled"));
                break;
            }
            range.apply(engine);
        }
        // The window repaints between words; the user's keys wait for the end
        // of the check, so that they cannot change the range under it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        code = engine.NextWord();
    }
    range.apply(engine);
    box->setFocus();
    box->setSelLength(0);
}
