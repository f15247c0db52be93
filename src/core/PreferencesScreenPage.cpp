// The Screen/Text settings page of the Preferences dialog: the editor font,
// the tag font, whether tags are coloured, which kinds of markup get colours
// of their own, the five colours and a coloured preview.

#include "core/PreferencesDialog.h"

#include "core/ColorSwatch.h"
#include "core/Colorize.h"
#include "core/Colors.h"
#include "core/PreferencesRules.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QComboBox* fontList(QWidget* parent, QLatin1StringView name)
{
    // The list is editable, but with NoInsert typed names are not added to it.
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The width is sized for 14 characters, however long the family names are.
    combo->setMinimumContentsLength(14);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}
} // namespace

QWidget* PreferencesDialog::buildScreenPage()
{
    using namespace WidgetBuilders;
    auto* container = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Screen and Font Settings"), container);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* outer = new QVBoxLayout(container);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame, 1);

    auto* screenFontLabel = label(frame, "Label2", QStringLiteral("Screen Font:"));
    screenFontBox = fontList(frame, ScreenFontBox);
    screenFontBox->setToolTip(QStringLiteral("This is the screen font you wish to use in Corvane's document window"));
    screenFontLabel->setBuddy(screenFontBox);
    moreScreenFontsButton = new QPushButton(QStringLiteral("more"), frame);
    moreScreenFontsButton->setObjectName(MoreScreenFontsButton);
    moreScreenFontsButton->setToolTip(QStringLiteral("Click here to browse for more Fonts"));
    auto* sizeLabel = label(frame, "Label5", QStringLiteral("Size:"));
    fontSizeBox = new QLineEdit(frame);
    fontSizeBox->setObjectName(FontSizeBox);
    fontSizeBox->setToolTip(QStringLiteral("This is the size of Corvane's screen font"));
    fontSizeBox->setFixedWidth(TwipsToPixels(555));
    sizeLabel->setBuddy(fontSizeBox);
    // The size box takes values 8 to 48 through its UpDown.
    fontSizeUpDown = new UpDown(fontSizeBox, 8, 48, frame);
    fontSizeUpDown->setObjectName(FontSizeUpDown);
    boldCheck = new QCheckBox(QStringLiteral("Bold"), frame);
    boldCheck->setObjectName(BoldCheck);
    auto* tagFontLabel = label(frame, "Label28", QStringLiteral("HTML Font:"));
    tagFontBox = fontList(frame, TagFontBox);
    tagFontLabel->setBuddy(tagFontBox);
    moreTagFontsButton = new QPushButton(QStringLiteral("more"), frame);
    moreTagFontsButton->setObjectName(MoreTagFontsButton);
    for (QPushButton* more : {moreScreenFontsButton, moreTagFontsButton})
        more->setFixedWidth(TwipsToPixels(615));

    // Row 0 holds the screen font, its more button and the size/bold group in column 3. Row 1
    // holds the tag font. Column 1, the combo boxes, takes the spare width.
    auto* fonts = new QGridLayout;
    fonts->setHorizontalSpacing(TwipsToPixels(90));
    fonts->addWidget(screenFontLabel, 0, 0);
    fonts->addWidget(screenFontBox, 0, 1);
    fonts->addWidget(moreScreenFontsButton, 0, 2);
    auto* size = new QHBoxLayout;
    size->setSpacing(2);
    size->addWidget(sizeLabel);
    size->addSpacing(4);
    size->addWidget(fontSizeBox);
    size->addWidget(fontSizeUpDown);
    size->addSpacing(TwipsToPixels(180));
    size->addWidget(boldCheck);
    fonts->addLayout(size, 0, 3);
    fonts->addWidget(tagFontLabel, 1, 0);
    fonts->addWidget(tagFontBox, 1, 1);
    fonts->addWidget(moreTagFontsButton, 1, 2);
    fonts->setColumnStretch(1, 1);

    // The etched separator.
    auto* separator = new QFrame(frame);
    separator->setObjectName(QStringLiteral("Line3"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    colorTagsCheck = new QCheckBox(QStringLiteral("Use Colored Tags"), frame);
    colorTagsCheck->setObjectName(ColorTagsCheck);
    auto* tagsLabel = label(frame, "Label11", QStringLiteral("HTML tags"));
    quoteColorCheck = new QCheckBox(QStringLiteral("Quoted items"), frame);
    quoteColorCheck->setObjectName(QuoteColorCheck);
    tableColorCheck = new QCheckBox(QStringLiteral("Table Tags"), frame);
    tableColorCheck->setObjectName(TableColorCheck);
    commentColorCheck = new QCheckBox(QStringLiteral("Comment Tags"), frame);
    commentColorCheck->setObjectName(CommentColorCheck);
    aspColorCheck = new QCheckBox(QStringLiteral("ASP Tags"), frame);
    aspColorCheck->setObjectName(AspColorCheck);
    // Every swatch starts in the window colour until loadColorPart shows the stored colours.
    const QColor designed = palette().color(QPalette::Window);
    // Swatch index i is the kind index used throughout: 0 tags, 1 quoted items, 2 tables, 3
    // comments, 4 ASP, as kindColor maps them.
    for (int i = 0; i < 5; ++i) {
        auto* swatch = new ColorSwatch(QStringLiteral("Select"), frame);
        swatch->setObjectName(TagColorSwatch(i));
        // The height is 240 twips, or the font's height plus 4 pixels if that is more.
        swatch->setFixedSize(TwipsToPixels(735), std::max(TwipsToPixels(240), swatch->fontMetrics().height() + 4));
        swatch->setColor(designed);
        QSizePolicy policy = swatch->sizePolicy();
        // A swatch hidden for a switched-off kind keeps its space, so the grid does not shift.
        policy.setRetainSizeWhenHidden(true);
        swatch->setSizePolicy(policy);
        colorSwatches[static_cast<size_t>(i)] = swatch;
        // i is captured by value, so each swatch opens the picker for its own index.
        connect(swatch, &ColorSwatch::clicked, this, [this, i] { pickSwatchColor(i); });
    }

    auto* previewLabel = label(frame, "Label13", QStringLiteral("Preview:"));
    colorPreview = new TextControl(frame);
    colorPreview->setObjectName(ColorPreview);
    colorPreview->setFixedSize(TwipsToPixels(2415) + 40, TwipsToPixels(1815));
    // The horizontal scrollbar is turned off, and the text is made read-only. loadColorPart lifts
    // the read-only flag only while it sets the text.
    colorPreview->SendScintilla(QsciScintillaBase::SCI_SETHSCROLLBAR, 0UL);
    colorPreview->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 1UL);
    previewLabel->setBuddy(colorPreview);

    // The switches stand indented under "Use Colored Tags", their swatches
    // beside them, the preview at the right.
    auto* colors = new QGridLayout;
    colors->setHorizontalSpacing(TwipsToPixels(120));
    colors->setVerticalSpacing(TwipsToPixels(45));
    colors->setColumnMinimumWidth(0, TwipsToPixels(180));
    colors->addWidget(colorTagsCheck, 0, 0, 1, 3);
    colors->addWidget(previewLabel, 0, 4);
    // Row 0 of the kinds is a plain label: the tag colour has no switch of its own beyond
    // colorTagsCheck.
    QWidget* switches[] = {tagsLabel, quoteColorCheck, tableColorCheck, commentColorCheck, aspColorCheck};
    for (int i = 0; i < 5; ++i) {
        colors->addWidget(switches[i], i + 1, 1);
        colors->addWidget(colorSwatches[static_cast<size_t>(i)], i + 1, 2);
    }
    // The preview spans rows 1 to 5 in column 4. Column 3 stays empty and stretches, pushing the
    // preview to the right edge.
    colors->addWidget(colorPreview, 1, 4, 5, 1, Qt::AlignTop);
    colors->setColumnStretch(3, 1);
    // Tab goes down the rows: each switch, then its swatch.
    QWidget* order[] = {colorTagsCheck, colorSwatches[0], quoteColorCheck, colorSwatches[1], tableColorCheck,
                        colorSwatches[2], commentColorCheck, colorSwatches[3], aspColorCheck, colorSwatches[4]};
    // Each setTabOrder call chains one widget after the previous one.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(fonts);
    layout->addWidget(separator);
    layout->addLayout(colors);
    layout->addStretch(1);

    connect(moreScreenFontsButton, &QPushButton::clicked, this, &PreferencesDialog::chooseScreenFont);
    connect(moreTagFontsButton, &QPushButton::clicked, this, &PreferencesDialog::chooseTagFont);
    connect(colorTagsCheck, &QCheckBox::toggled, this, &PreferencesDialog::switchTagColoring);
    // The numbers are the swatch indices, matching the arrays in switchColorKind.
    const std::pair<QCheckBox*, int> kinds[] = {{quoteColorCheck, 1}, {tableColorCheck, 2}, {commentColorCheck, 3}, {aspColorCheck, 4}};
    for (const auto& [box, index] : kinds)
        connect(box, &QCheckBox::toggled, this, [this, index = index] { switchColorKind(index); });
    return container;
}

namespace {
// The colour variable of a kind (swatch index).
std::int32_t Preferences::*kindColor(int index)
{
    // This returns a pointer to a Preferences member, read as prefs.*kindColor(i). Index 0 and any
    // unlisted index give the tag colour.
    switch (index) {
    case 1: return &Preferences::QuoteTagColor;
    case 2: return &Preferences::TableTagColor;
    case 3: return &Preferences::CommentTagColor;
    case 4: return &Preferences::ASPTagColor;
    default: return &Preferences::HTMLTagColor;
    }
}

std::int32_t tagNumber(const QString& tag)
{
    // Text that does not parse as an integer gives 0.
    bool ok = false;
    const std::int32_t number = tag.toInt(&ok);
    return ok ? number : 0;
}
} // namespace

// Load step 8: the swatches and the preview, for the switches the load has
// set. The switches keep their stored values while colouring is off, so
// that OK writes back what is stored.
void PreferencesDialog::loadColorPart()
{
    // Both arrays are indexed by swatch index, so switches[i], previews[i] and colorSwatches[i]
    // describe one kind.
    const std::array<QCheckBox*, 5> switches = {colorTagsCheck, quoteColorCheck, tableColorCheck, commentColorCheck, aspColorCheck};
    const std::array<std::int32_t*, 5> previews = {&previewTagColor, &previewQuoteColor, &previewTableColor,
                                                    &previewCommentColor, &previewAspColor};
    const bool colored = colorTagsCheck->isChecked();
    if (colored) {
        enableColorTags();
    } else {
        disableColorTags();
        // With colouring off, swatch 0 still shows the stored tag colour; enableColorTags does
        // this in the other branch.
        showSwatchColor(0, prefs.HTMLTagColor);
    }
    // Quoted values, table tags, ASP blocks, comments.
    for (int index : {1, 2, 4, 3}) {
        const size_t i = static_cast<size_t>(index);
        // A kind that is switched off keeps its swatch hidden, and its preview colour keeps
        // whatever value it already had.
        const bool on = switches[i]->isChecked();
        colorSwatches[i]->setVisible(on);
        if (on) {
            const std::int32_t color = prefs.*kindColor(index);
            showSwatchColor(index, color);
            *previews[i] = color;
        }
    }
    // The preview is read-only, so the flag is lifted to set the sample and restored straight
    // after.
    colorPreview->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0UL);
    colorPreview->setText(PreviewSampleText());
    colorPreview->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 1UL);
    // With colouring on, the preview takes the swatch colours. Otherwise every colour passed is 0.
    if (colored)
        colorizePreviewFromSwatches();
    else
        colorizePreview(0, 0, 0, 0, 0);
}

