/*
 * Builds a modal five-tab dialog whose fields describe one image tag, and on OK turns them into
 * markup inserted into the active document. The select tab keeps a drive list, a folder list and a
 * file list in step and previews the chosen picture. It writes the folder back to
 * prefs.ImageDirectory and the picked paths into the shared state. Open creates the dialog and,
 * when given a tag's text, fills it through FillFromTag and records whether that tag is being
 * edited. insertImage gathers every control into ImageTagFields and sets shared.EditTagMode just
 * for the insertion; done and Open also reset it. Attributes no control shows travel from
 * FillFromTag to insertImage in the kept members.
 */
#include "page/ImageDialog.h"

#include "core/FilePicker.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/FavoriteURLs.h"
#include "core/FileControls.h"
#include "core/Folders.h"
#include "core/Insertion.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kImageHelpTopic = 650;
// The file list shows only these two patterns, and pickListedFile likewise previews only names
// ending in gif or jpg.
const QString kImagePattern = u"*.gif;*.jpg"_s;
// Pairs of a label and a pattern, separated by '|'. browseInto uses this only for
// FilePicker::OwnFilter, which is the link tab's browse button.
const QString kLinkFilter =
    u"All Files (*.*)|*.*|HTML Files (*.htm, *.html)|*.htm;*.html|ASP Files (*.asp)|*.asp"
    "|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|GIF Files (*.gif)|*.gif"
    "|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg|AU Files (*.au)|*.au|WAV Files (*.wav)|*.wav"_s;

bool isUntitled(const QString& caption)
{
    // Compares the first eight characters without case, so Untitled1 and UNTITLED match; a caption
    // shorter than eight characters never matches.
    return caption.left(8).compare(u"untitled"_s, Qt::CaseInsensitive) == 0;
}
} // namespace

ImageDialog::ImageDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"Insert Image"_s);
    // Cleared at construction so the path from an earlier use of the dialog does not carry over
    // until a file is picked or typed.
    shared.CurrentImageFile.clear();

    pageTabs = named(new QTabWidget(this), PageTabs);
    // The order of this table fixes the tab indices that enterTab switches on: 0 select, 1 layout,
    // 2 link, 3 advanced, 4 effects.
    const struct {
        QWidget* page;
        const char16_t* caption;
        const char16_t* tip;
    } tabs[] = {
        {buildSelectPage(), u" Select image ", u"Select the image to insert into your Web page"},
        {buildLayoutPage(), u" Alternatives and Layout ", u"Specify image alternatives and layout properties"},
        {buildLinkPage(), u" Link to URL ", u"Link the image to a Web page"},
        {buildAdvancedPage(), u" Advanced ", u"Imagemap and video settings"},
        {buildEffectsPage(), u" Special Effects ", u"Add special effects to your images"},
    };
    for (const auto& tab : tabs) {
        const int index = pageTabs->addTab(tab.page, QString::fromUtf16(tab.caption));
        pageTabs->setTabToolTip(index, QString::fromUtf16(tab.tip));
    }

    const DialogButtonRow row = MakeDialogButtonRow(this, kImageHelpTopic, u"&OK"_s, u"&Cancel"_s, QString());
    okButton = named(row.ok, OkButton);
    cancelButton = named(row.cancel, CancelButton);
    helpButton = MakeHelpButton(this, HelpButton);
    // The help button is appended after OK and Cancel in the same row.
    row.layout->addWidget(helpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs, 1);
    layout->addLayout(row.layout);
    // Wide enough for every tab's caption.
    pageTabs->setMinimumWidth(pageTabs->tabBar()->sizeHint().width() + 16);

    // Connected only after all tabs are added, so adding them does not call enterTab.
    connect(pageTabs, &QTabWidget::currentChanged, this, &ImageDialog::enterTab);
    connect(okButton, &QPushButton::clicked, this, &ImageDialog::insertImage);

    // The lists start on the image folder and follow it.
    const QString folder = prefs.ImageDirectory;
    // Needs the lists that buildSelectPage created, so it must run after the tabs are built.
    showFolder(folder);
    imageFileBox->setFocus();
}

