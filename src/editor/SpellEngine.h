#pragma once
// The spelling engine behind Tools > Spellcheck.
//
// SpellEngine is what the check asks of an engine: a text to check, result
// codes, the current word and its offset, its own correction dialog, the
// corrected text and the counters. MarkupSpellEngine is ours: it reads the
// words of a page, passing over markup, and asks a SpellDictionary (Hunspell
// in the program, a word list in tests) whether each is spelt right.

#include "editor/SpellDictionary.h"
#include "editor/SpellQuestion.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// ---- words ---------------------------------------------------------------

struct SpellWord {
    qsizetype offset = 0;
    qsizetype length = 0;
};

// The next word of a page at or after position, which must stand outside
// markup (the start of the text, or the end of an earlier word); position
// moves past it. Words are letters and apostrophes. Tags with their
// attributes, server script blocks, comments, SCRIPT and STYLE blocks and
// character entities are passed over, and so are runs that hold digits and
// addresses (with "://", "@" or "www."), and words without a Latin letter
// (the dictionary is English). False at the end of the text.
bool NextSpellWord(const QString& text, qsizetype& position, SpellWord& word);

// Shows the correction dialog for a word and returns the user's decision.
using SpellDialogRunner = std::function<SpellDecision(const SpellQuestion&)>;

// ---- the engine ----------------------------------------------------------------------

class SpellEngine {
public:
    // Result codes: above 0 the check stops (an error).
    static constexpr int kFinished = 0;
    static constexpr int kMisspelled = -1;
    static constexpr int kRepeated = -2;
    static constexpr int kCancelled = -3;

    virtual ~SpellEngine() = default;
    // Makes the user dictionary part of the check (a missing file: no words yet).
    virtual void RegisterUserDictionary(const QString& path) = 0;
    // Sets the text to check and starts the check; returns the result code.
    virtual int CheckText(const QString& text) = 0;
    virtual int ResultCode() const = 0;
    // The current word and its offset in the corrected text.
    virtual qsizetype WordOffset() const = 0;
    virtual QString CurrentWord() const = 0;
    // Shows the correction dialog for the current word; returns the result code.
    virtual int ShowDialog() = 0;
    // Whether corrections have changed the text, and the text with them.
    virtual bool TextChanged() const = 0;
    virtual QString CorrectedText() const = 0;
    // Goes on to the next word; returns the result code.
    virtual int NextWord() = 0;
    virtual qsizetype WordsChecked() const = 0;
    virtual qsizetype WordsReplaced() const = 0;
    // Why the check stopped with a code above 0.
    virtual QString ErrorText() const = 0;
};

class MarkupSpellEngine : public SpellEngine {
public:
    // Without a runner the spelling dialog SpellingDialog is shown.
    explicit MarkupSpellEngine(std::shared_ptr<SpellDictionary> dictionary, SpellDialogRunner runner = {});

    void RegisterUserDictionary(const QString& path) override;
    int CheckText(const QString& text) override;
    int ResultCode() const override { return code_; }
    qsizetype WordOffset() const override { return current_.offset; }
    QString CurrentWord() const override { return text_.mid(current_.offset, current_.length); }
    int ShowDialog() override;
    bool TextChanged() const override { return changed_; }
    QString CorrectedText() const override { return text_; }
    int NextWord() override;
    qsizetype WordsChecked() const override { return checked_; }
    qsizetype WordsReplaced() const override { return replaced_; }
    QString ErrorText() const override { return error_; }

private:
    int advance();
    void replaceCurrent(const QString& replacement);
    void addToUserDictionary(const QString& word);

    std::shared_ptr<SpellDictionary> dictionary_;
    SpellDialogRunner runner_;
    QString userDictionary_;
    QSet<QString> userWords_;           // read from the user dictionary
    QSet<QString> ignoreAll_;           // kept from check to check
    QHash<QString, QString> changeAll_;
    QString text_;
    qsizetype position_ = 0;
    SpellWord current_;
    int code_ = kFinished;
    bool changed_ = false;
    qsizetype checked_ = 0;
    qsizetype replaced_ = 0;
    QString error_;
};

// ---- the engines of the document windows ------------------------------------------------

// The dictionary the program checks with: Hunspell with en_US, loaded once.
std::shared_ptr<SpellDictionary> SharedSpellDictionary();
// Drops the shared dictionary; the next check loads it anew (as a new run of
// the program would).
void ResetSharedSpellDictionary();

// How document windows get their engine; tests put a fake in place. Empty:
// MarkupSpellEngine over the shared dictionary.
using SpellEngineFactory = std::function<std::unique_ptr<SpellEngine>()>;
void SetSpellEngineFactory(SpellEngineFactory factory);
std::unique_ptr<SpellEngine> MakeSpellEngine();

// The user dictionary file, in the per-user data folder.
QString UserDictionaryPath();
