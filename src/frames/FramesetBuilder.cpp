/*
 * Runs a two-page frame wizard held in one stacked widget. On the first page, the four boundary
 * bars redraw the preview's lines as they move. Next turns the bar values into layout_ and, if
 * that gives a frameset, switches to the second page. There, each press of Enter builds one FRAME
 * tag from the fields into cellTags_ under currentCell_ and moves on. After the last cell, the
 * tags, the border check and the spacing text go to FramesetText, and the result replaces the
 * selection of the active text box. currentCell_, layout_ and cellTags_ are the state carried
 * between the two pages.
 */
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

namespace {
// Each bar starts at 0 and moves 1 per arrow and 10 per page within 0 to 100. Its value times the
// step constant gives the preview line's offset in twips.
QScrollBar* boundaryBar(QWidget* parent, Qt::Orientation orientation, QLatin1StringView name)
{
    using namespace WidgetBuilders;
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
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Frame Wizard"));
    setProperty("HelpContextID", kHelpTopic);

    pages = new QStackedWidget(this);
    pages->setObjectName(Pages);
    // Added in this order so that index 0 is the layout page and index 1 is the cell page;
    // acceptLayout relies on index 1.
    layoutPage = buildLayoutPage();
    cellPage = buildCellPage();
    pages->addWidget(layoutPage);
    pages->addWidget(cellPage);
    pages->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(pages);

    // Sets the caption to "Frame 1" while the cell page is still hidden, so it is right when Next
    // first shows it.
    currentCell_ = 1;
    showCellCaption();
    // The tab order starts at the first column bar, so the dialog opens with keyboard control of
    // the layout.
    firstColumnBar->setFocus();
    ResizeInTwips(this, 6480, 6285);
}

QWidget* FramesetBuilder::buildLayoutPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget;
    page->setObjectName(LayoutPage);

    layoutGroup = named(new QGroupBox(QStringLiteral("Use scrollbars to create Frame layout"), page), LayoutGroup);
    preview = new FramePreview(layoutGroup);
    firstColumnBar = boundaryBar(layoutGroup, Qt::Horizontal, FirstColumnBar);
    secondColumnBar = boundaryBar(layoutGroup, Qt::Horizontal, SecondColumnBar);
    firstRowBar = boundaryBar(layoutGroup, Qt::Vertical, FirstRowBar);
    secondRowBar = boundaryBar(layoutGroup, Qt::Vertical, SecondRowBar);
    auto* grid = new QGridLayout(layoutGroup);
    grid->setSpacing(2);
    // Centred in the group: the bars on the left and below the picture.
    grid->setColumnStretch(0, 1);
    grid->addWidget(firstRowBar, 0, 1);
    grid->addWidget(secondRowBar, 0, 2);
    grid->addWidget(preview, 0, 3);
    grid->addWidget(firstColumnBar, 1, 3);
    grid->addWidget(secondColumnBar, 2, 3);
    grid->setColumnStretch(4, 1);
    // Any one bar changing redraws all four lines from the current values.
    for (QScrollBar* bar : {firstColumnBar, secondColumnBar, firstRowBar, secondRowBar})
        connect(bar, &QScrollBar::valueChanged, this, &FramesetBuilder::showBoundaries);

    propertiesGroup = named(new QGroupBox(QStringLiteral("Frame Properties"), page), PropertiesGroup);
    frameBorderCheck = named(new QCheckBox(QStringLiteral("Frame Border"), propertiesGroup), FrameBorderCheck);
    auto* spacingLabel = named(new QLabel(QStringLiteral("Space between Frames (pixels):"), propertiesGroup), "Label1");
    spacingBox = named(new QLineEdit(propertiesGroup), SpacingBox);
    spacingBox->setFixedWidth(56);
    spacingLabel->setBuddy(spacingBox);
    auto* options = new QHBoxLayout(propertiesGroup);
    options->addWidget(frameBorderCheck);
    options->addSpacing(24);
    options->addWidget(spacingLabel);
    options->addWidget(spacingBox);
    options->addStretch(1);

