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

namespace {
// The attribute a link is: the HREF of any tag but BASE (which says where
// the page's links are read from), and the source of a script.
QStringView LinkAttributeOf(QStringView tag)
{
    if (tag == u"BASE")
        return {};
    if (tag == u"SCRIPT")
        return u"SRC";
    return u"HREF";
}
} // namespace

std::optional<SitePage::Hit> ScanStep(SitePage& page, const QString& opening, const QString& delimiter)
{
    using namespace SiteKeys;
    if (opening == Frame)
        return page.StepAttribute(u"SRC", {u"FRAME", u"IFRAME"});
    if (opening == Href)
        return page.StepAttribute(LinkAttributeOf);
    if (opening == Background)
        return page.StepAttribute(u"BACKGROUND");
    if (opening == Image)
        return page.StepAttribute(u"SRC", {u"IMG"});
    return page.Step(opening, delimiter);
}

// ---- classification ---------------------------------------------------------

PageChecker::PageChecker(const SitePage& page, const QString& pagePath, const QString& siteFolder, SiteFiles& files)
    : page_(page), files_(files),
      base_(BaseOf(page, pagePath, siteFolder.isEmpty() ? FolderOfPath(pagePath) : siteFolder)), anchors_(files)
{
}

QString PageChecker::linkedTitle(const QString& path)
{
    const auto known = titles_.constFind(path);
    if (known != titles_.constEnd())
        return *known;
    const QString title = LinkedPageTitle(path);
    titles_.insert(path, title);
    return title;
}

std::optional<ResultRow> PageChecker::CheckParse(const QString& opening, const SitePage::Hit& hit)
{
    const QString location = QString::number(hit.location);
    // The row keeps the length of the value as the page holds it, to select it there.
    auto row = [&hit](const QString& link, const QString& status, const QString& title, const QString& where, int icon) {
        return ResultRow{link, status, title, where, icon, hit.value.size()};
    };

    // The title is only a title: never an anchor, never a path.
    if (opening == SiteKeys::Title) {
        const QString title = page_.Decode(TrimSpaces(hit.value));
        pageTitle = ownTitle_ = title;
        if (!IsMissingTitle(title))
            return std::nullopt;
        if (title.trimmed().isEmpty())
            pageTitle = QStringLiteral("None");
        return ResultRow{QStringLiteral("Missing Title"), QStringLiteral("Web page is missing title"), QString(), location,
                         IconBrokenScript, 13};
    }

    const ReadLink link = ReadAddress(page_, base_, hit.value);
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
        case AnchorState::Unreadable:
            Ui::MsgBox(QStringLiteral("Can't open file: ") + unreadable);
            return std::nullopt;
        }
    }

    const bool pageKey = opening == SiteKeys::Href || opening == SiteKeys::Frame;
    // A link with an empty address, or a query alone, is to the page itself.
    if (pageKey && link.samePage)
        return row(shown, QStringLiteral("OK"), ownTitle_, location, IconPage);
    // An image without an address shows nothing.
    const LinkedFile found = link.noPath && !pageKey ? LinkedFile{link.folder, false} : FindLinkedFile(link, files_);
    if (found.folderIndex)
        shown += QStringLiteral("/index.html");
    // (A script's address keeps its query: the script rules below judge it.)
    const bool script = link.file.contains(QLatin1String(".cgi")) || link.file.contains(QLatin1String(".pl"));
    const QString path = script ? link.folder + link.file : found.path;
    if (script ? files_.Exists(path) : found.exists) {
        if (pageKey) {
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

    for (const char* kind : {".cgi", ".pl"}) {
        const qsizetype at = link.file.indexOf(QLatin1String(kind));
        if (at < 0 || (kind[1] == 'p' && link.file.contains(QLatin1String(".cgi"))))
            continue;
        if (files_.Exists(link.folder + link.file.left(at + qsizetype(qstrlen(kind)))))
            return row(shown, QStringLiteral("Unverified CGI script"), QString(), location, IconUnverified);
        return row(shown, QStringLiteral("Broken CGI link"), QString(), location, IconBrokenScript);
    }

    if (pageKey)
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
    phase(AnalysisPhase::Opening);
    SitePage page;
    if (!page.Open(pagePath, files)) {
        Ui::MsgBox(QStringLiteral("Can't open file: ") + pagePath);
        phase(AnalysisPhase::Done);
        return result;
    }
    result.loaded = true;
    PageChecker checker(page, pagePath, siteFolder, files);

    auto scan = [&](const QString& opening, const QString& delimiter, bool once) {
        page.StartScan();
        do {
            const std::optional<SitePage::Hit> hit = ScanStep(page, opening, delimiter);
            if (hit) {
                if (std::optional<ResultRow> row = checker.CheckParse(opening, *hit)) {
                    result.rows.push_back(*row);
                    if (hooks.row)
                        hooks.row(*row);
                }
            }
            if (hooks.step)
                hooks.step();
        } while (!page.FindDone && !once);
    };

    phase(AnalysisPhase::Title);
    scan(SiteKeys::Title, SiteKeys::TitleEnd, true);
    phase(AnalysisPhase::Links);
    scan(SiteKeys::Frame, SiteKeys::Quote, false);
    scan(SiteKeys::Href, SiteKeys::Quote, false);
    phase(AnalysisPhase::Images);
    scan(SiteKeys::Background, SiteKeys::Quote, false);
    scan(SiteKeys::Image, SiteKeys::Quote, false);

    result.pageTitle = checker.pageTitle;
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
