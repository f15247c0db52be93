/*
 * Builds the named controls that dialogs share, and wires the behaviour they have in common.
 * noFocusMarkWithoutAChoice adds two things to a list: a child frame painted over the list, and a
 * queued check that clears a current entry nobody chose. focusShowingMark sets the window's
 * keyboard-focus flag, either now or, through a one-shot filter, when the window is shown. The
 * drawing helpers paint small icons, and the pick and browse helpers pass a dialog's answer into a
 * box or a swatch.
 */
#include "core/WidgetBuilders.h"

#include "core/FilePicker.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/DocumentHost.h"
#include "core/PagePaths.h"
#include "core/TextControl.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace WidgetBuilders {

QLineEdit* box(QWidget* parent, const QString& name, const QString& toolTip)
{
    return named(new QLineEdit(parent), name, toolTip);
}

QLabel* caption(const QString& text, QWidget* buddy)
{
    // The label takes the buddy's parent, so the buddy must be parented first; otherwise the label
    // has no parent at all.
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QString& toolTip)
{
    return named(new QLabel(text, parent), name, toolTip);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, QWidget* buddy)
{
    QLabel* item = label(parent, name, text);
    // A null buddy leaves the label without one.
    if (buddy)
        item->setBuddy(buddy);
    return item;
}

QLabel* wrapped(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* item = label(parent, name, text);
    item->setWordWrap(true);
    return item;
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& caption)
{
    return named(new QCheckBox(caption, parent), name);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& toolTip)
{
    return named(new QPushButton(caption, parent), name, toolTip);
}

QPlainTextEdit* multiLineBox(QWidget* parent, const QString& name, const QString& toolTip)
{
    auto* edit = named(new QPlainTextEdit(parent), name, toolTip);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setTabChangesFocus(true);
    return edit;
}

QComboBox* editableList(QWidget* parent, const QString& name, const QStringList& items, const QString& toolTip)
{
    auto* combo = named(new QComboBox(parent), name, toolTip);
    combo->setEditable(true);
    // NoInsert and no completer keep typed text as typed. Index -1 plus empty edit text make the
    // box start blank even when there are items.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    return combo;
}

namespace {
// The focus mark of a list without a choice: a frame round the list, drawn
// over its edge (the list itself draws no mark without a current entry).
class NoChoiceFocusFrame : public QWidget {
public:
    explicit NoChoiceFocusFrame(QAbstractItemView* list)
        : QWidget(list), list_(list)
    {
        // Clicks pass through to the list beneath. The frame covers the list's whole rect and
        // follows it through the filter.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(list->rect());
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != list_)
            return false;
        switch (event->type()) {
        // Resize keeps the frame matching the list.
        case QEvent::Resize:
            setGeometry(list_->rect());
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Show:
            // Raised on top of the list's other children and repainted, because whether the frame
            // shows depends on focus.
            raise();
            update();
            break;
        default:
            break;
        }
        // Always false, so the list still handles every event itself.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        // Paints only while the list has focus, has a selection model and has no current entry.
        if (!list_->hasFocus() || !list_->selectionModel() || list_->selectionModel()->currentIndex().isValid())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.setBrush(Qt::NoBrush);
        // Two nested one-pixel rects make a two-pixel frame inside the edge; the -1 keeps the
        // outer pen inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    QAbstractItemView* list_;
};

// Showing a window forgets that the keyboard moved its focus: the marks are
// let show again as it shows.
class MarksWhenShown : public QObject {
public:
    explicit MarksWhenShown(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // One shot: the attribute is set at the window's first Show, then the filter deletes
        // itself.
        if (event->type() == QEvent::Show && watched == parent()) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
            deleteLater();
        }
        return false;
    }
};
} // namespace

void noFocusMarkWithoutAChoice(QAbstractItemView* list)
{
    auto* frame = new NoChoiceFocusFrame(list);
    QItemSelectionModel* selection = list->selectionModel();
    // Looked at once the event that moved the mark is over: a click moves
    // the mark first and chooses right after.
    QObject::connect(selection, &QItemSelectionModel::currentChanged, list, [selection] {
        // If the current entry is still unselected once the event is over, clearing it removes the
        // list's mark. A move that also selected, by click or arrow key, keeps its entry.
        QMetaObject::invokeMethod(selection, [selection] {
            const QModelIndex current = selection->currentIndex();
            if (current.isValid() && !selection->isSelected(current))
                selection->clearCurrentIndex();
        }, Qt::QueuedConnection);
    });
    // The frame shows only without a current entry, so it is repainted at each change.
    QObject::connect(selection, &QItemSelectionModel::currentChanged, frame, [frame] { frame->update(); });
}

