/*
 * Finds the words of an HTML page that need checking and walks them one at a time against a
 * dictionary. NextSpellWord scans from a position and skips tags, entities and address-like runs
 * through the helpers above it, then returns each word's offset and length. MarkupSpellEngine
 * holds the page text, a scan position and the current word. CheckText resets these and advance
 * pulls words until one fails the dictionary; ShowDialog applies the user's decision, and NextWord
 * resumes from wherever replaceCurrent or the scan left position_. User words and the Ignore All
 * and Change All choices live on the engine and survive later CheckText calls, while
 * MakeSpellEngine draws on a process-wide dictionary and an optional factory.
 */
#include "editor/SpellEngine.h"

#include "core/Folders.h"
#include "core/RegularFile.h"
#include "core/SafeWriter.h"
#include "core/Ui.h"
#include "editor/HunspellDictionary.h"
#include "editor/SpellingDialog.h"


// ---- words ---------------------------------------------------------------

namespace {

// Both the ASCII apostrophe and the right single quotation mark count, so "don’t" typed with a
// curly quote stays one word.
bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// Marks keep a letter and its combining accent in one run. Underscores are taken in only so that
// NextSpellWord can drop a run such as "my_var" whole rather than check its halves.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || isApostrophe(c) || c == u'_';
}

// Where a tag, comment, server script or SCRIPT / STYLE block that starts at
// the "<" at i ends; i + 1 for a "<" that starts none of them.
qsizetype skipMarkup(const QString& text, qsizetype i)
{
    const qsizetype n = text.size();
    // A "<" as the last character starts nothing; returning n ends the scan.
    if (i + 1 >= n)
        return n;
    // Returns the index just past the first case-insensitive match of what at or after from, or n
    // when there is none, so an unterminated comment or server block swallows the rest of the
    // text.
    auto endAfter = [&text, n](qsizetype from, QLatin1String what) {
        const qsizetype at = text.indexOf(what, from, Qt::CaseInsensitive);
        return at < 0 ? n : at + what.size();
    };
    if (QStringView(text).mid(i, 4) == QLatin1String("<!--"))
        return endAfter(i + 4, QLatin1String("-->"));
    const QChar next = text[i + 1];
    if (next == u'%')
        return endAfter(i + 2, QLatin1String("%>"));
    // A "<" followed by a blank, a digit or another symbol is literal text, as in "a < b", so only
    // that one character is skipped and the words after it are still checked.
    if (!next.isLetter() && next != u'/' && next != u'!' && next != u'?')
        return i + 1;

    // The tag's name, then its end: the first ">" outside quoted values.
    qsizetype j = i + 1;
    const bool closing = text[j] == u'/';
    if (closing)
        ++j;
    const qsizetype nameStart = j;
    // Name characters include "-" and ":", so names such as "my-tag" or "svg:rect" are read whole
    // for the SCRIPT and STYLE comparison below.
    while (j < n && (text[j].isLetterOrNumber() || text[j] == u'-' || text[j] == u':'))
        ++j;
    const QStringView name = QStringView(text).mid(nameStart, j - nameStart);
    qsizetype end = n;
    while (j < n) {
        const QChar c = text[j];
        if (c == u'>') {
            end = j + 1;
            break;
        }
        // A ">" inside a quoted value does not end the tag: for <a title="x>y"> the scan jumps
        // from the opening quote straight to its closing one.
        if (c == u'"' || c == u'\'') {
            const qsizetype close = text.indexOf(c, j + 1);
            if (close < 0) {
                // An unclosed quote: the tag ends at its next ">".
                const qsizetype gt = text.indexOf(u'>', j + 1);
                end = gt < 0 ? n : gt + 1;
                break;
            }
            j = close + 1;
            continue;
        }
        ++j;
    }
    // Closing tags, tags cut off by the end of the text and self-closing tags never open a block.
    // end - 2 is the character before the ">", so "<script/>" ends at its own ">".
    if (closing || end >= n || text[end - 2] == u'/')
        return end;
    // Script and style: their content is code, up to the end tag.
    for (const QLatin1String block : {QLatin1String("script"), QLatin1String("style")}) {
        if (name.compare(block, Qt::CaseInsensitive) == 0) {
            // The search starts after the opening tag, so in <script>if (a<b) x();</SCRIPT>
            // everything up to and including the end tag's ">" is skipped, whatever the end tag's
            // case.
            const qsizetype endTag = text.indexOf(QLatin1String("</") + block, end, Qt::CaseInsensitive);
            if (endTag < 0)
                return n;
            const qsizetype gt = text.indexOf(u'>', endTag);
            return gt < 0 ? n : gt + 1;
        }
    }
    return end;
}

