#include "styles/StyleBuilderDialog.h"

#include "core/ColorBox.h"
#include "core/ColorSwatch.h"

#include "core/FilePicker.h"
#include "core/Colors.h"
#include "core/CommonDialog.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "editor/DocumentFiles.h"
#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"
#include "styles/StyleList.h"
#include "styles/StyleMarkup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace WidgetBuilders;

namespace {
const QString kNext = QStringLiteral("&Next >>");
const QString kPrevious = QStringLiteral("<< &Previous");

QComboBox* makeUnitCombo(QWidget* parent, const char* name)
{
    QComboBox* combo = editableList(parent, name);
    combo->setFixedWidth(64);
    return combo;
}

// Widgets side by side on one row: the first one takes the spare width, or
// (short) each keeps its own width and the row is filled up on the right.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets, bool shortFields = false)
{
    auto* pair = new QWidget(parent);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    bool first = true;
    for (QWidget* widget : widgets) {
        layout->addWidget(widget, first && !shortFields ? 1 : 0);
        first = false;
    }
    if (shortFields)
        layout->addStretch(1);
    return pair;
}

// A value that is a number or a short word: a field of its own width.
template <typename Field>
Field* narrow(Field* field, int width = 96)
{
    field->setFixedWidth(width);
    return field;
}

// The swatch beside a colour box: a framed, clickable field.
void setupSwatch(ColorSwatch* swatch)
{
    swatch->setFrameShape(QFrame::Box);
    swatch->setFixedSize(64, 22);
    swatch->setAutoFillBackground(true);
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->setToolTip(QStringLiteral("Click here to choose a colour"));
}

// A page of the tab strip: one frame holding a two-column form.
QGridLayout* framedForm(QWidget* page, const QString& title)
{
    auto* outer = new QVBoxLayout(page);
    auto* frame = new QGroupBox(title, page);
    outer->addWidget(frame);
    outer->addStretch(1);
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(6);
    return grid;
}

// A colour box takes at most six characters as typed; a longer value read
// from a rule still shows whole.
void setColorText(QLineEdit* box, const QString& text)
{
    MakeColorBox(box, std::max<int>(6, static_cast<int>(ColorBoxText(text).size())));
    box->setText(text);
}

void setComboText(QComboBox* combo, const QString& text)
{
    combo->setEditText(text);
}
} // namespace

const QStringList& StyleBuilderDialog::HTMLElementNames()
{
    // The headings stand as H1 to H6: a rule for each level is what a page can use.
    static const QStringList names = QStringLiteral(
        "A A:active A:hover A:link A:visited ACRONYM ADDRESS APPLET AREA B BASE BASEFONT BGSOUND BIG BLOCKQUOTE BODY BR "
        "BUTTON CAPTION CENTER CITE CODE COL COLGROUP COMMENT CUSTOM DD DEL DFN DIR DIV DL DT EM EMBED FIELDSET FONT "
        "FORM FRAME FRAMESET H1 H2 H3 H4 H5 H6 HEAD HR HTML I IFRAME IMG INPUT INS ISINDEX KBD LABEL LEGEND LI LINK "
        "LISTING MAP MARQUEE MENU META NOBR NOFRAMES NOSCRIPT OBJECT OL OPTGROUP OPTION P PARAM PLAINTEXT PRE Q RT RUBY "
        "S SAMP SCRIPT SELECT SMALL SPAN STRIKE STRONG STYLE SUB SUP TABLE TBODY TD TEXTAREA TFOOT TH THEAD TITLE TR TT "
        "U UL VAR WBR XML XMP").split(u' ');
    return names;
}

