#include "insert/HyperlinkDialog.h"

#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/FavoriteURLs.h"
#include "core/Insertion.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "insert/LinkHoverStyles.h"
#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"
#include "styles/StyleMarkup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace WidgetBuilders;

namespace {
const QString kExampleSite = u"http://www.example.com/"_s;
} // namespace

HyperlinkDialog::HyperlinkDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"frmHyperlink"_s);
    setWindowTitle(u"HyperLink"_s);

    TabStrip1 = named(new QTabWidget(this), u"TabStrip1"_s);
    Picture1[0] = buildPropertiesPage();
    Picture1[1] = buildEffectsPage();
    TabStrip1->addTab(Picture1[0], u" Properties "_s);
    TabStrip1->addTab(Picture1[1], u" Special Effects "_s);
    connect(TabStrip1, &QTabWidget::currentChanged, this, &HyperlinkDialog::TabStrip1_Click);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    LtextOK = named(row.ok, u"LtextOK"_s);
    Command2 = named(row.cancel, u"Command2"_s);
    Command8 = named(row.help, u"Command8"_s, u"Click here for help..."_s);
    connect(LtextOK, &QPushButton::clicked, this, &HyperlinkDialog::LtextOK_Click);
    auto* strip = named(new QWidget(this), u"Picture2"_s);
    row.layout->setContentsMargins(0, 0, 0, 0);
    strip->setLayout(row.layout);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addWidget(strip);
    resize(490, 370);

    Form_Load();
}

HyperlinkDialog::~HyperlinkDialog()
{
    ReleasePageStyles();
}

