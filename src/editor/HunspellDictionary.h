#pragma once
// A spelling dictionary of the system's Hunspell dictionaries.

#include "editor/SpellDictionary.h"

#include <QHash>
#include <memory>

class Hunspell;

class HunspellDictionary : public SpellDictionary {
public:
    // Loads the language's dictionary ("en_US": en_US.aff and en_US.dic) from
    // the folders of $DICPATH, then the system's dictionary folders.
    explicit HunspellDictionary(const QString& language);
    ~HunspellDictionary() override;

    bool IsLoaded() const override { return hunspell_ != nullptr; }
    QString ErrorText() const override { return error_; }
    bool Check(const QString& word) override;
    QStringList Suggest(const QString& word) override;
    void Add(const QString& word) override;

    // The folders searched for dictionaries, in order.
    static QStringList SearchFolders();

private:
    std::string encode(const QString& word) const;
    QString decode(const std::string& bytes) const;

    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
    QString error_;
    QHash<QString, bool> answers_;   // words asked before, with the answer
};
