#pragma once
// What the spelling engine asks of a dictionary: Hunspell in the program
// (HunspellDictionary), a word list in tests.

#include <QString>
#include <QStringList>

class SpellDictionary {
public:
    virtual ~SpellDictionary() = default;
    // False when the dictionary could not be loaded; ErrorText says why.
    virtual bool IsLoaded() const = 0;
    virtual QString ErrorText() const { return {}; }
    virtual bool Check(const QString& word) = 0;
    virtual QStringList Suggest(const QString& word) = 0;
    // The word is accepted from now on (for as long as the dictionary lives).
    virtual void Add(const QString& word) = 0;
};
