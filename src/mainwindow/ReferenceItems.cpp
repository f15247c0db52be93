/*
 * Turns a tree's flat item list into sorted display nodes and finds nodes again by key. Items live
 * in a deque, so references returned by Add stay valid as more items are added.
 * ReferenceTreeLayout scans every item once per object node. Each child node records the item's
 * 1-based list position, which Item() accepts. Both lookups scan linearly and return the first
 * case-insensitive match.
 */
#include "mainwindow/ReferenceItems.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

ObjectItem& ObjectItemList::Add(const QString& objectName, qint16 itemType, const QString& itemName,
                                 const QString& description, const QString& syntax)
{
    ObjectItem& item = m_items.emplace_back();
    item.ItemType = itemType;
    item.Description = description;
    item.ItemName = itemName;
    item.ObjectName = objectName;
    item.Syntax = syntax;
    return item;
}

const ObjectItem& ObjectItemList::Item(qsizetype position) const
{
    // Positions are 1-based: with three items, 0 and 4 throw and 3 reads m_items[2].
    if (position < 1 || position > Count())
        throw std::out_of_range("reference item position out of range");
    return m_items[size_t(position - 1)];
}

ObjectItem& ObjectItemList::Item(qsizetype position)
{
    // The non-const overload runs the same range check as the const one.
    return const_cast<ObjectItem&>(std::as_const(*this).Item(position));
}

QString NodeKey(const ObjectItem& item)
{
    return item.ObjectName + "." + item.ItemName;
}

QString InsertText(const ObjectItem& item)
{
    return NodeKey(item) + item.Syntax;
}

QString ItemImageKey(qint16 itemType)
{
    switch (itemType) {
    case ReferenceItemType::Method:
        return QStringLiteral("imgMethod");
    case ReferenceItemType::Event:
        return QStringLiteral("imgEvent");
    default:
        return QStringLiteral("imgProperty");
    }
}

bool NodeTextLess(const QString& a, const QString& b)
{
    // Case is ignored first. Exact ties are then broken by character codes, so "String" ('S' = 83)
    // sorts before "string" ('s' = 115).
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    if (order != 0)
        return order < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

namespace {

void SortLevel(QList<ReferenceNode>& nodes)
{
    // For equal texts, the stable sort keeps the order the nodes were added in.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const ReferenceNode& a, const ReferenceNode& b) { return NodeTextLess(a.Text, b.Text); });
}

} // namespace

QList<ReferenceNode> ReferenceTreeLayout(const QList<ReferenceObject>& objects, const ObjectItemList& items)
{
    QList<ReferenceNode> tree;
    tree.reserve(objects.size());
    for (const ReferenceObject& object : objects) {
        ReferenceNode node;
        node.Key = object.Key;
        node.Text = object.Key;
        node.ImageKey = QString::fromLatin1(kObjectImageKey);
        // The position counts every item, matched or not, so it equals the item's place in the
        // whole list.
        qsizetype position = 0;
        for (const ObjectItem& item : items) {
            ++position;
            // An item whose object name matches no object node never appears in the tree.
            if (QString::compare(item.ObjectName, object.Key, Qt::CaseInsensitive) != 0)
                continue;
            ReferenceNode child;
            child.Key = NodeKey(item);
            child.Text = item.ItemName;
            child.ImageKey = ItemImageKey(item.ItemType);
            child.ItemPosition = position;
            node.Children.append(std::move(child));
        }
        // Each object's children are sorted before the object joins the top level, which is sorted
        // last.
        SortLevel(node.Children);
        tree.append(std::move(node));
    }
    SortLevel(tree);
    return tree;
}

const ReferenceObject* FindReferenceObject(const QList<ReferenceObject>& objects, const QString& key)
{
    for (const ReferenceObject& object : objects) {
        if (QString::compare(object.Key, key, Qt::CaseInsensitive) == 0)
            return &object;
    }
    return nullptr;
}

const ObjectItem* FindReferenceItem(const ObjectItemList& items, const QString& key)
{
    for (const ObjectItem& item : items) {
        // The node key is rebuilt for each item compared.
        if (QString::compare(NodeKey(item), key, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}
