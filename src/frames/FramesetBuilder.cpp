#include "frames/FramesetBuilder.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/Twips.h"
#include "core/Insertion.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"
#include "frames/FrameControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace WidgetBuilders;

namespace {
QScrollBar* boundaryBar(QWidget* parent, Qt::Orientation orientation, const char* name)
{
    auto* bar = named(new QScrollBar(orientation, parent), name);
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(0);
    // The bars are stops of the tab order; the arrow keys move them (right
    // and down towards 100: a scroll bar's own key mapping runs a
    // horizontal bar the other way).
    bar->setFocusPolicy(Qt::StrongFocus);
    if (orientation == Qt::Horizontal)
        bar->setInvertedControls(false);
    return bar;
}
} // namespace

FramesetBuilder::FramesetBuilder(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrameMaker"));
    setWindowTitle(QStringLiteral("Frame Wizard"));
    setProperty("HelpContextID", kHelpTopic);

    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Picture2"));
    Picture2[0] = buildLayoutPage();
    Picture2[1] = buildCellPage();
    Pages->addWidget(Picture2[0]);
    Pages->addWidget(Picture2[1]);
    Pages->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Pages);

    CurrentCell = 1;
    showCellCaption();
    HScroll1->setFocus();
    ResizeInTwips(this, 6480, 6285);
}

QWidget* FramesetBuilder::buildLayoutPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Picture2(0)"));

    Frame2 = named(new QGroupBox(QStringLiteral("Use scrollbars to create Frame layout"), page), "Frame2");
    Picture1 = new FramePreview(Frame2);
    HScroll1 = boundaryBar(Frame2, Qt::Horizontal, "HScroll1");
    HScroll2 = boundaryBar(Frame2, Qt::Horizontal, "HScroll2");
    VScroll1 = boundaryBar(Frame2, Qt::Vertical, "VScroll1");
    VScroll2 = boundaryBar(Frame2, Qt::Vertical, "VScroll2");
    auto* grid = new QGridLayout(Frame2);
    grid->setSpacing(2);
    // Centred in the group: the bars on the left and below the picture.
    grid->setColumnStretch(0, 1);
    grid->addWidget(VScroll1, 0, 1);
    grid->addWidget(VScroll2, 0, 2);
    grid->addWidget(Picture1, 0, 3);
    grid->addWidget(HScroll1, 1, 3);
    grid->addWidget(HScroll2, 2, 3);
    grid->setColumnStretch(4, 1);
    for (QScrollBar* bar : {HScroll1, HScroll2, VScroll1, VScroll2})
        connect(bar, &QScrollBar::valueChanged, this, &FramesetBuilder::Scroll_Change);

    Frame1 = named(new QGroupBox(QStringLiteral("Frame Properties"), page), "Frame1");
    Check1 = named(new QCheckBox(QStringLiteral("Frame Border"), Frame1), "Check1");
    auto* label1 = named(new QLabel(QStringLiteral("Space between Frames (pixels):"), Frame1), "Label1");
    Text1 = named(new QLineEdit(Frame1), "Text1");
    Text1->setFixedWidth(56);
    label1->setBuddy(Text1);
    auto* options = new QHBoxLayout(Frame1);
    options->addWidget(Check1);
    options->addSpacing(24);
    options->addWidget(label1);
    options->addWidget(Text1);
    options->addStretch(1);

    Command8 = MakeHelpButton(page, QStringLiteral("Command8"), QStringLiteral("Click here for help..."));
    Command2 = named(new QPushButton(QStringLiteral("&Next >>"), page), "Command2");
    Command1 = named(new QPushButton(QStringLiteral("&Cancel"), page), "Command1");
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, Command2, Command1, Command8);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Frame2);
    layout->addWidget(Frame1);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(Command2, &QPushButton::clicked, this, &FramesetBuilder::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(HScroll1, HScroll2);
    setTabOrder(HScroll2, VScroll1);
    setTabOrder(VScroll1, VScroll2);
    setTabOrder(VScroll2, Check1);
    setTabOrder(Check1, Text1);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Command8);
    return page;
}

