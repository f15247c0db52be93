#include "site/SiteCheck.h"

#include "core/PagePaths.h"
#include "core/SafeWriter.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "site/SitePage.h"
#include "site/SiteState.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>

namespace {

// A report file, written anew through one check and replacing the old one
// only when it is whole. Its name is a fixed one beside the user's pages: a
// symbolic link under that name is refused, never followed.
class Report {
public:
    bool Create(const QString& path)
    {
        WriteOptions options;
        options.fixedName = true;
        writer_ = std::make_unique<SafeFileWriter>(path, options);
        ok_ = writer_->Open();
        return ok_;
    }
    // One line and its CR LF.
    void Line(const QByteArray& bytes)
    {
        if (!ok_)
            return;
        buffer_ += bytes;
        buffer_ += "\r\n";
        if (buffer_.size() >= 64 * 1024)
            flush();
    }
    bool Close()
    {
        flush();
        // The last bytes, the sync and the rename: a full disk shows here.
        if (ok_ && !writer_->Commit())
            ok_ = false;
        return ok_;
    }
    // Why the report could not be written; "" when it was.
    QString Failure() const { return writer_ && !ok_ ? WriteFailureText(writer_->Result()) : QString(); }

private:
    void flush()
    {
        if (ok_ && !buffer_.isEmpty() && !writer_->Write(buffer_))
            ok_ = false;
        buffer_.clear();
    }
    std::unique_ptr<SafeFileWriter> writer_;
    QByteArray buffer_;
    bool ok_ = false;
};

const QByteArray kIndent(10, ' ');

class SiteChecker {
public:
    SiteChecker(const SiteCheckHooks& hooks, SiteFiles& files) : hooks_(hooks), files_(files), anchors_(files) {}

    SiteCheckResult Run(const QString& folder, const QString& mainName)
    {
        SiteCheckResult result;
        siteFolder_ = FolderWithSlash(folder);
        shared.SiteFolder = siteFolder_;
        siteState.SiteErrorCount = 0;
        const QString mainPage = siteFolder_ + mainName;
        const bool loaded = open(mainPage);
        queue_ << mainPage;
        known_.insert(canonical(mainPage));

        const bool created = linkReport_.Create(siteFolder_ + QStringLiteral("LinkReport.txt"))
                             & brokenReport_.Create(siteFolder_ + QStringLiteral("BrokenLinks.txt"));
        linkReport_.Line(QFile::encodeName(mainPage));
        brokenReport_.Line(QFile::encodeName(mainPage));

        // The main page: one title, then the four kinds of value, no headings.
        if (loaded) {
            beginPage(mainPage);
            page_.StartScan();
            step(SiteKeys::Title, SiteKeys::TitleEnd);
            for (const QString* opening : {&SiteKeys::Frame, &SiteKeys::Href, &SiteKeys::Background, &SiteKeys::Image}) {
                page_.StartScan();
                while (!page_.FindDone && !stopped_)
                    step(*opening, SiteKeys::Quote);
            }
        }

        // Every further page, breadth first in the order of discovery.
        for (qsizetype i = 1; i < queue_.size() && !stopped_; ++i) {
            const QString page = queue_[i];
            progress_.page = page;
            progress_.status = QStringLiteral("Opening file for parsing...");
            report();
            const bool pageLoaded = open(page);
            const QByteArray heading = "\r\n\r\n" + QFile::encodeName(page);
            linkReport_.Line(heading);
            brokenReport_.Line(heading);
            beginPage(page);
            scanAll(SiteKeys::Title, SiteKeys::TitleEnd, QStringLiteral("Searching for page title..."), pageLoaded);
            linkReport_.Line("   Frame Source Links:");
            scanAll(SiteKeys::Frame, SiteKeys::Quote, QStringLiteral("Extracting Frame source links..."), pageLoaded);
            linkReport_.Line(QByteArray());
            linkReport_.Line("   Links:");
            scanAll(SiteKeys::Href, SiteKeys::Quote, QStringLiteral("Extracting local links..."), pageLoaded);
            linkReport_.Line(QByteArray());
            linkReport_.Line("   Background Image:");
            scanAll(SiteKeys::Background, SiteKeys::Quote, QStringLiteral("Extracting background image filenames..."),
                    pageLoaded);
            linkReport_.Line(QByteArray());
            linkReport_.Line("   Images:");
            scanAll(SiteKeys::Image, SiteKeys::Quote, QStringLiteral("Extracting image filenames..."), pageLoaded);
        }

        result.siteFolder = siteFolder_;
        if (stopped_) {
            // The reports' new files are dropped: the old ones stay whole.
            result.stopped = true;
            return result;
        }
        const bool written = linkReport_.Close() & brokenReport_.Close();
        result.ran = true;
        result.pages = queue_.size();
        result.errors = errors_;
        result.values = values_;
        result.reportsWritten = created && written;
        result.reportProblem = linkReport_.Failure();
        if (result.reportProblem.isEmpty())
            result.reportProblem = brokenReport_.Failure();
        return result;
    }

private:
    bool open(const QString& path)
    {
        ownAnchors_.reset();
        if (page_.Open(path, files_))
            return true;
        Ui::MsgBox(QStringLiteral("Can't open file: ") + path);
        page_.Clear();
        return false;
    }

