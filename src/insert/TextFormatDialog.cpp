/*
 * Builds the Format Text dialog. It previews the user's choices in an example label, and on OK it
 * turns them into tags around the selection or into a rewritten FONT start tag. The constructor
 * connects the controls before it fills the lists, so loading already runs the preview slots, and
 * the face box starts from the last saved font name. Every preview change goes through
 * setExampleFont. fields() gathers all the boxes into a TextFormatFields, which the
 * TextFormatMarkup functions turn into text. Open runs the dialog modally and, for Edit Tag, first
 * fills it from the tag; shared.EditTagMode goes back to 0 whenever the dialog closes.
 */
#include "insert/TextFormatDialog.h"

#include "core/ColorBox.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/CommonDialog.h"
#include "core/DialogParts.h"
#include "core/Insertion.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
} // namespace

TextFormatDialog::TextFormatDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"Format Text"_s);

    auto* faceLabel = label(this, u"Label1"_s, u"Font Face:"_s);
    faceBox = editableList(
        this, FaceBox, {},
        u"This is the font name to be used.  Multiple names can be used if separated by commas"_s);
    moreFontsButton = named(new QPushButton(u"more"_s, this), MoreFontsButton, u"Click for more fonts..."_s);
    // Without auto-default this button never becomes the button that Enter presses, so Enter in a
    // box reaches the dialog's default button rather than the font picker.
    moreFontsButton->setAutoDefault(false);
    auto* sizeLabel = label(this, u"Label2"_s, u"Font Size:"_s);
    sizeBox = editableList(this, SizeBox, {}, u"This is the size of the text"_s);
    auto* colorLabel = label(this, u"Label4"_s, u"Font Color:"_s);
    textColorBox = named(new QLineEdit(this), TextColorBox, u"This is the color of the text (in hexadecimal format)"_s);
    MakeColorBox(textColorBox);
    textColorSwatch = named(new ColorSwatch(u"Select"_s, u"Click to select color..."_s, this), TextColorSwatch);
    auto* positionLabel = label(this, u"Label5"_s, u"Position:"_s);
    positionBox = editableList(this, PositionBox, {},
                          u"This sets the text to be subscripted or superscripted"_s);

    auto* physical = named(new QGroupBox(u"Physical Styles"_s, this), PhysicalStylesGroup);
    boldCheck = check(physical, BoldCheck, u"Bold"_s);
    italicCheck = check(physical, ItalicCheck, u"Italic"_s);
    underlineCheck = check(physical, UnderlineCheck, u"Underline"_s);
    strikethroughCheck = check(physical, StrikethroughCheck, u"Strikethrough"_s);
    typewriterCheck = check(physical, TypewriterCheck, u"Typewriter Text"_s);
    auto* physicalLayout = new QVBoxLayout(physical);
    for (QCheckBox* box : {boldCheck, italicCheck, underlineCheck, strikethroughCheck, typewriterCheck})
        physicalLayout->addWidget(box);
    physicalLayout->addStretch(1);
    auto* logical = named(new QGroupBox(u"Logical Styles"_s, this), LogicalStylesGroup);
    codeCheck = check(logical, CodeCheck, u"Code <CODE>"_s);
    emphasisCheck = check(logical, EmphasisCheck, u"Emphasis <EM>"_s);
    keyboardCheck = check(logical, KeyboardCheck, u"Keyboard <KBD>"_s);
    sampleCheck = check(logical, SampleCheck, u"Sample <SAMP>"_s);
    strongCheck = check(logical, StrongCheck, u"Strong <STRONG>"_s);
    variableCheck = check(logical, VariableCheck, u"Variable <VAR>"_s);
    auto* logicalLayout = new QVBoxLayout(logical);
    for (QCheckBox* box : {codeCheck, emphasisCheck, keyboardCheck, sampleCheck, strongCheck, variableCheck})
        logicalLayout->addWidget(box);

    exampleGroup = named(new QGroupBox(u"Example"_s, this), ExampleGroup);
    // The fixed height keeps the dialog's layout from moving when the example font grows, for
    // instance to 34 points for "7 - large".
    exampleGroup->setFixedHeight(96);
    exampleLabel = label(exampleGroup, ExampleLabel, u"Example text"_s);
    exampleLabel->setAlignment(Qt::AlignCenter);
    exampleLabel->setFont(QFont(u"Courier New"_s, 12));
    auto* exampleLayout = new QVBoxLayout(exampleGroup);
    exampleLayout->setContentsMargins(4, 0, 4, 2);
    exampleLayout->addWidget(exampleLabel, 0, Qt::AlignCenter);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = named(row.ok, OkButton);
    cancelButton = named(row.cancel, CancelButton);
    helpButton = named(row.help, HelpButton, u"Click here for help..."_s);
    connect(okButton, &QPushButton::clicked, this, &TextFormatDialog::applyFormat);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->addWidget(faceLabel, 0, 0, 1, 2);
    fields->addWidget(faceBox, 1, 0);
    fields->addWidget(moreFontsButton, 1, 1);
    fields->addWidget(sizeLabel, 2, 0, 1, 2);
    fields->addWidget(sizeBox, 3, 0);
    fields->addWidget(colorLabel, 4, 0, 1, 2);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(textColorBox);
    colorRow->addWidget(textColorSwatch);
    colorRow->addStretch(1);
    textColorBox->setFixedWidth(80);
    fields->addLayout(colorRow, 5, 0, 1, 2);
    fields->addWidget(positionLabel, 6, 0, 1, 2);
    fields->addWidget(positionBox, 7, 0);
    fields->setRowStretch(8, 1);
    moreFontsButton->setFixedWidth(60);

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(physical);
    top->addWidget(logical);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(exampleGroup);
    layout->addLayout(row.layout);
    resize(560, 380);

    // These connections exist before the lists are loaded below, so adding and selecting the first
    // items already runs the preview slots.
    connect(sizeBox, &QComboBox::editTextChanged, this, &TextFormatDialog::showSizeInExample);
    // textEdited fires only when the user types, never on setEditText, which is why setFaceText
    // calls the same preview slot itself.
    connect(faceBox->lineEdit(), &QLineEdit::textEdited, this, &TextFormatDialog::showTypedFaceInExample);
    // activated fires only when the user picks an item. That path changes the family alone and
    // keeps the size the example already has.
    connect(faceBox, &QComboBox::activated, this, &TextFormatDialog::showPickedFaceInExample);
    connect(moreFontsButton, &QPushButton::clicked, this, &TextFormatDialog::chooseMoreFonts);
    connect(textColorSwatch, &ColorSwatch::clicked, this, &TextFormatDialog::pickTextColor);
    // Only bold, italic, underline and strikethrough are previewed. Typewriter and the logical
    // styles change only the inserted tags.
    connect(boldCheck, &QCheckBox::toggled, this, [this](bool on) {
        QFont f = exampleLabel->font();
        f.setBold(on);
        setExampleFont(f);
    });
    connect(italicCheck, &QCheckBox::toggled, this, [this](bool on) {
        QFont f = exampleLabel->font();
        f.setItalic(on);
        setExampleFont(f);
    });
    connect(underlineCheck, &QCheckBox::toggled, this, [this](bool on) {
        QFont f = exampleLabel->font();
        f.setUnderline(on);
        setExampleFont(f);
    });
    connect(strikethroughCheck, &QCheckBox::toggled, this, [this](bool on) {
        QFont f = exampleLabel->font();
        f.setStrikeOut(on);
        setExampleFont(f);
    });

    // Load.
    sizeBox->addItems({u"Default"_s, u"1 - small"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7 - large"_s});
    sizeBox->setCurrentIndex(0);
    positionBox->addItems({u"Normal"_s, u"Subscript"_s, u"Superscript"_s});
    positionBox->setCurrentIndex(0);
    QStringList faces = {u"Arial"_s,   u"CG Times"_s, u"Courier"_s,  u"Courier New"_s,     u"Modern"_s,   u"MS Sans Serif"_s,
                         u"MS Serif"_s, u"Symbol"_s,  u"Terminal"_s, u"Times New Roman"_s, u"Wingdings"_s};
    // The compare ignores case, so "Modern" sorts before "MS Sans Serif". A case-sensitive compare
    // would put the capital S before the lower-case o.
    std::sort(faces.begin(), faces.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    faceBox->addItems(faces);
    // With no item selected, the face text comes only from the saved name set next, which may be
    // empty or a name that is not in the list.
    faceBox->setCurrentIndex(-1);
    // The size box is already filled at this point, because setFaceText reads its text to size the
    // example.
    setFaceText(SettingsKeys::Font::StoredRecentFontName());
    faceBox->setFocus();
}

void TextFormatDialog::setExampleFont(const QFont& font)
{
    exampleLabel->setFont(font);
    // adjustSize fits the label to the text in its new font, so it stays centred in the example
    // group after a size or style change.
    exampleLabel->adjustSize();
}

void TextFormatDialog::setFaceText(const QString& face)
{
    faceBox->setEditText(face);
    showTypedFaceInExample();
}

void TextFormatDialog::showSizeInExample()
{
    // ExamplePointSize gives, for example, 14 for "4" and 34 for "7 - large". A result of 0 leaves
    // the example's size as it is.
    if (const int points = ExamplePointSize(sizeBox->currentText()); points > 0) {
        QFont font = exampleLabel->font();
        font.setPointSize(points);
        setExampleFont(font);
    }
}

void TextFormatDialog::showTypedFaceInExample()
{
    QFont font = exampleLabel->font();
    // A blank face keeps the current family rather than setting an empty one.
    if (const QString face = faceBox->currentText().trimmed(); !face.isEmpty())
        font.setFamily(face);
    // Here the size is four times the typed number, so "3" gives 12 points. This differs from the
    // size box's own preview, where "3" gives 11.
    if (const int points = TypedFaceExamplePointSize(sizeBox->currentText()); points > 0)
        font.setPointSize(points);
    setExampleFont(font);
}

void TextFormatDialog::showPickedFaceInExample(int index)
{
    const QString face = faceBox->itemText(index).trimmed();
    // An item that is blank after trimming changes nothing.
    if (face.isEmpty())
        return;
    QFont font = exampleLabel->font();
    font.setFamily(face);
    setExampleFont(font);
}

void TextFormatDialog::chooseMoreFonts()
{
    // CmnDlg returns one dialog object by reference, so its Flags and CancelError are set here
    // before each use.
    CommonDialog& dialog = CmnDlg();
    dialog.Flags = CommonDialog::CF_SCREENFONTS;
    dialog.CancelError = true;
    // When ShowFont returns false, the face box and the example stay as they were.
    if (!dialog.ShowFont())
        return;
    setFaceText(dialog.FontName);
}

void TextFormatDialog::pickTextColor()
{
    // After a pick, the box gets the colour's HTML hex text and the focus, and the example text
    // takes the colour.
    if (const std::optional<QColor> picked = PickColorFor(textColorSwatch)) {
        textColorBox->setText(ColorToHTMLHex(*picked));
        textColorBox->setFocus();
        QPalette palette = exampleLabel->palette();
        palette.setColor(QPalette::WindowText, *picked);
        exampleLabel->setPalette(palette);
    }
    // The swatch caption is cleared whether or not a colour was picked.
    textColorSwatch->setCaption(QString());
}

TextFormatFields TextFormatDialog::fields() const
{
    TextFormatFields f;
    f.face = faceBox->currentText();
    f.size = sizeBox->currentText();
    f.color = textColorBox->text();
    f.position = positionBox->currentText();
    f.bold = boldCheck->isChecked();
    f.italic = italicCheck->isChecked();
    f.underline = underlineCheck->isChecked();
    f.strikethrough = strikethroughCheck->isChecked();
    f.typewriter = typewriterCheck->isChecked();
    f.code = codeCheck->isChecked();
    f.emphasis = emphasisCheck->isChecked();
    f.keyboard = keyboardCheck->isChecked();
    f.sample = sampleCheck->isChecked();
    f.strong = strongCheck->isChecked();
    f.variable = variableCheck->isChecked();
    // The attributes kept from an edited FONT tag travel with the fields, so EditedFontTag can
    // write them back unchanged.
    f.otherAttributes = otherAttributes_;
    return f;
}

void TextFormatDialog::fillFrom(const TextFormatFields& f)
{
    // A colour name longer than the box's six characters is kept whole.
    MakeColorBox(textColorBox, std::max<int>(6, int(ColorBoxText(f.color).size())));
    textColorBox->setText(f.color);
    // The size is set before the face, so the typed-face preview that setFaceText runs uses the
    // tag's size. For example, SIZE="3" gives 12 points.
    sizeBox->setEditText(f.size);
    setFaceText(f.face);
    // The style checks and the position box are left alone, because a FONT tag supplies only face,
    // size, colour and other attributes.
    otherAttributes_ = f.otherAttributes;
}

void TextFormatDialog::applyFormat()
{
    const TextFormatFields f = fields();
    // An empty face is not saved, so the font name remembered before stays.
    if (!f.face.isEmpty())
        Settings::Save(SettingsKeys::Font::Section, SettingsKeys::Font::RecentFontName, f.face);
    // editingTag_ is true only when Open saw EditTagMode 1. An empty EditedFontTag result inserts
    // nothing.
    if (editingTag_) {
        // Only the FONT start tag is rewritten; its end tag stays where it is.
        if (const QString tag = EditedFontTag(f); !tag.isEmpty())
            InsertTagPair(tag, QString(), false);
    } else {
        const auto [start, end] = TextFormatTags(f);
        // When no box asks for any tag, EmptyUndoBuffer is called instead of inserting an empty
        // pair.
        if (start.isEmpty() && end.isEmpty())
            EmptyUndoBuffer();
        else
            InsertTagPair(start, end, false);
    }
    // accept() runs the overridden done below, which resets EditTagMode before focus returns to
    // the document.
    accept();
    FocusActiveDocument();
}

void TextFormatDialog::done(int result)
{
    // Any close, whether by OK, Cancel or the window's close, resets the mode, so a later Open
    // does not start in edit mode.
    shared.EditTagMode = 0;
    QDialog::done(result);
    FocusActiveDocument();
}

void TextFormatDialog::Open(const QVariant& tagText)
{
    // The dialog lives on the stack for the length of the modal run, parented to the main window.
    TextFormatDialog dialog(HostChrome().MainWidget());
    if (tagText.isValid()) {
        // A tag text filled in while the mode is not 1 still fills the boxes, but OK then wraps
        // the selection in new tags.
        dialog.editingTag_ = shared.EditTagMode == 1;
        dialog.fillFrom(FontFieldsFromTag(tagText.toString()));
    }
    Ui::ExecDialog(dialog);
    // The mode is reset again after the run ends.
    shared.EditTagMode = 0;
}
