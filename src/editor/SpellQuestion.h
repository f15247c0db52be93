#pragma once
// The spelling correction dialog's question (a word and its suggestions) and
// the user's answer.

#include <QString>
#include <QStringList>

struct SpellQuestion {
    QString word;
    QStringList suggestions;
};

struct SpellDecision {
    enum Action { Ignore, IgnoreAll, Change, ChangeAll, Add, Cancel };
    Action action = Cancel;
    QString replacement;   // Change and Change All
};
