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

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setMinimumWidth(100);
    return b;
}
} // namespace

StyleManagerDialog::StyleManagerDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCSSManager"));
    setWindowTitle(QStringLiteral("Style Manager"));
    CreatePageStyles();

    lblHeadingBkg = MakeHeadingBand(this, kManageHeading, kManageText, &lblHeading, &lblHeadingText);
    lblHeadingBkg->setObjectName(QStringLiteral("lblHeadingBkg"));
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    buildManagePage();
    buildApplyPage();
    pages->addWidget(picManage);
    pages->addWidget(picApplyStyle);
    pages->setCurrentWidget(picManage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lblHeadingBkg);
    layout->addWidget(pages, 1);
    resize(QSize(8190 / kTwipsPerPixel, 5085 / kTwipsPerPixel).expandedTo(minimumSizeHint()));
}

StyleManagerDialog::~StyleManagerDialog()
{
    ReleasePageStyles();
}

void StyleManagerDialog::buildManagePage()
{
    picManage = new QWidget(pages);
    picManage->setObjectName(QStringLiteral("picManage"));
    lstStyles = new QListWidget(picManage);
    lstStyles->setObjectName(QStringLiteral("lstStyles"));
    lstStyles->setSortingEnabled(true);
    lstStyles->setToolTip(QStringLiteral("Doubleclick to edit"));
    lblStyles = new QLabel(QStringLiteral("Styles"), picManage);
    lblStyles->setObjectName(QStringLiteral("lblStyles"));
    lblStyles->setBuddy(lstStyles);
    frameDefinition = new QGroupBox(QStringLiteral("Style definition"), picManage);
    frameDefinition->setObjectName(QStringLiteral("frameDefinition"));
    txtDefinition = new QPlainTextEdit(frameDefinition);
    txtDefinition->setObjectName(QStringLiteral("txtDefinition"));
    txtDefinition->setReadOnly(true);
    txtDefinition->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(frameDefinition))->addWidget(txtDefinition);

    cmdAdd = button(picManage, "cmdAdd", QStringLiteral("&Add..."), QStringLiteral("Click here to add a style"));
    cmdEdit = button(picManage, "cmdEdit", QStringLiteral("&Edit..."), QStringLiteral("Click here to edit a selected style"));
    cmdRemove = button(picManage, "cmdRemove", QStringLiteral("&Remove"), QStringLiteral("Click here to delete a selected style"));
    cmdApply = button(picManage, "cmdApply", QStringLiteral("Apply &Style..."));
    cmdPreview = button(picManage, "cmdPreview", QStringLiteral("&Preview..."));
    for (QPushButton* first : {cmdEdit, cmdRemove, cmdApply})
        first->setEnabled(false);

    DialogButtonRow row = MakeDialogButtonRow(this, 55, QStringLiteral("&OK"), QStringLiteral("&Cancel"), QStringLiteral("&Help"));
    cmdOK = row.ok;
    cmdCancel = row.cancel;
    cmdHelp1 = row.help;
    cmdHelp1->setObjectName(QStringLiteral("cmdHelp1"));
    cmdHelp1->setToolTip(QStringLiteral("Click here for help..."));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdRemove, cmdApply, cmdPreview})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* grid = new QGridLayout(picManage);
    grid->setContentsMargins(12, 10, 12, 12);
    grid->addWidget(lblStyles, 0, 0);
    grid->addWidget(lstStyles, 1, 0);
    grid->addWidget(frameDefinition, 0, 1, 2, 1);
    grid->addLayout(buttons, 1, 2);
    grid->addLayout(row.layout, 2, 0, 1, 3);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(1, 1);

    connect(lstStyles, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstStyles->selectedItems().isEmpty())
            lstStyles_Click();
    });
    connect(lstStyles, &QListWidget::itemDoubleClicked, this, [this] { lstStyles_DblClick(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void StyleManagerDialog::buildApplyPage()
{
    picApplyStyle = new QWidget(pages);
    picApplyStyle->setObjectName(QStringLiteral("picApplyStyle"));
    auto* frame = new QGroupBox(picApplyStyle);
    auto* options = new QVBoxLayout(frame);
    const char* const captions[] = {"Insert this style using <SPAN> tags", "Insert this style using <DIV> tags",
                                    "Insert this style at the current cursor location"};
    for (int i = 0; i < 3; ++i) {
        optApply[i] = new QRadioButton(QLatin1String(captions[i]), frame);
        optApply[i]->setObjectName(QStringLiteral("optApply(%1)").arg(i));
        options->addWidget(optApply[i]);
    }
    cmdOK2 = button(picApplyStyle, "cmdOK2", QStringLiteral("&OK"));
    cmdCancel2 = button(picApplyStyle, "cmdCancel2", QStringLiteral("&Cancel"));
    cmdHelp2 = button(picApplyStyle, "cmdHelp2", QStringLiteral("&Help"), QStringLiteral("Click here for help..."));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : {cmdOK2, cmdCancel2, cmdHelp2}) {
        b->setMinimumWidth(88);
        row->addWidget(b);
    }
    auto* layout = new QVBoxLayout(picApplyStyle);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(frame);
    layout->addStretch(1);
    layout->addLayout(row);
    connect(cmdOK2, &QPushButton::clicked, this, [this] { cmdOK2_Click(); });
    connect(cmdCancel2, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp2, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
}

void StyleManagerDialog::SetCSSmode(int mode)
{
    CSSMode = mode;
    if (mode == 1 || mode == 3) {
        const bool manage = mode == 1;
        for (QPushButton* b : {cmdAdd, cmdEdit, cmdRemove, cmdOK})
            b->setVisible(manage);
        setProperty("HelpContextID", manage ? 55 : 58);
    }
    if (HostDocuments().ActiveCaption().toLower().endsWith(QLatin1String(".css")))
        cmdApply->hide();
}

bool StyleManagerDialog::askToAddStyles()
{
    if (Ui::MsgBox(kNoStyles, MbYesNo) != MbYes)
        return false;
    SetCSSmode(1);
    return true;
}

void StyleManagerDialog::ProcessStyleInformation()
{
    const QString sheet = GetStyleSheetText();
    if (sheet.isEmpty() && CSSMode == 3) {
        if (askToAddStyles())
            Ui::ExecDialog(*this);
        return;
    }
    lstStyles->setUpdatesEnabled(false);
    for (const QString& name : ReadStyleRules(sheet))
        AddStyleName(lstStyles, name);
    lstStyles->setUpdatesEnabled(true);
    if (CSSMode == 3 && lstStyles->count() == 0 && !askToAddStyles())
        return;
    Ui::ExecDialog(*this);
}

void StyleManagerDialog::lstStyles_Click()
{
    const QString name = SelectedStyleName(lstStyles);
    cmdEdit->setEnabled(true);
    cmdRemove->setEnabled(true);
    const StyleRule* style = PageStyles ? PageStyles->Item(name) : nullptr;
    QString shown = style ? FormatStyleDefinition(style->Definition, 1) : QString();
    txtDefinition->setPlainText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Element rules cannot be applied to a piece of text.
    cmdApply->setEnabled(name.startsWith(u'.') || name.startsWith(u'#'));
}

void StyleManagerDialog::lstStyles_DblClick()
{
    if (CSSMode != 3)
        cmdEdit_Click();
}

void StyleManagerDialog::cmdAdd_Click()
{
    ShowStyleBuilder(5, lstStyles);
}

void StyleManagerDialog::cmdEdit_Click()
{
    if (SelectedStyleName(lstStyles).isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please select a style from the list in order to edit it."));
        return;
    }
    ShowStyleBuilder(2, lstStyles);
    lstStyles_Click();
}

void StyleManagerDialog::cmdRemove_Click()
{
    const QList<QListWidgetItem*> selected = lstStyles->selectedItems();
    if (selected.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please select a style from the list in order to delete it."));
        return;
    }
    if (Ui::MsgBox(QStringLiteral("Are you sure you want to delete the selected style?"), MbYesNo) != MbYes)
        return;
    if (StyleRule* style = PageStyles ? PageStyles->Item(selected.front()->text()) : nullptr)
        style->Status = StyleRule::Removed;
    // Nothing is selected afterwards: the next entry does not take the place.
    const QSignalBlocker quiet(lstStyles);
    lstStyles->setCurrentItem(nullptr);
    delete selected.front();
    lstStyles->clearSelection();
    txtDefinition->clear();
    for (QPushButton* b : {cmdEdit, cmdRemove, cmdApply})
        b->setEnabled(false);
}

void StyleManagerDialog::cmdApply_Click()
{
    pages->setCurrentWidget(picApplyStyle);
    cmdOK2->setDefault(true);
    lblHeading->setText(QStringLiteral("Apply a Style"));
    lblHeadingText->setText(QStringLiteral("Select one of the options below to apply this style in your Web page."));
}

void StyleManagerDialog::cmdPreview_Click()
{
    if (PageStyles)
        ShowStylePreview(ManagerPreviewPage(*PageStyles));
}

void StyleManagerDialog::cmdOK_Click()
{
    {
        // Everything one OK writes into the page is one undo step.
        const UndoStep step(HostDocuments().ActiveTextBox());
        UpdateStylesInPage();
    }
    accept();
}

void StyleManagerDialog::cmdOK2_Click()
{
    int option = -1;
    for (int i = 0; i < 3; ++i)
        if (optApply[i]->isChecked())
            option = i;
    if (option < 0) {
        Ui::MsgBox(QStringLiteral("Please select a method to apply this style."));
        return;
    }
    {
        TextControl* box = HostDocuments().ActiveTextBox();
        const UndoStep step(box);
        if (box) {
            const QString before = box->Text().left(box->SelStart());
            box->setSelText(ApplyStyleMarkup(SelectedStyleName(lstStyles), option, box->SelText(), before));
        }
        UpdateStylesInPage();
    }
    accept();
}

void StyleManagerDialog::UpdateStylesInPage()
{
    if (!PageStyles)
        return;
    const bool isWebPage = !ActiveDocumentIsStyleSheet();
    for (StyleRule& style : *PageStyles) {
        CurrentStyle = &style;
        if (style.Status == StyleRule::Changed)
            WriteStyleToPage(style.StyleName, FormatStyleDefinition(style.Definition, 2), isWebPage, false);
        else if (style.Status == StyleRule::Removed)
            WriteStyleToPage(style.StyleName, FormatStyleDefinition(style.Definition, 2), isWebPage, true);
    }
}

void ShowStyleManager(int mode)
{
    StyleManagerDialog manager(HostChrome().MainWidget());
    manager.SetCSSmode(mode);
    manager.ProcessStyleInformation();
}
