#include "site/PageAnalysis.h"

#include "core/PagePaths.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "core/Ui.h"

QString WeightLine(qint64 weight)
{
    return QStringLiteral("Document weight (file size including images, etc.): ") + Str(weight) + QStringLiteral(" bytes");
}

QString SizeLine(qint64 bytes)
{
    return Str(bytes) + QStringLiteral(" bytes");
}

QString DownloadLine(long long minutes, long long seconds)
{
    return Str(minutes) + QStringLiteral(" minutes ") + Str(seconds) + QStringLiteral(" seconds");
}

bool IsMissingTitle(const QString& title)
{
    return title.trimmed().isEmpty() || title.toLower() == QLatin1String("document title should be typed here");
}

// ---- classification ---------------------------------------------------------

PageChecker::PageChecker(const SitePage& page, const QString& pagePath, const QString& siteFolder, SiteFiles& files,
                         const ReadingPause& pause)
    : page_(page), files_(files), pause_(pause),
      base_(BaseOf(page, pagePath, siteFolder.isEmpty() ? FolderOfPath(pagePath) : siteFolder)), kinds_(files),
      anchors_(kinds_, pause)
{
    anchors_.BeginPage(page_, base_);
}

QString PageChecker::linkedTitle(const QString& path)
{
    const auto known = titles_.constFind(path);
    if (known != titles_.constEnd())
        return *known;
    // A page too large to read is said so in place of its title.
    ReadResult unread;
    QString title = LinkedPageTitle(path, pause_, &unread);
    if (unread.problem == ReadProblem::TooLarge)
        title = TooLargeToOpenText();
    else if (!unread.ok())
        Ui::MsgBox(QStringLiteral("Can't open file: ") + path);
    titles_.insert(path, title);
    return title;
}

std::optional<ResultRow> PageChecker::CheckParse(PageValueKind kind, const PageValue& value)
{
    const QString location = QString::number(value.end + 1);
    // The row keeps the length of the value as the page holds it, to select it there.
    auto row = [&value](const QString& link, const QString& status, const QString& title, const QString& where, int icon) {
        return ResultRow{link, status, title, where, icon, value.written.size()};
    };

    // The title is only a title: never an anchor, never a path.
    if (kind == PageValueKind::Title) {
        const QString title = TrimSpaces(value.text);
        pageTitle = ownTitle_ = title;
        if (!IsMissingTitle(title))
            return std::nullopt;
        if (title.trimmed().isEmpty())
            pageTitle = QStringLiteral("None");
        return ResultRow{QStringLiteral("Missing Title"), QStringLiteral("Web page is missing title"), QString(), location,
                         IconBrokenScript, 13};
    }

    const ReadLink link = ReadAddress(page_, base_, value);
    // Remote addresses are listed as written and never fetched.
    if (link.kind == AddressKind::Remote)
        return row(link.address, QStringLiteral("Unverified remote link"), QString(), QString(), IconUnverified);
    // A script to run, a telephone number, inline data: no file.
    if (link.kind == AddressKind::NoFile)
        return std::nullopt;

    // The row names the link as the page writes it, a link from the root
    // with "/", and a folder with its index page.
    QString shown = link.address;
    if (shown.startsWith(u'/') || shown.startsWith(u'\\'))
        shown = shown.size() == 1 ? QStringLiteral("/") : u'/' + shown.mid(1);
    if (shown.endsWith(u'/') || shown.endsWith(u'\\'))
        shown += QStringLiteral("index.html");

    if (link.hasFragment) {
        QString unreadable;
        switch (CheckAnchor(link, page_, files_, anchors_, &unreadable)) {
        case AnchorState::Found:
            return row(shown, QStringLiteral("OK"), QString(), QString(), IconPage);
        case AnchorState::Missing:
            return row(shown, QStringLiteral("Broken Anchor"), QString(), QString(), IconBrokenPage);
        case AnchorState::TooLarge:
            // Its anchors are not read: the row says why.
            return row(shown, QStringLiteral("OK"), TooLargeToOpenText(), QString(), IconPage);
        case AnchorState::Unreadable:
            if (!cannotOpen_.contains(unreadable)) {
                cannotOpen_.insert(unreadable);
                Ui::MsgBox(QStringLiteral("Can't open file: ") + unreadable);
            }
            return std::nullopt;
        case AnchorState::Stopped:
            return std::nullopt;
        }
    }

    const bool pageKind = kind == PageValueKind::Link || kind == PageValueKind::Frame;
    // A link with an empty address, or a query alone, is to the page itself.
    if (pageKind && link.samePage)
        return row(shown, QStringLiteral("OK"), ownTitle_, location, IconPage);
    // An image without an address shows nothing.
    const LinkedFile found = link.noPath && !pageKind ? LinkedFile{link.folder, false} : FindLinkedFile(link, files_);
    // A folder named without its "/" is listed with its index page; a link
    // with a query as written.
    if (found.folderIndex && link.query.isEmpty())
        shown += QStringLiteral("/index.html");
    // A script's address keeps its query: a file of that name is the script's
    // own page, else the script file is looked for.
    const std::optional<QString> script = CgiScriptOf(link, files_);
    const QString path = script ? link.folder + link.file + link.query : found.path;
    if (script ? files_.Exists(path) : found.exists) {
        if (pageKind) {
            const QString ending = path.right(3).toLower();
            if (ending == QLatin1String("jpg") || ending == QLatin1String("gif"))
                return row(shown, QStringLiteral("OK"), QStringLiteral("Image"), location, IconImage);
            return row(shown, QStringLiteral("OK"), linkedTitle(path), location, IconPage);
        }
        const qint64 length = files_.Length(path);
        if (length > 0)
            totalBytes += length;
        return row(shown, QStringLiteral("OK"), QStringLiteral("Image"), location, IconImage);
    }
    if (script) {
        if (files_.Exists(*script))
            return row(shown, QStringLiteral("Unverified CGI script"), QString(), location, IconUnverified);
        return row(shown, QStringLiteral("Broken CGI link"), QString(), location, IconBrokenScript);
    }
    if (pageKind)
        return row(shown, QStringLiteral("Broken Link"), QString(), location, IconBrokenPage);
    return row(shown, QStringLiteral("Missing Image"), QString(), location, IconMissingImage);
}

