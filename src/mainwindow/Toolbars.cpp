// The main window's five toolbars on their strip, the commands of their
// buttons, and the find box on the File toolbar.

#include "mainwindow/MDIForm1.h"

#include "core/Colorize.h"
#include "core/Colors.h"
#include "core/DialogRegistry.h"
#include "core/Insertion.h"
#include "core/Preferences.h"
#include "core/RichTextBox.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/TextPositions.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/FindState.h"
#include "editor/Form2.h"
#include "editor/InsertMenus.h"
#include "editor/NewDocuments.h"
#include "editor/SaveWarning.h"
#include "mainwindow/ToolbarCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Name of the settings section that cboFind_KeyPress writes the find box's remembered words under.
const QString kMisc = QStringLiteral("Miscellaneous");

// ---- icons, drawn at run time --------------------------------------------

constexpr int kIconSize = 20;
using Drawing = std::function<void(QPainter&)>;

// Paints one picture at twice its size and marks it as such. A 40 by 40 pixmap is drawn through a
// painter scaled by 2, so every drawing below works in a 20 by 20 space. The pixel ratio of 2 then
// makes Qt treat it as 20 by 20 logical pixels, which stays sharp on dense screens.
QIcon drawnIcon(const Drawing& draw)
{
    QPixmap pixmap(kIconSize * 2, kIconSize * 2);
    // A new pixmap's pixels are not set, so it is cleared to see-through first; whatever the
    // drawing leaves untouched stays transparent.
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it ends painting before the pixmap is marked
        // and wrapped in the icon.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2, 2);
        draw(painter);
    }
    // 40 physical pixels at ratio 2 give the 20 logical pixels the toolbars' icon size asks for.
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

// Letters in the middle of the button.
Drawing letters(const QString& text, const QColor& color = Qt::black, bool bold = true, bool italic = false,
                bool underline = false)
{
    // Captures by value, because the returned drawing outlives this call's reference parameters.
    return [=](QPainter& p) {
        QFont font = QApplication::font();
        // The font shrinks as the text grows: one character (or none) at 15 pixels, two at 11,
        // three or more at 8. So "B" is 15, "BR" is 11 and "Prn" is 8.
        font.setPixelSize(text.size() <= 1 ? 15 : text.size() == 2 ? 11 : 8);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        p.setFont(font);
        p.setPen(color);
        // The text is centred in the whole 20 by 20 picture.
        p.drawText(QRectF(0, 0, kIconSize, kIconSize), Qt::AlignCenter, text);
    };
}

// Lines of text aligned left, centred, right or justified.
Drawing textLines(Qt::Alignment alignment, int indent = 0)
{
    // Five strokes of differing length, so that the alignment shows in their ragged ends.
    return [=](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.5));
        const int widths[] = {14, 10, 14, 8, 12};
        for (int i = 0; i < 5; ++i) {
            // Rows fall at y = 3.5, 6.8, 10.1, 13.4 and 16.7.
            const double y = 3.5 + i * 3.3;
            // Justified rows are all 14 long. Other rows lose the indent from their length; with
            // an indent of 5 the rows are 9, 5, 9, 3 and 7, starting at x = 8.
            double width = alignment == Qt::AlignJustify ? 14 : widths[i] - indent;
            double left = 3 + indent;
            // Centred rows sit around x = 10 (a row of 10 runs 5 to 15). Right-aligned rows end at
            // 17 (a row of 8 runs 9 to 17). Both override the indented left edge.
            if (alignment == Qt::AlignHCenter)
                left = 10 - width / 2;
            else if (alignment == Qt::AlignRight)
                left = 17 - width;
            p.drawLine(QPointF(left, y), QPointF(left + width, y));
        }
        // An indent adds a small arrow in the left margin, pointing right, made of two strokes
        // meeting at (4, 10).
        if (indent > 0) {
            p.setPen(QPen(Qt::darkBlue, 1.5));
            p.drawLine(QPointF(1, 7), QPointF(4, 10));
            p.drawLine(QPointF(4, 10), QPointF(1, 13));
        }
    };
}

// A box with columns - 1 upright lines and rows - 1 level lines at equal fractions. For 3 columns
// on the 15-wide box the lines fall at x = 7.5 and 12.5. Counts of 1 or less draw the box alone,
// and the loops never divide by zero.
Drawing grid(int columns, int rows, const QColor& color)
{
    return [=](QPainter& p) {
        const QRectF box(2.5, 3.5, 15, 13);
        p.setPen(QPen(color, 1.2));
        p.drawRect(box);
        for (int c = 1; c < columns; ++c)
            p.drawLine(QPointF(box.left() + box.width() * c / columns, box.top()),
                       QPointF(box.left() + box.width() * c / columns, box.bottom()));
        for (int r = 1; r < rows; ++r)
            p.drawLine(QPointF(box.left(), box.top() + box.height() * r / rows),
                       QPointF(box.right(), box.top() + box.height() * r / rows));
    };
}

// Three rows at y = 5, 10 and 15, each with a marker in the first 6 units and a line from 7 to 18.
// The marker is the numbers 1 to 3 when numbered, else a dot.
Drawing listLines(bool numbered)
{
    return [=](QPainter& p) {
        QFont font = QApplication::font();
        font.setPixelSize(6);
        p.setFont(font);
        for (int i = 0; i < 3; ++i) {
            const double y = 5 + i * 5;
            if (numbered) {
                p.setPen(Qt::darkBlue);
                p.drawText(QRectF(0, y - 4, 6, 8), Qt::AlignCenter, QString::number(i + 1));
            } else {
                // No pen for the dot, so it is only filled. The pen is set again below for the
                // row's line.
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::darkBlue);
                p.drawEllipse(QPointF(3, y), 1.6, 1.6);
            }
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(7, y), QPointF(18, y));
        }
    };
}

