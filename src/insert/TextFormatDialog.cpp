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
using namespace WidgetBuilders;

namespace {
} // namespace

TextFormatDialog::TextFormatDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"FormatChar"_s);
    setWindowTitle(u"Format Text"_s);

    auto* faceLabel = label(this, u"Label1"_s, u"Font Face:"_s);
    Combo3 = editableList(
        this, u"Combo3"_s, {},
        u"This is the font name to be used.  Multiple names can be used if separated by commas"_s);
    Command1 = named(new QPushButton(u"more"_s, this), u"Command1"_s, u"Click for more fonts..."_s);
    Command1->setAutoDefault(false);
    auto* sizeLabel = label(this, u"Label2"_s, u"Font Size:"_s);
    Combo1 = editableList(this, u"Combo1"_s, {}, u"This is the size of the text"_s);
    auto* colorLabel = label(this, u"Label4"_s, u"Font Color:"_s);
    Text1 = named(new QLineEdit(this), u"Text1"_s, u"This is the color of the text (in hexadecimal format)"_s);
    MakeColorBox(Text1);
    Label3 = named(new ColorSwatch(u"Select"_s, u"Click to select color..."_s, this), u"Label3"_s);
    auto* positionLabel = label(this, u"Label5"_s, u"Position:"_s);
    Combo2 = editableList(this, u"Combo2"_s, {},
                          u"This sets the text to be subscripted or superscripted"_s);

    auto* physical = named(new QGroupBox(u"Physical Styles"_s, this), u"Frame1"_s);
    Check1 = check(physical, u"Check1"_s, u"Bold"_s);
    Check2 = check(physical, u"Check2"_s, u"Italic"_s);
    Check3 = check(physical, u"Check3"_s, u"Underline"_s);
    Check4 = check(physical, u"Check4"_s, u"Strikethrough"_s);
    Check5 = check(physical, u"Check5"_s, u"Typewriter Text"_s);
    auto* physicalLayout = new QVBoxLayout(physical);
    for (QCheckBox* box : {Check1, Check2, Check3, Check4, Check5})
        physicalLayout->addWidget(box);
    physicalLayout->addStretch(1);
    auto* logical = named(new QGroupBox(u"Logical Styles"_s, this), u"Frame2"_s);
    Check7 = check(logical, u"Check7"_s, u"Code <CODE>"_s);
    Check9 = check(logical, u"Check9"_s, u"Emphasis <EM>"_s);
    Check10 = check(logical, u"Check10"_s, u"Keyboard <KBD>"_s);
    Check12 = check(logical, u"Check12"_s, u"Sample <SAMP>"_s);
    Check13 = check(logical, u"Check13"_s, u"Strong <STRONG>"_s);
    Check14 = check(logical, u"Check14"_s, u"Variable <VAR>"_s);
    auto* logicalLayout = new QVBoxLayout(logical);
    for (QCheckBox* box : {Check7, Check9, Check10, Check12, Check13, Check14})
        logicalLayout->addWidget(box);

    Frame3 = named(new QGroupBox(u"Example"_s, this), u"Frame3"_s);
    Frame3->setFixedHeight(96);
    Label6 = label(Frame3, u"Label6"_s, u"Example text"_s);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setFont(QFont(u"Courier New"_s, 12));
    auto* exampleLayout = new QVBoxLayout(Frame3);
    exampleLayout->setContentsMargins(4, 0, 4, 2);
    exampleLayout->addWidget(Label6, 0, Qt::AlignCenter);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    Command3 = named(row.ok, u"Command3"_s);
    Command2 = named(row.cancel, u"Command2"_s);
    Command5 = named(row.help, u"Command5"_s, u"Click here for help..."_s);
    connect(Command3, &QPushButton::clicked, this, &TextFormatDialog::Command3_Click);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->addWidget(faceLabel, 0, 0, 1, 2);
    fields->addWidget(Combo3, 1, 0);
    fields->addWidget(Command1, 1, 1);
    fields->addWidget(sizeLabel, 2, 0, 1, 2);
    fields->addWidget(Combo1, 3, 0);
    fields->addWidget(colorLabel, 4, 0, 1, 2);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(Text1);
    colorRow->addWidget(Label3);
    colorRow->addStretch(1);
    Text1->setFixedWidth(80);
    fields->addLayout(colorRow, 5, 0, 1, 2);
    fields->addWidget(positionLabel, 6, 0, 1, 2);
    fields->addWidget(Combo2, 7, 0);
    fields->setRowStretch(8, 1);
    Command1->setFixedWidth(60);

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(physical);
    top->addWidget(logical);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame3);
    layout->addLayout(row.layout);
    resize(560, 380);

    connect(Combo1, &QComboBox::editTextChanged, this, &TextFormatDialog::Combo1_Change);
    connect(Combo3->lineEdit(), &QLineEdit::textEdited, this, &TextFormatDialog::Combo3_Change);
    connect(Combo3, &QComboBox::activated, this, &TextFormatDialog::Combo3_Click);
    connect(Command1, &QPushButton::clicked, this, &TextFormatDialog::Command1_Click);
    connect(Label3, &ColorSwatch::clicked, this, &TextFormatDialog::Label3_Click);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { QFont f = Label6->font(); f.setBold(on); setExampleFont(f); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { QFont f = Label6->font(); f.setItalic(on); setExampleFont(f); });
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) { QFont f = Label6->font(); f.setUnderline(on); setExampleFont(f); });
    connect(Check4, &QCheckBox::toggled, this, [this](bool on) { QFont f = Label6->font(); f.setStrikeOut(on); setExampleFont(f); });

    // Load.
    Combo1->addItems({u"Default"_s, u"1 - small"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7 - large"_s});
    Combo1->setCurrentIndex(0);
    Combo2->addItems({u"Normal"_s, u"Subscript"_s, u"Superscript"_s});
    Combo2->setCurrentIndex(0);
    QStringList faces = {u"Arial"_s,   u"CG Times"_s, u"Courier"_s,  u"Courier New"_s,     u"Modern"_s,   u"MS Sans Serif"_s,
                         u"MS Serif"_s, u"Symbol"_s,  u"Terminal"_s, u"Times New Roman"_s, u"Wingdings"_s};
    std::sort(faces.begin(), faces.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    Combo3->addItems(faces);
    Combo3->setCurrentIndex(-1);
    setFaceText(Settings::Read(SettingsKeys::Font::Section, SettingsKeys::Font::RecentFontName));
    Combo3->setFocus();
}

void TextFormatDialog::setExampleFont(const QFont& font)
{
    Label6->setFont(font);
    Label6->adjustSize();
}

void TextFormatDialog::setFaceText(const QString& face)
{
    Combo3->setEditText(face);
    Combo3_Change();
}

void TextFormatDialog::Combo1_Change()
{
    if (const int points = ExamplePointSize(Combo1->currentText()); points > 0) {
        QFont font = Label6->font();
        font.setPointSize(points);
        setExampleFont(font);
    }
}

void TextFormatDialog::Combo3_Change()
{
    QFont font = Label6->font();
    if (const QString face = Combo3->currentText().trimmed(); !face.isEmpty())
        font.setFamily(face);
    if (const int points = TypedFaceExamplePointSize(Combo1->currentText()); points > 0)
        font.setPointSize(points);
    setExampleFont(font);
}

void TextFormatDialog::Combo3_Click(int index)
{
    const QString face = Combo3->itemText(index).trimmed();
    if (face.isEmpty())
        return;
    QFont font = Label6->font();
    font.setFamily(face);
    setExampleFont(font);
}

void TextFormatDialog::Command1_Click()
{
    CommonDialog& dialog = CmnDlg();
    dialog.Flags = CommonDialog::CF_SCREENFONTS;
    dialog.CancelError = true;
    if (!dialog.ShowFont())
        return;
    setFaceText(dialog.FontName);
}

void TextFormatDialog::Label3_Click()
{
    if (const std::optional<QColor> picked = PickColorFor(Label3)) {
        Text1->setText(ColorToHTMLHex(*picked));
        Text1->setFocus();
        QPalette palette = Label6->palette();
        palette.setColor(QPalette::WindowText, *picked);
        Label6->setPalette(palette);
    }
    Label3->setCaption(QString());
}

TextFormatFields TextFormatDialog::fields() const
{
    TextFormatFields f;
    f.face = Combo3->currentText();
    f.size = Combo1->currentText();
    f.color = Text1->text();
    f.position = Combo2->currentText();
    f.bold = Check1->isChecked();
    f.italic = Check2->isChecked();
    f.underline = Check3->isChecked();
    f.strikethrough = Check4->isChecked();
    f.typewriter = Check5->isChecked();
    f.code = Check7->isChecked();
    f.emphasis = Check9->isChecked();
    f.keyboard = Check10->isChecked();
    f.sample = Check12->isChecked();
    f.strong = Check13->isChecked();
    f.variable = Check14->isChecked();
    f.otherAttributes = otherAttributes_;
    return f;
}

void TextFormatDialog::fillFrom(const TextFormatFields& f)
{
    // A colour name longer than the box's six characters is kept whole.
    MakeColorBox(Text1, std::max<int>(6, int(ColorBoxText(f.color).size())));
    Text1->setText(f.color);
    Combo1->setEditText(f.size);
    setFaceText(f.face);
    otherAttributes_ = f.otherAttributes;
}

void TextFormatDialog::Command3_Click()
{
    const TextFormatFields f = fields();
    if (!f.face.isEmpty())
        Settings::Save(SettingsKeys::Font::Section, SettingsKeys::Font::RecentFontName, f.face);
    if (editingTag_) {
        // Only the FONT start tag is rewritten; its end tag stays where it is.
        if (const QString tag = EditedFontTag(f); !tag.isEmpty())
            InsertTagPair(tag, QString(), false);
    } else {
        const auto [start, end] = TextFormatTags(f);
        if (start.isEmpty() && end.isEmpty())
            EmptyUndoBuffer();
        else
            InsertTagPair(start, end, false);
    }
    accept();
    FocusActiveDocument();
}

void TextFormatDialog::done(int result)
{
    shared.EditTagMode = 0;
    QDialog::done(result);
    FocusActiveDocument();
}

void TextFormatDialog::Open(const QVariant& tagText)
{
    TextFormatDialog dialog(HostChrome().MainWidget());
    if (tagText.isValid()) {
        dialog.editingTag_ = shared.EditTagMode == 1;
        dialog.fillFrom(FontFieldsFromTag(tagText.toString()));
    }
    Ui::ExecDialog(dialog);
    shared.EditTagMode = 0;
}
