/*
 * Builds and runs the one non-modal Find/Replace window. A static guarded pointer holds the window
 * between calls. Show makes it on demand under the main window, and closing deletes it, so the
 * next opening builds a fresh window that sets direction and Match Case back in findState. The
 * Find and Replace tabs share a single page whose replace controls are hidden on Find but keep
 * their room. The direction options and Match Case write findState as they are clicked, and the
 * buttons and Enter pass the boxes' texts to FindReplace's document functions, then bring the
 * window forward again.
 */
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
    // A QPointer turns null once the window is deleted, so a deleted window is never handed out;
    // the destructor and closeEvent also clear it.
    static QPointer<FindReplaceWindow> window;
    return window;
}

// Six blanks on each side of a tab caption widen the tabs.
const QString kPad = QStringLiteral("      ");

// The area under the tab strip, framed as the page of a tab control.
class TabPage : public QWidget {
public:
    explicit TabPage(QWidget* parent) : QWidget(parent) {}

protected:
    // The tab bar draws no base line and there is no tab widget, so this paints the tab-widget
    // frame that joins the tabs to the page.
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
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Find/Replace"));
    setProperty("HelpContextID", kFindReplaceHelpTopic);
    // Closing deletes the window, which is why the commands below check a QPointer to themselves
    // after each search.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    pageTabs = new QTabBar(this);
    pageTabs->setObjectName(PageTabs);
    pageTabs->addTab(kPad + QStringLiteral("Find") + kPad);
    pageTabs->addTab(kPad + QStringLiteral("Replace") + kPad);
    pageTabs->setTabToolTip(0, QStringLiteral("Find text"));
    pageTabs->setTabToolTip(1, QStringLiteral("Replace text"));
    // With no base line and no expanding, the tabs keep their caption width and TabPage draws the
    // frame under them.
    pageTabs->setDrawBase(false);
    pageTabs->setExpanding(false);

    auto* page = new TabPage(this);
    page->setObjectName(QStringLiteral("Page"));

    findLabel = new QLabel(QStringLiteral("Fi&nd:"), page);
    findLabel->setObjectName(FindLabel);
    findBox = new QLineEdit(page);
    findBox->setObjectName(FindBox);
    findBox->setToolTip(QStringLiteral("This is the text to be found"));
    findLabel->setBuddy(findBox);
    replaceLabel = new QLabel(QStringLiteral("Re&place:"), page);
    replaceLabel->setObjectName(ReplaceLabel);
    replaceBox = new QLineEdit(page);
    replaceBox->setObjectName(ReplaceBox);
    replaceBox->setToolTip(QStringLiteral("This is the text that will replace the found text"));
    replaceLabel->setBuddy(replaceBox);
    // Hidden on the Find page, the replace controls keep their room: the
    // window keeps its size and layout between the pages.
    WidgetBuilders::keepPlaceWhenHidden(replaceLabel);
    WidgetBuilders::keepPlaceWhenHidden(replaceBox);

    directionGroup = new QGroupBox(QStringLiteral("Direction"), page);
    directionGroup->setObjectName(DirectionGroup);
    directionOptions[0] = new QRadioButton(QStringLiteral("&Up"), directionGroup);
    directionOptions[0]->setObjectName(DirectionOption(0));
    directionOptions[0]->setToolTip(QStringLiteral("Search for text above the current cursor location"));
    directionOptions[1] = new QRadioButton(QStringLiteral("&Down"), directionGroup);
    directionOptions[1]->setObjectName(DirectionOption(1));
    directionOptions[1]->setToolTip(QStringLiteral("Search for text below the current cursor location"));
    auto* directions = new QHBoxLayout(directionGroup);
    directions->setContentsMargins(10, 4, 10, 6);
    directions->setSpacing(16);
    directions->addWidget(directionOptions[0]);
    directions->addWidget(directionOptions[1]);
    directions->addStretch(1);

    matchCaseCheck = new QCheckBox(QStringLiteral("Match &Case"), page);
    matchCaseCheck->setObjectName(MatchCaseCheck);
    matchCaseCheck->setToolTip(QStringLiteral("Specifies a case-sensitive search"));

