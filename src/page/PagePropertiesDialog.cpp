/*
 * A six-tab dialog for the active document: its title, the BODY colours, the background image, the
 * margins, the META tags and the file properties. Open builds it, then calls loadDocument, which
 * reads the active text box, selects the BODY tag's attributes and fills the fields; a given tag
 * text can then override them through FillFromTag. Each colour box and its swatch keep their
 * markup_ slot and the preview in step. The file properties are computed only when their tab is
 * first entered. selectionBefore_, tagText_, extraBodyAttributes_ and markup_ carry state from
 * loading to the OK and close handlers.
 */
#include "page/PagePropertiesDialog.h"

#include "core/ColorBox.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/KeptSelection.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "page/PageFileInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The help topic handed to MakeDialogButtonRow for the Help button.
constexpr int kPagePropertiesHelpTopic = 651;

// The palette is copied and changed in one role only, so the widget keeps its other colours.
void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}
} // namespace

PagePropertiesDialog::PagePropertiesDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"Web Page Properties"_s);
    // The colour names of the five fields.
    if (HTMLColorTable[0][0].isEmpty())
        FillHTMLColorTable();

    pageTabs = named(new QTabWidget(this), PageTabs);
    const QString captions[6] = {u" Page Title "_s, u" Colors "_s, u" Background image "_s, u" Margins "_s,
                                 u" Meta Tags "_s, u" File Properties"_s};
    // Building the pages sets the member widget pointers, which the tab order list below depends
    // on, so the pages come first.
    QWidget* pages[6] = {buildTitlePage(), buildColorsPage(), buildBackgroundPage(), buildMarginsPage(),
                         buildMetaPage(), buildFilePage()};
    for (int i = 0; i < 6; ++i) {
        tabPages[i] = named(pages[i], TabPage(i));
        pageTabs->addTab(pages[i], captions[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs, 1);
    layout->addWidget(buildBottomStrip());

    connect(pageTabs, &QTabWidget::currentChanged, this, &PagePropertiesDialog::enterTab);
    // Each colour box, then its swatch.
    QWidget* order[] = {titleBox, backgroundColorBox, backgroundSwatch, colorBoxes[0], colorSwatches[0],
                        colorBoxes[1], colorSwatches[1], colorBoxes[2], colorSwatches[2], colorBoxes[3],
                        colorSwatches[3], otherPageButton, backgroundImageBox, browseImageButton, fixedBackgroundCheck,
                        backgroundPreviewArea, leftMarginBox, topMarginBox, metaTagsButton, dontShowCheck, okButton,
                        cancelButton, helpButton};
    // Consecutive pairs are chained: 23 widgets give 22 setTabOrder calls, from the title box
    // through to Help.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The size is given in twips and divided into pixels; at 15 twips per pixel that is 496 by
    // 408.
    resize(7440 / kTwipsPerPixel, 6120 / kTwipsPerPixel);
    titleBox->setFocus();
}

PagePropertiesDialog::~PagePropertiesDialog() = default;

QWidget* PagePropertiesDialog::buildTitlePage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(this);
    auto* frame = named(new QGroupBox(u"Enter the Title of your Web page"_s, page), u"Frame1"_s);
    // This sentence is real text, not a placeholder. loadDocument replaces it only when the page
    // has a title.
    titleBox = named(new QLineEdit(u"Document title should be typed here"_s, frame), TitleBox);
    titleBox->setToolTip(u"This is the Web page title (important for search engine listings)"_s);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(titleBox);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

QWidget* PagePropertiesDialog::buildColorsPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(this);
    auto* frame = named(new QGroupBox(u"Select Web page colors"_s, page), u"Frame2"_s);
    auto* grid = new QGridLayout(frame);
    auto colorBox = [frame](const QString& name) {
        auto* combo = named(new QComboBox(frame), name);
        combo->setEditable(true);
        // NoInsert keeps typed names out of the list. The index of -1 and the empty edit text
        // below leave each box blank until a value is loaded.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // What is typed stays as typed: no completion from the list.
        combo->setCompleter(nullptr);
        for (const auto& row : HTMLColorTable)
            combo->addItem(row[0]);
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
        combo->setMinimumWidth(110);
        MakeColorBox(combo);
        return combo;
    };
    auto swatch = [frame](const QString& name) {
        auto* label = named(new ColorSwatch(u"Select"_s, u"Click to select color..."_s, frame), name);
        // The swatch is fixed to its preferred size so the grid does not stretch it.
        label->setFixedSize(label->sizeHint());
        return label;
    };
    backgroundColorBox = colorBox(BackgroundColorBox);
    backgroundSwatch = swatch(BackgroundSwatch);
    grid->addWidget(caption(u"Background color:"_s, backgroundColorBox), 0, 0);
    grid->addWidget(backgroundColorBox, 0, 1);
    grid->addWidget(backgroundSwatch, 0, 2);
    const QString labels[4] = {u"Text Color:"_s, u"Link Color:"_s, u"Visited Link Color:"_s, u"Active Link Color:"_s};
    for (int i = 0; i < 4; ++i) {
        colorBoxes[i] = colorBox(ColorBox(i));
        colorSwatches[i] = swatch(FieldSwatch(i));
        grid->addWidget(caption(labels[i], colorBoxes[i]), i + 1, 0);
        grid->addWidget(colorBoxes[i], i + 1, 1);
        grid->addWidget(colorSwatches[i], i + 1, 2);
    }
    otherPageButton = named(new QPushButton(u"Another Web Page"_s, frame), OtherPageButton);
    otherPageButton->setToolTip(u"Click to select Web page..."_s);
    grid->addWidget(caption(u"Get Colors from:"_s, otherPageButton), 5, 0);
    grid->addWidget(otherPageButton, 5, 1, 1, 2);
    // The empty stretching row 6 keeps rows 0 to 5 packed at the top.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);

    auto* previewFrame = named(new QGroupBox(u"Preview"_s, page), u"Frame3"_s);
    colorPreview = named(new QFrame(previewFrame), ColorPreview);
    // A border drawn all round: a sunken panel's light edges vanish on a white page.
    colorPreview->setFrameShape(QFrame::StyledPanel);
    colorPreview->setFrameShadow(QFrame::Plain);
    colorPreview->setAutoFillBackground(true);
    setPaletteColor(colorPreview, QPalette::Window, Qt::white);
    auto* samples = new QVBoxLayout(colorPreview);
    const QString sampleTexts[4] = {u"Normal Text"_s, u"Linked Text"_s, u"Visited Link Text"_s, u"Active Link Text"_s};
    // The normal text starts in the dialog's own text colour. Links, visited links and active
    // links start blue, purple and blue.
    const QColor starting[4] = {palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF), QColor(0x80, 0x00, 0x80),
                                QColor(0x00, 0x00, 0xFF)};
    samples->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        previewSamples[i] = named(new QLabel(sampleTexts[i], colorPreview), PreviewSample(i));
        previewSamples[i]->setAlignment(Qt::AlignCenter);
        // Samples 1 to 3 stand for links, so they are underlined.
        if (i > 0) {
            QFont font = previewSamples[i]->font();
            font.setUnderline(true);
            previewSamples[i]->setFont(font);
        }
        setPaletteColor(previewSamples[i], QPalette::WindowText, starting[i]);
        samples->addWidget(previewSamples[i]);
        samples->addStretch(1);
    }
    auto* previewLayout = new QVBoxLayout(previewFrame);
    previewLayout->addWidget(colorPreview);
    colorPreview->setMinimumWidth(130);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(frame, 3);
    layout->addWidget(previewFrame, 2);

    // editTextChanged fires for typing and for setEditText alike, so loaded values also update
    // markup_ and the preview.
    connect(backgroundColorBox, &QComboBox::editTextChanged, this, &PagePropertiesDialog::readBackgroundColor);
    connect(backgroundSwatch, &ColorSwatch::clicked, this, &PagePropertiesDialog::pickBackgroundColor);
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, so each lambda reads its own box and swatch.
        connect(colorBoxes[i], &QComboBox::editTextChanged, this, [this, i] { readFieldColor(i); });
        connect(colorSwatches[i], &ColorSwatch::clicked, this, [this, i] { pickFieldColor(i); });
    }
    connect(otherPageButton, &QPushButton::clicked, this, &PagePropertiesDialog::takeColorsFromOtherPage);
    return page;
}

