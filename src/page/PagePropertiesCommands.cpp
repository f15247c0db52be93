// The buttons of the page properties dialog.

#include "page/PagePropertiesDialog.h"

#include "core/DocumentHost.h"
#include "core/Runtime.h"
#include "core/FilePicker.h"
#include "core/Insertion.h"
#include "core/KeptSelection.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/TextCodec.h"
#include "core/Ui.h"
#include "page/MetaTagsDialog.h"
#include "site/PageAnalysis.h"
#include "site/SiteFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

// An empty path means the picker was cancelled. When the file cannot be read, or ColorsOfOtherPage
// finds no colours, the fields stay as they are and a message is shown.
void PagePropertiesDialog::takeColorsFromOtherPage()
{
    using namespace PageProperties;
    FilePicker file;
    const QString path = file.BrowseForFile(FilePicker::WebPages);
    if (path.isEmpty())
        return;
    // Read byte for byte (a UTF-16 page as UTF-8): the colours are plain
    // ASCII whatever the encoding.
    const std::optional<QByteArray> bytes = DiskFiles().Read(path);
    if (!bytes) {
        Ui::MsgBox(u"Can't open file: "_s + path);
        return;
    }
    const std::optional<PageColors> colors = ColorsOfOtherPage(QString::fromLatin1(ScannableBytes(*bytes)));
    if (!colors) {
        Ui::MsgBox(u"No colors in this HTML document."_s);
        return;
    }
    // setEditText fires editTextChanged on each box, so the markup and the preview are updated
    // through readBackgroundColor and readFieldColor.
    setColorFields(colors->bgColor, colors->text, colors->link, colors->vlink, colors->alink);
}

void PagePropertiesDialog::editMetaTags()
{
    MetaTagsDialog::Open(this);
    // Focus goes back to OK once the modal META dialog closes.
    okButton->setFocus();
}

// Both shared outputs are cleared first, so the early return below leaves neither of them set.
void PagePropertiesDialog::acceptProperties()
{
    using namespace PageProperties;
    shared.BodyTagText.clear();
    shared.NewDocumentTitle.clear();
    if (fixedBackgroundCheck->isChecked() && TrimSpaces(backgroundImageBox->text()).isEmpty()) {
        Ui::MsgBox(u"You have specified that the background image is fixed.  Please enter a filename for the background image."_s);
        // Tab 2 is the Background image page. The dialog stays open so the missing filename can be
        // typed.
        pageTabs->setCurrentIndex(2);
        backgroundImageBox->setFocus();
        return;
    }
    // An empty title box still gives shared.NewDocumentTitle the skeleton title, but the
    // document's TITLE is written only when the box has text.
    shared.NewDocumentTitle = titleBox->text().isEmpty() ? kSkeletonTitle : titleBox->text();

    BodyTagInput body;
    body.background = backgroundImageBox->text();
    // Slot 0 of markup_ belongs to the background; slots 1 to 4 follow the four colour boxes in
    // order.
    body.bgColor = {backgroundColorBox->currentText(), markup_[0]};
    for (int i = 0; i < 4; ++i)
        body.colors[i] = {colorBoxes[i]->currentText(), markup_[i + 1]};
    body.leftMargin = leftMarginBox->text();
    body.topMargin = topMarginBox->text();
    body.fixedBackground = fixedBackgroundCheck->isChecked();
    body.extraAttributes = extraBodyAttributes_;

    const bool dontShow = dontShowCheck->isChecked();
    // The setting is stored inverted: a ticked box saves "0".
    Settings::Save(SettingsKeys::Miscellaneous::Section, SettingsKeys::Miscellaneous::ShowPageProps, dontShow ? u"0"_s : u"1"_s);
    prefs.ShowPageProps = dontShow ? 0 : 1;
    shared.BodyTagText = BuildBodyTagText(body);

    EmptyUndoBuffer();
    PageWrite write;
    if (!titleBox->text().isEmpty())
        write.title = shared.NewDocumentTitle;
    write.bodyTagText = shared.BodyTagText;
    write.metaLines = shared.MetaDescriptionTag + shared.MetaKeywordsTag + shared.MetaRefreshTag;
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        const PageWriteResult result = WritePageProperties(box->Text(), write);
        {
            // One undo step takes the whole change back.
            const UndoStep step(box);
            // Each edit selects its range and replaces it, applied in the order
            // WritePageProperties returned them.
            for (const TextEdit& edit : result.edits) {
                box->setSelStart(static_cast<int>(edit.start));
                box->setSelLength(static_cast<int>(edit.length));
                box->setSelText(edit.text);
            }
        }
        // If the title was meant to be written but could not be inserted, the title is not
        // reported to the caller.
        if (write.title && !result.titleInserted)
            shared.NewDocumentTitle.clear();
    }
    // The META lines are used once and cleared, so a later opening starts without them.
    shared.MetaDescriptionTag.clear();
    shared.MetaKeywordsTag.clear();
    shared.MetaRefreshTag.clear();
    shared.EditTagMode = 0;
    // accepted_ tells done() to leave the selection as the edits made it.
    accepted_ = true;
    accept();
}

void PagePropertiesDialog::browseForBackground()
{
    FilePicker file;
    // The returned link is what goes into the box, while the preview loads the picker's full path.
    // A picture that fails to load leaves the previous preview in place.
    const QString link = BrowseForRelativeFile(FilePicker::Images, &file);
    if (link.isEmpty())
        return;
    backgroundImageBox->setText(link);
    QPixmap picture;
    if (picture.load(file.PathAndFilename())) {
        backgroundPicture->setPixmap(picture);
        backgroundPicture->resize(picture.size());
    }
    prefs.ImageDirectory = shared.LastBrowseFolder;
}

void PagePropertiesDialog::done(int result)
{
    // done() runs for Cancel, Escape and the close button alike, so this cleanup covers every way
    // out except OK.
    if (!accepted_) {
        // Closed without OK: nothing is written. The caret and selection go
        // back to where the author left them (not into the BODY tag the
        // dialog selected), and META lines prepared meanwhile are dropped,
        // so that they never reach a later OK or another document.
        if (selectionBefore_)
            selectionBefore_->Restore();
        shared.MetaDescriptionTag.clear();
        shared.MetaKeywordsTag.clear();
        shared.MetaRefreshTag.clear();
    }
    shared.EditTagMode = 0;
    QDialog::done(result);
}
