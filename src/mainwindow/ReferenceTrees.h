#pragma once
// A reference page of the side bar: the tree of the ASP or JavaScript objects
// with their properties, methods and events, above a box that describes the
// clicked node. The tree is built the first time its page is shown and never
// again; a click on a node shows its description and makes its text the one a
// double-click inserts (object nodes have none).

#include "mainwindow/ReferenceItems.h"

#include <QLatin1StringView>
#include <QWidget>

class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The start-up texts of the description boxes.
QString ReferenceHintText(bool asp);
// What the box shows for a node: the heading in bold directly followed by
// the syntax, an empty line and the description, each escaped.
QString ReferenceDescriptionHtml(const QString& heading, const QString& syntax, const QString& description);

class ReferencePage : public QWidget {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView AspTree{"tvwASPList"};
    static constexpr QLatin1StringView JsTree{"tvwJSList"};
    static constexpr QLatin1StringView AspDescriptionBox{"rtfASPDescription"};
    static constexpr QLatin1StringView JsDescriptionBox{"rtfJSDescription"};

    // The ASP page (tvwASPList, rtfASPDescription) or the JavaScript page
    // (tvwJSList, rtfJSDescription).
    ReferencePage(bool asp, QWidget* parent);

    bool IsAsp() const { return asp_; }
    // Builds the tree unless it holds nodes; how many times it was built.
    void BuildTree();
    int Builds() const { return builds_; }
    const ObjectItemList& Items() const { return items_; }

    // The text a double-click inserts: that of the node clicked last in this tree.
    QString InsertText() const { return insertText_; }

    // The tree above the description box for the page's size in twips.
    void LayoutPage(int twipsPerPixel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The side bar takes drops on the tree and the description box.
    friend class SideBar;

    // A click on a node shows its description and makes its text the one to insert.
    void chooseNode(QTreeWidgetItem* node);
    // A double-click: the chosen node's text goes into the active document.
    void insertChosenText();

    bool asp_;
    ObjectItemList items_;
    QString insertText_;
    int builds_ = 0;

    QTreeWidget* tree = nullptr;
    QTextBrowser* descriptionBox = nullptr;
};
