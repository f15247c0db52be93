// The plain pages of the Preferences dialog: Startup, HTML tags, Menus,
// Previewers/Apps and Miscellaneous.

#include "core/PreferencesDialog.h"

#include "core/FilePicker.h"
#include "core/CustomMenuDialog.h"
#include "core/ChooseFolderDialog.h"
#include "core/Twips.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The small Browse button with a picture and the tooltip "Browse...".
QToolButton* browseButton(QWidget* parent, QLatin1StringView name, bool folder)
{
    // The button is a child of the given widget, so Qt deletes it with the page. The folder flag
    // only picks the style's open-folder icon or its file icon. The caller connects clicked.
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(folder ? QStyle::SP_DirOpenIcon : QStyle::SP_FileIcon));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(QStringLiteral("Browse..."));
    button->setAccessibleName(QStringLiteral("Browse"));
    return button;
}

// A page: its framed group, filling the page from the top.
QWidget* page(QGroupBox*& frame, const QString& caption)
{
    // The container is created without a parent. The group box is its child, and it is handed back
    // through the reference so the caller can give it its own layout.
    auto* container = new QWidget;
    frame = new QGroupBox(caption, container);
    auto* layout = new QVBoxLayout(container);
    // With zero margins the group box's frame lies against the edges of the page.
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 lets the frame take all the height the page gets.
    layout->addWidget(frame, 1);
    return container;
}

// The decorative picture of the Menus page: a window with a dropped menu.
QPixmap menuPicture()
{
    // The picture is a fixed 56 by 56 pixmap on a transparent background: a window outline, a
    // title bar, a menu bar, then a pale dropped menu drawn over them.
    QPixmap pixmap(56, 56);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(2, 4, 50, 44);
    p.fillRect(3, 5, 49, 8, QColor(0, 0, 128));
    p.fillRect(3, 13, 49, 7, QColor(212, 208, 200));
    p.setBrush(QColor(255, 255, 225));
    p.drawRect(10, 19, 26, 30);
    p.setPen(QColor(0, 0, 128));
    // With y running 25, 31, 37 and 43, the dropped menu shows four item lines.
    for (int y = 25; y <= 43; y += 6)
        p.drawLine(14, y, 31, y);
    return pixmap;
}
} // namespace

// ---- Startup --------------------------------------------------------------------

QWidget* PreferencesDialog::buildStartupPage()
{
    using namespace WidgetBuilders;
    // page() creates the group box and sets this pointer to it, so every builder below parents to
    // the frame rather than the container.
    QGroupBox* frame = nullptr;
    QWidget* container = page(frame, QStringLiteral("Startup"));
    tipOfTheDayCheck = check(frame, TipOfTheDayCheck, QStringLiteral("Show the Tip of the Day at startup"));
    cascadeCheck = check(frame, CascadeCheck, QStringLiteral("Cascade documents when opening them"));
    pagePropertiesCheck = check(frame, PagePropertiesCheck, QStringLiteral("Show Page Properties dialog box for each new document"));
    newDocumentCheck = check(frame, NewDocumentCheck, QStringLiteral("Open new document on startup"));
    recentDocumentCheck = check(frame, RecentDocumentCheck, QStringLiteral("Open most recently used document on startup"));
    blankPageCheck = check(frame, BlankPageCheck, QStringLiteral("Start new documents with a blank page"));
    auto* webFolderLabel = label(frame, "Label1", QStringLiteral("Default Web Page Folder:"));
    webFolderBox = box(frame, WebFolderBox, QStringLiteral("This is the folder where you store your HTML files"));
    browseWebFolderButton = browseButton(frame, BrowseWebFolderButton, true);
    auto* imageFolderLabel = label(frame, "Label8", QStringLiteral("Default Image Folder:"));
    imageFolderBox = box(frame, ImageFolderBox, QStringLiteral("This is the folder where you store your images"));
    browseImageFolderButton = browseButton(frame, BrowseImageFolderButton, true);
    webFolderLabel->setBuddy(webFolderBox);
    imageFolderLabel->setBuddy(imageFolderBox);

    // The grid has two columns: column 0 holds the checkboxes, labels and folder boxes, and column
    // 1 holds only the browse buttons.
    auto* grid = new QGridLayout(frame);
    int row = 0;
    // The six checkboxes fill rows 0 to 5 and span both columns.
    for (QCheckBox* box : {tipOfTheDayCheck, cascadeCheck, pagePropertiesCheck, newDocumentCheck, recentDocumentCheck, blankPageCheck})
        grid->addWidget(box, row++, 0, 1, 2);
    // Row 6 stays empty, a 90-twip gap between the checkboxes and the folder fields.
    grid->setRowMinimumHeight(row++, TwipsToPixels(90));
    // Rows 7 and 8 hold the web folder's label, box and button. Rows 9 and 10 do the same for the
    // image folder, and row 11 takes the spare height.
    grid->addWidget(webFolderLabel, row++, 0, 1, 2);
    grid->addWidget(webFolderBox, row, 0);
    grid->addWidget(browseWebFolderButton, row++, 1);
    grid->addWidget(imageFolderLabel, row++, 0, 1, 2);
    grid->addWidget(imageFolderBox, row, 0);
    grid->addWidget(browseImageFolderButton, row++, 1);
    grid->setRowStretch(row, 1);
    // Only column 0 stretches, so the boxes widen with the dialog while the browse buttons keep
    // their size.
    grid->setColumnStretch(0, 1);

    // Each tick runs a slot that clears the other option, so at most one of the two startup
    // documents is chosen.
    connect(newDocumentCheck, &QCheckBox::toggled, this, &PreferencesDialog::untickRecentDocument);
    connect(recentDocumentCheck, &QCheckBox::toggled, this, &PreferencesDialog::untickNewDocument);
    // The lambdas pass the box to browseForFolder, so both buttons share one slot.
    connect(browseWebFolderButton, &QToolButton::clicked, this, [this] { browseForFolder(webFolderBox); });
    connect(browseImageFolderButton, &QToolButton::clicked, this, [this] { browseForFolder(imageFolderBox); });
    return container;
}

