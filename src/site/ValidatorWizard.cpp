/*
 * Runs a five-step dialog over the active document's HTML: either validating it with libtidy and
 * listing the errors in the main window, or cleaning its saved file into another file under
 * settings chosen on the way. A heading band, a stack of five pages and a strip of Previous, Next,
 * Cancel and Help buttons make up the window. CurrentPage counts the steps from 1. Previous and
 * Next move it by one and hand it to ChangePage, which shows the step's page or, when a check or
 * run fails, moves the count back so that it matches the page still shown. The settings page's
 * check boxes switch their own boxes on and off, and Boxes gathers them all for the indent check
 * and the cleaning options.
 */
#include "site/ValidatorWizard.h"

#include "core/FilePicker.h"
#include "core/ClickLabel.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/Folders.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WindowChromeHost.h"
#include "core/WidgetBuilders.h"
#include "editor/Document.h"
#include "editor/DocumentIO.h"
#include "editor/DocumentTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kStep1Heading = QStringLiteral("Step 1: Validate and Clean your HTML");
const QString kStep1Text = QStringLiteral(
    "Choose whether you wish to validate your HTML and find errors or if you want Corvane to clean/reformat your "
    "HTML.");
const QString kValidatedHeading = QStringLiteral("Validation complete!");
const QString kValidatedText = QStringLiteral("The validation of your HTML is complete!");
const QString kSettingsHeading = QStringLiteral("Step 2: Specify settings for HTML cleaning");
const QString kSettingsText =
    QStringLiteral("Specify the settings below to indicate how your HTML will be cleaned and reformatted.");
const QString kFileNameHeading = QStringLiteral("Step 3: Specify a filename for your cleaned HTML page");
const QString kFileNameText =
    QStringLiteral("In the box below, specify the filename where you wish to save the cleaned HTML.");
const QString kCleanedHeading = QStringLiteral("HTML cleaning/reformatting is complete!");
// Next's caption on the way through; it reads Done once a validation or cleaning has run, and the
// press after that closes the dialog.
const QString kNext = QStringLiteral("&Next >>");
const QString kDone = QStringLiteral("&Done");

// The pictures of the two choices: a page with a green tick, a page with a
// blue sparkle.
QPixmap choicePicture(bool clean)
{
    // Drawn at the screen's pixel ratio so that the 32 by 32 picture stays sharp on dense screens,
    // while the coordinates below stay in logical pixels.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(QSize(32, 32) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    // Half-pixel coordinates put the one-pixel outline on pixel centres; the page's top right
    // corner is cut from (20.5, 2.5) to (26.5, 8.5).
    page.moveTo(5.5, 2.5);
    page.lineTo(20.5, 2.5);
    page.lineTo(26.5, 8.5);
    page.lineTo(26.5, 29.5);
    page.lineTo(5.5, 29.5);
    page.closeSubpath();
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    // These two lines draw the fold of the cut corner.
    painter.drawLine(QPointF(20.5, 2.5), QPointF(20.5, 8.5));
    painter.drawLine(QPointF(20.5, 8.5), QPointF(26.5, 8.5));
    painter.setPen(QPen(QColor(150, 150, 170), 1.5));
    // Four text lines at y 12, 16, 20 and 24: those with y % 8 nonzero (12 and 20) run to 22, the
    // others stop at 19.
    for (int y = 12; y <= 24; y += 4)
        painter.drawLine(QPointF(9, y), QPointF(y % 8 ? 22 : 19, y));
    // clean is false for the validation choice, which gets the green tick; true draws the
    // sparkles.
    if (!clean) {
        painter.setPen(QPen(QColor(0, 140, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(13, 21), QPointF(18, 27), QPointF(29, 13)}));
    } else {
        // Two sparkles: a large one over the page's corner and a small one.
        const auto sparkle = [](QPointF c, qreal r) {
            // Each sparkle is four quadratic curves pulled in toward the centre c, a four-pointed
            // star whose points lie r away from it.
            QPainterPath star;
            star.moveTo(c + QPointF(0, -r));
            star.quadTo(c, c + QPointF(r, 0));
            star.quadTo(c, c + QPointF(0, r));
            star.quadTo(c, c + QPointF(-r, 0));
            star.quadTo(c, c + QPointF(0, -r));
            return star;
        };
        painter.setPen(QPen(QColor(20, 60, 160), 1));
        painter.setBrush(QColor(70, 130, 230));
        painter.drawPath(sparkle(QPointF(22.5, 21.5), 9.5));
        painter.drawPath(sparkle(QPointF(12.5, 24.5), 4.5));
    }
    return picture;
}

