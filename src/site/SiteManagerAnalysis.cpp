// The site manager's file click, its page analysis and the handlers of the
// result list.

#include "site/SiteManager.h"

#include "core/Runtime.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "site/SiteCheck.h"
#include "site/SiteFiles.h"
#include "site/SiteIcons.h"
#include "site/SiteState.h"
#include "site/SiteWidgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

void SiteManager::setBusy(bool busy)
{
    AnalysisBusy = busy ? 1 : 0;
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void SiteManager::prepareResultList(const QString& thirdHeader)
{
    ListView1->clear();
    widestLink_ = nullptr;
    linkWidth_ = 0;
    ListView1->headerItem()->setText(2, thirdHeader);
    fitTitleColumn();
}

void SiteManager::addRow(const ResultRow& row)
{
    auto* item = new QTreeWidgetItem(QStringList{row.link, row.status, row.title, row.location});
    item->setIcon(0, ResultListIcon(row.icon));
    item->setData(0, Qt::UserRole, row.rawLength);
    item->setData(1, Qt::UserRole, row.icon);
    item->setData(2, Qt::UserRole, row.place);
    ListView1->addTopLevelItem(item);
    const int width = ListView1->fontMetrics().horizontalAdvance(row.link);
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

// ---- the file click -----------------------------------------------------

void SiteManager::File1_Click()
{
    // The analysis is not re-entrant: a click while it works is refused.
    if (AnalysisBusy == 1)
        return;
    const QString name = File1->SelectedName();
    if (name.isEmpty())
        return;
    siteState.TotalBytes = 0;
    AnalysisBusy = 1;
    ResultListMode = QStringLiteral("Page");
    Command2->setEnabled(false);
    shared.CurrentFolder = FolderWithSlash(Dir1->Path());
    shared.CurrentFile = shared.CurrentFolder + name;
    if (IsPictureName(name)) {
        showPicture(shared.CurrentFile);
        AnalysisBusy = 0;   // Check Site stays off while a picture is shown
        return;
    }
    analysePage(shared.CurrentFolder + name, false);
}

void SiteManager::showPicture(const QString& file)
{
    ListView1->hide();
    PictureArea->show();
    const QPixmap picture(file);
    Picture1->setPixmap(picture);
    Picture1->resize(picture.isNull() ? QSize(0, 0) : picture.size());
    Label2->clear();
    showLine(Label3, file);
    Label4->clear();
    const PageAnalysis facts = AnalysePicture(file);
    showLine(Label9, SizeLine(facts.pageLength));
    showLine(Label10, FileDateText(facts.modified));
    Label5->clear();
    showLine(Label12, DownloadLine(facts.minutes, facts.seconds));
}

void SiteManager::analysePage(const QString& page, bool atLoad)
{
    setBusy(true);
    const QString folder = shared.CurrentFolder;
    if (atLoad) {
        siteState.TotalBytes = 0;
        Drive1->setDrive(folder);
        File1->setPattern(QStringLiteral("*.jpg;*.html;*.htm;*.gif"));
        Dir1->setPath(folder);
    } else {
        PictureArea->hide();
        ListView1->show();
        showLine(Label5, QStringLiteral("Document weight (file size including images, etc.):"));
        for (QLabel* l : {Label7, Label8, Label9, Label10, Label11, Label12})
            l->show();
    }
    setWindowTitle(QStringLiteral("Site Quorvel"));
    prepareResultList(QStringLiteral("Title"));
    analysedPage_ = page;
    if (!atLoad) {
        Animation1->Play();
        SetStatusText(QStringLiteral("Opening File for analysis..."));
    }

    TimeSlices slices;
    AnalysisHooks hooks;
    hooks.phase = [&](AnalysisPhase phase) {
        switch (phase) {
        case AnalysisPhase::Opening:
        case AnalysisPhase::Done:
            return;
        case AnalysisPhase::Title:
            // The page is loaded.
            Label4->show();
            showLine(Label3, page);
            if (atLoad)
                Label4->clear();
            ListView1->clear();
            widestLink_ = nullptr;
            linkWidth_ = 0;
            SetStatusText(atLoad ? QStringLiteral("Verifying Links") : QStringLiteral("Verifying Web page title..."));
            break;
        case AnalysisPhase::Links:
            SetStatusText(atLoad ? QStringLiteral("Verifying Links") : QStringLiteral("Verifying Links..."));
            break;
        case AnalysisPhase::Images:
            SetStatusText(atLoad ? QStringLiteral("Verifying Images") : QStringLiteral("Verifying Images..."));
            break;
        }
        slices();
    };
    hooks.row = [this](const ResultRow& row) { addRow(row); };
    hooks.step = [&slices] { slices(); };
    const PageAnalysis result = AnalysePage(page, folder, hooks);

    siteState.PageTitle = result.pageTitle;
    siteState.TotalBytes = result.totalBytes;
    if (result.loaded) {
        if (!atLoad)
            Label2->setText(QStringLiteral("File Title:"));
        Label4->setText(result.pageTitle);
        showLine(Label5, WeightLine(result.weight));
        showLine(Label9, SizeLine(result.pageLength));
        showLine(Label10, FileDateText(result.modified));
        showLine(Label12, DownloadLine(result.minutes, result.seconds));
    } else {
        showLine(Label3, page);
        Label4->clear();
        for (QLabel* l : {Label9, Label10, Label12})
            l->setText(QStringLiteral("---"));
    }
    if (atLoad) {
        SetStatusText(QString());
    } else {
        Animation1->Stop();
        SetStatusText(QStringLiteral("Done!"));
        Command2->setEnabled(true);
    }
    fitColumnsToValues();
    setBusy(false);
}

// ---- the result list ----------------------------------------------------

void SiteManager::ListView1_ItemClick(QTreeWidgetItem* item)
{
    if (AnalysisBusy == 1 || !item)
        return;
    shared.CurrentFolder = FolderWithSlash(Dir1->Path());
    shared.CurrentFile = shared.CurrentFolder + item->text(0);
}

void SiteManager::ListView1_DblClick()
{
    QTreeWidgetItem* item = ListView1->currentItem();
    if (AnalysisBusy == 1 || !item)
        return;
    setCursor(Qt::WaitCursor);
    shared.CurrentFolder = FolderWithSlash(Dir1->Path());
    const qsizetype length = item->data(0, Qt::UserRole).toLongLong();
    siteState.QuickViewLength = length;
    if (ResultListMode == QLatin1String("Site")) {
        // A site check's row names what is missing: show the page that holds
        // the error, at the value.
        shared.CurrentFile = item->text(2);
        siteState.QuickViewPosition = item->data(2, Qt::UserRole).toLongLong();
    } else {
        // A page's rows belong to the page analysed last.
        shared.CurrentFile = analysedPage_;
        siteState.QuickViewPosition = static_cast<qsizetype>(ValInt(item->text(3))) - length - 1;
    }
    runQuickView();
    unsetCursor();
}

void SiteManager::ListView1_MouseDown(Qt::MouseButton button, const QPoint& globalPosition)
{
    if (button != Qt::RightButton)
        return;
    if (QTreeWidgetItem* item = ListView1->itemAt(ListView1->viewport()->mapFromGlobal(globalPosition))) {
        ListView1->setCurrentItem(item);
        ListView1_ItemClick(item);
    }
    popupFunctions(globalPosition);
}

void SiteManager::File1_MouseDown(Qt::MouseButton button, const QPoint& globalPosition)
{
    if (button == Qt::RightButton)
        popupFunctions(globalPosition);
    const QString name = File1->SelectedName();
    if (name.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Select a file in order to view it with browser."));
        return;
    }
    shared.CurrentFolder = FolderWithSlash(Dir1->Path());
    shared.CurrentFile = shared.CurrentFolder + name;
}

void SiteManager::popupFunctions(const QPoint& globalPosition)
{
    mnuFunctions->exec(globalPosition);
}

// ---- Check Site ---------------------------------------------------------

void SiteManager::Command2_Click()
{
    // One check at a time; a picture or no selection is no main page.
    if (AnalysisBusy == 1)
        return;
    const QString name = File1->SelectedName();
    if (name.isEmpty() || IsPictureName(name))
        return;
    setBusy(true);
    siteState.SiteErrorCount = 0;
    ResultListMode = QStringLiteral("Site");
    Command2->setEnabled(false);
    Animation1->Play();
    showLine(Label5, QStringLiteral("Number of pages in site:"));
    for (QLabel* l : {Label7, Label8, Label9, Label10, Label11, Label12})
        l->hide();
    Label2->setText(QStringLiteral("Results:"));
    setWindowTitle(QStringLiteral("Site Quorvel - ") + siteState.PageTitle);
    PictureArea->hide();
    ListView1->show();
    prepareResultList(QStringLiteral("Web page containing the error"));
    Label4->show();
    shared.CurrentFolder = FolderWithSlash(Dir1->Path());

    // The labels and the status bar follow the check in time slices.
    QElapsedTimer slice;
    slice.start();
    auto show = [this](const SiteCheckProgress& progress) {
        SetStatusText(progress.status);
        if (!progress.page.isEmpty())
            showLine(Label3, progress.page);
        Label4->setText(Str(progress.errors) + QStringLiteral(" Errors in Site"));
        Label5->setText(QStringLiteral("Number of pages in site: ") + Str(progress.pages));
    };
    SiteCheckHooks hooks;
    hooks.row = [this](const ResultRow& row) { addRow(row); };
    hooks.step = [&slice, &show](const SiteCheckProgress& progress) {
        if (slice.elapsed() < 40)
            return;
        show(progress);
        QApplication::processEvents();
        slice.restart();
    };
    // When the program ends meanwhile, its windows are hidden: the check
    // ends with them, instead of going on unseen.
    hooks.stop = [this] { return isHidden(); };
    const SiteCheckResult result = CheckSite(shared.CurrentFolder, name, hooks);
    if (result.stopped) {
        AnalysisBusy = 0;
        return;
    }

    unsetCursor();
    Label3->setText(QString());
    SetStatusText(QStringLiteral("Done!"));
    Label4->setText(Str(result.errors) + QStringLiteral(" Errors in Site"));
    Label5->setText(QStringLiteral("Number of page in site: ") + Str(result.pages));
    AnalysisBusy = 0;
    Animation1->Stop();
    Command2->setEnabled(true);
    fitColumnsToValues();
    Ui::MsgBox(SiteCheckMessage(result));
}