// Unticking recentDocumentCheck fires its toggled signal and runs untickNewDocument. That slot
// sees recent unticked and does nothing, so the pair never loops.
void PreferencesDialog::untickRecentDocument()
{
    if (newDocumentCheck->isChecked() && recentDocumentCheck->isChecked())
        recentDocumentCheck->setChecked(false);
}

// This mirrors untickRecentDocument: ticking the recent option clears the new-document option. The
// reverse signal stops at the isChecked test.
void PreferencesDialog::untickNewDocument()
{
    if (recentDocumentCheck->isChecked() && newDocumentCheck->isChecked())
        newDocumentCheck->setChecked(false);
}

void PreferencesDialog::browseForFolder(QLineEdit* box)
{
    // A cancelled chooser hands back "", which empties the box; OK then keeps the stored folder.
    box->setText(ChooseFolderDialog::Choose(this));
    // Focus goes back to the box once the chooser closes.
    box->setFocus();
}

// ---- HTML tags ----------------------------------------------------------------------

QWidget* PreferencesDialog::buildTagsPage()
{
    using namespace WidgetBuilders;
    QGroupBox* frame = nullptr;
    QWidget* container = page(frame, QStringLiteral("HTML tags"));
    upperCaseCheck = check(frame, UpperCaseCheck, QStringLiteral("Use uppercase HTML tags"));
    endingParagraphCheck = check(frame, EndingParagraphCheck, QStringLiteral("Use ending </P> tag when inserting <P>"));
    divAlignCheck = check(frame, DivAlignCheck, QStringLiteral("Use <DIV align=> tag instead of <P align=> tag"));
    lineBreakCheck = check(frame, LineBreakCheck, QStringLiteral("Automatically insert carriage return when <BR> tag is inserted"));
    // The four checkboxes stack from the top.
    auto* layout = new QVBoxLayout(frame);
    for (QCheckBox* box : {upperCaseCheck, endingParagraphCheck, divAlignCheck, lineBreakCheck})
        layout->addWidget(box);
    // The trailing stretch keeps them together at the top of the frame.
    layout->addStretch(1);
    return container;
}

// ---- Menus ------------------------------------------------------------------------------