QCheckBox* checkBox(QWidget* parent, QLatin1StringView name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// A number box widthTwips wide, off until its check box is ticked (enableWrap, enableIndent).
QLineEdit* numberBox(QWidget* parent, QLatin1StringView name, int widthTwips)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(TwipsToPixels(widthTwips));
    box->setEnabled(false);
    return box;
}

// The hourglass for the length of a run.
class BusyPointer {
public:
    // Sets the wait cursor when made and restores it when destroyed, so every way out of a block
    // that holds one ends the hourglass; copying is refused so that one set is never restored
    // twice.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

ValidatorWizard::ValidatorWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("HTML Validator"));
    setProperty("HelpContextID", kValidateHelpTopic);

    // No margins or spacing, so the band, the pages and the button strip meet edge to edge.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* band = MakeHeadingBand(this, kStep1Heading, kStep1Text, &headingLabel, &headingTextLabel);
    band->setObjectName(HeadingBand);
    // Room for the bold title and two lines of explanation.
    band->setFixedHeight(band->fontMetrics().lineSpacing() * 3 + 24);
    layout->addWidget(band);

    // The order of addWidget gives the stack indices 0 to 4 that ChangePage passes to showPage:
    // choice, validated, settings, file name, cleaned.
    pages = new QStackedWidget(this);
    pages->setObjectName(Pages);
    pages->addWidget(buildChoicePage());
    pages->addWidget(buildValidatedPage());
    pages->addWidget(buildSettingsPage());
    pages->addWidget(buildFileNamePage());
    pages->addWidget(buildCleanedPage());
    layout->addWidget(pages, 1);
    layout->addWidget(buildButtonStrip());

    // The window's size, a little larger than drawn: today's dialog font is
    // wider than the one it was measured with.
    setFixedSize(TwipsToPixels(7425 + 900), TwipsToPixels(5190 + 300));
    // CurrentPage counts steps from 1 while the stack counts from 0: step 1 is the choice page at
    // index 0.
    CurrentPage = 1;
    // Validation is the choice ticked when the dialog opens.
    modeOptions[0]->setChecked(true);
    pages->setCurrentIndex(0);
    // Focus starts on Next, so Enter moves straight on with the ticked choice.
    nextButton->setFocus();
}