    void beginPage(const QString& page)
    {
        siteState.CheckedPage = page;
        pageFolder_ = FolderOfPath(page);
    }

    void scanAll(const QString& opening, const QString& delimiter, const QString& status, bool loaded)
    {
        if (!loaded)
            return;
        page_.StartScan();
        while (!page_.FindDone && !stopped_) {
            progress_.status = status;
            step(opening, delimiter);
        }
    }

    void report()
    {
        progress_.errors = errors_;
        progress_.pages = queue_.size();
        if (hooks_.step)
            hooks_.step(progress_);
        if (hooks_.stop && hooks_.stop())
            stopped_ = true;
    }

    // The name of the file a link names: as written when such a file
    // exists, else as a browser reads it when that one exists.
    QString fileName(const QString& folder, const QString& link)
    {
        if (exists(folder + link))
            return link;
        const QString read = LinkFileName(link);
        return read != link && exists(folder + read) ? read : link;
    }

    bool isFolder(const QString& path)
    {
        auto it = folders_.constFind(path);
        if (it == folders_.constEnd())
            it = folders_.insert(path, files_.IsFolder(path));
        return *it;
    }

    // The page a path names: a folder's index.html.
    QString indexOfFolder(const QString& folder, const QString& name)
    {
        const QString path = folder + name;
        if (exists(path) || !isFolder(folder + LinkFileName(name)))
            return path;
        return folder + LinkFileName(name) + QStringLiteral("/index.html");
    }

    bool exists(const QString& path)
    {
        auto it = exists_.constFind(path);
        if (it == exists_.constEnd())
            it = exists_.insert(path, files_.Exists(path));
        return *it;
    }

    QString canonical(const QString& path)
    {
        auto it = canonical_.constFind(path);
        if (it == canonical_.constEnd())
            it = canonical_.insert(path, files_.Canonical(path));
        return *it;
    }

    void error(int icon, const QString& raw, const QString& shown, const QString& status, bool inBrokenLinks)
    {
        ++errors_;
        siteState.SiteErrorCount = errors_;
        if (inBrokenLinks)
            brokenReport_.Line(kIndent + raw.toLatin1());
        if (hooks_.row)
            hooks_.row(ResultRow{shown, status, siteState.CheckedPage, QString(), icon, raw.size(), valueStart_});
    }

    // One scan step over the page: the value is logged, then checked.
    void step(const QString& opening, const QString& delimiter)
    {
        const std::optional<SitePage::Hit> hit = ScanStep(page_, opening, delimiter);
        if (hit) {
            valueStart_ = hit->valueStart;
            check(opening, hit->value);
        }
        report();
    }

