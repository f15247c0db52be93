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

QPointer<GlobalReplaceWindow>& instance()
{
    static QPointer<GlobalReplaceWindow> window;
    return window;
}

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

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* item = new QPushButton(caption, parent);
    item->setObjectName(name);
    item->setAutoDefault(false);
    item->setMinimumWidth(88);
    return item;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* item = new QLabel(text, parent);
    item->setObjectName(name);
    item->setWordWrap(true);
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
        if (form->IsUntitled())
            continue;
        names->insert(form->Caption());
        const FileStamp stamp = StampOf(form->Caption());
        if (stamp.exists)
            files->insert({stamp.device, stamp.inode});
    }
}

} // namespace

GlobalReplaceWindow::GlobalReplaceWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GlobalReplace"));
    setWindowTitle(QStringLiteral("Global Find and Replace"));
    setProperty("HelpContextID", kGlobalReplaceHelpTopic);

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(buildSearchPage(), QStringLiteral("     Find and Replace     "));
    TabStrip1->addTab(buildResultsPage(), QStringLiteral("     Results     "));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(TabStrip1);
    // A minimum of its own: one the layout sets drops to nothing for a
    // window whose wrapping text needs more height as it narrows.
    layout->activate();
    const int minimumWidth = layout->totalMinimumSize().width();
    setMinimumSize(minimumWidth, std::max(layout->totalMinimumSize().height(), layout->totalHeightForWidth(minimumWidth)));
    resize(680, 460);
    Form_Load();
}

GlobalReplaceWindow::~GlobalReplaceWindow() = default;

void GlobalReplaceWindow::done(int result)
{
    if (instance() == this)
        instance() = nullptr;
    QDialog::done(result);
}

GlobalReplaceWindow* GlobalReplaceWindow::Instance()
{
    return instance().data();
}

void GlobalReplaceWindow::ShowModeless()
{
    GlobalReplaceWindow* window = instance();
    if (!window) {
        window = new GlobalReplaceWindow(nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose);
        instance() = window;
        ApplyDialogHints(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void GlobalReplaceWindow::ShowModal()
{
    if (GlobalReplaceWindow* open = instance()) {
        // The window the menus opened is already there: it is the one instance.
        open->raise();
        open->activateWindow();
        return;
    }
    // Over the window that asked (the site manager), which stays in front.
    GlobalReplaceWindow window(Ui::DialogParent());
    instance() = &window;
    Ui::ExecDialog(window);
}

QWidget* GlobalReplaceWindow::buildSearchPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Picture1(0)"));

    Label3 = label(page, QStringLiteral("Label3"),
                   QStringLiteral("You can replace text in more than one HTML document by entering in the text to "
                                  "find and replace in the input boxes below.  In the file list to the right, "
                                  "select the files you wish to perform the operation on and then click the "
                                  "'Replace' button."));
    Text1 = new QLineEdit(page);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(page);
    Text2->setObjectName(QStringLiteral("Text2"));
    auto* Label1 = label(page, QStringLiteral("Label1"), QStringLiteral("Find this text:"));
    Label1->setBuddy(Text1);
    auto* Label2 = label(page, QStringLiteral("Label2"), QStringLiteral("Replace with this text:"));
    Label2->setBuddy(Text2);
    chkCase = new QCheckBox(QStringLiteral("Match Case"), page);
    chkCase->setObjectName(QStringLiteral("chkCase"));

    Drive1 = new DriveListBox(page);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new DirListBox(page);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new FileListBox(page);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    cmdFind = button(page, QStringLiteral("cmdFind"), QStringLiteral("&Find"));
    cmdReplace = button(page, QStringLiteral("cmdReplace"), QStringLiteral("&Replace"));
    cmdCancel = button(page, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    Animation1 = new QProgressBar(page);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    Animation1->setTextVisible(false);
    Animation1->setMaximumHeight(cmdFind->sizeHint().height() - 6);
    QSizePolicy keepPlace = Animation1->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    Animation1->setSizePolicy(keepPlace);
    Animation1->hide();

    // However small the window is made, the boxes stay readable.
    const QFontMetrics metrics = page->fontMetrics();
    for (QWidget* box : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)})
        box->setMinimumWidth(metrics.averageCharWidth() * 24);
    for (QWidget* list : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1)})
        list->setMinimumSize(metrics.averageCharWidth() * 16, metrics.lineSpacing() * 6);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(Label1);
    texts->addWidget(Text1);
    texts->addSpacing(8);
    texts->addWidget(Label2);
    texts->addWidget(Text2);
    texts->addSpacing(8);
    texts->addWidget(chkCase);
    texts->addStretch(1);

    auto* files = new QGridLayout;
    files->setSpacing(6);
    files->addWidget(Drive1, 0, 0, 1, 2);
    files->addWidget(Dir1, 1, 0);
    files->addWidget(File1, 1, 1);
    files->setRowStretch(1, 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addLayout(texts, 4);
    middle->addLayout(files, 5);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Animation1, 1);
    buttons->addStretch(1);
    buttons->addWidget(cmdFind);
    buttons->addWidget(cmdReplace);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Label3);
    layout->addSpacing(6);
    layout->addLayout(middle, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(Text1, &QLineEdit::textChanged, this, &GlobalReplaceWindow::updateButtons);
    connect(chkCase, &QCheckBox::toggled, this, [](bool on) { findState.FindMatchCase = on ? 1 : 0; });
    connect(cmdFind, &QPushButton::clicked, this, &GlobalReplaceWindow::cmdFind_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &GlobalReplaceWindow::cmdReplace_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

QWidget* GlobalReplaceWindow::buildResultsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Picture1(1)"));
    Label4 = label(page, QStringLiteral("Label4"), kDesignedResultsText);
    ListView1 = new QTreeWidget(page);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("Filename"), QStringLiteral("# of instances")});
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListView1->header()->setSectionResizeMode(1, QHeaderView::Interactive);
    ListView1->header()->resizeSection(1, 170);
    Command4 = button(page, QStringLiteral("Command4"), QStringLiteral("&Cancel"));

    ListView1->setMinimumHeight(ListView1->fontMetrics().lineSpacing() * 6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Label4);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    connect(ListView1, &QTreeWidget::itemClicked, this,
            [](QTreeWidgetItem* item) { shared.CurrentFile = item->text(0); });
    connect(ListView1, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        shared.CurrentFile = item->text(0);
        ListView1_DblClick();
    });
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