QWidget* ValidatorWizard::buildChoicePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(Page(0));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(TwipsToPixels(360), TwipsToPixels(360), TwipsToPixels(480), 6);
    grid->setHorizontalSpacing(TwipsToPixels(240));
    grid->setVerticalSpacing(4);

    const QString captions[2] = {QStringLiteral("Validate your HTML"), QStringLiteral("Clean up your Web page")};
    const QString texts[2] = {
        QStringLiteral("Corvane will validate the HTML in your Web page and output errors and warnings when it finds "
                       "them."),
        QStringLiteral("Corvane will fix errors, reformat your HTML and clean up your Web page so you have picture "
                       "perfect HTML."),
    };
    // Each choice takes three grid rows: its caption at row i times 3, its text below, and its
    // picture spanning both in column 0. Choice 0 fills rows 0 and 1 with row 2 as a gap; choice 1
    // fills rows 3 and 4.
    for (int i = 0; i < 2; ++i) {
        modeOptions[i] = new QRadioButton(captions[i], page);
        modeOptions[i]->setObjectName(ModeOption(i));
        QFont bold = modeOptions[i]->font();
        bold.setBold(true);
        modeOptions[i]->setFont(bold);

        auto* picture = new ClickLabel(QString(), page);
        picture->setObjectName(i == 0 ? ValidatePicture : CleanPicture);
        picture->setPixmap(choicePicture(i == 1));
        picture->setFixedSize(36, 36);
        picture->setAlignment(Qt::AlignCenter);
        auto* text = new ClickLabel(texts[i], page);
        text->setObjectName(i == 0 ? ValidateTextLabel : CleanTextLabel);
        text->setWordWrap(true);
        // The text lines up with the option's caption, past its round box.
        text->setIndent(modeOptions[i]->sizeHint().width() - modeOptions[i]->fontMetrics().horizontalAdvance(captions[i]));
        QRadioButton* option = modeOptions[i];
        // Clicking the picture or the text ticks the option as clicking its caption does; the
        // option is the receiver, so the connection ends with it.
        connect(picture, &ClickLabel::clicked, option, [option] { option->setChecked(true); });
        connect(text, &ClickLabel::clicked, option, [option] { option->setChecked(true); });

        const int row = i * 3;
        grid->addWidget(picture, row, 0, 2, 1, Qt::AlignTop);
        grid->addWidget(modeOptions[i], row, 1);
        grid->addWidget(text, row + 1, 1);
        if (i == 0)
            grid->setRowMinimumHeight(row + 2, TwipsToPixels(360));
    }
    grid->setColumnStretch(1, 1);
    // The stretch on row 6, below both choices, keeps them at the top of the page.
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* ValidatorWizard::buildValidatedPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(Page(1));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(TwipsToPixels(480), TwipsToPixels(480), TwipsToPixels(480), 6);
    layout->addWidget(WidgetBuilders::wrapped(page, ValidatedLabel,
                                              QStringLiteral("Please close this window and view the errors and "
                                                             "warnings listed at the bottom of the Corvane screen.")));
    layout->addStretch(1);
    return page;
}