    void check(const QString& opening, const QString& raw)
    {
        ++values_;
        linkReport_.Line(kIndent + raw.toLatin1());
        const QString shown = page_.Decode(raw);

        // The title is only a title: never an anchor, never a path.
        if (opening == SiteKeys::Title) {
            siteState.PageTitle = shown;
            if (IsMissingTitle(shown)) {
                if (shown.trimmed().isEmpty())
                    siteState.PageTitle = QStringLiteral("None");
                error(IconBrokenScript, raw, QStringLiteral("Missing Title"), QStringLiteral("Web page is missing title"), false);
            }
            return;
        }
        // Remote addresses are only logged, and so is a script to run.
        if (IsRemoteLink(raw) || IsScriptAddress(raw))
            return;

        // A folder stands for its index.html, whatever steps lead to it.
        QString value = shown;
        if (value.endsWith(u'/') || value.endsWith(u'\\'))
            value += QStringLiteral("index.html");
        shared.CurrentFolder = pageFolder_;
        shared.CurrentLink = value;
        shared.SiteFolder = siteFolder_;
        ResolveLinkPath();
        const QString folder = shared.CurrentFolder;
        QString link = shared.CurrentLink;

        const qsizetype hash = FragmentStart(link);
        if (hash >= 0) {
            const QString anchor = link.mid(hash + 1);
            link.truncate(hash);
            if (!ownAnchors_)
                ownAnchors_ = AnchorNamesOf(page_.Upper());
            const QSet<QString>* target = &*ownAnchors_;
            const QSet<QString> none;
            // An address without a file name (only a query) is the page itself.
            if (!LinkFileName(link).isEmpty()) {
                const QString path = indexOfFolder(folder, fileName(folder, link));
                if (exists(path)) {
                    target = anchors_.AnchorsOf(path);
                    if (!target) {
                        Ui::MsgBox(QStringLiteral("Can't open file: ") + path);
                        return;
                    }
                } else {
                    target = &none;
                }
            }
            if (!AnchorNamed(*target, anchor))
                error(IconBrokenPage, raw, shown, QStringLiteral("Broken Anchor"), true);
            return;
        }

        // A link with an empty address, or a query alone, is to the page itself.
        if ((opening == SiteKeys::Href || opening == SiteKeys::Frame) && LinkFileName(shown.trimmed()).isEmpty())
            return;
        link = fileName(folder, link);
        if (!exists(folder + link) && isFolder(folder + LinkFileName(link)))
            link = LinkFileName(link) + QStringLiteral("/index.html");
        for (const QString& script : {QStringLiteral(".cgi"), QStringLiteral(".pl")}) {
            const qsizetype at = link.indexOf(script);
            if (at < 0)
                continue;
            if (!exists(folder + link.left(at + script.size())))
                error(IconBrokenScript, raw, shown, QStringLiteral("Broken CGI link"), true);
            return;
        }
        const QString path = folder + link;
        if (IsPictureName(link)) {
            if (!exists(path))
                error(IconMissingImage, raw, shown, QStringLiteral("Missing Image"), true);
            return;
        }
        const QString ending = link.right(3).toLower();
        if (ending == QLatin1String("pdf") || ending == QLatin1String("zip") || ending == QLatin1String("exe")) {
            if (!exists(path))
                error(IconMissingImage, raw, shown, QStringLiteral("Broken Link"), true);
            return;
        }
        if (!exists(path)) {
            error(IconBrokenPage, raw, shown, QStringLiteral("Broken Link"), true);
            return;
        }
        // An existing file that no other rule claims is a page of the site.
        const QString key = canonical(path);
        if (!known_.contains(key)) {
            known_.insert(key);
            queue_ << path;
        }
    }

    const SiteCheckHooks& hooks_;
    bool stopped_ = false;
    SiteFiles& files_;
    AnchorTargets anchors_;
    SitePage page_;
    QString siteFolder_;
    QString pageFolder_;
    QStringList queue_;
    QSet<QString> known_;
    QHash<QString, bool> exists_;
    QHash<QString, bool> folders_;
    std::optional<QSet<QString>> ownAnchors_;   // of the page being scanned
    QHash<QString, QString> canonical_;
    Report linkReport_;
    Report brokenReport_;
    SiteCheckProgress progress_;
    qsizetype errors_ = 0;
    qsizetype values_ = 0;
    qsizetype valueStart_ = -1;
};

} // namespace

SiteCheckResult CheckSite(const QString& folder, const QString& mainPage, const SiteCheckHooks& hooks, SiteFiles& files)
{
    if (mainPage.isEmpty() || IsPictureName(mainPage))
        return {};
    SiteChecker checker(hooks, files);
    return checker.Run(folder, mainPage);
}

QString SiteCheckMessage(const SiteCheckResult& result)
{
    if (!result.reportsWritten) {
        QString message = QStringLiteral("Web site analysis is complete, but the report files could not be written in the Web site's main folder (")
                          + result.siteFolder + QStringLiteral(").");
        if (!result.reportProblem.isEmpty())
            message += QStringLiteral("\r\n\r\n") + result.reportProblem;
        return message;
    }
    return QStringLiteral("Web site analysis is complete.  Refer to the following files\r\n")
           + QStringLiteral(" in the Web site's main folder (") + result.siteFolder + QStringLiteral(")\r\n")
           + QStringLiteral("for more information:\r\n\r\n") + QStringLiteral("-   BrokenLinks.txt\r\n")
           + QStringLiteral("-   LinkReport.txt");
}
