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

using namespace WidgetBuilders;

namespace {
// The small Browse button with a picture and the tooltip "Browse...".
QToolButton* browseButton(QWidget* parent, const char* name, bool folder)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(folder ? QStyle::SP_DirOpenIcon : QStyle::SP_FileIcon));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(QStringLiteral("Browse..."));
    button->setAccessibleName(QStringLiteral("Browse"));
    return button;
}

// A page: its framed group, filling the page from the top.
QWidget* page(QGroupBox*& frame, const QString& caption)
{
    auto* container = new QWidget;
    frame = new QGroupBox(caption, container);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame, 1);
    return container;
}

// The decorative picture of the Menus page: a window with a dropped menu.
QPixmap menuPicture()
{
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
    for (int y = 25; y <= 43; y += 6)
        p.drawLine(14, y, 31, y);
    return pixmap;
}
} // namespace

// ---- Startup --------------------------------------------------------------------

QWidget* PreferencesDialog::buildStartupPage()
{
    QGroupBox* frame = nullptr;
    QWidget* container = page(frame, QStringLiteral("Startup"));
    Check4 = check(frame, "Check4", QStringLiteral("Show the Tip of the Day at startup"));
    Check14 = check(frame, "Check14", QStringLiteral("Cascade documents when opening them"));
    Check12 = check(frame, "Check12", QStringLiteral("Show Page Properties dialog box for each new document"));
    Check13 = check(frame, "Check13", QStringLiteral("Open new document on startup"));
    Check20 = check(frame, "Check20", QStringLiteral("Open most recently used document on startup"));
    Check9 = check(frame, "Check9", QStringLiteral("Start new documents with a blank page"));
    auto* Label1 = label(frame, "Label1", QStringLiteral("Default Web Page Folder:"));
    Text1 = box(frame, "Text1", QStringLiteral("This is the folder where you store your HTML files"));
    Command1 = browseButton(frame, "Command1", true);
    auto* Label8 = label(frame, "Label8", QStringLiteral("Default Image Folder:"));
    Text6 = box(frame, "Text6", QStringLiteral("This is the folder where you store your images"));
    Command9 = browseButton(frame, "Command9", true);
    Label1->setBuddy(Text1);
    Label8->setBuddy(Text6);

    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (QCheckBox* box : {Check4, Check14, Check12, Check13, Check20, Check9})
        grid->addWidget(box, row++, 0, 1, 2);
    grid->setRowMinimumHeight(row++, TwipsToPixels(90));
    grid->addWidget(Label1, row++, 0, 1, 2);
    grid->addWidget(Text1, row, 0);
    grid->addWidget(Command1, row++, 1);
    grid->addWidget(Label8, row++, 0, 1, 2);
    grid->addWidget(Text6, row, 0);
    grid->addWidget(Command9, row++, 1);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);

    connect(Check13, &QCheckBox::toggled, this, &PreferencesDialog::Check13_Click);
    connect(Check20, &QCheckBox::toggled, this, &PreferencesDialog::Check20_Click);
    connect(Command1, &QToolButton::clicked, this, [this] { BrowseForFolder(Text1); });
    connect(Command9, &QToolButton::clicked, this, [this] { BrowseForFolder(Text6); });
    return container;
}

void PreferencesDialog::Check13_Click()
{
    if (Check13->isChecked() && Check20->isChecked())
        Check20->setChecked(false);
}

void PreferencesDialog::Check20_Click()
{
    if (Check20->isChecked() && Check13->isChecked())
        Check13->setChecked(false);
}

void PreferencesDialog::BrowseForFolder(QLineEdit* box)
{
    // A cancelled chooser hands back "", which empties the box; OK then keeps the stored folder.
    box->setText(ChooseFolderDialog::Choose(this));
    box->setFocus();
}

// ---- HTML tags ----------------------------------------------------------------------

QWidget* PreferencesDialog::buildTagsPage()
{
    QGroupBox* frame = nullptr;
    QWidget* container = page(frame, QStringLiteral("HTML tags"));
    Check8 = check(frame, "Check8", QStringLiteral("Use uppercase HTML tags"));
    Check19 = check(frame, "Check19", QStringLiteral("Use ending </P> tag when inserting <P>"));
    Check16 = check(frame, "Check16", QStringLiteral("Use <DIV align=> tag instead of <P align=> tag"));
    Check17 = check(frame, "Check17", QStringLiteral("Automatically insert carriage return when <BR> tag is inserted"));
    auto* layout = new QVBoxLayout(frame);
    for (QCheckBox* box : {Check8, Check19, Check16, Check17})
        layout->addWidget(box);
    layout->addStretch(1);
    return container;
}

