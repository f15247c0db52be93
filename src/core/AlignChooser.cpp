/*
 * Turns one ten-row table into the chooser's list entries, its ALIGN attribute text and a preview
 * layout, and draws that preview with labels on a white canvas. PreviewFor works in twips on the
 * Scene alone: it starts from the design places, then for a chosen row adds its blue box, places
 * the text line and derives the blue box's top from the red box or the text line.
 * AlignPreviewFrame creates every label once, hidden, at its design place. Show applies a Preview
 * by toggling visibility and moving only the text line and the Leftimage box, dividing twips by
 * the scene's twipsPerPixel.
 */
#include "core/AlignChooser.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

using namespace Qt::StringLiterals;

namespace AlignChooser {

namespace {
// A mark, not a place: PreviewFor replaces it with the red box's top before any arithmetic uses
// textTop.
constexpr int kAtRedTop = -1;   // the text line's top is the red box's top

// Where the blue box's top comes from.
enum class BoxTop { Own, RedTop, TextMiddle, TextBottom, TextTop, RedMiddle, RedBottom };

// A row's index in kRows is the entry's index in Entries(), the index EntryIndexFor returns and
// the index into Scene::explanations.
struct Row {
    const char16_t* entry;
    const char16_t* value;   // the ALIGN value
    Element box;             // the blue box shown (0: none)
    int textTop;             // twips, or kAtRedTop
    BoxTop boxTop;
    bool wraps;              // at a margin: two lines of text beside the box, no red box
};

// The one table of the chooser.
constexpr std::array<Row, 10> kRows{{
    {u"None", u"", Element(0), 0, BoxTop::Own, false},
    {u"Top", u"Top", Leftimage, 675, BoxTop::RedTop, false},
    {u"Middle", u"Middle", Leftimage, kAtRedTop, BoxTop::TextMiddle, false},
    {u"Bottom(Default)", u"Bottom", Leftimage, kAtRedTop, BoxTop::TextBottom, false},
    {u"Left", u"Left", Leftimage2, 575, BoxTop::Own, true},
    {u"Right", u"Right", Rightimage, 575, BoxTop::Own, true},
    {u"Texttop", u"Texttop", Leftimage, 675, BoxTop::TextTop, false},
    {u"Absmiddle", u"Absmiddle", Leftimage, kAtRedTop, BoxTop::RedMiddle, false},
    {u"Baseline", u"Baseline", Leftimage, kAtRedTop, BoxTop::TextBottom, false},
    {u"Absbottom", u"Absbottom", Leftimage, kAtRedTop, BoxTop::RedBottom, false},
}};

// Exact, case-sensitive match on the list text; any other text, "" included, gives -1.
int rowIndex(const QString& entry)
{
    for (size_t i = 0; i < kRows.size(); ++i)
        if (entry == QStringView(kRows[i].entry))
            return static_cast<int>(i);
    return -1;
}

const QString kOneLine = u"This is neighboring text."_s;
// The longer text, shown only for the rows that wrap (Left and Right).
const QString kTwoLines = u"This is neighboring text and more text."_s;
} // namespace

const QStringList& Entries()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList entries = [] {
        QStringList list;
        for (const Row& row : kRows)
            list << QString::fromUtf16(row.entry);
        return list;
    }();
    return entries;
}

QString ValueFor(const QString& entry)
{
    const int i = rowIndex(entry);
    // An unknown entry gives a null string and "None" an empty one; both are empty to callers.
    return i < 0 ? QString() : QString::fromUtf16(kRows[size_t(i)].value);
}

QString AttributeFor(const QString& entry)
{
    const QString value = ValueFor(entry);
    // "Bottom(Default)" gives ` ALIGN="Bottom"`; an empty value gives "", so callers can append
    // the result unconditionally.
    return value.isEmpty() ? QString() : u" ALIGN=\""_s + value + u'"';
}

int EntryIndexFor(const QString& value)
{
    // Matches the list texts, not the values, ignoring case: "absmiddle" gives 7 and "none" gives
    // 0. Only "Bottom(Default)" differs from its value, hence the extra check below.
    const QStringList& entries = Entries();
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].compare(value, Qt::CaseInsensitive) == 0)
            return i;
    // What the default entry writes.
    if (value.compare(u"bottom"_s, Qt::CaseInsensitive) == 0)
        return rowIndex(u"Bottom(Default)"_s);
    return -1;
}