QWidget* ValidatorWizard::buildSettingsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(Page(2));

    formatXhtmlCheck = checkBox(page, FormatXhtmlCheck, QStringLiteral("Format as XHTML"));
    uppercaseTagsCheck = checkBox(page, UppercaseTagsCheck, QStringLiteral("Convert HTML tags to uppercase"));
    breakBeforeBrCheck =
        checkBox(page, BreakBeforeBrCheck, QStringLiteral("Output line break before <BR> tags"));
    dropParagraphsCheck =
        checkBox(page, DropParagraphsCheck, QStringLiteral("Convert <P> tags to <BR> tags"));
    wrapAttributesCheck = checkBox(page, WrapAttributesCheck, QStringLiteral("Wrap attributes"));
    fontToCssCheck =
        checkBox(page, FontToCssCheck, QStringLiteral("Convert FONT tags to CSS Style tags"));
    // Six options in two columns of three; the stretch in column 2 keeps both columns at their
    // natural width on the left.
    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(TwipsToPixels(360));
    columns->setVerticalSpacing(2);
    columns->addWidget(formatXhtmlCheck, 0, 0);
    columns->addWidget(breakBeforeBrCheck, 1, 0);
    columns->addWidget(wrapAttributesCheck, 2, 0);
    columns->addWidget(uppercaseTagsCheck, 0, 1);
    columns->addWidget(dropParagraphsCheck, 1, 1);
    columns->addWidget(fontToCssCheck, 2, 1);
    columns->setColumnStretch(2, 1);

    altTextCheck = checkBox(page, AltTextCheck, QStringLiteral("Add the following default AltText to images:"));
    altTextBox = new QLineEdit(page);
    altTextBox->setObjectName(AltTextBox);
    // The alt text, wrap and indent controls start disabled; only the toggles of their check
    // boxes, connected below, switch them.
    altTextBox->setEnabled(false);
    auto* altRow = new QHBoxLayout;
    altRow->addWidget(altTextCheck);
    altRow->addWidget(altTextBox, 1);

    wrapCheck = checkBox(page, WrapCheck, QStringLiteral("Word Wrap lines of code.  Wrap after:"));
    wrapColumnBox = numberBox(page, WrapColumnBox, 615);
    // The wrap box's UpDown is given 50 and 250 and steps by 10; enableWrap puts 80 in the box
    // each time wrapping is turned on.
    wrapUpDown = new UpDown(wrapColumnBox, 50, 250, page);
    wrapUpDown->setObjectName(WrapUpDown);
    wrapUpDown->setIncrement(10);
    wrapUpDown->setEnabled(false);
    auto* charactersLabel = new QLabel(QStringLiteral("characters"), page);
    charactersLabel->setObjectName(CharactersLabel);
    auto* wrapRow = new QHBoxLayout;
    wrapRow->addWidget(wrapCheck);
    wrapRow->addWidget(wrapColumnBox);
    // A negative spacing pulls the up-down 6 pixels back against its box.
    wrapRow->addSpacing(-6);
    wrapRow->addWidget(wrapUpDown);
    wrapRow->addWidget(charactersLabel);
    wrapRow->addStretch(1);

    indentCheck = checkBox(page, IndentCheck, QStringLiteral("Indent the beginning of each line of code by:"));
    indentCountBox = numberBox(page, IndentCountBox, 615);
    indentUpDown = new UpDown(indentCountBox, 1, 10, page);
    indentUpDown->setObjectName(IndentUpDown);
    indentUpDown->setEnabled(false);
    indentUnitsBox = new QComboBox(page);
    indentUnitsBox->setObjectName(IndentUnitsBox);
    // Tabs is index 0 and the choice at start; Boxes passes the item's text, not its index.
    indentUnitsBox->addItems({QStringLiteral("Tabs"), QStringLiteral("Spaces")});
    indentUnitsBox->setCurrentIndex(0);
    indentUnitsBox->setEnabled(false);
    auto* indentRow = new QHBoxLayout;
    indentRow->addWidget(indentCheck);
    indentRow->addWidget(indentCountBox);
    indentRow->addSpacing(-6);
    indentRow->addWidget(indentUpDown);
    indentRow->addWidget(indentUnitsBox);
    indentRow->addStretch(1);

    connect(altTextCheck, &QCheckBox::toggled, this, &ValidatorWizard::enableAltText);
    connect(wrapCheck, &QCheckBox::toggled, this, &ValidatorWizard::enableWrap);
    connect(indentCheck, &QCheckBox::toggled, this, &ValidatorWizard::enableIndent);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(TwipsToPixels(360), TwipsToPixels(240), TwipsToPixels(360), 6);
    layout->setSpacing(TwipsToPixels(90));
    layout->addLayout(columns);
    layout->addSpacing(TwipsToPixels(120));
    layout->addLayout(altRow);
    layout->addLayout(wrapRow);
    layout->addLayout(indentRow);
    layout->addStretch(1);
    return page;
}

QWidget* ValidatorWizard::buildFileNamePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(Page(3));
    fileNameBox = new QLineEdit(page);
    fileNameBox->setObjectName(FileNameBox);
    browseFileNameButton = new QToolButton(page);
    browseFileNameButton->setObjectName(BrowseFileNameButton);
    browseFileNameButton->setIcon(QIcon(ResourcePath(QStringLiteral("images/browse.png"))));
    browseFileNameButton->setIconSize(QSize(16, 16));
    browseFileNameButton->setToolTip(QStringLiteral("Browse for local Web page..."));
    // As tall as the file name box, so the two line up in their row.
    browseFileNameButton->setFixedSize(TwipsToPixels(350) + 1, fileNameBox->sizeHint().height());
    connect(browseFileNameButton, &QToolButton::clicked, this, &ValidatorWizard::browseForFileName);

    auto* fileNameLabel = new QLabel(QStringLiteral("specify filename"), page);
    fileNameLabel->setObjectName(FileNameLabel);
    fileNameLabel->setBuddy(fileNameBox);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(fileNameBox, 1);
    row->addWidget(browseFileNameButton);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(TwipsToPixels(600), TwipsToPixels(480), TwipsToPixels(600), 6);
    layout->setSpacing(4);
    layout->addWidget(fileNameLabel);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}

