#pragma once
// The spelling dialog: a word the dictionary does not know, what to change it
// to, the dictionary's suggestions, and what to do with it.

#include "editor/SpellQuestion.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

inline constexpr int kSpellingHelpTopic = 350;

class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    explicit SpellingDialog(const SpellQuestion& question, QWidget* parent = nullptr);

    // What the user chose; Cancel until a button other than Cancel was clicked.
    SpellDecision Decision() const { return decision_; }

    QLineEdit* txtWord = nullptr;        // the word, read only
    QLineEdit* txtChangeTo = nullptr;
    QListWidget* lstSuggestions = nullptr;
    QPushButton* cmdIgnore = nullptr;
    QPushButton* cmdIgnoreAll = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdChangeAll = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void choose(SpellDecision::Action action);

    SpellDecision decision_;
};

// Shows the dialog modally (through Ui::ExecDialog) and returns the decision.
SpellDecision RunSpellingDialog(const SpellQuestion& question);
