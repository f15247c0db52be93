// The ASP and JavaScript reference trees of the side bar on a running main
// window: built once when their tab is first shown, a click describes a
// node, a double-click inserts the last clicked item of that tree.

#include "SideBarFixture.h"

#include "core/SettingsStore.h"
#include "editor/NewDocuments.h"
#include "mainwindow/ReferenceTrees.h"

#include <QTextBrowser>
#include <QTextCursor>
#include <QTreeWidget>

using namespace SideBarFixture;

namespace {

// A reference page's tree and description box, found by their object names.
QTreeWidget* treeOf(const ReferencePage& page)
{
    // The same helper serves both pages, because IsAsp picks which object name to look for.
    return Gui::child<QTreeWidget>(page, page.IsAsp() ? ReferencePage::AspTree : ReferencePage::JsTree);
}

QTextBrowser* descriptionOf(const ReferencePage& page)
{
    return Gui::child<QTextBrowser>(page, page.IsAsp() ? ReferencePage::AspDescriptionBox : ReferencePage::JsDescriptionBox);
}

QStringList topLevel(QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

// Both texts are matched exactly and only direct children are searched. An empty item name returns
// the object node itself. The result is null when the object or the item is missing.
QTreeWidgetItem* node(QTreeWidget* tree, const QString& object, const QString& item = QString())
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (top->text(0) != object)
            continue;
        if (item.isEmpty())
            return top;
        for (int c = 0; c < top->childCount(); ++c)
            if (top->child(c)->text(0) == item)
                return top->child(c);
    }
    return nullptr;
}

QPoint pointOf(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // Scrolling first brings the item into view, so the centre of its rectangle lies inside the
    // viewport and a click there reaches it.
    tree->scrollToItem(item);
    return tree->visualItemRect(item).center();
}

void clickNode(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // Mouse events go to the viewport, since that is the widget that receives clicks on tree
    // items.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(tree, item));
}

// The object node clicked, then opened with the Right key; the item clicked.
QTreeWidgetItem* showItem(QTreeWidget* tree, const QString& object, const QString& item)
{
    QTreeWidgetItem* parent = node(tree, object);
    if (!parent)
        return nullptr;
    // The click makes the object node current, so Right acts on it; Right on a closed current node
    // opens it and makes its children clickable.
    clickNode(tree, parent);
    QTest::keyClick(tree, Qt::Key_Right);
    QTreeWidgetItem* child = node(tree, object, item);
    // A missing child is returned as null without any click.
    if (child)
        clickNode(tree, child);
    return child;
}

void doubleClickNode(QTreeWidget* tree, QTreeWidgetItem* item)
{
    const QPoint point = pointOf(tree, item);
    // The single click first makes this node the tree's last clicked item, which the double-click
    // then inserts.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

bool boldAt(QTextBrowser* box, int position)
{
    // charFormat reads the format of the character just before the cursor. For example, position 1
    // tests the first letter, and position 19 in "Response.Redirect(url)" tests the 'u' inside the
    // syntax.
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    return cursor.charFormat().fontWeight() >= QFont::Bold;
}

} // namespace

class TestReferenceTrees : public QObject {
    Q_OBJECT
    MainWindowSession session;

    MainWindow& start(const QString& tagCase = "lower")
    {
        // The tag case is saved before the session starts, so the new window starts with it.
        Settings::Save("Miscellaneous", "TagCase", tagCase);
        return session.start();
    }

private slots:
    void init()
    {
        // Each test starts from reset settings, with these values saved on top, and with the ui
        // record cleared.
        TestEnvironment::current().resetSettings();
        Settings::Save("Miscellaneous", "MainMenuBox", "off");
        Settings::Save("Miscellaneous", "TipOfTheDay", "off");
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        TestEnvironment::current().ui().clear();
    }
    // Stopping the session after every test means each test starts its own window.
    void cleanup() { session.stop(); }

