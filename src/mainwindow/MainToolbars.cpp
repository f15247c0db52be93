/*
 * Builds the main window's toolbars from ToolbarTable and keeps their buttons' enabled states. A
 * fixed holder toolbar carries one strip widget, and the five toolbars are laid out on that strip
 * in two rows. Each place build creates is recorded with its table entry in placed_, in the same
 * order as toolBars. The lookups by number or key and Refresh all read that record.
 * SetDocumentButtons and SetSaveEnabled store a flag and then recompute every button. Right clicks
 * become menuRequested, and stale hover frames are cleared through a deferred settleHover.
 */
#include "mainwindow/MainToolbars.h"

#include "core/DialogRegistry.h"
#include "core/SettingsKeys.h"
#include "mainwindow/FindBox.h"
#include "mainwindow/ToolbarIcons.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHoverEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Creates a fixed toolbar that cannot be moved or floated, showing icons only at
// ToolbarIcons::kSize.
QToolBar* makeToolbar(QWidget* strip, const QString& name)
{
    auto* bar = new QToolBar(name, strip);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(ToolbarIcons::kSize, ToolbarIcons::kSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The strip draws the frame; the toolbars in it keep their room for buttons.
    bar->layout()->setContentsMargins(0, 0, 0, 0);
    // A hidden toolbar keeps its place: the others do not move.
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    return bar;
}

// The keys of settings section "Toolbars" and the toolbars they name.
namespace Toolbars = SettingsKeys::Toolbars;
// Each number is an index into toolBars, in ToolbarTable order. Index 3 (Special Effects) has no
// key, so ToolbarOf, ShowToolbar and RestoreVisibility never reach it.
constexpr std::pair<QLatin1StringView, int> kToolbarKeys[] = {
    {Toolbars::File, 0}, {Toolbars::Format, 1}, {Toolbars::Insert, 2}, {Toolbars::Tools, 4}};

} // namespace

MainToolbars::MainToolbars(QMainWindow* window)
    : QObject(window)
{
    ToolbarIcons::SetUpIconTheme();
    auto* holder = new QToolBar(QStringLiteral("Toolbars"), window);
    holder->setObjectName(StripHolder);
    holder->setMovable(false);
    holder->setFloatable(false);
    holder->toggleViewAction()->setVisible(false);
    holder->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(holder, &QWidget::customContextMenuRequested, this,
            [this, holder](const QPoint& at) { emit menuRequested(holder->mapToGlobal(at)); });
    window->addToolBar(Qt::TopToolBarArea, holder);

    // The strip must exist before build runs. makeToolbar parents each toolbar to it, and the find
    // box's width reads its screen.
    strip = new QWidget(holder);
    strip->setObjectName(Strip);
    strip->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(strip, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { emit menuRequested(strip->mapToGlobal(at)); });
    holder->addWidget(strip);

    for (const ToolbarSpec& spec : ToolbarTable())
        toolBars << build(spec);
    fileToolbar = toolBars.value(0);
    formatToolbar = toolBars.value(1);
    insertToolbar = toolBars.value(2);
    specialEffectsToolbar = toolBars.value(3);
    toolsToolbar = toolBars.value(4);

    // File and Format on the first row; Insert, Special Effects and Tools on the second.
    auto* rows = new QVBoxLayout(strip);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const QList<QToolBar*>& row :
         {QList<QToolBar*>{fileToolbar, formatToolbar}, QList<QToolBar*>{insertToolbar, specialEffectsToolbar, toolsToolbar}}) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        for (QToolBar* bar : row)
            line->addWidget(bar);
        // The stretch keeps each row's toolbars packed to the left edge.
        line->addStretch(1);
        rows->addLayout(line);
    }

    // The Special Effects toolbar: its one button with the caption beside the picture, and no menu.
    specialEffectsToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // PreventContextMenu, unlike NoContextMenu, does not pass the right click on to the strip, so
    // Special Effects raises no menu at all.
    for (QToolBar* bar : toolBars) {
        if (bar == specialEffectsToolbar) {
            bar->setContextMenuPolicy(Qt::PreventContextMenu);
            continue;
        }
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint& at) { emit menuRequested(bar->mapToGlobal(at)); });
    }
    // Only WindowActivate is acted on, to clear hover frames left while another window had the
    // pointer.
    window->installEventFilter(this);
    // Both flags start true, so at first every button is on unless its dialog is unregistered.
    Refresh();
}

