/*
 * Keeps the shortcut bar's groups and items as data and rebuilds every button from that data after
 * each change. A group holds entries that pair a QAction, owned by the bar, with large and small
 * image keys. rebuild lays out a checkable header for each group and, for the current group only,
 * a scrolling column of item buttons wired to their actions. An item click triggers its action,
 * whose triggered signal emits ItemClick with the action's object name. current_ is 0 while no
 * group exists; otherwise it shifts with inserts and removals so it always names a group.
 */
#include "mainwindow/ShortcutBar.h"

#include <QAction>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// An item's caption as the button shows it: an "&" is shown as typed (a
// custom button's name is the user's text), not taken as an access key.
QString shownCaption(QString caption)
{
    // Doubling each "&" keeps QToolButton from reading it as an access-key marker, so "A&B" shows
    // as typed.
    return caption.replace(u'&', QStringLiteral("&&"));
}

// A caption under a large picture, broken between words into short lines.
QString wrapped(const QString& caption)
{
    // Example: "How to upload your Web page to the Internet" becomes "How to upload your Web"
    // (exactly 22 characters) and "page to the Internet". A single word longer than 22 stays whole
    // on its own line.
    constexpr int kLine = 22;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 counts the space that would join the word to the line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > kLine) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(u'\n');
}
} // namespace

ShortcutBar::ShortcutBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(ControlName);
    barLayout = new QVBoxLayout(this);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(1);
    setCursor(Qt::ArrowCursor);
}

void ShortcutBar::SetImageLists(const QHash<QString, QIcon>& large, const QHash<QString, QIcon>& small)
{
    large_ = large;
    small_ = small;
    rebuild();
}

void ShortcutBar::AddGroup(int position, const QString& key, const QString& caption)
{
    // Out-of-range positions are ignored silently; position GroupCount() + 1 appends.
    if (position < 1 || position > groups_.size() + 1)
        return;
    groups_.insert(position - 1, Group{key, caption, 0, {}});
    // The first group added becomes current. An insert at or before the current position moves
    // current_ along with its group, e.g. current 2 and an insert at 1 gives 3.
    if (current_ == 0)
        current_ = 1;
    else if (position <= current_)
        ++current_;
    rebuild();
}

void ShortcutBar::RemoveGroup(int position)
{
    if (!validGroup(position))
        return;
    // The bar owns the actions, so they are deleted with their group, and the QAction pointers
    // handed out for them become invalid.
    for (const Entry& item : groups_[position - 1].items)
        delete item.action;
    groups_.removeAt(position - 1);
    // Examples: with current 3, removing 1 gives 2. Removing the current group when it is last,
    // e.g. 5 of 5, gives 4. Removing the current group anywhere else keeps the number, so the next
    // group down becomes current.
    if (groups_.isEmpty())
        current_ = 0;
    else if (position < current_ || current_ > groups_.size())
        --current_;
    rebuild();
}

QString ShortcutBar::GroupKey(int position) const
{
    return validGroup(position) ? groups_[position - 1].key : QString();
}

QString ShortcutBar::GroupCaption(int position) const
{
    return validGroup(position) ? groups_[position - 1].caption : QString();
}

void ShortcutBar::SetDisplayMode(int group, int mode)
{
    if (!validGroup(group))
        return;
    groups_[group - 1].mode = mode;
    rebuild();
}

int ShortcutBar::DisplayMode(int group) const
{
    return validGroup(group) ? groups_[group - 1].mode : 0;
}

int ShortcutBar::ItemCount(int group) const
{
    return validGroup(group) ? static_cast<int>(groups_[group - 1].items.size()) : 0;
}

QAction* ShortcutBar::AddItem(int group, int position, const QString& key, const QString& caption)
{
    if (!validGroup(group) || position < 1 || position > ItemCount(group) + 1)
        return nullptr;
    // The action is parented to the bar, and its object name carries the key that ItemClick
    // reports and ItemKey returns.
    auto* action = new QAction(caption, this);
    action->setObjectName(key);
    // The tooltip is trimmed because captions may start with spaces for indentation.
    action->setToolTip(caption.trimmed());
    // The lambda captures the action rather than the key, so ItemClick reports the action's object
    // name as it is when the action is triggered.
    connect(action, &QAction::triggered, this, [this, action] { emit ItemClick(action->objectName()); });
    groups_[group - 1].items.insert(position - 1, Entry{action, {}, {}});
    rebuild();
    return action;
}

// The pointer points into groups_ and is good only until the group list or that item list changes.
ShortcutBar::Entry* ShortcutBar::entry(int group, int item)
{
    if (!validGroup(group) || item < 1 || item > ItemCount(group))
        return nullptr;
    return &groups_[group - 1].items[item - 1];
}

void ShortcutBar::SetLargeImage(int group, int item, const QString& imageKey)
{
    if (Entry* found = entry(group, item)) {
        found->largeImage = imageKey;
        rebuild();
    }
}