// A lens of radius 5 centred at (8, 8), with a thicker, round-ended handle from (12, 12) down to
// (17, 17).
Drawing magnifier()
{
    return [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.8));
        p.drawEllipse(QPointF(8, 8), 5, 5);
        p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(17, 17));
    };
}

// Four 7 by 7 squares in a 2 by 2 grid: i % 2 picks the column and i / 2 the row. The fourth
// square (i = 3) therefore starts at (10.5, 10.5).
Drawing swatches()
{
    return [](QPainter& p) {
        const QColor colors[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(240, 200, 0)};
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::black);
            p.setBrush(colors[i]);
            p.drawRect(QRectF(2.5 + (i % 2) * 8, 2.5 + (i / 2) * 8, 7, 7));
        }
    };
}

Drawing horizontalRule()
{
    return [](QPainter& p) {
        p.setPen(QPen(Qt::gray, 3));
        p.drawLine(QPointF(2, 10), QPointF(18, 10));
    };
}

// A page outline split by an upright line at x = 7.5, with the right part split again by a level
// line at y = 7.5.
Drawing frames()
{
    return [](QPainter& p) {
        p.setPen(QPen(Qt::darkBlue, 1.2));
        p.drawRect(QRectF(2.5, 3.5, 15, 13));
        p.drawLine(QPointF(7.5, 3.5), QPointF(7.5, 16.5));
        p.drawLine(QPointF(7.5, 7.5), QPointF(17.5, 7.5));
    };
}

// A white text field across the top, a grey button at the lower right and an empty check box at
// the lower left.
Drawing formFields()
{
    return [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 3.5, 15, 5));
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(QRectF(8.5, 11.5, 9, 5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 12.5, 3, 3));
    };
}

// A five-pointed star made of 10 points that alternate between radius 8.5 and 3.5, turning 36
// degrees each time. Starting at -90 degrees puts the first point straight up at (10, 2), around
// the centre (10, 10.5).
Drawing star()
{
    return [](QPainter& p) {
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double radius = i % 2 == 0 ? 8.5 : 3.5;
            const QPointF point(10 + radius * std::cos(angle), 10.5 + radius * std::sin(angle));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        // Joins the last inner point back to the top one so the fill has no gap.
        path.closeSubpath();
        p.setPen(QPen(QColor(160, 90, 0), 1));
        p.setBrush(QColor(250, 200, 30));
        p.drawPath(path);
    };
}

// ---- the strip and its toolbars -------------------------------------------

