#include "page/PagePropertiesDialog.h"

#include "core/ColorBox.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace PageProperties;
using namespace WidgetBuilders;

namespace {
constexpr int kHelpTopic = 651;

QString indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + u'(' + QString::number(index) + u')';
}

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
    setObjectName(u"BGCOLOR"_s);
    setWindowTitle(u"Web Page Properties"_s);
    // The colour names of the five fields.
    if (HTMLColorTable[0][0].isEmpty())
        FillHTMLColorTable();

    TabStrip1 = named(new QTabWidget(this), u"TabStrip1"_s);
    const QString captions[6] = {u" Page Title "_s, u" Colors "_s, u" Background image "_s, u" Margins "_s,
                                 u" Meta Tags "_s, u" File Properties"_s};
    QWidget* pages[6] = {buildTitlePage(), buildColorsPage(), buildBackgroundPage(), buildMarginsPage(),
                         buildMetaPage(), buildFilePage()};
    for (int i = 0; i < 6; ++i) {
        Picture2[i] = named(pages[i], indexed("Picture2", i));
        TabStrip1->addTab(pages[i], captions[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addWidget(buildBottomStrip());

    connect(TabStrip1, &QTabWidget::currentChanged, this, &PagePropertiesDialog::TabStrip1_Click);
    QWidget* order[] = {Text5, cmbBGColor, cmbColor[0], cmbColor[1], cmbColor[2], cmbColor[3],
                        Command4, Text9, Command6, Check1, backgroundPreview_, Text12,
                        Text13, Command3, Check2, Command2, Command1, Command5};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    resize(7440 / kTwipsPerPixel, 6120 / kTwipsPerPixel);
    Text5->setFocus();
}

QWidget* PagePropertiesDialog::buildTitlePage()
{
    auto* page = new QWidget(this);
    auto* frame = named(new QGroupBox(u"Enter the Title of your Web page"_s, page), u"Frame1"_s);
    Text5 = named(new QLineEdit(u"Document title should be typed here"_s, frame), u"Text5"_s);
    Text5->setToolTip(u"This is the Web page title (important for search engine listings)"_s);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(Text5);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

QWidget* PagePropertiesDialog::buildColorsPage()
{
    auto* page = new QWidget(this);
    auto* frame = named(new QGroupBox(u"Select Web page colors"_s, page), u"Frame2"_s);
    auto* grid = new QGridLayout(frame);
    auto colorBox = [frame](const QString& name) {
        auto* combo = named(new QComboBox(frame), name);
        combo->setEditable(true);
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
        label->setFixedSize(label->sizeHint());
        return label;
    };
    cmbBGColor = colorBox(u"cmbBGColor"_s);
    Label9 = swatch(u"Label9"_s);
    grid->addWidget(caption(u"Background color:"_s, cmbBGColor), 0, 0);
    grid->addWidget(cmbBGColor, 0, 1);
    grid->addWidget(Label9, 0, 2);
    const QString labels[4] = {u"Text Color:"_s, u"Link Color:"_s, u"Visited Link Color:"_s, u"Active Link Color:"_s};
    for (int i = 0; i < 4; ++i) {
        cmbColor[i] = colorBox(indexed("cmbColor", i));
        lblSelectColor[i] = swatch(indexed("lblSelectColor", i));
        grid->addWidget(caption(labels[i], cmbColor[i]), i + 1, 0);
        grid->addWidget(cmbColor[i], i + 1, 1);
        grid->addWidget(lblSelectColor[i], i + 1, 2);
    }
    Command4 = named(new QPushButton(u"Another Web Page"_s, frame), u"Command4"_s);
    Command4->setToolTip(u"Click to select Web page..."_s);
    grid->addWidget(caption(u"Get Colors from:"_s, Command4), 5, 0);
    grid->addWidget(Command4, 5, 1, 1, 2);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);

    auto* previewFrame = named(new QGroupBox(u"Preview"_s, page), u"Frame3"_s);
    lblPreviewBkg = named(new QFrame(previewFrame), u"lblPreviewBkg"_s);
    // A border drawn all round: a sunken panel's light edges vanish on a white page.
    lblPreviewBkg->setFrameShape(QFrame::StyledPanel);
    lblPreviewBkg->setFrameShadow(QFrame::Plain);
    lblPreviewBkg->setAutoFillBackground(true);
    setPaletteColor(lblPreviewBkg, QPalette::Window, Qt::white);
    auto* samples = new QVBoxLayout(lblPreviewBkg);
    const QString sampleTexts[4] = {u"Normal Text"_s, u"Linked Text"_s, u"Visited Link Text"_s, u"Active Link Text"_s};
    const QColor starting[4] = {palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF), QColor(0x80, 0x00, 0x80),
                                QColor(0x00, 0x00, 0xFF)};
    samples->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        lblPreviewColor[i] = named(new QLabel(sampleTexts[i], lblPreviewBkg), indexed("lblPreviewColor", i));
        lblPreviewColor[i]->setAlignment(Qt::AlignCenter);
        if (i > 0) {
            QFont font = lblPreviewColor[i]->font();
            font.setUnderline(true);
            lblPreviewColor[i]->setFont(font);
        }
        setPaletteColor(lblPreviewColor[i], QPalette::WindowText, starting[i]);
        samples->addWidget(lblPreviewColor[i]);
        samples->addStretch(1);
    }
    auto* previewLayout = new QVBoxLayout(previewFrame);
    previewLayout->addWidget(lblPreviewBkg);
    lblPreviewBkg->setMinimumWidth(130);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(frame, 3);
    layout->addWidget(previewFrame, 2);

    connect(cmbBGColor, &QComboBox::editTextChanged, this, &PagePropertiesDialog::cmbBGColor_Change);
    connect(Label9, &ColorSwatch::clicked, this, &PagePropertiesDialog::Label9_Click);
    for (int i = 0; i < 4; ++i) {
        connect(cmbColor[i], &QComboBox::editTextChanged, this, [this, i] { cmbColor_Change(i); });
        connect(lblSelectColor[i], &ColorSwatch::clicked, this, [this, i] { lblSelectColor_Click(i); });
    }
    connect(Command4, &QPushButton::clicked, this, &PagePropertiesDialog::Command4_Click);
    return page;
}

