/*
 * Maps a file-list view name to its pattern and classifies file names by their ending alone. Each
 * test lowers the name first, so letter case never matters.
 */
#include "core/FileListNames.h"

#include <QStringList>

std::optional<QString> FileListPatternFor(const QString& view)
{
    const QString value = view.toLower();
    if (value == QLatin1String("both"))
        return QStringLiteral("*.xsl;*.xml;*.shtml;*.jpg;*.html;*.htm;*.gif;*.dtd;*.asp");
    if (value == QLatin1String("all"))
        return QStringLiteral("*.*");
    if (value == QLatin1String("html"))
        return QStringLiteral("*.xsl;*.xml;*.shtml;*.html;*.htm;*.dtd;*.asp");
    if (value == QLatin1String("image"))
        return QStringLiteral("*.jpg;*.gif");
    return std::nullopt;
}

bool IsEditableFileName(const QString& name)
{
    static const QStringList four = {".htm", "html", ".asp", ".txt", ".xsl", ".xml", ".dtd", ".css"};
    static const QStringList three = {"cgi", ".pl", ".js"};
    const QString lower = name.toLower();
    // "Index.HTM" ends in ".htm", and "page.shtml" matches through "html". A name shorter than the
    // ending is compared whole, so "cgi" alone counts.
    return four.contains(lower.right(4)) || three.contains(lower.right(3));
}

bool IsInsertableImageName(const QString& name)
{
    const QString ending = name.right(4).toLower();
    return ending == QLatin1String(".gif") || ending == QLatin1String(".jpg");
}

bool IsViewerImageName(const QString& name)
{
    // The dot is not checked: any name whose last three characters are "gif", "jpg" or "bmp"
    // counts.
    const QString ending = name.right(3).toLower();
    return ending == QLatin1String("gif") || ending == QLatin1String("jpg") || ending == QLatin1String("bmp");
}
