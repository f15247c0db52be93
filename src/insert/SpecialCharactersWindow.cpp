#include "insert/SpecialCharactersWindow.h"

#include "core/DocumentHost.h"
#include "core/Insertion.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "insert/SpecialCharacters.h"

#include <QApplication>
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
    pixmap.setDevicePixelRatio(1.0);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(page == 2 ? 15 : 16);
    painter.setFont(font);
    for (const CharacterCell& cell : CharacterCells(page)) {
        if (cell.glyph.isEmpty())
            continue;
        const QRect box(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
        // A light frame inside the cell's bounds, the glyph in its middle.
        painter.setPen(QColor(215, 215, 215));
        painter.drawRect(box.adjusted(1, 1, -2, -2));
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, cell.glyph);
    }
    return pixmap;
}

CharacterPicture::CharacterPicture(int page, QWidget* parent)
    : QWidget(parent), page_(page), picture_(DrawCharacterPicture(page))
{
    setObjectName(u"Picture%1"_s.arg(page));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(sizeHint());
}

QSize CharacterPicture::sizeHint() const
{
    return {TwipsToPixels(6420), TwipsToPixels(2550)};
}

void CharacterPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void CharacterPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    emit released(point.x(), point.y());
}

SpecialCharactersWindow::SpecialCharactersWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"Vowels"_s);
    setWindowTitle(u"Special Characters"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("HelpContextID", kHelpTopic);

    TabStrip1 = WidgetBuilders::named(new QTabWidget(this), u"TabStrip1"_s);
    const QString captions[] = {u" Vowels "_s, u" Various "_s, u" Math "_s};
    for (int page = 1; page <= kCharacterPages; ++page) {
        auto* panel = WidgetBuilders::named(new QWidget(TabStrip1), u"Picture4(%1)"_s.arg(page - 1));
        // The picture box takes every click, beside and below the picture too.
        Picture[page - 1] = new CharacterPicture(page, panel);
        connect(Picture[page - 1], &CharacterPicture::released, this,
                [this, page](int x, int y) { Picture_MouseUp(page, x, y); });
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(60));
        layout->addWidget(Picture[page - 1], 0, Qt::AlignLeft | Qt::AlignTop);
        TabStrip1->addTab(panel, captions[page - 1]);
        // The window never takes the focus from the document.
        panel->setFocusPolicy(Qt::NoFocus);
    }
    TabStrip1->setFocusPolicy(Qt::NoFocus);
    TabStrip1->tabBar()->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(60), TwipsToPixels(60), TwipsToPixels(60), TwipsToPixels(60));
    layout->addWidget(TabStrip1);
    // 7065 by 3570 twips outside, less the frame the window system adds.
    ResizeInTwips(this, 7065 - 90, 3570 - 405);
    setFixedSize(size());
}

SpecialCharactersWindow* SpecialCharactersWindow::Current()
{
    return instance_;
}

void SpecialCharactersWindow::Open()
{
    if (!instance_) {
        instance_ = new SpecialCharactersWindow(HostChrome().MainWidget());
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
    // Nothing in the window takes the focus; while it is active it holds the
    // focus itself, so that F1 finds its help topic.
    if (event->type() == QEvent::WindowActivate && !focusWidget())
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

void SpecialCharactersWindow::Picture_MouseUp(int page, int x, int y)
{
    if (const std::optional<QString> text = CharacterAt(page, x, y))
        ChosenChar = *text;
    CharEnter();
}

void SpecialCharactersWindow::CharEnter()
{
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box)
        return;
    // A blank cell, or a click beside the cells before any character was
    // chosen, has no text to insert: the selection stays (it was replaced by
    // nothing, so a click deleted the selected text).
    if (!ChosenChar.isEmpty()) {
        EmptyUndoBuffer();
        box->setSelText(ChosenChar);
    }
    box->window()->activateWindow();
    box->setFocus();
}
