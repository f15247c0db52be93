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

    lblPleaseWait = new QLabel(this);
    lblPleaseWait->setObjectName(QStringLiteral("lblPleaseWait"));
    lblPleaseWait->setAlignment(Qt::AlignCenter);
    textControl = new TextControl(this);
    textControl->setObjectName(QStringLiteral("RichTextBox1"));
    setFocusProxy(textControl);
    connect(textControl, &TextControl::Change, this, &DocumentWindow::onTextChange);
    // The line read-out follows the caret also when a command puts it back
    // after writing elsewhere in the page.
    connect(textControl, &TextControl::CaretPlaced, this, [this] {
        if (Host().ActiveDocument() == this)
            ShowCaretLine();
    });

    document_ = new Document(textControl, this);
    connect(document_, &Document::captionChanged, this, &QWidget::setWindowTitle);
    // A saved file heads the recent-file list and shows in the side bar's file list.
    connect(document_, &Document::saved, this, [](const QString& file) {
        RecordRecentFile(file);
        Host().RefreshFileList();
    });

    FileMenu = addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    EditMenu = addMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    OptionsMenu = addMenu(QStringLiteral("OptionsMenu"), QStringLiteral("&View"));
    InsertMenu = addMenu(QStringLiteral("InsertMenu"), QStringLiteral("&Insert"));
    mnuFormat = addMenu(QStringLiteral("mnuFormat"), QStringLiteral("F&ormat"));
    ToolsMenu = addMenu(QStringLiteral("ToolsMenu"), QStringLiteral("&Tools"));
    Windowmenu = addMenu(QStringLiteral("Windowmenu"), QStringLiteral("&Window"));
    HelpMenu = addMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help"));
    mnuRightFileMenu = new QMenu(QStringLiteral("RightFileMenu"), this);
    mnuRightFileMenu->setObjectName(QStringLiteral("mnuRightFileMenu"));
    mnuRightFileMenu2 = new QMenu(QStringLiteral("RightFileMenu2"), this);
    mnuRightFileMenu2->setObjectName(QStringLiteral("mnuRightFileMenu2"));

    BuildFileMenu(*this);
    BuildEditMenu(*this);
    BuildViewMenu(*this);
    BuildInsertMenus(*this);
    BuildToolsMenu(*this);
    BuildWindowMenu(*this);
    BuildHelpMenu(*this);
    BuildFileListMenus(*this);

    // Keys, focus and the mouse over the text: the typing aids.
    new TypingAids(textControl, *document_, EditMenu, this);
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

void DocumentWindow::Form_Load()
{
    textControl->setTabStopTwips(200);
    shared.ColorizingTags = 1;
    lblPleaseWait->setText(QStringLiteral("Please wait while colorizing HTML tags...\r\nPress 'Escape' to cancel"));
    textControl->setGeometry(rect());
    shared.ColorizingTags = 0;

    mnuWordWrap->setChecked(prefs.WordWrap == 1);
    ApplyWordWrap();
    mnuFileList->setChecked(prefs.ShowFileList);

    for (QAction* item : {mnuHTMLview, mnuImageview, mnuBothview, mnuAllFileview})
        item->setChecked(false);
    const QString fileList = SettingsKeys::Miscellaneous::FileListView();
    if (fileList == QLatin1String("both")) mnuBothview->setChecked(true);
    else if (fileList == QLatin1String("all")) mnuAllFileview->setChecked(true);
    else if (fileList == QLatin1String("html")) mnuHTMLview->setChecked(true);
    else if (fileList == QLatin1String("image")) mnuImageview->setChecked(true);

    using namespace SettingsKeys;
    const std::pair<QLatin1StringView, QAction*> toolbars[] = {
        {Toolbars::File, mnuViewToolbarFile}, {Toolbars::Format, mnuViewToolbarFormat},
        {Toolbars::Insert, mnuViewToolbarInsert}, {Toolbars::Tools, mnuViewToolbarTools}};
    for (const auto& [key, item] : toolbars)
        if (Toolbars::ToolbarShown(key))
            item->setChecked(true);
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

void DocumentWindow::Form_Activate()
{
    Host().SetStatusPanel(3, Str(FileSize()) + QStringLiteral(" bytes"));
    // The line panel follows the document that becomes active.
    ShowCaretLine();
}

void DocumentWindow::ShowCaretLine()
{
    Host().SetStatusPanel(4, QStringLiteral("Line: ") + Str(textControl->LineFromChar(textControl->SelStart()) + 1));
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
    textControl->setGeometry(rect());
    lblPleaseWait->adjustSize();
    lblPleaseWait->move(width() / 2 - lblPleaseWait->width() / 2, height() / 2 - 550 / kTwips);
    ApplyWordWrap();
}

void DocumentWindow::ApplyWordWrap()
{
    if (mnuWordWrap->isChecked())
        textControl->setRightMargin(textControl->width() * kTwips - 300);
    else
        textControl->setRightMargin(width() * kTwips + 60000);
}

void DocumentWindow::onTextChange()
{
    // Colouring changes styles, never text: a change is the user's edit, also
    // one made while a colouring pass lets the event queue run (typed into
    // another document, it was dropped unmarked and a close lost it).
    SetModified(true);
    Host().SetStatusPanel(3, Str(FileSize()) + QStringLiteral(" bytes"));
    ShowCaretLine();
    if (testAttribute(Qt::WA_SetCursor))
        unsetCursor();
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (closing_ || Form_Unload()) {
        closing_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool DocumentWindow::Form_Unload()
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
            if (file.isEmpty() || !SaveFileOnUnload(file))
                return false;
        }
    }
    // The document table frees the slot; the main window's buttons follow.
    document_->MarkClosed();
    return true;
}

bool DocumentWindow::SaveFileOnUnload(const QString& file)
{
    const bool saved = document_->Save(file);
    textControl->setFocus();
    return saved;
}

void DocumentWindow::FileClose_Click()
{
    QWidget* frame = parentWidget() ? parentWidget() : this;
    frame->close();
}

void DocumentWindow::mnuCloseAll_Click()
{
    for (QWidget* window : Host().DocumentWindowsInOrder()) {
        QWidget* frame = window->parentWidget() ? window->parentWidget() : window;
        frame->close();
    }
}

void DocumentWindow::FileExit_Click()
{
    Host().CloseMainWindow();
}
