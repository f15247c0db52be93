/*
 * A four-step wizard that writes a frameset from a ready-made layout: pick a layout, give each
 * used frame a URL, optionally name the frames, then finish. step_ drives goForward and goBack,
 * which show one panel at a time in a fixed-size area and change the instruction and button
 * captions. showLayout follows the list selection, placing the preview boxes and hiding the rows
 * of frames the layout does not use. The last click collects every slot's URL and name, has
 * CatalogueFramesetText build the text, inserts it and recolours the page.
 */
#include "frames/FrameLayoutCatalogue.h"

#include "core/DialogNames.h"
#include "core/FilePicker.h"
#include "core/Colorize.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/Twips.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "frames/FrameControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// These are parallel tables indexed by slot: one slot index picks a frame's preview name, its
// caption and the words for its labels.
const char* const kPreviewNames[kFrameSlots] = {"lblTopFrame", "lblMainFrame", "lblBottomFrame", "lblSideFrame"};
const char* const kPreviewCaptions[kFrameSlots] = {"Top Frame", "Main Frame", "Bottom Frame", "Side Frame"};
const char* const kSlotWords[kFrameSlots] = {"Top", "Main", "Bottom", "Side"};
const char* const kSlotWordsLower[kFrameSlots] = {"top", "main", "bottom", "side"};

QGroupBox* rowsGroup(QWidget* parent, QLatin1StringView name, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}
} // namespace

// Returns the instruction for each step from 0 to 3, and an empty string for any other step; the
// constructor measures all four to size the band.
QString FrameLayoutCatalogue::StepText(int step)
{
    switch (step) {
    case 0: return QStringLiteral("Select a Frame configuration from the list below and then click the 'Next' button.");
    case 1:
        return QStringLiteral("Enter the appropriate URLs (Web page addresses) for each specific frame in the layout.  "
                              "Then press the 'Next' button.");
    case 2:
        return QStringLiteral("Enter names for each frame in the layout.  The names are used to later reference the "
                              "frames in your Web pages.  Note that the names are case-sensitive.  Default names will "
                              "be used if you do not specify them.");
    case 3: return QStringLiteral("Click the 'Done' button to finish!");
    default: return QString();
    }
}

// slot must lie from 0 to kFrameSlots - 1; the name comes straight from kPreviewNames.
QString FrameLayoutCatalogue::PreviewBox(int slot)
{
    return QLatin1String(kPreviewNames[slot]);
}

