#include "insert/DefinitionListDialog.h"

#include "core/DialogParts.h"
#include "core/Preferences.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "insert/ListDialogParts.h"
#include "insert/ListMarkup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Makes a small fixed-size style button whose own face shows its style. For the letter "I" the
// font is italic only, for "B" bold only and for "U" underlined only, each two points larger than
// the default.
QToolButton* styleButton(QWidget* parent, const QString& name, const QString& letter, const QString& toolTip)
{
    using namespace WidgetBuilders;
    auto* button = named(new QToolButton(parent), name, toolTip);
    button->setText(letter);
    QFont font = button->font();
    font.setFamily(u"Times New Roman"_s);
    font.setPointSize(font.pointSize() + 2);
    font.setBold(letter == u"B"_s);
    font.setItalic(letter == u"I"_s);
    font.setUnderline(letter == u"U"_s);
    button->setFont(font);
    button->setFixedSize(26, 24);
    return button;
}
} // namespace

DefinitionListDialog::DefinitionListDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"Descriptive List"_s);
    auto* topicLabel = label(this, u"Label1"_s, u"List Topic:"_s);
    listTopicBox = named(new QLineEdit(this), ListTopicBox, u"This is the text to be used as a list topic"_s);
    boldButton = styleButton(this, BoldButton, u"B"_s, u"This sets the selected text to bold"_s);
    italicButton = styleButton(this, ItalicButton, u"I"_s, u"This sets the selected text to italic"_s);
    underlineButton = styleButton(this, UnderlineButton, u"U"_s, u"This sets the selected text to be underlined"_s);
    // Each button passes its own letter as the tag name, so the letter shown and the tag written
    // stay the same.
    connect(boldButton, &QToolButton::clicked, this, [this] { styleTopic(u"B"_s); });
    connect(italicButton, &QToolButton::clicked, this, [this] { styleTopic(u"I"_s); });
    connect(underlineButton, &QToolButton::clicked, this, [this] { styleTopic(u"U"_s); });
    auto* textLabel = label(this, u"Label2"_s, u"Text to follow List Topic:"_s);
    listDescriptionBox = multiLineBox(
        this, u"txtListDescription"_s, u"This is the text to be used as the list text describing the topic"_s);

    addListItemButton = named(new QPushButton(u"&Add a List Item"_s, this), AddListItemButton,
                           u"Click here to start a new list"_s);
    doneButton = named(new QPushButton(u"&Done"_s, this), DoneButton, u"Click here to add to an existing list"_s);
    // Done is enabled only by a successful Add, so the first pair must pass both of Add's checks.
    doneButton->setEnabled(false);
    connect(addListItemButton, &QPushButton::clicked, this, &DefinitionListDialog::addListItem);
    connect(doneButton, &QPushButton::clicked, this, &DefinitionListDialog::insertList);
    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QString(), u"&Cancel"_s, u"&Help"_s);
    cancelButton = row.cancel;
    helpButton = row.help;
    helpButton->setToolTip(u"Click here for help..."_s);
    row.layout->insertWidget(1, addListItemButton);
    row.layout->insertWidget(2, doneButton);
    addListItemButton->setDefault(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    // Row 0 spans all four columns. Stretching column 0 lets the topic box take the spare width
    // while the three buttons keep their fixed size.
    grid->addWidget(topicLabel, 0, 0, 1, 4);
    grid->addWidget(listTopicBox, 1, 0);
    grid->addWidget(boldButton, 1, 1);
    grid->addWidget(italicButton, 1, 2);
    grid->addWidget(underlineButton, 1, 3);
    grid->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(4);
    layout->addWidget(textLabel);
    layout->addWidget(listDescriptionBox, 1);
    layout->addLayout(row.layout);
    resize(470, 320);
    listTopicBox->setFocus();
}

void DefinitionListDialog::styleTopic(const QString& tagName)
{
    listTopicBox->setText(StyledTopic(listTopicBox->text(), tagName));
    listTopicBox->setFocus();
}

void DefinitionListDialog::addListItem()
{
    // The topic is checked before the text, so with both empty only the topic message shows. Each
    // failed check leaves listCode_ unchanged and puts focus on the empty box.
    if (listTopicBox->text().isEmpty()) {
        Ui::MsgBox(u"Please enter text for a Descriptive list Topic."_s);
        listTopicBox->setFocus();
        return;
    }
    const QString text = ListDialogParts::TextOf(listDescriptionBox);
    if (text.isEmpty()) {
        Ui::MsgBox(u"Please enter text for the Descriptive list Text."_s);
        listDescriptionBox->setFocus();
        return;
    }
    listCode_ += DefinitionPair(listTopicBox->text(), text, prefs.TagCase == 1);
    // Both boxes are cleared only after the pair is in listCode_, ready for the next pair.
    listTopicBox->clear();
    listDescriptionBox->clear();
    listTopicBox->setFocus();
    doneButton->setEnabled(true);
}

void DefinitionListDialog::insertList()
{
    const bool upper = prefs.TagCase == 1;
    const QString topic = listTopicBox->text();
    const QString text = ListDialogParts::TextOf(listDescriptionBox);
    // Unlike Add, Done keeps a half-filled pair: a topic with no text, or text with no topic, is
    // still appended. Only two empty boxes add nothing.
    if (!topic.isEmpty() || !text.isEmpty())
        listCode_ += DefinitionPair(topic, text, upper);
    listCode_ = DefinitionList(listCode_, upper);
    ListDialogParts::ReplaceSelection(listCode_);
    accept();
    FocusActiveDocument();
}

void DefinitionListDialog::Open()
{
    DefinitionListDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
