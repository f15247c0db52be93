/*
 * Shows the special characters in a modeless tool window with one tab per page. Each page is a
 * CharacterPicture that paints a pixmap drawn once and lets the user pick a cell by mouse or
 * keyboard. A mouse release sends its point to the window, which looks up the cell with
 * CharacterAt. Enter, Return or Space sends the framed cell's text directly. Both paths store the
 * text in chosenChar_, write it over the active document's selection and then give the focus back
 * to the document. One window at a time is kept in instance_, a guarded pointer that becomes null
 * when the window deletes itself on close.
 */
#include "insert/SpecialCharactersWindow.h"

#include "core/DocumentHost.h"
#include "core/Insertion.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "insert/SpecialCharacters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QPointer<SpecialCharactersWindow> SpecialCharactersWindow::instance_;

QPixmap DrawCharacterPicture(int page)
{
    QPixmap pixmap(CharacterPictureSize(page));
    // One pixmap pixel per unit of the cell bounds, so the bounds can be used directly as pixel
    // coordinates.
    pixmap.setDevicePixelRatio(1.0);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(page == 2 ? 15 : 16);
    painter.setFont(font);
    for (const CharacterCell& cell : CharacterCells(page)) {
        // Blank cells get neither frame nor glyph and stay plain white.
        if (cell.glyph.isEmpty())
            continue;
        const QRect box(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
        // A light frame inside the cell's bounds, the glyph in its middle.
        painter.setPen(QColor(215, 215, 215));
        // drawRect with a thin pen draws one pixel beyond the rectangle's width. Example: a cell
        // from 0 to 37 gets its frame lines at x 1 and 35, so the frame sits one pixel inside the
        // cell on every side.
        painter.drawRect(box.adjusted(1, 1, -2, -2));
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, cell.glyph);
    }
    return pixmap;
}

CharacterPicture::CharacterPicture(int page, QWidget* parent)
    : QWidget(parent), page_(page), picture_(DrawCharacterPicture(page))
{
    setObjectName(SpecialCharactersWindow::PagePicture(page));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // All three pictures get the same fixed size from sizeHint, whatever their pixmap's size; the
    // white palette fills what the pixmap leaves uncovered.
    setFixedSize(sizeHint());
    const QList<CharacterCell>& cells = CharacterCells(page);
    // characters_ holds the indexes of cells with a glyph, in table order. Keyboard moves and the
    // focus frame only step through these, so a blank cell can never be framed.
    for (qsizetype i = 0; i < cells.size(); ++i)
        if (!cells[i].glyph.isEmpty())
            characters_.append(i);
    // StrongFocus lets the picture take the focus by click or Tab, so its arrow keys work.
    setFocusPolicy(Qt::StrongFocus);
}

QSize CharacterPicture::sizeHint() const
{
    return {TwipsToPixels(6420), TwipsToPixels(2550)};
}

void CharacterPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    // The frame is shown only while the picture has the focus; a page without characters has no
    // cell to frame.
    if (!hasFocus() || characters_.isEmpty())
        return;
    const CharacterCell& cell = CharacterCells(page_)[characters_[framed_]];
    QPen pen(palette().color(QPalette::Highlight), 2);
    painter.setPen(pen);
    // The two-pixel highlight pen is inset by one pixel on each side of the cell.
    painter.drawRect(QRect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top).adjusted(1, 1, -1, -1));
}

void CharacterPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const QList<CharacterCell>& cells = CharacterCells(page_);
    // Every character is tested, and only a point inside a cell with a glyph moves the frame. A
    // blank cell, a point outside all cells, or x or y equal to 0 (as in CharacterAt) leaves it
    // where it was.
    for (qsizetype i = 0; i < characters_.size(); ++i) {
        const CharacterCell& cell = cells[characters_[i]];
        if (point.x() > 0 && point.y() > 0 && point.x() >= cell.left && point.x() < cell.right
            && point.y() >= cell.top && point.y() < cell.bottom)
            framed_ = i;
    }
    update();
    // The point is emitted whatever it hit, so CharacterAt in the window decides what the click
    // inserts, even for a click beside the cells.
    emit released(point.x(), point.y());
}

qsizetype CharacterPicture::neighbour(int dx, int dy) const
{
    const QList<CharacterCell>& cells = CharacterCells(page_);
    const qsizetype count = characters_.size();
    if (dx != 0)
        return qBound<qsizetype>(0, framed_ + dx, count - 1);
    // Up and down: the character in the next row whose middle is nearest.
    const CharacterCell& from = cells[characters_[framed_]];
    const int middle = (from.left + from.right) / 2;
    qsizetype best = framed_;
    int bestRow = -1;
    int bestDistance = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const CharacterCell& cell = cells[characters_[i]];
        // Only cells lying wholly below (for Down) or wholly above (for Up) the current cell's row
        // are candidates.
        const bool beyond = dy > 0 ? cell.top >= from.bottom : cell.bottom <= from.top;
        if (!beyond)
            continue;
        const int row = cell.top;
        const int distance = std::abs((cell.left + cell.right) / 2 - middle);
        // The nearest row in the direction wins first, then the middle nearest the current one; a
        // tie keeps the earlier cell. Example: from "Å" (192 to 230, middle 211), Down picks "å"
        // at distance 0.
        const bool nearerRow = bestRow < 0 || (dy > 0 ? row < bestRow : row > bestRow);
        if (nearerRow || (row == bestRow && distance < bestDistance)) {
            best = i;
            bestRow = row;
            bestDistance = distance;
        }
    }
    // With no row beyond, best stays framed_, so Up on the top row changes nothing.
    return best;
}

