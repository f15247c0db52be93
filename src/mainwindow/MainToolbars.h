#pragma once
// The main window's five toolbars on the strip at its top, with the find box.
//
// One table (ToolbarTable, mainwindow/ToolbarButtons.cpp) gives every
// button's key, caption, tooltip, picture, the dialog or command it opens and
// what it does; this class builds the toolbars from it and keeps the buttons'
// states: a button is on when documents allow it (the buttons that need a
// document follow whether one is open; Save follows whether the active
// document is modified) and the dialog or command it opens is registered.

#include <QLatin1StringView>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class FindBox;
class QAction;
class QMainWindow;
class QPoint;
class QToolBar;
class QWidget;

// An item of a button's drop-down menu.
struct ToolbarMenuEntry {
    const char* key;
    const char* caption;
    void (*command)(const QString& key);
};

// A place on a toolbar: a button, a separator, or the find box.
struct ToolbarEntry {
    enum Kind { Button, Separator, FindBoxPlace };
    Kind kind = Button;
    const char* key = "";          // the button's key: lookups, settings, the drop-down's handler
    const char* caption = "";      // UTF-8
    const char* tooltip = "";
    QIcon (*icon)() = nullptr;
    QString dialog;                // the registered dialog or command it opens, or empty
    bool needsDocument = true;
    std::function<void()> command;
    QList<ToolbarMenuEntry> menu;  // a drop-down menu beside the button
};

struct ToolbarSpec {
    const char* name;              // the toolbar's object name
    QList<ToolbarEntry> entries;
};

// The toolbars in order: tbrFile, tbrFormat, tbrInsert, tbrSpecialEffects, tbrTools.
const QList<ToolbarSpec>& ToolbarTable();

class MainToolbars : public QObject {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView FileToolbar{"tbrFile"};
    static constexpr QLatin1StringView FormatToolbar{"tbrFormat"};
    static constexpr QLatin1StringView InsertToolbar{"tbrInsert"};
    static constexpr QLatin1StringView SpecialEffectsToolbar{"tbrSpecialEffects"};
    static constexpr QLatin1StringView ToolsToolbar{"tbrTools"};
    static constexpr QLatin1StringView StripHolder{"ToolbarStripHolder"};
    static constexpr QLatin1StringView Strip{"Picture1"};

    explicit MainToolbars(QMainWindow* window);

    // The find box among the toolbars.
    FindBox& Find() const { return *findBox; }

    // A button by its number (from 1, separators and the find box's place
    // counted) or by its key (letter case ignored); an item of a button's
    // drop-down menu by its key.
    QAction* Button(QToolBar* bar, int number) const;
    QAction* Button(QToolBar* bar, const QString& key) const;
    QAction* MenuItem(QToolBar* bar, const QString& key) const;
    QList<QToolBar*> Toolbars() const { return toolBars; }

    // The toolbar that a key of settings section "Toolbars" names ("File",
    // "Format", "Insert", "Tools"), shown or hidden; hidden ones keep their place.
    QToolBar* ToolbarOf(const QString& key) const;
    void ShowToolbar(const QString& key, bool visible);
    // Start-up: the toolbars switched off in the settings stay hidden.
    void RestoreVisibility();

    void SetDocumentButtons(bool on);
    bool DocumentButtonsOn() const { return documentsOn_; }
    void SetSaveEnabled(bool on);
    bool SaveEnabled() const;
    // Enables every button as documents, the Save state and the registry allow.
    void Refresh();

signals:
    // A right click on the strip or a toolbar other than Special Effects.
    void menuRequested(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        const ToolbarEntry* entry;
        QAction* action;
    };
    QToolBar* build(const ToolbarSpec& spec);
    // A button left "under the mouse" after a drop-down menu, a window it
    // opened or another program took the pointer (the leaving was told to
    // them, not to the button) keeps its raised frame until the pointer
    // passes over it again: it is told that the pointer has left. After a
    // button's command, when its menu closes and when the main window is
    // active again.
    void settleHoverLater();
    void settleHover();

    QList<QToolBar*> toolBars;
    QList<QList<Placed>> placed_;   // parallel to toolBars
    bool documentsOn_ = true;
    bool saveOn_ = true;

    QWidget* strip = nullptr;   // the strip that holds the toolbars
    QToolBar* fileToolbar = nullptr;
    QToolBar* formatToolbar = nullptr;
    QToolBar* insertToolbar = nullptr;
    QToolBar* specialEffectsToolbar = nullptr;
    QToolBar* toolsToolbar = nullptr;
    FindBox* findBox = nullptr;
};