    void builtWhenFirstShownAndOnce()
    {
        MainWindow& window = start();
        ReferencePage& asp = *Gui::child<ReferencePage>(Bar(window), SideBar::AspPage);
        ReferencePage& js = *Gui::child<ReferencePage>(Bar(window), SideBar::JsPage);
        // Before their tabs are shown the trees are empty, while the description boxes already
        // hold their hint text.
        QCOMPARE(treeOf(asp)->topLevelItemCount(), 0);
        QCOMPARE(treeOf(js)->topLevelItemCount(), 0);
        QCOMPARE(descriptionOf(asp)->toPlainText(), ReferenceHintText(true));
        QCOMPARE(descriptionOf(js)->toPlainText(),
                 QString("This JavaScript Tree lists the major JavaScript objects as well as their properties, methods and "
                         "events.  Click on an item for a description.  Double-click an item to insert it into your document."));

        ClickTab(window, "ASP");
        QCOMPARE(Gui::child<QLabel>(Bar(window), SideBar::TitleLabel)->text(), QString(" ASP Tree"));
        QCOMPARE(topLevel(treeOf(asp)),
                 (QStringList{"Application", "ASPError", "ObjectContext", "Request", "Response", "Server", "Session"}));
        QCOMPARE(asp.Items().Count(), 69);
        QCOMPARE(node(treeOf(asp), "Application")->childCount(), 9);
        // Keeping the first node shows that showing the tab again keeps the same items instead of
        // rebuilding them; Builds stays at 1.
        QTreeWidgetItem* first = treeOf(asp)->topLevelItem(0);
        ClickTab(window, "File");
        ClickTab(window, "ASP");
        QCOMPARE(asp.Builds(), 1);
        QCOMPARE(treeOf(asp)->topLevelItem(0), first);
        // Showing the ASP tab never builds the JavaScript tree.
        QCOMPARE(js.Builds(), 0);

        ClickTab(window, "JavaScript");
        QCOMPARE(Gui::child<QLabel>(Bar(window), SideBar::TitleLabel)->text(), QString(" JavaScript Tree"));
        QCOMPARE(topLevel(treeOf(js)), (QStringList{"Array", "Date", "Document", "Form", "History", "Location", "Math",
                                                 "Navigator", "String", "Window"}));
        QCOMPARE(js.Items().Count(), 217);
        QCOMPARE(node(treeOf(js), "Window")->childCount(), 60);
        // Every node starts closed; the children are sorted, told apart by their pictures.
        for (int i = 0; i < treeOf(js)->topLevelItemCount(); ++i)
            QVERIFY(!treeOf(js)->topLevelItem(i)->isExpanded());
        QTreeWidgetItem* math = node(treeOf(js), "Math");
        QCOMPARE(math->child(0)->text(0), QString("abs"));
        // Four different cache keys show that properties, methods, events and objects each have
        // their own icon.
        const qint64 property = node(treeOf(js), "Window", "top")->icon(0).cacheKey();
        const qint64 method = node(treeOf(js), "Window", "alert")->icon(0).cacheKey();
        const qint64 event = node(treeOf(js), "Window", "onLoad")->icon(0).cacheKey();
        const qint64 object = node(treeOf(js), "Window")->icon(0).cacheKey();
        QCOMPARE(QSet<qint64>({property, method, event, object}).size(), 4);
    }

    void aSavedJavaScriptTabBuildsItsTreeAtStartUp()
    {
        // With "4" saved as the side bar tab, the window opens on the JavaScript tab, so that tree
        // is built at start-up and the ASP tree is not.
        Settings::Save("Window", "SideBarTab", "4");
        MainWindow& window = start();
        QCOMPARE(Gui::child<ReferencePage>(Bar(window), SideBar::JsPage)->Builds(), 1);
        QCOMPARE(treeOf(*Gui::child<ReferencePage>(Bar(window), SideBar::JsPage))->topLevelItemCount(), 10);
        QCOMPARE(Gui::child<ReferencePage>(Bar(window), SideBar::AspPage)->Builds(), 0);
        QCOMPARE(Gui::child<QLabel>(Bar(window), SideBar::TitleLabel)->text(), QString(" JavaScript Tree"));
    }