QWidget* PagePropertiesDialog::buildBackgroundPage()
{
    auto* page = new QWidget(this);
    auto* frame = named(new QGroupBox(u"Enter image filename for background:"_s, page), u"Frame4"_s);
    Text9 = named(new QLineEdit(frame), u"Text9"_s);
    Text9->setToolTip(u"This is the image to be used as the Web page background"_s);
    Command6 = named(new QToolButton(frame), u"Command6"_s);
    Command6->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Command6->setToolTip(u"Browse for image..."_s);
    Command6->setAccessibleName(u"Browse"_s);
    Check1 = named(new QCheckBox(u"Make background image a fixed watermark (Internet Explorer only)"_s, frame), u"Check1"_s);
    Check1->setToolTip(u"This sets the background image to be nonscrollable"_s);

    Picture1 = named(new QLabel, u"Picture1"_s);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* previewArea = named(new QScrollArea(frame), u"PreviewArea"_s);
    backgroundPreview_ = previewArea;
    previewArea->setWidget(Picture1);
    previewArea->setWidgetResizable(false);
    previewArea->setMinimumHeight(110);

    auto* row = new QHBoxLayout;
    row->addWidget(Text9, 1);
    row->addWidget(Command6);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(row);
    frameLayout->addWidget(Check1);
    frameLayout->addWidget(new QLabel(u"Preview"_s, frame));
    frameLayout->addWidget(previewArea, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);

    connect(Command6, &QToolButton::clicked, this, &PagePropertiesDialog::Command6_Click);
    return page;
}

