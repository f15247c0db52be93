// The ASP and JavaScript reference data behind the side bar's trees: the
// items per object and kind, their order, node keys, exact names, hints and
// descriptions, and the shape of the trees built from them.

#include "TestEnvironment.h"

#include "mainwindow/ReferenceItems.h"

#include <QSet>
#include <QtTest>

#include <stdexcept>

namespace {

// Both lists are built on the first call, because both static declarations are passed before the
// choice. They then live until the program exits, so every test shares the same two lists and the
// returned reference stays valid. Only the exact text "ASP" picks the ASP list; any other text,
// "JS" included, gets the JavaScript list.
const ObjectItemList& Items(const QString& set)
{
    static const AspObjectItems asp = BuildASPobjects();
    static const JsObjectItems js = BuildJSobjects();
    if (set == "ASP")
        return asp;
    return js;
}

// Chooses between the two object lists by the same rule as Items, so a set name gets matching
// items and objects.
const QList<ReferenceObject>& Objects(const QString& set)
{
    return set == "ASP" ? ASPObjectNodes() : JSObjectNodes();
}

// Keeps the nodes' order, so comparing the result with a list also checks the order.
QStringList Texts(const QList<ReferenceNode>& nodes)
{
    QStringList texts;
    for (const ReferenceNode& node : nodes)
        texts << node.Text;
    return texts;
}

// Matches the text exactly, letter case included, and returns the first match. The pointer points
// into the given list, so it is only valid while that list lives. It is null when no node matches.
const ReferenceNode* Child(const QList<ReferenceNode>& nodes, const QString& text)
{
    for (const ReferenceNode& node : nodes) {
        if (node.Text == text)
            return &node;
    }
    return nullptr;
}

} // namespace

// Each slot that has a _data companion runs once per row of that table, and QFETCH reads the row's
// columns by name.
class TestReferenceData : public QObject {
    Q_OBJECT

private slots:
    // The items of each object and kind, as the reference lists them.
    void counts_data()
    {
        // The three count columns follow ItemType: 1 is a property, 2 a method and 3 an event, as
        // the indices of found in counts show.
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("properties");
        QTest::addColumn<int>("methods");
        QTest::addColumn<int>("events");
        // The counts add up to the tree sizes checked in treeLayout. For example, Application has
        // 3 + 4 + 2 = 9 children and window has 25 + 28 + 7 = 60.
        QTest::newRow("Application") << "ASP" << "Application" << 3 << 4 << 2;
        QTest::newRow("ASPError") << "ASP" << "ASPError" << 9 << 0 << 0;
        QTest::newRow("Request") << "ASP" << "Request" << 7 << 1 << 0;
        QTest::newRow("Response") << "ASP" << "Response" << 10 << 8 << 0;
        QTest::newRow("Server") << "ASP" << "Server" << 1 << 8 << 0;
        QTest::newRow("Session") << "ASP" << "Session" << 7 << 3 << 2;
        QTest::newRow("ObjectContext") << "ASP" << "ObjectContext" << 0 << 2 << 2;
        // Object names are matched exactly. So the JavaScript rows use the stored lower-case names
        // "string" and "window", not the capitalised tree texts.
        QTest::newRow("string") << "JS" << "string" << 2 << 28 << 0;
        QTest::newRow("Math") << "JS" << "Math" << 8 << 18 << 0;
        QTest::newRow("Date") << "JS" << "Date" << 0 << 21 << 0;
        QTest::newRow("window") << "JS" << "window" << 25 << 28 << 7;
        QTest::newRow("document") << "JS" << "document" << 19 << 10 << 0;
        QTest::newRow("location") << "JS" << "location" << 8 << 3 << 0;
        QTest::newRow("history") << "JS" << "history" << 4 << 3 << 0;
        QTest::newRow("navigator") << "JS" << "navigator" << 8 << 2 << 0;
        QTest::newRow("Array") << "JS" << "Array" << 2 << 9 << 0;
        QTest::newRow("Form") << "JS" << "Form" << 7 << 3 << 2;
    }
    void counts()
    {
        QFETCH(QString, set);
        QFETCH(QString, object);
        QFETCH(int, properties);
        QFETCH(int, methods);
        QFETCH(int, events);
        // There are four slots so that ItemType 1 to 3 can index directly; slot 0 stays unused.
        // The range check runs before the increment, so a bad type fails the test instead of
        // writing outside the array.
        int found[4] = {0, 0, 0, 0};
        for (const ObjectItem& item : Items(set)) {
            if (item.ObjectName == object) {
                QVERIFY2(item.ItemType >= 1 && item.ItemType <= 3, qPrintable(NodeKey(item)));
                ++found[item.ItemType];
            }
        }
        // An object with no items of a kind must count 0. For example, ASPError has no methods or
        // events.
        QCOMPARE(found[1], properties);
        QCOMPARE(found[2], methods);
        QCOMPARE(found[3], events);
    }

