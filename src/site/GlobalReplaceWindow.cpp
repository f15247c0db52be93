/*
 * Runs one text search or replace over the files chosen in one folder and lists a count per file
 * on a second tab. A run in StartFindReplace walks the selected paths in order; for each one
 * GlobalOpenFile takes the file the ReplacePreparer's threads prepared into scratch_,
 * GlobalFindReplace reads its count and adds a row, and in a replace GlobalSaveFile stages the new
 * bytes in a SafeWriteBatch. Only after the last file does commitReplacements commit the batch and
 * write one report line per file. preparer_, batch_, runIndex_, GlobalReplaceFile and the
 * open-document sets must be set before each file is handled, and are cleared when the run ends.
 * The window also shares state with the editor through the global findState, shared and prefs
 * objects, and a static QPointer tracks its one instance.
 */
#include "site/GlobalReplaceWindow.h"

#include "core/WaitCursor.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/FileControls.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SafeWriter.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/FindState.h"
#include "editor/DocumentWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSet>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The one instance, modal or modeless; being a QPointer, it reads null once that window is
// destroyed, so a deleted window is never handed out.
QPointer<GlobalReplaceWindow>& replaceWindowInstance()
{
    static QPointer<GlobalReplaceWindow> window;
    return window;
}

// The Results tab's text until a run: findInFiles and replaceInFiles put their own text in its
// place.
const QString kDesignedResultsText = QStringLiteral(
    "Listed below are the results for the Global Find or Replace.  Doubleclick a file to open it and Corvane will "
    "highlight the text you are looking for.");
const QString kFindDone = QStringLiteral("Search for text in all files is complete.\r\n\r\n"
                                         "You can view the Find results by clicking on the 'Results' tab.");
const QString kFindResultsText = QStringLiteral(
    "Listed below are the results for your global search.\r\n\r\n"
    "Doubleclick a file to open it and Corvane will highlight the text you are searching for.");
const QString kReplaceResultsText = QStringLiteral(
    "Listed below are the results for your global replace.\r\n\r\nDoubleclick a file to open it in Corvane.");

// Auto-default is off so that none of these buttons becomes the dialog's default just by taking
// focus.
QPushButton* button(QWidget* parent, QLatin1StringView name, const QString& caption)
{
    auto* item = new QPushButton(caption, parent);
    item->setObjectName(name);
    item->setAutoDefault(false);
    item->setMinimumWidth(88);
    return item;
}

// The files the document windows show, by their names and by their identity
// on the disk: a run compares each file with them as it is read, with no
// further look at the disk.
void findOpenDocumentFiles(QSet<QString>* names, QSet<QPair<quint64, quint64>>* files)
{
    names->clear();
    files->clear();
    for (DocumentWindow* form : Documents().OpenWindows()) {
        // An untitled window has no file on the disk to clash with.
        if (form->IsUntitled())
            continue;
        names->insert(form->Caption());
        // A caption whose file no longer exists adds only its name; the device and inode pair also
        // catches the same file reached through a link.
        const FileStamp stamp = StampOf(form->Caption());
        if (stamp.exists)
            files->insert({stamp.device, stamp.inode});
    }
}

// What the closing message says of the files another program changed
// during the run, which were left as they are: how many, and their names
// (the first few; the Results tab and the report name each one).
QString changedMeanwhileText(const QStringList& files)
{
    // No file changed meanwhile: nothing is added to the closing message.
    if (files.isEmpty())
        return {};
    // With 13 files, the first 10 names are listed, then "and 3 more.".
    constexpr qsizetype kNamed = 10;
    QString text = QStringLiteral("\r\n\r\n")
                   + (files.size() == 1 ? QStringLiteral("1 file was ") + kChangedDuringReplace
                                        : QStringLiteral("%1 files were changed by another program during the replace; "
                                                         "left as they are")
                                              .arg(files.size()))
                   + u':';
    for (const QString& file : files.first(std::min(files.size(), kNamed)))
        text += QStringLiteral("\r\n") + file;
    if (files.size() > kNamed)
        text += QStringLiteral("\r\nand %1 more.").arg(files.size() - kNamed);
    return text;
}

} // namespace