QWidget* PagePropertiesDialog::buildMarginsPage()
{
    auto* page = new QWidget(this);
    auto* intro = new QLabel(u"Enter the margin size (in pixels) measured from the top and left side of the browser window."_s, page);
    intro->setWordWrap(true);
    Text12 = named(new QLineEdit(page), u"Text12"_s);
    Text12->setToolTip(u"This is the size of the Web page left margin, specified in pixels"_s);
    Text13 = named(new QLineEdit(page), u"Text13"_s);
    Text13->setToolTip(u"This is the size of the Web page top margin, specified in pixels"_s);
    UpDown1 = named(new UpDown(Text12, 0, 500, page), u"UpDown1"_s);
    UpDown2 = named(new UpDown(Text13, 0, 500, page), u"UpDown2"_s);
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
    grid->addWidget(caption(u"Left Margin (specified in pixels):"_s, Text12), 0, 0);
    grid->addLayout(cell(Text12, UpDown1), 0, 1);
    grid->addWidget(caption(u"Top Margin (specified in pixels):"_s, Text13), 1, 0);
    grid->addLayout(cell(Text13, UpDown2), 1, 1);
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
    auto* page = new QWidget(this);
    auto* intro = new QLabel(u"Click here to set your Web page's META information.  This includes your Web page description, "
                             "keywords and splash screen effects:"_s, page);
    intro->setWordWrap(true);
    Command3 = named(new QPushButton(u"Specify &Meta Tags..."_s, page), u"Command3"_s);
    Command3->setToolTip(u"Click here to specify Meta Tags for your Web page"_s);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addSpacing(8);
    layout->addWidget(Command3, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(Command3, &QPushButton::clicked, this, &PagePropertiesDialog::Command3_Click);
    return page;
}

QWidget* PagePropertiesDialog::buildFilePage()
{
    auto* page = new QWidget(this);
    Picture5 = named(new QLabel(page), u"Picture5"_s);
    Picture5->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
    Picture5->setAlignment(Qt::AlignTop);
    auto label = [page](const QString& name, const QString& text) {
        auto* value = named(new QLabel(text, page), name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return value;
    };
    lblPropName = label(u"lblPropName"_s, InfoCaptions::Name);
    lblPropType = label(u"lblPropType"_s, InfoCaptions::Type);
    lblPropSize = label(u"lblPropSize"_s, InfoCaptions::Size);
    lblPropModify = label(u"lblPropModify"_s, InfoCaptions::Modified);
    lblPropTitle = label(u"lblPropTitle"_s, InfoCaptions::Title);
    lblPropTotal = label(u"lblPropTotal"_s, InfoCaptions::Total);
    lblProp288 = label(u"lblProp288"_s, InfoCaptions::Time);
    lblPropName->setWordWrap(true);
    lblPropTitle->setWordWrap(true);
    auto* lines = new QVBoxLayout;
    for (QLabel* line : {lblPropName, lblPropType, lblPropSize, lblPropModify, lblPropTitle, lblPropTotal, lblProp288})
        lines->addWidget(line);
    lines->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(Picture5, 0, Qt::AlignTop);
    layout->addSpacing(8);
    layout->addLayout(lines, 1);
    return page;
}

QWidget* PagePropertiesDialog::buildBottomStrip()
{
    Picture3 = named(new QWidget(this), u"Picture3"_s);
    Check2 = named(new QCheckBox(u"Don't show this when starting a new document"_s, Picture3), u"Check2"_s);
    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    Command2 = named(row.ok, u"Command2"_s);
    Command1 = named(row.cancel, u"Command1"_s);
    Command5 = named(row.help, u"Command5"_s);
    Command5->setToolTip(u"Click for help..."_s);
    auto* layout = new QHBoxLayout(Picture3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Check2);
    layout->addLayout(row.layout, 1);
    // Cancel collapses the selection in done(), however the dialog is rejected.
    connect(Command2, &QPushButton::clicked, this, &PagePropertiesDialog::Command2_Click);
    return Picture3;
}

// ---- opening ---------------------------------------------------------------

void PagePropertiesDialog::Open(const QVariant& tagText)
{
    PagePropertiesDialog dialog(HostChrome().MainWidget());
    dialog.Form_Load();
    if (tagText.isValid() && !tagText.toString().isEmpty())
        dialog.FillFromTag(tagText.toString());
    Ui::ExecDialog(dialog);
    shared.EditTagMode = 0;
    FocusActiveDocument();
}

void PagePropertiesDialog::Form_Load()
{
    FilePropertiesDone = false;
    // Lines prepared for another opening never reach this page.
    shared.MetaDescriptionTag.clear();
    shared.MetaKeywordsTag.clear();
    shared.MetaRefreshTag.clear();
    // The box is ticked when new documents do not open this dialog.
    Check2->setChecked(prefs.ShowPageProps == 0);

    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box)
        return;
    if (box->TextLength() == 0)
        box->setText(PageSkeleton(prefs.TagCase == 1, shared.BodyTagText, Now()));
    if (shared.CreatingNewDocument == 1)
        return;

    const PageReading page = ReadPage(box->Text());
    if (page.title)
        Text5->setText(*page.title);
    // The skeleton's title is selected, so that typing replaces it.
    titleSelected_ = Text5->text() == kSkeletonTitle;
    if (titleSelected_)
        Text5->selectAll();
    // A text without a BODY start tag: its title alone is read.
    if (!page.hasBody)
        return;
    shared.EditTagMode = 1;
    TagText = page.attributeText;
    box->setSelStart(static_cast<int>(page.attributesStart));
    box->setSelLength(static_cast<int>(page.tagEnd + 1 - page.attributesStart));
    bodySelected_ = true;

    const BodyFields fields = ReadBodyAttributes(TagText);
    // What the reader left: the attributes this dialog does not show.
    TagText = fields.rest;
    showBodyFields(fields);
    ExtraBodyAttributes = fields.extraAttributes;
}

void PagePropertiesDialog::FillFromTag(const QString& tagText)
{
    showBodyFields(ReadEditedBodyTag(tagText));
}

void PagePropertiesDialog::showBodyFields(const BodyFields& fields)
{
    setColorFields(fields.bgColor, fields.text, fields.link, fields.vlink, fields.alink);
    Text12->setText(fields.leftMargin);
    Text13->setText(fields.topMargin);
    Text9->setText(fields.background);
    if (fields.fixedBackground)
        Check1->setChecked(true);
}

void PagePropertiesDialog::setColorFields(const QString& background, const QString& text, const QString& link, const QString& vlink,
                             const QString& alink)
{
    cmbBGColor->setEditText(background);
    const QString values[4] = {text, link, vlink, alink};
    for (int i = 0; i < 4; ++i)
        cmbColor[i]->setEditText(values[i]);
}

void PagePropertiesDialog::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // The first focus of a shown dialog selects a text box whole; the title
    // box keeps the selection the page gave it.
    if (visible && !shown_) {
        shown_ = true;
        if (titleSelected_)
            Text5->selectAll();
        else
            Text5->deselect();
    }
}