void PreferencesDialog::showSwatchColor(int index, std::int32_t color)
{
    // The swatch and swatchColors stay in step. swatchColors keeps the number as decimal text,
    // which tagNumber reads back.
    colorSwatches[static_cast<size_t>(index)]->setColorNumber(color);
    swatchColors[static_cast<size_t>(index)] = QString::number(color);
}

void PreferencesDialog::enableColorTags()
{
    // The explicit list type lets pointers to different widget types share one loop.
    for (QWidget* control : std::initializer_list<QWidget*>{tagFontBox, moreTagFontsButton, quoteColorCheck, tableColorCheck, commentColorCheck, aspColorCheck})
        control->setEnabled(true);
    for (ColorSwatch* swatch : colorSwatches)
        swatch->setEnabled(true);
    // Each enable resets swatch 0 to the stored tag colour, so a tag colour picked before
    // colouring was switched off is not kept.
    showSwatchColor(0, prefs.HTMLTagColor);
    previewTagColor = prefs.HTMLTagColor;
}

void PreferencesDialog::disableColorTags()
{
    for (QWidget* control : std::initializer_list<QWidget*>{tagFontBox, moreTagFontsButton, quoteColorCheck, tableColorCheck, commentColorCheck, aspColorCheck})
        control->setEnabled(false);
    for (ColorSwatch* swatch : colorSwatches)
        swatch->setEnabled(false);
}