    helpButton = MakeHelpButton(page, HelpButton, QStringLiteral("Click here for help..."));
    nextButton = named(new QPushButton(QStringLiteral("&Next >>"), page), NextButton);
    cancelButton = named(new QPushButton(QStringLiteral("&Cancel"), page), CancelButton);
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, nextButton, cancelButton, helpButton);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(layoutGroup);
    layout->addWidget(propertiesGroup);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(nextButton, &QPushButton::clicked, this, &FramesetBuilder::acceptLayout);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Tab goes through the bars first, then the two frame properties, then the buttons.
    setTabOrder(firstColumnBar, secondColumnBar);
    setTabOrder(secondColumnBar, firstRowBar);
    setTabOrder(firstRowBar, secondRowBar);
    setTabOrder(secondRowBar, frameBorderCheck);
    setTabOrder(frameBorderCheck, spacingBox);
    setTabOrder(spacingBox, nextButton);
    setTabOrder(nextButton, cancelButton);
    setTabOrder(cancelButton, helpButton);
    return page;
}

QWidget* FramesetBuilder::buildCellPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget;
    page->setObjectName(CellPage);

    // The run of twenty blanks separates the two sentences inside the one word-wrapped label.
    instructionsLabel =
        named(new QLabel(QStringLiteral("Frame cells are numbered from left to right, then top to bottom, as shown "
                                        "------------>")
                             + QString(20, u' ')
                             + QStringLiteral("Fill in the boxes below for each frame cell.  The current frame "
                                              "is noted in the lower left corner of this dialog box."),
                         page),
              InstructionsLabel);
    instructionsLabel->setWordWrap(true);
    cellNumbers = new CellNumbersPicture(page);
    auto* top = new QHBoxLayout;
    top->addWidget(instructionsLabel, 1);
    top->addSpacing(8);
    top->addWidget(cellNumbers, 0, Qt::AlignTop);

    auto* urlGroup = named(new QGroupBox(QStringLiteral("URL"), page), "Frame5");
    urlBox = named(new QComboBox(urlGroup), UrlBox,
                   "This is the URL (address) of the Web page that will be displayed in the frame");
    urlBox->setEditable(true);
    urlBox->setCompleter(nullptr);   // what is typed stays as typed
    urlBox->setInsertPolicy(QComboBox::NoInsert);
    // Offers entries 1 to 20 of the favourite addresses; entry 0 is not used.
    for (int n = 1; n <= 20; ++n)
        urlBox->addItem(prefs.FavoriteURLs[n]);
    // Nothing is selected and the edit text is cleared, so the box starts blank although it has
    // items.
    urlBox->setCurrentIndex(-1);
    urlBox->setEditText(QString());
    browseButton =
        MakePictureButton(urlGroup, BrowseButton, Picture::OpenFolder, QStringLiteral("Browse for Web page..."));
    favoritesButton = MakePictureButton(urlGroup, FavoritesButton, Picture::Favorites,
                                        QStringLiteral("Browse Internet Explorer Favorites..."));
    auto* urlRow = new QHBoxLayout(urlGroup);
    urlRow->addWidget(urlBox, 1);
    urlRow->addWidget(browseButton);
    urlRow->addWidget(favoritesButton);

    auto* nameGroup = named(new QGroupBox(QStringLiteral("Frame Name"), page), "Frame4");
    auto* nameLabel = named(new QLabel(QStringLiteral("Type a name for this frame cell:"), nameGroup), "Label7");
    nameBox = named(new QLineEdit(nameGroup), NameBox, "This is the name for this particular frame");
    nameLabel->setBuddy(nameBox);
    auto* nameRow = new QHBoxLayout(nameGroup);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(nameBox, 1);

    auto* optionsGroup = named(new QGroupBox(QStringLiteral("Layout (optional)"), page), "Frame3");
    auto* scrollingLabel = named(new QLabel(QStringLiteral("Scrollbars:"), optionsGroup), "Label4");
    scrollingBox = named(new QComboBox(optionsGroup), ScrollingBox, "This specifies the type of scrollbars for the frame");
    scrollingBox->setEditable(true);
    scrollingBox->setCompleter(nullptr);   // what is typed stays as typed
    scrollingBox->setInsertPolicy(QComboBox::NoInsert);
    // The three usual values are offered, but the box stays editable and starts blank, so any
    // typed text, or none, is taken as it is.
    scrollingBox->addItems({QStringLiteral("Auto"), QStringLiteral("No"), QStringLiteral("Yes")});
    scrollingBox->setCurrentIndex(-1);
    scrollingBox->setEditText(QString());
    scrollingBox->setMinimumWidth(100);
    scrollingLabel->setBuddy(scrollingBox);
    resizeableCheck = named(new QCheckBox(QStringLiteral("Resizeable"), optionsGroup), ResizeableCheck,
                            "This allows the user to click on frame borders and resize the frame on the Web page");
    auto* marginHeightLabel = named(new QLabel(QStringLiteral("Margin Height:"), optionsGroup), "Label2");
    marginHeightBox =
        named(new QLineEdit(optionsGroup), MarginHeightBox, "This is the height of the frame margin, specified in pixels");
    // Takes its box and the limits 0 and 500; the margin width control below is built the same
    // way.
    marginHeightUpDown = named(new UpDown(marginHeightBox, 0, 500, optionsGroup), MarginHeightUpDown);
    marginHeightLabel->setBuddy(marginHeightBox);
    auto* marginWidthLabel = named(new QLabel(QStringLiteral("Margin Width:"), optionsGroup), "Label3");
    marginWidthBox =
        named(new QLineEdit(optionsGroup), MarginWidthBox, "This is the width of the frame margin, specified in pixels");
    marginWidthUpDown = named(new UpDown(marginWidthBox, 0, 500, optionsGroup), MarginWidthUpDown);
    marginWidthLabel->setBuddy(marginWidthBox);
    auto* options = new QGridLayout(optionsGroup);
    options->setHorizontalSpacing(8);
    options->addWidget(scrollingLabel, 0, 0);
    options->addWidget(scrollingBox, 0, 1);
    options->addWidget(resizeableCheck, 0, 3);
    options->addWidget(marginHeightLabel, 1, 0);
    options->addWidget(fieldRow(optionsGroup, {marginHeightBox, marginHeightUpDown}, 56), 1, 1);
    options->addWidget(marginWidthLabel, 1, 2);
    options->addWidget(fieldRow(optionsGroup, {marginWidthBox, marginWidthUpDown}, 56), 1, 3);
    options->setColumnStretch(4, 1);

    // Shows "Frame n" in bold blue; showCellCaption writes its text each time the current cell
    // changes.
    cellCaptionLabel = named(new QLabel(page), CellCaptionLabel);
    QFont bold = cellCaptionLabel->font();
    bold.setBold(true);
    cellCaptionLabel->setFont(bold);
    QPalette blue = cellCaptionLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    cellCaptionLabel->setPalette(blue);
    enterCellButton = named(new QPushButton(QStringLiteral("&Enter Frame Cell Properties"), page), EnterCellButton);
    cellCancelButton = named(new QPushButton(QStringLiteral("&Cancel"), page), CellCancelButton);
    cellHelpButton = MakeHelpButton(page, CellHelpButton, QStringLiteral("Click here for help..."));
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, enterCellButton, cellCancelButton, cellHelpButton);
    // Placed first in the button row, so the current cell's number sits in the lower left corner
    // that the instructions point to.
    buttons->insertWidget(0, cellCaptionLabel);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(urlGroup);
    layout->addWidget(nameGroup);
    layout->addWidget(optionsGroup);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(browseButton, &QToolButton::clicked, this, &FramesetBuilder::browseForPage);
    connect(favoritesButton, &QToolButton::clicked, this, &FramesetBuilder::pickFavoritePage);
    connect(enterCellButton, &QPushButton::clicked, this, &FramesetBuilder::enterCell);
    connect(cellCancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Tab goes through the address, its two browse buttons, the name, the optional settings, then
    // the buttons.
    setTabOrder(urlBox, browseButton);
    setTabOrder(browseButton, favoritesButton);
    setTabOrder(favoritesButton, nameBox);
    setTabOrder(nameBox, scrollingBox);
    setTabOrder(scrollingBox, resizeableCheck);
    setTabOrder(resizeableCheck, marginHeightBox);
    setTabOrder(marginHeightBox, marginWidthBox);
    setTabOrder(marginWidthBox, enterCellButton);
    setTabOrder(enterCellButton, cellCancelButton);
    setTabOrder(cellCancelButton, cellHelpButton);
    return page;
}