void focusShowingMark(QWidget* control)
{
    control->setFocus(Qt::OtherFocusReason);
    QWidget* window = control->window();
    // A hidden window would forget the flag when shown, so it is set again at that Show.
    if (window->isVisible()) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        control->update();
    } else {
        new MarksWhenShown(window);
    }
}

void keepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QWidget* fieldRow(QWidget* parent, std::initializer_list<QWidget*> parts, int firstWidth, int spacing)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    bool first = true;
    for (QWidget* part : parts) {
        // For example, with {box, arrows, unitLabel} and width 40, the box is fixed at 40, the
        // arrows follow, and the label gets 6 extra pixels first. The first part never gets the
        // gap, even when it is a label.
        if (!first && qobject_cast<QLabel*>(part))
            layout->addSpacing(6);
        layout->addWidget(part);
        if (first && firstWidth > 0)
            part->setFixedWidth(firstWidth);
        first = false;
    }
    // The stretch keeps the parts packed at the left.
    layout->addStretch(1);
    return row;
}
} // namespace WidgetBuilders

QIcon PictureIcon(Picture picture)
{
    const qreal ratio = 2.0;   // drawn at twice the size, so that it stays sharp on dense screens
    // 32×32 pixels at ratio 2: 16×16 logical units, the space all coordinates below use.
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::OpenFolder: {
        p.setPen(QPen(QColor(128, 96, 0), 1));
        p.setBrush(QColor(240, 200, 80));
        // The .5 offsets put one-pixel lines on pixel centres, so they stay crisp under
        // antialiasing.
        p.drawRect(QRectF(1.5, 4.5, 11, 9));
        p.drawRect(QRectF(1.5, 3.0, 5, 1.5));
        QPainterPath flap;
        flap.moveTo(3.5, 7.5);
        flap.lineTo(15.0, 7.5);
        flap.lineTo(12.5, 13.5);
        flap.lineTo(1.5, 13.5);
        flap.closeSubpath();
        p.setBrush(QColor(255, 225, 120));
        p.drawPath(flap);
        break;
    }
    case Picture::Favorites: {
        QPainterPath star;
        // Ten points every 36 degrees, alternating radius 7 and 3 around (8, 8.5). Starting
        // straight up, i = 0 gives (8, 1.5).
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 == 0 ? 7.0 : 3.0;
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(160, 110, 0), 1));
        p.setBrush(QColor(255, 200, 0));
        p.drawPath(star);
        break;
    }
    }
    return QIcon(pixmap);
}

QToolButton* MakePictureButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    // With no caption, the tool tip is the only name a screen reader gets.
    button->setAccessibleName(toolTip);
    button->setAutoRaise(false);
    // StrongFocus lets Tab reach the button, as well as a click.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QToolButton* MakePictureButton(QWidget* parent, const QString& name, Picture picture, const QString& toolTip)
{
    return MakePictureButton(parent, name, PictureIcon(picture), toolTip);
}

std::optional<QColor> PickColorFor(ColorSwatch* swatch)
{
    const std::optional<QColor> picked = PickColor(swatch->color());
    if (picked)
        swatch->setColor(*picked);
    return picked;
}

void PickColorInto(ColorSwatch* swatch, QLineEdit* box)
{
    // A disabled swatch does nothing. After Cancel the box, the swatch and the focus stay as they
    // were.
    if (!swatch->isEnabled())
        return;
    const std::optional<QColor> picked = PickColor(swatch->color());
    if (!picked)
        return;
    // The box gets ColorToHTMLHex's text before the swatch changes colour.
    box->setText(ColorToHTMLHex(*picked));
    box->setFocus();
    swatch->setColor(*picked);
}

void BrowseInto(QComboBox* box)
{
    const QString link = BrowseForRelativeFile(FilePicker::WebPages);
    // An empty answer counts as Cancel; the focus goes to the box either way.
    if (!link.isEmpty())
        box->setEditText(link);
    box->setFocus();
}

void BrowseInto(QLineEdit* box)
{
    const QString link = BrowseForRelativeFile(FilePicker::WebPages);
    if (!link.isEmpty())
        box->setText(link);
    box->setFocus();
}

void PickFavoriteInto(QComboBox* box)
{
    const QString url = GetFavoriteURL();
    if (!url.isEmpty())
        box->setEditText(url);
    box->setFocus();
}

void FocusActiveDocument()
{
    // With no active text box, the focus stays where it is.
    if (TextControl* text = HostDocuments().ActiveTextBox())
        text->setFocus();
}