// Only the five drawn parts have a place; a legend, Explanation, Element(0) or a combination of
// flags gives an all-zero Box.
Box DesignBox(const Scene& scene, Element element)
{
    switch (element) {
    case Redtext: return scene.redtext;
    case Leftimage: return scene.leftimage;
    case Leftimage2: return scene.leftimage2;
    case Rightimage: return scene.rightimage;
    case Toplabel: return scene.toplabel;
    default: return {};
    }
}

Preview PreviewFor(const Scene& scene, const QString& entry)
{
    // The reset: nothing shown, the one-line text, the design places.
    Preview p;
    p.toplabelText = kOneLine;
    p.toplabelTop = scene.toplabel.top;
    p.leftimageTop = scene.leftimage.top;
    const int i = rowIndex(entry);
    if (i <= 0)
        return p;   // no entry, or "None"
    const Row& row = kRows[size_t(i)];
    // Every chosen entry shows the red box, both legends, the text line and the explanation, plus
    // its one blue box.
    p.shown = Redtext | RedLegend | BlueLegend | Toplabel | Explanation | row.box;
    // Explanations are indexed like the entries; a short list gives an empty string here rather
    // than failing.
    p.explanation = scene.explanations.value(i);
    const Box red = scene.redtext;
    // Only the Leftimage box moves; the Left and Right rows use BoxTop::Own, so Leftimage2 and
    // Rightimage stay at their design places.
    const Box blue = scene.leftimage;
    const Box text = scene.toplabel;
    // Top, Texttop, Left and Right put the text line at a fixed twip position; the other rows set
    // it on the red box's top.
    p.toplabelTop = row.textTop == kAtRedTop ? red.top : row.textTop;
    if (row.wraps) {
        // A wrapping row hides the red box.
        p.shown &= ~unsigned(Redtext);
        p.toplabelText = kTwoLines;
    }
    switch (row.boxTop) {
    case BoxTop::Own: break;
    case BoxTop::RedTop: p.leftimageTop = red.top; break;
    // Centres the blue box on the text line: with the text on a red top of 600, text height 240
    // and box height 480, the top is 600 + 120 - 240 = 480.
    case BoxTop::TextMiddle: p.leftimageTop = p.toplabelTop + text.height / 2 - blue.height / 2; break;
    // Puts the blue box's bottom on the text line's bottom: with the same numbers, 600 - 480 + 240
    // = 360, so both end at 840.
    case BoxTop::TextBottom: p.leftimageTop = p.toplabelTop - blue.height + text.height; break;
    case BoxTop::TextTop: p.leftimageTop = p.toplabelTop; break;
    // With red top 600, red height 600 and box height 480: 600 + 300 - 240 = 660, centring the
    // blue box on the red one.
    case BoxTop::RedMiddle: p.leftimageTop = red.top + red.height / 2 - blue.height / 2; break;
    // The bottoms line up: 600 + 600 - 480 = 720.
    case BoxTop::RedBottom: p.leftimageTop = red.top + red.height - blue.height; break;
    }
    return p;
}

} // namespace AlignChooser

// ---------------------------------------------------------------- the frame

