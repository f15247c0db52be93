/*
 * Builds the dialog that composes one CSS rule from form fields. The constructor stacks a selector
 * page (an HTML element or a custom class or ID name) and a five-tab property notebook in a
 * QStackedWidget; the Next/Previous button turns between the two and shows or hides OK.
 * ShowStyleBuilder then calls SetStyleList, then SetCSSmode, which picks the starting page, title,
 * help topic and visible buttons for modes 1, 2, 4 and 5, fills every drop-down list and picks the
 * widget that showEvent focuses; for mode 2 it then loads the selected rule into the fields.
 * Fields and SetFields move every control to and from a StyleFields value, which the free
 * functions turn into a definition, a name or a stored rule. acceptStyle uses that value as the
 * mode requires.
 */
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

namespace {
// turnPage compares the button's caption with kNext to decide which way to turn, so the caption
// set anywhere must be exactly this constant or kPrevious.
const QString kNext = QStringLiteral("&Next >>");
const QString kPrevious = QStringLiteral("<< &Previous");

QComboBox* makeUnitCombo(QWidget* parent, const QString& name)
{
    using namespace WidgetBuilders;
    // A unit picker: an editable list at a fixed 64 pixels, filled later by fillLists.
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
        // Only the first widget of a normal row takes the spare width (stretch 1); in a short row
        // every widget keeps its size hint or fixed width.
        layout->addWidget(widget, first && !shortFields ? 1 : 0);
        first = false;
    }
    // The trailing stretch takes the leftover width, so short fields sit at the left of the row.
    if (shortFields)
        layout->addStretch(1);
    return pair;
}

// A value that is a number or a short word: a field of its own width.
template <typename Field>
Field* narrow(Field* field, int width = 96)
{
    // Fixes the width outright, so the field neither grows nor shrinks with the dialog; 96 pixels
    // unless the caller gives another width.
    field->setFixedWidth(width);
    return field;
}

// The swatch beside a colour box: a framed, clickable field.
void setupSwatch(ColorSwatch* swatch)
{
    // Fixed at 64×22 with its background filled, so the swatch shows as a solid framed block
    // beside its colour box.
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
    // The stretch below the frame keeps the frame at the top of the tab instead of spreading it
    // over the page's height.
    outer->addStretch(1);
    auto* grid = new QGridLayout(frame);
    // Column 0 holds captions at their natural width; column 1 takes the spare width for the
    // fields.
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(6);
    return grid;
}

// A colour box takes at most six characters as typed; a longer value read
// from a rule still shows whole.
void setColorText(QLineEdit* box, const QString& text)
{
    // The length limit is the larger of 6 and the size of ColorBoxText(text). If that gives 9
    // characters, the limit becomes 9 and the value shows whole; shorter values keep the limit of
    // 6.
    MakeColorBox(box, std::max<int>(6, static_cast<int>(ColorBoxText(text).size())));
    box->setText(text);
}

