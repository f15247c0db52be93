/*
 * Collects the attributes and parameter lines of a Java applet element on two tabs, one for the
 * class file, alternative text, code base and parameters and one for size, spacing and alignment
 * with a preview, and on OK inserts the element that AppletMarkup builds from them. Open runs a
 * modal dialog on the stack, first filling its boxes from a tag text when one is given and noting
 * whether that tag is being edited. While the dialog exists, Current returns it, and PutParameter
 * puts a finished parameter line into its list. shared.EditTagMode is set only around the
 * insertion and is reset to 0 in done and again after Open's exec.
 */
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

using namespace Qt::StringLiterals;

// A QPointer, so Current yields null once the dialog it points at has been destroyed, as well as
// after the destructor clears it.
QPointer<AppletDialog> AppletDialog::current_;

namespace {
constexpr int kAppletHelpTopic = 29;
} // namespace

AppletDialog::AppletDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"Java Applet"_s);
    // Both pages are built before the tab order below, because they create every box and button
    // that the order array names.
    pageTabs = named(new QTabWidget(this), PageTabs);
    pageTabs->addTab(buildPropertiesPage(), u" Applet Properties "_s);
    pageTabs->addTab(buildLayoutPage(), u" Layout "_s);

    const DialogButtonRow row = MakeDialogButtonRow(this, kAppletHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = named(row.ok, OkButton);
    cancelButton = named(row.cancel, CancelButton);
    helpButton = named(row.help, HelpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs, 1);
    layout->addLayout(row.layout);

    // Turning to a tab puts the focus in its first box: index 0 gives the class file box, any
    // other index the width box.
    connect(pageTabs, &QTabWidget::currentChanged, this, &AppletDialog::focusTabsFirstBox);
    connect(okButton, &QPushButton::clicked, this, &AppletDialog::insertApplet);

    // Tab order: the first tab's boxes, the buttons, then the second tab's boxes.
    QWidget* order[] = {classFileBox, browseButton, altTextBox, codeBaseBox, parameterList,
                        insertParameterButton, okButton, cancelButton, helpButton, widthBox,
                        heightBox, hspaceBox, vspaceBox, alignBox};
    // Each widget is chained to the one after it, so the 14 widgets take 13 setTabOrder calls,
    // from classFileBox through to alignBox.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The size is given in twips and divided by kTwipsPerPixel, and integer division drops any
    // fraction of a pixel.
    resize(7065 / kTwipsPerPixel, 5055 / kTwipsPerPixel);
    // From here on Current returns this dialog, until it is destroyed or another AppletDialog is
    // constructed.
    current_ = this;
    classFileBox->setFocus();
}

AppletDialog::~AppletDialog()
{
    // Cleared only when it still points here, so destroying an older dialog never unregisters a
    // newer one.
    if (current_ == this)
        current_ = nullptr;
}

AppletDialog* AppletDialog::Current()
{
    return current_;
}

QWidget* AppletDialog::buildPropertiesPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), Page(0));
    classFileBox = box(page, ClassFileBox, u"This is the filename of the Java class file"_s);
    browseButton = named(new QPushButton(page), BrowseButton);
    browseButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browseButton->setToolTip(u"Browse for local Web page..."_s);
    browseButton->setAccessibleName(u"Browse"_s);
    altTextBox = box(page, AltTextBox,
                     u"This is the text that is displayed in place of the applet in non-supporting browsers"_s);
    codeBaseBox = box(page, CodeBaseBox, u"This is the folder that contains the Java applet class file"_s);

    auto* grid = new QGridLayout;
    grid->addWidget(caption(u"Java Applet &filename:"_s, classFileBox), 0, 0, 1, 2);
    grid->addWidget(classFileBox, 1, 0);
    grid->addWidget(browseButton, 1, 1);
    grid->addWidget(caption(u"&ALTernative text for browsers not supporting Java:"_s, altTextBox), 2, 0, 1, 2);
    grid->addWidget(altTextBox, 3, 0);
    grid->addWidget(caption(u"Code&base (Applet directory):"_s, codeBaseBox), 4, 0, 1, 2);
    grid->addWidget(codeBaseBox, 5, 0);

    auto* frame = named(new QGroupBox(u"Parameters"_s, page), ParametersFrame);
    parameterList = named(new QListWidget(frame), ParameterList);
    parameterList->setToolTip(u"Doubleclick to edit a parameter"_s);
    parameterList->setMinimumHeight(54);
    insertParameterButton = named(new QPushButton(u"&Insert..."_s, frame), InsertParameterButton);
    insertParameterButton->setToolTip(u"Click here to insert an applet parameter"_s);
    auto* parameters = new QGridLayout(frame);
    parameters->addWidget(new QLabel(u"Insert applet parameters in the box below:"_s, frame), 0, 0, 1, 2);
    parameters->addWidget(parameterList, 1, 0);
    parameters->addWidget(insertParameterButton, 1, 1, Qt::AlignTop);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(frame, 1);

    connect(browseButton, &QPushButton::clicked, this, &AppletDialog::browseForClassFile);
    connect(insertParameterButton, &QPushButton::clicked, this, &AppletDialog::openParameterDialog);
    connect(parameterList, &QListWidget::itemDoubleClicked, this, &AppletDialog::openParameterDialog);
    return page;
}