QWidget* ImageDialog::buildSelectPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), u"Picture1(0)"_s);
    imageFileBox = box(page, ImageFileBox, u"This is the filename of the image to be displayed on the Web page"_s);
    // Every key release in the filename box reaches eventFilter, which runs followTypedImage.
    imageFileBox->installEventFilter(this);
    browseImageButton = button(page, BrowseImageButton, u"Browse for image..."_s);
    driveList = named(new DriveListBox(page), DriveList);
    folderList = named(new DirListBox(page), FolderList);
    fileList = named(new FileListBox(page), FileList);
    fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    fileList->setPattern(kImagePattern);
    freeImagesButton = button(page, FreeImagesButton, u"Go to free images"_s);

    // The preview shows the picture at its own size; a large one scrolls.
    auto* scroller = named(new QScrollArea(page), u"PreviewArea"_s);
    scroller->setFrameShape(QFrame::StyledPanel);
    scroller->setAlignment(Qt::AlignCenter);
    scroller->setMinimumHeight(150);
    scroller->setBackgroundRole(QPalette::Base);
    picturePreview = named(new QLabel, PicturePreview);
    picturePreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroller->setWidget(picturePreview);
    pictureWidthLabel = named(new QLabel(page), PictureWidthLabel);
    pictureHeightLabel = named(new QLabel(page), PictureHeightLabel);
    // The size labels stay hidden until previewPicture has read a picture.
    pictureWidthLabel->hide();
    pictureHeightLabel->hide();

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(imageFileBox, 1);
    fileRow->addWidget(browseImageButton);
    auto* folders = new QVBoxLayout;
    folders->addWidget(driveList);
    folders->addWidget(folderList, 1);
    folders->addWidget(freeImagesButton);
    auto* preview = new QVBoxLayout;
    preview->addWidget(scroller, 1);
    preview->addWidget(pictureWidthLabel);
    preview->addWidget(pictureHeightLabel);
    // Three columns of like widths: the folders, the files, the preview.
    for (QWidget* w : {static_cast<QWidget*>(driveList), static_cast<QWidget*>(folderList),
                       static_cast<QWidget*>(fileList), static_cast<QWidget*>(scroller)}) {
        w->setMinimumWidth(150);
        // The Ignored horizontal policy makes the three columns share width by the stretch factors
        // below, not by their contents' size hints.
        w->setSizePolicy(QSizePolicy::Ignored, w->sizePolicy().verticalPolicy());
    }
    auto* lists = new QHBoxLayout;
    lists->addLayout(folders, 1);
    lists->addWidget(fileList, 1);
    lists->addLayout(preview, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(caption(u"Enter filename of image:"_s, imageFileBox));
    layout->addLayout(fileRow);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(u"Or select the image from the file list below:"_s, page));
    layout->addLayout(lists, 1);

    connect(browseImageButton, &QPushButton::clicked, this, &ImageDialog::browseForImage);
    connect(freeImagesButton, &QPushButton::clicked, this, &ImageDialog::goToFreeImages);
    connect(driveList, &DriveListBox::DriveChanged, this, &ImageDialog::openDrive);
    connect(folderList, &DirListBox::PathChanged, this, &ImageDialog::listFolderFiles);
    connect(fileList, &QListWidget::itemClicked, this, &ImageDialog::pickListedFile);
    return page;
}

