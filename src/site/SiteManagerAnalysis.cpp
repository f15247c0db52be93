// The site manager's file click, its page analysis and the handlers of the
// result list.

#include "site/SiteManager.h"

#include "core/ProjectList.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "site/SiteCheck.h"
#include "site/LinkedFileKind.h"
#include "site/SiteFiles.h"
#include "site/SiteIcons.h"
#include "site/SiteState.h"
#include "site/SiteWidgets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

void SiteManager::setBusy(bool busy)
{
    // Keeps AnalysisBusy in step with the busy state. Starting clears both cancel flags, so a
    // Cancel or close left from an earlier run cannot stop the new one.
    AnalysisBusy = busy ? 1 : 0;
    if (busy) {
        cancelAsked_ = false;
        closeAfterCancel_ = false;
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
    // The button stays usable under the hourglass.
    cancelButton->setCursor(Qt::ArrowCursor);
    // Each start and end re-enables the button, because cancelCheck disables it once a cancel has
    // been asked. It is hidden again while idle.
    cancelButton->setEnabled(true);
    cancelButton->setVisible(busy);
}

void SiteManager::cancelCheck()
{
    // A cancel counts only while a check runs, and only the first one does. Later clicks do
    // nothing until setBusy(true) clears the flag. The running check ends when its stop hook next
    // reads cancelAsked_.
    if (AnalysisBusy != 1 || cancelAsked_)
        return;
    cancelAsked_ = true;
    cancelButton->setEnabled(false);
    // The text is also kept in progress_, so a CheckNext that comes later redraws the notice with
    // "Cancelling..." and not with an older step.
    progress_ = QStringLiteral("Cancelling...");
    SetStatusText(progress_);
}

void SiteManager::showProgress(const QString& text)
{
    // The text is stored so that CheckNext can redraw the panel with the last step's text when the
    // waiting page changes.
    progress_ = text;
    auto* panel = statusBar->findChild<QLabel*>(StatusPanel);
    // With no page waiting, or when idle, the panel shows the plain text and its tip is cleared,
    // so no stale tip with the two full paths is left behind.
    if (waitingPage_.isEmpty() || AnalysisBusy != 1) {
        panel->setToolTip(QString());
        SetStatusText(text);
        return;
    }
    // The notice names the two pages by their file names, shortened in the
    // middle when they would not fit the panel; its tip has the full paths.
    const auto notice = [](const QString& checking, const QString& waiting) {
        return QStringLiteral("Still checking ") + checking + QStringLiteral("; ") + waiting
               + QStringLiteral(" will be checked next.");
    };
    QString checking = QFileInfo(analysedPage_).fileName();
    QString waiting = QFileInfo(waitingPage_).fileName();
    const QFontMetrics metrics = panel->fontMetrics();
    // Room is the panel's width less the fixed words of the notice, measured with both names
    // empty.
    const int room = panel->contentsRect().width() - metrics.horizontalAdvance(notice(QString(), QString()));
    const int checkingWidth = metrics.horizontalAdvance(checking);
    const int waitingWidth = metrics.horizontalAdvance(waiting);
    // Example: room 300, checking 250, waiting 100. The total of 350 overflows, so the longer name
    // gets max(300-100, 100)=200 and the shorter gets 100. Only the checking name is elided. With
    // both at 250, the longer gets max(50, 100)=100 and the shorter 200, so both are elided. A tie
    // makes the checking name the longer one.
    if (checkingWidth + waitingWidth > room) {
        // The longer name gives way first, down to a third of the room; the
        // shorter one has the rest.
        const bool checkingLonger = checkingWidth >= waitingWidth;
        const int forLonger = std::max(room - std::min(checkingWidth, waitingWidth), room / 3);
        const int forShorter = room - forLonger;
        const auto shorten = [&metrics](QString& name, int width, int allowed) {
            // A name that already fits keeps its full text. A negative allowance, from a panel
            // narrower than the fixed words, is clamped to 0.
            if (width > allowed)
                name = metrics.elidedText(name, Qt::ElideMiddle, std::max(0, allowed));
        };
        shorten(checking, checkingWidth, checkingLonger ? forLonger : forShorter);
        shorten(waiting, waitingWidth, checkingLonger ? forShorter : forLonger);
    }
    panel->setToolTip(notice(analysedPage_, waitingPage_));
    SetStatusText(notice(checking, waiting));
}

void SiteManager::CheckNext(const QString& page)
{
    // Only a page's check that runs has a page wait after it.
    if (IsFullWindow() || AnalysisBusy != 1)
        return;
    // Only one page waits, so a later call replaces an earlier one. Paths are compared after
    // cleanPath, so "a/./b.html" asked while "a/b.html" runs clears the waiting page instead of
    // queuing the same page again.
    waitingPage_ = QDir::cleanPath(page) == QDir::cleanPath(analysedPage_) ? QString() : page;
    showProgress(progress_);
}

void SiteManager::checkPages(QString page)
{
    // Each page is analysed as a load. After each one, the page that CheckNext left waiting, if
    // any, becomes the next page.
    for (;;) {
        analysePage(page, true);
        // Closing the window dropped the page that waited.
        if (waitingPage_.isEmpty() || !isVisible())
            break;
        // The waiting slot is emptied before the next analysis, so a CheckNext made during that
        // analysis sets a fresh page and does not repeat this one.
        page = std::exchange(waitingPage_, QString());
        shared.CurrentFile = page;
        // analysePage reads its folder from shared.CurrentFolder, so the folder must be set before
        // the next pass.
        shared.CurrentFolder = FolderOfPath(page);
    }
    // The loop can also end on a hidden window with a page still waiting. That page is dropped
    // here, and the notice's tip is cleared.
    waitingPage_.clear();
    statusBar->findChild<QLabel*>(StatusPanel)->setToolTip(QString());
}

void SiteManager::showCancelled()
{
    SetStatusText(QStringLiteral("Check cancelled."));
    // Columns are fitted to the rows the cancelled check kept.
    fitColumnsToValues();
    // Closing the window asked for the end: it closes now.
    if (closeAfterCancel_) {
        // The flag is cleared before close() so it does not carry over.
        closeAfterCancel_ = false;
        close();
    }
}

void SiteManager::prepareResultList(const QString& thirdHeader)
{
    // The rows are cleared together with the widest-link tracking, since widestLink_ would
    // otherwise point at a deleted item.
    resultList->clear();
    widestLink_ = nullptr;
    linkWidth_ = 0;
    resultList->headerItem()->setText(2, thirdHeader);
    fitTitleColumn();
}

void SiteManager::addRow(const ResultRow& row)
{
    // The columns are link, status, title or page with the error, and location. The user data
    // carries the raw length (column 0, read as QuickViewLength), the icon (column 1) and the
    // place (column 2, read as QuickViewPosition in Site mode).
    auto* item = new QTreeWidgetItem(QStringList{row.link, row.status, row.title, row.location});
    item->setIcon(0, ResultListIcon(row.icon));
    item->setData(0, Qt::UserRole, row.rawLength);
    item->setData(1, Qt::UserRole, row.icon);
    item->setData(2, Qt::UserRole, row.place);
    resultList->addTopLevelItem(item);
    const int width = resultList->fontMetrics().horizontalAdvance(row.link);
    // Tracks the row with the widest link text. A tie keeps the earlier row.
    if (width > linkWidth_) {
        linkWidth_ = width;
        widestLink_ = item;
    }
}

void SiteManager::showLine(QLabel* label, const QString& text)
{
    label->setText(text);
    label->show();
}

QString SiteManager::siteFolderOf(const QString& page) const
{
    // The folder the full window shows (this one's, or the open one's when
    // one page is checked on its own), else the project the page belongs to.
    const SiteManager* full = IsFullWindow() ? this : SiteManager::Instance(true);
    QStringList projects;
    ProjectList list(ProjectList::Stored());
    // The folder of every taken project slot is a candidate site folder for the page.
    for (const int slot : list.TakenSlots())
        projects << list.At(slot).folder;
    // With no full window, the shown folder is passed as an empty string.
    return SiteFolderOf(page, full ? full->folderList->Path() : QString(), projects);
}

// ---- the file click -----------------------------------------------------

void SiteManager::analyseSelectedFile()
{
    // The analysis is not re-entrant: a click while it works is refused.
    if (AnalysisBusy == 1)
        return;
    const QString name = fileList->SelectedName();
    if (name.isEmpty())
        return;
    // AnalysisBusy is raised before the picture test, which refuses clicks while it works.
    // checkSiteButton stays off until the analysis ends.
    siteState.TotalBytes = 0;
    AnalysisBusy = 1;
    ResultListMode = QStringLiteral("Page");
    checkSiteButton->setEnabled(false);
    shared.CurrentFolder = FolderWithSlash(folderList->Path());
    shared.CurrentFile = shared.CurrentFolder + name;
    if (IsPictureName(name)) {
        showPicture(shared.CurrentFile);
        AnalysisBusy = 0;   // Check Site stays off while a picture is shown
        return;
    }
    // This is the click path, with atLoad false: the result list and the weight labels are shown
    // and the busy indicator plays.
    analysePage(shared.CurrentFolder + name, false);
}

void SiteManager::showPicture(const QString& file)
{
    resultList->hide();
    pictureArea->show();
    const QPixmap picture(file);
    picturePreview->setPixmap(picture);
    // A file that does not load as a picture gives a null pixmap, and the preview is sized to 0×0.
    picturePreview->resize(picture.isNull() ? QSize(0, 0) : picture.size());
    titleLabel->clear();
    showLine(currentFileValueLabel, file);
    titleValueLabel->clear();
    const PageAnalysis facts = AnalysePicture(file);
    showLine(sizeValueLabel, SizeLine(facts.pageLength));
    showLine(dateValueLabel, FileDateText(facts.modified));
    summaryLabel->clear();
    showLine(downloadValueLabel, DownloadLine(facts.minutes, facts.seconds));
}

void SiteManager::analysePage(const QString& page, bool atLoad)
{
    // Starting the busy state clears the cancel flags, so a cancel asked before this call has no
    // effect.
    setBusy(true);
    // The folder comes from shared.CurrentFolder, so callers set it before calling.
    const QString folder = shared.CurrentFolder;
    if (atLoad) {
        siteState.TotalBytes = 0;
        driveList->setDrive(folder);
        fileList->setPattern(QStringLiteral("*.jpg;*.html;*.htm;*.gif"));
        // On a load, the drive, file pattern and folder lists follow the page's folder.
        folderList->setPath(folder);
    } else {
        pictureArea->hide();
        resultList->show();
        showLine(summaryLabel, QStringLiteral("Document weight (file size including images, etc.):"));
        for (QLabel* l : {sizeLabel, downloadLabel, sizeValueLabel, dateValueLabel, dateLabel, downloadValueLabel})
            l->show();
    }
    setWindowTitle(QStringLiteral("Site Quorvel"));
    prepareResultList(QStringLiteral("Title"));
    // analysedPage_ names the page for the progress notice and CheckNext's comparison. It is also
    // the file Quick View opens for a page row.
    analysedPage_ = page;
    if (!atLoad) {
        busyIndicator->Play();
        showProgress(QStringLiteral("Opening File for analysis..."));
    }

    TimeSlices slices;
    AnalysisHooks hooks;
    // Each phase sets its status line, and every hook call gives slices() a turn. Opening and Done
    // return before slices().
    hooks.phase = [&](AnalysisPhase phase) {
        switch (phase) {
        case AnalysisPhase::Opening:
        case AnalysisPhase::Done:
            return;
        case AnalysisPhase::Title:
            // The page is loaded.
            titleValueLabel->show();
            showLine(currentFileValueLabel, page);
            if (atLoad)
                titleValueLabel->clear();
            // The rows are cleared again once the page is loaded, with the widest-link tracking
            // reset to match.
            resultList->clear();
            widestLink_ = nullptr;
            linkWidth_ = 0;
            showProgress(atLoad ? QStringLiteral("Verifying Links") : QStringLiteral("Verifying Web page title..."));
            break;
        case AnalysisPhase::Links:
            showProgress(atLoad ? QStringLiteral("Verifying Links") : QStringLiteral("Verifying Links..."));
            break;
        case AnalysisPhase::Images:
            showProgress(atLoad ? QStringLiteral("Verifying Images") : QStringLiteral("Verifying Images..."));
            break;
        }
        slices();
    };
    hooks.row = [this](const ResultRow& row) { addRow(row); };
    hooks.step = [&slices] { slices(); };
    // The analysis stops when a cancel has been asked through cancelCheck.
    hooks.stop = [this] { return cancelAsked_; };
    const PageAnalysis result = AnalysePage(page, siteFolderOf(page), hooks);

    if (result.stopped) {
        // The rows found so far stay; the weight was not measured.
        showLine(currentFileValueLabel, page);
        if (result.loaded) {
            titleLabel->setText(QStringLiteral("File Title:"));
            titleValueLabel->setText(result.pageTitle);
            showLine(sizeValueLabel, SizeLine(result.pageLength));
            showLine(dateValueLabel, FileDateText(result.modified));
        }
        showLine(summaryLabel, QStringLiteral("Document weight (file size including images, etc.):"));
        showLine(downloadValueLabel, QStringLiteral("---"));
        if (!atLoad) {
            busyIndicator->Stop();
            // Check Site is re-enabled only on the click path, which is the one that disabled it.
            checkSiteButton->setEnabled(true);
        }
        // The busy state ends before showCancelled, so when that closes the window nothing is
        // marked as running.
        setBusy(false);
        showCancelled();
        return;
    }
    // RunSiteCheck uses PageTitle for its caption and restores it when a check is cancelled.
    siteState.PageTitle = result.pageTitle;
    siteState.TotalBytes = result.totalBytes;
    if (result.loaded) {
        if (!atLoad)
            titleLabel->setText(QStringLiteral("File Title:"));
        titleValueLabel->setText(result.pageTitle);
        showLine(summaryLabel, WeightLine(result.weight));
        showLine(sizeValueLabel, SizeLine(result.pageLength));
        showLine(dateValueLabel, FileDateText(result.modified));
        showLine(downloadValueLabel, DownloadLine(result.minutes, result.seconds));
    } else {
        // A page that could not be loaded shows its path, with "---" for each value.
        showLine(currentFileValueLabel, page);
        titleValueLabel->clear();
        for (QLabel* l : {sizeValueLabel, dateValueLabel, downloadValueLabel})
            l->setText(QStringLiteral("---"));
    }
    if (atLoad) {
        SetStatusText(QString());
    } else {
        busyIndicator->Stop();
        SetStatusText(QStringLiteral("Done!"));
        checkSiteButton->setEnabled(true);
    }
    fitColumnsToValues();
    setBusy(false);
}

// ---- the result list ----------------------------------------------------

void SiteManager::chooseResultRow(QTreeWidgetItem* item)
{
    // A click while busy, or on no row, changes nothing. Otherwise the current file becomes the
    // list folder plus the row's link.
    if (AnalysisBusy == 1 || !item)
        return;
    shared.CurrentFolder = FolderWithSlash(folderList->Path());
    shared.CurrentFile = shared.CurrentFolder + item->text(0);
}

void SiteManager::quickViewResultRow()
{
    QTreeWidgetItem* item = resultList->currentItem();
    if (AnalysisBusy == 1 || !item)
        return;
    setCursor(Qt::WaitCursor);
    shared.CurrentFolder = FolderWithSlash(folderList->Path());
    const qsizetype length = item->data(0, Qt::UserRole).toLongLong();
    siteState.QuickViewLength = length;
    // ResultListMode is "Site" after RunSiteCheck and "Page" after a file click.
    if (ResultListMode == QLatin1String("Site")) {
        // A site check's row names what is missing: show the page that holds
        // the error, at the value.
        shared.CurrentFile = item->text(2);
        siteState.QuickViewPosition = item->data(2, Qt::UserRole).toLongLong();
    } else {
        // A page's rows belong to the page analysed last.
        shared.CurrentFile = analysedPage_;
        // The position is ValInt of column 3 less the length less one. For example, 120 with a
        // length of 10 gives 109.
        siteState.QuickViewPosition = static_cast<qsizetype>(ValInt(item->text(3))) - length - 1;
    }
    runQuickView();
    unsetCursor();
}

void SiteManager::handleResultListPress(Qt::MouseButton button, const QPoint& globalPosition)
{
    if (button != Qt::RightButton)
        return;
    // The row under the pointer becomes current and chosen before the menu opens, so the menu's
    // commands act on it. The menu still opens over empty space.
    if (QTreeWidgetItem* item = resultList->itemAt(resultList->viewport()->mapFromGlobal(globalPosition))) {
        resultList->setCurrentItem(item);
        chooseResultRow(item);
    }
    popupFunctions(globalPosition);
}

void SiteManager::handleFileListPress(Qt::MouseButton button, const QPoint& globalPosition)
{
    // QMenu::exec blocks, so the selection is checked only after the menu closes. Every button
    // reaches that check.
    if (button == Qt::RightButton)
        popupFunctions(globalPosition);
    const QString name = fileList->SelectedName();
    if (name.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Select a file in order to view it with browser."));
        return;
    }
    shared.CurrentFolder = FolderWithSlash(folderList->Path());
    shared.CurrentFile = shared.CurrentFolder + name;
}

void SiteManager::popupFunctions(const QPoint& globalPosition)
{
    functionsMenu->exec(globalPosition);
}

// ---- Check Site ---------------------------------------------------------

void SiteManager::RunSiteCheck()
{
    // One check at a time; a picture or no selection is no main page.
    if (AnalysisBusy == 1)
        return;
    const QString name = fileList->SelectedName();
    if (name.isEmpty() || IsPictureName(name))
        return;
    // This start of the busy state also clears any cancel left from an earlier run.
    setBusy(true);
    siteState.SiteErrorCount = 0;
    ResultListMode = QStringLiteral("Site");
    checkSiteButton->setEnabled(false);
    busyIndicator->Play();
    showLine(summaryLabel, QStringLiteral("Number of pages in site:"));
    // The page's weight labels are hidden for a site check. analysePage shows them again.
    for (QLabel* l : {sizeLabel, downloadLabel, sizeValueLabel, dateValueLabel, dateLabel, downloadValueLabel})
        l->hide();
    titleLabel->setText(QStringLiteral("Results:"));
    // The caption names the page analysed last, whose title the check's
    // title steps overwrite as they go: a check cancelled leaves it.
    const QString pageTitle = siteState.PageTitle;
    setWindowTitle(QStringLiteral("Site Quorvel - ") + pageTitle);
    pictureArea->hide();
    resultList->show();
    prepareResultList(QStringLiteral("Web page containing the error"));
    titleValueLabel->show();
    shared.CurrentFolder = FolderWithSlash(folderList->Path());

    // The labels and the status bar follow the check in time slices.
    QElapsedTimer slice;
    slice.start();
    auto show = [this](const SiteCheckProgress& progress) {
        SetStatusText(progress.status);
        if (!progress.page.isEmpty())
            showLine(currentFileValueLabel, progress.page);
        titleValueLabel->setText(Str(progress.errors) + QStringLiteral(" Errors in Site"));
        summaryLabel->setText(QStringLiteral("Number of pages in site: ") + Str(progress.pages));
    };
    SiteCheckHooks hooks;
    hooks.row = [this](const ResultRow& row) { addRow(row); };
    // The labels are redrawn and events processed at most every 40 ms. Those events let a Cancel
    // click reach cancelCheck while CheckSite runs.
    hooks.step = [&slice, &show](const SiteCheckProgress& progress) {
        if (slice.elapsed() < 40)
            return;
        show(progress);
        QApplication::processEvents();
        slice.restart();
    };
    // Cancel or Esc ends the check; so does the end of the program, which
    // hides its windows, instead of the check going on unseen.
    hooks.stop = [this] { return cancelAsked_ || isHidden(); };
    const SiteCheckResult result = CheckSite(shared.CurrentFolder, name, hooks);
    if (result.stopped)
        siteState.PageTitle = pageTitle;
    // With the window hidden, only the busy flag is cleared before returning. The cursor, labels
    // and buttons are left as they are.
    if (result.stopped && isHidden()) {
        AnalysisBusy = 0;
        return;
    }

    // The page label is emptied once the check has ended, whether it finished or was cancelled.
    currentFileValueLabel->setText(QString());
    busyIndicator->Stop();
    checkSiteButton->setEnabled(true);
    setBusy(false);
    if (result.stopped) {
        // The rows found so far stay; the reports are as they were.
        titleValueLabel->setText(Str(result.errors) + QStringLiteral(" Errors in Site"));
        summaryLabel->setText(QStringLiteral("Number of pages in site: ") + Str(result.pages));
        showCancelled();
        return;
    }
    SetStatusText(QStringLiteral("Done!"));
    titleValueLabel->setText(Str(result.errors) + QStringLiteral(" Errors in Site"));
    summaryLabel->setText(QStringLiteral("Number of page in site: ") + Str(result.pages));
    fitColumnsToValues();
    // The end of a full check is also reported in a message box.
    Ui::MsgBox(SiteCheckMessage(result));
}