QWidget* HyperlinkDialog::buildPropertiesPage()
{
    auto* page = named(new QWidget(this), u"Picture1(0)"_s);
    const QString textTip = u"This text will be displayed and clickable on the Web page."_s;
    auto* label1 = label(page, u"Label1"_s, u"Hyperlink text:"_s, textTip);
    LText1 = named(new QLineEdit(page), u"LText1"_s, textTip);
    auto* label2 = label(page, u"Label2"_s, u"URL of Web page or file to link to:"_s,
                         u"This is the address (URL) to link the hypertext to (for example, "_s + kExampleSite
                             + u" or a local Web page like support.html)"_s);
    httpsite = editableList(page, u"httpsite"_s, {},
                            u"This is the address (URL) to link to (for example, "_s + kExampleSite
                                + u" or a local Web page like support.html)"_s);
    Command1 = MakePictureButton(page, u"Command1"_s, style()->standardIcon(QStyle::SP_DirOpenIcon),
                                 u"Browse for local Web page..."_s);
    Command3 = MakePictureButton(page, u"Command3"_s, Picture::Favorites, u"Browse Internet Explorer Favorites..."_s);
    for (QToolButton* button : {Command1, Command3})
        button->setFixedSize(28, 24);
    connect(Command1, &QToolButton::clicked, this, &HyperlinkDialog::Command1_Click);
    connect(Command3, &QToolButton::clicked, this, &HyperlinkDialog::Command3_Click);

    Frame1 = named(new QGroupBox(u"Advanced"_s, page), u"Frame1"_s);
    auto* label4 = label(Frame1, u"Label4"_s, u"If using HTML Frames, enter name of frame to target:"_s);
    Combo1 = editableList(Frame1, u"Combo1"_s, {},
                          u"This is the name of the frame where the Web page will be displayed"_s);
    Check1 = named(new QCheckBox(u"Link to an anchor?"_s, Frame1), u"Check1"_s,
                   u"Links the hypertext to an anchor target in a Web page"_s);
    Label3 = label(Frame1, u"Label3"_s, u"Anchor name:"_s, u"The name of the anchor to link to"_s);
    Text1 = named(new QLineEdit(Frame1), u"Text1"_s, u"This is the name of the anchor to link to"_s);
    Label3->setEnabled(false);
    Text1->setEnabled(false);
    connect(Check1, &QCheckBox::clicked, this, &HyperlinkDialog::Check1_Click);

    auto* advanced = new QGridLayout(Frame1);
    advanced->addWidget(label4, 0, 0, 1, 3);
    advanced->addWidget(Combo1, 1, 0, 1, 2);
    advanced->addWidget(Check1, 2, 0, 1, 3);
    advanced->addWidget(Label3, 3, 0);
    advanced->addWidget(Text1, 3, 1, 1, 2);
    advanced->setColumnStretch(1, 1);
    advanced->setColumnStretch(2, 1);

    auto* grid = new QGridLayout(page);
    grid->addWidget(label1, 0, 0, 1, 3);
    grid->addWidget(LText1, 1, 0, 1, 3);
    grid->addWidget(label2, 2, 0, 1, 3);
    grid->addWidget(httpsite, 3, 0);
    grid->addWidget(Command1, 3, 1);
    grid->addWidget(Command3, 3, 2);
    grid->addWidget(Frame1, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(0, 1);
    return page;
}

QWidget* HyperlinkDialog::buildEffectsPage()
{
    auto* page = named(new QWidget(this), u"Picture1(1)"_s);
    Frame2 = named(new QGroupBox(u"When the mouse is moved over the link..."_s, page), u"Frame2"_s);
    auto* label5 = label(Frame2, u"Label5"_s, u"Display this text in browser status bar:"_s);
    txtStatusOver = named(new QLineEdit(Frame2), u"txtStatusOver"_s,
                          u"This text will display in the browser's status bar when the user's mouse moves over the "
                          "hyperlink"_s);
    auto* label7 = label(Frame2, u"Label7"_s, u"Display a screen tip:*"_s);
    txtToolTip = named(new QLineEdit(Frame2), u"txtToolTip"_s,
                       u"This is the text that will be displayed as a screen tip when hyperlink is moused over"_s);
    chkBold = named(new QCheckBox(u"Bold the text *"_s, Frame2), u"chkBold"_s);
    chkUnderline = named(new QCheckBox(u"Underline the text *"_s, Frame2), u"chkUnderline"_s);
    auto* label9 = label(Frame2, u"Label9"_s, u"Change text color:*"_s);
    lblTextColorPicker = named(new ColorSwatch(u"Click to select color"_s, u"Click to select color..."_s, Frame2),
                               u"lblTextColorPicker"_s);
    lblTextColorPicker->setColor(Qt::white);
    connect(lblTextColorPicker, &ColorSwatch::clicked, this, &HyperlinkDialog::lblTextColorPicker_Click);
    auto* label8 = label(Frame2, u"Label8"_s, u"* Only available in Internet Explorer"_s);
    QFont small = label8->font();
    small.setItalic(true);
    label8->setFont(small);

    auto* grid = new QGridLayout(Frame2);
    grid->addWidget(label5, 0, 0, 1, 2);
    grid->addWidget(txtStatusOver, 1, 0, 1, 2);
    grid->addWidget(label7, 2, 0, 1, 2);
    grid->addWidget(txtToolTip, 3, 0, 1, 2);
    grid->setRowMinimumHeight(4, 8);
    grid->addWidget(chkBold, 5, 0, 1, 2);
    grid->addWidget(chkUnderline, 6, 0, 1, 2);
    grid->addWidget(label9, 7, 0);
    grid->addWidget(lblTextColorPicker, 7, 1, Qt::AlignLeft);
    grid->setRowStretch(8, 1);
    grid->addWidget(label8, 9, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Frame2);
    return page;
}

void HyperlinkDialog::Form_Load()
{
    if (HTMLColorTable[0][0].isEmpty())
        FillHTMLColorTable();
    httpsite->addItem(u"http://"_s);
    for (int i = 1; i <= 20; ++i)
        httpsite->addItem(prefs.FavoriteURLs[static_cast<size_t>(i)]);
    httpsite->setCurrentIndex(-1);
    httpsite->setEditText(QString());
    Combo1->addItems({u"_blank"_s, u"_parent"_s, u"_self"_s, u"_top"_s});
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());

    // The page's link rules set the effects the tab opens with.
    CreatePageStyles();
    LoadLinkHoverRules(GetStyleSheetText());
    const LinkHoverLook look = CurrentLinkHoverLook();
    const QString code = HoverSwatchCode(look.color);
    if (!code.isEmpty())
        lblTextColorPicker->setColorFromHex(code);
    chkBold->setChecked(look.bold);
    chkUnderline->setChecked(look.underline);

    const TextControl* box = HostDocuments().ActiveTextBox();
    const QString selected = box ? box->SelText() : QString();
    if (!selected.isEmpty()) {
        LText1->setText(selected);
        httpsite->setFocus();
    } else {
        LText1->setFocus();
    }
}

