/*
 * Writes one A element in place of the active text box's selection, and rewrites the page's link
 * hover rules from the Special Effects tab. The constructor builds both pages and then calls
 * loadChoices. loadChoices fills the lists, loads the three hover rules into PageStyles and seeds
 * the effect controls from "A:hover". OK runs insertLink, which gathers the boxes with fields()
 * and checks them with HyperlinkProblem; when they pass, it writes the link and the rules as one
 * undo step. Open fills the dialog from an edited element before running it, and done clears the
 * Edit Tag mode and releases the page styles.
 */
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

namespace {
// Used only inside the two address tooltips.
const QString kExampleAddress = u"http://www.example.com/"_s;
} // namespace

HyperlinkDialog::HyperlinkDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"HyperLink"_s);

    pageTabs = named(new QTabWidget(this), PageTabs);
    // Index 0 must be Properties and index 1 Special Effects: focusTabsFirstBox and focusBox rely
    // on that order, and the pages carry the object names TabPage(0) and TabPage(1).
    tabPages[0] = buildPropertiesPage();
    tabPages[1] = buildEffectsPage();
    pageTabs->addTab(tabPages[0], u" Properties "_s);
    pageTabs->addTab(tabPages[1], u" Special Effects "_s);
    // Each switch of tab puts the focus in the first text box of the page now shown.
    connect(pageTabs, &QTabWidget::currentChanged, this, &HyperlinkDialog::focusTabsFirstBox);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = named(row.ok, OkButton);
    cancelButton = named(row.cancel, CancelButton);
    helpButton = named(row.help, HelpButton, u"Click here for help..."_s);
    // OK is connected only to insertLink. That method accepts the dialog only after the fields
    // pass their check, so a refused link leaves the dialog open.
    connect(okButton, &QPushButton::clicked, this, &HyperlinkDialog::insertLink);
    auto* strip = named(new QWidget(this), ButtonStrip);
    // The row's layout is moved into a widget of its own so that the strip can carry the
    // ButtonStrip object name. Zero margins keep the buttons flush with the outer layout's
    // margins.
    row.layout->setContentsMargins(0, 0, 0, 0);
    strip->setLayout(row.layout);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs, 1);
    layout->addWidget(strip);
    resize(490, 370);

    // Called last, because it writes into controls from both pages (address box, frame box,
    // swatch, checks).
    loadChoices();
}

HyperlinkDialog::~HyperlinkDialog()
{
    // Releases the page styles that loadChoices set up; done also releases them when the dialog
    // closes.
    ReleasePageStyles();
}