QWidget* ValidatorWizard::buildCleanedPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(Page(4));
    cleanedFileLabel = WidgetBuilders::wrapped(page, CleanedFileLabel, QString());
    // Plain text, so that a path holding "<" or "&" is shown as written, and selectable so that
    // the user can copy it.
    cleanedFileLabel->setTextFormat(Qt::PlainText);
    cleanedFileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(TwipsToPixels(600), TwipsToPixels(480), TwipsToPixels(600), 6);
    layout->setSpacing(TwipsToPixels(120));
    layout->addWidget(WidgetBuilders::wrapped(page, CleanedLabel, QStringLiteral("cleaning is complete")));
    layout->addWidget(cleanedFileLabel);
    layout->addStretch(1);
    return page;
}

QWidget* ValidatorWizard::buildButtonStrip()
{
    auto* strip = new QWidget(this);
    strip->setObjectName(ButtonStrip);
    auto* etch = new QFrame(strip);
    etch->setObjectName(ButtonRule);
    etch->setFrameShape(QFrame::HLine);
    etch->setFrameShadow(QFrame::Sunken);

    previousButton = new QPushButton(QStringLiteral("<< &Previous"), strip);
    previousButton->setObjectName(PreviousButton);
    // Previous starts off because step 1 has nothing before it; ChangePage switches it on at step
    // 2 and off again at step 1.
    previousButton->setEnabled(false);
    nextButton = new QPushButton(kNext, strip);
    nextButton->setObjectName(NextButton);
    // Next is the default button, so Enter moves the wizard on.
    nextButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), strip);
    cancelButton->setObjectName(CancelButton);
    for (QPushButton* button : {previousButton, nextButton, cancelButton})
        button->setMinimumWidth(TwipsToPixels(1200));
    helpButton = MakeHelpButton(strip, HelpButton, QStringLiteral("Click here for help..."));

    connect(previousButton, &QPushButton::clicked, this, &ValidatorWizard::goToPreviousPage);
    connect(nextButton, &QPushButton::clicked, this, &ValidatorWizard::goToNextPage);
    // Cancel closes the dialog by reject at any step; only ChangePage calls accept.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    QHBoxLayout* buttons = LayOutWizardButtons(previousButton, nextButton, cancelButton, helpButton);
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins(TwipsToPixels(180), 0, TwipsToPixels(240), TwipsToPixels(240));
    layout->setSpacing(TwipsToPixels(160));
    layout->addWidget(etch);
    layout->addLayout(buttons);
    return strip;
}

// ---- pages -----------------------------------------------------------------

void ValidatorWizard::showPage(int index, const QString& heading, const QString& text)
{
    // The band's heading and text change with the page, so each call passes the pair that belongs
    // to index.
    headingLabel->setText(heading);
    headingTextLabel->setText(text);
    pages->setCurrentIndex(index);
}

bool ValidatorWizard::validateMode() const
{
    // Read from the options on each call, so the mode follows a change made after going back to
    // step 1.
    return modeOptions[0]->isChecked();
}

void ValidatorWizard::goToNextPage()
{
    // The count moves first, and ChangePage may move it back, since it takes CurrentPage by
    // reference.
    ++CurrentPage;
    ChangePage(CurrentPage);
}

void ValidatorWizard::goToPreviousPage()
{
    --CurrentPage;
    ChangePage(CurrentPage);
}