QWidget* ImageDialog::buildLayoutPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), u"Picture1(1)"_s);
    auto* alternatives = named(new QGroupBox(u"Image Alternatives"_s, page), u"Frame1"_s);
    altTextBox = box(alternatives, AltTextBox, u"This is the text to replace the image in text-only browsers"_s);
    lowResolutionBox =
        box(alternatives, LowResolutionBox, u"This is the image to display while Web page is loading the main image"_s);
    browseLowResolutionButton = button(alternatives, BrowseLowResolutionButton, u"Browse for image..."_s);
    auto* alternativesGrid = new QGridLayout(alternatives);
    alternativesGrid->addWidget(caption(u"Enter ALTernative text to replace image in text browsers:"_s, altTextBox), 0,
                                0, 1, 2);
    alternativesGrid->addWidget(altTextBox, 1, 0, 1, 2);
    alternativesGrid->addWidget(caption(u"Alternative low-resolution image:"_s, lowResolutionBox), 2, 0, 1, 2);
    alternativesGrid->addWidget(lowResolutionBox, 3, 0);
    alternativesGrid->addWidget(browseLowResolutionButton, 3, 1);

    auto* frame = named(new QGroupBox(u"Layout"_s, page), u"Frame3"_s);
    widthBox = box(frame, WidthBox, u"This is the width of the image, specified in pixels"_s);
    heightBox = box(frame, HeightBox, u"This is the height of the image, specified  in pixels"_s);
    borderBox = box(frame, BorderBox, u"This is the width of border around image, specified in pixels"_s);
    verticalSpaceBox =
        box(frame, VerticalSpaceBox, u"This is the amount of clear space above and below the image, specified in pixels"_s);
    horizontalSpaceBox = box(frame, HorizontalSpaceBox,
                u"This is the amount of clear space to the left and right of the image, specified in pixels"_s);
    for (QLineEdit* edit : {widthBox, heightBox, borderBox, verticalSpaceBox, horizontalSpaceBox})
        edit->setMaximumWidth(64);
    // The arrows bound the border to 0–20 and both spaces to 0–100 pixels.
    borderUpDown = named(new UpDown(borderBox, 0, 20, frame), BorderUpDown);
    verticalSpaceUpDown = named(new UpDown(verticalSpaceBox, 0, 100, frame), VerticalSpaceUpDown);
    horizontalSpaceUpDown = named(new UpDown(horizontalSpaceBox, 0, 100, frame), HorizontalSpaceUpDown);
    alignBox = named(new QComboBox(frame), AlignBox);
    alignBox->addItems(AlignChooser::Entries());
    // No alignment is chosen at first; alignAttribute_ keeps its value until an entry is picked,
    // by hand or by FillFromTag.
    alignBox->setCurrentIndex(-1);
    alignBox->setToolTip(u"This is the alignment of the image with surrounding text"_s);

    auto* fields = new QGridLayout;
    fields->addWidget(caption(u"Image Width:"_s, widthBox), 0, 0);
    fields->addWidget(widthBox, 0, 1, Qt::AlignLeft);
    fields->addWidget(caption(u"Image Height:"_s, heightBox), 1, 0);
    fields->addWidget(heightBox, 1, 1, Qt::AlignLeft);
    auto* alignCaption = caption(u"Align:"_s, alignBox);
    alignCaption->setObjectName(u"Label9"_s);
    fields->addWidget(alignCaption, 2, 0);
    fields->addWidget(alignBox, 2, 1);
    fields->addWidget(caption(u"Border Width:"_s, borderBox), 0, 3);
    fields->addWidget(fieldRow(frame, {borderBox, borderUpDown}), 0, 4);
    fields->addWidget(caption(u"Vertical Space:"_s, verticalSpaceBox), 1, 3);
    fields->addWidget(fieldRow(frame, {verticalSpaceBox, verticalSpaceUpDown}), 1, 4);
    fields->addWidget(caption(u"Horizontal Space:"_s, horizontalSpaceBox), 2, 3);
    fields->addWidget(fieldRow(frame, {horizontalSpaceBox, horizontalSpaceUpDown}), 2, 4);
    fields->setColumnMinimumWidth(2, 16);
    fields->setColumnStretch(4, 1);

    alignPreview = named(new AlignPreviewFrame(ImageAlignScene(), frame, frame), AlignPreview);
    auto* legends = new QVBoxLayout;
    legends->addStretch(1);
    legends->addWidget(alignPreview->RedLegend());
    legends->addWidget(alignPreview->BlueLegend());
    legends->addStretch(1);
    auto* previewRow = new QHBoxLayout;
    previewRow->addLayout(legends, 1);
    previewRow->addWidget(alignPreview);
    alignPreview->RedLegend()->setMinimumWidth(160);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(fields);
    frameLayout->addLayout(previewRow);
    frameLayout->addWidget(alignPreview->Explanation());
    // Two lines' height is reserved for the explanation so the layout does not jump as its text
    // changes.
    alignPreview->Explanation()->setMinimumHeight(2 * fontMetrics().height());
    alignPreview->Explanation()->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(alternatives);
    layout->addWidget(frame, 1);

    connect(browseLowResolutionButton, &QPushButton::clicked, this, &ImageDialog::browseForLowResolution);
    connect(alignBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1, as when the box is cleared, is skipped, so chooseAlignment only runs for a
        // real entry.
        if (index >= 0)
            chooseAlignment();
    });
    return page;
}

