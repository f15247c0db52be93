#include "editor/DocumentWindow.h"

#include "core/AppHost.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "editor/Document.h"
#include "editor/DocumentIO.h"
#include "editor/MenuItems.h"
#include "editor/RecentFiles.h"
#include "editor/TypingAids.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>

namespace {
constexpr int kTwips = TextControl::kTwipsPerPixel;
}

DocumentWindow::DocumentWindow(int slot, QWidget* parent)
    : QWidget(parent)
    , tag_(slot)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose, false);   // the window area's frame owns and deletes us

    pleaseWaitLabel = new QLabel(this);
    pleaseWaitLabel->setObjectName(QStringLiteral("lblPleaseWait"));
    pleaseWaitLabel->setAlignment(Qt::AlignCenter);
    textBox = new TextControl(this);
    textBox->setObjectName(QStringLiteral("RichTextBox1"));
    setFocusProxy(textBox);
    connect(textBox, &TextControl::Change, this, &DocumentWindow::onTextChange);
    // The line read-out follows the caret also when a command puts it back
    // after writing elsewhere in the page.
    connect(textBox, &TextControl::CaretPlaced, this, [this] {
        if (Host().ActiveDocument() == this)
            ShowCaretLine();
    });

    document_ = new Document(textBox, this);
    connect(document_, &Document::captionChanged, this, &QWidget::setWindowTitle);
    // A saved file heads the recent-file list and shows in the side bar's file list.
    connect(document_, &Document::saved, this, [](const QString& file) {
        RecordRecentFile(file);
        Host().RefreshFileList();
    });

    fileMenu_ = addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    editMenu_ = addMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    viewMenu_ = addMenu(QStringLiteral("OptionsMenu"), QStringLiteral("&View"));
    insertMenu_ = addMenu(QStringLiteral("InsertMenu"), QStringLiteral("&Insert"));
    formatMenu_ = addMenu(MenuItem::FormatMenu, QStringLiteral("F&ormat"));
    toolsMenu_ = addMenu(QStringLiteral("ToolsMenu"), QStringLiteral("&Tools"));
    windowMenu_ = addMenu(QStringLiteral("Windowmenu"), QStringLiteral("&Window"));
    helpMenu_ = addMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help"));
    fileListMenu_ = new QMenu(QStringLiteral("RightFileMenu"), this);
    fileListMenu_->setObjectName(MenuItem::FileListPopup);
    folderListMenu_ = new QMenu(QStringLiteral("RightFileMenu2"), this);
    folderListMenu_->setObjectName(MenuItem::FolderListPopup);

    BuildFileMenu(*this);
    BuildEditMenu(*this);
    BuildViewMenu(*this);
    BuildInsertMenus(*this);
    BuildToolsMenu(*this);
    BuildWindowMenu(*this);
    BuildHelpMenu(*this);
    BuildFileListMenus(*this);
    wordWrapItem = Action(MenuItem::WordWrap);

    // Keys, focus and the mouse over the text: the typing aids.
    new TypingAids(textBox, *document_, editMenu_, [this] { ShowCaretLine(); }, this);
}

DocumentWindow::~DocumentWindow() = default;

QMenu* DocumentWindow::addMenu(const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menuBar_ << menu;
    return menu;
}

QAction* DocumentWindow::Action(const QString& name) const
{
    return findChild<QAction*>(name);
}

QAction* DocumentWindow::AddItem(QMenu* menu, const QString& name, const QString& caption,
                        std::function<void()> onClick, const QKeySequence& shortcut)
{
    return AddMenuItem(this, menu, name, caption, std::move(onClick), shortcut);
}

QMenu* DocumentWindow::AddSubmenu(QMenu* menu, const QString& name, const QString& caption)
{
    auto* submenu = new QMenu(caption, this);
    submenu->setObjectName(name + QStringLiteral("Menu"));
    submenu->menuAction()->setObjectName(name);
    menu->addMenu(submenu);
    return submenu;
}

QAction* DocumentWindow::AddSeparator(QMenu* menu, const QString& name)
{
    QAction* separator = menu->addSeparator();
    if (!name.isEmpty())
        separator->setObjectName(name);
    return separator;
}

QString DocumentWindow::Caption() const
{
    return document_->Caption();
}

void DocumentWindow::setCaption(const QString& caption)
{
    document_->SetCaption(caption);
}

bool DocumentWindow::IsUntitled() const
{
    return document_->IsUntitled();
}

const FileFormat& DocumentWindow::Format() const
{
    return document_->Format();
}

void DocumentWindow::setEncoding(TextEncoding encoding)
{
    FileFormat format = document_->Format();
    format.encoding = encoding;
    document_->SetFormat(format);
}

const FileStamp& DocumentWindow::DiskStamp() const
{
    return document_->DiskStamp();
}

void DocumentWindow::setDiskStamp(const FileStamp& stamp)
{
    document_->SetDiskStamp(stamp);
}

// ---- lifecycle ---------------------------------------------------------

