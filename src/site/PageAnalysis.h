#pragma once
// The analysis of one page on disk: its title, frame sources, links,
// backgrounds and images, each checked on disk and turned into a row of the
// site manager's result list, and the page's weight and download time.
// Nothing here needs a widget.

#include "site/LinkReading.h"
#include "site/SiteFiles.h"
#include "site/SitePage.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

// The pictures of the result list, numbered as its image list holds them.
enum ResultIcon : int {
    IconPage = 1,           // verified page link or anchor
    IconBrokenPage = 2,     // broken link or anchor
    IconImage = 3,
    IconMissingImage = 4,
    IconUnverified = 5,     // remote link or CGI script not checked
    IconScript = 6,
    IconBrokenScript = 7,   // broken CGI link, missing title
};

// One row of the result list: "Links", "Status", "Title" (or the page that
// holds the error), "Text location" (the 1-based position in the page of what
// ends the value: its closing quote, the blank or ">" after it, the title's
// end tag; or empty).
struct ResultRow {
    QString link;
    QString status;
    QString title;
    QString location;
    int icon = 0;
    qsizetype rawLength = 0;   // bytes of the link text as the page holds it
    qsizetype place = -1;      // a site check's row: the position of the value's first byte in the page

    bool operator==(const ResultRow&) const = default;
};

// The lines of the information frame. Numbers carry the leading blank of
// non-negative numbers.
QString WeightLine(qint64 weight);
QString SizeLine(qint64 bytes);
QString DownloadLine(long long minutes, long long seconds);

// A title that counts as missing: blank, or the skeleton's placeholder.
bool IsMissingTitle(const QString& title);

enum class AnalysisPhase { Opening, Title, Links, Images, Done };

struct AnalysisHooks {
    std::function<void(AnalysisPhase)> phase;
    std::function<void(const ResultRow&)> row;   // each row as it is found
    std::function<void()> step;                  // after every value, at the end of each kind, and now and then while one file is read
    std::function<bool()> stop;   // asked after every step: true ends the analysis at once (and stays true)
};

struct PageAnalysis {
    bool loaded = false;
    bool stopped = false;         // ended by the stop hook: the rows found before, the title read, the page's length and date, no weight
    QList<ResultRow> rows;
    QString pageTitle = QStringLiteral("None");
    qint64 totalBytes = 0;        // existing images and backgrounds, every occurrence
    qint64 pageLength = -1;
    qint64 weight = 0;            // the page and its images
    long long downloadTime = 0;   // half-seconds at 3600 bytes a second
    long long minutes = 0;
    long long seconds = 0;
    QDateTime modified;
};

// Classifies the values of one page (CheckParse): links are read from the
// page's folder (or its BASE's), a link from the root ("/") from the site's
// folder; both end in "/".
class PageChecker {
public:
    // The fragments the page's addresses ask of other files are noted when
    // a large SVG file is met (AnchorTargets::BeginPage). pause is asked
    // while a linked file is read; once it said stop, rows are no longer to
    // be trusted.
    PageChecker(const SitePage& page, const QString& pagePath, const QString& siteFolder, SiteFiles& files,
                const ReadingPause& pause = {});
    // The row for a value of the kind, or nothing (an existing title, an
    // address that names no file, an anchor target that cannot be read,
    // which is named in a message the first time).
    std::optional<ResultRow> CheckParse(PageValueKind kind, const PageValue& value);

    QString pageTitle = QStringLiteral("None");
    qint64 totalBytes = 0;

private:
    QString linkedTitle(const QString& path);

    const SitePage& page_;
    SiteFiles& files_;
    ReadingPause pause_;
    LinkBase base_;
    LinkedFileKinds kinds_;
    AnchorTargets anchors_;
    QSet<QString> cannotOpen_;   // anchor targets named "Can't open file" so far
    QString ownTitle_;
    QHash<QString, QString> titles_;
};

// Loads the page, reads it (title, frame sources, links, backgrounds,
// images, each group in text order) and measures it. A page that cannot be
// read is reported with "Can't open file: " and gives no rows. Links from
// the root are read from siteFolder (the page's own folder when empty).
PageAnalysis AnalysePage(const QString& pagePath, const QString& siteFolder = QString(), const AnalysisHooks& hooks = {},
                         SiteFiles& files = DiskFiles());

// Size, date and download time of a picture.
PageAnalysis AnalysePicture(const QString& path, SiteFiles& files = DiskFiles());