    findNextButton = button(this, FindNextButton, QStringLiteral("&Find Next"),
                     QStringLiteral("Click here to find the next instance of the text"));
    replaceButton = button(this, ReplaceButton, QStringLiteral("&Replace"),
                        QStringLiteral("Click here to replace the currently selected 'found' text"));
    replaceAllButton = button(this, ReplaceAllButton, QStringLiteral("Replace &All"),
                           QStringLiteral("Click here to replace all instances of the 'found' text"));
    cancelButton = button(this, CancelButton, QStringLiteral("&Cancel"), QString());
    WidgetBuilders::keepPlaceWhenHidden(replaceButton);
    WidgetBuilders::keepPlaceWhenHidden(replaceAllButton);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(8);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(findBox, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(replaceBox, 1, 1);
    fields->setColumnStretch(1, 1);

    // Match Case on the line of the direction options.
    auto* caseColumn = new QVBoxLayout;
    caseColumn->addStretch(1);
    caseColumn->addWidget(matchCaseCheck);
    // The spacing below Match Case equals the group's bottom content margin plus its frame width,
    // so the check box lines up with the radio buttons inside the group.
    caseColumn->addSpacing(directions->contentsMargins().bottom() + directionGroup->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    auto* options = new QHBoxLayout;
    options->setSpacing(16);
    options->addWidget(directionGroup);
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
    left->addWidget(pageTabs, 0, Qt::AlignLeft);
    left->addWidget(page, 1);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    // Space as tall as the tab strip puts Find Next level with the top of the page.
    buttons->addSpacing(pageTabs->sizeHint().height());
    buttons->addWidget(findNextButton);
    buttons->addWidget(replaceButton);
    buttons->addWidget(replaceAllButton);
    buttons->addSpacing(10);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // The Find box starts first in the tab chain; only putReplaceBoxFirst moves the Replace box to
    // the front.
    setTabOrder(false);
    // The window is at least 500 pixels wide, and otherwise as large as the layout asks.
    resize(sizeHint().expandedTo(QSize(500, 0)));

    // currentChanged does not fire for the tab that is already current, so a click on that tab is
    // caught here.
    connect(pageTabs, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click on the tab already shown chooses it again.
        if (index == pageTabs->currentIndex())
            showChosenPage();
    });
    // A change of tab, whether by click, Ctrl+Tab or OpenReplace, shows or hides the replace
    // controls and returns focus to the Find box.
    connect(pageTabs, &QTabBar::currentChanged, this, &FindReplaceWindow::showChosenPage);
    connect(findBox, &QLineEdit::textChanged, this, &FindReplaceWindow::enableForFindText);
    connect(replaceBox, &QLineEdit::textChanged, this, &FindReplaceWindow::enableForReplaceText);
    // Enter in a box runs its command, enabled or not.
    connect(findBox, &QLineEdit::returnPressed, this, &FindReplaceWindow::findNext);
    connect(replaceBox, &QLineEdit::returnPressed, this, &FindReplaceWindow::replaceHit);
    // Option 0 is Up and option 1 is Down, and the index goes straight into
    // findState.FindDirection.
    for (int index : {0, 1})
        connect(directionOptions[index], &QRadioButton::clicked, this, [this, index] { chooseDirection(index); });
    connect(matchCaseCheck, &QCheckBox::clicked, this, &FindReplaceWindow::chooseMatchCase);
    connect(findNextButton, &QPushButton::clicked, this, &FindReplaceWindow::findNext);
    connect(replaceButton, &QPushButton::clicked, this, &FindReplaceWindow::replaceHit);
    connect(replaceAllButton, &QPushButton::clicked, this, &FindReplaceWindow::replaceAll);
    connect(cancelButton, &QPushButton::clicked, this, &FindReplaceWindow::keepSearchAndClose);

    // startFresh sets the controls and the shared findState to their first state. The buttons
    // start disabled because the Find box is empty and its textChanged has not fired.
    startFresh();
}

FindReplaceWindow::~FindReplaceWindow()
{
    // The pointer is cleared only when it still names this window.
    if (instance() == this)
        instance() = nullptr;
}

void FindReplaceWindow::startFresh()
{
    // The Find page's controls show, matching the tab bar's first tab, which became current when
    // the constructor added it.
    showPage(false);
    directionOptions[1]->setChecked(true);
    // Each new window sets the shared direction back to Down, matching the checked option.
    findState.FindDirection = 1;
    // The search follows the box the window shows: clear.
    matchCaseCheck->setChecked(false);
    findState.FindMatchCase = 0;
    // The buttons stay disabled until the Find box gets text, when enableForFindText turns them
    // on.
    findNextButton->setEnabled(false);
    replaceButton->setEnabled(false);
    replaceAllButton->setEnabled(false);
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
        // The pointer is stored before ApplyDialogHints and show, so Instance already returns the
        // new window.
        instance() = window;
        ApplyDialogHints(*window);
    }
    // show, raise and activateWindow bring an existing window forward as well as a new one.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

FindReplaceWindow* FindReplaceWindow::ShowWithText(const QString& text, bool selectAll)
{
    FindReplaceWindow* window = Show();
    // setText emits textChanged only when the text differs, and that signal enables the buttons
    // through enableForFindText.
    window->findBox->setText(text);
    if (selectAll)
        window->findBox->selectAll();
    window->findBox->setFocus();
    return window;
}

void FindReplaceWindow::OpenFind()
{
    TextControl* box = HostDocuments().ActiveTextBox();
    // The selected text, or an empty string when there is no active text box, goes to
    // ShowFindWindow.
    ShowFindWindow(box ? box->SelText() : QString());
}

void FindReplaceWindow::OpenReplace()
{
    TextControl* box = HostDocuments().ActiveTextBox();
    const QString selected = box ? box->SelText() : QString();
    // With nothing selected, the last searched text comes back selected in full. With a selection,
    // that selection becomes the search text.
    FindReplaceWindow* window = selected.isEmpty() ? ShowWithText(findState.LastFindText, true)
                                                : ShowWithText(selected, false);
    findState.NewSearch = true;
    // setCurrentIndex fires currentChanged only when the index changes, so showChosenPage is also
    // called directly for a window already on Replace; it puts focus on the Find box.
    window->pageTabs->setCurrentIndex(1);
    window->showChosenPage();
    // This must follow showChosenPage, which sets focus on the Find box; with a selection, the
    // cursor starts in the Replace box instead.
    if (!selected.isEmpty())
        window->putReplaceBoxFirst();
}

void FindReplaceWindow::FindNextOrOpen()
{
    // FindNextFromMenu returns false when there is no FindText, and the window then opens with the
    // selection.
    if (!FindNextFromMenu())
        OpenFind();
}

// ---- the window's controls ---------------------------------------------

void FindReplaceWindow::showPage(bool replacePage)
{
    // Only the four replace controls switch, and keepPlaceWhenHidden holds their room so the
    // window keeps its size.
    for (QWidget* control : {static_cast<QWidget*>(replaceLabel), static_cast<QWidget*>(replaceBox),
                             static_cast<QWidget*>(replaceButton), static_cast<QWidget*>(replaceAllButton)})
        control->setVisible(replacePage);
}

void FindReplaceWindow::showChosenPage()
{
    showPage(pageTabs->currentIndex() == 1);
    findBox->setFocus();
}

void FindReplaceWindow::putReplaceBoxFirst()
{
    // The replace-first order lasts for this window's life, since only the constructor sets the
    // ordinary order.
    setTabOrder(true);
    replaceBox->setFocus();
}

void FindReplaceWindow::setTabOrder(bool replaceFirst)
{
    QList<QWidget*> order = {pageTabs, findBox, replaceBox, directionOptions[0], directionOptions[1], matchCaseCheck,
                             findNextButton, replaceButton, replaceAllButton, cancelButton};
    // move(2, 0) puts the Replace box at the head, before the tab bar, giving the order Replace,
    // tabs, Find, then the options and buttons.
    if (replaceFirst)
        order.move(2, 0);
    // Each widget is chained to the one before it in the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FindReplaceWindow::enableForFindText()
{
    // Any Find text enables all three buttons, and an empty Find box disables them.
    const bool any = !findBox->text().isEmpty();
    findNextButton->setEnabled(any);
    replaceButton->setEnabled(any);
    replaceAllButton->setEnabled(any);
}

void FindReplaceWindow::enableForReplaceText()
{
    // Emptying the Replace box leaves the buttons as they are: an empty
    // replacement deletes the hits.
    if (replaceBox->text().isEmpty())
        return;
    const bool any = !findBox->text().isEmpty();
    replaceButton->setEnabled(any);
    replaceAllButton->setEnabled(any);
}

void FindReplaceWindow::chooseDirection(int index)
{
    // Index 0 (Up) or 1 (Down) is stored as it is; ReplaceAllHits treats 1 as down and any other
    // value as up.
    findState.FindDirection = index;
}

void FindReplaceWindow::chooseMatchCase()
{
    // findState keeps Match Case as 1 or 0.
    findState.FindMatchCase = matchCaseCheck->isChecked() ? 1 : 0;
}

void FindReplaceWindow::takeFocusBack()
{
    // The window may have gone while a message was up (its close box).
    raise();
    // The search puts focus in the document's text box, and raising and activating brings it back
    // to this window.
    activateWindow();
}

void FindReplaceWindow::findNext()
{
    // The QPointer goes null if the window is deleted during the search, for example when it is
    // closed while a message is shown; in that case nothing of this object may be touched.
    QPointer<FindReplaceWindow> self(this);
    FindNextInDocument(findBox->text());
    if (self)
        takeFocusBack();
}

void FindReplaceWindow::replaceHit()
{
    QPointer<FindReplaceWindow> self(this);
    ReplaceInDocument(findBox->text(), replaceBox->text());
    if (self)
        takeFocusBack();
}

void FindReplaceWindow::replaceAll()
{
    QPointer<FindReplaceWindow> self(this);
    ReplaceAllInDocument(findBox->text(), replaceBox->text());
    if (self)
        takeFocusBack();
}

void FindReplaceWindow::keepSearchAndClose()
{
    // The search text and Match Case are copied into findState before closing; the direction is
    // already there from chooseDirection.
    findState.FindText = findBox->text();
    findState.FindMatchCase = matchCaseCheck->isChecked() ? 1 : 0;
    // close sends closeEvent, and WA_DeleteOnClose then deletes the window.
    close();
}

void FindReplaceWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        // Escape closes the same way as Cancel, keeping the search, instead of going to QDialog's
        // own Escape handling.
        keepSearchAndClose();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl+Tab and Shift+Ctrl+Tab turn to the other page, as in the other tabbed windows.
        if (event->modifiers() & Qt::ControlModifier) {
            event->accept();
            // 1 - index flips between the two tabs, and currentChanged then shows the chosen page.
            pageTabs->setCurrentIndex(1 - pageTabs->currentIndex());
            return;
        }
        // A plain Tab or Backtab goes to QDialog, which moves focus along the chain that
        // setTabOrder built.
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
    // Accepting lets the close go ahead, and WA_DeleteOnClose then deletes the window.
    event->accept();
}