void DocumentWindow::loadViewSettings()
{
    textBox->setTabStopTwips(200);
    shared.ColorizingTags = 1;
    pleaseWaitLabel->setText(QStringLiteral("Please wait while colorizing HTML tags...\r\nPress 'Escape' to cancel"));
    textBox->setGeometry(rect());
    shared.ColorizingTags = 0;

    wordWrapItem->setChecked(prefs.WordWrap == 1);
    ApplyWordWrap();
    Action(MenuItem::ViewFileList)->setChecked(prefs.ShowFileList);

    // The file list's view: one of its four items is checked.
    const QString fileList = SettingsKeys::Miscellaneous::FileListView();
    const std::pair<QLatin1StringView, QLatin1StringView> views[] = {
        {QLatin1StringView("html"), MenuItem::FileListShowHtml}, {QLatin1StringView("image"), MenuItem::FileListShowImages},
        {QLatin1StringView("both"), MenuItem::FileListShowBoth}, {QLatin1StringView("all"), MenuItem::FileListShowAllFiles}};
    for (const auto& [view, name] : views)
        Action(name)->setChecked(fileList == view);

    using namespace SettingsKeys;
    const std::pair<QLatin1StringView, QLatin1StringView> toolbars[] = {
        {Toolbars::File, MenuItem::FileToolbar}, {Toolbars::Format, MenuItem::FormatToolbar},
        {Toolbars::Insert, MenuItem::InsertToolbar}, {Toolbars::Tools, MenuItem::ToolsToolbar}};
    for (const auto& [key, name] : toolbars)
        if (Toolbars::ToolbarShown(key))
            Action(name)->setChecked(true);
}

void DocumentWindow::ShowInState(bool normal)
{
    // Closed while it was being made (the event queue runs as a new page is
    // first shown): it is not shown or made active again.
    if (document_->IsClosed())
        return;
    Host().AddDocumentWindow(this);
    QWidget* frame = parentWidget() ? parentWidget() : this;
    if (normal)
        frame->showNormal();
    else
        frame->showMaximized();
    Host().ActivateDocumentWindow(this);
}

// The size and line panels. The line panel gets a line when it differs from
// what it shows: a key that changes the text and comes up again asks twice
// (the change, the key-up), and the line is sent once.
namespace {
struct ShownLine {
    const DocumentWindow* window = nullptr;
    int line = 0;
} shownLine;

void showSize(const DocumentWindow& form)
{
    Host().SetStatusPanel(3, Str(form.FileSize()) + QStringLiteral(" bytes"));
}
} // namespace

void DocumentWindow::showStatusPanels()
{
    showSize(*this);
    // The line panel follows the document that becomes active.
    shownLine = {};
    ShowCaretLine();
}

void DocumentWindow::ShowCaretLine()
{
    // The line of the selection's start, from its byte position: counting
    // the characters up to it and back (LineFromChar(SelStart())) cost a
    // key as much as the status bar's paint.
    const long start = textBox->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const int line = static_cast<int>(textBox->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start))) + 1;
    if (shownLine.window == this && shownLine.line == line)
        return;
    shownLine = {this, line};
    Host().SetStatusPanel(4, QStringLiteral("Line: ") + Str(line));
}

qsizetype DocumentWindow::FileSize() const
{
    return document_->FileSize();
}

bool DocumentWindow::IsModified() const
{
    return document_->IsModified();
}

void DocumentWindow::SetModified(bool modified)
{
    document_->SetModified(modified);
}

void DocumentWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    textBox->setGeometry(rect());
    pleaseWaitLabel->adjustSize();
    pleaseWaitLabel->move(width() / 2 - pleaseWaitLabel->width() / 2, height() / 2 - 550 / kTwips);
    ApplyWordWrap();
}

void DocumentWindow::ApplyWordWrap()
{
    if (wordWrapItem->isChecked())
        textBox->setRightMargin(textBox->width() * kTwips - 300);
    else
        textBox->setRightMargin(width() * kTwips + 60000);
}

void DocumentWindow::onTextChange()
{
    // Colouring changes styles, never text: a change is the user's edit, also
    // one made while a colouring pass lets the event queue run (typed into
    // another document, it was dropped unmarked and a close lost it).
    SetModified(true);
    showSize(*this);
    ShowCaretLine();
    if (testAttribute(Qt::WA_SetCursor))
        unsetCursor();
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (closing_ || agreeToClose()) {
        closing_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool DocumentWindow::agreeToClose()
{
    if (document_->IsModified()) {
        const int answer = Ui::MsgBox(QStringLiteral("The text in [") + Caption() + QStringLiteral("] has changed.")
                                          + QStringLiteral("\r\n") + QStringLiteral("Do you want to save the changes?"),
                                      MbYesNoCancel | MbQuestion, Host().MainCaption());
        if (answer == MbCancel) {
            if (TextControl* active = Host().ActiveTextBox())
                active->setFocus();
            return false;
        }
        if (answer == MbYes) {
            const QString file = IsUntitled() ? GetSaveAsFileName() : Caption();
            // A cancelled Save As dialog, or a save that failed, keeps the window.
            if (file.isEmpty() || !saveBeforeClosing(file))
                return false;
        }
    }
    // The document table frees the slot; the main window's buttons follow.
    document_->MarkClosed();
    return true;
}

namespace {
DocumentWindow::Saver windowSaver = nullptr;
} // namespace

void DocumentWindow::SetSaver(Saver saver)
{
    windowSaver = saver;
}

bool DocumentWindow::saveBeforeClosing(const QString& file)
{
    const bool saved = windowSaver && windowSaver(*document_, file);
    textBox->setFocus();
    return saved;
}

void DocumentWindow::closeWindow()
{
    QWidget* frame = parentWidget() ? parentWidget() : this;
    frame->close();
}

void DocumentWindow::closeAllWindows()
{
    for (QWidget* window : Host().DocumentWindowsInOrder()) {
        QWidget* frame = window->parentWidget() ? window->parentWidget() : window;
        frame->close();
    }
}

void DocumentWindow::exitProgram()
{
    Host().CloseMainWindow();
}