void CharacterPicture::keyPressEvent(QKeyEvent* event)
{
    // Keys with Shift, Ctrl or Alt go to the base class, so Ctrl+Tab can still reach the tab
    // widget; the keypad flag alone is ignored, so keypad arrows also move the frame.
    if (characters_.isEmpty() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: framed_ = neighbour(-1, 0); break;
    case Qt::Key_Right: framed_ = neighbour(1, 0); break;
    case Qt::Key_Up: framed_ = neighbour(0, -1); break;
    case Qt::Key_Down: framed_ = neighbour(0, 1); break;
    case Qt::Key_Home: framed_ = 0; break;
    case Qt::Key_End: framed_ = characters_.size() - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // No repaint is needed here, because choosing does not move the frame.
        emit chosen(CharacterCells(page_)[characters_[framed_]].text);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    update();
}

void CharacterPicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaint so that the focus frame appears and disappears with the focus.
    update();
}

void CharacterPicture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

SpecialCharactersWindow::SpecialCharactersWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(WindowName);
    setWindowTitle(u"Special Characters"_s);
    // Deleting on close turns instance_ to null, so the next Open builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("HelpContextID", kHelpTopic);

    pageTabs = WidgetBuilders::named(new QTabWidget(this), PageTabs);
    const QString captions[] = {u" Vowels "_s, u" Various "_s, u" Math "_s};
    for (int page = 1; page <= kCharacterPages; ++page) {
        auto* panel = WidgetBuilders::named(new QWidget(pageTabs), TabPage(page - 1));
        // The picture box takes every click, beside and below the picture too.
        characterPictures[page - 1] = new CharacterPicture(page, panel);
        // Capturing page makes each picture's clicks look up its own page's table.
        connect(characterPictures[page - 1], &CharacterPicture::released, this,
                [this, page](int x, int y) { chooseCharacterAt(page, x, y); });
        // A key choice skips CharacterAt: the framed cell always has a glyph, and every cell with
        // a glyph has a non-empty text.
        connect(characterPictures[page - 1], &CharacterPicture::chosen, this, [this](const QString& text) {
            chosenChar_ = text;
            enterChosenChar();
        });
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(60));
        layout->addWidget(characterPictures[page - 1], 0, Qt::AlignLeft | Qt::AlignTop);
        pageTabs->addTab(panel, captions[page - 1]);
        panel->setFocusPolicy(Qt::NoFocus);
    }
    // The picture of the page shown holds the focus; Ctrl+Tab turns the page.
    pageTabs->setFocusPolicy(Qt::NoFocus);
    // Neither the tab widget nor its bar takes the focus, so Tab and the arrows stay with the
    // picture.
    pageTabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(pageTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Changing the page while the window is inactive does not take the focus from the
        // document.
        if (isActiveWindow() && index >= 0 && index < kCharacterPages)
            characterPictures[index]->setFocus(Qt::TabFocusReason);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(60), TwipsToPixels(60), TwipsToPixels(60), TwipsToPixels(60));
    layout->addWidget(pageTabs);
    // 7065 by 3570 twips outside, less the frame the window system adds.
    ResizeInTwips(this, 7065 - 90, 3570 - 405);
    // The window keeps the size it just got and cannot be resized.
    setFixedSize(size());
}

SpecialCharactersWindow* SpecialCharactersWindow::Current()
{
    return instance_;
}

void SpecialCharactersWindow::Open()
{
    // Only the first Open, or the first after a close, builds and centres the window; later calls
    // only bring the existing one to the front where it was left.
    if (!instance_) {
        instance_ = new SpecialCharactersWindow(HostChrome().MainWidget());
        // The frame geometry is centred, so the title bar counts in the placement on the primary
        // screen's available area.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = instance_->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            instance_->move(frame.topLeft());
        }
    }
    instance_->show();
    instance_->raise();
    instance_->activateWindow();
}

bool SpecialCharactersWindow::event(QEvent* event)
{
    // While the window is active, the picture of the page shown holds the focus.
    if (event->type() == QEvent::WindowActivate && (!focusWidget() || focusWidget() == this))
        characterPictures[pageTabs->currentIndex()]->setFocus(Qt::ActiveWindowFocusReason);
    // The activation is always passed on; the focus is only moved first when no child holds it, so
    // a picture that had the focus keeps it.
    return QWidget::event(event);
}

void SpecialCharactersWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape without modifiers closes the window and so deletes it; with modifiers it is handled
    // as usual.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SpecialCharactersWindow::chooseCharacterAt(int page, int x, int y)
{
    // A blank cell sets chosenChar_ to "". A point in no cell keeps the last character, so a click
    // beside the cells inserts that character again.
    if (const std::optional<QString> text = CharacterAt(page, x, y))
        chosenChar_ = *text;
    // Called even when nothing was hit, so every click hands the focus back to the document.
    enterChosenChar();
}

void SpecialCharactersWindow::enterChosenChar()
{
    // Without an active text box nothing happens, and the focus stays in this window.
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box)
        return;
    // A blank cell, or a click beside the cells before any character was
    // chosen, has no text to insert: the selection stays (it was replaced by
    // nothing, so a click deleted the selected text).
    if (!chosenChar_.isEmpty()) {
        EmptyUndoBuffer();
        box->setSelText(chosenChar_);
    }
    // The document's window is activated as well, because clicking the tool window took the
    // activation from it.
    box->window()->activateWindow();
    box->setFocus();
}
