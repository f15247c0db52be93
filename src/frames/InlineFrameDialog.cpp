/*
 * Sets up the inline frame dialog, reads its controls back into InlineFrameFields, and on OK
 * builds the IFRAME element from them and keeps it for HandedBack. The constructor places the
 * heading band, the required group and the layout group, wires OK, browse and favourites, and
 * fixes the tab order. acceptFrame checks that the address, width and height are filled before it
 * builds the element. Fields reads the controls as they stand at any time.
 */
#include "frames/InlineFrameDialog.h"

#include "core/DialogNames.h"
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

InlineFrameDialog::InlineFrameDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    // The object name is the same DialogName::InlineFrame under which the registry opens this
    // dialog; the window title is left empty.
    setObjectName(DialogName::InlineFrame);
    setWindowTitle(QString());
    // The help topic is kept as a dynamic property that can be read by its name.
    setProperty("HelpContextID", kHelpTopic);

    QWidget* band = MakeHeadingBand(
        this, QStringLiteral("Inline Frame"),
        QStringLiteral("An Inline Frame is a frame that floats on your Web page.  The frame contains any Web page of "
                       "your choice.  Only Internet Explorer supports Inline Frames."),
        &headingLabel, &instructionLabel);
    // The band widget gets its own object name here; per the header, the heading label is named
    // inside MakeHeadingBand.
    band->setObjectName(QStringLiteral("lblHeadingBkg"));

    // Required properties
    auto* required = named(new QGroupBox(QStringLiteral("Required Frame Properties"), this), "Frame2");
    addressBox = named(new QComboBox(required), AddressBox,
                       "This is the URL (address) of the Web page to be displayed in the inline frame");
    // The box is editable so any address can be typed; with no completer and NoInsert, typed text
    // is neither completed nor added to the list.
    addressBox->setEditable(true);
    addressBox->setCompleter(nullptr);   // what is typed stays as typed
    addressBox->setInsertPolicy(QComboBox::NoInsert);
    browseButton =
        MakePictureButton(required, BrowseButton, Picture::OpenFolder, QStringLiteral("Browse for local Web page..."));
    favoritesButton = MakePictureButton(required, FavoritesButton, Picture::Favorites,
                                        QStringLiteral("Browse Internet Explorer Favorites..."));
    widthBox = named(new QLineEdit(required), WidthBox,
                     "This is the width of the inline frame, specified in pixels or percentage of screen width");
    heightBox = named(new QLineEdit(required), HeightBox,
                      "This is the height of the inline frame, specified in pixels or percentage of screen height");
    alternativeTextBox = named(new QLineEdit(required), AlternativeTextBox,
                               "This text will replace the frame in browsers that don't support inline frames");
    auto* source = new QHBoxLayout;
    source->setSpacing(4);
    source->addWidget(addressBox, 1);
    source->addWidget(browseButton);
    source->addWidget(favoritesButton);
    auto* requiredGrid = new QGridLayout(required);
    requiredGrid->addWidget(label(required, "Label3", "Source URL:", addressBox), 0, 0);
    requiredGrid->addLayout(source, 0, 1);
    requiredGrid->addWidget(label(required, "Label1", "Width:", widthBox), 1, 0);
    // Width and height are free text so that pixels or a percentage can be entered; nothing in
    // this dialog checks their form.
    requiredGrid->addWidget(fieldRow(required, {widthBox, label(required, "Label9", "pixels or %")}, 64), 1, 1);
    requiredGrid->addWidget(label(required, "Label2", "Height:", heightBox), 2, 0);
    requiredGrid->addWidget(fieldRow(required, {heightBox, label(required, "Label10", "pixels or %")}, 64), 2, 1);
    requiredGrid->addWidget(label(required, "Label8", "Alternative text:", alternativeTextBox), 3, 0);
    requiredGrid->addWidget(alternativeTextBox, 3, 1);
    requiredGrid->setColumnStretch(1, 1);

    // Layout
    auto* layoutGroup = named(new QGroupBox(QStringLiteral("Layout"), this), "Frame1");
    alignmentBox =
        named(new QComboBox(layoutGroup), AlignmentBox, "This is the alignment of the frame to neighboring text");
    // The box is editable, so any alignment can be typed; whatever it reads is written as ALIGN
    // unless it is exactly None.
    alignmentBox->setEditable(true);
    alignmentBox->setInsertPolicy(QComboBox::NoInsert);
    alignmentBox->addItems({QStringLiteral("None"), QStringLiteral("Left"), QStringLiteral("Center"),
                            QStringLiteral("Right"), QStringLiteral("Top"), QStringLiteral("Bottom")});
    // Index 0 is None, so by default no ALIGN attribute is written.
    alignmentBox->setCurrentIndex(0);
    alignmentBox->setMinimumWidth(110);
    horizontalSpaceBox =
        named(new QLineEdit(layoutGroup), HorizontalSpaceBox,
              "This is the amount of clear space to the left and right of the frame, specified in pixels");
    // Each space box gets an UpDown tied to it, with 0 and 100 passed as its range.
    horizontalSpaceUpDown = named(new UpDown(horizontalSpaceBox, 0, 100, layoutGroup), HorizontalSpaceUpDown);
    verticalSpaceBox = named(new QLineEdit(layoutGroup), VerticalSpaceBox,
                             "This is the amount of clear space above and below the frame, specified in pixels");
    verticalSpaceUpDown = named(new UpDown(verticalSpaceBox, 0, 100, layoutGroup), VerticalSpaceUpDown);
    frameBorderCheck = named(new QCheckBox(QStringLiteral("Frame Border:"), layoutGroup), FrameBorderCheck,
                             "This specifies if the frame has a border");
    scrollBarsCheck = named(new QCheckBox(QStringLiteral("Scroll bars"), layoutGroup), ScrollBarsCheck,
                            "This specifies if the frame has scrollbars");
    auto* layoutGrid = new QGridLayout(layoutGroup);
    // Top to bottom in the order Tab reaches them: spacing, then alignment.
    layoutGrid->addWidget(label(layoutGroup, "Label6", "Horizontal Space:", horizontalSpaceBox), 0, 0);
    layoutGrid->addWidget(
        fieldRow(layoutGroup, {horizontalSpaceBox, horizontalSpaceUpDown, label(layoutGroup, "Label11", "pixels")}, 64),
        0, 1);
    layoutGrid->addWidget(frameBorderCheck, 0, 2);
    layoutGrid->addWidget(label(layoutGroup, "Label7", "Vertical Space:", verticalSpaceBox), 1, 0);
    layoutGrid->addWidget(
        fieldRow(layoutGroup, {verticalSpaceBox, verticalSpaceUpDown, label(layoutGroup, "Label12", "pixels")}, 64), 1,
        1);
    layoutGrid->addWidget(scrollBarsCheck, 1, 2);
    layoutGrid->addWidget(label(layoutGroup, "Label5", "Alignment:", alignmentBox), 2, 0);
    layoutGrid->addWidget(alignmentBox, 2, 1, Qt::AlignLeft);
    layoutGrid->setColumnStretch(1, 1);

    // No help caption is passed to the row; the help button is made separately with its own object
    // name and added to the end of the row.
    DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"), QString());
    okButton = row.ok;
    cancelButton = row.cancel;
    helpButton = MakeHelpButton(this, HelpButton, QStringLiteral("Click here for help..."));
    row.layout->addWidget(helpButton);

    QVBoxLayout* body = MakeBodyUnderBand(this, band);
    body->addWidget(required);
    body->addWidget(layoutGroup);
    body->addStretch(1);
    body->addLayout(row.layout);

    // Only OK, browse and favourites are wired here; handedBack_ is set only when acceptFrame gets
    // past its checks.
    connect(okButton, &QPushButton::clicked, this, &InlineFrameDialog::acceptFrame);
    connect(browseButton, &QToolButton::clicked, this, &InlineFrameDialog::browseForPage);
    connect(favoritesButton, &QToolButton::clicked, this, &InlineFrameDialog::pickFavoritePage);

    // Tab order follows this array, each widget linked to the next, so Tab reaches the spacing
    // boxes before the alignment box, as the layout grid places them top to bottom.
    QWidget* order[] = {addressBox,         browseButton,       favoritesButton,  widthBox,     heightBox,
                        alternativeTextBox, horizontalSpaceBox, verticalSpaceBox, alignmentBox, frameBorderCheck,
                        scrollBarsCheck,    okButton,           cancelButton,     helpButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    addressBox->setFocus();
    // The size is given in twips and converted by ResizeInTwips.
    ResizeInTwips(this, 6270, 5820);
}