StyleBuilderDialog::StyleBuilderDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCSS"));
    setWindowTitle(QStringLiteral("Cascading Style Sheet Wizard"));

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    buildSelectorPage();
    TabStrip1 = new QTabWidget(pages);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setUsesScrollButtons(false);   // every tab's caption shows
    const char* const tabs[] = {" Text Style ", " Text Layout ", " Background ", " Positioning ", " Preview "};
    for (int i = 0; i < 5; ++i) {
        Picture1[i] = new QWidget(TabStrip1);
        Picture1[i]->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        TabStrip1->addTab(Picture1[i], QLatin1String(tabs[i]));
    }
    buildTextStylePage();
    buildTextLayoutPage();
    buildBackgroundPage();
    buildPositioningPage();
    buildPreviewPage();
    pages->addWidget(picAddCSS);
    pages->addWidget(TabStrip1);
    // Until a mode brings the selector page forward, the property pages show.
    pages->setCurrentWidget(TabStrip1);
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] { TabStrip1_Click(); });

    picButtons = new QWidget(this);
    picButtons->setObjectName(QStringLiteral("picButtons"));
    DialogButtonRow row = MakeDialogButtonRow(this, 56, QStringLiteral("&OK"), QStringLiteral("&Cancel"), QStringLiteral("&Help"));
    cmdOK = row.ok;
    cmdCancel2 = row.cancel;
    cmdCancel2->setObjectName(QStringLiteral("cmdCancel2"));
    cmdHelp = row.help;
    cmdHelp->setToolTip(QStringLiteral("Click here for help"));
    cmdNextPrevious = new QPushButton(kNext, picButtons);
    cmdNextPrevious->setObjectName(QStringLiteral("cmdNextPrevious"));
    cmdNextPrevious->setMinimumWidth(88);
    // Next or Previous before OK, Cancel and Help, which stand together as in every dialog.
    row.layout->insertWidget(1, cmdNextPrevious);
    row.layout->setContentsMargins(0, 0, 0, 0);
    picButtons->setLayout(row.layout);
    // Tab reaches the buttons as they stand: Next or Previous, OK, Cancel, Help.
    setTabOrder(cmdNextPrevious, cmdOK);
    setTabOrder(cmdOK, cmdCancel2);
    setTabOrder(cmdCancel2, cmdHelp);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdNextPrevious, &QPushButton::clicked, this, [this] { cmdNextPrevious_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addWidget(picButtons);
    const QSize size = QSize(6450 / kTwipsPerPixel, 5355 / kTwipsPerPixel).expandedTo(minimumSizeHint());
    resize(size);
}

void StyleBuilderDialog::buildSelectorPage()
{
    picAddCSS = new QWidget(pages);
    picAddCSS->setObjectName(QStringLiteral("picAddCSS"));
    auto* layout = new QVBoxLayout(picAddCSS);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* band = MakeHeadingBand(
        picAddCSS, QStringLiteral("Create a Style"),
        QStringLiteral("Create a style for an existing HTML tag by selecting from the list below or create a custom style.  "
                       "Click the \"Next >>\" button after specifying the style name."),
        &lblHeading, &lblHeadingText);
    band->setObjectName(QStringLiteral("lblHeadingBkg"));
    layout->addWidget(band);

    auto* body = new QGridLayout;
    body->setContentsMargins(12, 6, 12, 0);
    body->setHorizontalSpacing(16);
    layout->addLayout(body, 1);
    auto* kinds = new QButtonGroup(picAddCSS);
    const char* const kindCaptions[] = {"HTML element", "Custom"};
    for (int i = 0; i < 2; ++i) {
        optCSSElementType[i] = new QRadioButton(QLatin1String(kindCaptions[i]), picAddCSS);
        optCSSElementType[i]->setObjectName(QStringLiteral("optCSSElementType(%1)").arg(i));
        kinds->addButton(optCSSElementType[i], i);
        connect(optCSSElementType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optCSSElementType_Click(i);
        });
    }
    lstHTMLElements = new QListWidget(picAddCSS);
    lstHTMLElements->setObjectName(QStringLiteral("lstHTMLElements"));
    WidgetBuilders::noFocusMarkWithoutAChoice(lstHTMLElements);
    txtCSSElementName = box(picAddCSS, "txtCSSElementName");
    fraType = new QGroupBox(QStringLiteral("Type"), picAddCSS);
    fraType->setObjectName(QStringLiteral("fraType"));
    auto* typeLayout = new QHBoxLayout(fraType);
    const char* const typeCaptions[] = {"Class", "ID"};
    for (int i = 0; i < 2; ++i) {
        optCSStype[i] = new QRadioButton(QLatin1String(typeCaptions[i]), fraType);
        optCSStype[i]->setObjectName(QStringLiteral("optCSStype(%1)").arg(i));
        typeLayout->addWidget(optCSStype[i]);
    }
    typeLayout->addStretch(1);
    optCSStype[0]->setChecked(true);

    body->addWidget(optCSSElementType[0], 0, 0);
    body->addWidget(lstHTMLElements, 1, 0, 4, 1);
    body->addWidget(optCSSElementType[1], 0, 1);
    body->addWidget(caption(QStringLiteral("Name:"), txtCSSElementName), 1, 1);
    body->addWidget(txtCSSElementName, 2, 1);
    body->addWidget(fraType, 3, 1);
    body->setRowStretch(4, 1);
    body->setColumnStretch(0, 1);
    body->setColumnStretch(1, 1);
}

