/*
 * Shows the validator's error and warning text in a pane whose size is kept in twips (height_) and
 * turned into pixels for the current screen. The constructor builds a draggable title, a read-only
 * text box and a close button, then hides the pane and applies its default height. ShowErrors
 * fills the text and shows the pane. SetPaneHeight and every resize run layoutPane, which places
 * the three controls from SideBarRules::ErrorListLayout.
 */
#include "mainwindow/ErrorPane.h"

#include "core/Twips.h"
#include "mainwindow/ControlDrag.h"
#include "mainwindow/SideBarIcons.h"
#include "mainwindow/SideBarRules.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

using SideBarRules::Twips;

namespace {
// Smallest height the title may have, so that the square close cross stays large enough to see and
// to click.
constexpr int kErrorTitleCrossSize = 22;   // pixels: the close cross, square
}

ErrorPane::ErrorPane(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(ControlName);
    setProperty("HelpContextID", kErrorPaneHelpTopic);
    // The title bar is a DragBar with a vertical-resize cursor, named by SideBarRules::kErrorTitle
    // so that a drag can find it by that name.
    titleLabel = new DragBar(SideBarRules::kErrorTitle, Qt::SizeVerCursor, this);
    titleLabel->setText(QStringLiteral(" Error/Warning List"));
    titleLabel->setAutoFillBackground(true);
    titleLabel->setBackgroundRole(QPalette::Highlight);
    titleLabel->setForegroundRole(QPalette::HighlightedText);
    errorsBox = new QPlainTextEdit(this);
    errorsBox->setObjectName(ErrorsBox);
    errorsBox->setReadOnly(true);
    // No wrapping, so each message stays on one line and long lines scroll sideways.
    errorsBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    errorsBox->viewport()->setCursor(Qt::ArrowCursor);
    closeButton = new QToolButton(this);
    closeButton->setObjectName(CloseButton);
    closeButton->setIcon(SideBarIcons::TitleCloseIcon(palette().color(QPalette::HighlightedText)));
    closeButton->setAutoRaise(true);
    closeButton->setStyleSheet(QLatin1String(SideBarIcons::kTitleCrossStyle));
    closeButton->setToolTip(QStringLiteral("Close the error list"));
    closeButton->setCursor(Qt::ArrowCursor);
    // Closing only hides the pane; the text and height_ are kept for the next ShowErrors.
    connect(closeButton, &QToolButton::clicked, this, &QWidget::hide);

    // The pane, its title and its close button take drops and do nothing.
    for (QWidget* control : {static_cast<QWidget*>(this), static_cast<QWidget*>(titleLabel),
                             static_cast<QWidget*>(closeButton)})
        ControlDrag::AcceptDrops(control, {});
    // The pane starts hidden. The default 1800 twips is still applied so that the controls are
    // placed before the first list is shown.
    hide();
    SetPaneHeight(height_);
}

void ErrorPane::ShowErrors(const QString& text)
{
    QString plain = text;
    // Line ends are brought to "\n" before the text is set, so CRLF text shows no stray carriage
    // returns.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    errorsBox->setPlainText(plain);
    show();
}

float ErrorPane::TextHeight() const
{
    // Passes a width of 0 and uses only the textHeight of the result.
    return SideBarRules::ErrorListLayout(0, height_).textHeight;
}

void ErrorPane::SetPaneHeight(float twips)
{
    height_ = twips;
    // Integer division truncates: 1800 twips at 15 twips per pixel gives 120 px. layoutPane is
    // also called directly, because an unchanged fixed height may bring no resize event.
    setFixedHeight(static_cast<int>(twips) / TwipsPerPixelAt(this));
    layoutPane();
}

void ErrorPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPane();
}

void ErrorPane::layoutPane()
{
    const int tpp = TwipsPerPixelAt(this);
    // Twips to pixels, truncating: 215 twips at 15 twips per pixel is 14 px.
    const auto px = [tpp](Twips twips) { return static_cast<int>(twips) / tpp; };
    const SideBarRules::ErrorPaneLayout layout = SideBarRules::ErrorListLayout(Twips(width() * tpp), height_);
    // The title is tall enough for a close cross large enough to see and to
    // hit; the cross is square, at the title's right end.
    const int titleHeight = std::max({px(215), fontMetrics().height() + 2, kErrorTitleCrossSize});
    titleLabel->setGeometry(0, 0, px(layout.titleWidth), titleHeight);
    // The button's left edge is one title height in from the title's right end, which makes the
    // cross square.
    closeButton->setGeometry(px(layout.titleWidth) - titleHeight, 0, titleHeight, titleHeight);
    closeButton->setIconSize(QSize(titleHeight - 6, titleHeight - 6));
    // The text starts at least 240 twips down and at least 2 px below the title. With a 22 px
    // title that is max(16, 24) = 24 px.
    const int textTop = std::max(px(240), titleHeight + 2);
    // The text box fills the rest of the pane minus 10 twips at the bottom; the height is clamped
    // to 0 for a pane shorter than the title.
    errorsBox->setGeometry(0, textTop, px(layout.textWidth), std::max(0, height() - textTop - px(10)));
}
