/*
 * Loads the site manager's pictures by file name from the site resource folder, keeping each
 * loaded icon in a cache for later asks.
 */
#include "site/SiteIcons.h"

#include "core/Folders.h"

#include <QHash>

namespace {
QIcon load(const QString& file)
{
    static QHash<QString, QIcon> loaded;
    auto it = loaded.find(file);
    if (it == loaded.end())
        it = loaded.insert(file, QIcon(ResourcePath(QStringLiteral("site/") + file)));
    return *it;
}
} // namespace

QIcon ResultListIcon(int index)
{
    // Outside 1 to 7 no file is looked up.
    if (index < 1 || index > 7)
        return QIcon();
    return load(QStringLiteral("ImageList2_%1.png").arg(index));
}

QIcon SitePicture(const QString& name)
{
    return load(name + QStringLiteral(".png"));
}