FrameLayoutCatalogue::FrameLayoutCatalogue(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(DialogName::FrameLayoutCatalogue);
    setWindowTitle(QStringLiteral("Custom-Made Frames"));
    setProperty("HelpContextID", kHelpTopic);

    headingBand =
        MakeHeadingBand(this, QStringLiteral("Custom-made Frames"), StepText(0), &headingLabel, &instructionLabel);
    headingBand->setObjectName(QStringLiteral("lblHeadingBkg"));

    // The preview: a box per frame, placed in twips.
    previewGroup = new QGroupBox(QStringLiteral("Preview"), this);
    previewGroup->setObjectName(PreviewGroup);
    // The group has a fixed size in twips, and the boxes inside it have no layout:
    // placePreviewBoxes places them itself.
    previewGroup->setFixedSize(TwipsToPixelsX(this, 3855), TwipsToPixelsY(this, 3465));
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        auto* box = new QLabel(QLatin1String(kPreviewCaptions[slot]), previewGroup);
        box->setObjectName(PreviewBox(slot));
        box->setAlignment(Qt::AlignCenter);
        box->setWordWrap(true);
        box->setFrameShape(QFrame::Box);
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
        box->setPalette(palette);
        QFont font = box->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 0.85);
        box->setFont(font);
        previewBoxes[slot] = box;
    }

    // Step 0: the layouts.
    auto* layoutStep = new QWidget(this);
    layoutListLabel = new QLabel(QStringLiteral("Frame Configuration:"), layoutStep);
    layoutListLabel->setObjectName(LayoutListLabel);
    QFont bold = layoutListLabel->font();
    bold.setBold(true);
    layoutListLabel->setFont(bold);
    layoutList = new QListWidget(layoutStep);
    layoutList->setObjectName(LayoutList);
    layoutList->setToolTip(QStringLiteral("Click here to select a frame layout"));
    // Row i of the list is layout number i, which is the number SelectedLayout returns.
    layoutList->addItems(FrameLayoutTexts());
    layoutListLabel->setBuddy(layoutList);
    auto* layoutColumn = new QVBoxLayout(layoutStep);
    layoutColumn->setContentsMargins(0, 0, 0, 0);
    layoutColumn->addWidget(layoutListLabel);
    layoutColumn->addWidget(layoutList, 1);

    // Step 1: the addresses; step 2: the names.
    urlGroup = rowsGroup(this, UrlGroup, QStringLiteral("Specify Frame URLs"));
    auto* urls = new QGridLayout(urlGroup);
    urls->setVerticalSpacing(2);
    nameGroup = rowsGroup(this, NameGroup, QStringLiteral("Specify Frame names"));
    auto* names = new QGridLayout(nameGroup);
    names->setVerticalSpacing(2);
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        const QString word = QLatin1String(kSlotWords[slot]);
        urlLabels[slot] = new QLabel(word + QStringLiteral(" Frame URL:"), urlGroup);
        // The object names carry the slot in brackets; for example, slot 2's box is "Combo1(2)".
        urlLabels[slot]->setObjectName(QStringLiteral("Label7(%1)").arg(slot));
        urlBoxes[slot] = new QComboBox(urlGroup);
        urlBoxes[slot]->setObjectName(QStringLiteral("Combo1(%1)").arg(slot));
        urlBoxes[slot]->setToolTip(QStringLiteral("This is the Web page address (URL) of the ")
                                   + QLatin1String(kSlotWordsLower[slot]) + QStringLiteral(" frame"));
        urlBoxes[slot]->setEditable(true);
        urlBoxes[slot]->setCompleter(nullptr);   // what is typed stays as typed
        // With NoInsert, typed text stays in the edit field and never adds an item to the list.
        urlBoxes[slot]->setInsertPolicy(QComboBox::NoInsert);
        urlLabels[slot]->setBuddy(urlBoxes[slot]);
        browseButtons[slot] =
            MakePictureButton(urlGroup, "cmdBrowse", Picture::OpenFolder, QStringLiteral("Browse for Web page..."));
        browseButtons[slot]->setObjectName(QStringLiteral("cmdBrowse(%1)").arg(slot));
        // Each slot takes two grid rows: its label spans both columns in row 2*slot, and its box
        // and browse button sit in the row below, so slot 1 uses rows 2 and 3.
        urls->addWidget(urlLabels[slot], slot * 2, 0, 1, 2);
        urls->addWidget(urlBoxes[slot], slot * 2 + 1, 0);
        urls->addWidget(browseButtons[slot], slot * 2 + 1, 1);

        nameLabels[slot] = new QLabel(word + QStringLiteral(" Frame name:"), nameGroup);
        nameLabels[slot]->setObjectName(QStringLiteral("lblFrameName(%1)").arg(slot));
        nameBoxes[slot] = new QLineEdit(nameGroup);
        nameBoxes[slot]->setObjectName(QStringLiteral("txtFrameName(%1)").arg(slot));
        nameBoxes[slot]->setToolTip(QStringLiteral("This is the name of the ") + word
                                    + QStringLiteral(" frame.  The default name is '") + DefaultFrameName(slot)
                                    + u'\'');
        nameLabels[slot]->setBuddy(nameBoxes[slot]);
        names->addWidget(nameLabels[slot], slot * 2, 0);
        names->addWidget(nameBoxes[slot], slot * 2 + 1, 0);
        // Every widget of a row is passed to keepPlaceWhenHidden, because showLayout hides the
        // rows of the slots a layout leaves out.
        for (QWidget* widget : std::initializer_list<QWidget*>{urlLabels[slot], urlBoxes[slot], browseButtons[slot],
                                                               nameLabels[slot], nameBoxes[slot]})
            keepPlaceWhenHidden(widget);
        // The slot is captured by value, so each browse button fills its own box.
        connect(browseButtons[slot], &QToolButton::clicked, this, [this, slot] { browseForPage(slot); });
    }
    urls->setColumnStretch(0, 1);
    // The stretch in the row after the last slot, row 8 with four slots, keeps the rows packed at
    // the top.
    urls->setRowStretch(kFrameSlots * 2, 1);
    names->setRowStretch(kFrameSlots * 2, 1);
    // Each address box lists the twenty favourite addresses, empty ones too.
    for (int n = 1; n <= 20; ++n)
        for (QComboBox* box : urlBoxes)
            box->addItem(prefs.FavoriteURLs[n]);
    // After the boxes are filled, each is cleared to no current item and empty text, so none
    // starts out holding the first favourite; the favourites stay in the drop-down in order 1 to
    // 20.
    for (QComboBox* box : urlBoxes) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }

    // Step 3: the done note.
    doneLabel = new QLabel(QStringLiteral("Default frame sizes have been used.  They can be edited in the HTML code by "
                                          "changing the existing percentages or by specifying dimensions in pixels.\n\n"
                                          "Other frame properties can be added.  Check the help file for other "
                                          "properties that you can use."),
                           this);
    doneLabel->setObjectName(DoneLabel);
    doneLabel->setWordWrap(true);
    doneLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    doneLabel->setContentsMargins(2, TwipsToPixelsY(this, 240), 0, 0);

    previousButton = new QPushButton(QStringLiteral("<< &Previous"), this);
    previousButton->setObjectName(PreviousButton);
    nextButton = new QPushButton(QStringLiteral("&Next >>"), this);
    nextButton->setObjectName(NextButton);
    // Next is the default button, so pressing Enter in a box moves on a step.
    nextButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(CancelButton);
    connect(nextButton, &QPushButton::clicked, this, &FrameLayoutCatalogue::goForward);
    connect(previousButton, &QPushButton::clicked, this, &FrameLayoutCatalogue::goBack);
    connect(cancelButton, &QPushButton::clicked, this, &FrameLayoutCatalogue::reject);
    // Any change of the list's selection reshapes the preview and the visible rows at once.
    connect(layoutList, &QListWidget::itemSelectionChanged, this, &FrameLayoutCatalogue::showLayout);

    // The right-hand panel: one step at a time, in a place of fixed size,
    // above the buttons. It is wide enough for the longest layout text.
    auto* steps = new QWidget(this);
    steps->setObjectName(QStringLiteral("steps"));
    auto* stepLayout = new QVBoxLayout(steps);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    stepLayout->addWidget(layoutStep);
    stepLayout->addWidget(urlGroup);
    stepLayout->addWidget(nameGroup);
    stepLayout->addWidget(doneLabel);
    // The panel is at least 3570 twips wide, and wider when the longest layout text plus the
    // list's frames and 8 pixels needs more.
    const int panelWidth =
        std::max(TwipsToPixelsX(this, 3570), layoutList->sizeHintForColumn(0) + 2 * layoutList->frameWidth() + 8);
    // The height fits the taller of the URL and name groups, so no step is cut off and switching
    // steps never resizes the window.
    const int stepsHeight = std::max(
        {TwipsToPixelsY(this, 3015), urlGroup->minimumSizeHint().height(), nameGroup->minimumSizeHint().height()});
    steps->setFixedSize(panelWidth, stepsHeight);
    QHBoxLayout* buttons = LayOutWizardButtons(previousButton, nextButton, cancelButton, nullptr);
    auto* panel = new QVBoxLayout;
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(steps);
    panel->addStretch(1);
    panel->addLayout(buttons);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(TwipsToPixelsX(this, 160), 6, 10, 10);
    body->setSpacing(TwipsToPixelsX(this, 185));
    body->addWidget(previewGroup, 0, Qt::AlignTop);
    body->addLayout(panel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(headingBand);
    layout->addLayout(body, 1);

    // The band is as high as the longest instruction needs, so that the
    // window keeps its layout from step to step.
    const int textWidth = TwipsToPixelsX(this, 160) + previewGroup->width() + TwipsToPixelsX(this, 185) + panelWidth
                          + 10 - TwipsToPixelsX(this, 600);
    // textWidth adds up the body's left margin, the preview, the spacing, the panel and the right
    // margin, less 600 twips. Each step text is wrapped at that width, and the tallest result is
    // kept.
    int textHeight = 0;
    for (int step = 0; step <= 3; ++step)
        textHeight =
            std::max(textHeight, instructionLabel->fontMetrics()
                                     .boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, StepText(step))
                                     .height());
    instructionLabel->setFixedWidth(textWidth);
    instructionLabel->setMinimumHeight(textHeight);

    // Start-up: the layout step, layout 0.
    previousButton->setEnabled(false);
    // Of the four step panels, only the layout list stays shown.
    urlGroup->hide();
    nameGroup->hide();
    doneLabel->hide();
    // Selecting row 0 gives a layout from the start, so the preview and the URL rows match it
    // before the user clicks anything.
    layoutList->setCurrentRow(0);
    showLayout();
    layoutList->setFocus();
    ResizeInTwips(this, 8145, 4965);
}