// Reads every control as it stands, with no checks; acceptFrame checks the required fields before
// calling this.
InlineFrameFields InlineFrameDialog::Fields() const
{
    InlineFrameFields fields;
    fields.url = addressBox->currentText();
    fields.width = widthBox->text();
    fields.height = heightBox->text();
    fields.alternativeText = alternativeTextBox->text();
    // currentText of an editable combo is whatever text is in it, which need not be one of the
    // list items.
    fields.alignment = alignmentBox->currentText();
    fields.hspace = horizontalSpaceBox->text();
    fields.vspace = verticalSpaceBox->text();
    fields.frameBorder = frameBorderCheck->isChecked();
    fields.scrollBars = scrollBarsCheck->isChecked();
    return fields;
}

void InlineFrameDialog::acceptFrame()
{
    // The checks run in order and stop at the first failure: a message is shown, focus goes to the
    // box to fix, and the dialog stays open.
    if (addressBox->currentText().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please enter Source URL in the box below."));
        addressBox->setFocus();
        return;
    }
    // A missing size sends focus to the width box, even when only the height is empty.
    if (widthBox->text().isEmpty() || heightBox->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please enter Frame width and height in the appropriate box below."));
        widthBox->setFocus();
        return;
    }
    // The first slot of the handed-back code stays empty; only the second holds the IFRAME
    // element.
    handedBack_ = {QString(), InlineFrameElement(Fields())};
    accept();
}

void InlineFrameDialog::browseForPage()
{
    // Works on the address box, the same control that acceptFrame checks and Fields reads.
    BrowseInto(addressBox);
}

void InlineFrameDialog::pickFavoritePage()
{
    PickFavoriteInto(addressBox);
}