QWidget* FramesetBuilder::buildCellPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Picture2(1)"));

    Label5 = named(new QLabel(QStringLiteral("Frame cells are numbered from left to right, then top to bottom, as shown "
                                             "------------>")
                                  + QString(20, u' ')
                                  + QStringLiteral("Fill in the boxes below for each frame cell.  The current frame "
                                                   "is noted in the lower left corner of this dialog box."),
                              page),
                   "Label5");
    Label5->setWordWrap(true);
    Picture4 = new CellNumbersPicture(page);
    auto* top = new QHBoxLayout;
    top->addWidget(Label5, 1);
    top->addSpacing(8);
    top->addWidget(Picture4, 0, Qt::AlignTop);

    auto* frame5 = named(new QGroupBox(QStringLiteral("URL"), page), "Frame5");
    Combo1 = named(new QComboBox(frame5), "Combo1",
                   "This is the URL (address) of the Web page that will be displayed in the frame");
    Combo1->setEditable(true);
    Combo1->setCompleter(nullptr);   // what is typed stays as typed
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    for (int n = 1; n <= 20; ++n)
        Combo1->addItem(prefs.FavoriteURLs[n]);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Command14 = MakePictureButton(frame5, "Command14", Picture::OpenFolder, QStringLiteral("Browse for Web page..."));
    Command6 = MakePictureButton(frame5, "Command6", Picture::Favorites,
                                 QStringLiteral("Browse Internet Explorer Favorites..."));
    auto* urlRow = new QHBoxLayout(frame5);
    urlRow->addWidget(Combo1, 1);
    urlRow->addWidget(Command14);
    urlRow->addWidget(Command6);

    auto* frame4 = named(new QGroupBox(QStringLiteral("Frame Name"), page), "Frame4");
    auto* label7 = named(new QLabel(QStringLiteral("Type a name for this frame cell:"), frame4), "Label7");
    Text2 = named(new QLineEdit(frame4), "Text2", "This is the name for this particular frame");
    label7->setBuddy(Text2);
    auto* nameRow = new QHBoxLayout(frame4);
    nameRow->addWidget(label7);
    nameRow->addWidget(Text2, 1);

    auto* frame3 = named(new QGroupBox(QStringLiteral("Layout (optional)"), page), "Frame3");
    auto* label4 = named(new QLabel(QStringLiteral("Scrollbars:"), frame3), "Label4");
    Combo2 = named(new QComboBox(frame3), "Combo2", "This specifies the type of scrollbars for the frame");
    Combo2->setEditable(true);
    Combo2->setCompleter(nullptr);   // what is typed stays as typed
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->addItems({QStringLiteral("Auto"), QStringLiteral("No"), QStringLiteral("Yes")});
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QString());
    Combo2->setMinimumWidth(100);
    label4->setBuddy(Combo2);
    Check2 = named(new QCheckBox(QStringLiteral("Resizeable"), frame3), "Check2",
                   "This allows the user to click on frame borders and resize the frame on the Web page");
    auto* label2 = named(new QLabel(QStringLiteral("Margin Height:"), frame3), "Label2");
    Text4 = named(new QLineEdit(frame3), "Text4", "This is the height of the frame margin, specified in pixels");
    UpDown1 = named(new UpDown(Text4, 0, 500, frame3), "UpDown1");
    label2->setBuddy(Text4);
    auto* label3 = named(new QLabel(QStringLiteral("Margin Width:"), frame3), "Label3");
    Text3 = named(new QLineEdit(frame3), "Text3", "This is the width of the frame margin, specified in pixels");
    UpDown2 = named(new UpDown(Text3, 0, 500, frame3), "UpDown2");
    label3->setBuddy(Text3);
    auto* options = new QGridLayout(frame3);
    options->setHorizontalSpacing(8);
    options->addWidget(label4, 0, 0);
    options->addWidget(Combo2, 0, 1);
    options->addWidget(Check2, 0, 3);
    options->addWidget(label2, 1, 0);
    options->addWidget(fieldRow(frame3, {Text4, UpDown1}, 56), 1, 1);
    options->addWidget(label3, 1, 2);
    options->addWidget(fieldRow(frame3, {Text3, UpDown2}, 56), 1, 3);
    options->setColumnStretch(4, 1);

    Label6 = named(new QLabel(page), "Label6");
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    QPalette blue = Label6->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label6->setPalette(blue);
    Command5 = named(new QPushButton(QStringLiteral("&Enter Frame Cell Properties"), page), "Command5");
    Command4 = named(new QPushButton(QStringLiteral("&Cancel"), page), "Command4");
    Command3 = MakeHelpButton(page, QStringLiteral("Command3"), QStringLiteral("Click here for help..."));
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, Command5, Command4, Command3);
    buttons->insertWidget(0, Label6);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(frame5);
    layout->addWidget(frame4);
    layout->addWidget(frame3);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(Command14, &QToolButton::clicked, this, &FramesetBuilder::Command14_Click);
    connect(Command6, &QToolButton::clicked, this, &FramesetBuilder::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &FramesetBuilder::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(Combo1, Command14);
    setTabOrder(Command14, Command6);
    setTabOrder(Command6, Text2);
    setTabOrder(Text2, Combo2);
    setTabOrder(Combo2, Check2);
    setTabOrder(Check2, Text4);
    setTabOrder(Text4, Text3);
    setTabOrder(Text3, Command5);
    setTabOrder(Command5, Command4);
    setTabOrder(Command4, Command3);
    return page;
}