QToolBar* makeToolbar(QWidget* strip, const QString& name)
{
    // Parented to the strip and not docked in the main window, so each toolbar's place comes from
    // the strip's layouts and cannot be moved or floated. The object name is the prefix of the
    // names its buttons get in buildToolbars.
    auto* bar = new QToolBar(name, strip);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    // Matches the 20 logical pixels of the drawn pictures.
    bar->setIconSize(QSize(kIconSize, kIconSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A hidden toolbar keeps its place: the others do not move.
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    return bar;
}

// Case-blind match of a key against a Latin-1 literal; "file" matches "File".
bool sameKey(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

RichTextBox* activeText()
{
    // Null when no document is open; each caller below checks for that.
    return Host().ActiveTextBox();
}

void focusActiveText()
{
    // Does nothing when no document is open.
    if (RichTextBox* text = activeText())
        text->setFocus();
}

// The strip that holds the toolbars: it takes no drops, so that a pane or a
// splitter dragged over it is refused rather than moved out of place.
class ToolbarStrip : public QWidget {
public:
    explicit ToolbarStrip(QWidget* parent)
        : QWidget(parent)
    {
        setAcceptDrops(false);
    }
};

} // namespace

// Puts one real main-window toolbar, the holder, in the top area, and the strip widget inside it.
// The five toolbars are laid out inside the strip in two rows: File and Format first, then Insert,
// Special Effects and Tools. It then fills buttons_ with one entry per button, separator and the
// find box, in order. Finally it works out which entries start enabled.
void MDIForm1::buildToolbars()
{
    auto* holder = new QToolBar(QStringLiteral("Toolbars"), this);
    holder->setObjectName(QStringLiteral("ToolbarStripHolder"));
    holder->setMovable(false);
    holder->setFloatable(false);
    // The holder's show/hide action is hidden, so the holder does not offer itself to be switched
    // off.
    holder->toggleViewAction()->setVisible(false);
    // A right click on the holder, the strip or any toolbar but Special Effects opens the same
    // toolbar menu, at the point under the mouse.
    holder->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(holder, &QWidget::customContextMenuRequested, this,
            [this, holder](const QPoint& at) { ShowToolbarMenu(holder->mapToGlobal(at)); });
    addToolBar(Qt::TopToolBarArea, holder);

    Picture1 = new ToolbarStrip(holder);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Picture1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowToolbarMenu(Picture1->mapToGlobal(at)); });
    holder->addWidget(Picture1);

    tbrFile = makeToolbar(Picture1, QStringLiteral("tbrFile"));
    tbrFormat = makeToolbar(Picture1, QStringLiteral("tbrFormat"));
    tbrInsert = makeToolbar(Picture1, QStringLiteral("tbrInsert"));
    tbrSpecialEffects = makeToolbar(Picture1, QStringLiteral("tbrSpecialEffects"));
    tbrTools = makeToolbar(Picture1, QStringLiteral("tbrTools"));
    // The order every loop over toolbars_ follows.
    toolbars_ = {tbrFile, tbrFormat, tbrInsert, tbrSpecialEffects, tbrTools};

    auto* rows = new QVBoxLayout(Picture1);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* first = new QHBoxLayout;
    first->setSpacing(0);
    first->addWidget(tbrFile);
    first->addWidget(tbrFormat);
    // The stretch at the end of each row packs the toolbars against the left edge.
    first->addStretch(1);
    auto* second = new QHBoxLayout;
    second->setSpacing(0);
    second->addWidget(tbrInsert);
    second->addWidget(tbrSpecialEffects);
    second->addWidget(tbrTools);
    second->addStretch(1);
    rows->addLayout(first);
    rows->addLayout(second);

    for (QToolBar* bar : toolbars_) {
        // Special Effects shows no context menu. Unlike a widget with no policy, it does not pass
        // the right click on to the strip either.
        if (bar == tbrSpecialEffects) {
            bar->setContextMenuPolicy(Qt::PreventContextMenu);
            continue;
        }
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint& at) { ShowToolbarMenu(bar->mapToGlobal(at)); });
    }

    using Handler = void (MDIForm1::*)(const QString&);
    // Adds one button and its entry. The key is stored as the action's data and passed to the
    // handler on a click. The command, when given, must be registered with Dialogs for the button
    // to be enabled. Every entry starts with its on flag set.
    auto button = [this](QToolBar* bar, Handler handler, const QString& key, const QString& description,
                         const QString& tooltip, const QIcon& icon, const QString& command = {}) {
        QAction* action = bar->addAction(icon, description);
        // Names follow the 1-based place of the entry on its toolbar, separators and the find box
        // included. On File that gives New 1, Open 2, Save 3, Print 4, a separator 5, Cut 6, Copy
        // 7, Paste 8, a separator 9, Find 10 and the find box 11. ToolbarButton and setButtonsOn
        // count the same way, so adding or moving anything shifts the numbers they use.
        action->setObjectName(QStringLiteral("%1(%2)").arg(bar->objectName()).arg(buttons_[bar].size() + 1));
        action->setToolTip(tooltip);
        action->setData(key);
        // The handler's member pointer and the key are copied into the slot.
        connect(action, &QAction::triggered, this, [this, handler, key] { (this->*handler)(key); });
        buttons_[bar].append({key, action, command, true});
        return action;
    };
    // A separator takes a place in the numbering. Its entry has no key, so no search by key finds
    // it, and no command, so only its on flag decides whether it is enabled.
    auto separator = [this](QToolBar* bar) {
        QAction* action = bar->addSeparator();
        action->setText(QStringLiteral("Separator"));
        buttons_[bar].append({QString(), action, QString(), true});
    };
    // Hangs a list of choices on a button that already exists, each choice sending its own key to
    // the given handler. MenuButtonPopup keeps the button's main part running its own click, while
    // its arrow opens the list. If the toolbar has no tool button for the action, the popup mode
    // is left unset.
    auto dropDown = [this](QToolBar* bar, QAction* action, Handler handler,
                           const QList<std::pair<QString, QString>>& items) {
        auto* menu = new QMenu(bar);
        for (const auto& [text, key] : items) {
            QAction* item = menu->addAction(text);
            item->setObjectName(key);
            item->setData(key);
            // Copies the choice's key into the slot, since the structured binding goes out of
            // scope after the loop.
            connect(item, &QAction::triggered, this, [this, handler, key = key] { (this->*handler)(key); });
        }
        action->setMenu(menu);
        if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            tool->setPopupMode(QToolButton::MenuButtonPopup);
    };
    QStyle* s = style();

    // File
    const Handler file = &MDIForm1::tbrFile_ButtonClick;
    // A click on New itself makes an HTML document; its list picks any of the five kinds.
    QAction* newButton = button(tbrFile, file, QStringLiteral("New"), QStringLiteral("New"), QStringLiteral("New Document"),
                                s->standardIcon(QStyle::SP_FileIcon));
    dropDown(tbrFile, newButton, &MDIForm1::tbrFile_ButtonMenuClick,
             {{QStringLiteral("HTML document"), QStringLiteral("HTML")}, {QStringLiteral("ASP document"), QStringLiteral("ASP")},
              {QStringLiteral("CSS document"), QStringLiteral("CSS")}, {QStringLiteral("XML document"), QStringLiteral("XML")},
              {QStringLiteral("XSL document"), QStringLiteral("XSL")}});
    button(tbrFile, file, QStringLiteral("Open"), QStringLiteral("Open"), QStringLiteral("Open (Ctrl-O)"),
           s->standardIcon(QStyle::SP_DialogOpenButton));
    button(tbrFile, file, QStringLiteral("Save"), QStringLiteral("Save"), QStringLiteral("Save (Ctrl-S)"),
           s->standardIcon(QStyle::SP_DialogSaveButton));
    // Print names the PrintDocument command, so it stays disabled until that command is
    // registered.
    button(tbrFile, file, QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("Print"),
           drawnIcon(letters(QStringLiteral("Prn"))), QStringLiteral("PrintDocument"));
    separator(tbrFile);
    button(tbrFile, file, QStringLiteral("Cut"), QStringLiteral("Cut"), QStringLiteral("Cut (Ctrl-X)"),
           drawnIcon(letters(QStringLiteral("Ct"), Qt::darkRed)));
    button(tbrFile, file, QStringLiteral("Copy"), QStringLiteral("Copy"), QStringLiteral("Copy (Ctrl-C)"),
           drawnIcon(letters(QStringLiteral("Cp"), Qt::darkBlue)));
    button(tbrFile, file, QStringLiteral("Paste"), QStringLiteral("Paste"), QStringLiteral("Paste (Ctrl-V)"),
           drawnIcon(letters(QStringLiteral("Pa"), Qt::darkGreen)));
    separator(tbrFile);
    button(tbrFile, file, QStringLiteral("Find"), QStringLiteral("Find"), QStringLiteral("Find/Search (Ctrl-F)"),
           drawnIcon(magnifier()), QStringLiteral("frmFindReplace"));
    // Built here so the box follows Find and takes place 11 on File.
    buildFindBox();

    // Format
    const Handler format = &MDIForm1::tbrFormat_ButtonClick;
    // Buttons given no command, such as the three styles, depend only on their on flag.
    button(tbrFormat, format, QStringLiteral("Bold"), QStringLiteral("Bold"), QStringLiteral("Bold (Ctrl-B)"),
           drawnIcon(letters(QStringLiteral("B"))));
    button(tbrFormat, format, QStringLiteral("Italic"), QStringLiteral("Italic"), QStringLiteral("Italic (Ctrl-I)"),
           drawnIcon(letters(QStringLiteral("I"), Qt::black, false, true)));
    button(tbrFormat, format, QStringLiteral("Underline"), QStringLiteral("Underline"), QStringLiteral("Underline (Ctrl-U)"),
           drawnIcon(letters(QStringLiteral("U"), Qt::black, false, false, true)));
    button(tbrFormat, format, QStringLiteral("Format"), QStringLiteral("Format"), QStringLiteral("Set Font size, color, etc."),
           drawnIcon(letters(QStringLiteral("Aa"), Qt::darkMagenta)), QStringLiteral("FormatChar"));
    separator(tbrFormat);
    button(tbrFormat, format, QStringLiteral("Align Left"), QStringLiteral("Align Left"), QStringLiteral("Align Left"),
           drawnIcon(textLines(Qt::AlignLeft)));
    button(tbrFormat, format, QStringLiteral("Align Center"), QStringLiteral("Align Center"), QStringLiteral("Align Center"),
           drawnIcon(textLines(Qt::AlignHCenter)));
    button(tbrFormat, format, QStringLiteral("Align Right"), QStringLiteral("Align Right"), QStringLiteral("Align Right"),
           drawnIcon(textLines(Qt::AlignRight)));
    button(tbrFormat, format, QStringLiteral("Justify"), QStringLiteral("Justify"), QStringLiteral("Justify"),
           drawnIcon(textLines(Qt::AlignJustify)));
    button(tbrFormat, format, QStringLiteral("Indent"), QStringLiteral("Indent"), QStringLiteral("Indent"),
           drawnIcon(textLines(Qt::AlignLeft, 5)));
    separator(tbrFormat);
    // The key is "BR", not its description, so the handler and ToolbarButton(bar, key) look for
    // "BR".
    QAction* br = button(tbrFormat, format, QStringLiteral("BR"), QStringLiteral("Line Break"),
                         QStringLiteral("Insert Line Break (Ctrl-K)"), drawnIcon(letters(QStringLiteral("BR"), Qt::darkBlue)));
    dropDown(tbrFormat, br, &MDIForm1::tbrFormat_ButtonMenuClick,
             {{QStringLiteral("Clear=Left"), QStringLiteral("BRClearLeft")},
              {QStringLiteral("Clear=Right"), QStringLiteral("BRClearRight")},
              {QStringLiteral("Clear=All"), QStringLiteral("BRClearAll")}});
    button(tbrFormat, format, QStringLiteral("HR"), QStringLiteral("Horizontal Line"),
           QStringLiteral("Insert Horizontal Line (Ctrl-H)"), drawnIcon(horizontalRule()));
    button(tbrFormat, format, QStringLiteral("Comment"), QStringLiteral("Comment"), QStringLiteral("Insert Comment"),
           drawnIcon(letters(QStringLiteral("<!"), Qt::darkGreen)));

    // Insert
    const Handler insert = &MDIForm1::tbrInsert_ButtonClick;
    // Page Properties is keyed by its caption but enabled by the BGCOLOR command, the dialog its
    // click opens.
    button(tbrInsert, insert, QStringLiteral("Page Properties"), QStringLiteral("Page Properties"),
           QStringLiteral("Page Properties (colors, background, etc.)"), drawnIcon(letters(QStringLiteral("Pg"), Qt::darkCyan)),
           QStringLiteral("BGCOLOR"));
    button(tbrInsert, insert, QStringLiteral("Hyperlink"), QStringLiteral("Hyperlink"), QStringLiteral("Insert Hyperlink"),
           drawnIcon(letters(QStringLiteral("a"), Qt::blue, true, false, true)), QStringLiteral("frmHyperlink"));
    button(tbrInsert, insert, QStringLiteral("Image"), QStringLiteral("Image"), QStringLiteral("Insert Image/Image Browser"),
           drawnIcon(letters(QStringLiteral("Img"), Qt::darkGreen)), QStringLiteral("frmImage"));
    button(tbrInsert, insert, QStringLiteral("Anchor"), QStringLiteral("Anchor"), QStringLiteral("Insert Anchor/Bookmark target"),
           drawnIcon(letters(QStringLiteral("#"), Qt::darkRed)), QStringLiteral("Anchor1"));
    button(tbrInsert, insert, QStringLiteral("Special Characters"), QStringLiteral("Special Characters"),
           QStringLiteral("Insert Special Characters"), drawnIcon(letters(QStringLiteral("\u00A9"), Qt::darkBlue)),
           QStringLiteral("Vowels"));
    button(tbrInsert, insert, QStringLiteral("Table Wizard"), QStringLiteral("Table Wizard"), QStringLiteral("Table Wizard"),
           drawnIcon(grid(3, 3, Qt::darkBlue)), QStringLiteral("TableSizeForm"));
    button(tbrInsert, insert, QStringLiteral("Frames"), QStringLiteral("Frames"), QStringLiteral("Frame Wizard"),
           drawnIcon(frames()), QStringLiteral("Frames"));
    button(tbrInsert, insert, QStringLiteral("Form Wizard"), QStringLiteral("Form Wizard"), QStringLiteral("Form Wizard"),
           drawnIcon(formFields()), QStringLiteral("FormElement"));
    button(tbrInsert, insert, QStringLiteral("Bulleted List"), QStringLiteral("Bulleted List"), QStringLiteral("Create Bulleted List"),
           drawnIcon(listLines(false)), QStringLiteral("Bulleted"));
    button(tbrInsert, insert, QStringLiteral("Numbered List"), QStringLiteral("Numbered List"), QStringLiteral("Create Numbered List"),
           drawnIcon(listLines(true)), QStringLiteral("Numbered"));

    // Special Effects: the one button with its caption beside the picture.
    QAction* effects = button(tbrSpecialEffects, &MDIForm1::tbrSpecialEffects_ButtonClick, QStringLiteral("Special Effects"),
                              QStringLiteral(" Special Effects  "), QStringLiteral("Insert a Special Effect"),
                              drawnIcon(star()), QStringLiteral("frmSpecialEffects"));
    // Only this toolbar shows text beside the picture; the others show pictures alone.
    effects->setIconText(QStringLiteral(" Special Effects  "));
    tbrSpecialEffects->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Tools
    const Handler tools = &MDIForm1::tbrTools_ButtonClick;
    // Both preview buttons need the same PreviewInBrowser command. They differ only by key, which
    // the handler turns into the argument "Browser" or "Browser2".
    button(tbrTools, tools, QStringLiteral("Browser1"), QStringLiteral("Browser1"), QStringLiteral("Preview Web page with Browser #1 (F5)"),
           drawnIcon(letters(QStringLiteral("W1"), Qt::darkBlue)), QStringLiteral("PreviewInBrowser"));
    button(tbrTools, tools, QStringLiteral("Browser2"), QStringLiteral("Browser2"), QStringLiteral("Preview Web page with Browser #2 (F6)"),
           drawnIcon(letters(QStringLiteral("W2"), Qt::darkBlue)), QStringLiteral("PreviewInBrowser"));
    separator(tbrTools);
    button(tbrTools, tools, QStringLiteral("Color Tags"), QStringLiteral("Color Tags"), QStringLiteral("Refresh HTML tag colors (F2)"),
           drawnIcon(letters(QStringLiteral("<>"), Qt::blue)));
    button(tbrTools, tools, QStringLiteral("Color Picker"), QStringLiteral("Color Picker"), QStringLiteral("Color Picker"),
           drawnIcon(swatches()));
    button(tbrTools, tools, QStringLiteral("Spellcheck"), QStringLiteral("Spellcheck"), QStringLiteral("Spellcheck"),
           drawnIcon(letters(QStringLiteral("abc"), Qt::darkRed)), QStringLiteral("SpellCheck"));
    button(tbrTools, tools, QStringLiteral("Check Links"), QStringLiteral("Check Links"), QStringLiteral("Check Broken Links"),
           drawnIcon(letters(QStringLiteral("Lnk"), Qt::darkMagenta)), QStringLiteral("VerifyLinks"));
    button(tbrTools, tools, QStringLiteral("Validate"), QStringLiteral("Validate"), QStringLiteral("Validate your HTML"),
           drawnIcon(letters(QStringLiteral("\u2713"), Qt::darkGreen)), QStringLiteral("frmValidate"));
    button(tbrTools, tools, QStringLiteral("FTP"), QStringLiteral("FTP"), QStringLiteral("Transfer/Publish files"),
           drawnIcon(letters(QStringLiteral("FTP"), Qt::darkCyan)), QStringLiteral("RunHelperApp"));

    // Run once every entry exists, so any button whose command is not yet registered starts
    // disabled.
    applyToolbarStates();
}