void GlobalReplaceWindow::Form_Load()
{
    findState.FindMatchCase = chkCase->isChecked() ? 1 : 0;
    File1->setPattern(kGlobalReplacePattern);
    const QString start = prefs.WorkingDirectory;
    if (!Dir1->setPath(start))
        Dir1->setPath(QDir::homePath());
    Drive1->setDrive(Dir1->Path());
    File1->setPath(Dir1->Path());
    connect(Drive1, &DriveListBox::DriveChanged, this, [this](const QString& root) {
        // A volume that cannot be read leaves the folder list as it was.
        if (Drive1->DriveReady() && !Dir1->Path().startsWith(root == QLatin1String("/") ? root : root + u'/'))
            Dir1->setPath(root);
    });
    connect(Dir1, &DirListBox::PathChanged, this, [this](const QString& path) {
        File1->setPattern(kGlobalReplacePattern);
        File1->setPath(path);
    });

    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        const QString selected = box->SelText();
        if (!selected.isEmpty()) {
            Text1->setText(selected);
        } else {
            Text1->setText(findState.LastFindText);
            Text1->selectAll();
        }
    }
    updateButtons();
    Text1->setFocus();
}

void GlobalReplaceWindow::updateButtons()
{
    const bool any = !Text1->text().isEmpty();
    cmdFind->setEnabled(any);
    cmdReplace->setEnabled(any);
}

void GlobalReplaceWindow::cmdFind_Click()
{
    StartFindReplace(QStringLiteral("Find"));
    Label4->setText(kFindResultsText);
}

void GlobalReplaceWindow::cmdReplace_Click()
{
    StartFindReplace(QStringLiteral("Replace"));
    Label4->setText(kReplaceResultsText);
}

bool GlobalReplaceWindow::IsAFileSelected()
{
    if (!File1->SelectedNames().isEmpty())
        return true;
    Ui::MsgBox(kSelectFiles);
    return false;
}