void PreferencesDialog::switchTagColoring()
{
    // The preview is redrawn from the preview colour variables, not from the swatch texts.
    if (colorTagsCheck->isChecked()) {
        enableColorTags();
        colorizePreview(previewTagColor, previewCommentColor, previewTableColor, previewAspColor, previewQuoteColor);
    } else {
        disableColorTags();
        colorizePreview(0, 0, 0, 0, 0);
    }
}

void PreferencesDialog::switchColorKind(int index)
{
    const std::array<QCheckBox*, 5> switches = {colorTagsCheck, quoteColorCheck, tableColorCheck, commentColorCheck, aspColorCheck};
    const std::array<std::int32_t*, 5> previews = {&previewTagColor, &previewQuoteColor, &previewTableColor,
                                                    &previewCommentColor, &previewAspColor};
    const size_t i = static_cast<size_t>(index);
    ColorSwatch* swatch = colorSwatches[i];
    // Switching a kind on takes its colour from the swatch text. Switching it off hides the swatch
    // and sets that kind's preview colour to 0.
    if (switches[i]->isChecked()) {
        swatch->setVisible(true);
        *previews[i] = tagNumber(swatchColors[i]);
        swatch->setColorNumber(*previews[i]);
    } else {
        swatch->setVisible(false);
        *previews[i] = 0;
    }
    // The argument order is tag, comment, table, ASP, quote, unlike the swatch order.
    colorizePreview(previewTagColor, previewCommentColor, previewTableColor, previewAspColor, previewQuoteColor);
}

