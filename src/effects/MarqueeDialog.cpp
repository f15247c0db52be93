/*
 * Builds the marquee dialog: a text box, a Layout group (width, height, background colour with a
 * swatch, alignment, vspace and hspace), a Behavior group (direction, behaviour, loop, scroll
 * amount and delay) and an OK, Cancel and Help row. The alignment, behaviour and loop lists never
 * feed Settings directly: each choice is turned into an attribute fragment by the MarqueeCode
 * functions and kept in alignFragment_, behaviorFragment_ or loopFragment_. Settings copies those
 * fragments with the raw texts of the other boxes. OK refuses an empty marquee text; otherwise it
 * builds the element from Settings with MarqueeElement, keeps it as the handed-back code and
 * accepts the dialog.
 */
#include "effects/MarqueeDialog.h"

#include "core/Colors.h"
#include "core/DialogParts.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/ClickLabel.h"
#include "core/ColorBox.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/Twips.h"
#include "core/WidgetBuilders.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Puts a caption in column 0 and the field in column 1 of the row, on the grid's own widget. The
// buddy defaults to the field; a separate buddy is passed when the field is a row wrapping an edit
// and its spinner, so the caption points at the edit and not at the wrapper.
void addRow(QGridLayout* grid, int row, const char* caption, QWidget* field, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(QLatin1String(caption), grid->parentWidget());
    label->setBuddy(buddy ? buddy : field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}
} // namespace

