/*
 * Builds and runs the style manager as two pages in a stacked widget. The list page holds the
 * rules, the definition box and the action buttons; the apply page holds three insertion options.
 * The dialog owns the shared PageStyles collection for its lifetime, and selection, remove and
 * preview look rules up in it by name. Adding, editing and removing only change rule statuses and
 * the list. UpdateStylesInPage then writes Changed and Removed rules into the active document,
 * called from OK on either page. ShowStyleManager calls SetCSSmode before ProcessStyleInformation,
 * which fills the list and runs the dialog modally.
 */
#include "styles/StyleManagerDialog.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"
#include "styles/StyleList.h"
#include "styles/StyleMarkup.h"
#include "styles/StyleBuilderDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QString kManageHeading = QStringLiteral("Cascading Style Sheet Manager");
const QString kManageText = QStringLiteral(
    "Create or edit styles for your Web page using the features below.  You can then apply the styles in order to "
    "format the text in your Web page.");
const QString kNoStyles = QStringLiteral(
    "There are no styles to apply in this document.  Would you like to add styles to this document?");

// A named button at least 100 pixels wide.
QPushButton* wideButton(QWidget* parent, QLatin1StringView name, const QString& caption, const QString& tip = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setMinimumWidth(100);
    return b;
}
} // namespace

StyleManagerDialog::StyleManagerDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Style Manager"));
    // PageStyles must exist before the pages are built and the list is filled, since selection and
    // preview look rules up in it.
    CreatePageStyles();

    headingBand = MakeHeadingBand(this, kManageHeading, kManageText, &headingLabel, &headingTextLabel);
    headingBand->setObjectName(HeadingBand);
    pages = new QStackedWidget(this);
    pages->setObjectName(Pages);
    buildManagePage();
    buildApplyPage();
    pages->addWidget(managePage);
    pages->addWidget(applyPage);
    pages->setCurrentWidget(managePage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(headingBand);
    layout->addWidget(pages, 1);
    // The starting size is given in twips and converted with kTwipsPerPixel. It is then grown to
    // the layout's minimum hint, so no control is clipped.
    resize(QSize(8190 / kTwipsPerPixel, 5085 / kTwipsPerPixel).expandedTo(minimumSizeHint()));
}

StyleManagerDialog::~StyleManagerDialog()
{
    ReleasePageStyles();
}

void StyleManagerDialog::buildManagePage()
{
    managePage = new QWidget(pages);
    managePage->setObjectName(ManagePage);
    styleList = new QListWidget(managePage);
    styleList->setObjectName(StyleList);
    // With sorting on, each StyleListItem that AddStyleName adds is placed by its case-insensitive
    // order. This holds both when the list is filled and when the builder adds a name.
    styleList->setSortingEnabled(true);
    styleList->setToolTip(QStringLiteral("Doubleclick to edit"));
    stylesLabel = new QLabel(QStringLiteral("Styles"), managePage);
    stylesLabel->setObjectName(StylesLabel);
    stylesLabel->setBuddy(styleList);
    definitionGroup = new QGroupBox(QStringLiteral("Style definition"), managePage);
    definitionGroup->setObjectName(DefinitionGroup);
    definitionBox = new QPlainTextEdit(definitionGroup);
    definitionBox->setObjectName(DefinitionBox);
    definitionBox->setReadOnly(true);
    definitionBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(definitionGroup))->addWidget(definitionBox);

    addButton =
        wideButton(managePage, AddButton, QStringLiteral("&Add..."), QStringLiteral("Click here to add a style"));
    editButton = wideButton(managePage, EditButton, QStringLiteral("&Edit..."),
                            QStringLiteral("Click here to edit a selected style"));
    removeButton = wideButton(managePage, RemoveButton, QStringLiteral("&Remove"),
                              QStringLiteral("Click here to delete a selected style"));
    applyButton = wideButton(managePage, ApplyButton, QStringLiteral("Apply &Style..."));
    previewButton = wideButton(managePage, PreviewButton, QStringLiteral("&Preview..."));
    // Edit, Remove and Apply Style need a selected rule, so they start disabled until
    // showSelectedStyle enables them.
    for (QPushButton* first : {editButton, removeButton, applyButton})
        first->setEnabled(false);

    DialogButtonRow row = MakeDialogButtonRow(this, 55, QStringLiteral("&OK"), QStringLiteral("&Cancel"), QStringLiteral("&Help"));
    okButton = row.ok;
    cancelButton = row.cancel;
    helpButton = row.help;
    helpButton->setObjectName(HelpButton);
    helpButton->setToolTip(QStringLiteral("Click here for help..."));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {addButton, editButton, removeButton, applyButton, previewButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* grid = new QGridLayout(managePage);
    grid->setContentsMargins(12, 10, 12, 12);
    grid->addWidget(stylesLabel, 0, 0);
    grid->addWidget(styleList, 1, 0);
    // The definition group spans both rows of column 1, beside the label and the list. The
    // OK/Cancel/Help row spans all three columns below it. Columns 0 and 1 share extra width in
    // the ratio 2 to 3.
    grid->addWidget(definitionGroup, 0, 1, 2, 1);
    grid->addLayout(buttons, 1, 2);
    grid->addLayout(row.layout, 2, 0, 1, 3);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(1, 1);

    // Selection changes that leave nothing selected are ignored, so the buttons are not re-enabled
    // and the definition box keeps its content.
    connect(styleList, &QListWidget::itemSelectionChanged, this, [this] {
        if (!styleList->selectedItems().isEmpty())
            showSelectedStyle();
    });
    connect(styleList, &QListWidget::itemDoubleClicked, this, [this] { editOnDoubleClick(); });
    connect(addButton, &QPushButton::clicked, this, [this] { addStyle(); });
    connect(editButton, &QPushButton::clicked, this, [this] { editStyle(); });
    connect(removeButton, &QPushButton::clicked, this, [this] { removeStyle(); });
    connect(applyButton, &QPushButton::clicked, this, [this] { showApplyPage(); });
    connect(previewButton, &QPushButton::clicked, this, [this] { previewStyles(); });
    connect(okButton, &QPushButton::clicked, this, [this] { acceptChanges(); });
}

