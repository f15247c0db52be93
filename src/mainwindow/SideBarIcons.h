#pragma once
// The pictures of the side bar by the keys its lists use: the shortcut bar's
// large and small image lists and the reference trees' node pictures. A
// picture comes from the desktop's icon theme where the theme has a fitting
// one, else it is drawn here.

#include <QHash>
#include <QIcon>
#include <QString>

namespace SideBarIcons {

// "Upload", "HTMLreference", "WebSites", "HowToUse", "createWebPage".
QHash<QString, QIcon> ShortcutLargeImages();
// "radio", "table", "formWizard", "customAdd", "formSelect", "scriptASP",
// "scriptJS", "hidden", "textarea", "checkbox", "image", "password",
// "button", "textbox".
QHash<QString, QIcon> ShortcutSmallImages();
// "imgProperty", "imgObject", "imgMethod", "imgEvent".
QHash<QString, QIcon> TreeImages();

// The close cross of a pane's title (the side bar's and the error list's),
// drawn in the title's text colour so that it stands out on the title.
QIcon TitleCloseIcon(const QColor& color);
// The look of such a cross's button: flat on the title, a shade darker
// under the mouse and while pressed, so the cross stays visible.
inline const char* const kTitleCrossStyle =
    "QToolButton { border: none; background: transparent; border-radius: 2px; }"
    "QToolButton:hover { background: rgba(0, 0, 0, 50); }"
    "QToolButton:pressed { background: rgba(0, 0, 0, 90); }";

} // namespace SideBarIcons
