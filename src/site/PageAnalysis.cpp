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

bool IsRemoteLink(const QString& value)
{
    for (const char* prefix : {"mailto:", "ftp://", "http://", "https://"})
        if (value.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    return false;
}

bool IsScriptAddress(const QString& value)
{
    return value.trimmed().startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive);
}

bool IsMissingTitle(const QString& title)
{
    return title.trimmed().isEmpty() || title.toLower() == QLatin1String("document title should be typed here");
}

qsizetype FragmentStart(const QString& link)
{
    for (qsizetype at = link.indexOf(u'#'); at >= 0; at = link.indexOf(u'#', at + 1))
        if (at == 0 || link[at - 1] != u'&')
            return at;
    return -1;
}

QString LinkFileName(const QString& link)
{
    // The references first, as an attribute's value is read: a "?" written
    // as "&#63;" starts the query too.
    QString name;
    name.reserve(link.size());
    for (qsizetype i = 0; i < link.size(); ++i) {
        const QChar c = link[i];
        if (c == u'&' && link.mid(i, 5).compare(QLatin1String("&amp;"), Qt::CaseInsensitive) == 0) {
            name += u'&';
            i += 4;
            continue;
        }
        if (c == u'&' && i + 2 < link.size() && link[i + 1] == u'#') {
            const bool hex = link[i + 2] == u'x' || link[i + 2] == u'X';
            const qsizetype digits = i + (hex ? 3 : 2);
            const qsizetype semicolon = link.indexOf(u';', digits);
            bool ok = false;
            const uint code = semicolon > digits && semicolon - digits <= 8
                                  ? link.mid(digits, semicolon - digits).toUInt(&ok, hex ? 16 : 10)
                                  : 0;
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t character = code;
                name += QString::fromUcs4(&character, 1);
                i = semicolon;
                continue;
            }
        }
        name += c;
    }
    const qsizetype query = name.indexOf(u'?');
    if (query >= 0)
        name.truncate(query);
    if (!name.contains(u'%'))
        return name;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(name.toUtf8()));
}

bool AnchorNamed(const QSet<QString>& upperNames, const QString& anchor)
{
    if (anchor.isEmpty())
        return true;
    const QString name = UpperSameLength(anchor);
    if (upperNames.contains(name))
        return true;
    if (!anchor.contains(u'%'))
        return false;
    const QString decoded = QString::fromLatin1(QByteArray::fromPercentEncoding(anchor.toLatin1()));
    return upperNames.contains(UpperSameLength(decoded));
}

bool AnchorNamed(const QString& upperText, const QString& anchor)
{
    return AnchorNamed(AnchorNamesOf(upperText), anchor);
}

const QSet<QString>* AnchorTargets::AnchorsOf(const QString& path)
{
    auto it = anchors_.find(path);
    if (it == anchors_.end()) {
        std::optional<QSet<QString>> names;
        if (const std::optional<QByteArray> bytes = files_.Read(path))
            names = AnchorNamesOf(UpperSameLength(QString::fromLatin1(*bytes)));
        it = anchors_.insert(path, std::move(names));
    }
    return it->has_value() ? &**it : nullptr;
}

std::optional<SitePage::Hit> ScanStep(SitePage& page, const QString& opening, const QString& delimiter)
{
    using namespace SiteKeys;
    if (opening == Frame)
        return page.StepAttribute(u"SRC", {u"FRAME", u"IFRAME"});
    if (opening == Href)
        return page.StepAttribute(u"HREF");
    if (opening == Background)
        return page.StepAttribute(u"BACKGROUND");
    if (opening == Image)
        return page.StepAttribute(u"SRC", {u"IMG"});
    return page.Step(opening, delimiter);
}

// ---- classification ---------------------------------------------------------

PageChecker::PageChecker(const SitePage& page, const QString& folder, SiteFiles& files)
    : page_(page), folder_(FolderWithSlash(folder)), files_(files), anchors_(files)
{
}

QString PageChecker::pathOf(const QString& link, bool asBrowserReads) const
{
    // A link from the root of the site is checked from the folder, as the
    // others are; backslashes are folder separators.
    QString name = page_.Decode(link);
    if (asBrowserReads)
        name = LinkFileName(name);
    name.replace(u'\\', u'/');
    if (name.startsWith(u'/'))
        name.remove(0, 1);
    return folder_ + name;
}

QString PageChecker::filePathOf(const QString& link, bool* asBrowserReads)
{
    const QString path = pathOf(link);
    if (asBrowserReads)
        *asBrowserReads = false;
    if (files_.Exists(path))
        return path;
    const QString read = pathOf(link, true);
    if (read == path || !files_.Exists(read))
        return path;
    if (asBrowserReads)
        *asBrowserReads = true;
    return read;
}

QString PageChecker::linkedTitle(const QString& link, bool asBrowserReads)
{
    QString name = page_.Decode(link);
    if (asBrowserReads)
        name = LinkFileName(name);
    name.replace(u'\\', u'/');
    if (name.startsWith(u'/'))
        name.remove(0, 1);
    const auto known = titles_.constFind(name);
    if (known != titles_.constEnd())
        return *known;
    shared.CurrentFolder = folder_;
    shared.CurrentLink = name;
    GetPageTitle();
    titles_.insert(name, shared.LinkedPageTitle);
    return shared.LinkedPageTitle;
}