QWidget* PagePropertiesDialog::buildBackgroundPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(this);
    auto* frame = named(new QGroupBox(u"Enter image filename for background:"_s, page), u"Frame4"_s);
    backgroundImageBox = named(new QLineEdit(frame), BackgroundImageBox);
    backgroundImageBox->setToolTip(u"This is the image to be used as the Web page background"_s);
    browseImageButton = named(new QToolButton(frame), BrowseImageButton);
    browseImageButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browseImageButton->setToolTip(u"Browse for image..."_s);
    browseImageButton->setAccessibleName(u"Browse"_s);
    fixedBackgroundCheck = named(
        new QCheckBox(u"Make background image a fixed watermark (Internet Explorer only)"_s, frame), FixedBackgroundCheck);
    fixedBackgroundCheck->setToolTip(u"This sets the background image to be nonscrollable"_s);

    // The label has no parent here; setWidget below hands it to the scroll area.
    backgroundPicture = named(new QLabel, BackgroundPicture);
    backgroundPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* previewArea = named(new QScrollArea(frame), BackgroundPreview);
    backgroundPreviewArea = previewArea;
    previewArea->setWidget(backgroundPicture);
    // Without resizing, the label keeps the picture's size and the area scrolls when the picture
    // is larger.
    previewArea->setWidgetResizable(false);
    previewArea->setMinimumHeight(110);

    auto* row = new QHBoxLayout;
    row->addWidget(backgroundImageBox, 1);
    row->addWidget(browseImageButton);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(row);
    frameLayout->addWidget(fixedBackgroundCheck);
    frameLayout->addWidget(new QLabel(u"Preview"_s, frame));
    frameLayout->addWidget(previewArea, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);

    connect(browseImageButton, &QToolButton::clicked, this, &PagePropertiesDialog::browseForBackground);
    return page;
}