// An editable drop-down whose Enter key searches the active document. NoInsert stops the box from
// adding typed words itself; cboFind_KeyPress keeps the list instead.
void MDIForm1::buildFindBox()
{
    cboFind = new QComboBox(tbrFile);
    cboFind->setObjectName(QStringLiteral("cboFind"));
    cboFind->setEditable(true);
    cboFind->setInsertPolicy(QComboBox::NoInsert);
    cboFind->setToolTip(QStringLiteral("Type and press the Enter key to find text in the document"));
    // A width given in twips turned into pixels; if TwipsPerPixel() gives 15, the box is at least
    // 105 pixels wide.
    cboFind->setMinimumWidth(1575 / TwipsPerPixel());
    // Its Enter key and its focus reach the main
    // window's application-wide event filter.
    QAction* place = tbrFile->addWidget(cboFind);
    // The box's place action gets an entry of its own, so the numbers after it stay in step. Its
    // name here is tbrFile(11).
    place->setObjectName(QStringLiteral("tbrFile(%1)").arg(buttons_[tbrFile].size() + 1));
    // No key and no command, so only the on flag decides whether the box is enabled.
    // DisableDocumentButtons turns off places 3 to 10 only, so the box stays usable.
    buttons_[tbrFile].append({QString(), place, QString(), true});
}