QWidget* ImageDialog::buildLinkPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), u"Picture1(2)"_s);
    auto* frame = named(new QGroupBox(u"Link"_s, page), u"Frame4"_s);
    linkBox = named(new QComboBox(frame), LinkBox);
    linkBox->setEditable(true);
    linkBox->setCompleter(nullptr);   // what is typed stays as typed
    linkBox->setInsertPolicy(QComboBox::NoInsert);
    linkBox->setToolTip(u"This is the URL (address) of the Web page to link to"_s);
    // Item 0 is the bare scheme, and items 1 to 20 are the saved favourites; slot 0 of
    // FavoriteURLs is not read here.
    linkBox->addItem(u"http://"_s);
    for (int i = 1; i <= 20; ++i)
        linkBox->addItem(prefs.FavoriteURLs[size_t(i)]);
    // The box starts with no item selected and an empty text, so an untouched link field yields an
    // empty LinkUrl.
    linkBox->setCurrentIndex(-1);
    linkBox->setEditText(QString());
    favoritesButton = button(frame, FavoritesButton, u"Browse Internet Explorer Favorites..."_s);
    browseLinkButton = button(frame, BrowseLinkButton, u"Browse for file..."_s);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(favoritesButton);
    buttons->addWidget(browseLinkButton);
    buttons->addStretch(1);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(caption(u"Type the URL of the Web page, image or file you wish to link to:"_s, linkBox));
    frameLayout->addWidget(linkBox);
    frameLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch(1);

    connect(favoritesButton, &QPushButton::clicked, this, &ImageDialog::pickFavorite);
    connect(browseLinkButton, &QPushButton::clicked, this, &ImageDialog::browseForLink);
    return page;
}

