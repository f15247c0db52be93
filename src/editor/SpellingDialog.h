#pragma once
// The spelling dialog: a word the dictionary does not know, what to change it
// to, the dictionary's suggestions, and what to do with it.

#include "editor/SpellQuestion.h"

#include <QDialog>
#include <QLatin1StringView>

class QLineEdit;
class QListWidget;
class QPushButton;

inline constexpr int kSpellingHelpTopic = 350;

class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmSpelling"};
    static constexpr QLatin1StringView WordBox{"txtWord"};
    static constexpr QLatin1StringView ChangeToBox{"txtChangeTo"};
    static constexpr QLatin1StringView SuggestionList{"lstSuggestions"};
    static constexpr QLatin1StringView IgnoreButton{"cmdIgnore"};
    static constexpr QLatin1StringView IgnoreAllButton{"cmdIgnoreAll"};
    static constexpr QLatin1StringView ChangeButton{"cmdChange"};
    static constexpr QLatin1StringView ChangeAllButton{"cmdChangeAll"};
    static constexpr QLatin1StringView AddWordButton{"cmdAdd"};
    static constexpr QLatin1StringView CancelButton{"cmdCancel"};
    static constexpr QLatin1StringView HelpButton{"cmdHelp"};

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
