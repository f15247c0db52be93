#include "site/QuickViewWindow.h"

#include "core/Preferences.h"
#include "core/RegularFile.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WaitCursor.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentIO.h"
#include "editor/DocumentTable.h"
#include "site/QuickViewChoice.h"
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
// The rules count the window's outer size: the borders add 120 twips across,
// the title bar and borders 360 down.
constexpr long long kQuickViewBorderTwips = 120;
constexpr long long kTitleTwips = 360;
constexpr int kQuickViewHelpTopic = 81;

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
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Quick View"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setProperty("HelpContextID", kQuickViewHelpTopic);
    textBox = new TextControl(this);
    textBox->setObjectName(TextBox);
    pictureArea = new QScrollArea(this);
    pictureArea->setObjectName(PictureArea);
    pictureArea->setFrameShape(QFrame::NoFrame);
    pictureArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picturePreview = new QLabel;
    picturePreview->setObjectName(PicturePreview);
    pictureArea->setWidget(picturePreview);
    pictureArea->hide();
    noticeLabel = new QLabel(this);
    noticeLabel->setObjectName(NoticeLabel);
    noticeLabel->setWordWrap(true);
    noticeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noticeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    noticeLabel->setMargin(TwipsToWholePixels(120));
    noticeLabel->hide();
    saveButton = new QPushButton(QStringLiteral("&Save"), this);
    saveButton->setObjectName(SaveButton);
    saveButton->setToolTip(QStringLiteral("Click here to save the "));
    saveButton->setAutoDefault(false);
    exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton->setObjectName(ExitButton);
    exitButton->setAutoDefault(false);
    connect(saveButton, &QPushButton::clicked, this, &QuickViewWindow::savePage);
    connect(exitButton, &QPushButton::clicked, this, &QuickViewWindow::exitWindow);
    connect(textBox, &TextControl::Change, this, [this] { changed_ = true; });
    // Each insertion and deletion is told to the page before it is made, so
    // that Save writes two edits as two and keeps the bytes between them.
    connect(textBox, &QsciScintillaBase::SCN_MODIFIED, this, [](int position, int type, const char*, int length) {
        if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT)
            siteState.QuickViewFile.Inserting(position, length);
        else if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE)
            siteState.QuickViewFile.Deleting(position, length);
    });
    // Esc leaves as Exit does, the text having the focus too (its own
    // binding would take the key and do nothing with it).
    textBox->installEventFilter(new EscapeLeaves(this));
    resize(TwipsToWholePixels(6795 - kQuickViewBorderTwips), TwipsToWholePixels(6800 - kTitleTwips));
}

void QuickViewWindow::SetUp()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString file = shared.CurrentFile;
    QuickViewChoice choice = siteState.QuickViewShown;
    QPixmap picture;
    if (choice.shows == QuickViewShows::Picture) {
        // A picture whose header reads well and whose rest does not gets
        // the notice of a file that holds no picture.
        picture = QPixmap(file);
        if (picture.isNull())
            choice = NoPictureNotice(file, DiskFiles().Length(file));
    }
    if (choice.shows == QuickViewShows::Notice) {
        // A file that is not shown: what it is, and nothing to save.
        textBox->hide();
        pictureArea->hide();
        noticeLabel->setText(choice.notice);
        noticeLabel->show();
        saveButton->setEnabled(false);
    } else if (choice.shows == QuickViewShows::Picture) {
        textBox->hide();
        pictureArea->show();
        saveButton->setEnabled(false);
        picturePreview->setPixmap(picture);
        picturePreview->resize(picture.size());
        // The window grows to the picture, never beyond the screen, and is centred.
        QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        int w = width();
        int h = height();
        if (picture.width() + TwipsToWholePixels(300) > w)
            w = qMin(picture.width() + TwipsToWholePixels(300), area.width());
        if (picture.height() + TwipsToWholePixels(1200) > h)
            h = qMin(picture.height() + TwipsToWholePixels(1200), area.height());
        resize(w, h);
        move(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2);
    } else {
        pictureArea->hide();
        textBox->show();
        textBox->setEditorFont(prefs.FontName, EditorFontSize());
        // The text's own bytes, line breaks as the page's reading gives them.
        QuickViewPage& page = siteState.QuickViewFile;
        textBox->setUtf8Text(page.Text());
        page.ForgetEdits();
        textBox->setTypedLineBreak(page.Format().verbatim ? page.Format().lineEnd : LineEnd::CrLf);
        selectionToShow_ = false;
        // A page open in a document window is edited there.
        if (IsDocumentOpen(file, false))
            saveButton->setEnabled(false);
        selectItem();
        changed_ = false;
    }
    setWindowTitle(QStringLiteral("Quick View  - ") + file);
    QApplication::restoreOverrideCursor();
}