void setComboText(QComboBox* combo, const QString& text)
{
    // Sets only the edit text, not the list index, so a value absent from the list still shows as
    // typed.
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
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Cascading Style Sheet Wizard"));

    pages = new QStackedWidget(this);
    pages->setObjectName(Pages);
    buildSelectorPage();
    propertyTabs = new QTabWidget(pages);
    propertyTabs->setObjectName(PropertyTabs);
    // Scroll buttons off: the tab bar must be wide enough to show all five captions at once.
    propertyTabs->setUsesScrollButtons(false);   // every tab's caption shows
    const char* const tabs[] = {" Text Style ", " Text Layout ", " Background ", " Positioning ", " Preview "};
    // Five tabs: indices 0 to 4 match propertyPages, the build functions below and the first[]
    // table in focusFirstField.
    for (int i = 0; i < 5; ++i) {
        propertyPages[i] = new QWidget(propertyTabs);
        propertyPages[i]->setObjectName(PropertyPage(i));
        propertyTabs->addTab(propertyPages[i], QLatin1String(tabs[i]));
    }
    // Each build function fills the propertyPages entry created just above, so these calls must
    // follow the loop.
    buildTextStylePage();
    buildTextLayoutPage();
    buildBackgroundPage();
    buildPositioningPage();
    buildPreviewPage();
    // The selector page is added first (index 0) and the tabs second (index 1); turnPage switches
    // by widget, not by index.
    pages->addWidget(selectorPage);
    pages->addWidget(propertyTabs);
    // Until a mode brings the selector page forward, the property pages show.
    pages->setCurrentWidget(propertyTabs);
    // Every tab change moves focus to that tab's first field; the Preview tab has none.
    connect(propertyTabs, &QTabWidget::currentChanged, this, [this] { focusFirstField(); });

    buttonRow = new QWidget(this);
    buttonRow->setObjectName(ButtonRow);
    DialogButtonRow row = MakeDialogButtonRow(this, 56, QStringLiteral("&OK"), QStringLiteral("&Cancel"), QStringLiteral("&Help"));
    okButton = row.ok;
    cancelButton = row.cancel;
    // OK, Cancel and Help come from MakeDialogButtonRow. Only Cancel gets an object name here; OK
    // and Help keep whatever the helper gives them.
    cancelButton->setObjectName(CancelButton);
    helpButton = row.help;
    helpButton->setToolTip(QStringLiteral("Click here for help"));
    // Starts as Next; SetCSSmode hides it for modes 2 and 4, and turnPage switches its caption.
    nextPreviousButton = new QPushButton(kNext, buttonRow);
    nextPreviousButton->setObjectName(NextPreviousButton);
    nextPreviousButton->setMinimumWidth(88);
    // Next or Previous before OK, Cancel and Help, which stand together as in every dialog.
    row.layout->insertWidget(1, nextPreviousButton);
    // The row's own margins are dropped so the buttons line up with the page edges of the main
    // layout.
    row.layout->setContentsMargins(0, 0, 0, 0);
    buttonRow->setLayout(row.layout);
    // Tab reaches the buttons as they stand: Next or Previous, OK, Cancel, Help.
    setTabOrder(nextPreviousButton, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, helpButton);
    // OK runs acceptStyle, which closes the dialog itself except when it asks about an existing
    // name.
    connect(okButton, &QPushButton::clicked, this, [this] { acceptStyle(); });
    connect(nextPreviousButton, &QPushButton::clicked, this, [this] { turnPage(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addWidget(buttonRow);
    // The twips-based size is only a start: expandedTo keeps the dialog from opening smaller than
    // its layout needs.
    const QSize size = QSize(6450 / kTwipsPerPixel, 5355 / kTwipsPerPixel).expandedTo(minimumSizeHint());
    resize(size);
}

void StyleBuilderDialog::buildSelectorPage()
{
    using namespace WidgetBuilders;
    selectorPage = new QWidget(pages);
    selectorPage->setObjectName(SelectorPage);
    auto* layout = new QVBoxLayout(selectorPage);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* band = MakeHeadingBand(
        selectorPage, QStringLiteral("Create a Style"),
        QStringLiteral("Create a style for an existing HTML tag by selecting from the list below or create a custom style.  "
                       "Click the \"Next >>\" button after specifying the style name."),
        &headingLabel, &headingTextLabel);
    band->setObjectName(HeadingBand);
    layout->addWidget(band);

    auto* body = new QGridLayout;
    body->setContentsMargins(12, 6, 12, 0);
    body->setHorizontalSpacing(16);
    layout->addLayout(body, 1);
    // The button group makes the two options exclusive and gives them ids 0 (element) and 1
    // (custom).
    auto* kinds = new QButtonGroup(selectorPage);
    const char* const kindCaptions[] = {"HTML element", "Custom"};
    for (int i = 0; i < 2; ++i) {
        selectorKindOptions[i] = new QRadioButton(QLatin1String(kindCaptions[i]), selectorPage);
        selectorKindOptions[i]->setObjectName(SelectorKindOption(i));
        kinds->addButton(selectorKindOptions[i], i);
        // toggled fires for both the option turned on and the one turned off; only the one turned
        // on calls chooseSelectorKind, so it runs once per switch.
        connect(selectorKindOptions[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                chooseSelectorKind(i);
        });
    }
    elementList = new QListWidget(selectorPage);
    elementList->setObjectName(ElementList);
    WidgetBuilders::noFocusMarkWithoutAChoice(elementList);
    customNameBox = box(selectorPage, CustomNameBox);
    customTypeGroup = new QGroupBox(QStringLiteral("Type"), selectorPage);
    customTypeGroup->setObjectName(CustomTypeGroup);
    auto* typeLayout = new QHBoxLayout(customTypeGroup);
    const char* const typeCaptions[] = {"Class", "ID"};
    for (int i = 0; i < 2; ++i) {
        customTypeOptions[i] = new QRadioButton(QLatin1String(typeCaptions[i]), customTypeGroup);
        customTypeOptions[i]->setObjectName(CustomTypeOption(i));
        typeLayout->addWidget(customTypeOptions[i]);
    }
    typeLayout->addStretch(1);
    // Class is checked from the start, so Fields reports customType 0 unless the user picks ID.
    customTypeOptions[0]->setChecked(true);

    body->addWidget(selectorKindOptions[0], 0, 0);
    // The element list spans rows 1 to 4 of the left column, beside the name box and type group on
    // the right.
    body->addWidget(elementList, 1, 0, 4, 1);
    body->addWidget(selectorKindOptions[1], 0, 1);
    body->addWidget(caption(QStringLiteral("Name:"), customNameBox), 1, 1);
    body->addWidget(customNameBox, 2, 1);
    body->addWidget(customTypeGroup, 3, 1);
    // Row 4 takes the spare height, so the right column's controls stay packed at the top.
    body->setRowStretch(4, 1);
    body->setColumnStretch(0, 1);
    body->setColumnStretch(1, 1);
}

void StyleBuilderDialog::buildTextStylePage()
{
    using namespace WidgetBuilders;
    QWidget* page = propertyPages[0];
    QGridLayout* grid = framedForm(page, QStringLiteral("Formatting"));
    fontBox = editableList(page, FontBox);
    moreFontsButton = new QPushButton(QStringLiteral("more"), page);
    moreFontsButton->setObjectName(MoreFontsButton);
    moreFontsButton->setFixedWidth(64);
    connect(moreFontsButton, &QPushButton::clicked, this, [this] { chooseFont(); });
    fontSizeBox = editableList(page, FontSizeBox);
    fontSizeUnitsBox = makeUnitCombo(page, FontSizeUnitsBox);
    fontColorBox = box(page, FontColorBox);
    // The font colour box gets the colour-box rules at their default length; setColorText may
    // widen the limit later for a longer value read from a rule.
    MakeColorBox(fontColorBox);
    fontColorSwatch = new ColorSwatch(QStringLiteral("Select"), page);
    fontColorSwatch->setObjectName(FontColorSwatch);
    // Clicking the swatch opens the colour picker for this box; pickColor writes the chosen colour
    // back into the box.
    connect(fontColorSwatch, &ColorSwatch::clicked, this, [this] { pickColor(fontColorBox, fontColorSwatch); });
    fontCaseBox = editableList(page, FontCaseBox);
    boldCheck = new QCheckBox(QStringLiteral("Bold"), page);
    boldCheck->setObjectName(BoldCheck);
    italicCheck = new QCheckBox(QStringLiteral("Italic"), page);
    italicCheck->setObjectName(ItalicCheck);
    smallCapsCheck = new QCheckBox(QStringLiteral("Small Caps"), page);
    smallCapsCheck->setObjectName(SmallCapsCheck);
    const char* const lines[] = {"Underline", "Overline", "Strikethrough"};
    for (int i = 0; i < 3; ++i) {
        decorationChecks[i] = new QCheckBox(QLatin1String(lines[i]), page);
        decorationChecks[i]->setObjectName(DecorationCheck(i));
    }

    grid->addWidget(caption(QStringLiteral("Font:"), fontBox), 0, 0);
    grid->addWidget(row(page, {fontBox, moreFontsButton}), 0, 1);
    grid->addWidget(caption(QStringLiteral("Text Size:"), fontSizeBox), 1, 0);
    // Size and unit stay at their own widths (96 and 64) in a short row.
    grid->addWidget(row(page, {narrow(fontSizeBox), fontSizeUnitsBox}, true), 1, 1);
    grid->addWidget(caption(QStringLiteral("Text Color:"), fontColorBox), 2, 0);
    setupSwatch(fontColorSwatch);
    grid->addWidget(row(page, {narrow(fontColorBox), fontColorSwatch}, true), 2, 1);
    grid->addWidget(caption(QStringLiteral("Case:"), fontCaseBox), 3, 0);
    // Word choices such as uppercase get 168 pixels, wider than the number fields.
    grid->addWidget(row(page, {narrow(fontCaseBox, 168)}, true), 3, 1);
    auto* effects = new QGridLayout;
    effects->addWidget(boldCheck, 0, 0);
    effects->addWidget(italicCheck, 0, 1);
    effects->addWidget(smallCapsCheck, 0, 2);
    for (int i = 0; i < 3; ++i)
        effects->addWidget(decorationChecks[i], 1, i);
    // Aligned to the top so the caption sits on the first of the two rows of check boxes.
    grid->addWidget(new QLabel(QStringLiteral("Effects:"), page), 4, 0, Qt::AlignTop);
    grid->addLayout(effects, 4, 1);
}

void StyleBuilderDialog::buildTextLayoutPage()
{
    using namespace WidgetBuilders;
    QWidget* page = propertyPages[1];
    QGridLayout* grid = framedForm(page, QStringLiteral("Layout"));
    verticalAlignBox = editableList(page, VerticalAlignBox);
    horizontalAlignBox = editableList(page, HorizontalAlignBox);
    // Indent is a plain line edit, unlike letter spacing and line height, which are editable
    // lists.
    indentBox = box(page, IndentBox);
    indentUnitsBox = makeUnitCombo(page, IndentUnitsBox);
    letterSpacingBox = editableList(page, LetterSpacingBox);
    letterSpacingUnitsBox = makeUnitCombo(page, LetterSpacingUnitsBox);
    lineHeightBox = editableList(page, LineHeightBox);
    lineHeightUnitsBox = makeUnitCombo(page, LineHeightUnitsBox);
    grid->addWidget(caption(QStringLiteral("Vertical Alignment:"), verticalAlignBox), 0, 0);
    grid->addWidget(row(page, {narrow(verticalAlignBox, 168)}, true), 0, 1);
    grid->addWidget(caption(QStringLiteral("Horizontal Alignment:"), horizontalAlignBox), 1, 0);
    grid->addWidget(row(page, {narrow(horizontalAlignBox, 168)}, true), 1, 1);
    grid->addWidget(caption(QStringLiteral("Indent:"), indentBox), 2, 0);
    grid->addWidget(row(page, {narrow(indentBox), indentUnitsBox}, true), 2, 1);
    grid->addWidget(caption(QStringLiteral("Letter Spacing:"), letterSpacingBox), 3, 0);
    grid->addWidget(row(page, {narrow(letterSpacingBox), letterSpacingUnitsBox}, true), 3, 1);
    grid->addWidget(caption(QStringLiteral("Line Height:"), lineHeightBox), 4, 0);
    grid->addWidget(row(page, {narrow(lineHeightBox), lineHeightUnitsBox}, true), 4, 1);
}

void StyleBuilderDialog::buildBackgroundPage()
{
    using namespace WidgetBuilders;
    QWidget* page = propertyPages[2];
    QGridLayout* grid = framedForm(page, QStringLiteral("Background properties"));
    backgroundColorBox = box(page, BackgroundColorBox);
    MakeColorBox(backgroundColorBox);
    backgroundColorSwatch = new ColorSwatch(QStringLiteral("Select"), page);
    backgroundColorSwatch->setObjectName(BackgroundColorSwatch);
    setupSwatch(backgroundColorSwatch);
    connect(backgroundColorSwatch, &ColorSwatch::clicked, this,
            [this] { pickColor(backgroundColorBox, backgroundColorSwatch); });
    backgroundImageBox = box(page, BackgroundImageBox);
    browseImageButton = new QToolButton(page);
    browseImageButton->setObjectName(BrowseImageButton);
    browseImageButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browseImageButton->setToolTip(QStringLiteral("Click here to browse for background image"));
    connect(browseImageButton, &QToolButton::clicked, this, [this] { browseForImage(); });
    backgroundTileBox = editableList(page, BackgroundTileBox);
    // The tile choice starts disabled. It is enabled on the first change to the image box's text,
    // whether typed, browsed or loaded by SetFields, and nothing here disables it again.
    backgroundTileBox->setEnabled(false);
    connect(backgroundImageBox, &QLineEdit::textChanged, backgroundTileBox,
            [this] { backgroundTileBox->setEnabled(true); });
    grid->addWidget(caption(QStringLiteral("Background Color:"), backgroundColorBox), 0, 0);
    grid->addWidget(row(page, {narrow(backgroundColorBox), backgroundColorSwatch}, true), 0, 1);
    grid->addWidget(caption(QStringLiteral("Background Image:"), backgroundImageBox), 1, 0);
    grid->addWidget(row(page, {backgroundImageBox, browseImageButton}), 1, 1);
    grid->addWidget(caption(QStringLiteral("Tile the background image:"), backgroundTileBox), 2, 0);
    grid->addWidget(row(page, {narrow(backgroundTileBox, 168)}, true), 2, 1);
}

void StyleBuilderDialog::buildPositioningPage()
{
    using namespace WidgetBuilders;
    QWidget* page = propertyPages[3];
    QGridLayout* grid = framedForm(page, QStringLiteral("Positioning"));
    widthBox = box(page, WidthBox);
    widthUnitsBox = makeUnitCombo(page, WidthUnitsBox);
    heightBox = box(page, HeightBox);
    heightUnitsBox = makeUnitCombo(page, HeightUnitsBox);
    leftBox = box(page, LeftBox);
    leftUnitsBox = makeUnitCombo(page, LeftUnitsBox);
    topBox = box(page, TopBox);
    topUnitsBox = makeUnitCombo(page, TopUnitsBox);
    positionBox = editableList(page, PositionBox);
    visibilityBox = editableList(page, VisibilityBox);
    zIndexBox = editableList(page, ZIndexBox);
    // Each row's caption and field are paired by index with the buddies array below, so the two
    // lists must keep the same order.
    const std::pair<const char*, QWidget*> rows[] = {
        {"Width:", row(page, {narrow(widthBox), widthUnitsBox}, true)},
        {"Height:", row(page, {narrow(heightBox), heightUnitsBox}, true)},
        {"Left:", row(page, {narrow(leftBox), leftUnitsBox}, true)},
        {"Top:", row(page, {narrow(topBox), topUnitsBox}, true)},
        {"Position:", row(page, {narrow(positionBox, 168)}, true)},
        {"Visibility:", row(page, {narrow(visibilityBox, 168)}, true)},
        {"Z-index:", row(page, {narrow(zIndexBox)}, true)},
    };
    QWidget* const buddies[] = {widthBox, heightBox, leftBox, topBox, positionBox, visibilityBox, zIndexBox};
    for (int i = 0; i < 7; ++i) {
        // Each caption is tied to its first field as its buddy; the unit boxes have no caption of
        // their own.
        grid->addWidget(caption(QLatin1String(rows[i].first), buddies[i]), i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
}

void StyleBuilderDialog::buildPreviewPage()
{
    QWidget* page = propertyPages[4];
    auto* outer = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Preview"), page);
    outer->addWidget(frame);
    outer->addStretch(1);
    auto* layout = new QVBoxLayout(frame);
    // The Preview tab holds no field: only this text and the button that opens the preview.
    auto* text = new QLabel(QStringLiteral("Press the button below to preview the style you have created."), frame);
    text->setWordWrap(true);
    layout->addWidget(text);
    previewButton = new QPushButton(QStringLiteral("Preview..."), frame);
    previewButton->setObjectName(PreviewButton);
    previewButton->setMinimumWidth(88);
    // previewStyle builds a preview from the current fields, so the preview reflects unsaved
    // changes.
    connect(previewButton, &QPushButton::clicked, this, [this] { previewStyle(); });
    layout->addWidget(previewButton, 0, Qt::AlignLeft);
}

void StyleBuilderDialog::fillLists()
{
    // Refills a combo: clear, add the items, select none (index -1), then set the edit text, so
    // the box shows the default without a list item being chosen.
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
    // The font names are sorted case-insensitively before they fill fontBox.
    std::sort(fonts.begin(), fonts.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    fill(fontBox, fonts);
    // Size-related units default to pt; lengths and positions default to px.
    for (QComboBox* units : {fontSizeUnitsBox, lineHeightUnitsBox, letterSpacingUnitsBox})
        fill(units, StyleUnits(), QStringLiteral("pt"));
    for (QComboBox* units : {indentUnitsBox, widthUnitsBox, heightUnitsBox, leftUnitsBox, topUnitsBox})
        fill(units, StyleUnits(), QStringLiteral("px"));
    // One size list serves both fontSizeBox and lineHeightBox.
    const QStringList sizes = QStringLiteral("4 5 6 7 8 9 10 11 12 14 16 18 20 24 28 32 48").split(u' ');
    QStringList spacings, zIndexes;
    // Letter spacing offers -5 to 10 (16 values); z-index offers 1 to 10.
    for (int i = -5; i <= 10; ++i)
        spacings << QString::number(i);
    for (int i = 1; i <= 10; ++i)
        zIndexes << QString::number(i);
    fill(fontSizeBox, sizes);
    fill(backgroundTileBox, {QStringLiteral("none"), QStringLiteral("horizontally"), QStringLiteral("vertically"),
                          QStringLiteral("in both directions")});
    fill(verticalAlignBox, {QStringLiteral("normal"), QStringLiteral("subscript"), QStringLiteral("superscript")});
    fill(horizontalAlignBox, {QStringLiteral("normal"), QStringLiteral("left"), QStringLiteral("right"),
                         QStringLiteral("center"), QStringLiteral("justify")});
    fill(fontCaseBox, {QStringLiteral("normal"), QStringLiteral("capitalize"), QStringLiteral("uppercase"),
                       QStringLiteral("lowercase")});
    fill(letterSpacingBox, spacings);
    fill(lineHeightBox, sizes);
    fill(positionBox, {QStringLiteral("absolute"), QStringLiteral("relative"), QStringLiteral("static")});
    fill(visibilityBox, {QStringLiteral("visible"), QStringLiteral("hidden"), QStringLiteral("inherit")});
    fill(zIndexBox, zIndexes);
}

void StyleBuilderDialog::SetCSSmode(int mode)
{
    CSSMode = mode;
    switch (mode) {
    // Modes 1 and 5 open on the selector page with OK hidden, so the user must pass turnPage's
    // checks first. The element list is refilled on each call.
    case 1:
    case 5:
        selectorKindOptions[0]->setChecked(true);
        okButton->hide();
        pages->setCurrentWidget(selectorPage);
        setWindowTitle(QStringLiteral("Add Style"));
        setProperty("HelpContextID", 56);
        elementList->clear();
        elementList->addItems(HTMLElementNames());
        initialFocus_ = elementList;
        break;
    // The title names the style selected in managerList, so SetStyleList must have been called
    // before this.
    case 2:
        okButton->show();
        nextPreviousButton->hide();
        setWindowTitle(QStringLiteral("Editing Style: ") + SelectedStyleName(managerList));
        setProperty("HelpContextID", 56);
        break;
    // Mode 4 opens straight on the tabs with Next hidden; OK keeps whatever visibility it already
    // had.
    case 4:
        nextPreviousButton->hide();
        setWindowTitle(QStringLiteral("Insert Inline Style"));
        setProperty("HelpContextID", 57);
        break;
    default:
        break;
    }
    // fillLists resets every list's edit text to its default, so any SetFields or FillFormFields
    // call must come after this, as ShowStyleBuilder does.
    fillLists();
    // When the tabs show (every mode but 1 and 5), the font box gets the first focus instead of
    // the element list.
    if (pages->currentWidget() == propertyTabs)
        initialFocus_ = fontBox;
}

void StyleBuilderDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The focus chosen by SetCSSmode is applied only once the dialog is visible, then cleared, so
    // showing the dialog again does not move focus back.
    if (initialFocus_)
        WidgetBuilders::focusShowingMark(initialFocus_);
    initialFocus_ = nullptr;
}

void StyleBuilderDialog::focusFirstField()
{
    // Indexed by tab: the first field of each property tab, and nullptr for Preview, which has no
    // field to focus.
    QWidget* const first[] = {fontBox, verticalAlignBox, backgroundColorBox, widthBox, nullptr};
    const int tab = propertyTabs->currentIndex();
    if (tab >= 0 && tab < 5 && first[tab])
        first[tab]->setFocus();
}

void StyleBuilderDialog::chooseSelectorKind(int index)
{
    const bool element = index == 0;
    // Element mode enables only the list; custom mode enables only the name box and the Class and
    // ID options, so only one selector source can be edited at a time.
    elementList->setEnabled(element);
    customNameBox->setEnabled(!element);
    customTypeOptions[0]->setEnabled(!element);
    customTypeOptions[1]->setEnabled(!element);
    if (!element)
        customNameBox->setFocus();
}

void StyleBuilderDialog::turnPage()
{
    // The caption tells the direction: Next checks the selector and moves to the tabs; Previous
    // goes back to the selector page.
    if (nextPreviousButton->text() == kNext) {
        // An element choice needs a selected list item, and a custom choice needs a non-empty
        // name, before the tabs can be reached.
        if (selectorKindOptions[0]->isChecked() && elementList->selectedItems().isEmpty()) {
            Ui::MsgBox(QStringLiteral("Please select an HTML element from the list below."));
            return;
        }
        if (selectorKindOptions[1]->isChecked() && customNameBox->text().isEmpty()) {
            Ui::MsgBox(QStringLiteral("Please enter the name of the CSS style in the text box below."));
            customNameBox->setFocus();
            return;
        }
        pages->setCurrentWidget(propertyTabs);
        okButton->show();
        nextPreviousButton->setText(kPrevious);
        focusFirstField();
    } else {
        pages->setCurrentWidget(selectorPage);
        nextPreviousButton->setText(kNext);
        okButton->hide();
    }
}

void StyleBuilderDialog::pickColor(QLineEdit* box, ColorSwatch* swatch)
{
    // A cancelled picker yields no value and leaves the box as it was. prefs.TagCase 1 keeps the
    // hex as ColorToHTMLHex returns it; any other value lowercases it.
    if (const std::optional<QColor> picked = PickColorFor(swatch)) {
        const QString hex = prefs.TagCase == 1 ? ColorToHTMLHex(*picked) : ColorToHTMLHex(*picked).toLower();
        setColorText(box, hex);
        box->setFocus();
    }
    // The swatch's caption is cleared whether or not a colour was picked.
    swatch->setCaption(QString());
}

void StyleBuilderDialog::chooseFont()
{
    // The shared main common dialog is reused, so its flags and CancelError are set again on every
    // call. The name is taken only when ShowFont returns true.
    CommonDialog& dialog = MainCommonDialog();
    dialog.Flags = CommonDialog::CF_SCREENFONTS;
    dialog.CancelError = true;
    if (dialog.ShowFont())
        fontBox->setEditText(dialog.FontName);
}

void StyleBuilderDialog::browseForImage()
{
    FilePicker file;
    // A cancelled dialog leaves the box and the image folder as they were.
    const QString link = BrowseForRelativeFile(FilePicker::Images, &file);
    if (link.isEmpty())
        return;
    backgroundImageBox->setText(link);
    backgroundImageBox->setFocus();
    // The chosen folder is stored in prefs.ImageDirectory.
    prefs.ImageDirectory = file.Path();
}

StyleFields StyleBuilderDialog::Fields() const
{
    // Starts from the value last given to SetFields, so StyleFields members that no control shows
    // keep their loaded values.
    StyleFields f = loaded_;
    // 0 for element, 1 for custom, -1 when neither option is checked.
    f.selectorKind = selectorKindOptions[0]->isChecked() ? 0 : selectorKindOptions[1]->isChecked() ? 1 : -1;
    const QList<QListWidgetItem*> selected = elementList->selectedItems();
    // Only the first selected item counts; with nothing selected the element is empty.
    f.element = selected.isEmpty() ? QString() : selected.front()->text();
    f.customName = customNameBox->text();
    f.customType = customTypeOptions[1]->isChecked() ? 1 : 0;
    f.font = fontBox->currentText();
    f.fontSize = fontSizeBox->currentText();
    f.fontSizeUnits = fontSizeUnitsBox->currentText();
    f.fontColor = fontColorBox->text();
    f.fontCase = fontCaseBox->currentText();
    f.bold = boldCheck->isChecked();
    f.italic = italicCheck->isChecked();
    f.smallCaps = smallCapsCheck->isChecked();
    for (int i = 0; i < 3; ++i)
        f.decorationLines[static_cast<size_t>(i)] = decorationChecks[i]->isChecked();
    f.verticalAlign = verticalAlignBox->currentText();
    f.horizontalAlign = horizontalAlignBox->currentText();
    f.indent = indentBox->text();
    f.indentUnits = indentUnitsBox->currentText();
    f.letterSpacing = letterSpacingBox->currentText();
    f.letterSpacingUnits = letterSpacingUnitsBox->currentText();
    f.lineHeight = lineHeightBox->currentText();
    f.lineHeightUnits = lineHeightUnitsBox->currentText();
    f.backgroundColor = backgroundColorBox->text();
    f.backgroundImage = backgroundImageBox->text();
    f.backgroundTile = backgroundTileBox->currentText();
    f.width = widthBox->text();
    f.widthUnits = widthUnitsBox->currentText();
    f.height = heightBox->text();
    f.heightUnits = heightUnitsBox->currentText();
    f.left = leftBox->text();
    f.leftUnits = leftUnitsBox->currentText();
    f.top = topBox->text();
    f.topUnits = topUnitsBox->currentText();
    f.position = positionBox->currentText();
    f.visibility = visibilityBox->currentText();
    f.zIndex = zIndexBox->currentText();
    return f;
}

void StyleBuilderDialog::SetFields(const StyleFields& f)
{
    // Kept whole so that Fields can carry back the members no control shows. The selector controls
    // are not set from f.
    loaded_ = f;
    setComboText(fontBox, f.font);
    setComboText(fontSizeBox, f.fontSize);
    setComboText(fontSizeUnitsBox, f.fontSizeUnits);
    setColorText(fontColorBox, f.fontColor);
    setComboText(fontCaseBox, f.fontCase);
    boldCheck->setChecked(f.bold);
    italicCheck->setChecked(f.italic);
    smallCapsCheck->setChecked(f.smallCaps);
    for (int i = 0; i < 3; ++i)
        decorationChecks[i]->setChecked(f.decorationLines[static_cast<size_t>(i)]);
    setComboText(verticalAlignBox, f.verticalAlign);
    setComboText(horizontalAlignBox, f.horizontalAlign);
    indentBox->setText(f.indent);
    setComboText(indentUnitsBox, f.indentUnits);
    setComboText(letterSpacingBox, f.letterSpacing);
    setComboText(letterSpacingUnitsBox, f.letterSpacingUnits);
    setComboText(lineHeightBox, f.lineHeight);
    setComboText(lineHeightUnitsBox, f.lineHeightUnits);
    setColorText(backgroundColorBox, f.backgroundColor);
    backgroundImageBox->setText(f.backgroundImage);
    setComboText(backgroundTileBox, f.backgroundTile);
    widthBox->setText(f.width);
    setComboText(widthUnitsBox, f.widthUnits);
    heightBox->setText(f.height);
    setComboText(heightUnitsBox, f.heightUnits);
    leftBox->setText(f.left);
    setComboText(leftUnitsBox, f.leftUnits);
    topBox->setText(f.top);
    setComboText(topUnitsBox, f.topUnits);
    setComboText(positionBox, f.position);
    setComboText(visibilityBox, f.visibility);
    setComboText(zIndexBox, f.zIndex);
}

QString StyleBuilderDialog::BuildStyleDefinition(bool formatted) const
{
    // The member functions hand the current Fields() to the free functions of the same names,
    // called through :: to reach them.
    return ::BuildStyleDefinition(Fields(), formatted);
}

QString StyleBuilderDialog::GetStyleName() const
{
    return ::GetStyleName(Fields());
}

void StyleBuilderDialog::FillFormFields(const StyleRuleCollection& styles)
{
    // Looks up the rule selected in the manager list; with no such rule the fields keep the
    // defaults from fillLists.
    if (const StyleRule* style = styles.Item(SelectedStyleName(managerList)))
        SetFields(::FillFormFields(*style));
}

void StyleBuilderDialog::FillObject(const QString& name)
{
    // Writes the current fields into the named rule of PageStyles; a null PageStyles or an unknown
    // name changes nothing.
    if (!PageStyles)
        return;
    if (StyleRule* style = PageStyles->Item(name))
        ::FillObject(Fields(), *style);
}

void StyleBuilderDialog::acceptStyle()
{
    switch (CSSMode) {
    case 1:
        // Mode 1 writes the named definition, formatted, into the page; the third argument is true
        // unless the active document is itself a style sheet.
        WriteStyleToPage(GetStyleName(), BuildStyleDefinition(true), !ActiveDocumentIsStyleSheet(), false);
        break;
    case 2:
        FillObject(SelectedStyleName(managerList));
        break;
    case 4:
        if (TextControl* box = HostDocuments().ActiveTextBox()) {
            // The text up to the caret is passed with the selection, so InlineStyleMarkup can
            // shape the markup for where it lands. With no active text box nothing is inserted,
            // but the dialog still closes.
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
        // A name held by a rule that is still live (not Removed) is overwritten only on Yes. The
        // dialog stays open either way, so the user can change the name.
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
            // Add stores a copy under the name and returns the stored rule. FillObject(name) then
            // looks it up by name and fills it from the fields.
            CurrentStyle = PageStyles->Add(style, name);
            FillObject(name);
        }
        // The manager list gets the reused rule's own StyleName, so a revived rule keeps its old
        // letter case there.
        if (managerList)
            AddStyleName(managerList, existing ? existing->StyleName : name);
        break;
    }
    default:
        break;
    }
    // Every path but the name prompt ends here, closing the dialog as Accepted.
    accept();
}

void StyleBuilderDialog::previewStyle()
{
    QString selector;
    // The selector of the preview depends on the mode: the new name in modes 1 and 5, the selected
    // manager style in mode 2, and the fixed .test in mode 4. Any other mode leaves it empty.
    if (CSSMode == 1 || CSSMode == 5)
        selector = GetStyleName();
    else if (CSSMode == 2)
        selector = SelectedStyleName(managerList);
    else if (CSSMode == 4)
        selector = QStringLiteral(".test");
    ShowStylePreview(BuilderPreviewPage(selector, BuildStyleDefinition(true)));
}

void ShowStyleBuilder(int mode, QListWidget* managerList)
{
    StyleBuilderDialog dialog(HostChrome().MainWidget());
    // The order matters: SetCSSmode needs the list for mode 2's title, and FillFormFields must
    // come after SetCSSmode, whose fillLists resets the fields.
    dialog.SetStyleList(managerList);
    dialog.SetCSSmode(mode);
    if (mode == 2 && PageStyles)
        dialog.FillFormFields(*PageStyles);
    const int result = Ui::ExecDialog(dialog);
    // Focus goes back to the active document only when the builder was opened without a manager
    // list and ended as Accepted.
    if (!managerList && result == QDialog::Accepted)
        FocusActiveDocument();
}
