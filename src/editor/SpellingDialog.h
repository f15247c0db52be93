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

private:
    QLineEdit* wordBox = nullptr;        // the word, read only
    QLineEdit* changeToBox = nullptr;
    QListWidget* suggestionList = nullptr;
    QPushButton* ignoreButton = nullptr;
    QPushButton* ignoreAllButton = nullptr;
    QPushButton* changeButton = nullptr;
    QPushButton* changeAllButton = nullptr;
    QPushButton* addWordButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    void choose(SpellDecision::Action action);

    SpellDecision decision_;
};

// Shows the dialog modally (through Ui::ExecDialog) and returns the decision.
SpellDecision RunSpellingDialog(const SpellQuestion& question);