    void doubleClickInsertsTheClickedItem()
    {
        MainWindow& window = start("lower");
        DocumentWindow* form = NewBlankDocument();
        TextControl* box = form->textControl();
        box->setText("ab");
        // The caret sits between 'a' and 'b', so each insert lands there and leaves the caret
        // after the inserted text. That is why later inserts follow one another before 'b'.
        box->setSelStart(1);
        ClickTab(window, "ASP");
        QTreeWidget* asp = treeOf(*Gui::child<ReferencePage>(Bar(window), SideBar::AspPage));
        QTreeWidgetItem* redirect = showItem(asp, "Response", "Redirect");
        QVERIFY(redirect);
        QTextBrowser* description = descriptionOf(*Gui::child<ReferencePage>(Bar(window), SideBar::AspPage));
        // The description holds the inserted text, then a blank line, then the item's description.
        QCOMPARE(description->toPlainText(),
                 QString("Response.Redirect(url)\n\n") + FindReferenceItem(Gui::child<ReferencePage>(Bar(window), SideBar::AspPage)->Items(), "Response.Redirect")->Description);
        // Position 1 reads the first 'R' of the bold heading.
        QVERIFY(boldAt(description, 1));
        QVERIFY(!boldAt(description, 19));   // the syntax is plain
        doubleClickNode(asp, redirect);
        QCOMPARE(box->Text(), QString("aResponse.Redirect(url)b"));

        ClickTab(window, "JavaScript");
        QTreeWidget* js = treeOf(*Gui::child<ReferencePage>(Bar(window), SideBar::JsPage));
        QTreeWidgetItem* pow = showItem(js, "Math", "pow");
        doubleClickNode(js, pow);
        QCOMPARE(box->Text(), QString("aResponse.Redirect(url)Math.pow(value1, value2)b"));

        // A click in one tree leaves what the other inserts; a double-click
        // anywhere in a tree inserts its last clicked item.
        showItem(js, "String", "length");
        ClickTab(window, "ASP");
        // The double-click hits a point near the bottom left of the viewport, not the clicked
        // node. It still inserts Response.Redirect(url), the ASP tree's last clicked item, and not
        // string.length clicked in the other tree.
        QTest::mouseDClick(asp->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, asp->viewport()->height() - 3));
        QCOMPARE(box->Text(), QString("aResponse.Redirect(url)Math.pow(value1, value2)Response.Redirect(url)b"));
        ClickTab(window, "JavaScript");
        QTest::mouseDClick(js->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, js->viewport()->height() - 3));
        QCOMPARE(box->Text(), QString("aResponse.Redirect(url)Math.pow(value1, value2)Response.Redirect(url)string.lengthb"));
    }

    void anObjectNodeDescribesItselfAndInsertsNothing()
    {
        MainWindow& window = start("upper");
        DocumentWindow* form = NewBlankDocument();
        form->textControl()->setText("ab");
        ClickTab(window, "ASP");
        QTreeWidget* asp = treeOf(*Gui::child<ReferencePage>(Bar(window), SideBar::AspPage));
        // Request.Item has an empty description, so only its inserted text shows.
        showItem(asp, "Request", "Item");
        QCOMPARE(descriptionOf(*Gui::child<ReferencePage>(Bar(window), SideBar::AspPage))->toPlainText().trimmed(), QString("Request.Item"));
        QTreeWidgetItem* application = node(asp, "Application");
        clickNode(asp, application);
        QTextBrowser* description = descriptionOf(*Gui::child<ReferencePage>(Bar(window), SideBar::AspPage));
        QCOMPARE(description->toPlainText(),
                 QString("Application object\n\nThis object is used to maintain state and global information in the Web server."));
        QVERIFY(boldAt(description, 3));
        QVERIFY(!boldAt(description, 25));
        // Double-clicking an object node leaves the document text as "ab".
        doubleClickNode(asp, application);
        QCOMPARE(form->textControl()->Text(), QString("ab"));
        // A double-click opens an object node, as a tree does.
        QVERIFY(application->isExpanded());
    }

    void textsAreShownAsText()
    {
        // The arguments are name, syntax and description. Characters such as '<', '&' and '"' must
        // come back as literal text rather than markup, so "A<b>" shows as written instead of
        // starting bold.
        const QString html = ReferenceDescriptionHtml("A<b>", " = [x|y]", "1 < 2 & \"3\"");
        QTextBrowser box;
        box.setHtml(html);
        QCOMPARE(box.toPlainText(), QString("A<b> = [x|y]\n\n1 < 2 & \"3\""));
    }

    void dropsResizeTheSideBar()
    {
        // The pixel x of a drop times twips per pixel gives the new width. For example, if tpp
        // were 15, a drop at x 200 would give 3000.
        Settings::Save("Miscellaneous", "AlignFileListLeft", "1");
        MainWindow& window = start();
        ClickTab(window, "ASP");
        const int tpp = window.TwipsPerPixel();
        // On a tree only the splitter bar counts; on a description box anything.
        QVERIFY(Drop(treeOf(*Gui::child<ReferencePage>(Bar(window), SideBar::AspPage)), QPoint(200, 20), SideBarRules::kVsplitter));
        QCOMPARE(Bar(window).Width(), float(200 * tpp));
        // The drop is accepted, but on a tree a kErrorTitle drag leaves the width at its last
        // value.
        QVERIFY(Drop(treeOf(*Gui::child<ReferencePage>(Bar(window), SideBar::AspPage)), QPoint(150, 20), SideBarRules::kErrorTitle));
        QCOMPARE(Bar(window).Width(), float(200 * tpp));
        // On a description box a file drag resizes too, here to 140 pixels.
        QVERIFY(Drop(descriptionOf(*Gui::child<ReferencePage>(Bar(window), SideBar::AspPage)), QPoint(140, 10), SideBarRules::kFileDrag));
        QCOMPARE(Bar(window).Width(), float(140 * tpp));
    }
};

CORVANE_TEST_MAIN(TestReferenceTrees)
#include "test_referencetrees.moc"