int FrameLayoutCatalogue::SelectedLayout() const
{
    const QList<QListWidgetItem*> selected = layoutList->selectedItems();
    // Returns -1 when nothing is selected; showLayout treats that as no layout and shows every
    // row.
    return selected.isEmpty() ? -1 : layoutList->row(selected.first());
}

void FrameLayoutCatalogue::placePreviewBoxes(int layout)
{
    const std::array<QRect, kFrameSlots> boxes = PreviewBoxes(layout);
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        const QRect twips = boxes[slot];
        // A null rect from PreviewBoxes marks a slot the layout lacks: its box is hidden and keeps
        // its old place. Each twips value is converted to pixels on its own.
        previewBoxes[slot]->setVisible(!twips.isNull());
        if (twips.isNull())
            continue;
        previewBoxes[slot]->setGeometry(TwipsToPixelsX(this, twips.left()), TwipsToPixelsY(this, twips.top()),
                                        TwipsToPixelsX(this, twips.width()), TwipsToPixelsY(this, twips.height()));
    }
}

void FrameLayoutCatalogue::showLayout()
{
    const int layout = SelectedLayout();
    placePreviewBoxes(layout);
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        // Without a layout every row shows, as the default preview does.
        const bool used = layout < 0 || LayoutUsesSlot(layout, slot);
        for (QWidget* widget : std::initializer_list<QWidget*>{urlLabels[slot], urlBoxes[slot], browseButtons[slot],
                                                               nameLabels[slot], nameBoxes[slot]})
            widget->setVisible(used);
    }
}

