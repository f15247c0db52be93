#include "effects/AppletDialog.h"

#include "core/FilePicker.h"
#include "core/DialogParts.h"
#include "core/Insertion.h"
#include "core/PagePaths.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "effects/AppletParameterDialog.h"
#include "editor/EditTag.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace AppletMarkup;
using namespace Qt::StringLiterals;
using namespace WidgetBuilders;

QPointer<AppletDialog> AppletDialog::current_;

namespace {
constexpr int kHelpTopic = 29;
} // namespace

AppletDialog::AppletDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"Applet"_s);
    setWindowTitle(u"Java Applet"_s);
    TabStrip1 = named(new QTabWidget(this), u"TabStrip1"_s);
    TabStrip1->addTab(buildPropertiesPage(), u" Applet Properties "_s);
    TabStrip1->addTab(buildLayoutPage(), u" Layout "_s);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    Command1 = named(row.ok, u"Command1"_s);
    Command2 = named(row.cancel, u"Command2"_s);
    Command3 = named(row.help, u"Command3"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addLayout(row.layout);

    connect(TabStrip1, &QTabWidget::currentChanged, this, &AppletDialog::TabStrip1_Click);
    connect(Command1, &QPushButton::clicked, this, &AppletDialog::Command1_Click);

    // Tab order: the first tab's boxes, the buttons, then the second tab's boxes.
    QWidget* order[] = {Text1, btnBrowse, Text4, Text5, List1, Command4, Command1, Command2, Command3,
                        Text3, Text2, Text7, Text6, Combo1};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    resize(7065 / kTwipsPerPixel, 5055 / kTwipsPerPixel);
    current_ = this;
    Text1->setFocus();
}

AppletDialog::~AppletDialog()
{
    if (current_ == this)
        current_ = nullptr;
}

AppletDialog* AppletDialog::Current()
{
    return current_;
}

QWidget* AppletDialog::buildPropertiesPage()
{
    auto* page = named(new QWidget(this), u"Picture1(0)"_s);
    Text1 = box(page, u"Text1"_s, u"This is the filename of the Java class file"_s);
    btnBrowse = named(new QPushButton(page), u"btnBrowse"_s);
    btnBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnBrowse->setToolTip(u"Browse for local Web page..."_s);
    btnBrowse->setAccessibleName(u"Browse"_s);
    Text4 = box(page, u"Text4"_s, u"This is the text that is displayed in place of the applet in non-supporting browsers"_s);
    Text5 = box(page, u"Text5"_s, u"This is the folder that contains the Java applet class file"_s);

    auto* grid = new QGridLayout;
    grid->addWidget(caption(u"Java Applet &filename:"_s, Text1), 0, 0, 1, 2);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(btnBrowse, 1, 1);
    grid->addWidget(caption(u"&ALTernative text for browsers not supporting Java:"_s, Text4), 2, 0, 1, 2);
    grid->addWidget(Text4, 3, 0);
    grid->addWidget(caption(u"Code&base (Applet directory):"_s, Text5), 4, 0, 1, 2);
    grid->addWidget(Text5, 5, 0);

    auto* frame = named(new QGroupBox(u"Parameters"_s, page), u"Frame1"_s);
    List1 = named(new QListWidget(frame), u"List1"_s);
    List1->setToolTip(u"Doubleclick to edit a parameter"_s);
    List1->setMinimumHeight(54);
    Command4 = named(new QPushButton(u"&Insert..."_s, frame), u"Command4"_s);
    Command4->setToolTip(u"Click here to insert an applet parameter"_s);
    auto* parameters = new QGridLayout(frame);
    parameters->addWidget(new QLabel(u"Insert applet parameters in the box below:"_s, frame), 0, 0, 1, 2);
    parameters->addWidget(List1, 1, 0);
    parameters->addWidget(Command4, 1, 1, Qt::AlignTop);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(frame, 1);

    connect(btnBrowse, &QPushButton::clicked, this, &AppletDialog::btnBrowse_Click);
    connect(Command4, &QPushButton::clicked, this, &AppletDialog::Command4_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &AppletDialog::List1_DblClick);
    return page;
}