// ---- Menus ------------------------------------------------------------------------------

QWidget* PreferencesDialog::buildMenusPage()
{
    QGroupBox* frame = nullptr;
    QWidget* container = page(frame, QStringLiteral("Pick Menu System"));
    struct Row {
        QRadioButton** option;
        const char* name;
        const char* caption;
        const char* labelName;
        const char* description;
    };
    const Row rows[] = {
        {&Option6, "Option6", "Minimal -", "Label23",
         "Advanced HTML tags and other rarely used tags are removed from this menu so as not to frighten new users.  "
         "This menu system is for beginners who use only the basic HTML tags."},
        {&Option5, "Option5", "Typical -", "Label24",
         "Most rarely-used HTML tags are removed from this menu system.  HTML Forms and Tables are included.  "
         "Internet Explorer and Java tags are also added to this menu."},
        {&Option3, "Option3", "Maximum -", "Label25",
         "All the HTML tags you could ever dream of are included in this menu system.  For advanced users only."},
        {&Option4, "Option4", "Custom -", "Label26",
         "Take your pick!!  Choose from a variety of menu items for your very own custom Corvane menus.  "
         "This way you get just what you want."},
    };
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(TwipsToPixels(120));
    int row = 0;
    for (const Row& r : rows) {
        *r.option = new QRadioButton(QString::fromLatin1(r.caption), frame);
        (*r.option)->setObjectName(QLatin1String(r.name));
        QLabel* description = wrapped(frame, r.labelName, QString::fromLatin1(r.description));
        grid->addWidget(*r.option, row, 0, Qt::AlignTop);
        grid->addWidget(description, row, 1, Qt::AlignTop);
        ++row;
    }
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(menuPicture());
    grid->addWidget(picture, 0, 2, 2, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    Option4->installEventFilter(this);
    return container;
}

void PreferencesDialog::Option4_MouseUp()
{
    ShowCustomMenuDialog(this);
}

bool PreferencesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Option4 && event->type() == QEvent::MouseButtonRelease) {
        // The option takes the release first (a left click selects it), then
        // any button released over it opens the custom menu dialog.
        static_cast<QObject*>(Option4)->event(event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (Option4->rect().contains(mouse->position().toPoint()))
            Option4_MouseUp();
        return true;
    }
    if (watched == Text3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text3_Enter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Previewers/Apps ----------------------------------------------------------------

QWidget* PreferencesDialog::buildAppsPage()
{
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

    auto programRow = [](QGridLayout* grid, int row, QLabel* caption, QLineEdit* box, QToolButton* button) {
        caption->setBuddy(box);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(button, row, 2);
    };

    auto* upper = new QGridLayout(browsers);
    upper->addWidget(wrapped(browsers, "Label19", QStringLiteral("Specify the path/filename of the Web browsers to preview your Web pages.")),
                     0, 0, 1, 4);
    Text4 = box(browsers, "Text4");
    Command2 = browseButton(browsers, "Command2", false);
    Check21 = check(browsers, "Check21", QStringLiteral("Override"));
    Text9 = box(browsers, "Text9");
    Command17 = browseButton(browsers, "Command17", false);
    programRow(upper, 1, label(browsers, "Label3", QStringLiteral("Browser #1:")), Text4, Command2);
    upper->addWidget(Check21, 1, 3);
    programRow(upper, 2, label(browsers, "Label4", QStringLiteral("Browser #2:")), Text9, Command17);
    upper->setColumnStretch(1, 1);
    Text4->setEnabled(false);
    Command2->setEnabled(false);

    auto* lower = new QGridLayout(helpers);
    lower->addWidget(wrapped(helpers, "Label20", QStringLiteral("Enter the path and filename of the helper applications that you wish to use.")),
                     0, 0, 1, 3);
    Text8 = box(helpers, "Text8");
    Command7 = browseButton(helpers, "Command7", false);
    Text10 = box(helpers, "Text10");
    Command8 = browseButton(helpers, "Command8", false);
    programRow(lower, 1, label(helpers, "Label7", QStringLiteral("Graphics App:")), Text8, Command7);
    programRow(lower, 2, label(helpers, "Label10", QStringLiteral("FTP Client:")), Text10, Command8);
    // The print program's row is never shown; its box carries the stored value to OK.
    Label22 = label(helpers, "Label22", QStringLiteral("Program used to Print documents:"));
    Text7 = box(helpers, "Text7");
    Command16 = browseButton(helpers, "Command16", false);
    programRow(lower, 3, Label22, Text7, Command16);
    for (QWidget* hidden : {static_cast<QWidget*>(Label22), static_cast<QWidget*>(Text7), static_cast<QWidget*>(Command16)})
        hidden->setVisible(false);
    lower->setColumnStretch(1, 1);
    // The labels of both frames line up.
    const int labelWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("Graphics App:")) + 8;
    upper->setColumnMinimumWidth(0, labelWidth);
    lower->setColumnMinimumWidth(0, labelWidth);

    connect(Check21, &QCheckBox::toggled, this, &PreferencesDialog::Check21_Click);
    const std::pair<QToolButton*, QLineEdit*> browses[] = {
        {Command2, Text4}, {Command17, Text9}, {Command7, Text8}, {Command8, Text10}, {Command16, Text7}};
    for (const auto& [button, box] : browses)
        connect(button, &QToolButton::clicked, this, [this, box = box] { BrowseForProgram(box); });
    return container;
}

void PreferencesDialog::Check21_Click()
{
    if (!Check21->isChecked()) {
        Text4->setText(QStringLiteral("default browser"));
        Text4->setEnabled(false);
        Command2->setEnabled(false);
        return;
    }
    Text4->setEnabled(true);
    Command2->setEnabled(true);
    Text4->clear();
    Text4->setFocus();
}

void PreferencesDialog::BrowseForProgram(QLineEdit* box)
{
    FilePicker file;
    box->setText(file.BrowseForFile(FilePicker::Programs));
    box->setFocus();
}

// ---- Miscellaneous ----------------------------------------------------------------------

QWidget* PreferencesDialog::buildMiscPage()
{
    QGroupBox* frame = nullptr;
    QWidget* container = page(frame, QStringLiteral("Miscellaneous"));
    Check6 = check(frame, "Check6", QStringLiteral("Word Wrap"));
    Check7 = check(frame, "Check7", QStringLiteral("Use Beginner Table Wizard"));
    Check3 = check(frame, "Check3", QStringLiteral("Show properties box when inserting <HR> Horizontal line"));
    Check15 = check(frame, "Check15", QStringLiteral("Show File List"));
    Check18 = check(frame, "Check18", QStringLiteral("Align File List on left side"));
    chkAutoTab = check(frame, "chkAutoTab", QStringLiteral("Enable AutoTabbing"));

    Text13 = box(frame, "Text13");
    Text13->setReadOnly(true);
    Text13->setFixedWidth(TwipsToPixels(495));
    UpDown2 = new UpDown(Text13, 1, 10, frame);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    auto* Label29 = wrapped(frame, "Label29", QStringLiteral("# of files on Most Recently Used file list (located under the File menu)"));
    Label29->setBuddy(Text13);

    chkAutoSave = check(frame, "chkAutoSave", QStringLiteral("Autosave every"));
    txtAutoSaveMinutes = box(frame, "txtAutoSaveMinutes");
    txtAutoSaveMinutes->setReadOnly(true);
    txtAutoSaveMinutes->setFixedWidth(TwipsToPixels(495));
    txtAutoSaveMinutes->setEnabled(false);
    UpDownAutoSave = new UpDown(txtAutoSaveMinutes, 1, 30, frame);
    UpDownAutoSave->setObjectName(QStringLiteral("UpDownAutoSave"));
    UpDownAutoSave->setEnabled(false);
    auto* Label12 = label(frame, "Label12", QStringLiteral("minutes"));

    auto* layout = new QVBoxLayout(frame);
    for (QCheckBox* box : {Check6, Check7, Check3, Check15, Check18, chkAutoTab})
        layout->addWidget(box);
    auto spinRow = [layout](std::initializer_list<QWidget*> widgets, bool stretchLast) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        for (QWidget* widget : widgets) {
            const bool last = widget == *(widgets.end() - 1);
            if (last)
                row->addSpacing(6);
            row->addWidget(widget, last && stretchLast ? 1 : 0);
        }
        if (!stretchLast)
            row->addStretch(1);
        layout->addLayout(row);
    };
    spinRow({Text13, UpDown2, Label29}, true);
    spinRow({chkAutoSave, txtAutoSaveMinutes, UpDownAutoSave, Label12}, false);
    layout->addStretch(1);

    connect(chkAutoSave, &QCheckBox::toggled, this, &PreferencesDialog::chkAutoSave_Click);
    return container;
}

void PreferencesDialog::chkAutoSave_Click()
{
    const bool on = chkAutoSave->isChecked();
    txtAutoSaveMinutes->setEnabled(on);
    UpDownAutoSave->setEnabled(on);
    if (on)
        txtAutoSaveMinutes->setText(QStringLiteral("10"));
    else
        txtAutoSaveMinutes->clear();
}