MarqueeDialog::MarqueeDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(QString());

    QWidget* band = MakeHeadingBand(this, QStringLiteral("Marquee Text Ticker"),
                                    QStringLiteral("Use this to create scrolling text on your Web page.  Only Internet "
                                                   "Explorer supports this MARQUEE tag."),
                                    &headingLabel, &headingTextLabel);
    band->setObjectName(HeadingBand);

    marqueeTextBox = named(new QLineEdit(this), MarqueeTextBox,
                           "This is the text that will appear in the scrolling marquee");
    auto* textLabel = new QLabel(QStringLiteral("Marquee text:"), this);
    textLabel->setBuddy(marqueeTextBox);
    auto* optional = named(new QLabel(QStringLiteral("The following attributes are optional."), this), OptionalLabel);

    // Layout
    auto* layoutFrame = named(new QGroupBox(QStringLiteral("Layout"), this), LayoutFrame);
    auto* layoutGrid = new QGridLayout(layoutFrame);
    widthBox = named(new QLineEdit(layoutFrame), WidthBox, "This is the width of the marquee, specified in pixels");
    heightBox = named(new QLineEdit(layoutFrame), HeightBox, "This is the height of the marquee, specified in pixels");
    backgroundBox = named(new QLineEdit(layoutFrame), BackgroundBox, "This is the background color of the marquee");
    MakeColorBox(backgroundBox);
    backgroundSwatch = new ColorSwatch(QStringLiteral("Select Color"), QStringLiteral("Click to select color..."),
                                       layoutFrame);
    backgroundSwatch->setObjectName(BackgroundSwatch);
    alignBox = named(new QComboBox(layoutFrame), AlignBox, "This is the alignment of the marquee to neighboring text");
    alignBox->addItems({QStringLiteral("None"), QStringLiteral("Top"), QStringLiteral("Middle"),
                      QStringLiteral("Bottom(Default)")});
    // No alignment is shown at first, and alignFragment_ stays empty until the user activates an
    // entry, so by default no ALIGN is written.
    alignBox->setCurrentIndex(-1);
    vspaceBox = named(new QLineEdit(layoutFrame), VspaceBox,
                  "This is the amount of clear space above and below the marquee, specified in pixels");
    vspaceUpDown = named(new UpDown(vspaceBox, 0, 999, layoutFrame), VspaceUpDown);
    hspaceBox = named(new QLineEdit(layoutFrame), HspaceBox,
                  "This is the amount of clear space on the left and right sides of the marquee, specified in pixels");
    hspaceUpDown = named(new UpDown(hspaceBox, 0, 999, layoutFrame), HspaceUpDown);
    // Only these three boxes get a fixed width; the spaced boxes get their width from fieldRow.
    for (QLineEdit* box : {widthBox, heightBox, backgroundBox})
        box->setFixedWidth(80);
    addRow(layoutGrid, 0, "Width (pixels):", widthBox);
    addRow(layoutGrid, 1, "Height (pixels):", heightBox);
    addRow(layoutGrid, 2, "Background Color:", backgroundBox);
    // The swatch sits under the background box in the field column, with no caption of its own.
    layoutGrid->addWidget(backgroundSwatch, 3, 1);
    addRow(layoutGrid, 4, "Alignment:", alignBox);
    addRow(layoutGrid, 5, "Vspace:", fieldRow(layoutFrame, {vspaceBox, vspaceUpDown}, 64), vspaceBox);
    addRow(layoutGrid, 6, "Hspace:", fieldRow(layoutFrame, {hspaceBox, hspaceUpDown}, 64), hspaceBox);
    // Column 1 takes the spare width, and the empty row 7 takes the spare height so the rows stay
    // packed at the top.
    layoutGrid->setColumnStretch(1, 1);
    layoutGrid->setRowStretch(7, 1);

    // Behaviour
    auto* behaviorFrame = named(new QGroupBox(QStringLiteral("Behavior"), this), BehaviorFrame);
    auto* behaviorGrid = new QGridLayout(behaviorFrame);
    directionBox = named(new QComboBox(behaviorFrame), DirectionBox);
    directionBox->addItems({QStringLiteral("Left to Right"), QStringLiteral("Right to Left")});
    // Settings reads this list's text directly, so rightToLeft is true only while "Right to Left"
    // is shown.
    directionBox->setCurrentIndex(0);
    behaviorBox = named(new QComboBox(behaviorFrame), BehaviorBox,
                        "This specifies how the marquee displays the scrolling text");
    behaviorBox->addItems({QStringLiteral("Scroll(Default)"), QStringLiteral("Slide"), QStringLiteral("Alternate")});
    loopBox = named(new QComboBox(behaviorFrame), LoopBox,
                   "This specifies the number of times to repeat the scrolling marquee. Infinite=forever.");
    // Editable, so a count that is not in the list can be typed; every edit goes through
    // takeTypedLoop.
    loopBox->setEditable(true);
    loopBox->setCompleter(nullptr);   // what is typed stays as typed
    // Pressing Enter in the box does not add the typed text to the list.
    loopBox->setInsertPolicy(QComboBox::NoInsert);
    loopBox->addItems({QStringLiteral("None"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                      QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("Infinite")});
    scrollAmountBox = named(new QLineEdit(behaviorFrame), ScrollAmountBox,
                  "This specifies the distance of each marquee movement, specified in pixels");
    scrollAmountUpDown = named(new UpDown(scrollAmountBox, 0, 999, behaviorFrame), ScrollAmountUpDown);
    scrollDelayBox = named(new QLineEdit(behaviorFrame), ScrollDelayBox,
                  "This specifies the amount of time between each marquee movement");
    scrollDelayUpDown = named(new UpDown(scrollDelayBox, 0, 60000, behaviorFrame), ScrollDelayUpDown);
    // The delay spinner steps by 10, in the milliseconds its label names.
    scrollDelayUpDown->setIncrement(10);
    addRow(behaviorGrid, 0, "Direction:", directionBox);
    addRow(behaviorGrid, 1, "Behavior:", behaviorBox);
    addRow(behaviorGrid, 2, "Loop:", loopBox);
    auto* pixels = new QLabel(QStringLiteral("pixels"), behaviorFrame);
    addRow(behaviorGrid, 3, "ScrollAmount:",
           fieldRow(behaviorFrame, {scrollAmountBox, scrollAmountUpDown, pixels}, 64), scrollAmountBox);
    auto* milliseconds = new QLabel(QStringLiteral("milliseconds"), behaviorFrame);
    addRow(behaviorGrid, 4, "ScrollDelay:",
           fieldRow(behaviorFrame, {scrollDelayBox, scrollDelayUpDown, milliseconds}, 64), scrollDelayBox);
    behaviorGrid->setColumnStretch(1, 1);
    behaviorGrid->setRowStretch(5, 1);

    // OK is connected below to acceptMarquee, which checks the text before it accepts.
    DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"),
                                              QStringLiteral("&Help"));
    okButton = row.ok;
    okButton->setObjectName(OkButton);
    cancelButton = row.cancel;
    cancelButton->setObjectName(CancelButton);
    helpButton = row.help;
    helpButton->setObjectName(HelpButton);
    helpButton->setToolTip(QStringLiteral("Click here for help..."));

    auto* frames = new QHBoxLayout;
    frames->addWidget(layoutFrame, 1);
    frames->addWidget(behaviorFrame, 1);
    QVBoxLayout* body = MakeBodyUnderBand(this, band);
    body->addWidget(textLabel);
    body->addWidget(marqueeTextBox);
    body->addSpacing(6);
    body->addWidget(optional);
    body->addLayout(frames, 1);
    body->addLayout(row.layout);

    // activated fires only on the user's picks, not on setCurrentIndex, so the starting fragments
    // are set by the explicit calls at the end.
    connect(alignBox, &QComboBox::activated, this, &MarqueeDialog::takeAlign);
    connect(behaviorBox, &QComboBox::activated, this, &MarqueeDialog::takeBehavior);
    // Picking a list entry also changes the edit text; this connection lets the picked-entry rule
    // decide a pick, so picking "None" writes nothing where typing "None" writes " LOOP=None".
    connect(loopBox, &QComboBox::activated, this, &MarqueeDialog::takePickedLoop);
    connect(loopBox, &QComboBox::editTextChanged, this, &MarqueeDialog::takeTypedLoop);
    connect(backgroundSwatch, &ColorSwatch::clicked, this, &MarqueeDialog::pickBackgroundColor);
    connect(okButton, &QPushButton::clicked, this, &MarqueeDialog::acceptMarquee);

    // The starting choices set their fragments as a choice of the user does.
    behaviorBox->setCurrentIndex(0);
    takeBehavior();
    loopBox->setEditText(QStringLiteral("Infinite"));
    takeTypedLoop();
    marqueeTextBox->setFocus();
    ResizeInTwips(this, 6315, 6700);
}

