#include "frames/FrameLayoutCatalogue.h"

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

using namespace WidgetBuilders;

namespace {
const char* const kPreviewNames[kFrameSlots] = {"lblTopFrame", "lblMainFrame", "lblBottomFrame", "lblSideFrame"};
const char* const kPreviewCaptions[kFrameSlots] = {"Top Frame", "Main Frame", "Bottom Frame", "Side Frame"};
const char* const kSlotWords[kFrameSlots] = {"Top", "Main", "Bottom", "Side"};
const char* const kSlotWordsLower[kFrameSlots] = {"top", "main", "bottom", "side"};

QGroupBox* rowsGroup(QWidget* parent, const char* name, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    return group;
}
} // namespace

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

FrameLayoutCatalogue::FrameLayoutCatalogue(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CstmFrame"));
    setWindowTitle(QStringLiteral("Custom-Made Frames"));
    setProperty("HelpContextID", kHelpTopic);

    lblHeadingBkg = MakeHeadingBand(this, QStringLiteral("Custom-made Frames"), StepText(0), &lblHeading, &lblHeadingText);
    lblHeadingBkg->setObjectName(QStringLiteral("lblHeadingBkg"));

    // The preview: a box per frame, placed in twips.
    Frame1 = new QGroupBox(QStringLiteral("Preview"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFixedSize(TwipsToPixelsX(this, 3855), TwipsToPixelsY(this, 3465));
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        auto* box = new QLabel(QLatin1String(kPreviewCaptions[slot]), Frame1);
        box->setObjectName(QLatin1String(kPreviewNames[slot]));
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
        lblFrame[slot] = box;
    }

    // Step 0: the layouts.
    auto* layoutStep = new QWidget(this);
    Label6 = new QLabel(QStringLiteral("Frame Configuration:"), layoutStep);
    Label6->setObjectName(QStringLiteral("Label6"));
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    List1 = new QListWidget(layoutStep);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("Click here to select a frame layout"));
    List1->addItems(FrameLayoutTexts());
    Label6->setBuddy(List1);
    auto* layoutColumn = new QVBoxLayout(layoutStep);
    layoutColumn->setContentsMargins(0, 0, 0, 0);
    layoutColumn->addWidget(Label6);
    layoutColumn->addWidget(List1, 1);

    // Step 1: the addresses; step 2: the names.
    Frame3 = rowsGroup(this, "Frame3", QStringLiteral("Specify Frame URLs"));
    auto* urls = new QGridLayout(Frame3);
    urls->setVerticalSpacing(2);
    frameFrameNames = rowsGroup(this, "frameFrameNames", QStringLiteral("Specify Frame names"));
    auto* names = new QGridLayout(frameFrameNames);
    names->setVerticalSpacing(2);
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        const QString word = QLatin1String(kSlotWords[slot]);
        Label7[slot] = new QLabel(word + QStringLiteral(" Frame URL:"), Frame3);
        Label7[slot]->setObjectName(QStringLiteral("Label7(%1)").arg(slot));
        Combo1[slot] = new QComboBox(Frame3);
        Combo1[slot]->setObjectName(QStringLiteral("Combo1(%1)").arg(slot));
        Combo1[slot]->setToolTip(QStringLiteral("This is the Web page address (URL) of the ")
                                 + QLatin1String(kSlotWordsLower[slot]) + QStringLiteral(" frame"));
        Combo1[slot]->setEditable(true);
        Combo1[slot]->setCompleter(nullptr);   // what is typed stays as typed
        Combo1[slot]->setInsertPolicy(QComboBox::NoInsert);
        Label7[slot]->setBuddy(Combo1[slot]);
        cmdBrowse[slot] = MakePictureButton(Frame3, "cmdBrowse", Picture::OpenFolder, QStringLiteral("Browse for Web page..."));
        cmdBrowse[slot]->setObjectName(QStringLiteral("cmdBrowse(%1)").arg(slot));
        urls->addWidget(Label7[slot], slot * 2, 0, 1, 2);
        urls->addWidget(Combo1[slot], slot * 2 + 1, 0);
        urls->addWidget(cmdBrowse[slot], slot * 2 + 1, 1);

        lblFrameName[slot] = new QLabel(word + QStringLiteral(" Frame name:"), frameFrameNames);
        lblFrameName[slot]->setObjectName(QStringLiteral("lblFrameName(%1)").arg(slot));
        txtFrameName[slot] = new QLineEdit(frameFrameNames);
        txtFrameName[slot]->setObjectName(QStringLiteral("txtFrameName(%1)").arg(slot));
        txtFrameName[slot]->setToolTip(QStringLiteral("This is the name of the ") + word
                                       + QStringLiteral(" frame.  The default name is '")
                                       + DefaultFrameName(slot) + u'\'');
        lblFrameName[slot]->setBuddy(txtFrameName[slot]);
        names->addWidget(lblFrameName[slot], slot * 2, 0);
        names->addWidget(txtFrameName[slot], slot * 2 + 1, 0);
        for (QWidget* widget : std::initializer_list<QWidget*>{Label7[slot], Combo1[slot], cmdBrowse[slot],
                                                               lblFrameName[slot], txtFrameName[slot]})
            keepPlaceWhenHidden(widget);
        connect(cmdBrowse[slot], &QToolButton::clicked, this, [this, slot] { cmdBrowse_Click(slot); });
    }
    urls->setColumnStretch(0, 1);
    urls->setRowStretch(kFrameSlots * 2, 1);
    names->setRowStretch(kFrameSlots * 2, 1);
    // Each address box lists the twenty favourite addresses, empty ones too.
    for (int n = 1; n <= 20; ++n)
        for (QComboBox* box : Combo1)
            box->addItem(prefs.FavoriteURLs[n]);
    for (QComboBox* box : Combo1) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }

    // Step 3: the done note.
    Label8 = new QLabel(QStringLiteral("Default frame sizes have been used.  They can be edited in the HTML code by "
                                       "changing the existing percentages or by specifying dimensions in pixels.\n\n"
                                       "Other frame properties can be added.  Check the help file for other "
                                       "properties that you can use."),
                        this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8->setContentsMargins(2, TwipsToPixelsY(this, 240), 0, 0);

    Command2 = new QPushButton(QStringLiteral("<< &Previous"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("&Next >>"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command3 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command1, &QPushButton::clicked, this, &FrameLayoutCatalogue::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrameLayoutCatalogue::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrameLayoutCatalogue::Command3_Click);
    connect(List1, &QListWidget::itemSelectionChanged, this, &FrameLayoutCatalogue::List1_Click);

    // The right-hand panel: one step at a time, in a place of fixed size,
    // above the buttons. It is wide enough for the longest layout text.
    auto* steps = new QWidget(this);
    steps->setObjectName(QStringLiteral("steps"));
    auto* stepLayout = new QVBoxLayout(steps);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    stepLayout->addWidget(layoutStep);
    stepLayout->addWidget(Frame3);
    stepLayout->addWidget(frameFrameNames);
    stepLayout->addWidget(Label8);
    const int panelWidth =
        std::max(TwipsToPixelsX(this, 3570), List1->sizeHintForColumn(0) + 2 * List1->frameWidth() + 8);
    const int stepsHeight = std::max({TwipsToPixelsY(this, 3015), Frame3->minimumSizeHint().height(),
                                      frameFrameNames->minimumSizeHint().height()});
    steps->setFixedSize(panelWidth, stepsHeight);
    QHBoxLayout* buttons = LayOutWizardButtons(Command2, Command1, Command3, nullptr);
    auto* panel = new QVBoxLayout;
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(steps);
    panel->addStretch(1);
    panel->addLayout(buttons);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(TwipsToPixelsX(this, 160), 6, 10, 10);
    body->setSpacing(TwipsToPixelsX(this, 185));
    body->addWidget(Frame1, 0, Qt::AlignTop);
    body->addLayout(panel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblHeadingBkg);
    layout->addLayout(body, 1);

    // The band is as high as the longest instruction needs, so that the
    // window keeps its layout from step to step.
    const int textWidth = TwipsToPixelsX(this, 160) + Frame1->width() + TwipsToPixelsX(this, 185) + panelWidth + 10
                          - TwipsToPixelsX(this, 600);
    int textHeight = 0;
    for (int step = 0; step <= 3; ++step)
        textHeight = std::max(textHeight, lblHeadingText->fontMetrics()
                                              .boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, StepText(step))
                                              .height());
    lblHeadingText->setFixedWidth(textWidth);
    lblHeadingText->setMinimumHeight(textHeight);

    // Start-up: the layout step, layout 0.
    Command2->setEnabled(false);
    Frame3->hide();
    frameFrameNames->hide();
    Label8->hide();
    List1->setCurrentRow(0);
    List1_Click();
    List1->setFocus();
    ResizeInTwips(this, 8145, 4965);
}

int FrameLayoutCatalogue::SelectedLayout() const
{
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

void FrameLayoutCatalogue::placePreviewBoxes(int layout)
{
    const std::array<QRect, kFrameSlots> boxes = PreviewBoxes(layout);
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        const QRect twips = boxes[slot];
        lblFrame[slot]->setVisible(!twips.isNull());
        if (twips.isNull())
            continue;
        lblFrame[slot]->setGeometry(TwipsToPixelsX(this, twips.left()), TwipsToPixelsY(this, twips.top()),
                                    TwipsToPixelsX(this, twips.width()), TwipsToPixelsY(this, twips.height()));
    }
}

void FrameLayoutCatalogue::List1_Click()
{
    const int layout = SelectedLayout();
    placePreviewBoxes(layout);
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        // Without a layout every row shows, as the default preview does.
        const bool used = layout < 0 || LayoutUsesSlot(layout, slot);
        for (QWidget* widget : std::initializer_list<QWidget*>{Label7[slot], Combo1[slot], cmdBrowse[slot],
                                                               lblFrameName[slot], txtFrameName[slot]})
            widget->setVisible(used);
    }
}