void StyleBuilderDialog::buildTextStylePage()
{
    QWidget* page = Picture1[0];
    QGridLayout* grid = framedForm(page, QStringLiteral("Formatting"));
    cmbFont = editableList(page, "cmbFont");
    cmdMoreFonts = new QPushButton(QStringLiteral("more"), page);
    cmdMoreFonts->setObjectName(QStringLiteral("cmdMoreFonts"));
    cmdMoreFonts->setFixedWidth(64);
    connect(cmdMoreFonts, &QPushButton::clicked, this, [this] { cmdMoreFonts_Click(); });
    cmbFontSize = editableList(page, "cmbFontSize");
    cmbFontSizeUnits = makeUnitCombo(page, "cmbFontSizeUnits");
    txtFontColor = box(page, "txtFontColor");
    MakeColorBox(txtFontColor);
    Label10 = new ColorSwatch(QStringLiteral("Select"), page);
    Label10->setObjectName(QStringLiteral("Label10"));
    connect(Label10, &ColorSwatch::clicked, this, [this] { pickColor(txtFontColor, Label10); });
    cmbFontCase = editableList(page, "cmbFontCase");
    chkBold = new QCheckBox(QStringLiteral("Bold"), page);
    chkBold->setObjectName(QStringLiteral("chkBold"));
    chkItalic = new QCheckBox(QStringLiteral("Italic"), page);
    chkItalic->setObjectName(QStringLiteral("chkItalic"));
    chkSmallCaps = new QCheckBox(QStringLiteral("Small Caps"), page);
    chkSmallCaps->setObjectName(QStringLiteral("chkSmallCaps"));
    const char* const lines[] = {"Underline", "Overline", "Strikethrough"};
    for (int i = 0; i < 3; ++i) {
        chkUnderline[i] = new QCheckBox(QLatin1String(lines[i]), page);
        chkUnderline[i]->setObjectName(QStringLiteral("chkUnderline(%1)").arg(i));
    }

    grid->addWidget(caption(QStringLiteral("Font:"), cmbFont), 0, 0);
    grid->addWidget(row(page, {cmbFont, cmdMoreFonts}), 0, 1);
    grid->addWidget(caption(QStringLiteral("Text Size:"), cmbFontSize), 1, 0);
    grid->addWidget(row(page, {narrow(cmbFontSize), cmbFontSizeUnits}, true), 1, 1);
    grid->addWidget(caption(QStringLiteral("Text Color:"), txtFontColor), 2, 0);
    setupSwatch(Label10);
    grid->addWidget(row(page, {narrow(txtFontColor), Label10}, true), 2, 1);
    grid->addWidget(caption(QStringLiteral("Case:"), cmbFontCase), 3, 0);
    grid->addWidget(row(page, {narrow(cmbFontCase, 168)}, true), 3, 1);
    auto* effects = new QGridLayout;
    effects->addWidget(chkBold, 0, 0);
    effects->addWidget(chkItalic, 0, 1);
    effects->addWidget(chkSmallCaps, 0, 2);
    for (int i = 0; i < 3; ++i)
        effects->addWidget(chkUnderline[i], 1, i);
    grid->addWidget(new QLabel(QStringLiteral("Effects:"), page), 4, 0, Qt::AlignTop);
    grid->addLayout(effects, 4, 1);
}