void FrameLayoutCatalogue::showUrlStep()
{
    previousButton->setEnabled(true);
    // The layout step is hidden through its parent widget, which is the list label's parent.
    layoutListLabel->parentWidget()->hide();
    urlGroup->show();
    instructionLabel->setText(StepText(1));
    doneLabel->hide();
    // The top box gets the focus only when the layout uses the top frame.
    if (!urlBoxes[TopSlot]->isHidden())
        urlBoxes[TopSlot]->setFocus();
}

void FrameLayoutCatalogue::goForward()
{
    // The focus stays on the button unless a step puts it into a box, also
    // when Enter pressed it from a box that the step hides.
    nextButton->setFocus();
    // step_ is raised first, and then the case for the new step runs; past step 3, the default
    // case writes the frameset and closes.
    ++step_;
    switch (step_) {
    case 1:
        showUrlStep();
        break;
    case 2:
        for (QComboBox* box : urlBoxes) {
            // Only the boxes of used slots are checked, and text made only of spaces counts as
            // filled.
            if (!box->isHidden() && box->currentText().isEmpty()) {
                Ui::MsgBox(QStringLiteral("Please enter a URL for each frame."));
                // step_ goes back to 1 so that the next click repeats this check, and the focus
                // moves to the first empty box.
                step_ = 1;
                showUrlStep();
                box->setFocus();
                return;
            }
        }
        urlGroup->hide();
        nameGroup->show();
        instructionLabel->setText(StepText(2));
        if (!nameBoxes[TopSlot]->isHidden())
            nameBoxes[TopSlot]->setFocus();
        break;
    case 3:
        // At step 3 the Next caption becomes Done, and the next click reaches the default case.
        nextButton->setText(QStringLiteral("Done"));
        instructionLabel->setText(StepText(3));
        doneLabel->show();
        nameGroup->hide();
        break;
    default:
        // The frameset is written before accept, so the dialog is still open while the page is
        // coloured.
        writeFrameset();
        accept();
        break;
    }
}