void ValidatorWizard::ChangePage(int& page)
{
    // page is CurrentPage by reference: each --page below undoes the step the button just took, so
    // the user stays on the page still shown. For example, a failed cleaning at step 4 sets the
    // count back to 3, and the next press of Next tries step 4 again.
    switch (page) {
    case 1:
        nextButton->setText(kNext);
        previousButton->setEnabled(false);
        showPage(0, kStep1Heading, kStep1Text);
        (validateMode() ? modeOptions[0] : modeOptions[1])->setFocus();
        break;
    case 2:
        previousButton->setEnabled(true);
        if (validateMode()) {
            // A failed validation goes back to step 1, which shows the choice page again, turns
            // Previous back off and puts focus on the ticked option.
            if (!validationStep()) {
                --page;
                ChangePage(page);
            }
        } else {
            showPage(2, kSettingsHeading, kSettingsText);
            formatXhtmlCheck->setFocus();
        }
        break;
    case 3:
        // In validate mode, step 3 is the press of Done on the validated page.
        if (validateMode()) {
            accept();
            break;
        }
        // An indent count libtidy cannot use is mended on the settings page.
        if (const QString problem = IndentCountProblem(Boxes()); !problem.isEmpty()) {
            Ui::MsgBox(problem, MbExclamation);
            // The settings page never left the screen, so only the count goes back.
            --page;
            indentCountBox->setFocus();
            indentCountBox->selectAll();
            break;
        }
        showPage(3, kFileNameHeading, kFileNameText);
        fileNameBox->setFocus();
        break;
    case 4:
        // An empty name stops here, before cleaningStep runs; the count goes back to 3 and the
        // file name page stays.
        if (fileNameBox->text().isEmpty()) {
            Ui::MsgBox(kValidateNoFileName);
            --page;
            fileNameBox->setFocus();
            break;
        }
        // On failure the file name page stays; on success cleaningStep has already shown the last
        // page.
        if (!cleaningStep()) {
            --page;
            fileNameBox->setFocus();
        }
        break;
    case 5:
        // Done on the cleaned page closes the dialog.
        accept();
        break;
    default:
        break;
    }
}

bool ValidatorWizard::validationStep()
{
    TextControl* text = HostDocuments().ActiveTextBox();
    // With no text box to read there is nothing to validate; the false return sends ChangePage
    // back to step 1.
    if (!text) {
        Ui::MsgBox(QStringLiteral("There is no document to validate."), MbExclamation);
        return false;
    }
    TidyResult result;
    {
        // The hourglass ends when this block closes, before any message box below appears.
        BusyPointer busy;
        // Each validation starts from libtidy's defaults, whatever a cleaning run chose.
        tidy.Options() = TidyOptions();
        // The page as its file is read, as the cleaning reads it.
        const Document* document = DocumentOf(HostDocuments().ActiveDocument());
        // Without a Document behind the window, the text box's own UTF-8 text is checked as it
        // stands.
        result = tidy.ProcessText(document ? QByteArrayView(CheckedPageText(text->Utf8View(), document->Format()))
                                           : text->Utf8View());
    }
    if (!result.ok) {
        Ui::MsgBox(result.failure(), MbExclamation);
        return false;
    }
    showPage(1, kValidatedHeading, kValidatedText);
    // The errors go to the list in the main window; the validated page tells the user to close the
    // dialog and read them there.
    HostChrome().ShowErrorList(result.errors);
    // Next now reads Done, and its next press reaches step 3 and accept.
    nextButton->setText(kDone);
    nextButton->setFocus();
    return true;
}

