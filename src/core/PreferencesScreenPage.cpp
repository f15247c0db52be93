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

using namespace WidgetBuilders;

namespace {
QComboBox* fontList(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(14);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}
} // namespace

QWidget* PreferencesDialog::buildScreenPage()
{
    auto* container = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Screen and Font Settings"), container);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* outer = new QVBoxLayout(container);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame, 1);

    auto* Label2 = label(frame, "Label2", QStringLiteral("Screen Font:"));
    Combo3 = fontList(frame, "Combo3");
    Combo3->setToolTip(QStringLiteral("This is the screen font you wish to use in Corvane's document window"));
    Label2->setBuddy(Combo3);
    Command23 = new QPushButton(QStringLiteral("more"), frame);
    Command23->setObjectName(QStringLiteral("Command23"));
    Command23->setToolTip(QStringLiteral("Click here to browse for more Fonts"));
    auto* Label5 = label(frame, "Label5", QStringLiteral("Size:"));
    Text5 = new QLineEdit(frame);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setToolTip(QStringLiteral("This is the size of Corvane's screen font"));
    Text5->setFixedWidth(TwipsToPixels(555));
    Label5->setBuddy(Text5);
    UpDown1 = new UpDown(Text5, 8, 48, frame);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    chkBold = new QCheckBox(QStringLiteral("Bold"), frame);
    chkBold->setObjectName(QStringLiteral("chkBold"));
    auto* Label28 = label(frame, "Label28", QStringLiteral("HTML Font:"));
    Combo1 = fontList(frame, "Combo1");
    Label28->setBuddy(Combo1);
    Command24 = new QPushButton(QStringLiteral("more"), frame);
    Command24->setObjectName(QStringLiteral("Command24"));
    for (QPushButton* more : {Command23, Command24})
        more->setFixedWidth(TwipsToPixels(615));

    auto* fonts = new QGridLayout;
    fonts->setHorizontalSpacing(TwipsToPixels(90));
    fonts->addWidget(Label2, 0, 0);
    fonts->addWidget(Combo3, 0, 1);
    fonts->addWidget(Command23, 0, 2);
    auto* size = new QHBoxLayout;
    size->setSpacing(2);
    size->addWidget(Label5);
    size->addSpacing(4);
    size->addWidget(Text5);
    size->addWidget(UpDown1);
    size->addSpacing(TwipsToPixels(180));
    size->addWidget(chkBold);
    fonts->addLayout(size, 0, 3);
    fonts->addWidget(Label28, 1, 0);
    fonts->addWidget(Combo1, 1, 1);
    fonts->addWidget(Command24, 1, 2);
    fonts->setColumnStretch(1, 1);

    // The etched separator.
    auto* separator = new QFrame(frame);
    separator->setObjectName(QStringLiteral("Line3"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    Check5 = new QCheckBox(QStringLiteral("Use Colored Tags"), frame);
    Check5->setObjectName(QStringLiteral("Check5"));
    auto* Label11 = label(frame, "Label11", QStringLiteral("HTML tags"));
    Check1 = new QCheckBox(QStringLiteral("Quoted items"), frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("Table Tags"), frame);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check10 = new QCheckBox(QStringLiteral("Comment Tags"), frame);
    Check10->setObjectName(QStringLiteral("Check10"));
    chkASPTagColor = new QCheckBox(QStringLiteral("ASP Tags"), frame);
    chkASPTagColor->setObjectName(QStringLiteral("chkASPTagColor"));
    const QColor designed = palette().color(QPalette::Window);
    for (int i = 0; i < 5; ++i) {
        auto* swatch = new ColorSwatch(QStringLiteral("Select"), frame);
        swatch->setObjectName(QStringLiteral("Label27(%1)").arg(i));
        swatch->setFixedSize(TwipsToPixels(735), std::max(TwipsToPixels(240), swatch->fontMetrics().height() + 4));
        swatch->setColor(designed);
        QSizePolicy policy = swatch->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        swatch->setSizePolicy(policy);
        Label27[static_cast<size_t>(i)] = swatch;
        connect(swatch, &ColorSwatch::clicked, this, [this, i] { Label27_Click(i); });
    }

    auto* Label13 = label(frame, "Label13", QStringLiteral("Preview:"));
    rtfPreview = new TextControl(frame);
    rtfPreview->setObjectName(QStringLiteral("rtfPreview"));
    rtfPreview->setFixedSize(TwipsToPixels(2415) + 40, TwipsToPixels(1815));
    rtfPreview->SendScintilla(QsciScintillaBase::SCI_SETHSCROLLBAR, 0UL);
    rtfPreview->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 1UL);
    Label13->setBuddy(rtfPreview);

    // The switches stand indented under "Use Colored Tags", their swatches
    // beside them, the preview at the right.
    auto* colors = new QGridLayout;
    colors->setHorizontalSpacing(TwipsToPixels(120));
    colors->setVerticalSpacing(TwipsToPixels(45));
    colors->setColumnMinimumWidth(0, TwipsToPixels(180));
    colors->addWidget(Check5, 0, 0, 1, 3);
    colors->addWidget(Label13, 0, 4);
    QWidget* switches[] = {Label11, Check1, Check2, Check10, chkASPTagColor};
    for (int i = 0; i < 5; ++i) {
        colors->addWidget(switches[i], i + 1, 1);
        colors->addWidget(Label27[static_cast<size_t>(i)], i + 1, 2);
    }
    colors->addWidget(rtfPreview, 1, 4, 5, 1, Qt::AlignTop);
    colors->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(fonts);
    layout->addWidget(separator);
    layout->addLayout(colors);
    layout->addStretch(1);

    connect(Command23, &QPushButton::clicked, this, &PreferencesDialog::Command23_Click);
    connect(Command24, &QPushButton::clicked, this, &PreferencesDialog::Command24_Click);
    connect(Check5, &QCheckBox::toggled, this, &PreferencesDialog::Check5_Click);
    const std::pair<QCheckBox*, int> kinds[] = {{Check1, 1}, {Check2, 2}, {Check10, 3}, {chkASPTagColor, 4}};
    for (const auto& [box, index] : kinds)
        connect(box, &QCheckBox::toggled, this, [this, index = index] { ColorSwitch_Click(index); });
    return container;
}

// Load step 6: the fonts and the size.
void PreferencesDialog::loadScreenPage()
{
    // The fonts the editor really uses: a face this system lacks shows as the one in its place.
    Combo3->setCurrentText(FontInUse(prefs.FontName));
    Combo1->setCurrentText(FontInUse(prefs.HTMLTagFont));
    Text5->setText(QString::number(prefs.FontSize));
}

namespace {
// Per kind (swatch index): the switch variable and the colour variable.
struct ColorKindPrefs {
    int Preferences::*on;
    std::int32_t Preferences::*color;
};
ColorKindPrefs kindPrefs(int index)
{
    switch (index) {
    case 1: return {&Preferences::QuoteColorTags, &Preferences::QuoteTagColor};
    case 2: return {&Preferences::TableColorTags, &Preferences::TableTagColor};
    case 3: return {&Preferences::CommentColorTags, &Preferences::CommentTagColor};
    case 4: return {&Preferences::ASPColorTags, &Preferences::ASPTagColor};
    default: return {&Preferences::ColorTags, &Preferences::HTMLTagColor};
    }
}

std::int32_t tagNumber(const QString& tag)
{
    bool ok = false;
    const std::int32_t number = tag.toInt(&ok);
    return ok ? number : 0;
}
} // namespace

// Load step 8: the switches, swatches and preview.
void PreferencesDialog::loadColorPart()
{
    const std::array<QCheckBox*, 5> switches = {Check5, Check1, Check2, Check10, chkASPTagColor};
    const std::array<std::int32_t*, 5> previews = {&PreviewTagColor, &PreviewQuoteColor, &PreviewTableColor,
                                                    &PreviewCommentColor, &PreviewASPColor};
    const bool colored = prefs.ColorTags == 1;
    if (colored) {
        Check5->setChecked(true);
        EnableColorTags();
    } else {
        Check5->setChecked(false);
        DisableColorTags();
        // The switches keep their stored values while colouring is off, so
        // that OK writes back what is stored.
        showSwatchColor(0, prefs.HTMLTagColor);
    }
    // Quoted values, table tags, ASP blocks, comments.
    for (int index : {1, 2, 4, 3}) {
        const ColorKindPrefs kind = kindPrefs(index);
        const size_t i = static_cast<size_t>(index);
        if (prefs.*kind.on == 1) {
            switches[i]->setChecked(true);
            Label27[i]->setVisible(true);
            showSwatchColor(index, prefs.*kind.color);
            *previews[i] = prefs.*kind.color;
        } else {
            switches[i]->setChecked(false);
            Label27[i]->setVisible(false);
        }
    }
    rtfPreview->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0UL);
    rtfPreview->setText(PreviewSampleText());
    rtfPreview->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 1UL);
    if (colored)
        colorizePreviewFromSwatches();
    else
        colorizePreview(0, 0, 0, 0, 0);
}