void FrameLayoutCatalogue::goBack()
{
    // At the first step there is nothing to go back to, and the Previous button is disabled there
    // anyway.
    if (step_ <= 0)
        return;
    // The focus moves to Previous before the panels change, so it never stays on a box that is
    // being hidden.
    previousButton->setFocus();
    --step_;
    switch (step_) {
    case 0:
        previousButton->setEnabled(false);
        urlGroup->hide();
        layoutListLabel->parentWidget()->show();
        doneLabel->hide();
        instructionLabel->setText(StepText(0));
        layoutList->setFocus();
        break;
    case 1:
        doneLabel->hide();
        nameGroup->hide();
        urlGroup->show();
        nextButton->setText(QStringLiteral("&Next >>"));
        instructionLabel->setText(StepText(1));
        break;
    case 2:
        urlGroup->hide();
        doneLabel->hide();
        nameGroup->show();
        // This step is reached by going back from the done step, where Next read Done, so the
        // caption is restored.
        nextButton->setText(QStringLiteral("&Next >>"));
        instructionLabel->setText(StepText(2));
        break;
    }
}

void FrameLayoutCatalogue::browseForPage(int index)
{
    FilePicker file;
    // An empty link means no file was chosen, and the box is left as it was.
    const QString link = BrowseForRelativeFile(FilePicker::WebPages, &file);
    if (link.isEmpty())
        return;
    urlBoxes[index]->setEditText(link);
    urlBoxes[index]->setFocus();
    // The picker's path is stored as the working directory with exactly one trailing slash:
    // "/site" becomes "/site/", and "/site/" stays as it is.
    prefs.WorkingDirectory = file.Path().endsWith(u'/') ? file.Path() : file.Path() + u'/';
}

// Both Cancel and Escape reach this override, which gives the focus back to the active document
// after the dialog closes.
void FrameLayoutCatalogue::reject()
{
    QDialog::reject();
    FocusActiveDocument();
}

void FrameLayoutCatalogue::writeFrameset()
{
    // All four slots are read, hidden ones too, and passed to CatalogueFramesetText together with
    // the selected layout.
    std::array<QString, kFrameSlots> urls;
    std::array<QString, kFrameSlots> names;
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        urls[slot] = urlBoxes[slot]->currentText();
        names[slot] = nameBoxes[slot]->text();
    }
    const QString frameset = CatalogueFramesetText(SelectedLayout(), urls, names);
    // The document window is taken before colouring, so that it can be activated again afterwards.
    QWidget* document = HostDocuments().ActiveDocument();
    TextControl* text = HostDocuments().ActiveTextBox();
    // Without an active text box, nothing is inserted or coloured.
    if (!text)
        return;
    // An empty frameset leaves the text as it is, but the page is still coloured.
    if (!frameset.isEmpty())
        text->setSelText(frameset);
    text->setFocus();
    // The whole page is coloured, whatever the colouring switch says; the
    // wizard stays open until the pass is over.
    ColorizeTags(text, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor, prefs.ASPTagColor,
                 prefs.QuoteTagColor);
    // The pass hid the text, which may have moved the focus elsewhere.
    HostDocuments().ActivateDocumentWindow(document);
    text->setFocus();
}