QWidget* PreferencesDialog::buildMenusPage()
{
    using namespace WidgetBuilders;
    QGroupBox* frame = nullptr;
    QWidget* container = page(frame, QStringLiteral("Pick Menu System"));
    // option points at the dialog's member pointer, so the loop below stores each created radio
    // button straight into beginnerOption, intermediateOption and the rest.
    struct Row {
        QRadioButton** option;
        QLatin1StringView name;
        const char* caption;
        const char* labelName;
        const char* description;
    };
    const Row rows[] = {
        {&beginnerOption, BeginnerOption, "Minimal -", "Label23",
         "Advanced HTML tags and other rarely used tags are removed from this menu so as not to frighten new users.  "
         "This menu system is for beginners who use only the basic HTML tags."},
        {&intermediateOption, IntermediateOption, "Typical -", "Label24",
         "Most rarely-used HTML tags are removed from this menu system.  HTML Forms and Tables are included.  "
         "Internet Explorer and Java tags are also added to this menu."},
        {&advancedOption, AdvancedOption, "Maximum -", "Label25",
         "All the HTML tags you could ever dream of are included in this menu system.  For advanced users only."},
        {&customOption, CustomOption, "Custom -", "Label26",
         "Take your pick!!  Choose from a variety of menu items for your very own custom Corvane menus.  "
         "This way you get just what you want."},
    };
    // Column 0 holds the radio buttons, column 1 their wrapped descriptions, and column 2 the
    // picture.
    auto* grid = new QGridLayout(frame);
    // The vertical spacing of 120 twips sets the gap between one option's description and the next
    // option.
    grid->setVerticalSpacing(TwipsToPixels(120));
    int row = 0;
    for (const Row& r : rows) {
        *r.option = new QRadioButton(QString::fromLatin1(r.caption), frame);
        (*r.option)->setObjectName(r.name);
        QLabel* description = wrapped(frame, r.labelName, QString::fromLatin1(r.description));
        grid->addWidget(*r.option, row, 0, Qt::AlignTop);
        grid->addWidget(description, row, 1, Qt::AlignTop);
        ++row;
    }
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(menuPicture());
    // The picture spans rows 0 and 1 of column 2, aligned top right, beside the first two options.
    grid->addWidget(picture, 0, 2, 2, 1, Qt::AlignTop | Qt::AlignRight);
    // Only the description column stretches, so the wrapped texts get the spare width.
    grid->setColumnStretch(1, 1);
    // Row 4, after the last option, takes the spare height so the options stay at the top.
    grid->setRowStretch(row, 1);
    // The filter sends customOption's events through eventFilter, where a mouse release also opens
    // the custom menu dialog.
    customOption->installEventFilter(this);
    return container;
}

void PreferencesDialog::openCustomMenuDialog()
{
    ShowCustomMenuDialog(this);
}

bool PreferencesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == customOption && event->type() == QEvent::MouseButtonRelease) {
        // The option takes the release first (a left click selects it), then
        // any button released over it opens the custom menu dialog.
        static_cast<QObject*>(customOption)->event(event);
        // Calling event() through a QObject pointer gives the release to the button itself. The
        // filter is not run again for it.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is in the button's own coordinates. A press on the option that ends with a
        // release outside it therefore opens no dialog.
        if (customOption->rect().contains(mouse->position().toPoint()))
            openCustomMenuDialog();
        // Returning true stops Qt from delivering the release to the button a second time.
        return true;
    }
    // urlBox is watched too: Return or Enter there replaces the selected URL.
    if (watched == urlBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            replaceSelectedUrl();
            // The key press is consumed, so nothing else handles the key.
            return true;
        }
    }
    // Other events go to the base filter.
    return QDialog::eventFilter(watched, event);
}

// ---- Previewers/Apps ----------------------------------------------------------------