// Builds both tabs and sizes the window, then fillIn sets up the lists and the find text, which
// needs the widgets to exist.
GlobalReplaceWindow::GlobalReplaceWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Global Find and Replace"));
    setProperty("HelpContextID", kGlobalReplaceHelpTopic);

    tabs = new QTabWidget(this);
    tabs->setObjectName(Tabs);
    tabs->addTab(buildSearchPage(), QStringLiteral("     Find and Replace     "));
    tabs->addTab(buildResultsPage(), QStringLiteral("     Results     "));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(tabs);
    // A minimum of its own: one the layout sets drops to nothing for a
    // window whose wrapping text needs more height as it narrows.
    layout->activate();
    const int minimumWidth = layout->totalMinimumSize().width();
    // The height the layout needs at its own minimum width is what the wrapped labels need at
    // their narrowest; the larger of that and the plain minimum keeps them whole.
    setMinimumSize(minimumWidth, std::max(layout->totalMinimumSize().height(), layout->totalHeightForWidth(minimumWidth)));
    resize(680, 460);
    fillIn();
}

GlobalReplaceWindow::~GlobalReplaceWindow() = default;

// Only the registered window clears the pointer, so closing some other instance cannot release the
// one on screen.
void GlobalReplaceWindow::done(int result)
{
    if (replaceWindowInstance() == this)
        replaceWindowInstance() = nullptr;
    QDialog::done(result);
}

GlobalReplaceWindow* GlobalReplaceWindow::Instance()
{
    return replaceWindowInstance().data();
}