QWidget* ImageDialog::buildAdvancedPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), u"Picture1(3)"_s);
    auto* mapFrame = named(new QGroupBox(u"ImageMap"_s, page), u"Frame5"_s);
    useMapCheck = named(new QCheckBox(u"USEMAP - Client Side ImageMap"_s, mapFrame), UseMapCheck);
    useMapCheck->setToolTip(u"This sets the image to be a client-side image map"_s);
    mapNameBox = box(mapFrame, MapNameBox, u"This is the mapname for this image"_s);
    mapNameLabel = named(caption(u"Map name:"_s, mapNameBox), MapNameLabel);
    isMapCheck = named(new QCheckBox(u"ISMAP - Server Side ImageMap"_s, mapFrame), IsMapCheck);
    isMapCheck->setToolTip(u"This sets the image to be a server-side imagemap"_s);
    // The map name stays disabled until USEMAP is ticked; enableMapName keeps the label and box in
    // step with the check.
    mapNameLabel->setEnabled(false);
    mapNameBox->setEnabled(false);
    auto* mapGrid = new QGridLayout(mapFrame);
    mapGrid->addWidget(useMapCheck, 0, 0, 1, 3);
    mapGrid->addWidget(mapNameLabel, 1, 1);
    mapGrid->addWidget(mapNameBox, 1, 2);
    mapGrid->addWidget(isMapCheck, 2, 0, 1, 3);
    mapGrid->setColumnMinimumWidth(0, 16);
    mapGrid->setColumnStretch(2, 1);

    auto* videoFrame = named(new QGroupBox(u"Video"_s, page), u"Frame6"_s);
    videoFileBox = box(videoFrame, VideoFileBox, u"This is the filename of the video to display on the Web page"_s);
    browseVideoButton = button(videoFrame, BrowseVideoButton, u"Browse for file..."_s);
    loopBox = named(new QComboBox(videoFrame), LoopBox);
    loopBox->setEditable(true);
    loopBox->setCompleter(nullptr);   // what is typed stays as typed
    loopBox->setInsertPolicy(QComboBox::NoInsert);
    // The list offers 1 to 10 and Infinite, but any typed text is accepted and passed on as it
    // stands.
    for (int i = 1; i <= 10; ++i)
        loopBox->addItem(QString::number(i));
    loopBox->addItem(u"Infinite"_s);
    loopBox->setToolTip(u"This specifies the number of times to play the video.  Infinite=forever."_s);
    startBox = named(new QComboBox(videoFrame), StartBox);
    startBox->setEditable(true);
    startBox->setCompleter(nullptr);   // what is typed stays as typed
    startBox->setInsertPolicy(QComboBox::NoInsert);
    startBox->addItems({u"FileOpen"_s, u"MouseOver"_s, u"FileOpen and MouseOver"_s});
    startBox->setToolTip(u"This specifies when the video will begin to play"_s);
    loopBox->setMinimumWidth(100);
    for (QComboBox* combo : {loopBox, startBox}) {
        // Both combos start with no entry and an empty text.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    controlsCheck = named(new QCheckBox(u"VCR Controls"_s, videoFrame), ControlsCheck);
    controlsCheck->setToolTip(u"Select this to display VCR controls for the video"_s);
    auto* notice = named(new QLabel(u"Only Internet Explorer supports this video property.  Use the 'Insert "
                                    "Sound/Multimedia Object' dialog box to insert video files that work in both "
                                    "Netscape and IE."_s,
                                    videoFrame),
                         u"Label23"_s);
    notice->setWordWrap(true);
    auto* videoGrid = new QGridLayout(videoFrame);
    videoGrid->addWidget(caption(u"Video Clip filename:"_s, videoFileBox), 0, 0, 1, 4);
    videoGrid->addWidget(videoFileBox, 1, 0, 1, 3);
    videoGrid->addWidget(browseVideoButton, 1, 3);
    videoGrid->addWidget(caption(u"Loop:"_s, loopBox), 2, 0);
    videoGrid->addWidget(loopBox, 2, 1);
    videoGrid->addWidget(caption(u"Start playback:"_s, startBox), 3, 0);
    videoGrid->addWidget(startBox, 3, 1, 1, 2);
    videoGrid->addWidget(controlsCheck, 4, 0, 1, 2);
    videoGrid->addWidget(notice, 5, 0, 1, 4);
    videoGrid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(mapFrame);
    layout->addWidget(videoFrame);
    layout->addStretch(1);

    connect(useMapCheck, &QCheckBox::toggled, this, &ImageDialog::enableMapName);
    connect(browseVideoButton, &QPushButton::clicked, this, &ImageDialog::browseForVideo);
    return page;
}

QWidget* ImageDialog::buildEffectsPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), u"Picture1(4)"_s);
    auto* description = named(
        new QLabel(u"In the box below, specify the image you wish to be displayed when you mouseover the main image.  "
                   "This image will replace the main image until you move your mouse away from the image in the Web "
                   "browser."_s,
                   page),
        u"lblMouseOverDesc"_s);
    description->setWordWrap(true);
    mouseOverImageBox =
        box(page, MouseOverImageBox, u"This is the filename of the image to be displayed on the Web page"_s);
    browseMouseOverButton = button(page, BrowseMouseOverButton, u"Browse for image..."_s);
    auto* row = new QHBoxLayout;
    row->addWidget(mouseOverImageBox, 1);
    row->addWidget(browseMouseOverButton);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(description);
    layout->addSpacing(8);
    layout->addWidget(caption(u"MouseOver Image filename:"_s, mouseOverImageBox));
    layout->addLayout(row);
    layout->addStretch(1);
    connect(browseMouseOverButton, &QPushButton::clicked, this, &ImageDialog::browseForMouseOver);
    return page;
}

// ---------------------------------------------------------------- tabs and lists