void PreferencesDialog::showSwatchColor(int index, std::int32_t color)
{
    Label27[static_cast<size_t>(index)]->setColorNumber(color);
    Label27Tag[static_cast<size_t>(index)] = QString::number(color);
}

void PreferencesDialog::EnableColorTags()
{
    for (QWidget* control : std::initializer_list<QWidget*>{Combo1, Command24, Check1, Check2, Check10, chkASPTagColor})
        control->setEnabled(true);
    for (ColorSwatch* swatch : Label27)
        swatch->setEnabled(true);
    showSwatchColor(0, prefs.HTMLTagColor);
    PreviewTagColor = prefs.HTMLTagColor;
}

void PreferencesDialog::DisableColorTags()
{
    for (QWidget* control : std::initializer_list<QWidget*>{Combo1, Command24, Check1, Check2, Check10, chkASPTagColor})
        control->setEnabled(false);
    for (ColorSwatch* swatch : Label27)
        swatch->setEnabled(false);
}

void PreferencesDialog::Check5_Click()
{
    if (Check5->isChecked()) {
        EnableColorTags();
        colorizePreview(PreviewTagColor, PreviewCommentColor, PreviewTableColor, PreviewASPColor, PreviewQuoteColor);
    } else {
        DisableColorTags();
        colorizePreview(0, 0, 0, 0, 0);
    }
}