QWidget* PreferencesDialog::buildAppsPage()
{
    using namespace WidgetBuilders;
    // This page differs from the others: two group boxes are stacked, and a stretch below them
    // takes the spare height.
    auto* container = new QWidget;
    auto* browsers = new QGroupBox(QStringLiteral("Browsers/Previewers"), container);
    browsers->setObjectName(QStringLiteral("Frame6"));
    auto* helpers = new QGroupBox(QStringLiteral("Helper Applications"), container);
    helpers->setObjectName(QStringLiteral("Frame7"));
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browsers);
    layout->addWidget(helpers);
    layout->addStretch(1);

    // Each program row puts a label in column 0, a box in column 1 and a browse button in column
    // 2. The label becomes the box's buddy.
    auto programRow = [](QGridLayout* grid, int row, QLabel* caption, QLineEdit* box, QToolButton* button) {
        caption->setBuddy(box);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(button, row, 2);
    };

    auto* upper = new QGridLayout(browsers);
    // The explanation spans all four columns of row 0. Column 3 exists only for the Override
    // checkbox on row 1.
    upper->addWidget(wrapped(browsers, "Label19", QStringLiteral("Specify the path/filename of the Web browsers to preview your Web pages.")),
                     0, 0, 1, 4);
    browserBox = box(browsers, BrowserBox);
    browseBrowserButton = browseButton(browsers, BrowseBrowserButton, false);
    overrideCheck = check(browsers, OverrideCheck, QStringLiteral("Override"));
    secondBrowserBox = box(browsers, SecondBrowserBox);
    browseSecondBrowserButton = browseButton(browsers, BrowseSecondBrowserButton, false);
    programRow(upper, 1, label(browsers, "Label3", QStringLiteral("Browser #1:")), browserBox, browseBrowserButton);
    upper->addWidget(overrideCheck, 1, 3);
    programRow(upper, 2, label(browsers, "Label4", QStringLiteral("Browser #2:")), secondBrowserBox, browseSecondBrowserButton);
    // Only the box column stretches.
    upper->setColumnStretch(1, 1);
    // Browser #1 and its button start disabled. switchBrowserOverride enables them once Override
    // is ticked.
    browserBox->setEnabled(false);
    browseBrowserButton->setEnabled(false);

    auto* lower = new QGridLayout(helpers);
    lower->addWidget(wrapped(helpers, "Label20", QStringLiteral("Enter the path and filename of the helper applications that you wish to use.")),
                     0, 0, 1, 3);
    graphicsProgramBox = box(helpers, GraphicsProgramBox);
    browseGraphicsButton = browseButton(helpers, BrowseGraphicsButton, false);
    ftpClientBox = box(helpers, FtpClientBox);
    browseFtpButton = browseButton(helpers, BrowseFtpButton, false);
    programRow(lower, 1, label(helpers, "Label7", QStringLiteral("Graphics App:")), graphicsProgramBox, browseGraphicsButton);
    programRow(lower, 2, label(helpers, "Label10", QStringLiteral("FTP Client:")), ftpClientBox, browseFtpButton);
    // The print program's row is never shown; its box carries the stored value to OK.
    printProgramLabel = label(helpers, PrintProgramLabel, QStringLiteral("Program used to Print documents:"));
    printProgramBox = box(helpers, PrintProgramBox);
    browsePrintButton = browseButton(helpers, BrowsePrintButton, false);
    programRow(lower, 3, printProgramLabel, printProgramBox, browsePrintButton);
    // The casts give the initializer list one element type, since the three pointers are of
    // different widget types.
    for (QWidget* hidden : {static_cast<QWidget*>(printProgramLabel), static_cast<QWidget*>(printProgramBox), static_cast<QWidget*>(browsePrintButton)})
        hidden->setVisible(false);
    lower->setColumnStretch(1, 1);
    // The labels of both frames line up.
    const int labelWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("Graphics App:")) + 8;
    upper->setColumnMinimumWidth(0, labelWidth);
    lower->setColumnMinimumWidth(0, labelWidth);

    connect(overrideCheck, &QCheckBox::toggled, this, &PreferencesDialog::switchBrowserOverride);
    // Each pair ties a browse button to the box it fills. The hidden print row is included.
    const std::pair<QToolButton*, QLineEdit*> browses[] = {
        {browseBrowserButton, browserBox}, {browseSecondBrowserButton, secondBrowserBox}, {browseGraphicsButton, graphicsProgramBox}, {browseFtpButton, ftpClientBox}, {browsePrintButton, printProgramBox}};
    for (const auto& [button, box] : browses)
        connect(button, &QToolButton::clicked, this, [this, box = box] { browseForProgram(box); });
    return container;
}

// When Override is unticked, browser #1 shows "default browser" and is locked. When it is ticked,
// the box is unlocked, emptied and focused, so the text it held before is lost.
void PreferencesDialog::switchBrowserOverride()
{
    if (!overrideCheck->isChecked()) {
        browserBox->setText(QStringLiteral("default browser"));
        browserBox->setEnabled(false);
        browseBrowserButton->setEnabled(false);
        return;
    }
    browserBox->setEnabled(true);
    browseBrowserButton->setEnabled(true);
    browserBox->clear();
    browserBox->setFocus();
}

// A FilePicker is created per click. Whatever BrowseForFile returns replaces the box's text, and
// focus returns to the box.
void PreferencesDialog::browseForProgram(QLineEdit* box)
{
    FilePicker file;
    box->setText(file.BrowseForFile(FilePicker::Programs));
    box->setFocus();
}

// ---- Miscellaneous ----------------------------------------------------------------------