void ImageDialog::enterTab(int index)
{
    switch (index) {
    // Each tab hands focus to its first field. The layout tab also selects the alt text, so typing
    // replaces it.
    case 0: imageFileBox->setFocus(); break;
    case 1:
        altTextBox->setFocus();
        altTextBox->selectAll();
        break;
    case 2: linkBox->setFocus(); break;
    case 3: videoFileBox->setFocus(); break;
    case 4: mouseOverImageBox->setFocus(); break;
    default: break;
    }
}

void ImageDialog::showFolder(const QString& folder)
{
    driveList->setDrive(folder);
    // If the folder cannot be opened and the folder list has no path yet, it falls back to the
    // drive's root, or to "/" when there is no drive.
    if (!folderList->setPath(folder) && folderList->Path().isEmpty())
        folderList->setPath(driveList->Drive().isEmpty() ? u"/"_s : driveList->Drive());
    // Files are listed only when the file list is not already on the folder list's path.
    if (fileList->Path() != folderList->Path())
        listFolderFiles();
}

void ImageDialog::openDrive()
{
    // There is no current folder per volume: a volume opens at its root.
    folderList->setPath(driveList->Drive());
    // The new folder is saved as the image folder, which the constructor opens on the next time.
    prefs.ImageDirectory = folderList->Path();
}

void ImageDialog::listFolderFiles()
{
    // The pattern is set again before each listing, so the list holds only GIF and JPG files
    // whatever it held before.
    fileList->setPattern(kImagePattern);
    fileList->setPath(folderList->Path());
    prefs.ImageDirectory = folderList->Path();
}

void ImageDialog::goToFreeImages()
{
    fileList->setPattern(kImagePattern);
    // ResourcePath gives the program's images folder. The setPath and the save to prefs that
    // follow run whatever showFolder decided about listing.
    showFolder(ResourcePath(u"images"_s));
    fileList->setPath(folderList->Path());
    prefs.ImageDirectory = folderList->Path();
}

bool ImageDialog::previewPicture(const QString& path)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        // Said where the picture would be: a file named ".gif" may hold anything.
        const bool unreadable = reader.error() == QImageReader::FileNotFoundError
                             || reader.error() == QImageReader::DeviceError;
        picturePreview->setText(QFileInfo(path).fileName()
                          + (unreadable ? u"\ncannot be read."_s : u"\nis not a picture."_s));
        picturePreview->adjustSize();
        pictureWidthLabel->hide();
        pictureHeightLabel->hide();
        // The size boxes are emptied so the sizes of an earlier picture are not inserted with this
        // file.
        widthBox->clear();
        heightBox->clear();
        return false;
    }
    picturePreview->setPixmap(QPixmap::fromImage(picture));
    picturePreview->resize(picture.size());
    pictureWidthLabel->setText(u"Image width (pixels):  "_s + QString::number(picture.width()));
    pictureHeightLabel->setText(u"Image height (pixels):  "_s + QString::number(picture.height()));
    pictureWidthLabel->show();
    pictureHeightLabel->show();
    // A readable picture overwrites any width and height typed before with its own pixel size.
    widthBox->setText(QString::number(picture.width()));
    heightBox->setText(QString::number(picture.height()));
    return true;
}

void ImageDialog::pickListedFile()
{
    const QString name = fileList->FileName();
    if (name.isEmpty())
        return;
    const QString folder = folderList->Path();
    // CurrentFolder always ends in '/': folder /pics and file a.GIF give /pics/ and /pics/a.GIF.
    shared.CurrentFolder = folder.endsWith(u'/') ? folder : folder + u'/';
    shared.CurrentFile = shared.CurrentFolder + name;
    // Only the last three letters count, after lowering: a.GIF passes, while a.jpeg and a.png stop
    // here with CurrentFile already set.
    const QString ending = name.right(3).toLower();
    if (ending != u"gif"_s && ending != u"jpg"_s)
        return;
    previewPicture(shared.CurrentFile);
    // The box gets the path relative to the active document's caption, while CurrentImageFile
    // keeps the full path.
    imageFileBox->setText(GetRelativePath(HostDocuments().ActiveCaption(), folder) + name);
    shared.CurrentImageFile = shared.CurrentFile;
}

