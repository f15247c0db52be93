#pragma once
// The pictures of the site manager: the seven small icons of the result
// list (a sheet with HTML, crossed out, IMG, crossed out, a question mark,
// CGI, crossed out), the button bar's pictures and the window's icon.

#include <QIcon>
#include <QString>

// Icon 1 to 7 of the result list; an empty icon for any other number.
QIcon ResultListIcon(int index);
// A picture of the site manager's own by its name ("Command1", "SiteMngr").
QIcon SitePicture(const QString& name);