// Where the character entity (or the name joined to an "&") at i ends.
qsizetype skipEntity(const QString& text, qsizetype i)
{
    const qsizetype n = text.size();
    qsizetype j = i + 1;
    // Numeric references such as "&#38;" and "&#x26;" have their "#" and "x" stepped over before
    // the digits are read.
    if (j < n && text[j] == u'#') {
        ++j;
        if (j < n && (text[j] == u'x' || text[j] == u'X'))
            ++j;
    }
    // A bare "&" also takes the letters joined to it, so in "R&D" the "D" is never checked. The
    // read stops once it is more than 32 characters past the "&".
    while (j < n && j - i <= 32 && text[j].isLetterOrNumber())
        ++j;
    // The ";" is taken only when something stood between it and the "&", so "&;" skips just the
    // "&".
    if (j < n && text[j] == u';' && j > i + 1)
        ++j;
    return j;
}

// Whether the run of characters without blanks around [start, end) is an
// address: a web or mail address, or a name such as "www.example.com".
bool isInAddress(const QString& text, qsizetype start, qsizetype end, qsizetype* chunkEnd)
{
    // Bounds the walk at 256 characters each way, so a marker farther than that from the word is
    // not seen.
    constexpr qsizetype kReach = 256;
    auto breaks = [](QChar c) { return c.isSpace() || c == u'<' || c == u'>' || c == u'"' || c == u'(' || c == u')'; };
    qsizetype from = start;
    while (from > 0 && start - from < kReach && !breaks(text[from - 1]))
        --from;
    qsizetype to = end;
    while (to < text.size() && to - end < kReach && !breaks(text[to]))
        ++to;
    const QStringView chunk = QStringView(text).mid(from, to - from);
    if (chunk.contains(QLatin1String("://")) || chunk.contains(u'@') || chunk.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        *chunkEnd = to;
        return true;
    }
    return false;
}

} // namespace

// On success position is left past the whole run, trailing apostrophes included, while word leaves
// them out; on false position is set to the text's size.
bool NextSpellWord(const QString& text, qsizetype& position, SpellWord& word)
{
    const qsizetype n = text.size();
    qsizetype i = position;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'<') {
            i = skipMarkup(text, i);
            continue;
        }
        if (c == u'&') {
            i = skipEntity(text, i);
            continue;
        }
        // Only a letter or digit can open a run; apostrophes, underscores and marks met on their
        // own are stepped over.
        if (!c.isLetterOrNumber()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        bool notAWord = false;
        bool latin = false;   // the dictionary is English: a word of other scripts alone is passed over
        // The whole run is read even when it will be rejected, so "abc123" is skipped as one unit
        // rather than having "abc" checked.
        while (end < n && isWordChar(text[end])) {
            if (text[end].isDigit() || text[end] == u'_')
                notAWord = true;
            // latin becomes true once any letter of the run is in the Latin script; a run of only
            // Greek or Cyrillic letters is skipped.
            latin = latin || (text[end].isLetter() && text[end].script() == QChar::Script_Latin);
            ++end;
        }
        qsizetype wordEnd = end;
        // Trailing apostrophes are dropped from the checked word, so "dogs'" is checked as "dogs";
        // a leading one cannot occur because a run begins with a letter or digit.
        while (wordEnd > i && isApostrophe(text[wordEnd - 1]))
            --wordEnd;
        qsizetype chunkEnd = end;
        if (notAWord || !c.isLetter() || !latin) {
            i = end;
            continue;
        }
        // The address test comes last, so it runs only for words that would otherwise be checked.
        if (isInAddress(text, i, end, &chunkEnd)) {
            i = chunkEnd;
            continue;
        }
        word = {i, wordEnd - i};
        position = end;
        return true;
    }
    position = n;
    return false;
}

