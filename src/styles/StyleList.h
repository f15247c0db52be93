#pragma once
// The style manager's list of rule names: sorted alphabetically without
// regard to letter case, as the builder adds to it too.

#include <QListWidget>

class StyleListItem : public QListWidgetItem {
public:
    explicit StyleListItem(const QString& name) : QListWidgetItem(name, nullptr, QListWidgetItem::UserType) {}
    bool operator<(const QListWidgetItem& other) const override
    {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : text() < other.text();
    }
};

inline QListWidgetItem* AddStyleName(QListWidget* list, const QString& name)
{
    auto* item = new StyleListItem(name);
    list->addItem(item);
    return item;
}

// The name of the selected entry, or "" when none is selected.
inline QString SelectedStyleName(const QListWidget* list)
{
    if (!list)
        return QString();
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}
