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

using namespace WidgetBuilders;

namespace {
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
    setObjectName(QStringLiteral("Marquee"));
    setWindowTitle(QString());

    QWidget* band = MakeHeadingBand(this, QStringLiteral("Marquee Text Ticker"),
                                    QStringLiteral("Use this to create scrolling text on your Web page.  Only Internet "
                                                   "Explorer supports this MARQUEE tag."),
                                    &lblHeading, &lblHeadingText);
    band->setObjectName(QStringLiteral("lblHeadingBkg"));

    Text1 = named(new QLineEdit(this), "Text1", "This is the text that will appear in the scrolling marquee");
    auto* textLabel = new QLabel(QStringLiteral("Marquee text:"), this);
    textLabel->setBuddy(Text1);
    auto* optional = named(new QLabel(QStringLiteral("The following attributes are optional."), this), "Label12");

    // Layout
    auto* layoutFrame = named(new QGroupBox(QStringLiteral("Layout"), this), "Frame4");
    auto* layoutGrid = new QGridLayout(layoutFrame);
    Text3 = named(new QLineEdit(layoutFrame), "Text3", "This is the width of the marquee, specified in pixels");
    Text2 = named(new QLineEdit(layoutFrame), "Text2", "This is the height of the marquee, specified in pixels");
    Text4 = named(new QLineEdit(layoutFrame), "Text4", "This is the background color of the marquee");
    MakeColorBox(Text4);
    Label14 = new ColorSwatch(QStringLiteral("Select Color"), QStringLiteral("Click to select color..."), layoutFrame);
    Label14->setObjectName(QStringLiteral("Label14"));
    Combo1 = named(new QComboBox(layoutFrame), "Combo1", "This is the alignment of the marquee to neighboring text");
    Combo1->addItems({QStringLiteral("None"), QStringLiteral("Top"), QStringLiteral("Middle"),
                      QStringLiteral("Bottom(Default)")});
    Combo1->setCurrentIndex(-1);
    Text6 = named(new QLineEdit(layoutFrame), "Text6",
                  "This is the amount of clear space above and below the marquee, specified in pixels");
    UpDown1 = named(new UpDown(Text6, 0, 999, layoutFrame), "UpDown1");
    Text7 = named(new QLineEdit(layoutFrame), "Text7",
                  "This is the amount of clear space on the left and right sides of the marquee, specified in pixels");
    UpDown2 = named(new UpDown(Text7, 0, 999, layoutFrame), "UpDown2");
    for (QLineEdit* box : {Text3, Text2, Text4})
        box->setFixedWidth(80);
    addRow(layoutGrid, 0, "Width (pixels):", Text3);
    addRow(layoutGrid, 1, "Height (pixels):", Text2);
    addRow(layoutGrid, 2, "Background Color:", Text4);
    layoutGrid->addWidget(Label14, 3, 1);
    addRow(layoutGrid, 4, "Alignment:", Combo1);
    addRow(layoutGrid, 5, "Vspace:", fieldRow(layoutFrame, {Text6, UpDown1}, 64), Text6);
    addRow(layoutGrid, 6, "Hspace:", fieldRow(layoutFrame, {Text7, UpDown2}, 64), Text7);
    layoutGrid->setColumnStretch(1, 1);
    layoutGrid->setRowStretch(7, 1);

