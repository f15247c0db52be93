#include "editor/FindReplaceWindow.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "editor/FindReplace.h"
#include "editor/FindState.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QPointer<FindReplaceWindow>& instance()
{
    static QPointer<FindReplaceWindow> window;
    return window;
}

const QString kPad = QStringLiteral("      ");

// The area under the tab strip, framed as the page of a tab control.
class TabPage : public QWidget {
public:
    explicit TabPage(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
    }
};

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* item = new QPushButton(caption, parent);
    item->setObjectName(name);
    item->setToolTip(tip);
    // Enter belongs to the text boxes: no button is the default.
    item->setAutoDefault(false);
    item->setDefault(false);
    item->setMinimumWidth(96);
    return item;
}

} // namespace

FindReplaceWindow::FindReplaceWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFindReplace"));
    setWindowTitle(QStringLiteral("Find/Replace"));
    setProperty("HelpContextID", kFindReplaceHelpTopic);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(kPad + QStringLiteral("Find") + kPad);
    TabStrip1->addTab(kPad + QStringLiteral("Replace") + kPad);
    TabStrip1->setTabToolTip(0, QStringLiteral("Find text"));
    TabStrip1->setTabToolTip(1, QStringLiteral("Replace text"));
    TabStrip1->setDrawBase(false);
    TabStrip1->setExpanding(false);

    auto* page = new TabPage(this);
    page->setObjectName(QStringLiteral("Page"));

    lblFind = new QLabel(QStringLiteral("Fi&nd:"), page);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    txtFind = new QLineEdit(page);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setToolTip(QStringLiteral("This is the text to be found"));
    lblFind->setBuddy(txtFind);
    lblReplace = new QLabel(QStringLiteral("Re&place:"), page);
    lblReplace->setObjectName(QStringLiteral("lblReplace"));
    txtReplace = new QLineEdit(page);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    txtReplace->setToolTip(QStringLiteral("This is the text that will replace the found text"));
    lblReplace->setBuddy(txtReplace);
    // Hidden on the Find page, the replace controls keep their room: the
    // window keeps its size and layout between the pages.
    WidgetBuilders::keepPlaceWhenHidden(lblReplace);
    WidgetBuilders::keepPlaceWhenHidden(txtReplace);

    Frame1 = new QGroupBox(QStringLiteral("Direction"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optDirection[0] = new QRadioButton(QStringLiteral("&Up"), Frame1);
    optDirection[0]->setObjectName(QStringLiteral("optDirection(0)"));
    optDirection[0]->setToolTip(QStringLiteral("Search for text above the current cursor location"));
    optDirection[1] = new QRadioButton(QStringLiteral("&Down"), Frame1);
    optDirection[1]->setObjectName(QStringLiteral("optDirection(1)"));
    optDirection[1]->setToolTip(QStringLiteral("Search for text below the current cursor location"));
    auto* directions = new QHBoxLayout(Frame1);
    directions->setContentsMargins(10, 4, 10, 6);
    directions->setSpacing(16);
    directions->addWidget(optDirection[0]);
    directions->addWidget(optDirection[1]);
    directions->addStretch(1);

    chkCase = new QCheckBox(QStringLiteral("Match &Case"), page);
    chkCase->setObjectName(QStringLiteral("chkCase"));
    chkCase->setToolTip(QStringLiteral("Specifies a case-sensitive search"));

    cmdFind = button(this, QStringLiteral("cmdFind"), QStringLiteral("&Find Next"),
                     QStringLiteral("Click here to find the next instance of the text"));
    cmdReplace = button(this, QStringLiteral("cmdReplace"), QStringLiteral("&Replace"),
                        QStringLiteral("Click here to replace the currently selected 'found' text"));
    cmdReplaceAll = button(this, QStringLiteral("cmdReplaceAll"), QStringLiteral("Replace &All"),
                           QStringLiteral("Click here to replace all instances of the 'found' text"));
    cmdCancel = button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), QString());
    WidgetBuilders::keepPlaceWhenHidden(cmdReplace);
    WidgetBuilders::keepPlaceWhenHidden(cmdReplaceAll);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(8);
    fields->addWidget(lblFind, 0, 0);
    fields->addWidget(txtFind, 0, 1);
    fields->addWidget(lblReplace, 1, 0);
    fields->addWidget(txtReplace, 1, 1);
    fields->setColumnStretch(1, 1);

    // Match Case on the line of the direction options.
    auto* caseColumn = new QVBoxLayout;
    caseColumn->addStretch(1);
    caseColumn->addWidget(chkCase);
    caseColumn->addSpacing(directions->contentsMargins().bottom() + Frame1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    auto* options = new QHBoxLayout;
    options->setSpacing(16);
    options->addWidget(Frame1);
    options->addLayout(caseColumn);
    options->addStretch(1);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(12, 14, 12, 12);
    pageLayout->setSpacing(12);
    pageLayout->addLayout(fields);
    pageLayout->addLayout(options);
    pageLayout->addStretch(1);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(TabStrip1, 0, Qt::AlignLeft);
    left->addWidget(page, 1);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addSpacing(TabStrip1->sizeHint().height());
    buttons->addWidget(cmdFind);
    buttons->addWidget(cmdReplace);
    buttons->addWidget(cmdReplaceAll);
    buttons->addSpacing(10);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    setTabOrder(false);
    resize(sizeHint().expandedTo(QSize(500, 0)));

    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click on the tab already shown chooses it again.
        if (index == TabStrip1->currentIndex())
            TabStrip1_Click();
    });
    connect(TabStrip1, &QTabBar::currentChanged, this, &FindReplaceWindow::TabStrip1_Click);
    connect(txtFind, &QLineEdit::textChanged, this, &FindReplaceWindow::txtFind_Change);
    connect(txtReplace, &QLineEdit::textChanged, this, &FindReplaceWindow::txtReplace_Change);
    // Enter in a box runs its command, enabled or not.
    connect(txtFind, &QLineEdit::returnPressed, this, &FindReplaceWindow::cmdFind_Click);
    connect(txtReplace, &QLineEdit::returnPressed, this, &FindReplaceWindow::cmdReplace_Click);
    for (int index : {0, 1})
        connect(optDirection[index], &QRadioButton::clicked, this, [this, index] { optDirection_Click(index); });
    connect(chkCase, &QCheckBox::clicked, this, &FindReplaceWindow::chkCase_Click);
    connect(cmdFind, &QPushButton::clicked, this, &FindReplaceWindow::cmdFind_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &FindReplaceWindow::cmdReplace_Click);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &FindReplaceWindow::cmdReplaceAll_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FindReplaceWindow::cmdCancel_Click);

    Form_Load();
}