// Walks the spec's entries, turns each into an action and records it with its entry. The entry
// pointers point into the table's lists, so the table must stay unchanged while this object lives.
QToolBar* MainToolbars::build(const ToolbarSpec& spec)
{
    QToolBar* bar = makeToolbar(strip, QString::fromLatin1(spec.name));
    QList<Placed> placed;
    for (const ToolbarEntry& entry : spec.entries) {
        QAction* action = nullptr;
        switch (entry.kind) {
        case ToolbarEntry::Separator:
            action = bar->addSeparator();
            action->setText(QStringLiteral("Separator"));
            break;
        case ToolbarEntry::FindBoxPlace: {
            findBox = new FindBox(bar);
            // 1575 twips at 15 twips a pixel, or more on a denser screen.
            const QScreen* screen = strip->screen();
            const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
            // At 96 dpi this gives 1575*96/1440 = 105 pixels, and at 144 dpi 157. Below 96 dpi the
            // max keeps it at 105.
            findBox->setMinimumWidth(static_cast<int>(1575 * std::max(dpi, 96.0) / 1440.0));
            action = bar->addWidget(findBox);
            break;
        }
        case ToolbarEntry::Button: {
            const QString caption = QString::fromUtf8(entry.caption);
            action = bar->addAction(entry.icon ? entry.icon() : QIcon(), caption);
            action->setIconText(caption);
            action->setToolTip(QString::fromUtf8(entry.tooltip));
            // MenuItem matches drop-down items on their data. Button lookups by key read the table
            // entry instead.
            action->setData(QString::fromLatin1(entry.key));
            if (!entry.dialog.isEmpty())
                Dialogs::SetNameOf(action, entry.dialog);
            // A button with no command still settles the hover afterwards.
            connect(action, &QAction::triggered, this, [this, command = entry.command] {
                if (command)
                    command();
                // A window it opened may have taken the pointer meanwhile.
                settleHoverLater();
            });
            if (!entry.menu.isEmpty()) {
                auto* menu = new QMenu(bar);
                for (const ToolbarMenuEntry& item : entry.menu) {
                    const QString key = QString::fromLatin1(item.key);
                    QAction* menuItem = menu->addAction(QString::fromUtf8(item.caption));
                    menuItem->setObjectName(key);
                    menuItem->setData(key);
                    // Each item passes its own key, so one handler can serve every item of a menu.
                    connect(menuItem, &QAction::triggered, this, [command = item.command, key] { command(key); });
                }
                action->setMenu(menu);
                // The button's main part triggers the action, and only its arrow opens the menu.
                if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                    tool->setPopupMode(QToolButton::MenuButtonPopup);
                // The menu took the pointer: the button was never told it left.
                connect(menu, &QMenu::aboutToHide, this, &MainToolbars::settleHoverLater);
            }
            break;
        }
        }
        // Names run "<toolbar>(n)", with n counting every place from 1, separators and the find
        // box included. For example, "tbrFile(3)" is the third place, the same numbering
        // Button(bar, number) uses.
        action->setObjectName(QStringLiteral("%1(%2)").arg(bar->objectName()).arg(placed.size() + 1));
        placed.append({&entry, action});
    }
    // The constructor appends build's results to toolBars in the same order, which keeps placed_
    // parallel to it.
    placed_ << placed;
    return bar;
}

bool MainToolbars::eventFilter(QObject* watched, QEvent* event)
{
    // Back from another window, a menu or another program.
    if (event->type() == QEvent::WindowActivate)
        settleHoverLater();
    // The event is never consumed here.
    return QObject::eventFilter(watched, event);
}

void MainToolbars::settleHoverLater()
{
    // Once the menu or window has gone and the pointer's place is known.
    QTimer::singleShot(0, this, &MainToolbars::settleHover);
}