QWidget* HyperlinkDialog::buildPropertiesPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), TabPage(0));
    const QString textTip = u"This text will be displayed and clickable on the Web page."_s;
    auto* linkTextLabel = label(page, u"Label1"_s, u"Hyperlink text:"_s, textTip);
    linkTextBox = named(new QLineEdit(page), LinkTextBox, textTip);
    auto* addressLabel = label(page, u"Label2"_s, u"URL of Web page or file to link to:"_s,
                         u"This is the address (URL) to link the hypertext to (for example, "_s + kExampleAddress
                             + u" or a local Web page like support.html)"_s);
    addressBox = editableList(page, AddressBox, {},
                            u"This is the address (URL) to link to (for example, "_s + kExampleAddress
                                + u" or a local Web page like support.html)"_s);
    browseButton = MakePictureButton(page, BrowseButton, style()->standardIcon(QStyle::SP_DirOpenIcon),
                                 u"Browse for local Web page..."_s);
    favoritesButton = MakePictureButton(page, FavoritesButton, Picture::Favorites,
                                        u"Browse Internet Explorer Favorites..."_s);
    // Both picture buttons share one fixed size so that they sit evenly beside the address box in
    // the same grid row.
    for (QToolButton* button : {browseButton, favoritesButton})
        button->setFixedSize(28, 24);
    connect(browseButton, &QToolButton::clicked, this, &HyperlinkDialog::browseForPage);
    connect(favoritesButton, &QToolButton::clicked, this, &HyperlinkDialog::pickFavorite);

    advancedGroup = named(new QGroupBox(u"Advanced"_s, page), AdvancedGroup);
    auto* targetFrameLabel = label(advancedGroup, u"Label4"_s,
                                   u"If using HTML Frames, enter name of frame to target:"_s);
    targetFrameBox = editableList(advancedGroup, TargetFrameBox, {},
                          u"This is the name of the frame where the Web page will be displayed"_s);
    anchorCheck = named(new QCheckBox(u"Link to an anchor?"_s, advancedGroup), AnchorCheck,
                   u"Links the hypertext to an anchor target in a Web page"_s);
    anchorNameLabel = label(advancedGroup, AnchorNameLabel, u"Anchor name:"_s, u"The name of the anchor to link to"_s);
    anchorNameBox = named(new QLineEdit(advancedGroup), AnchorNameBox, u"This is the name of the anchor to link to"_s);
    // The anchor name starts disabled. Only a user click on the check enables it, because the
    // signal is clicked and not toggled, so a setChecked call from code leaves it disabled.
    anchorNameLabel->setEnabled(false);
    anchorNameBox->setEnabled(false);
    connect(anchorCheck, &QCheckBox::clicked, this, &HyperlinkDialog::enableAnchorName);

    auto* advanced = new QGridLayout(advancedGroup);
    advanced->addWidget(targetFrameLabel, 0, 0, 1, 3);
    advanced->addWidget(targetFrameBox, 1, 0, 1, 2);
    advanced->addWidget(anchorCheck, 2, 0, 1, 3);
    advanced->addWidget(anchorNameLabel, 3, 0);
    advanced->addWidget(anchorNameBox, 3, 1, 1, 2);
    advanced->setColumnStretch(1, 1);
    advanced->setColumnStretch(2, 1);

    auto* grid = new QGridLayout(page);
    grid->addWidget(linkTextLabel, 0, 0, 1, 3);
    grid->addWidget(linkTextBox, 1, 0, 1, 3);
    grid->addWidget(addressLabel, 2, 0, 1, 3);
    // Only column 0 stretches, so the address box takes the spare width and the two buttons stay
    // at their fixed size at its right.
    grid->addWidget(addressBox, 3, 0);
    grid->addWidget(browseButton, 3, 1);
    grid->addWidget(favoritesButton, 3, 2);
    grid->addWidget(advancedGroup, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(0, 1);
    return page;
}

QWidget* HyperlinkDialog::buildEffectsPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), TabPage(1));
    mouseOverGroup = named(new QGroupBox(u"When the mouse is moved over the link..."_s, page), MouseOverGroup);
    auto* statusTextLabel = label(mouseOverGroup, u"Label5"_s, u"Display this text in browser status bar:"_s);
    statusOverBox = named(new QLineEdit(mouseOverGroup), StatusOverBox,
                          u"This text will display in the browser's status bar when the user's mouse moves over the "
                          "hyperlink"_s);
    auto* screenTipLabel = label(mouseOverGroup, u"Label7"_s, u"Display a screen tip:*"_s);
    toolTipBox = named(new QLineEdit(mouseOverGroup), ToolTipBox,
                       u"This is the text that will be displayed as a screen tip when hyperlink is moused over"_s);
    boldCheck = named(new QCheckBox(u"Bold the text *"_s, mouseOverGroup), BoldCheck);
    underlineCheck = named(new QCheckBox(u"Underline the text *"_s, mouseOverGroup), UnderlineCheck);
    auto* textColorLabel = label(mouseOverGroup, u"Label9"_s, u"Change text color:*"_s);
    textColorSwatch = named(new ColorSwatch(u"Click to select color"_s, u"Click to select color..."_s,
                                               mouseOverGroup),
                               TextColorSwatch);
    // White until loadChoices finds a colour in the "A:hover" rule that HoverSwatchCode can turn
    // into a code.
    textColorSwatch->setColor(Qt::white);
    connect(textColorSwatch, &ColorSwatch::clicked, this, &HyperlinkDialog::pickTextColor);
    auto* browserNoteLabel = label(mouseOverGroup, u"Label8"_s, u"* Only available in Internet Explorer"_s);
    QFont small = browserNoteLabel->font();
    small.setItalic(true);
    browserNoteLabel->setFont(small);

    auto* grid = new QGridLayout(mouseOverGroup);
    grid->addWidget(statusTextLabel, 0, 0, 1, 2);
    grid->addWidget(statusOverBox, 1, 0, 1, 2);
    grid->addWidget(screenTipLabel, 2, 0, 1, 2);
    grid->addWidget(toolTipBox, 3, 0, 1, 2);
    // An empty row of 8 pixels separates the text boxes from the check boxes.
    grid->setRowMinimumHeight(4, 8);
    grid->addWidget(boldCheck, 5, 0, 1, 2);
    grid->addWidget(underlineCheck, 6, 0, 1, 2);
    grid->addWidget(textColorLabel, 7, 0);
    grid->addWidget(textColorSwatch, 7, 1, Qt::AlignLeft);
    // The stretch in row 8 pushes the browser note to the bottom of the group.
    grid->setRowStretch(8, 1);
    grid->addWidget(browserNoteLabel, 9, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(mouseOverGroup);
    return page;
}