AlignPreviewFrame::AlignPreviewFrame(const AlignChooser::Scene& scene, QWidget* labelParent, QWidget* parent)
    : QGroupBox(u"Align Preview"_s, parent)
    , scene_(scene)
{
    using namespace AlignChooser;
    // The frame measures 3735 by 1290 twips; the scene is drawn inside it.
    canvasArea = new QWidget(this);
    canvasArea->setObjectName(PreviewCanvas);
    // At the default 15 twips per pixel this is 249 by 86 pixels.
    canvasArea->setFixedSize(3735 / scene_.twipsPerPixel, 1290 / scene_.twipsPerPixel);
    canvasArea->setAutoFillBackground(true);
    QPalette white = canvasArea->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    canvasArea->setPalette(white);
    // The red box carries no text; the three blue boxes share the blue colour and the scene's box
    // text.
    element(RedBoxLabel, Redtext, scene_.red, QString());
    element(BlueBoxLabel, Leftimage, scene_.blue, scene_.boxText);
    element(LeftBlueBoxLabel, Leftimage2, scene_.blue, scene_.boxText);
    element(RightBlueBoxLabel, Rightimage, scene_.blue, scene_.boxText);
    // An invalid colour leaves the text line unfilled on the white canvas, in its own font.
    QLabel* text = element(NeighbourTextLabel, Toplabel, QColor(), QString());
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(true);
    // A small font in which the one-line text fits its line.
    QFont small = text->font();
    const int width = toPixels(scene_.toplabel).width();
    // Tries 11 pixels down to 7 and keeps the first size whose one-line width is strictly under
    // the line's design width; when none fits, 7 pixels remains.
    for (int pixels = 11; pixels >= 7; --pixels) {
        small.setPixelSize(pixels);
        if (QFontMetrics(small).horizontalAdvance(kOneLine) < width)
            break;
    }
    text->setFont(small);
    auto* layout = new QVBoxLayout(this);
    // The canvas is the only widget in the frame's layout; the legends belong to labelParent and
    // are placed by the dialog.
    layout->addWidget(canvasArea);

    redLegendLabel = new QLabel(u"Red box is an existing image or object on the same line."_s, labelParent);
    redLegendLabel->setObjectName(RedLegendLabel);
    blueLegendLabel = new QLabel(scene_.blueLegend, labelParent);
    blueLegendLabel->setObjectName(BlueLegendLabel);
    explanationLabel = new QLabel(labelParent);
    explanationLabel->setObjectName(ExplanationLabel);
    for (QLabel* label : {redLegendLabel, blueLegendLabel, explanationLabel}) {
        label->setWordWrap(true);
        // Hidden until a choice, but keeping their room: the dialog does not jump.
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
        label->hide();
    }
}

QRect AlignPreviewFrame::toPixels(const AlignChooser::Box& box) const
{
    const int t = scene_.twipsPerPixel;
    // Each field is divided on its own and truncated: at 15 twips per pixel, 675 gives 45 and 575
    // gives 38.
    return QRect(box.left / t, box.top / t, box.width / t, box.height / t);
}

QLabel* AlignPreviewFrame::element(const QString& name, AlignChooser::Element which, const QColor& color,
                                   const QString& text)
{
    // Show finds each label again by this object name, so the names must differ within the canvas.
    auto* label = new QLabel(text, canvasArea);
    label->setObjectName(name);
    label->setGeometry(toPixels(DesignBox(scene_, which)));
    label->setAlignment(Qt::AlignCenter);
    // A valid colour makes a filled box with white 8-point text.
    if (color.isValid()) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
        QFont small = label->font();
        small.setPointSizeF(8);
        label->setFont(small);
    }
    label->hide();
    return label;
}

void AlignPreviewFrame::Show(const QString& entry)
{
    using namespace AlignChooser;
    // The preview is recomputed from the table and the scene on each call, so nothing of the
    // previous choice survives beyond what is set below.
    const Preview preview = PreviewFor(scene_, entry);
    const auto show = [&](const QString& name, Element which) {
        canvasArea->findChild<QLabel*>(name)->setVisible(preview.shown & which);
    };
    show(RedBoxLabel, Redtext);
    show(BlueBoxLabel, Leftimage);
    show(LeftBlueBoxLabel, Leftimage2);
    show(RightBlueBoxLabel, Rightimage);
    show(NeighbourTextLabel, Toplabel);
    redLegendLabel->setVisible(preview.shown & Element::RedLegend);
    blueLegendLabel->setVisible(preview.shown & Element::BlueLegend);
    explanationLabel->setVisible(preview.shown & Element::Explanation);
    // The text is set even when hidden: "" and "None" clear it.
    explanationLabel->setText(preview.explanation);

    // The text line keeps its width and grows downward as its text wraps.
    auto* text = canvasArea->findChild<QLabel*>(NeighbourTextLabel);
    text->setText(preview.toplabelText);
    QRect line = toPixels(scene_.toplabel);
    line.moveTop(preview.toplabelTop / scene_.twipsPerPixel);
    // heightForWidth gives the wrapped height at the line's width, so the two-line text makes the
    // label taller, never shorter than its design height.
    line.setHeight(std::max(line.height(), text->heightForWidth(line.width())));
    text->setGeometry(line);
    auto* blue = canvasArea->findChild<QLabel*>(BlueBoxLabel);
    QRect box = toPixels(scene_.leftimage);
    // The design left, width and height are kept; only the top comes from the preview.
    box.moveTop(preview.leftimageTop / scene_.twipsPerPixel);
    blue->setGeometry(box);
}