QWidget* AppletDialog::buildLayoutPage()
{
    using namespace AppletMarkup;
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), Page(1));
    auto* frame = named(new QGroupBox(u"Layout"_s, page), LayoutFrame);
    widthBox = box(frame, WidthBox, u"This is the width of the applet, specified in pixels"_s);
    heightBox = box(frame, HeightBox, u"This is the height of the applet, specified in pixels"_s);
    hspaceBox = box(frame, HspaceBox,
                    u"This is the amount of clear space to the left and right of the applet (in pixels)"_s);
    vspaceBox = box(frame, VspaceBox, u"This is the amount of clear space above and below the applet (in pixels)"_s);
    for (QLineEdit* edit : {widthBox, heightBox, hspaceBox, vspaceBox})
        edit->setMaximumWidth(64);
    hspaceUpDown = named(new UpDown(hspaceBox, 0, 100, frame), HspaceUpDown);
    vspaceUpDown = named(new UpDown(vspaceBox, 0, 100, frame), VspaceUpDown);
    alignBox = named(new QComboBox(frame), AlignBox);
    alignBox->addItems(AlignItems());
    // No item is chosen at the start, so takeAlign runs only once the user or SetAlignText picks
    // an entry.
    alignBox->setCurrentIndex(-1);
    alignBox->setToolTip(u"This sets the applet's alignment to neighboring text"_s);

    auto spaced = [](QLineEdit* edit, UpDown* arrows) {
        auto* cell = new QHBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(edit);
        cell->addWidget(arrows);
        cell->addStretch(1);
        return cell;
    };
    auto* fields = new QGridLayout;
    fields->addWidget(caption(u"Applet &Width:"_s, widthBox), 0, 0);
    fields->addWidget(widthBox, 0, 1, Qt::AlignLeft);
    fields->addWidget(caption(u"Applet H&eight:"_s, heightBox), 1, 0);
    fields->addWidget(heightBox, 1, 1, Qt::AlignLeft);
    fields->addWidget(caption(u"Hori&zontal space:"_s, hspaceBox), 0, 2);
    fields->addLayout(spaced(hspaceBox, hspaceUpDown), 0, 3);
    fields->addWidget(caption(u"&Vertical space:"_s, vspaceBox), 1, 2);
    fields->addLayout(spaced(vspaceBox, vspaceUpDown), 1, 3);
    fields->addWidget(caption(u"Ali&gn:"_s, alignBox), 2, 0);
    fields->addWidget(alignBox, 2, 1, 1, 2);
    fields->setColumnStretch(3, 1);

    // The preview: a red box for an image on the line, blue boxes for the applet.
    alignPreviewFrame = named(new AlignPreviewFrame(AppletScene(), frame, frame), PreviewFrame);
    redLegendLabel = alignPreviewFrame->RedLegend();
    blueLegendLabel = alignPreviewFrame->BlueLegend();
    alignExplanationLabel = alignPreviewFrame->Explanation();
    redLegendLabel->setMinimumWidth(150);
    blueLegendLabel->setMinimumWidth(150);
    auto* legends = new QVBoxLayout;
    legends->addStretch(1);
    legends->addWidget(redLegendLabel);
    legends->addWidget(blueLegendLabel);
    legends->addStretch(1);
    auto* previewRow = new QHBoxLayout;
    previewRow->addLayout(legends, 1);
    previewRow->addWidget(alignPreviewFrame);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(fields);
    frameLayout->addLayout(previewRow);
    frameLayout->addWidget(alignExplanationLabel);
    frameLayout->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);

    // An index of -1, meaning no entry is chosen, leaves the align attribute and any kept value
    // untouched.
    connect(alignBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            takeAlign();
    });
    return page;
}

void AppletDialog::focusTabsFirstBox(int index)
{
    (index == 0 ? classFileBox : widthBox)->setFocus();
}

void AppletDialog::browseForClassFile()
{
    // An empty link, for example when nothing was picked, leaves the class file box as it was.
    const QString link = BrowseForRelativeFile(FilePicker::Java);
    if (!link.isEmpty()) {
        classFileBox->setText(link);
        classFileBox->setFocus();
    }
}

void AppletDialog::takeAlign()
{
    using namespace AppletMarkup;
    const QString item = alignBox->currentText();
    alignAttribute_ = AlignAttributeFor(item);
    // Choosing an entry drops a value kept from the tag, so AppletElement then uses the chosen
    // entry.
    keptAlign_.clear();
    alignPreviewFrame->Show(item);
}