void StyleBuilderDialog::buildTextLayoutPage()
{
    QWidget* page = Picture1[1];
    QGridLayout* grid = framedForm(page, QStringLiteral("Layout"));
    cmbVertAlign = editableList(page, "cmbVertAlign");
    cmbHorizAlign = editableList(page, "cmbHorizAlign");
    txtIndent = box(page, "txtIndent");
    cmbIndentUnits = makeUnitCombo(page, "cmbIndentUnits");
    cmbLetterSpacing = editableList(page, "cmbLetterSpacing");
    cmbLetterSpacingUnits = makeUnitCombo(page, "cmbLetterSpacingUnits");
    cmbLineHeight = editableList(page, "cmbLineHeight");
    cmbLineHeightUnits = makeUnitCombo(page, "cmbLineHeightUnits");
    grid->addWidget(caption(QStringLiteral("Vertical Alignment:"), cmbVertAlign), 0, 0);
    grid->addWidget(row(page, {narrow(cmbVertAlign, 168)}, true), 0, 1);
    grid->addWidget(caption(QStringLiteral("Horizontal Alignment:"), cmbHorizAlign), 1, 0);
    grid->addWidget(row(page, {narrow(cmbHorizAlign, 168)}, true), 1, 1);
    grid->addWidget(caption(QStringLiteral("Indent:"), txtIndent), 2, 0);
    grid->addWidget(row(page, {narrow(txtIndent), cmbIndentUnits}, true), 2, 1);
    grid->addWidget(caption(QStringLiteral("Letter Spacing:"), cmbLetterSpacing), 3, 0);
    grid->addWidget(row(page, {narrow(cmbLetterSpacing), cmbLetterSpacingUnits}, true), 3, 1);
    grid->addWidget(caption(QStringLiteral("Line Height:"), cmbLineHeight), 4, 0);
    grid->addWidget(row(page, {narrow(cmbLineHeight), cmbLineHeightUnits}, true), 4, 1);
}

void StyleBuilderDialog::buildBackgroundPage()
{
    QWidget* page = Picture1[2];
    QGridLayout* grid = framedForm(page, QStringLiteral("Background properties"));
    txtBGColor = box(page, "txtBGColor");
    MakeColorBox(txtBGColor);
    Label14 = new ColorSwatch(QStringLiteral("Select"), page);
    Label14->setObjectName(QStringLiteral("Label14"));
    setupSwatch(Label14);
    connect(Label14, &ColorSwatch::clicked, this, [this] { pickColor(txtBGColor, Label14); });
    txtBGImage = box(page, "txtBGImage");
    cmdBrowse = new QToolButton(page);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdBrowse->setToolTip(QStringLiteral("Click here to browse for background image"));
    connect(cmdBrowse, &QToolButton::clicked, this, [this] { cmdBrowse_Click(); });
    cmbBGImageTile = editableList(page, "cmbBGImageTile");
    cmbBGImageTile->setEnabled(false);
    connect(txtBGImage, &QLineEdit::textChanged, cmbBGImageTile, [this] { cmbBGImageTile->setEnabled(true); });
    grid->addWidget(caption(QStringLiteral("Background Color:"), txtBGColor), 0, 0);
    grid->addWidget(row(page, {narrow(txtBGColor), Label14}, true), 0, 1);
    grid->addWidget(caption(QStringLiteral("Background Image:"), txtBGImage), 1, 0);
    grid->addWidget(row(page, {txtBGImage, cmdBrowse}), 1, 1);
    grid->addWidget(caption(QStringLiteral("Tile the background image:"), cmbBGImageTile), 2, 0);
    grid->addWidget(row(page, {narrow(cmbBGImageTile, 168)}, true), 2, 1);
}

