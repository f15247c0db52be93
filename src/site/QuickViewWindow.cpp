#include "site/QuickViewWindow.h"

#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "site/SiteFiles.h"
#include "site/SiteState.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kTwips = 15;
// The rules count the window's outer size: the borders add 120 twips across,
// the title bar and borders 360 down.
constexpr long long kBorderTwips = 120;
constexpr long long kTitleTwips = 360;
constexpr int kHelpTopic = 81;

int px(long long twips)
{
    return static_cast<int>(twips / kTwips);
}

// Esc pressed in a watched control rejects the dialog.
class EscapeLeaves : public QObject {
public:
    explicit EscapeLeaves(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        dialog_->reject();
        return true;
    }

private:
    QDialog* dialog_;
};
} // namespace

QuickViewWindow::QuickViewWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QuickView"));
    setWindowTitle(QStringLiteral("Quick View"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setProperty("HelpContextID", kHelpTopic);
    Text1 = new TextControl(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PictureArea = new QScrollArea(this);
    PictureArea->setObjectName(QStringLiteral("PictureArea"));
    PictureArea->setFrameShape(QFrame::NoFrame);
    PictureArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    PictureArea->setWidget(Picture1);
    PictureArea->hide();
    Command2 = new QPushButton(QStringLiteral("&Save"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Click here to save the "));
    Command2->setAutoDefault(false);
    Command1 = new QPushButton(QStringLiteral("E&xit"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &QuickViewWindow::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &QuickViewWindow::Command1_Click);
    connect(Text1, &TextControl::Change, this, [this] { changed_ = true; });
    // Esc leaves as Exit does, the text having the focus too (its own
    // binding would take the key and do nothing with it).
    Text1->installEventFilter(new EscapeLeaves(this));
    resize(px(6795 - kBorderTwips), px(6800 - kTitleTwips));
}

void QuickViewWindow::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString file = shared.CurrentFile;
    if (IsPictureName(file)) {
        Text1->hide();
        PictureArea->show();
        Command2->setEnabled(false);
        const QPixmap picture(file);
        Picture1->setPixmap(picture);
        Picture1->resize(picture.size());
        // The window grows to the picture, never beyond the screen, and is centred.
        QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        int w = width();
        int h = height();
        if (picture.width() + px(300) > w)
            w = qMin(picture.width() + px(300), area.width());
        if (picture.height() + px(1200) > h)
            h = qMin(picture.height() + px(1200), area.height());
        resize(w, h);
        move(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2);
    } else {
        PictureArea->hide();
        Text1->show();
        Text1->setEditorFont(prefs.FontName, EditorFontSize());
        Text1->setText(siteState.QuickViewText);
        Text1->EmptyUndoBuffer();
        selectionToShow_ = false;
        // A page open in a document window is edited there.
        if (IsDocumentOpen(file, false))
            Command2->setEnabled(false);
        selectItem();
        changed_ = false;
    }
    setWindowTitle(QStringLiteral("Quick View  - ") + file);
    QApplication::restoreOverrideCursor();
}

void QuickViewWindow::selectItem()
{
    const qsizetype position = siteState.QuickViewPosition;
    const QByteArray& page = siteState.QuickViewBytes;
    if (position < 0)
        return;   // a row without a place in the page, or an opening from the menu
    const qsizetype start = FullTextPosition(page, position);
    if (start > page.size())
        return;
    const qsizetype end = qMin(start + siteState.QuickViewLength, page.size());
    const qsizetype shownStart = ShownPosition(page, start, siteState.QuickViewFormat.encoding);
    const qsizetype shownEnd = ShownPosition(page, end, siteState.QuickViewFormat.encoding);
    if (shownStart > Text1->TextLength())
        return;
    Text1->setSelStart(static_cast<int>(shownStart));
    Text1->setSelLength(static_cast<int>(qMin<qsizetype>(shownEnd, Text1->TextLength()) - shownStart));
    selectionToShow_ = true;
}

void QuickViewWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The item selected as the page was loaded is scrolled into view once
    // the text box has its place and size on the screen.
    if (selectionToShow_) {
        selectionToShow_ = false;
        QTimer::singleShot(0, this, [this] { showSelection(); });
    }
}

void QuickViewWindow::showSelection()
{
    // The line of the item a third down the box, then the item itself (a
    // long line scrolls across to it).
    const long start = Text1->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long line = Text1->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    Text1->SendScintilla(QsciScintillaBase::SCI_ENSUREVISIBLE, static_cast<unsigned long>(line));
    const long display = Text1->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
    const long rows = Text1->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    Text1->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(0L, display - rows / 3)));
    Text1->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}

void QuickViewWindow::Command2_Click()
{
    const QString file = shared.CurrentFile;
    if (file.isEmpty())
        return;
    FileFormat format = siteState.QuickViewFormat;
    const QByteArray utf8 = Text1->Text().toUtf8();
    if (!ConfirmEncodingForSave(utf8, format))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileError error = WriteDocumentFile(file, utf8, format);
    QApplication::restoreOverrideCursor();
    if (!error.ok()) {
        Ui::MsgBox(FileErrorMessage(error), MbExclamation);
        return;
    }
    siteState.QuickViewFormat = format;
    changed_ = false;
}

void QuickViewWindow::Command1_Click()
{
    close();
}

void QuickViewWindow::reject()
{
    if (changed_ && Command2->isEnabled() && !Text1->isHidden()) {
        const int answer = Ui::MsgBox(QStringLiteral("The text in [") + shared.CurrentFile
                                          + QStringLiteral("] has changed.\r\nDo you want to save the changes?"),
                                      MbYesNoCancel | MbQuestion);
        if (answer == MbCancel)
            return;
        if (answer == MbYes) {
            Command2_Click();
            if (changed_)
                return;   // not saved: the text stays on screen
        }
    }
    QDialog::reject();
}

void QuickViewWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    QuickViewResize(boxes_, static_cast<long long>(width()) * kTwips + kBorderTwips,
                    static_cast<long long>(height()) * kTwips + kTitleTwips);
    const QRect text(px(boxes_.textLeft), px(boxes_.textTop), px(boxes_.textWidth), px(boxes_.textHeight));
    Text1->setGeometry(text);
    PictureArea->setGeometry(text);
    Command2->setGeometry(px(boxes_.saveLeft), px(boxes_.saveTop), px(1095), px(345));
    Command1->setGeometry(px(boxes_.exitLeft), px(boxes_.exitTop), px(1095), px(345));
}