// Made without a parent, so it has no owner, and deleted on close; a later call only shows and
// raises it, keeping what was typed.
void GlobalReplaceWindow::ShowModeless()
{
    GlobalReplaceWindow* window = replaceWindowInstance();
    if (!window) {
        window = new GlobalReplaceWindow(nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose);
        replaceWindowInstance() = window;
        ApplyDialogHints(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// Any instance, modal or modeless, is reused instead of opening a second one.
void GlobalReplaceWindow::ShowModal()
{
    if (GlobalReplaceWindow* open = replaceWindowInstance()) {
        // The window the menus opened is already there: it is the one instance.
        open->raise();
        open->activateWindow();
        return;
    }
    // Over the window that asked (the site manager), which stays in front.
    GlobalReplaceWindow window(Ui::DialogParent());
    // Registered before it runs, so ShowModeless or ShowModal during the dialog raise this one.
    replaceWindowInstance() = &window;
    Ui::ExecDialog(window);
}

QWidget* GlobalReplaceWindow::buildSearchPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(SearchPage);

    introLabel = WidgetBuilders::wrapped(
        page, IntroLabel,
        QStringLiteral("You can replace text in more than one HTML document by entering in the text to "
                       "find and replace in the input boxes below.  In the file list to the right, "
                       "select the files you wish to perform the operation on and then click the "
                       "'Replace' button."));
    findBox = new QLineEdit(page);
    findBox->setObjectName(FindBox);
    replaceBox = new QLineEdit(page);
    replaceBox->setObjectName(ReplaceBox);
    auto* findLabel = WidgetBuilders::wrapped(page, FindLabel, QStringLiteral("Find this text:"));
    findLabel->setBuddy(findBox);
    auto* replaceLabel = WidgetBuilders::wrapped(page, ReplaceLabel, QStringLiteral("Replace with this text:"));
    replaceLabel->setBuddy(replaceBox);
    matchCaseCheck = new QCheckBox(QStringLiteral("Match Case"), page);
    matchCaseCheck->setObjectName(MatchCaseCheck);

    driveList = new DriveListBox(page);
    driveList->setObjectName(DriveList);
    folderList = new DirListBox(page);
    folderList->setObjectName(FolderList);
    fileList = new FileListBox(page);
    fileList->setObjectName(FileList);
    // Several files can be chosen; a run takes all of fileList's SelectedNames.
    fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    findButton = button(page, FindButton, QStringLiteral("&Find"));
    replaceButton = button(page, ReplaceButton, QStringLiteral("&Replace"));
    cancelButton = button(page, CancelButton, QStringLiteral("&Cancel"));
    progressBar = new QProgressBar(page);
    progressBar->setObjectName(ProgressBar);
    progressBar->setTextVisible(false);
    // A little shorter than a button, so the bar does not make the button row taller.
    progressBar->setMaximumHeight(findButton->sizeHint().height() - 6);
    QSizePolicy keepPlace = progressBar->sizePolicy();
    // Keeping its place when hidden stops the buttons from moving as the bar appears and
    // disappears during a run.
    keepPlace.setRetainSizeWhenHidden(true);
    progressBar->setSizePolicy(keepPlace);
    progressBar->hide();

    // However small the window is made, the boxes stay readable.
    const QFontMetrics metrics = page->fontMetrics();
    // With an average character width of 7 pixels, the boxes keep at least 168 pixels and the
    // lists 112 pixels by six lines.
    for (QWidget* box : {static_cast<QWidget*>(findBox), static_cast<QWidget*>(replaceBox)})
        box->setMinimumWidth(metrics.averageCharWidth() * 24);
    for (QWidget* list : {static_cast<QWidget*>(folderList), static_cast<QWidget*>(fileList)})
        list->setMinimumSize(metrics.averageCharWidth() * 16, metrics.lineSpacing() * 6);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(findLabel);
    texts->addWidget(findBox);
    texts->addSpacing(8);
    texts->addWidget(replaceLabel);
    texts->addWidget(replaceBox);
    texts->addSpacing(8);
    texts->addWidget(matchCaseCheck);
    texts->addStretch(1);

    auto* files = new QGridLayout;
    files->setSpacing(6);
    // The drive list spans both columns above the folder and file lists, which take the spare
    // height.
    files->addWidget(driveList, 0, 0, 1, 2);
    files->addWidget(folderList, 1, 0);
    files->addWidget(fileList, 1, 1);
    files->setRowStretch(1, 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addLayout(texts, 4);
    middle->addLayout(files, 5);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progressBar, 1);
    buttons->addStretch(1);
    buttons->addWidget(findButton);
    buttons->addWidget(replaceButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(introLabel);
    layout->addSpacing(6);
    layout->addLayout(middle, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Find and Replace are enabled only while there is text to find.
    connect(findBox, &QLineEdit::textChanged, this, &GlobalReplaceWindow::updateButtons);
    // Match Case goes straight into the shared findState, which a run reads as FindMatchCase != 0.
    connect(matchCaseCheck, &QCheckBox::toggled, this, [](bool on) { findState.FindMatchCase = on ? 1 : 0; });
    connect(findButton, &QPushButton::clicked, this, &GlobalReplaceWindow::findInFiles);
    connect(replaceButton, &QPushButton::clicked, this, &GlobalReplaceWindow::replaceInFiles);
    // Closing goes through the dialog's reject to done, which releases the instance.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

QWidget* GlobalReplaceWindow::buildResultsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(ResultsPage);
    resultsLabel = WidgetBuilders::wrapped(page, ResultsLabel, kDesignedResultsText);
    resultList = new QTreeWidget(page);
    resultList->setObjectName(ResultList);
    resultList->setColumnCount(2);
    // Each run renames column 1, and openResultFile compares that header with kInstancesReplaced
    // to tell a replace run from a search.
    resultList->setHeaderLabels({QStringLiteral("Filename"), QStringLiteral("# of instances")});
    resultList->setRootIsDecorated(false);
    resultList->setUniformRowHeights(true);
    resultList->header()->setStretchLastSection(false);
    // The file name takes the spare width; the count column starts at 170 pixels and can be
    // resized by the user.
    resultList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    resultList->header()->setSectionResizeMode(1, QHeaderView::Interactive);
    resultList->header()->resizeSection(1, 170);
    closeButton = button(page, CloseButton, QStringLiteral("&Cancel"));

    resultList->setMinimumHeight(resultList->fontMetrics().lineSpacing() * 6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(resultsLabel);
    layout->addWidget(resultList, 1);
    layout->addLayout(buttons);

    // One click only chooses the file in shared.CurrentFile; activating a row (double-click or
    // Enter) also opens it.
    connect(resultList, &QTreeWidget::itemClicked, this,
            [](QTreeWidgetItem* item) { shared.CurrentFile = item->text(0); });
    connect(resultList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        shared.CurrentFile = item->text(0);
        openResultFile();
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

void GlobalReplaceWindow::fillIn()
{
    // The box starts unchecked, so the shared match-case flag is reset to 0 and a setting left by
    // an earlier window is not carried over.
    findState.FindMatchCase = matchCaseCheck->isChecked() ? 1 : 0;
    fileList->setPattern(kGlobalReplacePattern);
    const QString start = prefs.WorkingDirectory;
    // A working directory that cannot be shown falls back to the home folder.
    if (!folderList->setPath(start))
        folderList->setPath(QDir::homePath());
    driveList->setDrive(folderList->Path());
    fileList->setPath(folderList->Path());
    // For root "/mnt/data", the folder "/mnt/data/site" is kept, while "/home/me" moves to the
    // root; the root "/" is compared as is, so it never gets a doubled slash.
    connect(driveList, &DriveListBox::DriveChanged, this, [this](const QString& root) {
        // A volume that cannot be read leaves the folder list as it was.
        if (driveList->DriveReady() && !folderList->Path().startsWith(root == QLatin1String("/") ? root : root + u'/'))
            folderList->setPath(root);
    });
    connect(folderList, &DirListBox::PathChanged, this, [this](const QString& path) {
        // The pattern is set again before each path, so the file list always filters by
        // kGlobalReplacePattern.
        fileList->setPattern(kGlobalReplacePattern);
        fileList->setPath(path);
    });

    // The active editor's selection is offered first; otherwise the last text searched for is
    // filled in and selected, so typing replaces it. Without an active text box, the box stays
    // empty and the buttons stay disabled.
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        const QString selected = box->SelText();
        if (!selected.isEmpty()) {
            findBox->setText(selected);
        } else {
            findBox->setText(findState.LastFindText);
            findBox->selectAll();
        }
    }
    updateButtons();
    findBox->setFocus();
}

void GlobalReplaceWindow::updateButtons()
{
    // The replacement text may be empty, which replaces each occurrence with nothing.
    const bool any = !findBox->text().isEmpty();
    findButton->setEnabled(any);
    replaceButton->setEnabled(any);
}

void GlobalReplaceWindow::findInFiles()
{
    StartFindReplace(QStringLiteral("Find"));
    resultsLabel->setText(kFindResultsText);
}

void GlobalReplaceWindow::replaceInFiles()
{
    StartFindReplace(QStringLiteral("Replace"));
    resultsLabel->setText(kReplaceResultsText);
}

bool GlobalReplaceWindow::IsAFileSelected()
{
    if (!fileList->SelectedNames().isEmpty())
        return true;
    Ui::MsgBox(kSelectFiles);
    return false;
}

void GlobalReplaceWindow::StartFindReplace(const QString& mode)
{
    // The run's messages belong to this window: answering the last one
    // leaves it in front, on its Results tab.
    Ui::OwnerScope owner(this);
    // Any mode other than "Replace" runs a search.
    const bool replace = mode == QLatin1String("Replace");
    // An empty find text or no selected file leaves all shared state untouched.
    if (findBox->text().isEmpty() || !IsAFileSelected())
        return;
    if (replace && Ui::MsgBox(kReplaceQuestion, MbYesNo | MbQuestion) != MbYes)
        return;

    QString folder = folderList->Path();
    // For "/site" the folder becomes "/site/", so folder + name gives "/site/index.html".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    shared.CurrentFolder = folder;
    findState.FindText = findBox->text();
    findState.LastFindText = findBox->text();

    std::unique_ptr<ReplaceReport> report;
    QStringList changedMeanwhile;
    if (replace) {
        // The report lives in the searched folder; if Begin fails, the run stops before any file
        // is read.
        report = std::make_unique<ReplaceReport>(folder + kGlobalReplaceReportName);
        // Nothing is changed unless the run can be recorded.
        if (!report->Begin()) {
            Ui::MsgBox(QStringLiteral("Can't open file: ") + report->Path() + QStringLiteral("\r\n")
                           + WriteFailureText(report->Failure()),
                       MbExclamation);
            return;
        }
        report->Append(ReplaceReportHead(Now(), findBox->text(), replaceBox->text()));
    }
    // The files written wait beside their old ones until every one is ready:
    // then one sync, then the renames.
    SafeWriteBatch batch;
    // The batch lives on this stack frame; batch_ points at it only during a replace and is
    // cleared before the frame ends.
    batch_ = replace ? &batch : nullptr;
    batchCount_ = 0;
    rows_.clear();
    writtenFiles_.clear();
    // The open documents are looked up once per run; files opened during the run are not seen.
    findOpenDocumentFiles(&openNames_, &openFiles_);

    QStringList paths;
    // The paths follow the order of the file list's selection, and runIndex_ indexes this list in
    // the preparer.
    for (const QString& name : fileList->SelectedNames())
        paths.push_back(folder + name);

    {
        WaitCursor wait;
        resultList->clear();
        // This header text is what openResultFile later reads to know which kind of run filled the
        // list.
        resultList->headerItem()->setText(1, replace ? kInstancesReplaced : kInstancesFound);
        progressBar->setRange(0, static_cast<int>(paths.size()));
        progressBar->setValue(0);
        progressBar->show();
        QElapsedTimer shown;
        shown.start();
        {
            // Threads read, search and encode the files ahead of this loop,
            // which takes them in order: the messages, the rows and the
            // writes come as they would one file after the other.
            ReplacePreparer preparer(paths, findBox->text(), replaceBox->text(), findState.FindMatchCase != 0, replace);
            // While preparer_ is set, GlobalOpenFile takes files from the threads, and
            // GlobalFindReplace queues its rows instead of adding each one.
            preparer_ = &preparer;
            for (qsizetype i = 0; i < paths.size(); ++i) {
                // GlobalReplaceFile and runIndex_ must be set before GlobalOpenFile, which reads
                // both through the members.
                GlobalReplaceFile = paths[i];
                runIndex_ = i;
                const bool loaded = GlobalOpenFile(paths[i], mode);
                // Called even when loading failed, so that each selected file gets a row, and in a
                // replace a report line.
                GlobalFindReplace(mode, loaded);
                // The run does not give way to other events; the bar is painted now and then.
                if (shown.elapsed() > 100) {
                    progressBar->setValue(static_cast<int>(i + 1));
                    progressBar->repaint();
                    shown.restart();
                }
            }
            // Cleared before the preparer goes out of scope at the end of this block.
            preparer_ = nullptr;
        }
        // Rows still queued after the last file are added to the list together.
        showPendingRows();
        progressBar->hide();
        // Frees the last file's contents now that no file is being handled.
        scratch_ = PreparedReplaceFile();
        if (replace)
            changedMeanwhile = commitReplacements(batch, *report);
    }
    batch_ = nullptr;
    // The files whose new text is in place.
    const qsizetype changed = std::count_if(rows_.begin(), rows_.end(), [](const RunRow& row) { return row.count > 0; });
    rows_.clear();
    openNames_.clear();
    openFiles_.clear();
    writtenFiles_.clear();

    if (!replace) {
        Ui::MsgBox(kFindDone);
        return;
    }
    const bool reportWritten = report->Finish();
    if (!reportWritten)
        Ui::MsgBox((changed > 0 ? QStringLiteral("The replacements were made, but the report could not be written.\r\n")
                                : QStringLiteral("No file was changed, and the report could not be written.\r\n"))
                       + WriteFailureText(report->Failure()),
                   MbExclamation);
    // With 5 files selected and 3 written, the message reads "3 files were changed, 2 were not.".
    const qsizetype unchanged = paths.size() - changed;
    QString done = QStringLiteral("Replacing the text in all selected files is complete: ") + QString::number(changed)
                   + (changed == 1 ? QStringLiteral(" file was changed, ") : QStringLiteral(" files were changed, "))
                   + QString::number(unchanged) + (unchanged == 1 ? QStringLiteral(" was not.") : QStringLiteral(" were not."))
                   + changedMeanwhileText(changedMeanwhile)
                   + QStringLiteral("\r\n\r\nYou can view the Replace results by clicking on the 'Results' tab");
    // The report file is named only when Finish succeeded.
    if (reportWritten)
        done += QStringLiteral(", and in the report file \"") + kGlobalReplaceReportName + QStringLiteral("\" in ") + folder;
    else
        done += u'.';
    Ui::MsgBox(done);
}

QStringList GlobalReplaceWindow::commitReplacements(SafeWriteBatch& batch, ReplaceReport& report)
{
    // The results follow the order in which the files were handed to the batch, which is what each
    // row's batchIndex indexes.
    const QList<WriteResult> results = batch.Commit();
    QStringList changedMeanwhile;
    for (RunRow& row : rows_) {
        // Rows with batchIndex -1, such as files with no hits or ones refused before writing, are
        // not looked up.
        if (row.batchIndex >= 0 && row.batchIndex < results.size() && !results[row.batchIndex].ok()) {
            // Written beside the file but not put in its place: the file is
            // whole, as it was or as another program made it meanwhile,
            // which the closing message tells.
            const WriteResult& failure = results[row.batchIndex];
            // A file another program changed is not reported here but named in the closing
            // message; any other failure is shown at once.
            row.changedMeanwhile = failure.problem == WriteProblem::ChangedOnDisk;
            if (!row.changedMeanwhile)
                Ui::MsgBox(WriteFailureText(failure), MbExclamation);
            row.item->setText(1, row.changedMeanwhile ? kChangedDuringReplaceRow : kFileCouldNotBeSaved);
            // A count of 0 keeps the file out of the closing message's count of changed files.
            row.count = 0;
        }
        // Rows flagged during the run, when a file written in place had changed, go into this list
        // as well as those flagged by the commit.
        if (row.changedMeanwhile) {
            changedMeanwhile << row.path;
            report.Append(ReplaceReportLineChanged(row.path));
        } else {
            // Every file of the run gets a line, including files with no hits and files that could
            // not be opened.
            report.Append(ReplaceReportLine(row.count, row.path));
        }
    }
    return changedMeanwhile;
}

int GlobalReplaceWindow::tell(const QString& text, int style)
{
    // Shows the rows queued so far first, so the list behind the message matches the files handled
    // up to this one.
    showPendingRows();
    return Ui::MsgBox(text, style);
}

void GlobalReplaceWindow::showPendingRows()
{
    if (pendingRows_.isEmpty())
        return;
    resultList->addTopLevelItems(pendingRows_);
    pendingRows_.clear();
}

bool GlobalReplaceWindow::GlobalOpenFile(const QString& path, const QString& mode)
{
    // Emptied first, so a refused file leaves nothing from the previous one in scratch_.
    scratch_ = PreparedReplaceFile();
    const bool replace = mode == QLatin1String("Replace");
    const bool matchCase = findState.FindMatchCase != 0;
    auto prepareNow = [&] { return PrepareReplaceFile(path, findBox->text(), replaceBox->text(), matchCase, replace); };
    // During a run the threads have already read the file; outside a run it is prepared here.
    PreparedReplaceFile prepared = preparer_ ? preparer_->Take(runIndex_) : prepareNow();
    scratchFile_ = {prepared.stamp.device, prepared.stamp.inode};
    // A file this run has written already, met again under another name
    // (a link): read after that write, from the new file that waits for
    // its rename, or as the file is now when it was written in place. Its
    // new bytes then take the place of the earlier write's.
    if (const auto written = writtenFiles_.constFind(scratchFile_); prepared.read && written != writtenFiles_.cend()) {
        // writtenFiles_ holds -1 when there was no batch, which gives no staged name, so the file
        // is read again from the disk.
        const QString staged = batch_ ? batch_->StagedFile(*written) : QString();
        prepared = staged.isEmpty() ? prepareNow()
                                    : PrepareReplaceFile(staged, findBox->text(), replaceBox->text(), matchCase, replace);
    }
    // An open document is refused by name before the read result is checked, so it gets this
    // message even when unreadable.
    if (replace && openNames_.contains(path)) {
        tell(path + kAlreadyOpenForReplace, MbOkOnly);
        return false;
    }
    if (!prepared.read) {
        tell(QStringLiteral("Can't open file: ") + path, MbOkOnly);
        return false;
    }
    // The same file under another name than a window's.
    if (replace && openFiles_.contains(scratchFile_)) {
        tell(path + kAlreadyOpenForReplace, MbOkOnly);
        return false;
    }
    scratch_ = std::move(prepared);
    return true;
}

void GlobalReplaceWindow::GlobalFindReplace(const QString& mode, bool loaded)
{
    const bool replace = mode == QLatin1String("Replace");
    HitCount = 0;
    // Stays "could not be opened" unless the file was loaded.
    QString row = kFileCouldNotBeOpened;
    qsizetype reported = 0;
    int batchIndex = -1;
    bool changedMeanwhile = false;
    if (loaded) {
        HitCount = scratch_.count;
        row = Str(HitCount);
        reported = HitCount;
        // Only files with hits are written; a file with none gets the row "0" and a zero in the
        // report.
        if (replace && HitCount > 0) {
            // GlobalSaveFile increments batchCount_ when it stages the file, so the count before
            // the call is the file's place in the batch.
            batchIndex = batchCount_;
            const ReplaceWriteResult written = GlobalSaveFile(GlobalReplaceFile);
            if (written != ReplaceWriteResult::Written) {
                changedMeanwhile = written == ReplaceWriteResult::ChangedOnDisk;
                row = changedMeanwhile ? kChangedDuringReplaceRow : kFileCouldNotBeSaved;
                reported = 0;
                // A file that was not written has no batch place for commitReplacements to check.
                batchIndex = -1;
            }
        }
    }
    auto* item = new QTreeWidgetItem({GlobalReplaceFile, row});
    if (preparer_)
        pendingRows_.push_back(item);
    else
        resultList->addTopLevelItem(item);
    // Only a replace keeps rows, which the commit and the report need.
    if (replace)
        rows_.push_back({GlobalReplaceFile, reported, item, batchIndex, changedMeanwhile});
}

ReplaceWriteResult GlobalReplaceWindow::GlobalSaveFile(const QString& path)
{
    WriteResult failure;
    // With a batch, the new bytes wait beside the file; without one, they are written straight to
    // it.
    const ReplaceWriteResult result = WritePreparedFile(batch_, path, scratch_, &failure);
    // A file that cannot hold the replacement was not written, so it takes no batch place; a
    // failed attempt still takes one, which its -1 row never reads. The first staged file maps to
    // place 0.
    if (result != ReplaceWriteResult::NotRepresentable) {
        if (batch_)
            ++batchCount_;
        // Written, or tried: whatever reads it later in the run reads it again.
        writtenFiles_.insert(scratchFile_, batch_ ? batchCount_ - 1 : -1);
    }
    switch (result) {
    case ReplaceWriteResult::Written:
        break;
    case ReplaceWriteResult::ReadOnly:
        tell(kReadOnlyFile, MbOkOnly);
        break;
    case ReplaceWriteResult::NotRepresentable:
        tell(path + QStringLiteral("  cannot hold the replacement text in its character set.  "
                                   "Replace operation cannot be performed on this file."),
             MbExclamation);
        break;
    case ReplaceWriteResult::Failed:
        tell(WriteFailureText(failure), MbExclamation);
        break;
    case ReplaceWriteResult::ChangedOnDisk:
        // Written in place, and changed by another program since it was
        // read: its row says so, and the closing message names it.
        break;
    }
    return result;
}

void GlobalReplaceWindow::openResultFile()
{
    const QString file = shared.CurrentFile;
    // Nothing has been clicked yet: nothing opens.
    if (file.isEmpty())
        return;
    {
        // The owner scope ends with this block, so only these two messages belong to this window.
        Ui::OwnerScope owner(this);
        if (!FileExists(file)) {
            Ui::MsgBox(QStringLiteral("File does not exist."));
            return;
        }
        if (IsDocumentOpen(file, false)) {
            Ui::MsgBox(QStringLiteral("Document is already open in Corvane."));
            return;
        }
    }
    // After a replace the file opens as it is, with nothing highlighted.
    if (resultList->headerItem()->text(1) == kInstancesReplaced) {
        OpenDocumentFile(file);
        return;
    }

    // A search: the document opens uncoloured, with every occurrence in red.
    const int colorTags = prefs.ColorTags;
    // Colour tagging is turned off only while the file opens, and the user's setting is restored
    // straight after.
    prefs.ColorTags = 0;
    DocumentWindow* form = OpenDocumentFile(file);
    prefs.ColorTags = colorTags;
    if (!form || !form->textControl())
        return;
    TextControl* box = form->textControl();
    // The whole text gets colour value 0, and the caret goes back to the start, before the
    // occurrences are marked.
    box->setSelStart(0);
    box->setSelLength(box->TextLength());
    box->setSelColor(0);
    box->setSelStart(0);

    const QString find = findBox->text();
    findState.FindText = find;
    findState.LastFindText = find;
    // FindDone at 0 and NewSearch set make FindInDocument start a fresh search from the caret.
    findState.FindDone = 0;
    findState.NewSearch = true;
    // Highlighting changes no character: the text is read once.
    const QString text = box->Text();
    // Each call selects the next occurrence after SelStart; until FindDone becomes 1, that
    // selection is coloured, made bold and set two points larger than the editor font.
    for (;;) {
        box->setFocus();
        FindInDocument(box->SelStart(), text, find, 1, 0);
        box->setFocus();
        if (findState.FindDone == 1)
            break;
        box->setSelColor(255);
        box->setSelBold(true);
        box->setSelSize(EditorFontSize() + 2);
    }
    // The flag is reset so later searches in the editor do not start out finished.
    findState.FindDone = 0;
    // The highlighting changes only formatting, so the document is marked as unmodified.
    form->SetModified(false);
}