    // Behaviour
    auto* behaviorFrame = named(new QGroupBox(QStringLiteral("Behavior"), this), "Frame3");
    auto* behaviorGrid = new QGridLayout(behaviorFrame);
    cboDirection = named(new QComboBox(behaviorFrame), "cboDirection");
    cboDirection->addItems({QStringLiteral("Left to Right"), QStringLiteral("Right to Left")});
    cboDirection->setCurrentIndex(0);
    Combo2 = named(new QComboBox(behaviorFrame), "Combo2", "This specifies how the marquee displays the scrolling text");
    Combo2->addItems({QStringLiteral("Scroll(Default)"), QStringLiteral("Slide"), QStringLiteral("Alternate")});
    Combo3 = named(new QComboBox(behaviorFrame), "Combo3",
                   "This specifies the number of times to repeat the scrolling marquee. Infinite=forever.");
    Combo3->setEditable(true);
    Combo3->setCompleter(nullptr);   // what is typed stays as typed
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    Combo3->addItems({QStringLiteral("None"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                      QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("Infinite")});
    Text8 = named(new QLineEdit(behaviorFrame), "Text8",
                  "This specifies the distance of each marquee movement, specified in pixels");
    UpDown3 = named(new UpDown(Text8, 0, 999, behaviorFrame), "UpDown3");
    Text9 = named(new QLineEdit(behaviorFrame), "Text9",
                  "This specifies the amount of time between each marquee movement");
    UpDown4 = named(new UpDown(Text9, 0, 60000, behaviorFrame), "UpDown4");
    UpDown4->setIncrement(10);
    addRow(behaviorGrid, 0, "Direction:", cboDirection);
    addRow(behaviorGrid, 1, "Behavior:", Combo2);
    addRow(behaviorGrid, 2, "Loop:", Combo3);
    addRow(behaviorGrid, 3, "ScrollAmount:",
           fieldRow(behaviorFrame, {Text8, UpDown3, new QLabel(QStringLiteral("pixels"), behaviorFrame)}, 64), Text8);
    addRow(behaviorGrid, 4, "ScrollDelay:",
           fieldRow(behaviorFrame, {Text9, UpDown4, new QLabel(QStringLiteral("milliseconds"), behaviorFrame)}, 64),
           Text9);
    behaviorGrid->setColumnStretch(1, 1);
    behaviorGrid->setRowStretch(5, 1);

    DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"),
                                              QStringLiteral("&Help"));
    Command1 = row.ok;
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = row.cancel;
    Command2->setObjectName(QStringLiteral("Command2"));
    Command8 = row.help;
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setToolTip(QStringLiteral("Click here for help..."));

    auto* frames = new QHBoxLayout;
    frames->addWidget(layoutFrame, 1);
    frames->addWidget(behaviorFrame, 1);
    QVBoxLayout* body = MakeBodyUnderBand(this, band);
    body->addWidget(textLabel);
    body->addWidget(Text1);
    body->addSpacing(6);
    body->addWidget(optional);
    body->addLayout(frames, 1);
    body->addLayout(row.layout);

    connect(Combo1, &QComboBox::activated, this, &MarqueeDialog::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &MarqueeDialog::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &MarqueeDialog::Combo3_Click);
    connect(Combo3, &QComboBox::editTextChanged, this, &MarqueeDialog::Combo3_Change);
    connect(Label14, &ColorSwatch::clicked, this, &MarqueeDialog::Label14_Click);
    connect(Command1, &QPushButton::clicked, this, &MarqueeDialog::Command1_Click);

    // The starting choices set their fragments as a choice of the user does.
    Combo2->setCurrentIndex(0);
    Combo2_Click();
    Combo3->setEditText(QStringLiteral("Infinite"));
    Combo3_Change();
    Text1->setFocus();
    ResizeInTwips(this, 6315, 6700);
}

void MarqueeDialog::Combo1_Click()
{
    AlignFragment = MarqueeAlignFragment(Combo1->currentText());
}

void MarqueeDialog::Combo2_Click()
{
    BehaviorFragment = MarqueeBehaviorFragment(Combo2->currentText());
}

void MarqueeDialog::Combo3_Click()
{
    LoopFragment = MarqueeLoopFragmentPicked(Combo3->currentText());
}

void MarqueeDialog::Combo3_Change()
{
    LoopFragment = MarqueeLoopFragmentTyped(Combo3->currentText());
}

void MarqueeDialog::Label14_Click()
{
    const std::optional<QColor> picked = PickColorFor(Label14);
    if (!picked)
        return;
    Label14->setCaption(QString());
    Text4->setText(ColorToHTMLHex(*picked));
}

MarqueeSettings MarqueeDialog::Settings() const
{
    MarqueeSettings settings;
    settings.text = Text1->text();
    settings.rightToLeft = cboDirection->currentText() == QLatin1String("Right to Left");
    settings.alignFragment = AlignFragment;
    settings.behaviorFragment = BehaviorFragment;
    settings.loopFragment = LoopFragment;
    settings.width = Text3->text();
    settings.height = Text2->text();
    settings.background = Text4->text();
    settings.vspace = Text6->text();
    settings.hspace = Text7->text();
    settings.scrollAmount = Text8->text();
    settings.scrollDelay = Text9->text();
    return settings;
}

void MarqueeDialog::Command1_Click()
{
    if (Text1->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please enter text to be marqueed in the box below."));
        Text1->setFocus();
        return;
    }
    handedBack_ = {QString(), MarqueeElement(Settings())};
    accept();
}