bool ValidatorWizard::cleaningStep()
{
    const QString source = HostDocuments().ActiveCaption();
    // Only a saved page can be cleaned, because ProcessFile reads it from its path; an untitled
    // window, or no document at all, is refused.
    if (!HostDocuments().ActiveDocument() || IsUntitledCaption(source)) {
        Ui::MsgBox(kValidateUnsaved, MbExclamation);
        return false;
    }
    // The page is read from its file: a name that is not valid UTF-8 names none.
    if (TellNameIsNotUtf8(source))
        return false;
    // The output path is built from the source and the typed name, and it must name a different
    // file from the source.
    const QString output = CleaningOutputPath(source, fileNameBox->text());
    if (IsSameFile(source, output)) {
        Ui::MsgBox(kValidateSameFile, MbExclamation);
        // The name is selected so that the user can type over it at once.
        fileNameBox->selectAll();
        return false;
    }
    // A page that another window shows is not written over, as Save As
    // refuses it: the window would later save its own text over the cleaned one.
    if (DocumentWindowFor(output)) {
        Ui::MsgBox(QStringLiteral("Document is already open."));
        fileNameBox->selectAll();
        return false;
    }
    // An existing file is replaced only on Yes; No leaves the wizard on the file name page.
    if (QFileInfo(output).isFile() && Ui::MsgBox(ReplaceFileQuestion(output), MbYesNo | MbQuestion) != MbYes)
        return false;

    // The options are rebuilt from the boxes on every run, so the cleaning uses the settings as
    // they stand, and the next validation resets them again.
    tidy.Options() = CleaningOptions(Boxes());
    TidyResult result;
    {
        BusyPointer busy;
        result = tidy.ProcessFile(source, output);
    }
    if (!result.ok) {
        Ui::MsgBox(result.failure(), MbExclamation);
        return false;
    }
    showPage(4, kCleanedHeading, kFileNameText);
    // The label names the output file and appends the note built from result.brokenPlaces.
    cleanedFileLabel->setText(QStringLiteral("The cleaned Web page is ") + output + CleanedBrokenPlacesNote(result.brokenPlaces));
    nextButton->setText(kDone);
    nextButton->setFocus();
    return true;
}

CleaningBoxes ValidatorWizard::Boxes() const
{
    // A snapshot of the settings page. The texts are read whether or not their boxes are enabled,
    // next to the flags that say which of them apply. IndentCountProblem and CleaningOptions both
    // take this snapshot.
    CleaningBoxes boxes;
    boxes.FormatXHTML = formatXhtmlCheck->isChecked();
    boxes.ConvertCase = uppercaseTagsCheck->isChecked();
    boxes.CRLFbeforeBR = breakBeforeBrCheck->isChecked();
    boxes.DropParagraphs = dropParagraphsCheck->isChecked();
    boxes.IndentAttrib = wrapAttributesCheck->isChecked();
    boxes.FONTtoCSS = fontToCssCheck->isChecked();
    boxes.AltText = altTextCheck->isChecked();
    boxes.AltTextValue = altTextBox->text();
    boxes.Wrap = wrapCheck->isChecked();
    boxes.WrapChars = wrapColumnBox->text();
    boxes.Indent = indentCheck->isChecked();
    boxes.IndentSpaces = indentCountBox->text();
    boxes.IndentUnits = indentUnitsBox->currentText();
    return boxes;
}

// ---- option boxes ------------------------------------------------------------

void ValidatorWizard::enableAltText()
{
    // Ticking enables the box and moves focus into it; unlike the wrap and indent boxes, its text
    // is kept.
    altTextBox->setEnabled(altTextCheck->isChecked());
    if (altTextCheck->isChecked())
        altTextBox->setFocus();
}

void ValidatorWizard::enableIndent()
{
    const bool on = indentCheck->isChecked();
    indentCountBox->setEnabled(on);
    indentUpDown->setEnabled(on);
    indentUnitsBox->setEnabled(on);
    if (on) {
        // Each time indenting is turned on the count is set to 1, replacing what was typed before;
        // turning it off leaves the text in place.
        indentCountBox->setText(QStringLiteral("1"));
        indentCountBox->setFocus();
    }
}

void ValidatorWizard::enableWrap()
{
    const bool on = wrapCheck->isChecked();
    wrapColumnBox->setEnabled(on);
    wrapUpDown->setEnabled(on);
    if (on) {
        // Each time wrapping is turned on the column becomes 80, whatever was typed before.
        wrapColumnBox->setText(QStringLiteral("80"));
        wrapColumnBox->setFocus();
    }
}

void ValidatorWizard::browseForFileName()
{
    FilePicker file;
    file.BrowseForFile(FilePicker::WebPages);
    // The path the picker returns replaces the box's text.
    fileNameBox->setText(file.PathAndFilename());
    fileNameBox->setFocus();
}
