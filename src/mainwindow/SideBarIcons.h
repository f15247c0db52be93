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

} // namespace SideBarIcons
