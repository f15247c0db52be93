/*
 * Builds a modal dialog that shows a word the dictionary lacks, an editable replacement and the
 * dictionary's suggestions, and turns a button click into a SpellDecision. The constructor lays
 * out the controls, gives them the object names declared in the header and wires each decision
 * button to choose, which records the action with the Change To text and accepts. Picking a
 * suggestion copies it into Change To, and the default button follows whether that text still
 * equals the word. RunSpellingDialog shows the dialog over the main window and returns a Cancel
 * decision unless the dialog was accepted.
 */
#include "editor/SpellingDialog.h"

#include "core/DialogParts.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SpellingDialog::SpellingDialog(const SpellQuestion& question, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Spelling"));
    setProperty("HelpContextID", kSpellingHelpTopic);

    wordBox = new QLineEdit(question.word, this);
    wordBox->setObjectName(WordBox);
    wordBox->setReadOnly(true);
    // The word box takes no focus, so Tab moves only between the replacement, the list and the
    // buttons.
    wordBox->setFocusPolicy(Qt::NoFocus);
    QFont bold = wordBox->font();
    bold.setBold(true);
    wordBox->setFont(bold);
    QPalette palette = wordBox->palette();
    palette.setColor(QPalette::Text, Qt::darkRed);
    wordBox->setPalette(palette);

    // Change To starts with the first suggestion, or with the word itself when there are none,
    // which makes Ignore the default below.
    changeToBox = new QLineEdit(question.suggestions.value(0, question.word), this);
    changeToBox->setObjectName(ChangeToBox);

    suggestionList = new QListWidget(this);
    suggestionList->setObjectName(SuggestionList);
    suggestionList->addItems(question.suggestions);
    // The placeholder has no flags, so it is neither enabled nor selectable and can never be
    // copied into Change To or chosen by a double click.
    if (question.suggestions.isEmpty()) {
        auto* none = new QListWidgetItem(QStringLiteral("(no suggestions)"), suggestionList);
        none->setFlags(Qt::NoItemFlags);
    } else {
        // The connection to currentTextChanged is made later, so this selection does not write
        // Change To; it already holds the same first suggestion.
        suggestionList->setCurrentRow(0);
    }

    auto* wordLabel = new QLabel(QStringLiteral("Not in dictionary:"), this);
    auto* changeLabel = new QLabel(QStringLiteral("Change &to:"), this);
    changeLabel->setBuddy(changeToBox);
    auto* suggestionsLabel = new QLabel(QStringLiteral("Suggestio&ns:"), this);
    suggestionsLabel->setBuddy(suggestionList);

    // Each button gets its object name and a 96-pixel minimum width so the button column lines up.
    auto button = [this](const QString& caption, QLatin1StringView name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setMinimumWidth(96);
        return b;
    };
    ignoreButton = button(QStringLiteral("&Ignore"), IgnoreButton);
    ignoreAllButton = button(QStringLiteral("I&gnore All"), IgnoreAllButton);
    changeButton = button(QStringLiteral("&Change"), ChangeButton);
    changeAllButton = button(QStringLiteral("Change A&ll"), ChangeAllButton);
    addWordButton = button(QStringLiteral("&Add"), AddWordButton);
    cancelButton = button(QStringLiteral("Cancel"), CancelButton);
    helpButton = button(QStringLiteral("&Help"), HelpButton);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->addWidget(wordLabel, 0, 0);
    fields->addWidget(wordBox, 0, 1);
    fields->addWidget(changeLabel, 1, 0);
    fields->addWidget(changeToBox, 1, 1);
    fields->addWidget(suggestionsLabel, 2, 0, Qt::AlignTop);
    fields->addWidget(suggestionList, 2, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ignoreButton);
    buttons->addWidget(ignoreAllButton);
    buttons->addSpacing(8);
    buttons->addWidget(changeButton);
    buttons->addWidget(changeAllButton);
    buttons->addSpacing(8);
    buttons->addWidget(addWordButton);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    resize(440, 250);

    connect(ignoreButton, &QPushButton::clicked, this, [this] { choose(SpellDecision::Ignore); });
    connect(ignoreAllButton, &QPushButton::clicked, this, [this] { choose(SpellDecision::IgnoreAll); });
    connect(changeButton, &QPushButton::clicked, this, [this] { choose(SpellDecision::Change); });
    connect(changeAllButton, &QPushButton::clicked, this, [this] { choose(SpellDecision::ChangeAll); });
    connect(addWordButton, &QPushButton::clicked, this, [this] { choose(SpellDecision::Add); });
    // Cancel rejects without calling choose, so decision_ keeps its default Cancel action.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    // A suggestion clicked becomes the replacement; a double click changes to it.
    connect(suggestionList, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        // Ignores the disabled placeholder and a cleared current item.
        if (suggestionList->currentItem() && (suggestionList->currentItem()->flags() & Qt::ItemIsEnabled))
            changeToBox->setText(text);
    });
    connect(suggestionList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item->flags() & Qt::ItemIsEnabled)
            choose(SpellDecision::Change);
    });

    // Enter changes the word when there is something to change it to, and
    // ignores it otherwise.
    auto updateDefault = [this, word = question.word] {
        // Compares with the original word, captured by value: while Change To still holds the word
        // Enter ignores it; any other text makes Change the default.
        const bool change = changeToBox->text() != word;
        changeButton->setDefault(change);
        ignoreButton->setDefault(!change);
    };
    connect(changeToBox, &QLineEdit::textChanged, this, updateDefault);
    // Called once here because textChanged does not fire for the text set at construction.
    updateDefault();
    changeToBox->setFocus();
    // Selecting all lets typing replace the proposed text at once.
    changeToBox->selectAll();
}

void SpellingDialog::choose(SpellDecision::Action action)
{
    decision_.action = action;
    // The replacement is recorded for every action; the engine reads it only for Change and Change
    // All.
    decision_.replacement = changeToBox->text();
    accept();
}

SpellDecision RunSpellingDialog(const SpellQuestion& question)
{
    SpellingDialog dialog(question, HostChrome().MainWidget());
    // Any result but Accepted, including closing the window, yields a default SpellDecision, whose
    // action is Cancel.
    if (Ui::ExecDialog(dialog) != QDialog::Accepted)
        return {};
    return dialog.Decision();
}