QWidget* PagePropertiesDialog::buildMarginsPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(this);
    auto* intro = new QLabel(u"Enter the margin size (in pixels) measured from the top and left side of the browser window."_s, page);
    intro->setWordWrap(true);
    leftMarginBox = named(new QLineEdit(page), LeftMarginBox);
    leftMarginBox->setToolTip(u"This is the size of the Web page left margin, specified in pixels"_s);
    topMarginBox = named(new QLineEdit(page), TopMarginBox);
    topMarginBox->setToolTip(u"This is the size of the Web page top margin, specified in pixels"_s);
    // Each UpDown is tied to its line edit and limited to 0 through 500.
    leftMarginUpDown = named(new UpDown(leftMarginBox, 0, 500, page), LeftMarginUpDown);
    topMarginUpDown = named(new UpDown(topMarginBox, 0, 500, page), TopMarginUpDown);
    auto cell = [](QLineEdit* edit, UpDown* arrows) {
        edit->setFixedWidth(64);
        auto* box = new QHBoxLayout;
        box->setSpacing(0);
        box->addWidget(edit);
        box->addWidget(arrows);
        box->addStretch(1);
        return box;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(caption(u"Left Margin (specified in pixels):"_s, leftMarginBox), 0, 0);
    grid->addLayout(cell(leftMarginBox, leftMarginUpDown), 0, 1);
    grid->addWidget(caption(u"Top Margin (specified in pixels):"_s, topMarginBox), 1, 0);
    grid->addLayout(cell(topMarginBox, topMarginUpDown), 1, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

QWidget* PagePropertiesDialog::buildMetaPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(this);
    auto* intro = new QLabel(u"Click here to set your Web page's META information.  This includes your Web page description, "
                             "keywords and splash screen effects:"_s, page);
    intro->setWordWrap(true);
    metaTagsButton = named(new QPushButton(u"Specify &Meta Tags..."_s, page), MetaTagsButton);
    metaTagsButton->setToolTip(u"Click here to specify Meta Tags for your Web page"_s);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addSpacing(8);
    layout->addWidget(metaTagsButton, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(metaTagsButton, &QPushButton::clicked, this, &PagePropertiesDialog::editMetaTags);
    return page;
}

QWidget* PagePropertiesDialog::buildFilePage()
{
    using namespace PageProperties;
    using namespace WidgetBuilders;
    auto* page = new QWidget(this);
    fileIcon = named(new QLabel(page), FileIcon);
    // Whether the icon is shown is decided later by computeFileProperties, from showIcon.
    fileIcon->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
    fileIcon->setAlignment(Qt::AlignTop);
    auto label = [page](const QString& name, const QString& text) {
        auto* value = named(new QLabel(text, page), name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return value;
    };
    // The labels start with the same captions PageFileInfo uses as defaults, so the tab reads the
    // same before and after computing.
    fileNameLabel = label(FileNameLabel, InfoCaptions::Name);
    fileTypeLabel = label(FileTypeLabel, InfoCaptions::Type);
    fileSizeLabel = label(FileSizeLabel, InfoCaptions::Size);
    modifiedLabel = label(ModifiedLabel, InfoCaptions::Modified);
    pageTitleLabel = label(PageTitleLabel, InfoCaptions::Title);
    totalSizeLabel = label(TotalSizeLabel, InfoCaptions::Total);
    downloadTimeLabel = label(DownloadTimeLabel, InfoCaptions::Time);
    fileNameLabel->setWordWrap(true);
    pageTitleLabel->setWordWrap(true);
    auto* lines = new QVBoxLayout;
    for (QLabel* line : {fileNameLabel, fileTypeLabel, fileSizeLabel, modifiedLabel, pageTitleLabel, totalSizeLabel,
                         downloadTimeLabel})
        lines->addWidget(line);
    lines->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(fileIcon, 0, Qt::AlignTop);
    layout->addSpacing(8);
    layout->addLayout(lines, 1);
    return page;
}

QWidget* PagePropertiesDialog::buildBottomStrip()
{
    using namespace WidgetBuilders;
    bottomStrip = named(new QWidget(this), BottomStrip);
    dontShowCheck = named(new QCheckBox(u"Don't show this when starting a new document"_s, bottomStrip), DontShowCheck);
    const DialogButtonRow row = MakeDialogButtonRow(this, kPagePropertiesHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = named(row.ok, OkButton);
    cancelButton = named(row.cancel, CancelButton);
    helpButton = named(row.help, HelpButton);
    helpButton->setToolTip(u"Click for help..."_s);
    auto* layout = new QHBoxLayout(bottomStrip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dontShowCheck);
    layout->addLayout(row.layout, 1);
    // Cancel puts the document's selection back in done(), however the dialog is rejected.
    connect(okButton, &QPushButton::clicked, this, &PagePropertiesDialog::acceptProperties);
    return bottomStrip;
}

// ---- opening ---------------------------------------------------------------

void PagePropertiesDialog::Open(const QVariant& tagText)
{
    PagePropertiesDialog dialog(HostChrome().MainWidget());
    dialog.loadDocument();
    // An invalid or empty tagText leaves the fields as loadDocument set them. Otherwise
    // FillFromTag runs after loadDocument, so its values replace the document's.
    if (tagText.isValid() && !tagText.toString().isEmpty())
        dialog.FillFromTag(tagText.toString());
    Ui::ExecDialog(dialog);
    // Reset again after the dialog closes, whichever way it ended.
    shared.EditTagMode = 0;
    FocusActiveDocument();
}

void PagePropertiesDialog::loadDocument()
{
    using namespace PageProperties;
    // Cleared so that the file tab computes its labels again for this opening.
    filePropertiesDone_ = false;
    // Lines prepared for another opening never reach this page.
    shared.MetaDescriptionTag.clear();
    shared.MetaKeywordsTag.clear();
    shared.MetaRefreshTag.clear();
    // The box is ticked when new documents do not open this dialog.
    dontShowCheck->setChecked(prefs.ShowPageProps == 0);

    // Without an active text box every field keeps its built-in default.
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box)
        return;
    // An empty document first gets the skeleton page; TagCase 1 selects which letter case the
    // skeleton is built with.
    if (box->TextLength() == 0)
        box->setText(PageSkeleton(prefs.TagCase == 1, shared.BodyTagText, Now()));
    // While a new document is being created, only the skeleton is written, and none of the fields
    // are read from it.
    if (shared.CreatingNewDocument == 1)
        return;

    const PageReading page = ReadPage(box->Text());
    if (page.title)
        titleBox->setText(*page.title);
    // The skeleton's title is selected, so that typing replaces it.
    titleSelected_ = titleBox->text() == kSkeletonTitle;
    if (titleSelected_)
        titleBox->selectAll();
    // A text without a BODY start tag: its title alone is read.
    if (!page.hasBody)
        return;
    // EditTagMode is 1 while the BODY tag's attributes are selected for replacement.
    shared.EditTagMode = 1;
    tagText_ = page.attributeText;
    // The selection is kept before it is changed, so done() can put it back when the dialog is not
    // accepted.
    selectionBefore_ = std::make_unique<KeptSelection>(box);
    box->setSelStart(static_cast<int>(page.attributesStart));
    // The selection runs from the first attribute through the closing bracket: attributesStart 50
    // and tagEnd 80 give a length of 31.
    box->setSelLength(static_cast<int>(page.tagEnd + 1 - page.attributesStart));

    const BodyFields fields = ReadBodyAttributes(tagText_);
    // What the reader left: the attributes this dialog does not show.
    tagText_ = fields.rest;
    showBodyFields(fields);
    extraBodyAttributes_ = fields.extraAttributes;
}

void PagePropertiesDialog::FillFromTag(const QString& tagText)
{
    using namespace PageProperties;
    showBodyFields(ReadEditedBodyTag(tagText));
}

void PagePropertiesDialog::showBodyFields(const PageProperties::BodyFields& fields)
{
    setColorFields(fields.bgColor, fields.text, fields.link, fields.vlink, fields.alink);
    leftMarginBox->setText(fields.leftMargin);
    topMarginBox->setText(fields.topMargin);
    backgroundImageBox->setText(fields.background);
    // This only ever ticks the box; a false value leaves it as it was.
    if (fields.fixedBackground)
        fixedBackgroundCheck->setChecked(true);
}

void PagePropertiesDialog::setColorFields(const QString& background, const QString& text, const QString& link, const QString& vlink,
                             const QString& alink)
{
    // Each setEditText also triggers the box's read handler, which sets markup_ and the preview.
    backgroundColorBox->setEditText(background);
    const QString values[4] = {text, link, vlink, alink};
    for (int i = 0; i < 4; ++i)
        colorBoxes[i]->setEditText(values[i]);
}

void PagePropertiesDialog::setVisible(bool visible)
{
    // The base class shows the dialog first; the title box's selection is set afterwards so it
    // survives the first focus.
    QDialog::setVisible(visible);
    // The first focus of a shown dialog selects a text box whole; the title
    // box keeps the selection the page gave it.
    if (visible && !shown_) {
        shown_ = true;
        if (titleSelected_)
            titleBox->selectAll();
        else
            titleBox->deselect();
    }
}

// ---- tabs ------------------------------------------------------------------

void PagePropertiesDialog::enterTab(int index)
{
    // These indices follow the page order used in the constructor.
    switch (index) {
    case 0: titleBox->setFocus(); break;
    case 1: backgroundColorBox->setFocus(); break;
    case 2: backgroundImageBox->setFocus(); break;
    case 3: leftMarginBox->setFocus(); break;
    case 4: metaTagsButton->setFocus(); break;
    case 5:
        // The file information is computed once per loadDocument, the first time tab 5 is entered.
        if (!filePropertiesDone_)
            computeFileProperties();
        break;
    default: break;
    }
}

void PagePropertiesDialog::keyPressEvent(QKeyEvent* event)
{
    // Keys that reach the dialog came from outside the tab strip (the tab
    // strip turns its tabs for the controls on its pages itself).
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        const bool back = event->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        const int count = pageTabs->count();
        // Going back adds count - 1 to wrap around: with 6 tabs, back from 0 gives (0 + 5) % 6 =
        // 5, and forward from 5 gives 0.
        pageTabs->setCurrentIndex((pageTabs->currentIndex() + (back ? count - 1 : 1)) % count);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PagePropertiesDialog::computeFileProperties()
{
    using namespace PageProperties;
    // Scanning the page and its pictures can take time, so a wait cursor is shown and removed
    // before any message appears.
    setCursor(Qt::WaitCursor);
    const PageFileInfo info = ComputePageFileInfo(HostDocuments().ActiveCaption());
    unsetCursor();
    if (!info.unreadablePage.isEmpty())
        Ui::MsgBox(u"Can't open file: "_s + info.unreadablePage);
    fileIcon->setVisible(info.showIcon);
    fileTypeLabel->setText(info.type);
    fileNameLabel->setText(info.name);
    pageTitleLabel->setText(info.title);
    fileSizeLabel->setText(info.size);
    modifiedLabel->setText(info.modified);
    totalSizeLabel->setText(info.total);
    downloadTimeLabel->setText(info.time);
    filePropertiesDone_ = true;
}

// ---- colour fields ---------------------------------------------------------

void PagePropertiesDialog::showBackgroundColor(const QColor& color)
{
    backgroundSwatch->setColor(color);
    setPaletteColor(colorPreview, QPalette::Window, color);
    for (QLabel* sample : previewSamples)
        setPaletteColor(sample, QPalette::Window, color);
}

void PagePropertiesDialog::showFieldColor(int index, const QColor& color)
{
    colorSwatches[index]->setColor(color);
    setPaletteColor(previewSamples[index], QPalette::WindowText, color);
}

void PagePropertiesDialog::readBackgroundColor()
{
    using namespace PageProperties;
    // ColorFieldChange turns the typed text into both the markup stored for the tag and the colour
    // shown in the preview.
    const ColorFieldState state = ColorFieldChange(backgroundColorBox->currentText());
    markup_[0] = state.markup;
    showBackgroundColor(state.color);
}

void PagePropertiesDialog::readFieldColor(int index)
{
    using namespace PageProperties;
    const ColorFieldState state = ColorFieldChange(colorBoxes[index]->currentText());
    markup_[index + 1] = state.markup;
    showFieldColor(index, state.color);
}

// Returns nullopt when the colour picker is cancelled; the callers then change nothing but the
// caption.
std::optional<QColor> PagePropertiesDialog::BGSelectColor(const QColor& start)
{
    return PickColor(start);
}

void PagePropertiesDialog::pickBackgroundColor()
{
    using namespace PageProperties;
    if (const std::optional<QColor> picked = BGSelectColor(backgroundSwatch->color())) {
        backgroundColorBox->setEditText(PickedColorText(ColorToHTMLHex(*picked), prefs.TagCase == 1));
        // The setEditText call above has already run readBackgroundColor. This line comes after
        // it, so the "#" plus the box's text replaces whatever markup that handler stored.
        markup_[0] = u'#' + backgroundColorBox->currentText();
        showBackgroundColor(*picked);
    }
    // The swatch caption is cleared whether or not a colour was picked.
    backgroundSwatch->setCaption(QString());
}

void PagePropertiesDialog::pickFieldColor(int index)
{
    using namespace PageProperties;
    if (const std::optional<QColor> picked = BGSelectColor(colorSwatches[index]->color())) {
        colorBoxes[index]->setEditText(PickedColorText(ColorToHTMLHex(*picked), prefs.TagCase == 1));
        // As with the background, this runs after the read handler, so the "#" form is what ends
        // up in the slot.
        markup_[index + 1] = u'#' + colorBoxes[index]->currentText();
        showFieldColor(index, *picked);
    }
    colorSwatches[index]->setCaption(QString());
}
