#include "frames/InlineFrameDialog.h"

#include "core/DialogParts.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"
#include "frames/FrameControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace WidgetBuilders;

InlineFrameDialog::InlineFrameDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIframe"));
    setWindowTitle(QString());
    setProperty("HelpContextID", kHelpTopic);

    QWidget* band = MakeHeadingBand(
        this, QStringLiteral("Inline Frame"),
        QStringLiteral("An Inline Frame is a frame that floats on your Web page.  The frame contains any Web page of "
                       "your choice.  Only Internet Explorer supports Inline Frames."),
        &lblHeading, &lblHeadingText);
    band->setObjectName(QStringLiteral("lblHeadingBkg"));

    // Required properties
    auto* required = named(new QGroupBox(QStringLiteral("Required Frame Properties"), this), "Frame2");
    Combo1 = named(new QComboBox(required), "Combo1",
                   "This is the URL (address) of the Web page to be displayed in the inline frame");
    Combo1->setEditable(true);
    Combo1->setCompleter(nullptr);   // what is typed stays as typed
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    cmdBrowse = MakePictureButton(required, "cmdBrowse", Picture::OpenFolder, QStringLiteral("Browse for local Web page..."));
    cmdFavorites = MakePictureButton(required, "cmdFavorites", Picture::Favorites,
                                     QStringLiteral("Browse Internet Explorer Favorites..."));
    Text1 = named(new QLineEdit(required), "Text1",
                  "This is the width of the inline frame, specified in pixels or percentage of screen width");
    Text2 = named(new QLineEdit(required), "Text2",
                  "This is the height of the inline frame, specified in pixels or percentage of screen height");
    Text6 = named(new QLineEdit(required), "Text6",
                  "This text will replace the frame in browsers that don't support inline frames");
    auto* source = new QHBoxLayout;
    source->setSpacing(4);
    source->addWidget(Combo1, 1);
    source->addWidget(cmdBrowse);
    source->addWidget(cmdFavorites);
    auto* requiredGrid = new QGridLayout(required);
    requiredGrid->addWidget(label(required, "Label3", "Source URL:", Combo1), 0, 0);
    requiredGrid->addLayout(source, 0, 1);
    requiredGrid->addWidget(label(required, "Label1", "Width:", Text1), 1, 0);
    requiredGrid->addWidget(fieldRow(required, {Text1, label(required, "Label9", "pixels or %")}, 64), 1, 1);
    requiredGrid->addWidget(label(required, "Label2", "Height:", Text2), 2, 0);
    requiredGrid->addWidget(fieldRow(required, {Text2, label(required, "Label10", "pixels or %")}, 64), 2, 1);
    requiredGrid->addWidget(label(required, "Label8", "Alternative text:", Text6), 3, 0);
    requiredGrid->addWidget(Text6, 3, 1);
    requiredGrid->setColumnStretch(1, 1);

    // Layout
    auto* layoutGroup = named(new QGroupBox(QStringLiteral("Layout"), this), "Frame1");
    Combo2 = named(new QComboBox(layoutGroup), "Combo2", "This is the alignment of the frame to neighboring text");
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->addItems({QStringLiteral("None"), QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right"),
                      QStringLiteral("Top"), QStringLiteral("Bottom")});
    Combo2->setCurrentIndex(0);
    Combo2->setMinimumWidth(110);
    Text3 = named(new QLineEdit(layoutGroup), "Text3",
                  "This is the amount of clear space to the left and right of the frame, specified in pixels");
    UpDown1 = named(new UpDown(Text3, 0, 100, layoutGroup), "UpDown1");
    Text4 = named(new QLineEdit(layoutGroup), "Text4",
                  "This is the amount of clear space above and below the frame, specified in pixels");
    UpDown2 = named(new UpDown(Text4, 0, 100, layoutGroup), "UpDown2");
    Check2 = named(new QCheckBox(QStringLiteral("Frame Border:"), layoutGroup), "Check2",
                   "This specifies if the frame has a border");
    Check1 = named(new QCheckBox(QStringLiteral("Scroll bars"), layoutGroup), "Check1",
                   "This specifies if the frame has scrollbars");
    auto* layoutGrid = new QGridLayout(layoutGroup);
    // Top to bottom in the order Tab reaches them: spacing, then alignment.
    layoutGrid->addWidget(label(layoutGroup, "Label6", "Horizontal Space:", Text3), 0, 0);
    layoutGrid->addWidget(fieldRow(layoutGroup, {Text3, UpDown1, label(layoutGroup, "Label11", "pixels")}, 64), 0, 1);
    layoutGrid->addWidget(Check2, 0, 2);
    layoutGrid->addWidget(label(layoutGroup, "Label7", "Vertical Space:", Text4), 1, 0);
    layoutGrid->addWidget(fieldRow(layoutGroup, {Text4, UpDown2, label(layoutGroup, "Label12", "pixels")}, 64), 1, 1);
    layoutGrid->addWidget(Check1, 1, 2);
    layoutGrid->addWidget(label(layoutGroup, "Label5", "Alignment:", Combo2), 2, 0);
    layoutGrid->addWidget(Combo2, 2, 1, Qt::AlignLeft);
    layoutGrid->setColumnStretch(1, 1);

    DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"), QString());
    cmdOK = row.ok;
    cmdCancel = row.cancel;
    cmdHelp = MakeHelpButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Click here for help..."));
    row.layout->addWidget(cmdHelp);

    QVBoxLayout* body = MakeBodyUnderBand(this, band);
    body->addWidget(required);
    body->addWidget(layoutGroup);
    body->addStretch(1);
    body->addLayout(row.layout);

    connect(cmdOK, &QPushButton::clicked, this, &InlineFrameDialog::cmdOK_Click);
    connect(cmdBrowse, &QToolButton::clicked, this, &InlineFrameDialog::cmdBrowse_Click);
    connect(cmdFavorites, &QToolButton::clicked, this, &InlineFrameDialog::cmdFavorites_Click);

    QWidget* order[] = {Combo1, cmdBrowse, cmdFavorites, Text1, Text2, Text6, Text3, Text4, Combo2, Check2, Check1,
                        cmdOK, cmdCancel, cmdHelp};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    Combo1->setFocus();
    ResizeInTwips(this, 6270, 5820);
}

InlineFrameFields InlineFrameDialog::Fields() const
{
    InlineFrameFields fields;
    fields.url = Combo1->currentText();
    fields.width = Text1->text();
    fields.height = Text2->text();
    fields.alternativeText = Text6->text();
    fields.alignment = Combo2->currentText();
    fields.hspace = Text3->text();
    fields.vspace = Text4->text();
    fields.frameBorder = Check2->isChecked();
    fields.scrollBars = Check1->isChecked();
    return fields;
}

void InlineFrameDialog::cmdOK_Click()
{
    if (Combo1->currentText().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please enter Source URL in the box below."));
        Combo1->setFocus();
        return;
    }
    if (Text1->text().isEmpty() || Text2->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please enter Frame width and height in the appropriate box below."));
        Text1->setFocus();
        return;
    }
    handedBack_ = {QString(), InlineFrameElement(Fields())};
    accept();
}

void InlineFrameDialog::cmdBrowse_Click()
{
    BrowseInto(Combo1);
}

void InlineFrameDialog::cmdFavorites_Click()
{
    PickFavoriteInto(Combo1);
}