void MainToolbars::settleHover()
{
    const QPoint pointer = QCursor::pos();
    QWidget* under = QApplication::widgetAt(pointer);
    for (QToolBar* bar : toolBars) {
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            // Skips buttons not flagged as under the mouse and those the pointer really is over,
            // or over a child of. With nothing of the program under the pointer, every flagged
            // button is reset.
            if (!button->underMouse() || (under && (under == button || button->isAncestorOf(under))))
                continue;
            // Told as the pointer's leaving is told, so that the raised frame goes.
            button->setAttribute(Qt::WA_UnderMouse, false);
            // The -1,-1 positions match what a real leave carries.
            QHoverEvent hoverLeave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(pointer), QPointF(-1, -1));
            QCoreApplication::sendEvent(button, &hoverLeave);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(button, &leave);
            button->update();
        }
    }
}

QAction* MainToolbars::Button(QToolBar* bar, int number) const
{
    const qsizetype index = toolBars.indexOf(bar);
    // Numbers start at 1, so number 1 reads element 0. An unknown toolbar, 0, or a number past the
    // last place gives nullptr.
    if (index < 0 || number < 1 || number > placed_[index].size())
        return nullptr;
    return placed_[index][number - 1].action;
}

QAction* MainToolbars::Button(QToolBar* bar, const QString& key) const
{
    const qsizetype index = toolBars.indexOf(bar);
    if (index < 0)
        return nullptr;
    for (const Placed& place : placed_[index])
        if (place.entry->kind == ToolbarEntry::Button && key.compare(QLatin1String(place.entry->key), Qt::CaseInsensitive) == 0)
            return place.action;
    return nullptr;
}

QAction* MainToolbars::MenuItem(QToolBar* bar, const QString& key) const
{
    const qsizetype index = toolBars.indexOf(bar);
    if (index < 0)
        return nullptr;
    // The first match across all the toolbar's drop-down menus wins, in place order.
    for (const Placed& place : placed_[index])
        if (place.action->menu())
            for (QAction* item : place.action->menu()->actions())
                if (item->data().toString().compare(key, Qt::CaseInsensitive) == 0)
                    return item;
    return nullptr;
}

QToolBar* MainToolbars::ToolbarOf(const QString& key) const
{
    // An unknown key gives nullptr.
    for (const auto& [name, index] : kToolbarKeys)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return toolBars.value(index);
    return nullptr;
}

void MainToolbars::ShowToolbar(const QString& key, bool visible)
{
    // An unknown key changes nothing.
    if (QToolBar* bar = ToolbarOf(key))
        bar->setVisible(visible);
}

void MainToolbars::RestoreVisibility()
{
    for (const auto& [key, index] : kToolbarKeys) {
        // This only hides toolbars and never shows one, so a toolbar hidden earlier stays hidden.
        if (!Toolbars::ToolbarShown(key))
            toolBars[index]->setVisible(false);
    }
}

void MainToolbars::SetDocumentButtons(bool on)
{
    documentsOn_ = on;
    // Refresh recomputes every button, not just the ones that need a document.
    Refresh();
}

void MainToolbars::SetSaveEnabled(bool on)
{
    saveOn_ = on;
    Refresh();
}

bool MainToolbars::SaveEnabled() const
{
    // This reads the action's real state, which combines the document flag, the Save flag and the
    // registry. It gives false when there is no Save button.
    const QAction* save = Button(fileToolbar, QStringLiteral("Save"));
    return save && save->isEnabled();
}

void MainToolbars::Refresh()
{
    for (const QList<Placed>& bar : placed_) {
        for (const Placed& place : bar) {
            const ToolbarEntry& entry = *place.entry;
            if (entry.kind != ToolbarEntry::Button)
                continue;
            // For example, Save with documents on but saveOn_ false ends off. A button that needs
            // no document stays on without one, unless its dialog is unregistered.
            bool on = !entry.needsDocument || documentsOn_;
            // This match is exact and letter case counts, unlike the lookups by key.
            if (qstrcmp(entry.key, "Save") == 0)
                on = on && saveOn_;
            if (!entry.dialog.isEmpty())
                on = on && Dialogs::IsRegistered(entry.dialog);
            place.action->setEnabled(on);
        }
    }
}