void StyleManagerDialog::buildApplyPage()
{
    applyPage = new QWidget(pages);
    applyPage->setObjectName(ApplyPage);
    auto* frame = new QGroupBox(applyPage);
    auto* options = new QVBoxLayout(frame);
    const char* const captions[] = {"Insert this style using <SPAN> tags", "Insert this style using <DIV> tags",
                                    "Insert this style at the current cursor location"};
    // The index i is both the object-name index and the option that applyStyle passes to
    // ApplyStyleMarkup. The buttons share one frame, so Qt's auto-exclusivity leaves at most one
    // checked.
    for (int i = 0; i < 3; ++i) {
        applyOptions[i] = new QRadioButton(QLatin1String(captions[i]), frame);
        applyOptions[i]->setObjectName(ApplyOption(i));
        options->addWidget(applyOptions[i]);
    }
    applyOkButton = wideButton(applyPage, ApplyOkButton, QStringLiteral("&OK"));
    applyCancelButton = wideButton(applyPage, ApplyCancelButton, QStringLiteral("&Cancel"));
    applyHelpButton =
        wideButton(applyPage, ApplyHelpButton, QStringLiteral("&Help"), QStringLiteral("Click here for help..."));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : {applyOkButton, applyCancelButton, applyHelpButton}) {
        b->setMinimumWidth(88);
        row->addWidget(b);
    }
    auto* layout = new QVBoxLayout(applyPage);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(frame);
    layout->addStretch(1);
    layout->addLayout(row);
    connect(applyOkButton, &QPushButton::clicked, this, [this] { applyStyle(); });
    // Cancel on the apply page closes the whole dialog rather than returning to the list, so no
    // pending rule changes are written.
    connect(applyCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(applyHelpButton, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
}

void StyleManagerDialog::SetCSSmode(int mode)
{
    // Mode 1 shows the add, edit, remove and OK buttons and uses help context 55. Mode 3 hides
    // them and uses 58. Any other value is only stored in CSSMode.
    CSSMode = mode;
    if (mode == 1 || mode == 3) {
        const bool manage = mode == 1;
        for (QPushButton* b : {addButton, editButton, removeButton, okButton})
            b->setVisible(manage);
        setProperty("HelpContextID", manage ? 55 : 58);
    }
    // Whatever the mode, Apply Style is hidden when the active caption ends in ".css", in any
    // letter case.
    if (HostDocuments().ActiveCaption().toLower().endsWith(QLatin1String(".css")))
        applyButton->hide();
}

bool StyleManagerDialog::askToAddStyles()
{
    // On Yes the dialog switches to mode 1, so the add button and OK become visible for creating
    // styles. On No the caller shows nothing.
    if (Ui::MsgBox(kNoStyles, MbYesNo) != MbYes)
        return false;
    SetCSSmode(1);
    return true;
}

void StyleManagerDialog::ProcessStyleInformation()
{
    // Repaints are paused while names are added one at a time, then resumed for a single update.
    styleList->setUpdatesEnabled(false);
    for (const QString& name : ReadStyleRules(ActiveStyleSheet()))
        AddStyleName(styleList, name);
    styleList->setUpdatesEnabled(true);
    // Only the apply mode asks about an empty list; in mode 1 the dialog opens even when there are
    // no rules.
    if (CSSMode == 3 && styleList->count() == 0 && !askToAddStyles())
        return;
    Ui::ExecDialog(*this);
}

void StyleManagerDialog::showSelectedStyle()
{
    const QString name = SelectedStyleName(styleList);
    editButton->setEnabled(true);
    removeButton->setEnabled(true);
    // A name with no matching rule, or no PageStyles, clears the definition box rather than
    // keeping the previous rule's text.
    const StyleRule* style = PageStyles ? PageStyles->Item(name) : nullptr;
    QString shown = style ? FormatStyleDefinition(style->Definition, 1) : QString();
    // The CRLF line ends from FormatStyleDefinition are turned into LF for the plain-text box.
    definitionBox->setPlainText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Element rules cannot be applied to a piece of text.
    applyButton->setEnabled(name.startsWith(u'.') || name.startsWith(u'#'));
}

void StyleManagerDialog::editOnDoubleClick()
{
    // In mode 3 the edit controls are hidden, so a double-click does nothing.
    if (CSSMode != 3)
        editStyle();
}

void StyleManagerDialog::addStyle()
{
    // The list is passed so the builder can add the new rule's name to it.
    ShowStyleBuilder(5, styleList);
}

void StyleManagerDialog::editStyle()
{
    if (SelectedStyleName(styleList).isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please select a style from the list in order to edit it."));
        return;
    }
    // The definition box is refreshed afterwards, since the builder may have changed the selected
    // rule's Definition.
    ShowStyleBuilder(2, styleList);
    showSelectedStyle();
}

void StyleManagerDialog::removeStyle()
{
    const QList<QListWidgetItem*> selected = styleList->selectedItems();
    if (selected.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please select a style from the list in order to delete it."));
        return;
    }
    if (Ui::MsgBox(QStringLiteral("Are you sure you want to delete the selected style?"), MbYesNo) != MbYes)
        return;
    // The rule is marked Removed rather than taken out of PageStyles, so UpdateStylesInPage can
    // delete it from the page on OK. A name with no rule is only taken off the list.
    if (StyleRule* style = PageStyles ? PageStyles->Item(selected.front()->text()) : nullptr)
        style->Status = StyleRule::Removed;
    // Nothing is selected afterwards: the next entry does not take the place.
    const QSignalBlocker quiet(styleList);
    // With signals blocked, none of these steps reaches showSelectedStyle, which would otherwise
    // enable the buttons again.
    styleList->setCurrentItem(nullptr);
    delete selected.front();
    styleList->clearSelection();
    definitionBox->clear();
    for (QPushButton* b : {editButton, removeButton, applyButton})
        b->setEnabled(false);
}

void StyleManagerDialog::showApplyPage()
{
    pages->setCurrentWidget(applyPage);
    // Apply OK becomes the default button, so Enter applies the style. The heading labels from
    // MakeHeadingBand switch to the apply wording.
    applyOkButton->setDefault(true);
    headingLabel->setText(QStringLiteral("Apply a Style"));
    headingTextLabel->setText(QStringLiteral("Select one of the options below to apply this style in your Web page."));
}

void StyleManagerDialog::previewStyles()
{
    // Without PageStyles there is nothing to preview, and nothing happens.
    if (PageStyles)
        ShowStylePreview(ManagerPreviewPage(*PageStyles));
}

void StyleManagerDialog::acceptChanges()
{
    {
        // Everything one OK writes into the page is one undo step.
        const UndoStep step(HostDocuments().ActiveTextBox());
        // The inner block makes the UndoStep end before accept() runs.
        UpdateStylesInPage();
    }
    accept();
}

void StyleManagerDialog::applyStyle()
{
    // The last checked option wins. Auto-exclusive radios leave at most one checked, and -1 means
    // none is checked.
    int option = -1;
    for (int i = 0; i < 3; ++i)
        if (applyOptions[i]->isChecked())
            option = i;
    if (option < 0) {
        Ui::MsgBox(QStringLiteral("Please select a method to apply this style."));
        return;
    }
    {
        TextControl* box = HostDocuments().ActiveTextBox();
        const UndoStep step(box);
        if (box) {
            // The text up to the selection start lets ApplyStyleMarkup tell whether the caret sits
            // inside an open tag. The selection is then replaced by the markup.
            const QString before = box->Text().left(box->SelStart());
            box->setSelText(ApplyStyleMarkup(SelectedStyleName(styleList), option, box->SelText(), before));
        }
        // Pending rule changes are written even when there is no text box, inside the same undo
        // step as the inserted markup.
        UpdateStylesInPage();
    }
    accept();
}

void StyleManagerDialog::UpdateStylesInPage()
{
    if (!PageStyles)
        return;
    // The write is told whether the document is a web page or a style sheet. Only Changed and
    // Removed rules are written, with the last argument marking a deletion; other statuses are
    // skipped.
    const bool isWebPage = !ActiveDocumentIsStyleSheet();
    for (StyleRule& style : *PageStyles) {
        // CurrentStyle is set to each rule before its write and stays on the last rule visited.
        CurrentStyle = &style;
        if (style.Status == StyleRule::Changed)
            WriteStyleToPage(style.StyleName, FormatStyleDefinition(style.Definition, 2), isWebPage, false);
        else if (style.Status == StyleRule::Removed)
            WriteStyleToPage(style.StyleName, FormatStyleDefinition(style.Definition, 2), isWebPage, true);
    }
}

void ShowStyleManager(int mode)
{
    // The dialog lives on the stack. ProcessStyleInformation blocks while it runs modally, and the
    // dialog is destroyed on return, which releases PageStyles.
    StyleManagerDialog manager(HostChrome().MainWidget());
    manager.SetCSSmode(mode);
    manager.ProcessStyleInformation();
}