// ---- the engine ----------------------------------------------------------------------

MarkupSpellEngine::MarkupSpellEngine(std::shared_ptr<SpellDictionary> dictionary, SpellDialogRunner runner)
    : dictionary_(std::move(dictionary))
    , runner_(std::move(runner))
{
}

// The path is kept even when the file cannot be read or there is no dictionary, so a later Add
// writes to that file.
void MarkupSpellEngine::RegisterUserDictionary(const QString& path)
{
    userDictionary_ = path;
    QByteArray words;
    // A missing or unreadable file leaves the engine with no user words and no error text.
    if (!dictionary_ || !ReadRegularFile(path, &words).ok())
        return;
    const QStringList lines = QString::fromUtf8(words).split(u'\n');
    for (const QString& line : lines) {
        // Trimming each line means a file with CRLF endings gives the same words; a word already
        // known is not added to the dictionary twice.
        const QString word = line.trimmed();
        if (!word.isEmpty() && !userWords_.contains(word)) {
            userWords_.insert(word);
            dictionary_->Add(word);
        }
    }
}

// Resets only the per-check state; userWords_, ignoreAll_ and changeAll_ are kept, so choices made
// in earlier checks still apply.
int MarkupSpellEngine::CheckText(const QString& text)
{
    text_ = text;
    position_ = 0;
    changed_ = false;
    checked_ = 0;
    replaced_ = 0;
    error_.clear();
    return advance();
}

int MarkupSpellEngine::NextWord()
{
    // An error (a code above 0) or a cancel sticks: NextWord returns it again without scanning.
    // After kFinished the scan runs again but finds nothing, since position_ is already at the
    // end.
    if (code_ > 0 || code_ == kCancelled)
        return code_;
    return advance();
}

int MarkupSpellEngine::advance()
{
    current_ = {};
    // Tested on every advance, so a dictionary that fails to load stops the check with code 1,
    // using the dictionary's own error text when it has one.
    if (!dictionary_ || !dictionary_->IsLoaded()) {
        error_ = dictionary_ && !dictionary_->ErrorText().isEmpty() ? dictionary_->ErrorText()
                                                                     : QStringLiteral("The spelling dictionary could not be loaded.");
        return code_ = 1;
    }
    SpellWord word;
    while (NextSpellWord(text_, position_, word)) {
        // checked_ counts every word reached, including ignored, user, changed and correctly spelt
        // ones.
        ++checked_;
        const QString spelling = text_.mid(word.offset, word.length);
        if (ignoreAll_.contains(spelling) || userWords_.contains(spelling))
            continue;
        // A Change All word is replaced in place and the scan resumes after the replacement, so
        // the replacement itself is never checked.
        if (const auto change = changeAll_.constFind(spelling); change != changeAll_.constEnd()) {
            current_ = word;
            replaceCurrent(*change);
            continue;
        }
        if (dictionary_->Check(spelling))
            continue;
        current_ = word;
        return code_ = kMisspelled;
    }
    // Clearing current_ makes WordOffset and CurrentWord report nothing once the check is
    // finished.
    current_ = {};
    return code_ = kFinished;
}

// Example: "alot" at offset 20 changed to "a lot" leaves WordOffset at 20, gives current_ length 5
// and sets position_ to 25, so the later offsets stay right after the text grows.
void MarkupSpellEngine::replaceCurrent(const QString& replacement)
{
    // Replacing a word with identical text is no change: changed_ and replaced_ stay as they are.
    if (text_.mid(current_.offset, current_.length) == replacement)
        return;
    text_.replace(current_.offset, current_.length, replacement);
    current_.length = replacement.size();
    position_ = current_.offset + replacement.size();
    changed_ = true;
    ++replaced_;
}