// ---------------------------------------------------------------- browse buttons

bool ImageDialog::browseInto(int kind, QLineEdit* target, QString* chosen)
{
    FilePicker file;
    // Only the own-filter kind gets a filter and a start folder here; the other kinds set neither.
    if (kind == FilePicker::OwnFilter) {
        file.setFilter(kLinkFilter);
        file.setInitDir(prefs.ImageDirectory);
    }
    const QString link = BrowseForRelativeFile(kind, &file);
    // An empty result means nothing was chosen: the target box keeps its text and false is
    // returned.
    if (link.isEmpty())
        return false;
    target->setText(link);
    if (chosen)
        *chosen = file.PathAndFilename();
    return true;
}

void ImageDialog::browseForImage()
{
    QString path;
    if (!browseInto(FilePicker::Images, imageFileBox, &path))
        return;
    // The preview reads the full path, not the box's text, which may be relative.
    previewPicture(path);
    // The image folder follows the folder last browsed in.
    prefs.ImageDirectory = shared.LastBrowseFolder;
    imageFileBox->setFocus();
}

void ImageDialog::browseForLowResolution()
{
    if (browseInto(FilePicker::Images, lowResolutionBox))
        prefs.ImageDirectory = shared.LastBrowseFolder;
}

void ImageDialog::browseForLink()
{
    if (browseInto(FilePicker::OwnFilter, linkBox->lineEdit()))
        prefs.ImageDirectory = prefs.WorkingDirectory;
}

void ImageDialog::browseForVideo()
{
    if (!browseInto(FilePicker::Videos, videoFileBox))
        return;
    prefs.ImageDirectory = shared.LastBrowseFolder;
    videoFileBox->setFocus();
}

void ImageDialog::browseForMouseOver()
{
    if (!browseInto(FilePicker::Images, mouseOverImageBox))
        return;
    prefs.ImageDirectory = shared.LastBrowseFolder;
    mouseOverImageBox->setFocus();
}

void ImageDialog::pickFavorite()
{
    PickFavoriteInto(linkBox);
}

// ---------------------------------------------------------------- the other controls

void ImageDialog::enableMapName()
{
    const bool on = useMapCheck->isChecked();
    mapNameLabel->setEnabled(on);
    mapNameBox->setEnabled(on);
    // Ticking moves focus to the map name. Unticking keeps the typed name, and insertImage still
    // reads it together with the unticked state.
    if (on)
        mapNameBox->setFocus();
}

void ImageDialog::chooseAlignment()
{
    const QString entry = alignBox->currentText();
    // The entry's text is mapped to the ALIGN attribute that insertImage passes on.
    alignAttribute_ = AlignChooser::AttributeFor(entry);
    keptAlign_.clear();   // a chosen entry replaces an ALIGN value the list lacked
    alignPreview->Show(entry);
}

void ImageDialog::followTypedImage()
{
    const QString caption = HostDocuments().ActiveCaption();
    // An untitled document has no folder to resolve the typed name against, so no image file is
    // tracked.
    if (isUntitled(caption))
        shared.CurrentImageFile.clear();
    else
        shared.CurrentImageFile = caption.left(caption.lastIndexOf(u'/')) + u'/' + imageFileBox->text();
}

bool ImageDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imageFileBox && event->type() == QEvent::KeyRelease)
        followTypedImage();
    // The event is passed on, so the filter never swallows typing.
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- OK and closing