std::optional<ResultRow> PageChecker::CheckParse(const QString& opening, const SitePage::Hit& hit)
{
    const QString raw = TrimSpaces(hit.value);
    const QString location = QString::number(hit.location);
    // The row keeps the length of the value as the page holds it, to select it there.
    auto row = [this, &hit](const QString& link, const QString& status, const QString& title, const QString& where, int icon) {
        return ResultRow{page_.Decode(link), status, title, where, icon, hit.value.size()};
    };

    // The title is only a title: never an anchor, never a path.
    if (opening == SiteKeys::Title) {
        const QString title = page_.Decode(raw);
        pageTitle = ownTitle_ = title;
        if (!IsMissingTitle(title))
            return std::nullopt;
        if (title.trimmed().isEmpty())
            pageTitle = QStringLiteral("None");
        return ResultRow{QStringLiteral("Missing Title"), QStringLiteral("Web page is missing title"), QString(), location,
                         IconBrokenScript, 13};
    }

    // Remote addresses are listed as written and never fetched.
    if (IsRemoteLink(raw))
        return row(raw, QStringLiteral("Unverified remote link"), QString(), QString(), IconUnverified);
    // A script to run is no file.
    if (IsScriptAddress(raw))
        return std::nullopt;

    QString link = raw;
    if (link.startsWith(u'/') || link.startsWith(u'\\'))
        link = (link == QLatin1String("/") || link == QLatin1String("\\")) ? QStringLiteral("/") : u'/' + link.mid(1);
    // A folder, with its "/" or without, stands for its index page.
    if (link.endsWith(u'/') || link.endsWith(u'\\'))
        link += QStringLiteral("index.html");
    else if (FragmentStart(link) < 0 && !link.isEmpty() && !files_.Exists(pathOf(link)) && files_.IsFolder(pathOf(link, true)))
        link += QStringLiteral("/index.html");

    const qsizetype hash = FragmentStart(link);
    if (hash >= 0) {
        const QString pagePart = link.left(hash);
        const QString anchor = link.mid(hash + 1);
        if (!ownAnchors_)
            ownAnchors_ = AnchorNamesOf(page_.Upper());
        const QSet<QString>* target = &*ownAnchors_;
        const QSet<QString> empty;
        if (!pagePart.isEmpty() && !LinkFileName(pagePart).isEmpty()) {
            QString path = filePathOf(pagePart);
            if (!files_.Exists(path) && files_.IsFolder(pathOf(pagePart, true)))
                path = pathOf(pagePart, true) + QStringLiteral("/index.html");
            if (files_.Exists(path)) {
                target = anchors_.AnchorsOf(path);
                if (!target) {
                    Ui::MsgBox(QStringLiteral("Can't open file: ") + path);
                    return std::nullopt;
                }
            } else {
                target = &empty;
            }
        }
        if (AnchorNamed(*target, anchor))
            return row(link, QStringLiteral("OK"), QString(), QString(), IconPage);
        return row(link, QStringLiteral("Broken Anchor"), QString(), QString(), IconBrokenPage);
    }

    const bool pageKey = opening == SiteKeys::Href || opening == SiteKeys::Frame;
    // A link with an empty address, or a query alone, is to the page itself.
    if (pageKey && LinkFileName(page_.Decode(link)).isEmpty())
        return row(link, QStringLiteral("OK"), ownTitle_, location, IconPage);
    // (A script's address keeps its query: the script rules below judge it.)
    const bool script = link.contains(QLatin1String(".cgi")) || link.contains(QLatin1String(".pl"));
    bool asBrowserReads = false;
    const QString path = script ? pathOf(link) : filePathOf(link, &asBrowserReads);
    if (files_.Exists(path)) {
        if (pageKey) {
            const QString ending = (asBrowserReads ? LinkFileName(link) : link).right(3).toLower();
            if (ending == QLatin1String("jpg") || ending == QLatin1String("gif"))
                return row(link, QStringLiteral("OK"), QStringLiteral("Image"), location, IconImage);
            return row(link, QStringLiteral("OK"), linkedTitle(link, asBrowserReads), location, IconPage);
        }
        const qint64 length = files_.Length(path);
        if (length > 0)
            totalBytes += length;
        return row(link, QStringLiteral("OK"), QStringLiteral("Image"), location, IconImage);
    }

    for (const char* kind : {".cgi", ".pl"}) {
        const qsizetype at = link.indexOf(QLatin1String(kind));
        if (at < 0 || (kind[1] == 'p' && link.contains(QLatin1String(".cgi"))))
            continue;
        const QString script = link.left(at + qsizetype(qstrlen(kind)));
        if (files_.Exists(pathOf(script)))
            return row(link, QStringLiteral("Unverified CGI script"), QString(), location, IconUnverified);
        return row(link, QStringLiteral("Broken CGI link"), QString(), location, IconBrokenScript);
    }

    if (pageKey)
        return row(link, QStringLiteral("Broken Link"), QString(), location, IconBrokenPage);
    return row(link, QStringLiteral("Missing Image"), QString(), location, IconMissingImage);
}

// ---- the page ---------------------------------------------------------------

PageAnalysis AnalysePage(const QString& pagePath, const QString& folder, const AnalysisHooks& hooks, SiteFiles& files)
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
    PageChecker checker(page, folder, files);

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