// ---- buttons and their states -----------------------------------------------

QAction* MDIForm1::ToolbarButton(QToolBar* bar, int number) const
{
    // Looks up by 1-based place, separators and the find box counted. It returns null for a
    // toolbar with no entries, for 0 or less, and for a place past the last entry.
    const auto it = buttons_.constFind(bar);
    if (it == buttons_.constEnd() || number < 1 || number > it->size())
        return nullptr;
    return (*it)[number - 1].action;
}

QAction* MDIForm1::ToolbarButton(QToolBar* bar, const QString& key) const
{
    // value() reads without adding an entry for an unknown toolbar. The match ignores case, and
    // entries with an empty key (separators, the find box) never match.
    for (const ToolbarEntry& entry : buttons_.value(bar))
        if (!entry.key.isEmpty() && entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return entry.action;
    return nullptr;
}

QAction* MDIForm1::ToolbarMenuItem(QToolBar* bar, const QString& key) const
{
    // Looks through the drop-down lists of every button on the toolbar. It matches each choice's
    // data, set from its key in dropDown, ignoring case, and returns the first match.
    for (const ToolbarEntry& entry : buttons_.value(bar))
        if (entry.action->menu())
            for (QAction* item : entry.action->menu()->actions())
                if (item->data().toString().compare(key, Qt::CaseInsensitive) == 0)
                    return item;
    return nullptr;
}

QToolBar* MDIForm1::ToolbarOf(const QString& key) const
{
    // Only these four keys are known, so ShowToolbar cannot reach Special Effects; any other key
    // gives null.
    if (sameKey(key, "File")) return tbrFile;
    if (sameKey(key, "Format")) return tbrFormat;
    if (sameKey(key, "Insert")) return tbrInsert;
    if (sameKey(key, "Tools")) return tbrTools;
    return nullptr;
}

// Runs over every entry of every toolbar and makes the shown state follow the flags. setButtonsOn
// only changes flags, so each caller of it must call this afterwards.
void MDIForm1::applyToolbarStates()
{
    // A button is usable when documents allow it and its command is there:
    // the dialogs and commands of other parts of the program register
    // themselves, and a button whose command is missing stays off.
    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it)
        for (const ToolbarEntry& entry : *it)
            entry.action->setEnabled(entry.on && (entry.command.isEmpty() || Dialogs::IsRegistered(entry.command)));
}