void FramesetBuilder::showCellCaption()
{
    // With currentCell_ at 3 the caption reads "Frame 3".
    cellCaptionLabel->setText(QStringLiteral("Frame ") + QString::number(currentCell_));
}

void FramesetBuilder::showBoundaries()
{
    // Columns move 45 twips per step and rows 35, so a column bar at 40 puts its line at 1800
    // twips and a row bar at 40 puts its line at 1400.
    preview->setLinePosition(1, firstColumnBar->value() * kTwipsPerColumnStep);
    preview->setLinePosition(2, secondColumnBar->value() * kTwipsPerColumnStep);
    preview->setLinePosition(4, firstRowBar->value() * kTwipsPerRowStep);
    preview->setLinePosition(5, secondRowBar->value() * kTwipsPerRowStep);
}

void FramesetBuilder::acceptLayout()
{
    // Undo on the new page takes back only the frameset.
    EmptyUndoBuffer();
    // The undo buffer is emptied before this check, so it is emptied even when no frameset results
    // and the page stays.
    layout_ = FrameLayoutFromBars(firstColumnBar->value(), secondColumnBar->value(), firstRowBar->value(),
                                  secondRowBar->value());
    // When the bar values give no frameset, the dialog stays on the layout page and nothing else
    // changes.
    if (!layout_.IsFrameset()) {
        Ui::MsgBox(QStringLiteral("No Frames have been created.  Use the Scrollbars to create frame boundaries."));
        return;
    }
    // layout_ keeps CellCount and the sizes for enterCell and FramesetText.
    pages->setCurrentIndex(1);
    // Enter stores the cell, as the page's main button.
    enterCellButton->setDefault(true);
    urlBox->setFocus();
}

