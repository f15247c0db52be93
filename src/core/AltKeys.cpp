/*
 * Two tests used when routing keys: whether an event is Alt, without Ctrl, with a printable first
 * character, and whether its receiver is one of the standard editing widgets, matched by
 * qobject_cast.
 */
#include "core/AltKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool IsAltWithText(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key.text().isEmpty()
           && key.text().front().isPrint();
}

bool TypesKeysAsText(const QObject* receiver)
{
    return qobject_cast<const QLineEdit*>(receiver) || qobject_cast<const QTextEdit*>(receiver)
           || qobject_cast<const QPlainTextEdit*>(receiver) || qobject_cast<const QComboBox*>(receiver)
           || qobject_cast<const QAbstractSpinBox*>(receiver);
}
