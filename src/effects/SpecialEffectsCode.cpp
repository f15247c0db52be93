/*
 * Puts a backslash before every backslash and apostrophe, so the text can sit inside a
 * single-quoted script string; for example, It's becomes It\'s.
 */
#include "effects/SpecialEffectsCode.h"

QString EscapeForScriptString(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}