void MarqueeDialog::takeAlign()
{
    // Keeps the fragment for the entry now shown; it changes only when the user activates an
    // entry.
    alignFragment_ = MarqueeAlignFragment(alignBox->currentText());
}

void MarqueeDialog::takeBehavior()
{
    behaviorFragment_ = MarqueeBehaviorFragment(behaviorBox->currentText());
}

void MarqueeDialog::takePickedLoop()
{
    // Used for an entry picked from the list, where "None" writes nothing.
    loopFragment_ = MarqueeLoopFragmentPicked(loopBox->currentText());
}

void MarqueeDialog::takeTypedLoop()
{
    // On an editable list currentText is the edit text, so this takes exactly what is typed; an
    // empty box writes no LOOP.
    loopFragment_ = MarqueeLoopFragmentTyped(loopBox->currentText());
}

void MarqueeDialog::pickBackgroundColor()
{
    // When no colour is picked, the box and the swatch are left as they were.
    const std::optional<QColor> picked = PickColorFor(backgroundSwatch);
    if (!picked)
        return;
    // Once a colour is chosen the swatch's caption is cleared.
    backgroundSwatch->setCaption(QString());
    // The box takes the colour as six hexadecimal digits, the form MarqueeSettings.background
    // expects.
    backgroundBox->setText(ColorToHTMLHex(*picked));
}

// The box texts go in as typed, with no trimming or checking; the three list fragments come from
// the stored members, so they reflect the user's last choices and not the text a list shows.
MarqueeSettings MarqueeDialog::Settings() const
{
    MarqueeSettings settings;
    settings.text = marqueeTextBox->text();
    settings.rightToLeft = directionBox->currentText() == QLatin1String("Right to Left");
    settings.alignFragment = alignFragment_;
    settings.behaviorFragment = behaviorFragment_;
    settings.loopFragment = loopFragment_;
    settings.width = widthBox->text();
    settings.height = heightBox->text();
    settings.background = backgroundBox->text();
    settings.vspace = vspaceBox->text();
    settings.hspace = hspaceBox->text();
    settings.scrollAmount = scrollAmountBox->text();
    settings.scrollDelay = scrollDelayBox->text();
    return settings;
}

void MarqueeDialog::acceptMarquee()
{
    // Only a wholly empty text is refused; text of spaces passes.
    if (marqueeTextBox->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please enter text to be marqueed in the box below."));
        marqueeTextBox->setFocus();
        return;
    }
    // The first part of the handed-back code stays empty and the second holds the element;
    // HandedBack stays empty when the check above returns.
    handedBack_ = {QString(), MarqueeElement(Settings())};
    accept();
}