void PreferencesDialog::pickSwatchColor(int index)
{
    ColorSwatch* swatch = colorSwatches[static_cast<size_t>(index)];
    const std::optional<QColor> picked = PickColorFor(swatch);
    // An empty result means no colour was chosen, and nothing changes.
    if (!picked)
        return;
    // Clearing the caption removes the "Select" text the swatch was built with.
    swatch->setCaption(QString());
    swatchColors[static_cast<size_t>(index)] = QString::number(NumberOfColor(*picked));
    // Only the swatch text changes here. switchColorKind later reads it into the preview colour
    // variable.
    colorizePreviewFromSwatches();
}

void PreferencesDialog::colorizePreviewFromSwatches()
{
    // This reorders swatch indices 0, 3, 2, 4, 1 into the tag, comment, table, ASP, quote
    // parameters.
    colorizePreview(tagNumber(swatchColors[0]), tagNumber(swatchColors[3]), tagNumber(swatchColors[2]),
                    tagNumber(swatchColors[4]), tagNumber(swatchColors[1]));
}

void PreferencesDialog::colorizePreview(std::int32_t tag, std::int32_t comment, std::int32_t table, std::int32_t asp,
                                 std::int32_t quote)
{
    ColorizeTags(colorPreview, tag, comment, table, asp, quote);
}

void PreferencesDialog::chooseScreenFont()
{
    // fontDialog is shared by both font buttons, so the flags and the cancel setting are set again
    // on each use.
    fontDialog.Flags = CommonDialog::CF_SCREENFONTS;
    fontDialog.CancelError = true;
    fontDialog.FontName = screenFontBox->currentText();
    // A size box that does not hold a number passes 0.
    fontDialog.FontSize = fontSizeBox->text().toDouble();
    // A false result leaves both boxes unchanged.
    if (!fontDialog.ShowFont())
        return;
    screenFontBox->setCurrentText(fontDialog.FontName);
    // A whole size such as 12 shows as "12", and 10.5 keeps its fraction.
    fontSizeBox->setText(FontSizeText(fontDialog.FontSize));
}

// Only the name is used here: the tag font's size is neither passed to the dialog nor read back.
void PreferencesDialog::chooseTagFont()
{
    fontDialog.Flags = CommonDialog::CF_SCREENFONTS;
    fontDialog.CancelError = true;
    fontDialog.FontName = tagFontBox->currentText();
    if (!fontDialog.ShowFont())
        return;
    tagFontBox->setCurrentText(fontDialog.FontName);
}