// Sets the on flags of places first to last, both counted and 1-based, without changing what is
// shown.
void MDIForm1::setButtonsOn(QToolBar* bar, int first, int last, bool on)
{
    QList<ToolbarEntry>& entries = buttons_[bar];
    // Numbers beyond the toolbar's last button are skipped.
    for (int number = first; number <= last && number <= entries.size(); ++number)
        entries[number - 1].on = on;
}

// Save is place 3 on File. This reads the action's real enabled state, as left by the last
// applyToolbarStates.
bool MDIForm1::SaveButtonEnabled() const
{
    const QAction* save = ToolbarButton(tbrFile, 3);
    return save && save->isEnabled();
}

void MDIForm1::SetSaveButtonEnabled(bool enabled)
{
    // Place 3 is Save only while the File buttons keep the order built in buildToolbars.
    setButtonsOn(tbrFile, 3, 3, enabled);
    applyToolbarStates();
}

// The flag records which of the two states was last asked for. The wide ranges (1 to 16) are cut
// down to each toolbar's size by setButtonsOn.
void MDIForm1::EnableDocumentButtons()
{
    documentButtonsEnabled_ = true;
    setButtonsOn(tbrFile, 1, 16, true);
    setButtonsOn(tbrFormat, 1, 16, true);
    setButtonsOn(tbrInsert, 1, 16, true);
    setButtonsOn(tbrTools, 1, 8, true);
    setButtonsOn(tbrSpecialEffects, 1, 1, true);
    applyToolbarStates();
}

// On File only places 3 to 10, Save through Find, go off. New, Open and the find box stay usable,
// so a document can still be made or opened with none open.
void MDIForm1::DisableDocumentButtons()
{
    documentButtonsEnabled_ = false;
    setButtonsOn(tbrFile, 3, 10, false);
    setButtonsOn(tbrFormat, 1, 16, false);
    setButtonsOn(tbrInsert, 1, 16, false);
    setButtonsOn(tbrTools, 1, 8, false);
    setButtonsOn(tbrSpecialEffects, 1, 1, false);
    applyToolbarStates();
}

// An unknown key does nothing.
void MDIForm1::ShowToolbar(const QString& key, bool visible)
{
    if (QToolBar* bar = ToolbarOf(key))
        bar->setVisible(visible);
}

// Borrows the active document window's mnuViewToolbars submenu and pops it up at the given screen
// point without waiting. With no document window, or no such action or menu, nothing is shown and
// null is returned.
QMenu* MDIForm1::ShowToolbarMenu(const QPoint& globalPosition)
{
    Form2* form = ActiveForm();
    if (!form)
        return nullptr;
    QAction* submenu = form->Action(QStringLiteral("mnuViewToolbars"));
    QMenu* menu = submenu ? submenu->menu() : nullptr;
    if (menu)
        menu->popup(globalPosition);
    return menu;
}

// ---- File toolbar -----------------------------------------------------------