void HyperlinkDialog::loadChoices()
{
    // The colour table is filled once, when its first entry is still empty, so later dialogs reuse
    // it.
    if (HTMLColorTable[0][0].isEmpty())
        FillHTMLColorTable();
    addressBox->addItem(u"http://"_s);
    for (int i = 1; i <= 20; ++i)
        addressBox->addItem(prefs.FavoriteURLs[static_cast<size_t>(i)]);
    // Clears the selection and the text so that the address box opens empty rather than showing
    // its first item.
    addressBox->setCurrentIndex(-1);
    addressBox->setEditText(QString());
    targetFrameBox->addItems({u"_blank"_s, u"_parent"_s, u"_self"_s, u"_top"_s});
    targetFrameBox->setCurrentIndex(-1);
    targetFrameBox->setEditText(QString());

    // The page's link rules set the effects the tab opens with.
    CreatePageStyles();
    // Loads the three rules from the active sheet; a rule the sheet lacks still gets an entry with
    // no declarations.
    LoadLinkHoverRules(ActiveStyleSheet());
    const LinkHoverLook look = CurrentLinkHoverLook();
    const QString code = HoverSwatchCode(look.color);
    // An empty code means the rule has no colour, and the swatch then stays white.
    if (!code.isEmpty())
        textColorSwatch->setColorFromHex(code);
    boldCheck->setChecked(look.bold);
    underlineCheck->setChecked(look.underline);

    const TextControl* box = HostDocuments().ActiveTextBox();
    const QString selected = box ? box->SelText() : QString();
    // Selected text becomes the link text, and the focus moves on to the address, the next box to
    // fill.
    if (!selected.isEmpty()) {
        linkTextBox->setText(selected);
        addressBox->setFocus();
    } else {
        linkTextBox->setFocus();
    }
}

HyperlinkFields HyperlinkDialog::fields() const
{
    HyperlinkFields f;
    f.text = linkTextBox->text();
    f.url = addressBox->currentText();
    f.target = targetFrameBox->currentText();
    f.toAnchor = anchorCheck->isChecked();
    // The anchor name is read even while its box is disabled. HyperlinkAddress uses it only when
    // toAnchor is set.
    f.bookmark = anchorNameBox->text();
    f.statusText = statusOverBox->text();
    f.toolTip = toolTipBox->text();
    // Empty for a new link. For an edited one it holds the attributes that fillFrom kept.
    f.otherAttributes = otherAttributes_;
    return f;
}

void HyperlinkDialog::fillFrom(const HyperlinkFields& f)
{
    // Fills only what HyperlinkFieldsFromElement reads. An edited address with a "#" part stays
    // whole in the address box, and the anchor check stays clear.
    addressBox->setEditText(f.url);
    targetFrameBox->setEditText(f.target);
    linkTextBox->setText(f.text);
    statusOverBox->setText(f.statusText);
    toolTipBox->setText(f.toolTip);
    otherAttributes_ = f.otherAttributes;
}

