#include "effects/JumpMenuCode.h"

#include "core/Insertion.h"

namespace {
// The window a target word names ("self", "parent", "top", with or without
// the "_" of the HTML target names), or nothing for the name of a frame.
QString windowOfTarget(const QString& target)
{
    const QString word = target.startsWith(u'_') ? target.mid(1) : target;
    if (word == QLatin1String("self"))
        return QStringLiteral("window");
    if (word == QLatin1String("parent"))
        return QStringLiteral("window.parent");
    if (word == QLatin1String("top"))
        return QStringLiteral("window.top");
    return QString();
}
} // namespace

QString JumpMenuURL(const QString& typed)
{
    if (typed.left(4).toLower() == QLatin1String("www."))
        return QStringLiteral("http://") + typed;
    return typed;
}

QString JumpMenuTarget(const QString& boxText)
{
    return boxText.trimmed().isEmpty() ? QStringLiteral("self") : boxText;
}

EffectCode JumpMenuCode(const QList<JumpMenuItem>& items, const QString& target, bool showAll)
{
    const QString& crlf = kEffectCrLf;
    EffectCode code;
    code.head = QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">") + crlf + QStringLiteral("<!--") + crlf + crlf
              + QStringLiteral("function JumpTo(form)") + crlf + QStringLiteral("{") + crlf
              + QStringLiteral("   i = form.elements[0].selectedIndex;") + crlf;
    if (target.left(5) == QLatin1String("blank")) {
        code.head += QStringLiteral("    window.open(form.elements[0].options[i].value, 'newWin', '')");
    } else if (const QString window = windowOfTarget(target); !window.isEmpty()) {
        // The window itself, its parent or the top window: no frame of that
        // name exists, so the window is navigated.
        code.head += QStringLiteral("    ") + window + QStringLiteral(".location = form.elements[0].options[i].value;")
                   + crlf;
    } else {
        // The frame name sits between apostrophes: escaped, it cannot end the string.
        code.head += QStringLiteral("    window.parent.frames['") + EscapeForScriptString(target)
                   + QStringLiteral("'].location = form.elements[0].options[i].value;") + crlf;
    }
    code.head += QStringLiteral("}") + crlf + QStringLiteral("//-->") + crlf + QStringLiteral("</SCRIPT>");

    const QString size = showAll ? QStringLiteral(" SIZE=\"%1\"").arg(items.size()) : QString();
    code.body = QStringLiteral("<FORM METHOD=POST ACTION=\"#\" onSubmit=\"return false\">") + crlf
              + QStringLiteral("    <SELECT") + size + QStringLiteral(">") + crlf;
    for (const JumpMenuItem& item : items) {
        const QString url = item.isSeparator() ? QStringLiteral("#") : item.url;
        code.body += QStringLiteral("          <OPTION VALUE=\"") + QuotedAttributeValue(u"value", url)
                   + QStringLiteral("\">") + item.text + crlf;
    }
    code.body += crlf + QStringLiteral("    </SELECT>") + crlf
               + QStringLiteral("  <INPUT TYPE=Submit NAME=\"Submit\" VALUE=\"Go to\" onClick=\"JumpTo(this.form)\">")
               + crlf + QStringLiteral("</FORM>");
    return code;
}