void ImageDialog::insertImage()
{
    // Without a filename nothing is inserted; the select tab is brought forward with focus in the
    // filename box.
    if (imageFileBox->text().isEmpty()) {
        Ui::MsgBox(u"Please enter image filename in the box below."_s);
        pageTabs->setCurrentIndex(0);
        imageFileBox->setFocus();
        return;
    }
    // The link text is handed to the favourites list before the tag is built.
    RememberFavoriteURL(linkBox->currentText());
    EmptyUndoBuffer();

    ImageTagFields f;
    f.Src = imageFileBox->text();
    f.AltText = altTextBox->text();
    f.LowSrc = lowResolutionBox->text();
    f.Width = widthBox->text();
    f.Height = heightBox->text();
    f.Border = borderBox->text();
    f.VSpace = verticalSpaceBox->text();
    f.HSpace = horizontalSpaceBox->text();
    f.AlignAttribute = alignAttribute_;
    f.UseMap = useMapCheck->isChecked();
    f.MapName = mapNameBox->text();
    f.IsMap = isMapCheck->isChecked();
    f.VideoFile = videoFileBox->text();
    f.Loop = loopBox->currentText();
    f.Start = startBox->currentText();
    f.Controls = controlsCheck->isChecked();
    f.LinkUrl = linkBox->currentText();
    f.MouseOverImage = mouseOverImageBox->text();
    // The kept values are attributes that FillFromTag read but no control shows. Passing them back
    // means an edited tag keeps them.
    f.KeptName = keptName_;
    f.KeptId = keptId_;
    f.KeptAlign = keptAlign_;
    f.OtherAttributes = otherAttributes_;

    TextControl* document = HostDocuments().ActiveTextBox();
    // BuildImageMarkup gets the active document's text, or an empty string when there is no text
    // box.
    QString markup = BuildImageMarkup(f, document ? document->Text() : QString());
    // The tag being edited is replaced wherever it stands.
    shared.EditTagMode = editingTag_ ? 1 : 0;
    QString head;
    InsertHeadAndBodyCodeAnywhere(head, markup);
    // EditTagMode stays set only for this one insertion and is reset before the dialog closes.
    shared.EditTagMode = 0;
    accept();
}

void ImageDialog::done(int result)
{
    // Every way out, whether OK, Cancel or the window's close, leaves EditTagMode at 0.
    shared.EditTagMode = 0;
    QDialog::done(result);
}

void ImageDialog::FillFromTag(const QString& tagText)
{
    const ImageTagReading reading = ReadImageTag(tagText);
    const ImageTagFields& f = reading.fields;
    altTextBox->setText(f.AltText);
    videoFileBox->setText(f.VideoFile);
    loopBox->setEditText(f.Loop);
    startBox->setEditText(f.Start);
    controlsCheck->setChecked(f.Controls);
    // The box is only ever ticked here, never unticked; a fresh dialog starts unticked.
    if (f.UseMap) {
        useMapCheck->setChecked(true);   // enables the map name
        mapNameBox->setText(f.MapName);
    }
    isMapCheck->setChecked(f.IsMap);
    widthBox->setText(f.Width);
    heightBox->setText(f.Height);
    imageFileBox->setText(f.Src);
    borderBox->setText(f.Border);
    lowResolutionBox->setText(f.LowSrc);
    if (reading.alignIndex >= 0)
        alignBox->setCurrentIndex(reading.alignIndex);
    // This must come after the align index is set: setting the index runs chooseAlignment, which
    // clears keptAlign_ and would lose this value.
    keptAlign_ = f.KeptAlign;
    verticalSpaceBox->setText(f.VSpace);
    horizontalSpaceBox->setText(f.HSpace);
    keptName_ = f.KeptName;
    keptId_ = f.KeptId;
    otherAttributes_ = f.OtherAttributes;
    // Whatever tab the filling touched, the dialog opens on the select tab.
    pageTabs->setCurrentIndex(0);
    imageFileBox->setFocus();
}

void ImageDialog::Open(const QVariant& tagText)
{
    {
        // The dialog lives in this block so it is destroyed before EditTagMode is reset and focus
        // returns to the document.
        ImageDialog dialog(HostChrome().MainWidget());
        // An invalid QVariant opens an empty dialog for a new image; a valid one holds the text of
        // a tag to fill from.
        if (tagText.isValid()) {
            // editingTag_ records whether the caller set EditTagMode to 1; insertImage uses it to
            // replace the tag instead of adding one.
            dialog.editingTag_ = shared.EditTagMode == 1;
            dialog.FillFromTag(tagText.toString());
        }
        Ui::ExecDialog(dialog);
    }
    shared.EditTagMode = 0;
    FocusActiveDocument();
}