QWidget* AppletDialog::buildLayoutPage()
{
    auto* page = named(new QWidget(this), u"Picture1(1)"_s);
    auto* frame = named(new QGroupBox(u"Layout"_s, page), u"Frame2"_s);
    Text3 = box(frame, u"Text3"_s, u"This is the width of the applet, specified in pixels"_s);
    Text2 = box(frame, u"Text2"_s, u"This is the height of the applet, specified in pixels"_s);
    Text7 = box(frame, u"Text7"_s, u"This is the amount of clear space to the left and right of the applet (in pixels)"_s);
    Text6 = box(frame, u"Text6"_s, u"This is the amount of clear space above and below the applet (in pixels)"_s);
    for (QLineEdit* edit : {Text3, Text2, Text7, Text6})
        edit->setMaximumWidth(64);
    UpDown1 = named(new UpDown(Text7, 0, 100, frame), u"UpDown1"_s);
    UpDown2 = named(new UpDown(Text6, 0, 100, frame), u"UpDown2"_s);
    Combo1 = named(new QComboBox(frame), u"Combo1"_s);
    Combo1->addItems(AlignItems());
    Combo1->setCurrentIndex(-1);
    Combo1->setToolTip(u"This sets the applet's alignment to neighboring text"_s);

    auto spaced = [](QLineEdit* edit, UpDown* arrows) {
        auto* cell = new QHBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(edit);
        cell->addWidget(arrows);
        cell->addStretch(1);
        return cell;
    };
    auto* fields = new QGridLayout;
    fields->addWidget(caption(u"Applet &Width:"_s, Text3), 0, 0);
    fields->addWidget(Text3, 0, 1, Qt::AlignLeft);
    fields->addWidget(caption(u"Applet H&eight:"_s, Text2), 1, 0);
    fields->addWidget(Text2, 1, 1, Qt::AlignLeft);
    fields->addWidget(caption(u"Hori&zontal space:"_s, Text7), 0, 2);
    fields->addLayout(spaced(Text7, UpDown1), 0, 3);
    fields->addWidget(caption(u"&Vertical space:"_s, Text6), 1, 2);
    fields->addLayout(spaced(Text6, UpDown2), 1, 3);
    fields->addWidget(caption(u"Ali&gn:"_s, Combo1), 2, 0);
    fields->addWidget(Combo1, 2, 1, 1, 2);
    fields->setColumnStretch(3, 1);

    // The preview: a red box for an image on the line, blue boxes for the applet.
    preview_ = named(new AlignPreviewFrame(AppletScene(), frame, frame), u"Frame3"_s);
    legendRed_ = preview_->RedLegend();
    legendBlue_ = preview_->BlueLegend();
    Label12 = preview_->Explanation();
    legendRed_->setMinimumWidth(150);
    legendBlue_->setMinimumWidth(150);
    auto* legends = new QVBoxLayout;
    legends->addStretch(1);
    legends->addWidget(legendRed_);
    legends->addWidget(legendBlue_);
    legends->addStretch(1);
    auto* previewRow = new QHBoxLayout;
    previewRow->addLayout(legends, 1);
    previewRow->addWidget(preview_);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(fields);
    frameLayout->addLayout(previewRow);
    frameLayout->addWidget(Label12);
    frameLayout->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Combo1_Click();
    });
    return page;
}

void AppletDialog::TabStrip1_Click(int index)
{
    (index == 0 ? Text1 : Text3)->setFocus();
}

void AppletDialog::btnBrowse_Click()
{
    const QString link = BrowseForRelativeFile(FilePicker::Java);
    if (!link.isEmpty()) {
        Text1->setText(link);
        Text1->setFocus();
    }
}

void AppletDialog::Combo1_Click()
{
    const QString item = Combo1->currentText();
    AlignAttribute = AlignAttributeFor(item);
    keptAlign_.clear();
    preview_->Show(item);
}

void AppletDialog::SetAlignText(const QString& value)
{
    const int index = AlignChooser::EntryIndexFor(value);
    if (index >= 0) {
        Combo1->setCurrentIndex(index);
    } else {
        // A value the list does not offer is written back as it was.
        keptAlign_ = value;
    }
}

void AppletDialog::FillFromTag(const QString& tagText)
{
    Text4->setText(ParseTag(tagText, u"ALT="_s));
    Text3->setText(ParseTag(tagText, u"WIDTH="_s));
    Text2->setText(ParseTag(tagText, u"HEIGHT="_s));
    Text1->setText(ParseTag(tagText, u"CODE="_s));
    Text5->setText(ParseTag(tagText, u"CODEBASE="_s));
    const QString align = ParseTag(tagText, u"ALIGN="_s);
    if (!align.isEmpty())
        SetAlignText(align);
    Text6->setText(ParseTag(tagText, u"VSPACE="_s));
    Text7->setText(ParseTag(tagText, u"HSPACE="_s));
    otherAttributes_ = OtherAttributes(tagText, KnownAttributes());
}

void AppletDialog::Command4_Click()
{
    AppletParameterDialog::Open();
}

void AppletDialog::List1_DblClick()
{
    AppletParameterDialog::Open();
}

void AppletDialog::Command1_Click()
{
    if (Text1->text().isEmpty()) {
        // Refused: the page and its undo history stay as they were.
        Ui::MsgBox(u"Please enter Applet name in the box below."_s);
        Text1->setFocus();
        return;
    }
    EmptyUndoBuffer();
    Fields fields;
    fields.code = Text1->text();
    fields.codebase = Text5->text();
    fields.alt = Text4->text();
    fields.width = Text3->text();
    fields.height = Text2->text();
    fields.vspace = Text6->text();
    fields.hspace = Text7->text();
    fields.alignAttribute = AlignAttribute;
    fields.keptAlign = keptAlign_;
    fields.otherAttributes = otherAttributes_;
    for (int i = 0; i < List1->count(); ++i)
        fields.parameters << List1->item(i)->text();
    QString markup = AppletElement(fields, editingTag_);
    // The tag being edited is replaced wherever it stands, whatever the
    // parameter dialog did to the flag in between.
    shared.EditTagMode = editingTag_ ? 1 : 0;
    QString head;
    InsertHeadAndBodyCodeAnywhere(head, markup);
    shared.EditTagMode = 0;
    accept();
    FocusActiveDocument();
}

void AppletDialog::done(int result)
{
    shared.EditTagMode = 0;
    QDialog::done(result);
}

void AppletDialog::Open(const QVariant& tagText)
{
    AppletDialog dialog(HostChrome().MainWidget());
    if (tagText.isValid()) {
        dialog.editingTag_ = shared.EditTagMode == 1;
        dialog.FillFromTag(tagText.toString());
    }
    Ui::ExecDialog(dialog);
    shared.EditTagMode = 0;
}