void MDIForm1::tbrFile_ButtonClick(const QString& key)
{
    // Either may be null with no document open; each branch below checks the one it needs.
    Form2* form = ActiveForm();
    RichTextBox* text = activeText();
    // New always makes an HTML document. With ShowPageProps at 1 the page properties dialog
    // follows at once.
    if (sameKey(key, "New")) {
        NewDocument(QStringLiteral("HTML"));
        if (prefs.ShowPageProps == 1)
            Dialogs::Open(QStringLiteral("BGCOLOR"));
    } else if (sameKey(key, "Open")) {
        OpenDocumentsDialog();
    } else if (sameKey(key, "Save")) {
        // The button goes off after a save that happened, as File > Save does.
        if (form)
            FileSave_Click(*form);
    } else if (sameKey(key, "Print")) {
        // Prints only when a document is open and the answer is Yes.
        if (form && Ui::MsgBox(QStringLiteral("Do you want to print this entire HTML document?"), MbYesNo) == MbYes)
            Dialogs::Open(QStringLiteral("PrintDocument"));
    } else if (sameKey(key, "Cut")) {
        // Cut is a copy followed by replacing the selection with nothing. With an empty selection
        // the clipboard gets empty text.
        if (text) {
            QApplication::clipboard()->setText(text->SelText());
            text->setSelText(QString());
        }
    } else if (sameKey(key, "Copy")) {
        if (text)
            QApplication::clipboard()->setText(text->SelText());
    } else if (sameKey(key, "Paste")) {
        // Line breaks as the document keeps them, whatever the clipboard holds.
        if (text)
            text->setSelText(TextPositions::NormalizeLineBreaks(QApplication::clipboard()->text()));
    } else if (sameKey(key, "Find")) {
        // The find window starts with the selected text, or with nothing when no document is open.
        ShowFindWindow(text ? text->SelText() : QString());
    }
}

void MDIForm1::tbrFile_ButtonMenuClick(const QString& key)
{
    // The key is matched ignoring case, but the kind is passed on in the list's own case. An
    // unknown key makes nothing.
    for (const char* kind : {"HTML", "ASP", "CSS", "XML", "XSL"})
        if (sameKey(key, kind))
            NewDocument(QString::fromLatin1(kind));
}

// ---- Format toolbar ---------------------------------------------------------

void MDIForm1::tbrFormat_ButtonClick(const QString& key)
{
    if (sameKey(key, "Bold")) {
        // Bold, italic, underline, indent and comment all wrap the text in a pair of tags through
        // InsertTagPair.
        InsertTagPair(QStringLiteral("<B>"), QStringLiteral("</B>"), false);
    } else if (sameKey(key, "Italic")) {
        InsertTagPair(QStringLiteral("<I>"), QStringLiteral("</I>"), false);
    } else if (sameKey(key, "Underline")) {
        InsertTagPair(QStringLiteral("<U>"), QStringLiteral("</U>"), false);
    } else if (sameKey(key, "Format")) {
        Dialogs::Open(QStringLiteral("FormatChar"));
        // Returns at once so that the focus is not pulled back to the text away from the dialog;
        // every other branch ends at focusActiveText.
        return;
    } else if (sameKey(key, "Align Left") || sameKey(key, "Align Center") || sameKey(key, "Align Right")
               || sameKey(key, "Justify")) {
        // Turns the button's key into the side word: "Align Left" gives "Left", and "Justify" is
        // the remaining case.
        InsertAlignment(sameKey(key, "Align Left")     ? QStringLiteral("Left")
                        : sameKey(key, "Align Center") ? QStringLiteral("Center")
                        : sameKey(key, "Align Right")  ? QStringLiteral("Right")
                                                       : QStringLiteral("Justify"));
    } else if (sameKey(key, "Indent")) {
        InsertTagPair(QStringLiteral("<BLOCKQUOTE>"), QStringLiteral("</BLOCKQUOTE>"), false);
    } else if (sameKey(key, "BR")) {
        InsertLineBreak(QStringLiteral("<BR>"));
    } else if (sameKey(key, "HR")) {
        // The line button does the same as the menu command mnuHR_Click.
        mnuHR_Click();
    } else if (sameKey(key, "Comment")) {
        InsertTagPair(QStringLiteral("<!--"), QStringLiteral("-->"), false);
    }
    // The focus goes back to the text so typing carries on where it was.
    focusActiveText();
}

void MDIForm1::tbrFormat_ButtonMenuClick(const QString& key)
{
    // Pairs each list key with the side word passed to LineBreakClearTag, along with whether
    // TagCase is 1. "BRClearAll", for example, gives "All".
    const char* sides[][2] = {{"BRClearLeft", "Left"}, {"BRClearRight", "Right"}, {"BRClearAll", "All"}};
    for (const auto& side : sides) {
        if (sameKey(key, side[0])) {
            InsertLineBreak(LineBreakClearTag(QString::fromLatin1(side[1]), prefs.TagCase == 1));
        }
    }
}

// ---- Insert and Special Effects toolbars -------------------------------------

void MDIForm1::tbrInsert_ButtonClick(const QString& key)
{
    // Each key opens the dialog under the name used as its button's command, so a click only
    // happens when that dialog is registered.
    if (sameKey(key, "Page Properties")) {
        Dialogs::Open(QStringLiteral("BGCOLOR"));
    } else if (sameKey(key, "Hyperlink")) {
        // Hyperlink and Image run SaveWarningCheck before their dialogs; the other buttons do not.
        SaveWarningCheck();
        Dialogs::Open(QStringLiteral("frmHyperlink"));
    } else if (sameKey(key, "Image")) {
        SaveWarningCheck();
        Dialogs::Open(QStringLiteral("frmImage"));
    } else if (sameKey(key, "Anchor")) {
        Dialogs::Open(QStringLiteral("Anchor1"));
    } else if (sameKey(key, "Special Characters")) {
        Dialogs::Open(QStringLiteral("Vowels"));
    } else if (sameKey(key, "Table Wizard")) {
        Dialogs::Open(QStringLiteral("TableSizeForm"));
    } else if (sameKey(key, "Frames")) {
        // The frames dialog is opened on a fresh frameset document made first.
        newFramesetDocument();
        Dialogs::Open(QStringLiteral("Frames"));
    } else if (sameKey(key, "Form Wizard")) {
        // Shown without preparation, the form wizard is the full wizard.
        Dialogs::Open(QStringLiteral("FormElement"));
    } else if (sameKey(key, "Bulleted List")) {
        Dialogs::Open(QStringLiteral("Bulleted"));
    } else if (sameKey(key, "Numbered List")) {
        Dialogs::Open(QStringLiteral("Numbered"));
    }
}

