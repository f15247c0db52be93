#pragma once
// The values the site manager, its page analysis, the site check and Quick
// View hand to each other. The folders, the current file and link, the
// linked page's title and the download time live in the application-wide
// `shared` variables.

#include "site/QuickViewChoice.h"
#include "site/QuickViewPage.h"

#include <QByteArray>
#include <QString>

struct SiteState {
    QString PageTitle;             // title of the page analysed last; "None" when it has none
    qint64 TotalBytes = 0;         // bytes of the existing images and backgrounds of that page
    QString CheckedPage;           // the page the site check is scanning
    qsizetype SiteErrorCount = 0;  // error rows of the current site check
    // Quick View: the item to select, as the position of its first byte in
    // the page and a length in bytes; a negative position selects nothing.
    qsizetype QuickViewPosition = -1;
    qsizetype QuickViewLength = 0;
    // The page Quick View shows, read by the command that opens it.
    QuickViewPage QuickViewFile;
    // What Quick View shows of the file: its text, its picture or a notice.
    QuickViewChoice QuickViewShown;
};

extern SiteState siteState;