    // The totals, and the order of adding: object after object in the order
    // of the count table, each with its properties, then methods, then events.
    void totalsAndOrder_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("perKind");
        QTest::addColumn<QStringList>("objects");
        // The totals are the column sums of the count table. For ASP, properties are
        // 3+9+7+10+1+7+0 = 37, methods 4+0+1+8+8+3+2 = 26, events 2+0+0+0+0+2+2 = 6, and 37 + 26 +
        // 6 = 69. For JavaScript they are 83 + 125 + 9 = 217.
        QTest::newRow("ASP") << "ASP" << 69 << QList<int>{37, 26, 6}
                             << QStringList{"Application", "ASPError", "Request", "Response", "Server", "Session",
                                            "ObjectContext"};
        QTest::newRow("JS") << "JS" << 217 << QList<int>{83, 125, 9}
                            << QStringList{"string", "Math", "Date", "window", "document", "location", "history",
                                           "navigator", "Array", "Form"};
    }
    void totalsAndOrder()
    {
        QFETCH(QString, set);
        QFETCH(int, total);
        QFETCH(QList<int>, perKind);
        QFETCH(QStringList, objects);
        const ObjectItemList& items = Items(set);
        QCOMPARE(items.Count(), total);

        // Slots are indexed by ItemType - 1, so properties, methods and events fill slots 0, 1 and
        // 2.
        QList<int> kinds{0, 0, 0};
        QStringList runs;
        qint16 lastType = 0;
        for (const ObjectItem& item : items) {
            ++kinds[item.ItemType - 1];
            // A new run starts whenever the object name changes. If an object's items were split
            // into two places, it would appear twice in runs and the comparison would fail, so
            // this also proves each object's items sit together.
            if (runs.isEmpty() || runs.last() != item.ObjectName) {
                runs << item.ObjectName;
                // Resetting at each new object lets the next object start again from properties.
                lastType = 0;
            }
            // Within one object the kind may stay the same or rise, but never fall. For example,
            // property, method, method, event passes, while method then property fails.
            QVERIFY2(item.ItemType >= lastType, qPrintable(NodeKey(item)));
            lastType = item.ItemType;
        }
        QCOMPARE(kinds, perKind);
        QCOMPARE(runs, objects);
    }

    // Every node key of a tree, object nodes included, is unique, even
    // ignoring letter case (a node click looks keys up that way).
    void nodeKeysUnique_data()
    {
        QTest::addColumn<QString>("set");
        QTest::newRow("ASP") << "ASP";
        QTest::newRow("JS") << "JS";
    }
    void nodeKeysUnique()
    {
        QFETCH(QString, set);
        // Object keys and item keys share one set of lower-cased keys. So an item key that equals
        // an object key, or differs from another key only in letter case, fails too.
        QSet<QString> keys;
        for (const ReferenceObject& object : Objects(set)) {
            QVERIFY2(!keys.contains(object.Key.toLower()), qPrintable(object.Key));
            keys.insert(object.Key.toLower());
        }
        for (const ObjectItem& item : Items(set)) {
            const QString key = NodeKey(item).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(NodeKey(item)));
            keys.insert(key);
        }
        // The final size must equal the number of object nodes plus the number of items, for
        // example 7 + 69 = 76 for ASP.
        QCOMPARE(keys.size(), Objects(set).size() + Items(set).Count());
    }

    // Names, hints, inserted texts and the descriptions the reference gives.
    // A null description is one of our own wording and is not compared.
    void exactTexts_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("description");
        // ours is a null QString. A literal "" in a row becomes an empty string that is not null,
        // so rows with "" still compare and demand an empty description, while rows with ours skip
        // the comparison.
        const QString ours;
        // The inserted text is the key followed by the syntax. For example, "Response.Redirect"
        // plus "(url)" gives "Response.Redirect(url)", and "Form.onSubmit" plus "=" gives
        // "Form.onSubmit=".
        QTest::newRow("Response.Redirect") << "ASP" << "Response.Redirect" << 2 << "(url)"
                                           << "Response.Redirect(url)" << ours;
        QTest::newRow("Math.pow") << "JS" << "Math.pow" << 2 << "(value1, value2)" << "Math.pow(value1, value2)"
                                  << ours;
        QTest::newRow("document.write") << "JS" << "document.write" << 2 << "('string1' [, 'string2'] ...)"
                                        << "document.write('string1' [, 'string2'] ...)" << ours;
        QTest::newRow("navigator.javaEnabled") << "JS" << "navigator.javaEnabled" << 2 << "()"
                                               << "navigator.javaEnabled()" << ours;
        QTest::newRow("ObjectContext.OnTransactionAbort")
            << "ASP" << "ObjectContext.OnTransactionAbort" << 3 << "" << "ObjectContext.OnTransactionAbort" << ours;
        QTest::newRow("Application.Contents.Remove") << "ASP" << "Application.Contents.Remove" << 2
                                                     << "(Item or Index)"
                                                     << "Application.Contents.Remove(Item or Index)" << ours;
        QTest::newRow("Application.onStart") << "ASP" << "Application.onStart" << 3 << "" << "Application.onStart"
                                             << ours;
        QTest::newRow("Response.Cookies") << "ASP" << "Response.Cookies" << 1 << "(cookie name) = value"
                                          << "Response.Cookies(cookie name) = value" << ours;
        // The syntax is compared character for character, so the doubled blank here and the
        // bracket layout of window.find must stay exactly as stored.
        QTest::newRow("string.indexOf two blanks") << "JS" << "string.indexOf" << 2 << "(searchString  [, startIndex])"
                                                   << "string.indexOf(searchString  [, startIndex])" << ours;
        QTest::newRow("window.find unbalanced") << "JS" << "window.find" << 2
                                                << "('searchString [, blnMatchCase, blnSearchUp]])"
                                                << "window.find('searchString [, blnMatchCase, blnSearchUp]])"
                                                << ours;
        // An item name may carry brackets, and the key keeps them.
        QTest::newRow("window.frames[]") << "JS" << "window.frames[]" << 1 << "" << "window.frames[]" << ours;
        QTest::newRow("history.go") << "JS" << "history.go" << 2 << "(relativeNumber | 'URL')"
                                    << "history.go(relativeNumber | 'URL')" << ours;
        QTest::newRow("Form.onSubmit") << "JS" << "Form.onSubmit" << 3 << "=" << "Form.onSubmit=" << ours;

        // A syntax may begin with a blank, which the inserted text keeps: "Response.Buffer" plus "
        // = [True|False]".
        QTest::newRow("Response.Buffer")
            << "ASP" << "Response.Buffer" << 1 << " = [True|False]" << "Response.Buffer = [True|False]"
            << "This property determines whether to buffer the output or not. When the output is buffered, the "
               "server will not send the response until all server scripts have been processed, or until the "
               "script calls the Flush or End method.";
        QTest::newRow("Response.Write") << "ASP" << "Response.Write" << 2 << "(string)" << "Response.Write(string)"
                                        << "This method writes the string value to the data stream.";
        QTest::newRow("Session.onStart")
            << "ASP" << "Session.onStart" << 3 << "" << "Session.onStart"
            << "This event occurs when the session begins and will execute a script in the Global.asa file.";
        // These three rows are the only items with an empty description, the same three that
        // descriptions exempts.
        QTest::newRow("Application.Value") << "ASP" << "Application.Value" << 1 << "" << "Application.Value" << "";
        QTest::newRow("Request.Item") << "ASP" << "Request.Item" << 1 << "" << "Request.Item" << "";
        QTest::newRow("Session.Value") << "ASP" << "Session.Value" << 1 << "" << "Session.Value" << "";
        QTest::newRow("string.length")
            << "JS" << "string.length" << 1 << "" << "string.length"
            << "This property represents an integer count of the number of characters in the string.";
        QTest::newRow("window.open") << "JS" << "window.open" << 2 << "('URL', 'windowName' [, 'features'])"
                                     << "window.open('URL', 'windowName' [, 'features'])"
                                     << "This method opens a new browser window.";
        QTest::newRow("window.onLoad")
            << "JS" << "window.onLoad" << 3 << "=" << "window.onLoad="
            << "This event occurs when the Web page has completed loading (after all images have loaded).";
        QTest::newRow("Array.length") << "JS" << "Array.length" << 1 << "" << "Array.length"
                                      << "This property returns the number of items in the array.";
    }
    void exactTexts()
    {
        QFETCH(QString, set);
        QFETCH(QString, key);
        QFETCH(int, type);
        QFETCH(QString, syntax);
        QFETCH(QString, inserted);
        QFETCH(QString, description);
        // The lookup goes by key. QVERIFY returns from the test on a null result, so the
        // dereferences below only run on a found item.
        const ObjectItem* item = FindReferenceItem(Items(set), key);
        QVERIFY(item);
        // The lookup ignores letter case, so this comparison pins the stored case of the key.
        QCOMPARE(NodeKey(*item), key);
        QCOMPARE(int(item->ItemType), type);
        QCOMPARE(item->Syntax, syntax);
        QCOMPARE(InsertText(*item), inserted);
        // Rows marked ours skip only the description; the name, type, syntax and inserted text are
        // still compared.
        if (!description.isNull())
            QCOMPARE(item->Description, description);
    }

    // Every description other than the three left empty says what its item
    // is, opening as its kind does, and ends a sentence.
    void descriptions_data()
    {
        QTest::addColumn<QString>("set");
        QTest::newRow("ASP") << "ASP";
        QTest::newRow("JS") << "JS";
    }
    void descriptions()
    {
        QFETCH(QString, set);
        // These three keys are the only ones allowed an empty description, and they must be empty.
        const QSet<QString> empty{"Application.Value", "Request.Item", "Session.Value"};
        // The openings are indexed by ItemType - 1, like the kinds in totalsAndOrder.
        const QString openings[] = {"This property ", "This method ", "This event "};
        for (const ObjectItem& item : Items(set)) {
            const QString key = NodeKey(item);
            if (empty.contains(key)) {
                QVERIFY2(item.Description.isEmpty(), qPrintable(key));
                continue;
            }
            QVERIFY2(item.Description.startsWith(openings[item.ItemType - 1]), qPrintable(key));
            QVERIFY2(item.Description.endsWith('.'), qPrintable(key));
            QVERIFY2(!item.Description.contains('<') && !item.Description.contains('{')
                         && !item.Description.contains('\\'),
                     qPrintable(key));
        }
        for (const ReferenceObject& object : Objects(set)) {
            // The heading is the key plus " object". For example, key "Window" gives "Window
            // object", which lookups also reads back.
            QCOMPARE(object.Heading, object.Key + " object");
            QVERIFY(object.Description.startsWith("This object "));
        }
    }

    // The trees: the top level sorted, every item once under its object
    // (matched ignoring case), each level sorted ignoring case.
    void treeLayout_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QStringList>("topLevel");
        QTest::addColumn<QList<int>>("children");
        // The top level is sorted ignoring case. That is why "Application" comes before
        // "ASPError": comparing "app" with "asp", 'p' is before 's'. A plain code-point order
        // would put the capital 'S' first.
        QTest::newRow("ASP") << "ASP"
                             << QStringList{"Application", "ASPError", "ObjectContext", "Request", "Response",
                                            "Server", "Session"}
                             << QList<int>{9, 9, 4, 8, 18, 9, 12};
        QTest::newRow("JS") << "JS"
                            << QStringList{"Array", "Date", "Document", "Form", "History", "Location", "Math",
                                           "Navigator", "String", "Window"}
                            << QList<int>{11, 21, 29, 12, 7, 11, 26, 10, 30, 60};
    }
    void treeLayout()
    {
        QFETCH(QString, set);
        QFETCH(QStringList, topLevel);
        QFETCH(QList<int>, children);
        const ObjectItemList& items = Items(set);
        const QList<ReferenceNode> tree = ReferenceTreeLayout(Objects(set), items);
        QCOMPARE(Texts(tree), topLevel);

        // The set of positions collects every child's ItemPosition. Its final size equals the item
        // count, so no two children share an item and none is left out.
        QSet<qsizetype> positions;
        for (qsizetype i = 0; i < tree.size(); ++i) {
            const ReferenceNode& object = tree[i];
            QCOMPARE(object.Key, object.Text);
            QCOMPARE(object.ImageKey, QString("imgObject"));
            // Object nodes use position 0, which no item has, since collection positions start at
            // 1.
            QCOMPARE(object.ItemPosition, 0);
            QCOMPARE(object.Children.size(), children[i]);
            for (qsizetype c = 0; c < object.Children.size(); ++c) {
                const ReferenceNode& node = object.Children[c];
                // Item throws std::out_of_range for a position outside 1 to Count, which also
                // fails the test.
                const ObjectItem& item = items.Item(node.ItemPosition);
                QCOMPARE(node.Key, NodeKey(item));
                QCOMPARE(node.Text, item.ItemName);
                QCOMPARE(item.ObjectName.toLower(), object.Key.toLower());
                // NodeTextLess is a strict less-than, so two children with the same text under one
                // object would fail here.
                if (c > 0)
                    QVERIFY2(NodeTextLess(object.Children[c - 1].Text, node.Text), qPrintable(node.Key));
                positions.insert(node.ItemPosition);
            }
        }
        QCOMPARE(positions.size(), items.Count());
    }

    // Mixed letter case sorts as one alphabet; pictures follow the kind.
    void childOrderAndPictures()
    {
        const QList<ReferenceNode> asp = ReferenceTreeLayout(ASPObjectNodes(), Items("ASP"));
        const ReferenceNode* application = Child(asp, "Application");
        QVERIFY(application);
        // "Contents.Remove" sorts before "Contents.RemoveAll" because it is a prefix of it.
        // "Lock", "onEnd", "onStart", "StaticObjects" and "Unlock" interleave as if they were all
        // one case.
        QCOMPARE(Texts(application->Children),
                 (QStringList{"Contents", "Contents.Remove", "Contents.RemoveAll", "Lock", "onEnd", "onStart",
                              "StaticObjects", "Unlock", "Value"}));
        // The node text drops the object name, but the key keeps the full dotted name.
        QCOMPARE(Child(application->Children, "Contents.Remove")->Key, QString("Application.Contents.Remove"));

        const QList<ReferenceNode> js = ReferenceTreeLayout(JSObjectNodes(), Items("JS"));
        const ReferenceNode* math = Child(js, "Math");
        QVERIFY(math);
        // "E" falls between "cos" and "exp" because, ignoring case, "e" sorts before "exp" as its
        // prefix.
        QCOMPARE(Texts(math->Children).mid(0, 10),
                 (QStringList{"abs", "acos", "asin", "atan", "atan2", "ceil", "cos", "E", "exp", "floor"}));
        const ReferenceNode* string = Child(js, "String");
        QVERIFY(string);
        // The child under the capitalised "String" node keeps the stored lower-case key.
        QCOMPARE(Child(string->Children, "length")->Key, QString("string.length"));

        const ReferenceNode* window = Child(js, "Window");
        QVERIFY(window);
        QCOMPARE(Child(window->Children, "top")->ImageKey, QString("imgProperty"));
        QCOMPARE(Child(window->Children, "alert")->ImageKey, QString("imgMethod"));
        QCOMPARE(Child(window->Children, "onLoad")->ImageKey, QString("imgEvent"));
        // Kind 0 gets the property picture too.
        QCOMPARE(ItemImageKey(0), QString("imgProperty"));
    }

    // A node click looks up its key ignoring case; an unknown key finds
    // nothing.
    void lookups()
    {
        // An upper-case key still finds the item, and the inserted text keeps the stored lower
        // case.
        const ObjectItem* item = FindReferenceItem(Items("JS"), "STRING.LENGTH");
        QVERIFY(item);
        QCOMPARE(InsertText(*item), QString("string.length"));
        // "String" is an object key, not an item key, so the item lookup does not find it.
        QVERIFY(!FindReferenceItem(Items("JS"), "String"));
        QVERIFY(!FindReferenceItem(Items("ASP"), "Response.Nothing"));

        const ReferenceObject* window = FindReferenceObject(JSObjectNodes(), "window");
        QVERIFY(window);
        QCOMPARE(window->Heading, QString("Window object"));
        QCOMPARE(window->Description, QString("This object represents an open window in the browser."));
        // An item key does not find an object.
        QVERIFY(!FindReferenceObject(ASPObjectNodes(), "Response.Write"));
    }

    // The collections number their items from 1 and keep the order of adding.
    void collection()
    {
        // A new collection starts empty.
        AspObjectItems items;
        QCOMPARE(items.Count(), 0);
        // Add takes the object, type, name, description and syntax in that order, as the checks
        // below show, and returns a reference to the stored item.
        ObjectItem& added = items.Add("Response", 2, "Write", "Writes.", "(string)");
        QCOMPARE(added.ObjectName, QString("Response"));
        QCOMPARE(added.Syntax, QString("(string)"));
        items.Add("Request", 1, "Form", "", "");
        QCOMPARE(items.Count(), 2);
        QCOMPARE(items.Item(1).ItemName, QString("Write"));
        QCOMPARE(items.Item(1).Description, QString("Writes."));
        QCOMPARE(items.Item(2).ItemName, QString("Form"));
        // Item(1) returns the very object that Add returned, not a copy.
        QCOMPARE(&items.Item(1), &added);
        // Valid positions run from 1 to Count, so 0 and Count + 1 both throw.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, items.Item(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, items.Item(3));

        QStringList order;
        // Range-for walks the items in the order they were added.
        for (const ObjectItem& item : items)
            order << NodeKey(item);
        QCOMPARE(order, (QStringList{"Response.Write", "Request.Form"}));
    }
};

CORVANE_TEST_MAIN(TestReferenceData)
#include "test_referencedata.moc"