QWidget* PreferencesDialog::buildMiscPage()
{
    using namespace WidgetBuilders;
    QGroupBox* frame = nullptr;
    QWidget* container = page(frame, QStringLiteral("Miscellaneous"));
    wordWrapCheck = check(frame, WordWrapCheck, QStringLiteral("Word Wrap"));
    tableWizardCheck = check(frame, TableWizardCheck, QStringLiteral("Use Beginner Table Wizard"));
    lineDialogCheck = check(frame, LineDialogCheck, QStringLiteral("Show properties box when inserting <HR> Horizontal line"));
    fileListCheck = check(frame, FileListCheck, QStringLiteral("Show File List"));
    fileListLeftCheck = check(frame, FileListLeftCheck, QStringLiteral("Align File List on left side"));
    autoTabCheck = check(frame, AutoTabCheck, QStringLiteral("Enable AutoTabbing"));

    // The box is read-only, so only the attached UpDown changes its number.
    recentFilesBox = box(frame, RecentFilesBox);
    recentFilesBox->setReadOnly(true);
    // 495 twips gives both count boxes the same fixed width.
    recentFilesBox->setFixedWidth(TwipsToPixels(495));
    // The UpDown is bound to the box with range 1 to 10 for the recent-files count.
    recentFilesUpDown = new UpDown(recentFilesBox, 1, 10, frame);
    recentFilesUpDown->setObjectName(RecentFilesUpDown);
    auto* recentFilesLabel = wrapped(frame, "Label29", QStringLiteral("# of files on Most Recently Used file list (located under the File menu)"));
    recentFilesLabel->setBuddy(recentFilesBox);

    autoSaveCheck = check(frame, AutoSaveCheck, QStringLiteral("Autosave every"));
    autoSaveMinutesBox = box(frame, AutoSaveMinutesBox);
    autoSaveMinutesBox->setReadOnly(true);
    autoSaveMinutesBox->setFixedWidth(TwipsToPixels(495));
    // The minutes box and its UpDown start disabled. enableAutoSaveMinutes follows autoSaveCheck.
    autoSaveMinutesBox->setEnabled(false);
    // Autosave minutes run from 1 to 30.
    autoSaveUpDown = new UpDown(autoSaveMinutesBox, 1, 30, frame);
    autoSaveUpDown->setObjectName(AutoSaveUpDown);
    autoSaveUpDown->setEnabled(false);
    auto* minutesLabel = label(frame, "Label12", QStringLiteral("minutes"));

    auto* layout = new QVBoxLayout(frame);
    for (QCheckBox* box : {wordWrapCheck, tableWizardCheck, lineDialogCheck, fileListCheck, fileListLeftCheck, autoTabCheck})
        layout->addWidget(box);
    // Widgets in a row sit 2 pixels apart, with a 6-pixel gap before the last one. With
    // stretchLast the last widget takes the spare width; otherwise a trailing stretch packs the
    // row to the left.
    auto spinRow = [layout](std::initializer_list<QWidget*> widgets, bool stretchLast) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        for (QWidget* widget : widgets) {
            // The last widget is found by comparing pointers with the list's final element.
            const bool last = widget == *(widgets.end() - 1);
            if (last)
                row->addSpacing(6);
            row->addWidget(widget, last && stretchLast ? 1 : 0);
        }
        if (!stretchLast)
            row->addStretch(1);
        layout->addLayout(row);
    };
    // The recent-files label stretches, so its long text can wrap beside the box.
    spinRow({recentFilesBox, recentFilesUpDown, recentFilesLabel}, true);
    // The autosave row keeps its natural widths and is pushed left by the stretch.
    spinRow({autoSaveCheck, autoSaveMinutesBox, autoSaveUpDown, minutesLabel}, false);
    layout->addStretch(1);

    // Toggling Autosave runs enableAutoSaveMinutes.
    connect(autoSaveCheck, &QCheckBox::toggled, this, &PreferencesDialog::enableAutoSaveMinutes);
    return container;
}

void PreferencesDialog::enableAutoSaveMinutes()
{
    // Ticking always writes "10" into the box, replacing any earlier number. Unticking empties it.
    // For example, a stored 25 shows as 10 after the box is unticked and ticked again.
    const bool on = autoSaveCheck->isChecked();
    autoSaveMinutesBox->setEnabled(on);
    autoSaveUpDown->setEnabled(on);
    if (on)
        autoSaveMinutesBox->setText(QStringLiteral("10"));
    else
        autoSaveMinutesBox->clear();
}
