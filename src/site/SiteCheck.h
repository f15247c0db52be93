#pragma once
// The check of a whole site on disk. From its main page every local page
// that can be reached is loaded and scanned in the order of discovery; every
// broken link, anchor, image, CGI script and missing title becomes an error
// row, and two reports are written into the site's folder: LinkReport.txt
// (every value found, page by page) and BrokenLinks.txt (the broken ones).
// Nothing here needs a widget.

#include "site/PageAnalysis.h"
#include "site/SiteFiles.h"

#include <QString>
#include <functional>

struct SiteCheckProgress {
    QString status;        // the phase, for the status bar
    QString page;          // the page being scanned (empty on the main page)
    qsizetype errors = 0;
    qsizetype pages = 0;   // pages known so far, the main page included
};

struct SiteCheckHooks {
    std::function<void(const ResultRow&)> row;               // each error as it is found
    std::function<void(const SiteCheckProgress&)> step;      // after every scan step
    std::function<bool()> stop;   // asked after every step: true ends the check at once, without its reports
};

struct SiteCheckResult {
    bool ran = false;            // false for a picture or no page at all
    qsizetype pages = 0;
    qsizetype errors = 0;
    qsizetype values = 0;        // values found and logged
    bool reportsWritten = false;
    bool stopped = false;        // ended by the stop hook: the reports are as they were; pages and errors as far as it came
    QString reportProblem;       // why a report could not be written, naming it
    QString siteFolder;          // ending in "/"
};

// Checks the site whose main page is mainPage in folder. A picture (a name
// ending in gif, jpg or jpeg) or an empty name does nothing.
SiteCheckResult CheckSite(const QString& folder, const QString& mainPage, const SiteCheckHooks& hooks = {},
                          SiteFiles& files = DiskFiles());

// The message that closes a check.
QString SiteCheckMessage(const SiteCheckResult& result);