// ---- tabs ------------------------------------------------------------------

void PagePropertiesDialog::TabStrip1_Click(int index)
{
    switch (index) {
    case 0: Text5->setFocus(); break;
    case 1: cmbBGColor->setFocus(); break;
    case 2: Text9->setFocus(); break;
    case 3: Text12->setFocus(); break;
    case 4: Command3->setFocus(); break;
    case 5:
        if (!FilePropertiesDone)
            computeFileProperties();
        break;
    default: break;
    }
}

void PagePropertiesDialog::computeFileProperties()
{
    setCursor(Qt::WaitCursor);
    const PageFileInfo info = ComputePageFileInfo(HostDocuments().ActiveCaption());
    unsetCursor();
    if (!info.unreadablePage.isEmpty())
        Ui::MsgBox(u"Can't open file: "_s + info.unreadablePage);
    Picture5->setVisible(info.showIcon);
    lblPropType->setText(info.type);
    lblPropName->setText(info.name);
    lblPropTitle->setText(info.title);
    lblPropSize->setText(info.size);
    lblPropModify->setText(info.modified);
    lblPropTotal->setText(info.total);
    lblProp288->setText(info.time);
    FilePropertiesDone = true;
}

// ---- colour fields ---------------------------------------------------------

void PagePropertiesDialog::showBackgroundColor(const QColor& color)
{
    Label9->setColor(color);
    setPaletteColor(lblPreviewBkg, QPalette::Window, color);
    for (QLabel* sample : lblPreviewColor)
        setPaletteColor(sample, QPalette::Window, color);
}

void PagePropertiesDialog::showFieldColor(int index, const QColor& color)
{
    lblSelectColor[index]->setColor(color);
    setPaletteColor(lblPreviewColor[index], QPalette::WindowText, color);
}

void PagePropertiesDialog::cmbBGColor_Change()
{
    const ColorFieldState state = ColorFieldChange(cmbBGColor->currentText());
    markup_[0] = state.markup;
    showBackgroundColor(state.color);
}

void PagePropertiesDialog::cmbColor_Change(int index)
{
    const ColorFieldState state = ColorFieldChange(cmbColor[index]->currentText());
    markup_[index + 1] = state.markup;
    showFieldColor(index, state.color);
}

std::optional<QColor> PagePropertiesDialog::BGSelectColor(const QColor& start)
{
    return PickColor(start);
}

void PagePropertiesDialog::Label9_Click()
{
    if (const std::optional<QColor> picked = BGSelectColor(Label9->color())) {
        cmbBGColor->setEditText(PickedColorText(ColorToHTMLHex(*picked), prefs.TagCase == 1));
        markup_[0] = u'#' + cmbBGColor->currentText();
        showBackgroundColor(*picked);
    }
    Label9->setCaption(QString());
}

void PagePropertiesDialog::lblSelectColor_Click(int index)
{
    if (const std::optional<QColor> picked = BGSelectColor(lblSelectColor[index]->color())) {
        cmbColor[index]->setEditText(PickedColorText(ColorToHTMLHex(*picked), prefs.TagCase == 1));
        markup_[index + 1] = u'#' + cmbColor[index]->currentText();
        showFieldColor(index, *picked);
    }
    lblSelectColor[index]->setCaption(QString());
}