void QuickViewWindow::selectItem()
{
    // The item's first byte in the page as the site check scanned it.
    const qsizetype start = siteState.QuickViewPosition;
    const QuickViewPage& page = siteState.QuickViewFile;
    if (start < 0 || start > page.ScannedSize())
        return;   // a row without a place in the page, or an opening from the menu
    const qsizetype shownStart = page.ShownPosition(start);
    const qsizetype shownEnd = page.ShownPosition(start + siteState.QuickViewLength);
    if (shownStart > textBox->TextLength())
        return;
    textBox->setSelStart(static_cast<int>(shownStart));
    textBox->setSelLength(static_cast<int>(qMin<qsizetype>(shownEnd, textBox->TextLength()) - shownStart));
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
    const long start = textBox->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long line = textBox->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    textBox->SendScintilla(QsciScintillaBase::SCI_ENSUREVISIBLE, static_cast<unsigned long>(line));
    const long display = textBox->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
    const long rows = textBox->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    textBox->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(0L, display - rows / 3)));
    textBox->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}

void QuickViewWindow::savePage()
{
    const QString file = shared.CurrentFile;
    if (file.isEmpty())
        return;
    QuickViewPage& page = siteState.QuickViewFile;
    // A file that another writer changed since Quick View read it is not
    // written over without the user's word, asked first as a document's
    // save asks it, and asked again should it change once more meanwhile.
    bool replaceChanged = false;
    if (FileChangedSince(file, page.Stamp())) {
        if (!AskToReplaceChangedFile(file))
            return;
        replaceChanged = true;
    }
    // The box's own bytes: no line break is made anything else on the way.
    const QByteArray text = textBox->Utf8Text();
    FileFormat format = page.Format();
    if (!ConfirmEncodingForSave(text, format))
        return;
    const QuickViewPage::Saving saving = page.BytesFor(text, format);
    if (saving.lostPlaces > 0 && Ui::MsgBox(BrokenPlacesQuestion(saving.lostPlaces), MbYesNo | MbExclamation) != MbYes)
        return;
    StampedWrite written;
    for (;;) {
        {
            const WaitCursor wait;
            written = WriteOverStamp(file, saving.bytes, page.Stamp(), replaceChanged);
        }
        if (written.kind != StampedWrite::ChangedOnDisk)
            break;
        if (!AskToReplaceChangedFile(file))
            return;
        replaceChanged = true;
    }
    if (written.kind == StampedWrite::SavedByAnotherInstance) {
        Ui::MsgBox(StillSavingMessage(file), MbExclamation);
        return;
    }
    if (written.kind == StampedWrite::Failed) {
        Ui::MsgBox(FileErrorMessage(FileErrorFor(written.write)), MbExclamation);
        return;
    }
    page.SetStamp(written.stamp);
    if (page.Written(saving.bytes, text, format)) {
        // The page reads back otherwise (broken places brought together):
        // the box shows it as it now is, the caret where it was.
        const int caret = textBox->SelStart();
        textBox->setUtf8Text(page.Text());
        page.ForgetEdits();
        textBox->setSelStart(qMin(caret, textBox->TextLength()));
    }
    changed_ = false;
}

QString BrokenPlacesQuestion(qsizetype places)
{
    return QStringLiteral("This page's UTF-16 is broken (a lone surrogate or an odd last byte) at %1 within the text "
                          "you changed. A broken place cannot be written back as it was: it will be written as the "
                          "replacement character U+FFFD.\r\n\r\nDo you want to save the page?")
        .arg(places == 1 ? QStringLiteral("one place") : QStringLiteral("%1 places").arg(places));
}

void QuickViewWindow::exitWindow()
{
    close();
}

void QuickViewWindow::reject()
{
    if (changed_ && saveButton->isEnabled() && !textBox->isHidden()) {
        const int answer = Ui::MsgBox(QStringLiteral("The text in [") + shared.CurrentFile
                                          + QStringLiteral("] has changed.\r\nDo you want to save the changes?"),
                                      MbYesNoCancel | MbQuestion);
        if (answer == MbCancel)
            return;
        if (answer == MbYes) {
            savePage();
            if (changed_)
                return;   // not saved: the text stays on screen
        }
    }
    QDialog::reject();
}

void QuickViewWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    QuickViewResize(boxes_, static_cast<long long>(width()) * kTwipsPerPixel + kQuickViewBorderTwips,
                    static_cast<long long>(height()) * kTwipsPerPixel + kTitleTwips);
    const QRect text(TwipsToWholePixels(boxes_.textLeft), TwipsToWholePixels(boxes_.textTop), TwipsToWholePixels(boxes_.textWidth), TwipsToWholePixels(boxes_.textHeight));
    textBox->setGeometry(text);
    pictureArea->setGeometry(text);
    noticeLabel->setGeometry(text);
    saveButton->setGeometry(TwipsToWholePixels(boxes_.saveLeft), TwipsToWholePixels(boxes_.saveTop), TwipsToWholePixels(1095), TwipsToWholePixels(345));
    exitButton->setGeometry(TwipsToWholePixels(boxes_.exitLeft), TwipsToWholePixels(boxes_.exitTop), TwipsToWholePixels(1095), TwipsToWholePixels(345));
}