void HyperlinkDialog::focusBox(LinkBox box)
{
    switch (box) {
    case LinkBox::LinkText: pageTabs->setCurrentIndex(0); linkTextBox->setFocus(); break;
    case LinkBox::Url: pageTabs->setCurrentIndex(0); addressBox->setFocus(); break;
    case LinkBox::Bookmark: pageTabs->setCurrentIndex(0); anchorNameBox->setFocus(); break;
    // The other LinkBox values name boxes this dialog lacks, and they leave the focus where it is.
    default: break;
    }
}

void HyperlinkDialog::insertLink()
{
    // Every click remembers the address; a link that is written starts a
    // fresh undo step, a refused one leaves the undo history alone.
    RememberFavoriteURL(addressBox->currentText());
    const HyperlinkFields f = fields();
    const LinkProblem problem = HyperlinkProblem(f);
    if (!problem.isEmpty()) {
        Ui::MsgBox(problem.message);
        focusBox(problem.focus);
        return;
    }
    EmptyUndoBuffer();
    if (LinksWithinPage(f)) {
        addressBox->setEditText(QString());
        EmptyUndoBuffer();
    } else if (f.toAnchor && !f.bookmark.isEmpty()) {
        EmptyUndoBuffer();
    }
    // With no active text box nothing is written, but the dialog is still accepted.
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        // The link and its hover rules are one insertion: one Undo takes
        // both back (it took back a rule and left the link).
        const UndoStep step(box);
        // A TagCase of 1 writes the element's names in upper case. Attribute values and the link
        // text keep their case.
        box->setSelText(HyperlinkElement(f, prefs.TagCase == 1));
        // The hover effects, as rules of the page (or of the style sheet).
        const bool webPage = !ActiveDocumentIsStyleSheet();
        // Yields no rules when any of the three rules is missing from PageStyles. Otherwise it
        // also changes those rules' bold and underline fields as the checks ask.
        for (const auto& [name, declarations] : LinkHoverRulesToWrite(boldCheck->isChecked(), underlineCheck->isChecked()))
            WriteStyleToPage(name, declarations, webPage, false);
    }
    // The rules are read from PageStyles before accept, because accepting runs done, which
    // releases them.
    accept();
    FocusActiveDocument();
}

void HyperlinkDialog::enableAnchorName()
{
    const bool on = anchorCheck->isChecked();
    anchorNameLabel->setEnabled(on);
    anchorNameBox->setEnabled(on);
    if (on)
        anchorNameBox->setFocus();
}

void HyperlinkDialog::focusTabsFirstBox(int index)
{
    if (index == 0)
        linkTextBox->setFocus();
    else
        statusOverBox->setFocus();
}

void HyperlinkDialog::browseForPage()
{
    BrowseInto(addressBox);
}

void HyperlinkDialog::pickFavorite()
{
    PickFavoriteInto(addressBox);
}

void HyperlinkDialog::pickTextColor()
{
    // A cancelled pick leaves both the swatch and the rule unchanged.
    const std::optional<QColor> picked = PickColorFor(textColorSwatch);
    if (!picked)
        return;
    textColorSwatch->setCaption(QString());
    // The colour goes only into the "A:hover" entry of PageStyles, and nothing happens when that
    // entry is missing. It reaches the page only through OK, when LinkHoverRulesToWrite rebuilds
    // the rule's definition.
    SetLinkHoverColor(ColorToHTMLHex(*picked));
}

void HyperlinkDialog::done(int result)
{
    // Every close, whether by OK or Cancel, ends Edit Tag mode and drops the page styles.
    shared.EditTagMode = 0;
    ReleasePageStyles();
    QDialog::done(result);
}

void HyperlinkDialog::Open(const QVariant& elementText)
{
    // Modal and on the stack. Its controls belong to it and go when Open returns.
    HyperlinkDialog dialog(HostChrome().MainWidget());
    // The default, invalid QVariant opens an empty dialog for a new link. A valid one is parsed as
    // an element's text.
    if (elementText.isValid())
        dialog.fillFrom(HyperlinkFieldsFromElement(elementText.toString()));
    Ui::ExecDialog(dialog);
    // Reset again after exec returns, in addition to the reset in done.
    shared.EditTagMode = 0;
}
