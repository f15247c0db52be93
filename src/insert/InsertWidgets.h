#pragma once
// Small builders the insertion dialogs share.

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QStringList>

namespace InsertWidgets {

template <typename T>
T* named(T* widget, const QString& name, const QString& toolTip = QString())
{
    widget->setObjectName(name);
    if (!toolTip.isEmpty())
        widget->setToolTip(toolTip);
    return widget;
}

// A list whose text may also be typed: what is typed stays as typed (no
// completion from the list, nothing added to it).
inline QComboBox* editableList(QWidget* parent, const QString& name, const QStringList& items,
                               const QString& toolTip = QString())
{
    auto* combo = named(new QComboBox(parent), name, toolTip);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    return combo;
}

inline QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QString& toolTip = QString())
{
    return named(new QLabel(caption, parent), name, toolTip);
}

// The focus back in the active document's text, as every dialog leaves it.
void FocusActiveDocument();


} // namespace InsertWidgets