void FramesetBuilder::browseForPage()
{
    BrowseInto(urlBox);
}

void FramesetBuilder::pickFavoritePage()
{
    // A cancelled picker leaves the typed address as it was.
    PickFavoriteInto(urlBox);
}

void FramesetBuilder::enterCell()
{
    // Once every cell has been stored, further presses store nothing.
    if (currentCell_ < 1 || currentCell_ > layout_.CellCount)
        return;
    FrameCellFields cell;
    cell.url = urlBox->currentText();
    cell.name = nameBox->text();
    cell.scrolling = scrollingBox->currentText();
    cell.resizeable = resizeableCheck->isChecked();
    cell.marginWidth = marginWidthBox->text();
    cell.marginHeight = marginHeightBox->text();
    // Stored under the 1-based cell number; index 0 of cellTags_ stays unused.
    cellTags_[currentCell_] = FrameTag(cell);

    // The address and the name belong to one cell; the rest carries over.
    urlBox->setEditText(QString());
    nameBox->clear();
    ++currentCell_;
    // With cells left, the focus returns to the address box for the next cell, and the caption
    // moves on to its number.
    if (currentCell_ <= layout_.CellCount) {
        urlBox->setFocus();
        showCellCaption();
        return;
    }

    // The tags are gathered in cell-number order, 1 to CellCount, which is the order FramesetText
    // receives them.
    QStringList tags;
    for (int n = 1; n <= layout_.CellCount; ++n)
        tags << cellTags_[n];
    // The border choice and the spacing text are passed exactly as entered on the layout page.
    const QString frameset = FramesetText(layout_, frameBorderCheck->isChecked(), spacingBox->text(), tags);
    TextControl* text = HostDocuments().ActiveTextBox();
    // Without an active text box nothing is inserted, yet the dialog is still accepted.
    if (text)
        text->setSelText(frameset);
    accept();
    // The text box takes the focus only after accept() has hidden the dialog.
    if (text)
        text->setFocus();
}
