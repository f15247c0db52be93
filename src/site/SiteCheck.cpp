#include "site/SiteCheck.h"

#include "core/PagePaths.h"
#include "core/SafeWriter.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "site/LinkedFileKind.h"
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
    SiteChecker(const SiteCheckHooks& hooks, SiteFiles& files)
        : hooks_(hooks), files_(files), kinds_(files_), anchors_(kinds_, [this] { return pause(); })
    {
    }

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

        // Both reports are started (and below, closed) whatever the other did.
        const bool linkCreated = linkReport_.Create(siteFolder_ + QStringLiteral("LinkReport.txt"));
        const bool brokenCreated = brokenReport_.Create(siteFolder_ + QStringLiteral("BrokenLinks.txt"));
        const bool created = linkCreated && brokenCreated;
        linkReport_.Line(QFile::encodeName(mainPage));
        brokenReport_.Line(QFile::encodeName(mainPage));

        // The main page: one title, then the four kinds of value, no headings.
        if (loaded && !stopped_) {
            beginPage(mainPage);
            const QList<PageValue>& titles = page_.Values(PageValueKind::Title);
            if (!titles.isEmpty())
                step(PageValueKind::Title, titles.front());
            report();
            for (const PageValueKind kind : {PageValueKind::Frame, PageValueKind::Link, PageValueKind::Background, PageValueKind::Image}) {
                for (const PageValue& value : page_.Values(kind)) {
                    if (stopped_)
                        break;
                    step(kind, value);
                }
                report();
            }
        }

        // Every further page, breadth first in the order of discovery. A
        // browser reads links only from pages: a script, a style sheet, a
        // text file or a picture counts as a page of the site and is read
        // no further.
        for (qsizetype i = 1; i < queue_.size() && !stopped_; ++i) {
            const QString page = queue_[i];
            progress_.page = page;
            progress_.status = QStringLiteral("Opening file for parsing...");
            report();
            const bool pageLoaded = openFurther(page);
            const QByteArray heading = "\r\n\r\n" + QFile::encodeName(page);
            linkReport_.Line(heading);
            brokenReport_.Line(heading);
            beginPage(page);
            scanAll(PageValueKind::Title, QStringLiteral("Searching for page title..."), pageLoaded);
            linkReport_.Line("   Frame Source Links:");
            scanAll(PageValueKind::Frame, QStringLiteral("Extracting Frame source links..."), pageLoaded);
            linkReport_.Line(QByteArray());
            linkReport_.Line("   Links:");
            scanAll(PageValueKind::Link, QStringLiteral("Extracting local links..."), pageLoaded);
            linkReport_.Line(QByteArray());
            linkReport_.Line("   Background Image:");
            scanAll(PageValueKind::Background, QStringLiteral("Extracting background image filenames..."), pageLoaded);
            linkReport_.Line(QByteArray());
            linkReport_.Line("   Images:");
            scanAll(PageValueKind::Image, QStringLiteral("Extracting image filenames..."), pageLoaded);
        }

        result.siteFolder = siteFolder_;
        if (stopped_) {
            // The reports' new files are dropped: the old ones stay whole.
            result.stopped = true;
            result.pages = queue_.size();
            result.errors = errors_;
            return result;
        }
        const bool linkWritten = linkReport_.Close();
        const bool brokenWritten = brokenReport_.Close();
        const bool written = linkWritten && brokenWritten;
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
        if (page_.Open(path, files_, [this] { return pause(); }))
            return true;
        cannotOpen(path);
        page_.Clear();
        return false;
    }

    // A file that is there and cannot be read is named once in a check,
    // however often it is linked or named with a fragment.
    void cannotOpen(const QString& path)
    {
        if (!cannotOpen_.contains(path)) {
            cannotOpen_.insert(path);
            Ui::MsgBox(QStringLiteral("Can't open file: ") + path);
        }
    }

    // A further file of the site, read whole when a browser reads links from
    // it: a page by its name, or by its first bytes when its name does not
    // tell. Any other file is only counted.
    bool openFurther(const QString& path)
    {
        page_.Clear();
        const std::optional<LinkedFileKind> kind = kinds_.KindOf(path);
        if (!kind) {
            cannotOpen(path);
            return false;
        }
        if (*kind != LinkedFileKind::Page)
            return false;
        return open(path);
    }

    // A page's fragments into other files are noted when a large SVG file
    // is met, so that one reading of it answers them all.
    void beginPage(const QString& page)
    {
        siteState.CheckedPage = page;
        base_ = BaseOf(page_, page, siteFolder_);
        anchors_.BeginPage(page_, base_);
    }

    void scanAll(PageValueKind kind, const QString& status, bool loaded)
    {
        if (!loaded || stopped_)
            return;
        progress_.status = status;
        for (const PageValue& value : page_.Values(kind)) {
            if (stopped_)
                return;
            step(kind, value);
        }
        report();
    }

    void report()
    {
        progress_.errors = errors_;
        progress_.pages = queue_.size();
        if (hooks_.step)
            hooks_.step(progress_);
        if (!stopped_ && hooks_.stop && hooks_.stop())
            stopped_ = true;
    }

    // While one file is read: the progress shown as after a step, and the
    // stop asked.
    bool pause()
    {
        report();
        return stopped_;
    }

    // The disk, each answer asked once per check.
    class CachedFiles : public SiteFiles {
    public:
        explicit CachedFiles(SiteFiles& files) : files_(files) {}
        bool Exists(const QString& path) override { return cached(exists_, path, [this](const QString& p) { return files_.Exists(p); }); }
        bool IsFolder(const QString& path) override { return cached(folders_, path, [this](const QString& p) { return files_.IsFolder(p); }); }
        QString Canonical(const QString& path) override { return cached(canonical_, path, [this](const QString& p) { return files_.Canonical(p); }); }
        qint64 Length(const QString& path) override { return files_.Length(path); }
        FileReading ReadInPieces(const QString& path, QByteArray* bytes, const ReadingPause& pause) override
        {
            return files_.ReadInPieces(path, bytes, pause);
        }
        std::optional<QByteArray> ReadHead(const QString& path, qsizetype size) override { return files_.ReadHead(path, size); }
        std::unique_ptr<QIODevice> Stream(const QString& path) override { return files_.Stream(path); }
        QDateTime Modified(const QString& path) override { return files_.Modified(path); }

    private:
        template <class Value, class Ask>
        static Value cached(QHash<QString, Value>& answers, const QString& path, Ask&& ask)
        {
            auto it = answers.constFind(path);
            if (it == answers.constEnd())
                it = answers.insert(path, ask(path));
            return *it;
        }
        SiteFiles& files_;
        QHash<QString, bool> exists_;
        QHash<QString, bool> folders_;
        QHash<QString, QString> canonical_;
    };

    bool exists(const QString& path) { return files_.Exists(path); }
    QString canonical(const QString& path) { return files_.Canonical(path); }

    // An error row; 'written' is the value as the reports show it.
    void error(int icon, const QString& written, const QString& shown, const QString& status, bool inBrokenLinks)
    {
        ++errors_;
        siteState.SiteErrorCount = errors_;
        if (inBrokenLinks)
            brokenReport_.Line(kIndent + written.toLatin1());
        if (hooks_.row)
            hooks_.row(ResultRow{shown, status, siteState.CheckedPage, QString(), icon, valueLength_, valueStart_});
    }

    // One value of the page: logged, then checked.
    void step(PageValueKind kind, const PageValue& value)
    {
        valueStart_ = value.start;
        valueLength_ = value.written.size();
        check(kind, value);
        report();
    }

    void check(PageValueKind kind, const PageValue& value)
    {
        ++values_;
        const QString& raw = value.written;
        // The title is only a title: never an anchor, never a path.
        if (kind == PageValueKind::Title) {
            linkReport_.Line(kIndent + raw.toLatin1());
            const QString shown = value.text;
            siteState.PageTitle = shown;
            if (IsMissingTitle(shown)) {
                if (shown.trimmed().isEmpty())
                    siteState.PageTitle = QStringLiteral("None");
                error(IconBrokenScript, raw, QStringLiteral("Missing Title"), QStringLiteral("Web page is missing title"), false);
            }
            return;
        }
        // An address is logged as written, read as a browser reads it: a
        // line break inside it would break the report's line.
        const QString written = AddressOf(raw);
        linkReport_.Line(kIndent + written.toLatin1());
        const ReadLink link = ReadAddress(page_, base_, value);
        // Remote addresses are only logged, and so is anything else that
        // names no file (a script to run, a telephone number, inline data).
        if (link.kind != AddressKind::File)
            return;
        const QString& shown = link.address;

        if (link.hasFragment) {
            QString unreadable;
            switch (CheckAnchor(link, page_, files_, anchors_, &unreadable)) {
            case AnchorState::Found:
                break;
            case AnchorState::Missing:
                error(IconBrokenPage, written, shown, QStringLiteral("Broken Anchor"), true);
                break;
            case AnchorState::Unreadable:
            case AnchorState::TooLarge:
                cannotOpen(unreadable);
                break;
            case AnchorState::Stopped:
                return;
            }
            // The file before the "#" is a page of the site as any other:
            // a page that is only ever linked with a fragment is read too.
            if (!link.samePage && !CgiScriptOf(link, files_))
                queuePage(link, FindLinkedFile(link, files_));
            return;
        }

        const bool pageKind = kind == PageValueKind::Link || kind == PageValueKind::Frame;
        // A link with an empty address, or a query alone, is to the page itself.
        if (pageKind && link.samePage)
            return;
        // A script is only looked for.
        if (const std::optional<QString> script = CgiScriptOf(link, files_)) {
            if (!exists(*script))
                error(IconBrokenScript, written, shown, QStringLiteral("Broken CGI link"), true);
            return;
        }
        // (An image without an address shows nothing.)
        const LinkedFile found = link.noPath && !pageKind ? LinkedFile{link.folder, false} : FindLinkedFile(link, files_);
        // The rules below judge the name found, or the name as written.
        const QString name = nameOf(link, found);
        if (IsPictureName(name)) {
            if (!found.exists)
                error(IconMissingImage, written, shown, QStringLiteral("Missing Image"), true);
            return;
        }
        if (IsLookedForName(name)) {
            if (!found.exists)
                error(IconMissingImage, written, shown, QStringLiteral("Broken Link"), true);
            return;
        }
        if (!found.exists) {
            error(IconBrokenPage, written, shown, QStringLiteral("Broken Link"), true);
            return;
        }
        queuePage(link, found);
    }

    static QString nameOf(const ReadLink& link, const LinkedFile& found)
    {
        return found.exists ? found.path.mid(link.folder.size()) : link.file;
    }

    // An existing file that no other rule claims is a page of the site.
    void queuePage(const ReadLink& link, const LinkedFile& found)
    {
        const QString name = nameOf(link, found);
        if (!found.exists || IsPictureName(name) || IsLookedForName(name))
            return;
        const QString key = canonical(found.path);
        if (!known_.contains(key)) {
            known_.insert(key);
            queue_ << found.path;
        }
    }

    const SiteCheckHooks& hooks_;
    bool stopped_ = false;
    CachedFiles files_;
    LinkedFileKinds kinds_;
    AnchorTargets anchors_;
    QSet<QString> cannotOpen_;   // the files named "Can't open file" so far
    SitePage page_;
    LinkBase base_;   // where the links of the page being scanned are read from
    QString siteFolder_;
    QStringList queue_;
    QSet<QString> known_;
    Report linkReport_;
    Report brokenReport_;
    SiteCheckProgress progress_;
    qsizetype errors_ = 0;
    qsizetype values_ = 0;
    qsizetype valueStart_ = -1;
    qsizetype valueLength_ = 0;   // of the value as the page holds it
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