void AppletDialog::SetAlignText(const QString& value)
{
    // A known value selects its entry, and the resulting currentIndexChanged runs takeAlign. If
    // that entry is already current, no signal fires and takeAlign does not run.
    const int index = AlignChooser::EntryIndexFor(value);
    if (index >= 0) {
        alignBox->setCurrentIndex(index);
    } else {
        // A value the list does not offer is written back as it was.
        keptAlign_ = value;
    }
}

void AppletDialog::FillFromTag(const QString& tagText)
{
    using namespace AppletMarkup;
    // Each box gets the value ParseTag finds for its attribute name, so the attribute order in the
    // tag does not matter.
    altTextBox->setText(ParseTag(tagText, u"ALT="_s));
    widthBox->setText(ParseTag(tagText, u"WIDTH="_s));
    heightBox->setText(ParseTag(tagText, u"HEIGHT="_s));
    classFileBox->setText(ParseTag(tagText, u"CODE="_s));
    codeBaseBox->setText(ParseTag(tagText, u"CODEBASE="_s));
    const QString align = ParseTag(tagText, u"ALIGN="_s);
    // A tag without ALIGN leaves the align box and the kept value alone.
    if (!align.isEmpty())
        SetAlignText(align);
    vspaceBox->setText(ParseTag(tagText, u"VSPACE="_s));
    hspaceBox->setText(ParseTag(tagText, u"HSPACE="_s));
    // Attributes the dialog has no box for are kept, so that insertApplet can pass them back into
    // the element.
    otherAttributes_ = OtherAttributes(tagText, KnownAttributes());
}

void AppletDialog::openParameterDialog()
{
    AppletParameterDialog::Open();
}

void AppletDialog::PutParameter(const QString& line)
{
    // The selected line is replaced; with none selected the line is added.
    const int selected = parameterList->selectedItems().isEmpty() ? -1 : parameterList->currentRow();
    if (selected < 0) {
        parameterList->addItem(line);
    } else {
        // takeItem removes the item and hands it back, so it is deleted here before the new line
        // takes the same row.
        delete parameterList->takeItem(selected);
        parameterList->insertItem(selected, line);
    }
    // With the selection and current row cleared, the next line is appended unless the user
    // selects a row again.
    parameterList->clearSelection();
    parameterList->setCurrentRow(-1);
}

void AppletDialog::insertApplet()
{
    using namespace AppletMarkup;
    // An empty class file name refuses the insert, and the dialog stays open with the focus in
    // that box.
    if (classFileBox->text().isEmpty()) {
        // Refused: the page and its undo history stay as they were.
        Ui::MsgBox(u"Please enter Applet name in the box below."_s);
        classFileBox->setFocus();
        return;
    }
    // The undo history is emptied only once the input has been accepted, just before the page
    // changes.
    EmptyUndoBuffer();
    Fields fields;
    fields.code = classFileBox->text();
    fields.codebase = codeBaseBox->text();
    fields.alt = altTextBox->text();
    fields.width = widthBox->text();
    fields.height = heightBox->text();
    fields.vspace = vspaceBox->text();
    fields.hspace = hspaceBox->text();
    fields.alignAttribute = alignAttribute_;
    fields.keptAlign = keptAlign_;
    fields.otherAttributes = otherAttributes_;
    // The parameter lines go into the element in the order they stand in the list.
    for (int i = 0; i < parameterList->count(); ++i)
        fields.parameters << parameterList->item(i)->text();
    // editingTag_ tells AppletElement whether a tag is being edited rather than a new one
    // inserted.
    QString markup = AppletElement(fields, editingTag_);
    // The tag being edited is replaced wherever it stands, whatever the
    // parameter dialog did to the flag in between.
    shared.EditTagMode = editingTag_ ? 1 : 0;
    QString head;
    // The markup goes in with an empty head part.
    InsertHeadAndBodyCodeAnywhere(head, markup);
    // Reset right after the insertion, so nothing that runs later sees edit mode.
    shared.EditTagMode = 0;
    accept();
    FocusActiveDocument();
}

void AppletDialog::done(int result)
{
    // Every way of closing, Cancel included, passes through here, so edit mode never outlives the
    // dialog.
    shared.EditTagMode = 0;
    QDialog::done(result);
}

void AppletDialog::Open(const QVariant& tagText)
{
    AppletDialog dialog(HostChrome().MainWidget());
    if (tagText.isValid()) {
        // Edit mode is taken from the shared flag only when tag text is given, and only the value
        // 1 counts.
        dialog.editingTag_ = shared.EditTagMode == 1;
        dialog.FillFromTag(tagText.toString());
    }
    Ui::ExecDialog(dialog);
    // Reset again after exec returns, whatever the dialog did to the flag.
    shared.EditTagMode = 0;
}
