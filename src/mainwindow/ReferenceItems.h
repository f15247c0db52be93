#pragma once
// The reference items of the side bar's ASP and JavaScript trees, as plain
// data with no widget. Each item is one property, method or event of an
// object, with the hint that follows its name when it is inserted.
//
// How the trees use it:
//   - BuildASPobjects() and BuildJSobjects() (ASPReferenceData.cpp,
//     JSReferenceData.cpp) give a tree's items in their fixed order: object
//     by object, each with its properties, then its methods, then its events.
//     Call them when the tree is first shown, not at start-up.
//   - ASPObjectNodes() and JSObjectNodes() give the top-level nodes: key and
//     text (capitalised: "String" holds the "string" items), and the heading
//     and description a click on the object node shows.
//   - ReferenceTreeLayout() hangs every item under its object node (object
//     names matched ignoring letter case) and puts each level in the order
//     the tree shows: children sorted, then the top level sorted, both by
//     NodeTextLess. A tree widget can add the nodes as given, unsorted.
//   - A node click finds its object with FindReferenceObject() or its item
//     with FindReferenceItem(), both by node key ignoring letter case; the
//     item's InsertText() is what a double-click then inserts, as is (no tag
//     case applied).
// The texts hold no markup: whatever shows them must escape them.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <deque>

// Item kinds, the values of ObjectItem::ItemType.
namespace ReferenceItemType {
constexpr qint16 Property = 1;
constexpr qint16 Method = 2;
constexpr qint16 Event = 3;
}

// One reference item: a plain record.
struct ObjectItem {
    QString ObjectName;   // as inserted text writes it: "Response", "window", "string"
    qint16 ItemType = 0;  // ReferenceItemType: 1 property, 2 method, 3 event
    QString ItemName;     // may hold a dot or brackets: "Contents.Remove", "frames[]"
    QString Description;  // may be empty
    QString Syntax;       // written after the name on insertion: "(url)", " = number", "=", or empty
};

// The items of one tree, in the order they were added, without keys.
// AspObjectItems and JsObjectItems behave alike.
class ObjectItemList {
public:
    using const_iterator = std::deque<ObjectItem>::const_iterator;

    // Appends a new item and returns it (it stays valid while the list lives).
    ObjectItem& Add(const QString& objectName, qint16 itemType, const QString& itemName,
                     const QString& description, const QString& syntax);
    qsizetype Count() const { return qsizetype(m_items.size()); }
    // The item at a position from 1 to Count(); throws std::out_of_range
    // for any other position.
    const ObjectItem& Item(qsizetype position) const;
    ObjectItem& Item(qsizetype position);

    // Iteration visits the items in the order of adding.
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    std::deque<ObjectItem> m_items;
};

class AspObjectItems : public ObjectItemList {};
class JsObjectItems : public ObjectItemList {};

// The 69 items of the objects of server-side ASP pages.
AspObjectItems BuildASPobjects();
// The 217 items of client-side JavaScript.
JsObjectItems BuildJSobjects();

// A top-level node of a tree.
struct ReferenceObject {
    QString Key;          // also the node's text: "Application", "String"
    QString Heading;      // "Application object"
    QString Description;
};

// The object nodes in the order they are added to the tree.
const QList<ReferenceObject>& ASPObjectNodes();
const QList<ReferenceObject>& JSObjectNodes();

// An item's node key, unique within its tree: "Response.Write",
// "string.length", "Application.Contents.Remove".
QString NodeKey(const ObjectItem& item);
// What a double-click on the item inserts: the node key and the syntax,
// "Response.Buffer = [True|False]", "window.onLoad=".
QString InsertText(const ObjectItem& item);
// The picture of an item's node: "imgMethod", "imgEvent", else "imgProperty".
QString ItemImageKey(qint16 itemType);
// The picture of an object node.
inline constexpr const char* kObjectImageKey = "imgObject";

// The order of the nodes of one level of a tree: alphabetical, letters
// compared without regard to case (texts equal but for case in the order of
// their character codes).
bool NodeTextLess(const QString& a, const QString& b);

// One node of a tree as it shows.
struct ReferenceNode {
    QString Key;
    QString Text;
    QString ImageKey;
    qsizetype ItemPosition = 0;  // the item's position in its list (from 1); 0 for an object node
    QList<ReferenceNode> Children;
};

// The whole tree: the object nodes with their items hung under them, every
// level sorted by NodeTextLess. An item whose object is not among the
// objects is left out.
QList<ReferenceNode> ReferenceTreeLayout(const QList<ReferenceObject>& objects,
                                         const ObjectItemList& items);

// The object node whose key equals the given key ignoring case, or null.
const ReferenceObject* FindReferenceObject(const QList<ReferenceObject>& objects, const QString& key);
// The first item whose node key equals the given key ignoring case, or null.
const ObjectItem* FindReferenceItem(const ObjectItemList& items, const QString& key);
