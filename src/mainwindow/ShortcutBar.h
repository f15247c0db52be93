#pragma once
// The shortcut bar: a grouped item bar. Groups stand in order, each with a
// key, a caption, a display mode (0 large pictures above the captions, 1 small
// pictures beside them) and its items; the items of the current group show
// between its header and the headers of the groups below it. A click on a
// header makes its group the current one; a click on an item reports the
// item's key. Positions of groups and items count from 1.
//
// Each item is a QAction named by its key (its button shows the action), so
// menus' tools such as the dialog catalogue see the bar's items too.

#include <QLatin1StringView>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QToolButton;
class QVBoxLayout;

class ShortcutBar : public QWidget {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView ControlName{"SSListBar1"};

    explicit ShortcutBar(QWidget* parent = nullptr);

    // The pictures of the two image lists by key.
    void SetImageLists(const QHash<QString, QIcon>& large, const QHash<QString, QIcon>& small);

    int GroupCount() const { return static_cast<int>(groups_.size()); }
    // A group inserted at a position from 1 to GroupCount() + 1.
    void AddGroup(int position, const QString& key, const QString& caption);
    void RemoveGroup(int position);
    QString GroupKey(int position) const;
    QString GroupCaption(int position) const;
    void SetDisplayMode(int group, int mode);
    int DisplayMode(int group) const;

    int ItemCount(int group) const;
    // An item inserted at a position from 1 to ItemCount(group) + 1.
    QAction* AddItem(int group, int position, const QString& key, const QString& caption);
    void SetLargeImage(int group, int item, const QString& imageKey);
    void SetSmallImage(int group, int item, const QString& imageKey);
    void ClearItems(int group);
    QAction* Item(int group, int item) const;
    QString ItemKey(int group, int item) const;
    // Every item of every group, group by group.
    QList<QAction*> ItemActions() const;

    int CurrentGroup() const { return current_; }
    QString CurrentGroupKey() const { return GroupKey(current_); }
    // A position that names no group changes nothing.
    void SetCurrentGroup(int position);

    // The header button of a group and the button of an item of the current group.
    QToolButton* GroupButton(int position) const;
    QToolButton* ItemButton(int item) const;

signals:
    void ItemClick(const QString& key);

private:
    struct Entry {
        QAction* action = nullptr;
        QString largeImage;
        QString smallImage;
    };
    struct Group {
        QString key;
        QString caption;
        int mode = 0;
        QList<Entry> items;
    };
    bool validGroup(int position) const { return position >= 1 && position <= groups_.size(); }
    Entry* entry(int group, int item);
    void rebuild();

    QList<Group> groups_;
    int current_ = 0;
    QHash<QString, QIcon> large_;
    QHash<QString, QIcon> small_;
    QVBoxLayout* barLayout = nullptr;
    QList<QToolButton*> headerButtons;
    QList<QToolButton*> itemButtons;
    QWidget* itemArea = nullptr;
};