FindReplaceWindow::~FindReplaceWindow()
{
    if (instance() == this)
        instance() = nullptr;
}

void FindReplaceWindow::Form_Load()
{
    showPage(false);
    optDirection[1]->setChecked(true);
    findState.FindDirection = 1;
    // The search follows the box the window shows: clear.
    chkCase->setChecked(false);
    findState.FindMatchCase = 0;
    cmdFind->setEnabled(false);
    cmdReplace->setEnabled(false);
    cmdReplaceAll->setEnabled(false);
}

FindReplaceWindow* FindReplaceWindow::Instance()
{
    return instance().data();
}

FindReplaceWindow* FindReplaceWindow::Show()
{
    FindReplaceWindow* window = instance();
    if (!window) {
        // Owned by the main window: above it, without holding it up.
        window = new FindReplaceWindow(HostChrome().MainWidget());
        instance() = window;
        ApplyDialogHints(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

FindReplaceWindow* FindReplaceWindow::ShowWithText(const QString& text, bool selectAll)
{
    FindReplaceWindow* window = Show();
    window->txtFind->setText(text);
    if (selectAll)
        window->txtFind->selectAll();
    window->txtFind->setFocus();
    return window;
}

void FindReplaceWindow::mnuSFind_Click()
{
    TextControl* box = HostDocuments().ActiveTextBox();
    ShowFindWindow(box ? box->SelText() : QString());
}

void FindReplaceWindow::mnuReplace_Click()
{
    TextControl* box = HostDocuments().ActiveTextBox();
    const QString selected = box ? box->SelText() : QString();
    FindReplaceWindow* window = selected.isEmpty() ? ShowWithText(findState.LastFindText, true)
                                                : ShowWithText(selected, false);
    findState.NewSearch = true;
    window->TabStrip1->setCurrentIndex(1);
    window->TabStrip1_Click();
    if (!selected.isEmpty())
        window->ReplaceBoxFirst();
}

void FindReplaceWindow::mnuSFindNext_Click()
{
    if (!FindNextFromMenu())
        mnuSFind_Click();
}

// ---- the window's controls ---------------------------------------------

void FindReplaceWindow::showPage(bool replacePage)
{
    for (QWidget* control : {static_cast<QWidget*>(lblReplace), static_cast<QWidget*>(txtReplace),
                             static_cast<QWidget*>(cmdReplace), static_cast<QWidget*>(cmdReplaceAll)})
        control->setVisible(replacePage);
}

void FindReplaceWindow::TabStrip1_Click()
{
    showPage(TabStrip1->currentIndex() == 1);
    txtFind->setFocus();
}

void FindReplaceWindow::ReplaceBoxFirst()
{
    setTabOrder(true);
    txtReplace->setFocus();
}

void FindReplaceWindow::setTabOrder(bool replaceFirst)
{
    QList<QWidget*> order = {TabStrip1, txtFind, txtReplace, optDirection[0], optDirection[1], chkCase,
                             cmdFind, cmdReplace, cmdReplaceAll, cmdCancel};
    if (replaceFirst)
        order.move(2, 0);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FindReplaceWindow::txtFind_Change()
{
    const bool any = !txtFind->text().isEmpty();
    cmdFind->setEnabled(any);
    cmdReplace->setEnabled(any);
    cmdReplaceAll->setEnabled(any);
}

void FindReplaceWindow::txtReplace_Change()
{
    // Emptying the Replace box leaves the buttons as they are: an empty
    // replacement deletes the hits.
    if (txtReplace->text().isEmpty())
        return;
    const bool any = !txtFind->text().isEmpty();
    cmdReplace->setEnabled(any);
    cmdReplaceAll->setEnabled(any);
}

void FindReplaceWindow::optDirection_Click(int index)
{
    findState.FindDirection = index;
}

void FindReplaceWindow::chkCase_Click()
{
    findState.FindMatchCase = chkCase->isChecked() ? 1 : 0;
}

void FindReplaceWindow::takeFocusBack()
{
    // The window may have gone while a message was up (its close box).
    raise();
    activateWindow();
}

void FindReplaceWindow::cmdFind_Click()
{
    QPointer<FindReplaceWindow> self(this);
    FindNextInDocument(txtFind->text());
    if (self)
        takeFocusBack();
}

void FindReplaceWindow::cmdReplace_Click()
{
    QPointer<FindReplaceWindow> self(this);
    ReplaceInDocument(txtFind->text(), txtReplace->text());
    if (self)
        takeFocusBack();
}

void FindReplaceWindow::cmdReplaceAll_Click()
{
    QPointer<FindReplaceWindow> self(this);
    ReplaceAllInDocument(txtFind->text(), txtReplace->text());
    if (self)
        takeFocusBack();
}

void FindReplaceWindow::cmdCancel_Click()
{
    findState.FindText = txtFind->text();
    findState.FindMatchCase = chkCase->isChecked() ? 1 : 0;
    close();
}

void FindReplaceWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        cmdCancel_Click();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl+Tab and Shift+Ctrl+Tab turn to the other page, as in the other tabbed windows.
        if (event->modifiers() & Qt::ControlModifier) {
            event->accept();
            TabStrip1->setCurrentIndex(1 - TabStrip1->currentIndex());
            return;
        }
        QDialog::keyPressEvent(event);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The text boxes have taken Enter; no button is pressed by it.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void FindReplaceWindow::closeEvent(QCloseEvent* event)
{
    // The close box copies nothing into the find state; the window goes and
    // the next opening starts afresh.
    if (instance() == this)
        instance() = nullptr;
    event->accept();
}
