/*
 * Checks, suggests and adds words through a Hunspell instance loaded from the first searched
 * folder holding both the language's readable .aff and .dic files. Words go to Hunspell as UTF-8
 * when the dictionary says so, otherwise as Latin-1, with typographic apostrophes made plain.
 * Check answers are cached per word as given. Without a loaded dictionary, Check is false, Suggest
 * empty and Add does nothing, and error_ holds the message.
 */
#include "editor/HunspellDictionary.h"

#include <hunspell.hxx>

#include <QDir>
#include <QFileInfo>

namespace {
// Typographic apostrophes are checked as the plain one.
QString plainApostrophes(const QString& word)
{
    QString plain = word;
    plain.replace(u'\u2019', u'\'');
    return plain;
}
} // namespace

QStringList HunspellDictionary::SearchFolders()
{
    QStringList folders;
    // $DICPATH folders come first, split at colons with empty entries skipped, so they win over
    // the system folders.
    for (const QString& folder : qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts))
        folders << folder;
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts") << QStringLiteral("/usr/local/share/hunspell");
    return folders;
}

HunspellDictionary::HunspellDictionary(const QString& language)
{
    for (const QString& folder : SearchFolders()) {
        const QString aff = QDir(folder).filePath(language + QStringLiteral(".aff"));
        const QString dic = QDir(folder).filePath(language + QStringLiteral(".dic"));
        // A folder holding only one of the two files is passed over.
        if (QFileInfo(aff).isReadable() && QFileInfo(dic).isReadable()) {
            hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
            // Any encoding name other than UTF-8 (case ignored) makes encode and decode use
            // Latin-1.
            utf8_ = QString::fromStdString(hunspell_->get_dict_encoding()).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
            return;
        }
    }
    error_ = QStringLiteral("The spelling dictionary \"%1\" was not found.  Install the Hunspell dictionary of that language.")
                 .arg(language);
}

HunspellDictionary::~HunspellDictionary() = default;

std::string HunspellDictionary::encode(const QString& word) const
{
    return utf8_ ? word.toStdString() : word.toLatin1().toStdString();
}

QString HunspellDictionary::decode(const std::string& bytes) const
{
    return utf8_ ? QString::fromStdString(bytes) : QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool HunspellDictionary::Check(const QString& word)
{
    if (!hunspell_)
        return false;
    // The key is the word before apostrophe replacement, so "don’t" and "don't" are cached
    // separately.
    if (const auto known = answers_.constFind(word); known != answers_.constEnd())
        return *known;
    const QString plain = plainApostrophes(word);
    // A word the dictionary's code page cannot hold is not in it.
    const bool right = (utf8_ || plain == QString::fromLatin1(plain.toLatin1())) && hunspell_->spell(encode(plain));
    // An added word's cached true replaces any earlier false answer.
    answers_.insert(word, right);
    return right;
}

QStringList HunspellDictionary::Suggest(const QString& word)
{
    QStringList suggestions;
    if (!hunspell_)
        return suggestions;
    for (const std::string& suggestion : hunspell_->suggest(encode(plainApostrophes(word))))
        suggestions << decode(suggestion);
    return suggestions;
}

void HunspellDictionary::Add(const QString& word)
{
    if (!hunspell_)
        return;
    hunspell_->add(encode(plainApostrophes(word)));
    answers_.insert(word, true);
}