void StyleBuilderDialog::buildPositioningPage()
{
    QWidget* page = Picture1[3];
    QGridLayout* grid = framedForm(page, QStringLiteral("Positioning"));
    txtWidth = box(page, "txtWidth");
    cmbWidthUnits = makeUnitCombo(page, "cmbWidthUnits");
    txtHeight = box(page, "txtHeight");
    cmbHeightUnits = makeUnitCombo(page, "cmbHeightUnits");
    txtLeft = box(page, "txtLeft");
    cmbLeftUnits = makeUnitCombo(page, "cmbLeftUnits");
    txtTop = box(page, "txtTop");
    cmbTopUnits = makeUnitCombo(page, "cmbTopUnits");
    cmbPosition = editableList(page, "cmbPosition");
    cmbVisibility = editableList(page, "cmbVisibility");
    cmbZIndex = editableList(page, "cmbZIndex");
    const std::pair<const char*, QWidget*> rows[] = {
        {"Width:", row(page, {narrow(txtWidth), cmbWidthUnits}, true)},
        {"Height:", row(page, {narrow(txtHeight), cmbHeightUnits}, true)},
        {"Left:", row(page, {narrow(txtLeft), cmbLeftUnits}, true)},
        {"Top:", row(page, {narrow(txtTop), cmbTopUnits}, true)},
        {"Position:", row(page, {narrow(cmbPosition, 168)}, true)},
        {"Visibility:", row(page, {narrow(cmbVisibility, 168)}, true)},
        {"Z-index:", row(page, {narrow(cmbZIndex)}, true)},
    };
    QWidget* const buddies[] = {txtWidth, txtHeight, txtLeft, txtTop, cmbPosition, cmbVisibility, cmbZIndex};
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(caption(QLatin1String(rows[i].first), buddies[i]), i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
}

void StyleBuilderDialog::buildPreviewPage()
{
    QWidget* page = Picture1[4];
    auto* outer = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Preview"), page);
    outer->addWidget(frame);
    outer->addStretch(1);
    auto* layout = new QVBoxLayout(frame);
    auto* text = new QLabel(QStringLiteral("Press the button below to preview the style you have created."), frame);
    text->setWordWrap(true);
    layout->addWidget(text);
    cmdPreview = new QPushButton(QStringLiteral("Preview..."), frame);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview->setMinimumWidth(88);
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    layout->addWidget(cmdPreview, 0, Qt::AlignLeft);
}

void StyleBuilderDialog::fillLists()
{
    auto fill = [](QComboBox* combo, const QStringList& items, const QString& text = QString()) {
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    };
    QStringList fonts = {QStringLiteral("Terminal"), QStringLiteral("MS Serif"), QStringLiteral("MS Sans Serif"),
                         QStringLiteral("Courier"), QStringLiteral("Symbol"), QStringLiteral("Modern"),
                         QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman"),
                         QStringLiteral("Wingdings")};
    std::sort(fonts.begin(), fonts.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    fill(cmbFont, fonts);
    for (QComboBox* units : {cmbFontSizeUnits, cmbLineHeightUnits, cmbLetterSpacingUnits})
        fill(units, StyleUnits(), QStringLiteral("pt"));
    for (QComboBox* units : {cmbIndentUnits, cmbWidthUnits, cmbHeightUnits, cmbLeftUnits, cmbTopUnits})
        fill(units, StyleUnits(), QStringLiteral("px"));
    const QStringList sizes = QStringLiteral("4 5 6 7 8 9 10 11 12 14 16 18 20 24 28 32 48").split(u' ');
    QStringList spacings, zIndexes;
    for (int i = -5; i <= 10; ++i)
        spacings << QString::number(i);
    for (int i = 1; i <= 10; ++i)
        zIndexes << QString::number(i);
    fill(cmbFontSize, sizes);
    fill(cmbBGImageTile, {QStringLiteral("none"), QStringLiteral("horizontally"), QStringLiteral("vertically"),
                          QStringLiteral("in both directions")});
    fill(cmbVertAlign, {QStringLiteral("normal"), QStringLiteral("subscript"), QStringLiteral("superscript")});
    fill(cmbHorizAlign, {QStringLiteral("normal"), QStringLiteral("left"), QStringLiteral("right"),
                         QStringLiteral("center"), QStringLiteral("justify")});
    fill(cmbFontCase, {QStringLiteral("normal"), QStringLiteral("capitalize"), QStringLiteral("uppercase"),
                       QStringLiteral("lowercase")});
    fill(cmbLetterSpacing, spacings);
    fill(cmbLineHeight, sizes);
    fill(cmbPosition, {QStringLiteral("absolute"), QStringLiteral("relative"), QStringLiteral("static")});
    fill(cmbVisibility, {QStringLiteral("visible"), QStringLiteral("hidden"), QStringLiteral("inherit")});
    fill(cmbZIndex, zIndexes);
}

void StyleBuilderDialog::SetCSSmode(int mode)
{
    CSSMode = mode;
    switch (mode) {
    case 1:
    case 5:
        optCSSElementType[0]->setChecked(true);
        cmdOK->hide();
        pages->setCurrentWidget(picAddCSS);
        setWindowTitle(QStringLiteral("Add Style"));
        setProperty("HelpContextID", 56);
        lstHTMLElements->clear();
        lstHTMLElements->addItems(HTMLElementNames());
        initialFocus_ = lstHTMLElements;
        break;
    case 2:
        cmdOK->show();
        cmdNextPrevious->hide();
        setWindowTitle(QStringLiteral("Editing Style: ") + SelectedStyleName(lstStyles_));
        setProperty("HelpContextID", 56);
        break;
    case 4:
        cmdNextPrevious->hide();
        setWindowTitle(QStringLiteral("Insert Inline Style"));
        setProperty("HelpContextID", 57);
        break;
    default:
        break;
    }
    fillLists();
    if (pages->currentWidget() == TabStrip1)
        initialFocus_ = cmbFont;
}

void StyleBuilderDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (initialFocus_)
        initialFocus_->setFocus();
    initialFocus_ = nullptr;
}

void StyleBuilderDialog::focusFirstField()
{
    QWidget* const first[] = {cmbFont, cmbVertAlign, txtBGColor, txtWidth, nullptr};
    const int tab = TabStrip1->currentIndex();
    if (tab >= 0 && tab < 5 && first[tab])
        first[tab]->setFocus();
}

void StyleBuilderDialog::TabStrip1_Click()
{
    focusFirstField();
}

void StyleBuilderDialog::optCSSElementType_Click(int index)
{
    const bool element = index == 0;
    lstHTMLElements->setEnabled(element);
    txtCSSElementName->setEnabled(!element);
    optCSStype[0]->setEnabled(!element);
    optCSStype[1]->setEnabled(!element);
    if (!element)
        txtCSSElementName->setFocus();
}

void StyleBuilderDialog::cmdNextPrevious_Click()
{
    if (cmdNextPrevious->text() == kNext) {
        if (optCSSElementType[0]->isChecked() && lstHTMLElements->selectedItems().isEmpty()) {
            Ui::MsgBox(QStringLiteral("Please select an HTML element from the list below."));
            return;
        }
        if (optCSSElementType[1]->isChecked() && txtCSSElementName->text().isEmpty()) {
            Ui::MsgBox(QStringLiteral("Please enter the name of the CSS style in the text box below."));
            txtCSSElementName->setFocus();
            return;
        }
        pages->setCurrentWidget(TabStrip1);
        cmdOK->show();
        cmdNextPrevious->setText(kPrevious);
        focusFirstField();
    } else {
        pages->setCurrentWidget(picAddCSS);
        cmdNextPrevious->setText(kNext);
        cmdOK->hide();
    }
}

void StyleBuilderDialog::pickColor(QLineEdit* box, ColorSwatch* swatch)
{
    if (const std::optional<QColor> picked = PickColorFor(swatch)) {
        const QString hex = prefs.TagCase == 1 ? ColorToHTMLHex(*picked) : ColorToHTMLHex(*picked).toLower();
        setColorText(box, hex);
        box->setFocus();
    }
    swatch->setCaption(QString());
}

void StyleBuilderDialog::cmdMoreFonts_Click()
{
    CommonDialog& dialog = MainCommonDialog();
    dialog.Flags = CommonDialog::CF_SCREENFONTS;
    dialog.CancelError = true;
    if (dialog.ShowFont())
        cmbFont->setEditText(dialog.FontName);
}

void StyleBuilderDialog::cmdBrowse_Click()
{
    FilePicker file;
    // A cancelled dialog leaves the box and the image folder as they were.
    const QString link = BrowseForRelativeFile(FilePicker::Images, &file);
    if (link.isEmpty())
        return;
    txtBGImage->setText(link);
    txtBGImage->setFocus();
    prefs.ImageDirectory = file.Path();
}

StyleFields StyleBuilderDialog::Fields() const
{
    StyleFields f = loaded_;
    f.optCSSElementType = optCSSElementType[0]->isChecked() ? 0 : optCSSElementType[1]->isChecked() ? 1 : -1;
    const QList<QListWidgetItem*> element = lstHTMLElements->selectedItems();
    f.lstHTMLElements = element.isEmpty() ? QString() : element.front()->text();
    f.txtCSSElementName = txtCSSElementName->text();
    f.optCSStype = optCSStype[1]->isChecked() ? 1 : 0;
    f.cmbFont = cmbFont->currentText();
    f.cmbFontSize = cmbFontSize->currentText();
    f.cmbFontSizeUnits = cmbFontSizeUnits->currentText();
    f.txtFontColor = txtFontColor->text();
    f.cmbFontCase = cmbFontCase->currentText();
    f.chkBold = chkBold->isChecked();
    f.chkItalic = chkItalic->isChecked();
    f.chkSmallCaps = chkSmallCaps->isChecked();
    for (int i = 0; i < 3; ++i)
        f.chkUnderline[static_cast<size_t>(i)] = chkUnderline[i]->isChecked();
    f.cmbVertAlign = cmbVertAlign->currentText();
    f.cmbHorizAlign = cmbHorizAlign->currentText();
    f.txtIndent = txtIndent->text();
    f.cmbIndentUnits = cmbIndentUnits->currentText();
    f.cmbLetterSpacing = cmbLetterSpacing->currentText();
    f.cmbLetterSpacingUnits = cmbLetterSpacingUnits->currentText();
    f.cmbLineHeight = cmbLineHeight->currentText();
    f.cmbLineHeightUnits = cmbLineHeightUnits->currentText();
    f.txtBGColor = txtBGColor->text();
    f.txtBGImage = txtBGImage->text();
    f.cmbBGImageTile = cmbBGImageTile->currentText();
    f.txtWidth = txtWidth->text();
    f.cmbWidthUnits = cmbWidthUnits->currentText();
    f.txtHeight = txtHeight->text();
    f.cmbHeightUnits = cmbHeightUnits->currentText();
    f.txtLeft = txtLeft->text();
    f.cmbLeftUnits = cmbLeftUnits->currentText();
    f.txtTop = txtTop->text();
    f.cmbTopUnits = cmbTopUnits->currentText();
    f.cmbPosition = cmbPosition->currentText();
    f.cmbVisibility = cmbVisibility->currentText();
    f.cmbZIndex = cmbZIndex->currentText();
    return f;
}

void StyleBuilderDialog::SetFields(const StyleFields& f)
{
    loaded_ = f;
    setComboText(cmbFont, f.cmbFont);
    setComboText(cmbFontSize, f.cmbFontSize);
    setComboText(cmbFontSizeUnits, f.cmbFontSizeUnits);
    setColorText(txtFontColor, f.txtFontColor);
    setComboText(cmbFontCase, f.cmbFontCase);
    chkBold->setChecked(f.chkBold);
    chkItalic->setChecked(f.chkItalic);
    chkSmallCaps->setChecked(f.chkSmallCaps);
    for (int i = 0; i < 3; ++i)
        chkUnderline[i]->setChecked(f.chkUnderline[static_cast<size_t>(i)]);
    setComboText(cmbVertAlign, f.cmbVertAlign);
    setComboText(cmbHorizAlign, f.cmbHorizAlign);
    txtIndent->setText(f.txtIndent);
    setComboText(cmbIndentUnits, f.cmbIndentUnits);
    setComboText(cmbLetterSpacing, f.cmbLetterSpacing);
    setComboText(cmbLetterSpacingUnits, f.cmbLetterSpacingUnits);
    setComboText(cmbLineHeight, f.cmbLineHeight);
    setComboText(cmbLineHeightUnits, f.cmbLineHeightUnits);
    setColorText(txtBGColor, f.txtBGColor);
    txtBGImage->setText(f.txtBGImage);
    setComboText(cmbBGImageTile, f.cmbBGImageTile);
    txtWidth->setText(f.txtWidth);
    setComboText(cmbWidthUnits, f.cmbWidthUnits);
    txtHeight->setText(f.txtHeight);
    setComboText(cmbHeightUnits, f.cmbHeightUnits);
    txtLeft->setText(f.txtLeft);
    setComboText(cmbLeftUnits, f.cmbLeftUnits);
    txtTop->setText(f.txtTop);
    setComboText(cmbTopUnits, f.cmbTopUnits);
    setComboText(cmbPosition, f.cmbPosition);
    setComboText(cmbVisibility, f.cmbVisibility);
    setComboText(cmbZIndex, f.cmbZIndex);
}

QString StyleBuilderDialog::BuildStyleDefinition(bool formatted) const
{
    return ::BuildStyleDefinition(Fields(), formatted);
}

QString StyleBuilderDialog::GetStyleName() const
{
    return ::GetStyleName(Fields());
}

void StyleBuilderDialog::FillFormFields(const StyleRuleCollection& styles)
{
    if (const StyleRule* style = styles.Item(SelectedStyleName(lstStyles_)))
        SetFields(::FillFormFields(*style));
}

void StyleBuilderDialog::FillObject(const QString& name)
{
    if (!PageStyles)
        return;
    if (StyleRule* style = PageStyles->Item(name))
        ::FillObject(Fields(), *style);
}

void StyleBuilderDialog::cmdOK_Click()
{
    switch (CSSMode) {
    case 1:
        WriteStyleToPage(GetStyleName(), BuildStyleDefinition(true), !ActiveDocumentIsStyleSheet(), false);
        break;
    case 2:
        FillObject(SelectedStyleName(lstStyles_));
        break;
    case 4:
        if (TextControl* box = HostDocuments().ActiveTextBox()) {
            const QString before = box->Text().left(box->SelStart());
            box->setSelText(InlineStyleMarkup(BuildStyleDefinition(false), box->SelText(), before));
        }
        break;
    case 5: {
        if (!PageStyles)
            break;
        const QString name = GetStyleName();
        // Names that differ only in letter case are one style.
        StyleRule* existing = PageStyles->Item(name);
        if (existing && existing->Status != StyleRule::Removed) {
            if (Ui::MsgBox(QStringLiteral("A style with this name already exists.  Would you like to overwrite it?"), MbYesNo)
                == MbYes)
                ::FillObject(Fields(), *existing);
            return;   // the dialog stays open after either answer
        }
        if (existing) {
            // A style removed in the manager comes back under its old key.
            ::FillObject(Fields(), *existing);
            CurrentStyle = existing;
        } else {
            StyleRule style;
            style.StyleName = name;
            CurrentStyle = PageStyles->Add(style, name);
            FillObject(name);
        }
        if (lstStyles_)
            AddStyleName(lstStyles_, existing ? existing->StyleName : name);
        break;
    }
    default:
        break;
    }
    accept();
}

void StyleBuilderDialog::cmdPreview_Click()
{
    QString selector;
    if (CSSMode == 1 || CSSMode == 5)
        selector = GetStyleName();
    else if (CSSMode == 2)
        selector = SelectedStyleName(lstStyles_);
    else if (CSSMode == 4)
        selector = QStringLiteral(".test");
    ShowStylePreview(BuilderPreviewPage(selector, BuildStyleDefinition(true)));
}

void ShowStyleBuilder(int mode, QListWidget* managerList)
{
    StyleBuilderDialog dialog(HostChrome().MainWidget());
    dialog.SetStyleList(managerList);
    dialog.SetCSSmode(mode);
    if (mode == 2 && PageStyles)
        dialog.FillFormFields(*PageStyles);
    const int result = Ui::ExecDialog(dialog);
    if (!managerList && result == QDialog::Accepted)
        FocusActiveDocument();
}