// ---- the page ---------------------------------------------------------------

PageAnalysis AnalysePage(const QString& pagePath, const QString& siteFolder, const AnalysisHooks& hooks, SiteFiles& files)
{
    PageAnalysis result;
    auto phase = [&hooks](AnalysisPhase p) {
        if (hooks.phase)
            hooks.phase(p);
    };
    // Asked after every step and while one file is read.
    auto stop = [&hooks, &result] {
        if (!result.stopped && hooks.stop && hooks.stop())
            result.stopped = true;
        return result.stopped;
    };
    const ReadingPause pause = [&hooks, &stop] {
        if (hooks.step)
            hooks.step();
        return stop();
    };
    phase(AnalysisPhase::Opening);
    SitePage page;
    if (!page.Open(pagePath, files, pause)) {
        Ui::MsgBox(QStringLiteral("Can't open file: ") + pagePath);
        phase(AnalysisPhase::Done);
        return result;
    }
    result.loaded = true;
    // A stopped analysis keeps what it knows of the page: its size, its date
    // and the title read.
    auto endStopped = [&] {
        result.pageLength = files.Length(pagePath);
        result.modified = files.Modified(pagePath);
        phase(AnalysisPhase::Done);
        return result;
    };
    if (result.stopped) {
        result.pageTitle.clear();   // not read
        return endStopped();
    }
    PageChecker checker(page, pagePath, siteFolder, files, pause);

    auto scan = [&](PageValueKind kind, bool once) {
        for (const PageValue& value : page.Values(kind)) {
            if (stop())
                return;
            std::optional<ResultRow> row = checker.CheckParse(kind, value);
            // A row read while the analysis was stopped may be wrong.
            if (result.stopped)
                return;
            if (row) {
                result.rows.push_back(*row);
                if (hooks.row)
                    hooks.row(*row);
            }
            if (hooks.step)
                hooks.step();
            if (once)
                break;
        }
        if (hooks.step)
            hooks.step();
    };

    // The page's own title is its first.
    phase(AnalysisPhase::Title);
    scan(PageValueKind::Title, true);
    phase(AnalysisPhase::Links);
    scan(PageValueKind::Frame, false);
    scan(PageValueKind::Link, false);
    phase(AnalysisPhase::Images);
    scan(PageValueKind::Background, false);
    scan(PageValueKind::Image, false);
    result.pageTitle = checker.pageTitle;
    if (stop())
        return endStopped();

    result.totalBytes = checker.totalBytes;
    result.pageLength = files.Length(pagePath);
    result.weight = result.totalBytes + result.pageLength;
    result.modified = files.Modified(pagePath);
    result.downloadTime = result.weight / 1800;
    shared.DownloadTime = result.downloadTime;
    ComputeDownloadTime(result.downloadTime);
    result.minutes = shared.DownloadMinutes;
    result.seconds = shared.DownloadSeconds;
    phase(AnalysisPhase::Done);
    return result;
}

PageAnalysis AnalysePicture(const QString& path, SiteFiles& files)
{
    PageAnalysis result;
    result.loaded = true;
    result.pageLength = files.Length(path);
    result.weight = result.pageLength;
    result.modified = files.Modified(path);
    result.downloadTime = (0 + result.pageLength) / 1800;
    shared.DownloadTime = result.downloadTime;
    ComputeDownloadTime(result.downloadTime);
    result.minutes = shared.DownloadMinutes;
    result.seconds = shared.DownloadSeconds;
    return result;
}