void ShortcutBar::SetSmallImage(int group, int item, const QString& imageKey)
{
    if (Entry* found = entry(group, item)) {
        found->smallImage = imageKey;
        rebuild();
    }
}

void ShortcutBar::ClearItems(int group)
{
    if (!validGroup(group))
        return;
    for (const Entry& item : groups_[group - 1].items)
        delete item.action;
    groups_[group - 1].items.clear();
    rebuild();
}

QAction* ShortcutBar::Item(int group, int item) const
{
    if (!validGroup(group) || item < 1 || item > ItemCount(group))
        return nullptr;
    return groups_[group - 1].items[item - 1].action;
}

QString ShortcutBar::ItemKey(int group, int item) const
{
    const QAction* action = Item(group, item);
    return action ? action->objectName() : QString();
}

QList<QAction*> ShortcutBar::ItemActions() const
{
    QList<QAction*> actions;
    for (const Group& group : groups_)
        for (const Entry& item : group.items)
            actions << item.action;
    return actions;
}

void ShortcutBar::SetCurrentGroup(int position)
{
    // Choosing the current group again returns without a rebuild.
    if (!validGroup(position) || position == current_)
        return;
    current_ = position;
    rebuild();
}

QToolButton* ShortcutBar::GroupButton(int position) const
{
    // Both lookups index the buttons made by the last rebuild; ItemButton counts only the current
    // group's items, since only those have buttons.
    return position >= 1 && position <= headerButtons.size() ? headerButtons[position - 1] : nullptr;
}

QToolButton* ShortcutBar::ItemButton(int item) const
{
    return item >= 1 && item <= itemButtons.size() ? itemButtons[item - 1] : nullptr;
}

// The headers, the current group's items in a scrolling area below its
// header, then the headers of the groups below it.
void ShortcutBar::rebuild()
{
    // A header rebuilds the bar from its own click: the old buttons leave the
    // bar at once but are deleted only after that click has been handled.
    while (QLayoutItem* item = barLayout->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->setParent(nullptr);
            old->deleteLater();
        }
        // Deleting the layout item leaves its widget alone, which was already handed to
        // deleteLater; stretch items are simply freed here.
        delete item;
    }
    headerButtons.clear();
    itemButtons.clear();
    // Reset so the final check knows whether this pass added a current group's area.
    itemArea = nullptr;
    for (int position = 1; position <= groups_.size(); ++position) {
        const Group& group = groups_[position - 1];
        auto* header = new QToolButton(this);
        // Each header and item button gets an object name built from its key with a "group:" or
        // "item:" prefix.
        header->setObjectName(QStringLiteral("group:") + group.key);
        header->setText(group.caption);
        header->setToolButtonStyle(Qt::ToolButtonTextOnly);
        header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        header->setCheckable(true);
        header->setChecked(position == current_);
        // Clicking the already-checked header unchecks it, and SetCurrentGroup then returns
        // without a rebuild, so the handler checks it again itself. For any other header,
        // SetCurrentGroup rebuilds the whole bar.
        connect(header, &QToolButton::clicked, this, [this, position] {
            if (position == current_ && headerButtons.value(position - 1))
                headerButtons[position - 1]->setChecked(true);
            SetCurrentGroup(position);
        });
        barLayout->addWidget(header);
        headerButtons << header;
        if (position != current_)
            continue;

        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("itemArea"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setBackgroundRole(QPalette::Base);
        auto* items = new QWidget(scroll);
        items->setBackgroundRole(QPalette::Base);
        auto* column = new QVBoxLayout(items);
        column->setContentsMargins(4, 4, 4, 4);
        // Mode 0 gets wider spacing and large pictures with captions under them; any other mode
        // takes the small-picture branch.
        column->setSpacing(group.mode == 0 ? 10 : 2);
        for (const Entry& item : group.items) {
            auto* button = new QToolButton(items);
            button->setObjectName(QStringLiteral("item:") + item.action->objectName());
            button->setAutoRaise(true);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            button->setToolTip(item.action->toolTip());
            if (group.mode == 0) {
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                button->setIconSize(QSize(32, 32));
                button->setIcon(large_.value(item.largeImage));
                // Wrapping runs before the "&" doubling, so a doubled "&" does not count twice
                // toward the line length.
                button->setText(shownCaption(wrapped(item.action->text())));
            } else {
                button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                button->setIconSize(QSize(16, 16));
                button->setIcon(small_.value(item.smallImage));
                button->setText(shownCaption(item.action->text()));
            }
            QAction* action = item.action;
            // The button only forwards to the action, so a click reaches ItemClick through the
            // action's triggered signal.
            connect(button, &QToolButton::clicked, action, &QAction::trigger);
            column->addWidget(button);
            itemButtons << button;
        }
        column->addStretch(1);
        scroll->setWidget(items);
        // Stretch factor 1 lets the item area take the spare height, which pushes the headers of
        // later groups to the bottom.
        barLayout->addWidget(scroll, 1);
        itemArea = scroll;
    }
    // When no item area was added, a stretch takes the remaining height instead.
    if (!itemArea)
        barLayout->addStretch(1);
}