void GlobalReplaceWindow::StartFindReplace(const QString& mode)
{
    const bool replace = mode == QLatin1String("Replace");
    if (Text1->text().isEmpty() || !IsAFileSelected())
        return;
    if (replace && Ui::MsgBox(kReplaceQuestion, MbYesNo | MbQuestion) != MbYes)
        return;

    QString folder = Dir1->Path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    shared.CurrentFolder = folder;
    findState.FindText = Text1->text();
    findState.LastFindText = Text1->text();

    std::unique_ptr<ReplaceReport> report;
    if (replace) {
        report = std::make_unique<ReplaceReport>(folder + kGlobalReplaceReportName);
        // Nothing is changed unless the run can be recorded.
        if (!report->Begin()) {
            Ui::MsgBox(QStringLiteral("Can't open file: ") + report->Path() + QStringLiteral("\r\n")
                           + WriteFailureText(report->Failure()),
                       MbExclamation);
            return;
        }
        report->Append(ReplaceReportHead(Now(), Text1->text(), Text2->text()));
    }
    // The files written wait beside their old ones until every one is ready:
    // then one sync, then the renames.
    SafeWriteBatch batch;
    batch_ = replace ? &batch : nullptr;
    batchCount_ = 0;
    rows_.clear();
    writtenFiles_.clear();
    findOpenDocumentFiles(&openNames_, &openFiles_);

    QStringList paths;
    for (const QString& name : File1->SelectedNames())
        paths.push_back(folder + name);

    {
        WaitCursor wait;
        ListView1->clear();
        ListView1->headerItem()->setText(1, replace ? kInstancesReplaced : kInstancesFound);
        Animation1->setRange(0, static_cast<int>(paths.size()));
        Animation1->setValue(0);
        Animation1->show();
        QElapsedTimer shown;
        shown.start();
        {
            // Threads read, search and encode the files ahead of this loop,
            // which takes them in order: the messages, the rows and the
            // writes come as they would one file after the other.
            ReplacePreparer preparer(paths, Text1->text(), Text2->text(), findState.FindMatchCase != 0, replace);
            preparer_ = &preparer;
            for (qsizetype i = 0; i < paths.size(); ++i) {
                GlobalReplaceFile = paths[i];
                runIndex_ = i;
                const bool loaded = GlobalOpenFile(paths[i], mode);
                GlobalFindReplace(mode, loaded);
                // The run does not give way to other events; the bar is painted now and then.
                if (shown.elapsed() > 100) {
                    Animation1->setValue(static_cast<int>(i + 1));
                    Animation1->repaint();
                    shown.restart();
                }
            }
            preparer_ = nullptr;
        }
        showPendingRows();
        Animation1->hide();
        scratch_ = PreparedReplaceFile();
        if (replace)
            commitReplacements(batch, *report);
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
    const qsizetype unchanged = paths.size() - changed;
    QString done = QStringLiteral("Replacing the text in all selected files is complete: ") + QString::number(changed)
                   + (changed == 1 ? QStringLiteral(" file was changed, ") : QStringLiteral(" files were changed, "))
                   + QString::number(unchanged) + (unchanged == 1 ? QStringLiteral(" was not.") : QStringLiteral(" were not."))
                   + QStringLiteral("\r\n\r\nYou can view the Replace results by clicking on the 'Results' tab");
    if (reportWritten)
        done += QStringLiteral(", and in the report file \"") + kGlobalReplaceReportName + QStringLiteral("\" in ") + folder;
    else
        done += u'.';
    Ui::MsgBox(done);
}

void GlobalReplaceWindow::commitReplacements(SafeWriteBatch& batch, ReplaceReport& report)
{
    const QList<WriteResult> results = batch.Commit();
    for (RunRow& row : rows_) {
        if (row.batchIndex >= 0 && row.batchIndex < results.size() && !results[row.batchIndex].ok()) {
            // Written beside the file but not put in its place: the old file is whole.
            Ui::MsgBox(WriteFailureText(results[row.batchIndex]), MbExclamation);
            row.item->setText(1, kFileCouldNotBeSaved);
            row.count = 0;
        }
        report.Append(ReplaceReportLine(row.count, row.path));
    }
}

int GlobalReplaceWindow::tell(const QString& text, int style)
{
    showPendingRows();
    return Ui::MsgBox(text, style);
}

void GlobalReplaceWindow::showPendingRows()
{
    if (pendingRows_.isEmpty())
        return;
    ListView1->addTopLevelItems(pendingRows_);
    pendingRows_.clear();
}

bool GlobalReplaceWindow::GlobalOpenFile(const QString& path, const QString& mode)
{
    scratch_ = PreparedReplaceFile();
    const bool replace = mode == QLatin1String("Replace");
    const bool matchCase = findState.FindMatchCase != 0;
    auto prepareNow = [&] { return PrepareReplaceFile(path, Text1->text(), Text2->text(), matchCase, replace); };
    PreparedReplaceFile prepared = preparer_ ? preparer_->Take(runIndex_) : prepareNow();
    // A file this run has written already, met again under another name
    // (a link): read after that write, as it is now.
    if (prepared.read && writtenFiles_.contains({prepared.stamp.device, prepared.stamp.inode}))
        prepared = prepareNow();
    if (replace && openNames_.contains(path)) {
        tell(path + kAlreadyOpenForReplace, MbOkOnly);
        return false;
    }
    if (!prepared.read) {
        tell(QStringLiteral("Can't open file: ") + path, MbOkOnly);
        return false;
    }
    // The same file under another name than a window's.
    if (replace && openFiles_.contains({prepared.stamp.device, prepared.stamp.inode})) {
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
    QString row = kFileCouldNotBeOpened;
    qsizetype reported = 0;
    int batchIndex = -1;
    if (loaded) {
        HitCount = scratch_.count;
        row = Str(HitCount);
        reported = HitCount;
        if (replace && HitCount > 0) {
            batchIndex = batchCount_;
            if (!GlobalSaveFile(GlobalReplaceFile)) {
                row = kFileCouldNotBeSaved;
                reported = 0;
                batchIndex = -1;
            }
        }
    }
    auto* item = new QTreeWidgetItem({GlobalReplaceFile, row});
    if (preparer_)
        pendingRows_.push_back(item);
    else
        ListView1->addTopLevelItem(item);
    if (replace)
        rows_.push_back({GlobalReplaceFile, reported, item, batchIndex});
}

bool GlobalReplaceWindow::GlobalSaveFile(const QString& path)
{
    WriteResult failure;
    const ReplaceWriteResult result = WritePreparedFile(batch_, path, scratch_, &failure);
    if (result != ReplaceWriteResult::NotRepresentable) {
        if (batch_)
            ++batchCount_;
        // Written, or tried: whatever read it meanwhile is read again.
        writtenFiles_.insert({scratch_.stamp.device, scratch_.stamp.inode});
    }
    switch (result) {
    case ReplaceWriteResult::Written:
        return true;
    case ReplaceWriteResult::ReadOnly:
        tell(kReadOnlyFile, MbOkOnly);
        return false;
    case ReplaceWriteResult::NotRepresentable:
        tell(path + QStringLiteral("  cannot hold the replacement text in its character set.  "
                                   "Replace operation cannot be performed on this file."),
             MbExclamation);
        return false;
    case ReplaceWriteResult::Failed:
        tell(WriteFailureText(failure), MbExclamation);
        return false;
    }
    return false;
}

void GlobalReplaceWindow::ListView1_DblClick()
{
    const QString file = shared.CurrentFile;
    if (file.isEmpty())
        return;
    if (!FileExists(file)) {
        Ui::MsgBox(QStringLiteral("File does not exist."));
        return;
    }
    if (IsDocumentOpen(file, false)) {
        Ui::MsgBox(QStringLiteral("Document is already open in Corvane."));
        return;
    }
    if (ListView1->headerItem()->text(1) == kInstancesReplaced) {
        OpenDocumentFile(file);
        return;
    }

    // A search: the document opens uncoloured, with every occurrence in red.
    const int colorTags = prefs.ColorTags;
    prefs.ColorTags = 0;
    DocumentWindow* form = OpenDocumentFile(file);
    prefs.ColorTags = colorTags;
    if (!form || !form->textControl)
        return;
    TextControl* box = form->textControl;
    box->setSelStart(0);
    box->setSelLength(box->TextLength());
    box->setSelColor(0);
    box->setSelStart(0);

    const QString find = Text1->text();
    findState.FindText = find;
    findState.LastFindText = find;
    findState.FindDone = 0;
    findState.NewSearch = true;
    // Highlighting changes no character: the text is read once.
    const QString text = box->Text();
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
    findState.FindDone = 0;
    form->SetModified(false);
}