// Opens a new blank document, maximised when it sits in an MDI subwindow, and fills it with a
// frameset skeleton built from the new-document title and the current time. Tags are coloured when
// ColorTags is 1. The document is then marked unmodified with Save off, and the cursor placed at
// the start of a line near the top.
void MDIForm1::newFramesetDocument()
{
    Form2* form = NewBlankDocument();
    // When the document's parent is not an MDI subwindow the cast gives null and the window is
    // left at its size.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        frame->showMaximized();
    RichTextBox* text = form->RichTextBox1;
    text->setFocus();
    text->setText(FramesetSkeleton(shared.NewDocumentTitle, Now()));
    if (prefs.ColorTags == 1)
        ColorizeTags(text, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor, prefs.ASPTagColor,
                     prefs.QuoteTagColor);
    // Done after the text and the colouring, so the new document starts unmodified and Save
    // matches.
    Documents().Slot(form->Tag()).Modified = false;
    SetSaveButtonEnabled(false);
    // The first empty line after the creation comment, found in the text
    // itself, whatever the length of the title and the date.
    text->setSelStart(StartOfLine(text->Text(), 10));
}

// The toolbar has one button, so the key is not needed.
void MDIForm1::tbrSpecialEffects_ButtonClick(const QString&)
{
    Dialogs::Open(QStringLiteral("frmSpecialEffects"));
}

// ---- Tools toolbar ------------------------------------------------------------

void MDIForm1::tbrTools_ButtonClick(const QString& key)
{
    Form2* form = ActiveForm();
    if (sameKey(key, "Browser1")) {
        // The second argument tells the preview which browser to use.
        Dialogs::Open(QStringLiteral("PreviewInBrowser"), QStringLiteral("Browser"));
    } else if (sameKey(key, "Browser2")) {
        Dialogs::Open(QStringLiteral("PreviewInBrowser"), QStringLiteral("Browser2"));
    } else if (sameKey(key, "Color Tags")) {
        if (!form)
            return;
        // Script documents, told apart by their caption, get comment colouring; all others get tag
        // colouring with the preferred colours.
        if (IsScriptCaption(form->Caption()))
            ColorizeScriptComments();
        else
            ColorizeTags(form->RichTextBox1, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor,
                         prefs.ASPTagColor, prefs.QuoteTagColor);
        form->RichTextBox1->setVisible(true);
        form->RichTextBox1->setFocus();
        // Resets the main window's cursor to its default shape.
        unsetCursor();
    } else if (sameKey(key, "Color Picker")) {
        if (!form)
            return;
        form->RichTextBox1->setFocus();
        // Inserts only when the picker was not cancelled. The hex value replaces the selection
        // with a "#" in front, so "FF0000" becomes "#FF0000".
        PickColor();
        if (!shared.PickColorCancelled)
            form->RichTextBox1->setSelText(QStringLiteral("#") + shared.PickedColorHex);
    } else if (sameKey(key, "Spellcheck")) {
        Dialogs::Open(QStringLiteral("SpellCheck"));
    } else if (sameKey(key, "Check Links")) {
        Dialogs::Open(QStringLiteral("VerifyLinks"));
    } else if (sameKey(key, "Validate")) {
        Dialogs::Open(QStringLiteral("frmValidate"));
    } else if (sameKey(key, "FTP")) {
        Dialogs::Open(QStringLiteral("RunHelperApp"), QStringLiteral("FTP"));
    }
}

// ---- the find box -------------------------------------------------------------

void MDIForm1::cboFind_GotFocus()
{
    // Records in shared state that the find box has the focus.
    shared.FindBoxHasFocus = true;
}

void MDIForm1::cboFind_KeyPress(int keyAscii)
{
    // Acts only on Enter (character 13). An empty box does nothing.
    if (keyAscii != 13)
        return;
    const QString word = cboFind->currentText();
    if (word.isEmpty())
        return;
    // The word becomes both the current and the last searched text, so later searches use it even
    // when no document is open.
    findState.FindText = word;
    findState.LastFindText = word;

    // With no document open there is nothing to search; the word is still remembered.
    if (RichTextBox* text = activeText()) {
        text->setFocus();
        // The search starts from the current cursor position in the document's text.
        FindInDocument(text->SelStart(), text->Text(), word, 1, 0);
    }
    // The focus goes back to the box so the next word can be typed at once.
    cboFind->setFocus();

    QStringList words;
    for (int i = 0; i < cboFind->count(); ++i)
        words << cboFind->itemText(i);
    // Hands the current list and the word to RememberSearchWord. When it gives back no list, the
    // box and the saved words are left as they are.
    const std::optional<QStringList> remembered = RememberSearchWord(words, word);
    if (!remembered)
        return;
    cboFind->clear();
    cboFind->addItems(*remembered);
    // Saves the first five words under keys 1 to 5. value() gives an empty string past the list's
    // end, so a shorter list writes its unused slots empty.
    for (int n = 1; n <= 5; ++n)
        Settings::Save(kMisc, SearchKeywordKey(n), remembered->value(n - 1));
    // clear() also empties the box's edit text, so the searched word is put back.
    cboFind->setEditText(word);
    cboFind->setFocus();
}