void FrameLayoutCatalogue::showUrlStep()
{
    Command2->setEnabled(true);
    Label6->parentWidget()->hide();
    Frame3->show();
    lblHeadingText->setText(StepText(1));
    Label8->hide();
    if (!Combo1[TopSlot]->isHidden())
        Combo1[TopSlot]->setFocus();
}

void FrameLayoutCatalogue::Command1_Click()
{
    // The focus stays on the button unless a step puts it into a box, also
    // when Enter pressed it from a box that the step hides.
    Command1->setFocus();
    ++WizardStep;
    switch (WizardStep) {
    case 1:
        showUrlStep();
        break;
    case 2:
        for (QComboBox* box : Combo1) {
            if (!box->isHidden() && box->currentText().isEmpty()) {
                Ui::MsgBox(QStringLiteral("Please enter a URL for each frame."));
                WizardStep = 1;
                showUrlStep();
                box->setFocus();
                return;
            }
        }
        Frame3->hide();
        frameFrameNames->show();
        lblHeadingText->setText(StepText(2));
        if (!txtFrameName[TopSlot]->isHidden())
            txtFrameName[TopSlot]->setFocus();
        break;
    case 3:
        Command1->setText(QStringLiteral("Done"));
        lblHeadingText->setText(StepText(3));
        Label8->show();
        frameFrameNames->hide();
        break;
    default:
        EnterFrameWiz();
        accept();
        break;
    }
}