HyperlinkFields HyperlinkDialog::fields() const
{
    HyperlinkFields f;
    f.text = LText1->text();
    f.url = httpsite->currentText();
    f.target = Combo1->currentText();
    f.toAnchor = Check1->isChecked();
    f.bookmark = Text1->text();
    f.statusText = txtStatusOver->text();
    f.toolTip = txtToolTip->text();
    f.otherAttributes = otherAttributes_;
    return f;
}

void HyperlinkDialog::fillFrom(const HyperlinkFields& f)
{
    httpsite->setEditText(f.url);
    Combo1->setEditText(f.target);
    LText1->setText(f.text);
    txtStatusOver->setText(f.statusText);
    txtToolTip->setText(f.toolTip);
    otherAttributes_ = f.otherAttributes;
}

void HyperlinkDialog::focusBox(LinkBox box)
{
    switch (box) {
    case LinkBox::LinkText: TabStrip1->setCurrentIndex(0); LText1->setFocus(); break;
    case LinkBox::Url: TabStrip1->setCurrentIndex(0); httpsite->setFocus(); break;
    case LinkBox::Bookmark: TabStrip1->setCurrentIndex(0); Text1->setFocus(); break;
    default: break;
    }
}

void HyperlinkDialog::LtextOK_Click()
{
    // Every click remembers the address; a link that is written starts a
    // fresh undo step, a refused one leaves the undo history alone.
    RememberFavoriteURL(httpsite->currentText());
    const HyperlinkFields f = fields();
    const LinkProblem problem = HyperlinkProblem(f);
    if (!problem.isEmpty()) {
        Ui::MsgBox(problem.message);
        focusBox(problem.focus);
        return;
    }
    EmptyUndoBuffer();
    if (LinksWithinPage(f)) {
        httpsite->setEditText(QString());
        EmptyUndoBuffer();
    } else if (f.toAnchor && !f.bookmark.isEmpty()) {
        EmptyUndoBuffer();
    }
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        // The link and its hover rules are one insertion: one Undo takes
        // both back (it took back a rule and left the link).
        const UndoStep step(box);
        box->setSelText(HyperlinkElement(f, prefs.TagCase == 1));
        // The hover effects, as rules of the page (or of the style sheet).
        const bool webPage = !ActiveDocumentIsStyleSheet();
        for (const auto& [name, declarations] : LinkHoverRulesToWrite(chkBold->isChecked(), chkUnderline->isChecked()))
            WriteStyleToPage(name, declarations, webPage, false);
    }
    accept();
    FocusActiveDocument();
}

void HyperlinkDialog::Check1_Click()
{
    const bool on = Check1->isChecked();
    Label3->setEnabled(on);
    Text1->setEnabled(on);
    if (on)
        Text1->setFocus();
}

void HyperlinkDialog::TabStrip1_Click(int index)
{
    if (index == 0)
        LText1->setFocus();
    else
        txtStatusOver->setFocus();
}

void HyperlinkDialog::Command1_Click()
{
    BrowseInto(httpsite);
}

void HyperlinkDialog::Command3_Click()
{
    PickFavoriteInto(httpsite);
}

void HyperlinkDialog::lblTextColorPicker_Click()
{
    const std::optional<QColor> picked = PickColorFor(lblTextColorPicker);
    if (!picked)
        return;
    lblTextColorPicker->setCaption(QString());
    SetLinkHoverColor(ColorToHTMLHex(*picked));
}

void HyperlinkDialog::done(int result)
{
    shared.EditTagMode = 0;
    ReleasePageStyles();
    QDialog::done(result);
}

void HyperlinkDialog::Open(const QVariant& elementText)
{
    HyperlinkDialog dialog(HostChrome().MainWidget());
    if (elementText.isValid())
        dialog.fillFrom(HyperlinkFieldsFromElement(elementText.toString()));
    Ui::ExecDialog(dialog);
    shared.EditTagMode = 0;
}
