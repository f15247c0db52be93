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
    setObjectName(QStringLiteral("frmSpelling"));
    setWindowTitle(QStringLiteral("Spelling"));
    setProperty("HelpContextID", kSpellingHelpTopic);

    txtWord = new QLineEdit(question.word, this);
    txtWord->setObjectName(QStringLiteral("txtWord"));
    txtWord->setReadOnly(true);
    txtWord->setFocusPolicy(Qt::NoFocus);
    QFont bold = txtWord->font();
    bold.setBold(true);
    txtWord->setFont(bold);
    QPalette palette = txtWord->palette();
    palette.setColor(QPalette::Text, Qt::darkRed);
    txtWord->setPalette(palette);

    txtChangeTo = new QLineEdit(question.suggestions.value(0, question.word), this);
    txtChangeTo->setObjectName(QStringLiteral("txtChangeTo"));

    lstSuggestions = new QListWidget(this);
    lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    lstSuggestions->addItems(question.suggestions);
    if (question.suggestions.isEmpty()) {
        auto* none = new QListWidgetItem(QStringLiteral("(no suggestions)"), lstSuggestions);
        none->setFlags(Qt::NoItemFlags);
    } else {
        lstSuggestions->setCurrentRow(0);
    }

    auto* wordLabel = new QLabel(QStringLiteral("Not in dictionary:"), this);
    auto* changeLabel = new QLabel(QStringLiteral("Change &to:"), this);
    changeLabel->setBuddy(txtChangeTo);
    auto* suggestionsLabel = new QLabel(QStringLiteral("Suggestio&ns:"), this);
    suggestionsLabel->setBuddy(lstSuggestions);

    auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumWidth(96);
        return b;
    };
    cmdIgnore = button(QStringLiteral("&Ignore"), "cmdIgnore");
    cmdIgnoreAll = button(QStringLiteral("I&gnore All"), "cmdIgnoreAll");
    cmdChange = button(QStringLiteral("&Change"), "cmdChange");
    cmdChangeAll = button(QStringLiteral("Change A&ll"), "cmdChangeAll");
    cmdAdd = button(QStringLiteral("&Add"), "cmdAdd");
    cmdCancel = button(QStringLiteral("Cancel"), "cmdCancel");
    cmdHelp = button(QStringLiteral("&Help"), "cmdHelp");

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->addWidget(wordLabel, 0, 0);
    fields->addWidget(txtWord, 0, 1);
    fields->addWidget(changeLabel, 1, 0);
    fields->addWidget(txtChangeTo, 1, 1);
    fields->addWidget(suggestionsLabel, 2, 0, Qt::AlignTop);
    fields->addWidget(lstSuggestions, 2, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdIgnore);
    buttons->addWidget(cmdIgnoreAll);
    buttons->addSpacing(8);
    buttons->addWidget(cmdChange);
    buttons->addWidget(cmdChangeAll);
    buttons->addSpacing(8);
    buttons->addWidget(cmdAdd);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    resize(440, 250);

    connect(cmdIgnore, &QPushButton::clicked, this, [this] { choose(SpellDecision::Ignore); });
    connect(cmdIgnoreAll, &QPushButton::clicked, this, [this] { choose(SpellDecision::IgnoreAll); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { choose(SpellDecision::Change); });
    connect(cmdChangeAll, &QPushButton::clicked, this, [this] { choose(SpellDecision::ChangeAll); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { choose(SpellDecision::Add); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    // A suggestion clicked becomes the replacement; a double click changes to it.
    connect(lstSuggestions, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (lstSuggestions->currentItem() && (lstSuggestions->currentItem()->flags() & Qt::ItemIsEnabled))
            txtChangeTo->setText(text);
    });
    connect(lstSuggestions, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item->flags() & Qt::ItemIsEnabled)
            choose(SpellDecision::Change);
    });

    // Enter changes the word when there is something to change it to, and
    // ignores it otherwise.
    auto updateDefault = [this, word = question.word] {
        const bool change = txtChangeTo->text() != word;
        cmdChange->setDefault(change);
        cmdIgnore->setDefault(!change);
    };
    connect(txtChangeTo, &QLineEdit::textChanged, this, updateDefault);
    updateDefault();
    txtChangeTo->setFocus();
    txtChangeTo->selectAll();
}

void SpellingDialog::choose(SpellDecision::Action action)
{
    decision_.action = action;
    decision_.replacement = txtChangeTo->text();
    accept();
}

SpellDecision RunSpellingDialog(const SpellQuestion& question)
{
    SpellingDialog dialog(question, HostChrome().MainWidget());
    if (Ui::ExecDialog(dialog) != QDialog::Accepted)
        return {};
    return dialog.Decision();
}