void FrameLayoutCatalogue::Command2_Click()
{
    if (WizardStep <= 0)
        return;
    Command2->setFocus();
    --WizardStep;
    switch (WizardStep) {
    case 0:
        Command2->setEnabled(false);
        Frame3->hide();
        Label6->parentWidget()->show();
        Label8->hide();
        lblHeadingText->setText(StepText(0));
        List1->setFocus();
        break;
    case 1:
        Label8->hide();
        frameFrameNames->hide();
        Frame3->show();
        Command1->setText(QStringLiteral("&Next >>"));
        lblHeadingText->setText(StepText(1));
        break;
    case 2:
        Frame3->hide();
        Label8->hide();
        frameFrameNames->show();
        Command1->setText(QStringLiteral("&Next >>"));
        lblHeadingText->setText(StepText(2));
        break;
    }
}

void FrameLayoutCatalogue::cmdBrowse_Click(int index)
{
    FilePicker file;
    const QString link = BrowseForRelativeFile(FilePicker::WebPages, &file);
    if (link.isEmpty())
        return;
    Combo1[index]->setEditText(link);
    Combo1[index]->setFocus();
    prefs.WorkingDirectory = file.Path().endsWith(u'/') ? file.Path() : file.Path() + u'/';
}

void FrameLayoutCatalogue::Command3_Click()
{
    reject();
}

void FrameLayoutCatalogue::reject()
{
    QDialog::reject();
    FocusActiveDocument();
}

void FrameLayoutCatalogue::EnterFrameWiz()
{
    std::array<QString, kFrameSlots> urls;
    std::array<QString, kFrameSlots> names;
    for (int slot = 0; slot < kFrameSlots; ++slot) {
        urls[slot] = Combo1[slot]->currentText();
        names[slot] = txtFrameName[slot]->text();
    }
    const QString frameset = CatalogueFramesetText(SelectedLayout(), urls, names);
    QWidget* document = HostDocuments().ActiveDocument();
    TextControl* text = HostDocuments().ActiveTextBox();
    if (!text)
        return;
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