void FramesetBuilder::showCellCaption()
{
    Label6->setText(QStringLiteral("Frame ") + QString::number(CurrentCell));
}

void FramesetBuilder::Scroll_Change()
{
    Picture1->setLinePosition(1, HScroll1->value() * kTwipsPerColumnStep);
    Picture1->setLinePosition(2, HScroll2->value() * kTwipsPerColumnStep);
    Picture1->setLinePosition(4, VScroll1->value() * kTwipsPerRowStep);
    Picture1->setLinePosition(5, VScroll2->value() * kTwipsPerRowStep);
}

void FramesetBuilder::Command2_Click()
{
    // Undo on the new page takes back only the frameset.
    EmptyUndoBuffer();
    Layout = FrameLayoutFromBars(HScroll1->value(), HScroll2->value(), VScroll1->value(), VScroll2->value());
    if (!Layout.IsFrameset()) {
        Ui::MsgBox(QStringLiteral("No Frames have been created.  Use the Scrollbars to create frame boundaries."));
        return;
    }
    Pages->setCurrentIndex(1);
    // Enter stores the cell, as the page's main button.
    Command5->setDefault(true);
    Combo1->setFocus();
}

void FramesetBuilder::Command14_Click()
{
    BrowseInto(Combo1);
}

void FramesetBuilder::Command6_Click()
{
    // A cancelled picker leaves the typed address as it was.
    PickFavoriteInto(Combo1);
}

void FramesetBuilder::Command5_Click()
{
    if (CurrentCell < 1 || CurrentCell > Layout.CellCount)
        return;
    FrameCellFields cell;
    cell.url = Combo1->currentText();
    cell.name = Text2->text();
    cell.scrolling = Combo2->currentText();
    cell.resizeable = Check2->isChecked();
    cell.marginWidth = Text3->text();
    cell.marginHeight = Text4->text();
    CellTags[CurrentCell] = FrameTag(cell);

    // The address and the name belong to one cell; the rest carries over.
    Combo1->setEditText(QString());
    Text2->clear();
    ++CurrentCell;
    if (CurrentCell <= Layout.CellCount) {
        Combo1->setFocus();
        showCellCaption();
        return;
    }

    QStringList tags;
    for (int n = 1; n <= Layout.CellCount; ++n)
        tags << CellTags[n];
    const QString frameset = FramesetText(Layout, Check1->isChecked(), Text1->text(), tags);
    TextControl* text = HostDocuments().ActiveTextBox();
    if (text)
        text->setSelText(frameset);
    accept();
    if (text)
        text->setFocus();
}