int MarkupSpellEngine::ShowDialog()
{
    // Any other code is returned without showing anything.
    if (code_ != kMisspelled && code_ != kRepeated)
        return code_;
    const QString word = CurrentWord();
    // dictionary_ is set here, since kMisspelled comes only from advance after its load check.
    const SpellQuestion question{word, dictionary_->Suggest(word)};
    // A runner given to the constructor takes the place of the modal dialog.
    const SpellDecision decision = runner_ ? runner_(question) : RunSpellingDialog(question);
    switch (decision.action) {
    case SpellDecision::Ignore:
        break;
    case SpellDecision::IgnoreAll:
        ignoreAll_.insert(word);
        break;
    case SpellDecision::Change:
        replaceCurrent(decision.replacement);
        break;
    case SpellDecision::ChangeAll:
        // Change All to the word's own text records no mapping, since mapping a word to itself
        // would change nothing.
        if (decision.replacement != word)
            changeAll_.insert(word, decision.replacement);
        replaceCurrent(decision.replacement);
        break;
    case SpellDecision::Add:
        addToUserDictionary(word);
        break;
    case SpellDecision::Cancel:
        // Storing kCancelled makes later NextWord calls return it too.
        code_ = kCancelled;
        break;
    }
    // For any decision but Cancel the code stays kMisspelled; the caller moves on with NextWord.
    return code_;
}

// The word counts in memory first, so it is accepted for the rest of the run whether or not the
// file can be written; without a registered file the default per-user path is used.
void MarkupSpellEngine::addToUserDictionary(const QString& word)
{
    userWords_.insert(word);
    dictionary_->Add(word);
    const QString path = userDictionary_.isEmpty() ? UserDictionaryPath() : userDictionary_;
    const QString keptForNow = QStringLiteral("\r\n\r\n\"") + word
                               + QStringLiteral("\" counts as spelled correctly until Corvane ends.");
    QByteArray words;
    // A list that cannot be read is left as it is rather than replaced by
    // this one word; the word still counts until the program ends.
    const ReadResult read = ReadRegularFile(path, &words);
    // A missing file counts as an empty list, and the write below creates it.
    if (!read.ok() && read.problem != ReadProblem::NotFound) {
        Ui::MsgBox(QStringLiteral("The personal word list could not be read, so the word was not added to it.\r\n")
                       + ReadProblemText(read, path) + keptForNow,
                   MbExclamation);
        return;
    }
    // Example: a file holding "alpha" with no final line break becomes "alpha\nbeta\n" when "beta"
    // is added, keeping one word per line.
    if (!words.isEmpty() && !words.endsWith('\n'))
        words += '\n';
    words += word.toUtf8() + '\n';
    const WriteResult written = WriteFileSafely(path, words);
    if (!written.ok())
        Ui::MsgBox(QStringLiteral("The word could not be added to the personal word list.\r\n") + WriteFailureText(written)
                       + keptForNow,
                   MbExclamation);
}

// ---- the engines of the document windows ------------------------------------------------

namespace {
// Created on first use and shared by every engine that MakeSpellEngine builds without a factory.
std::shared_ptr<SpellDictionary>& sharedDictionary()
{
    static std::shared_ptr<SpellDictionary> dictionary;
    return dictionary;
}

SpellEngineFactory& engineFactory()
{
    static SpellEngineFactory factory;
    return factory;
}
} // namespace

// Built lazily for en_US; the same object is returned until ResetSharedSpellDictionary drops it.
std::shared_ptr<SpellDictionary> SharedSpellDictionary()
{
    if (!sharedDictionary())
        sharedDictionary() = std::make_shared<HunspellDictionary>(QStringLiteral("en_US"));
    return sharedDictionary();
}

void ResetSharedSpellDictionary()
{
    // Only the static's reference is released; engines holding a copy keep using the old
    // dictionary.
    sharedDictionary().reset();
}

void SetSpellEngineFactory(SpellEngineFactory factory)
{
    engineFactory() = std::move(factory);
}

std::unique_ptr<SpellEngine> MakeSpellEngine()
{
    // A factory set through SetSpellEngineFactory takes precedence; an empty one falls back to the
    // default engine.
    if (engineFactory())
        return engineFactory()();
    return std::make_unique<MarkupSpellEngine>(SharedSpellDictionary());
}

QString UserDictionaryPath()
{
    return UserDataPath(QStringLiteral("custom.dic"));
}
