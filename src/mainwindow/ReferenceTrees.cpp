/*
 * Builds and runs one side-bar reference page: a two-level tree of objects and their items, with
 * each row's lookup key stored on it, above a description box. BuildTree fills the tree once from
 * the ASP or JavaScript object lists. A click looks the stored key up first among the objects,
 * then among the items, and renders heading, syntax and description as escaped HTML. The clicked
 * item's insert text is kept for a later double-click on the tree's viewport, which the page's
 * event filter catches. LayoutPage places both controls from a layout computed in twips.
 */
#include "mainwindow/ReferenceTrees.h"

#include "core/Insertion.h"
#include "mainwindow/SideBarIcons.h"
#include "mainwindow/SideBarRules.h"

#include <QEvent>
#include <QHeaderView>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {
constexpr float kDescriptionHeight = 1600;   // twips
// Each tree row keeps its lookup key under this role in column 0, so chooseNode never depends on
// the text shown.
constexpr int kKeyRole = Qt::UserRole;
} // namespace

QString ReferenceHintText(bool asp)
{
    // The tree's name appears twice in the hint, e.g. "This ASP Tree lists the major ASP
    // objects...".
    const QString tree = asp ? QStringLiteral("ASP") : QStringLiteral("JavaScript");
    return QStringLiteral("This ") + tree
        + QStringLiteral(" Tree lists the major ") + tree
        + QStringLiteral(" objects as well as their properties, methods and events.  Click on an item for a description.  "
                         "Double-click an item to insert it into your document.");
}

QString ReferenceDescriptionHtml(const QString& heading, const QString& syntax, const QString& description)
{
    // Every part is escaped, so markup inside a description shows as text; pre-wrap keeps its line
    // breaks and tabs in the rendered box.
    return QStringLiteral("<p style=\"white-space:pre-wrap\"><b>") + heading.toHtmlEscaped() + QStringLiteral("</b>")
        + syntax.toHtmlEscaped() + QStringLiteral("<br><br>") + description.toHtmlEscaped() + QStringLiteral("</p>");
}

ReferencePage::ReferencePage(bool asp, QWidget* parent)
    : QWidget(parent)
    , asp_(asp)
{
    tree = new QTreeWidget(this);
    tree->setObjectName(asp ? AspTree : JsTree);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(true);
    tree->setUniformRowHeights(true);
    tree->viewport()->setCursor(Qt::ArrowCursor);
    descriptionBox = new QTextBrowser(this);
    descriptionBox->setObjectName(asp ? AspDescriptionBox : JsDescriptionBox);
    // With link opening off, clicking a link in a description does not move the box away from it.
    descriptionBox->setOpenLinks(false);
    descriptionBox->viewport()->setCursor(Qt::ArrowCursor);
    // Until a node is clicked the box shows the hint as plain text; chooseNode replaces it with
    // HTML.
    descriptionBox->setPlainText(ReferenceHintText(asp));

    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { chooseNode(node); });
    // The filter is on the viewport because a tree's mouse events arrive at its viewport, not at
    // the tree widget itself.
    tree->viewport()->installEventFilter(this);
}

void ReferencePage::BuildTree()
{
    // A filled tree is left as it is, so repeated calls neither duplicate nodes nor raise the
    // build count.
    if (tree->topLevelItemCount() > 0)
        return;
    ++builds_;
    if (asp_)
        items_ = BuildASPobjects();
    else
        items_ = BuildJSobjects();
    // A missing image key gives a null icon from QHash::value, so that node shows no picture.
    const QHash<QString, QIcon> pictures = SideBarIcons::TreeImages();
    const QList<ReferenceObject>& objects = asp_ ? ASPObjectNodes() : JSObjectNodes();
    // The layout gives each level in the order the tree shows it.
    for (const ReferenceNode& object : ReferenceTreeLayout(objects, items_)) {
        auto* node = new QTreeWidgetItem(tree, QStringList{object.Text});
        node->setData(0, kKeyRole, object.Key);
        node->setIcon(0, pictures.value(object.ImageKey));
        // Only two levels are built: each object and its direct children.
        for (const ReferenceNode& item : object.Children) {
            auto* child = new QTreeWidgetItem(node, QStringList{item.Text});
            child->setData(0, kKeyRole, item.Key);
            child->setIcon(0, pictures.value(item.ImageKey));
        }
    }
    tree->collapseAll();
}

void ReferencePage::chooseNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const QString key = node->data(0, kKeyRole).toString();
    QString heading;
    QString syntax;
    QString description;
    // Cleared first, so an object node, or a key found in neither list, leaves nothing to insert
    // on a double-click.
    insertText_.clear();
    // Object keys are tried before item keys; an unknown key shows an empty heading and
    // description.
    if (const ReferenceObject* object = FindReferenceObject(asp_ ? ASPObjectNodes() : JSObjectNodes(), key)) {
        heading = object->Heading;
        description = object->Description;
    } else if (const ObjectItem* item = FindReferenceItem(items_, key)) {
        heading = NodeKey(*item);
        description = item->Description;
        syntax = item->Syntax;
        insertText_ = ::InsertText(*item);
    }
    descriptionBox->setHtml(ReferenceDescriptionHtml(heading, syntax, description));
}

void ReferencePage::insertChosenText()
{
    InsertTagPair(insertText_, QString(), true);
}

bool ReferencePage::eventFilter(QObject* watched, QEvent* event)
{
    // Whatever lies under the pointer, a double-click inserts the last clicked node's text.
    if (watched == tree->viewport() && event->type() == QEvent::MouseButtonDblClick)
        insertChosenText();
    return QWidget::eventFilter(watched, event);
}

void ReferencePage::LayoutPage(int twipsPerPixel)
{
    using SideBarRules::Twips;
    // Pixel sizes go to twips for the layout rules and back again. Integer division truncates,
    // e.g. 1600 twips at 15 twips per pixel gives 106 pixels, and negative results clamp to 0.
    const auto px = [twipsPerPixel](Twips twips) { return std::max(0, static_cast<int>(twips) / twipsPerPixel); };
    const SideBarRules::TreePageLayout layout = SideBarRules::ReferencePageLayout(
        Twips(width() * twipsPerPixel), Twips(height() * twipsPerPixel), kDescriptionHeight);
    tree->setGeometry(0, 0, px(layout.treeWidth), px(layout.treeHeight));
    // The box keeps its fixed description height whatever the page size; only its position and
    // width come from the layout.
    descriptionBox->setGeometry(px(layout.descriptionLeft), px(layout.descriptionTop), px(layout.descriptionWidth),
                             px(kDescriptionHeight));
}