void PreferencesDialog::ColorSwitch_Click(int index)
{
    const std::array<QCheckBox*, 5> switches = {Check5, Check1, Check2, Check10, chkASPTagColor};
    const std::array<std::int32_t*, 5> previews = {&PreviewTagColor, &PreviewQuoteColor, &PreviewTableColor,
                                                    &PreviewCommentColor, &PreviewASPColor};
    const size_t i = static_cast<size_t>(index);
    ColorSwatch* swatch = Label27[i];
    if (switches[i]->isChecked()) {
        swatch->setVisible(true);
        *previews[i] = tagNumber(Label27Tag[i]);
        swatch->setColorNumber(*previews[i]);
    } else {
        swatch->setVisible(false);
        *previews[i] = 0;
    }
    colorizePreview(PreviewTagColor, PreviewCommentColor, PreviewTableColor, PreviewASPColor, PreviewQuoteColor);
}

void PreferencesDialog::Label27_Click(int index)
{
    ColorSwatch* swatch = Label27[static_cast<size_t>(index)];
    const std::optional<QColor> picked = PickColorFor(swatch);
    if (!picked)
        return;
    swatch->setCaption(QString());
    Label27Tag[static_cast<size_t>(index)] = QString::number(NumberOfColor(*picked));
    colorizePreviewFromSwatches();
}

void PreferencesDialog::colorizePreviewFromSwatches()
{
    colorizePreview(tagNumber(Label27Tag[0]), tagNumber(Label27Tag[3]), tagNumber(Label27Tag[2]),
                    tagNumber(Label27Tag[4]), tagNumber(Label27Tag[1]));
}

void PreferencesDialog::colorizePreview(std::int32_t tag, std::int32_t comment, std::int32_t table, std::int32_t asp,
                                 std::int32_t quote)
{
    ColorizeTags(rtfPreview, tag, comment, table, asp, quote);
}

void PreferencesDialog::Command23_Click()
{
    CommonDialog1.Flags = CommonDialog::CF_SCREENFONTS;
    CommonDialog1.CancelError = true;
    CommonDialog1.FontName = Combo3->currentText();
    CommonDialog1.FontSize = Text5->text().toDouble();
    if (!CommonDialog1.ShowFont())
        return;
    Combo3->setCurrentText(CommonDialog1.FontName);
    Text5->setText(FontSizeText(CommonDialog1.FontSize));
}

void PreferencesDialog::Command24_Click()
{
    CommonDialog1.Flags = CommonDialog::CF_SCREENFONTS;
    CommonDialog1.CancelError = true;
    CommonDialog1.FontName = Combo1->currentText();
    if (!CommonDialog1.ShowFont())
        return;
    Combo1->setCurrentText(CommonDialog1.FontName);
}
