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
using namespace WidgetBuilders;

namespace {
constexpr int kHelpTopic = 650;
const QString kImagePattern = u"*.gif;*.jpg"_s;
const QString kLinkFilter =
    u"All Files (*.*)|*.*|HTML Files (*.htm, *.html)|*.htm;*.html|ASP Files (*.asp)|*.asp"
    "|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|GIF Files (*.gif)|*.gif"
    "|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg|AU Files (*.au)|*.au|WAV Files (*.wav)|*.wav"_s;

bool isUntitled(const QString& caption)
{
    return caption.left(8).compare(u"untitled"_s, Qt::CaseInsensitive) == 0;
}
} // namespace

ImageDialog::ImageDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"frmImage"_s);
    setWindowTitle(u"Insert Image"_s);
    shared.CurrentImageFile.clear();

    TabStrip1 = named(new QTabWidget(this), u"TabStrip1"_s);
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
        const int index = TabStrip1->addTab(tab.page, QString::fromUtf16(tab.caption));
        TabStrip1->setTabToolTip(index, QString::fromUtf16(tab.tip));
    }

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, QString());
    LgraphOK = named(row.ok, u"LgraphOK"_s);
    CANCELBUT = named(row.cancel, u"CANCELBUT"_s);
    Command8 = MakeHelpButton(this, u"Command8"_s);
    row.layout->addWidget(Command8);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addLayout(row.layout);
    // Wide enough for every tab's caption.
    TabStrip1->setMinimumWidth(TabStrip1->tabBar()->sizeHint().width() + 16);

    connect(TabStrip1, &QTabWidget::currentChanged, this, &ImageDialog::TabStrip1_Click);
    connect(LgraphOK, &QPushButton::clicked, this, &ImageDialog::LgraphOK_Click);

    // The lists start on the image folder and follow it.
    const QString folder = prefs.ImageDirectory;
    showFolder(folder);
    GraphText->setFocus();
}

QWidget* ImageDialog::buildSelectPage()
{
    auto* page = named(new QWidget(this), u"Picture1(0)"_s);
    GraphText = box(page, u"GraphText"_s, u"This is the filename of the image to be displayed on the Web page"_s);
    GraphText->installEventFilter(this);
    Command2 = button(page, u"Command2"_s, u"Browse for image..."_s);
    Drive1 = named(new DriveListBox(page), u"Drive1"_s);
    Dir1 = named(new DirListBox(page), u"Dir1"_s);
    File1 = named(new FileListBox(page), u"File1"_s);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setPattern(kImagePattern);
    Command4 = button(page, u"Command4"_s, u"Go to free images"_s);

    // The preview shows the picture at its own size; a large one scrolls.
    auto* scroller = named(new QScrollArea(page), u"PreviewArea"_s);
    scroller->setFrameShape(QFrame::StyledPanel);
    scroller->setAlignment(Qt::AlignCenter);
    scroller->setMinimumHeight(150);
    scroller->setBackgroundRole(QPalette::Base);
    Picture2 = named(new QLabel, u"Picture2"_s);
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroller->setWidget(Picture2);
    Label15 = named(new QLabel(page), u"Label15"_s);
    Label16 = named(new QLabel(page), u"Label16"_s);
    Label15->hide();
    Label16->hide();

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(GraphText, 1);
    fileRow->addWidget(Command2);
    auto* folders = new QVBoxLayout;
    folders->addWidget(Drive1);
    folders->addWidget(Dir1, 1);
    folders->addWidget(Command4);
    auto* preview = new QVBoxLayout;
    preview->addWidget(scroller, 1);
    preview->addWidget(Label15);
    preview->addWidget(Label16);
    // Three columns of like widths: the folders, the files, the preview.
    for (QWidget* w : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1),
                       static_cast<QWidget*>(scroller)}) {
        w->setMinimumWidth(150);
        w->setSizePolicy(QSizePolicy::Ignored, w->sizePolicy().verticalPolicy());
    }
    auto* lists = new QHBoxLayout;
    lists->addLayout(folders, 1);
    lists->addWidget(File1, 1);
    lists->addLayout(preview, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(caption(u"Enter filename of image:"_s, GraphText));
    layout->addLayout(fileRow);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(u"Or select the image from the file list below:"_s, page));
    layout->addLayout(lists, 1);

    connect(Command2, &QPushButton::clicked, this, &ImageDialog::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &ImageDialog::Command4_Click);
    connect(Drive1, &DriveListBox::DriveChanged, this, &ImageDialog::Drive1_Change);
    connect(Dir1, &DirListBox::PathChanged, this, &ImageDialog::Dir1_Change);
    connect(File1, &QListWidget::itemClicked, this, &ImageDialog::File1_Click);
    return page;
}

QWidget* ImageDialog::buildLayoutPage()
{
    auto* page = named(new QWidget(this), u"Picture1(1)"_s);
    auto* alternatives = named(new QGroupBox(u"Image Alternatives"_s, page), u"Frame1"_s);
    Alt = box(alternatives, u"Alt"_s, u"This is the text to replace the image in text-only browsers"_s);
    Text8 = box(alternatives, u"Text8"_s, u"This is the image to display while Web page is loading the main image"_s);
    Command3 = button(alternatives, u"Command3"_s, u"Browse for image..."_s);
    auto* alternativesGrid = new QGridLayout(alternatives);
    alternativesGrid->addWidget(caption(u"Enter ALTernative text to replace image in text browsers:"_s, Alt), 0, 0, 1, 2);
    alternativesGrid->addWidget(Alt, 1, 0, 1, 2);
    alternativesGrid->addWidget(caption(u"Alternative low-resolution image:"_s, Text8), 2, 0, 1, 2);
    alternativesGrid->addWidget(Text8, 3, 0);
    alternativesGrid->addWidget(Command3, 3, 1);

    auto* frame = named(new QGroupBox(u"Layout"_s, page), u"Frame3"_s);
    Text1 = box(frame, u"Text1"_s, u"This is the width of the image, specified in pixels"_s);
    Text2 = box(frame, u"Text2"_s, u"This is the height of the image, specified  in pixels"_s);
    Text3 = box(frame, u"Text3"_s, u"This is the width of border around image, specified in pixels"_s);
    Text4 = box(frame, u"Text4"_s, u"This is the amount of clear space above and below the image, specified in pixels"_s);
    Text5 = box(frame, u"Text5"_s,
                u"This is the amount of clear space to the left and right of the image, specified in pixels"_s);
    for (QLineEdit* edit : {Text1, Text2, Text3, Text4, Text5})
        edit->setMaximumWidth(64);
    UpDown1 = named(new UpDown(Text3, 0, 20, frame), u"UpDown1"_s);
    UpDown2 = named(new UpDown(Text4, 0, 100, frame), u"UpDown2"_s);
    UpDown3 = named(new UpDown(Text5, 0, 100, frame), u"UpDown3"_s);
    Combo1 = named(new QComboBox(frame), u"Combo1"_s);
    Combo1->addItems(AlignChooser::Entries());
    Combo1->setCurrentIndex(-1);
    Combo1->setToolTip(u"This is the alignment of the image with surrounding text"_s);

    auto* fields = new QGridLayout;
    fields->addWidget(caption(u"Image Width:"_s, Text1), 0, 0);
    fields->addWidget(Text1, 0, 1, Qt::AlignLeft);
    fields->addWidget(caption(u"Image Height:"_s, Text2), 1, 0);
    fields->addWidget(Text2, 1, 1, Qt::AlignLeft);
    auto* alignCaption = caption(u"Align:"_s, Combo1);
    alignCaption->setObjectName(u"Label9"_s);
    fields->addWidget(alignCaption, 2, 0);
    fields->addWidget(Combo1, 2, 1);
    fields->addWidget(caption(u"Border Width:"_s, Text3), 0, 3);
    fields->addWidget(fieldRow(frame, {Text3, UpDown1}), 0, 4);
    fields->addWidget(caption(u"Vertical Space:"_s, Text4), 1, 3);
    fields->addWidget(fieldRow(frame, {Text4, UpDown2}), 1, 4);
    fields->addWidget(caption(u"Horizontal Space:"_s, Text5), 2, 3);
    fields->addWidget(fieldRow(frame, {Text5, UpDown3}), 2, 4);
    fields->setColumnMinimumWidth(2, 16);
    fields->setColumnStretch(4, 1);

    Frame2 = named(new AlignPreviewFrame(ImageAlignScene(), frame, frame), u"Frame2"_s);
    auto* legends = new QVBoxLayout;
    legends->addStretch(1);
    legends->addWidget(Frame2->RedLegend());
    legends->addWidget(Frame2->BlueLegend());
    legends->addStretch(1);
    auto* previewRow = new QHBoxLayout;
    previewRow->addLayout(legends, 1);
    previewRow->addWidget(Frame2);
    Frame2->RedLegend()->setMinimumWidth(160);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(fields);
    frameLayout->addLayout(previewRow);
    frameLayout->addWidget(Frame2->Explanation());
    Frame2->Explanation()->setMinimumHeight(2 * fontMetrics().height());
    Frame2->Explanation()->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(alternatives);
    layout->addWidget(frame, 1);

    connect(Command3, &QPushButton::clicked, this, &ImageDialog::Command3_Click);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Combo1_Click();
    });
    return page;
}

QWidget* ImageDialog::buildLinkPage()
{
    auto* page = named(new QWidget(this), u"Picture1(2)"_s);
    auto* frame = named(new QGroupBox(u"Link"_s, page), u"Frame4"_s);
    XimageLink = named(new QComboBox(frame), u"XimageLink"_s);
    XimageLink->setEditable(true);
    XimageLink->setCompleter(nullptr);   // what is typed stays as typed
    XimageLink->setInsertPolicy(QComboBox::NoInsert);
    XimageLink->setToolTip(u"This is the URL (address) of the Web page to link to"_s);
    XimageLink->addItem(u"http://"_s);
    for (int i = 1; i <= 20; ++i)
        XimageLink->addItem(prefs.FavoriteURLs[size_t(i)]);
    XimageLink->setCurrentIndex(-1);
    XimageLink->setEditText(QString());
    Command1 = button(frame, u"Command1"_s, u"Browse Internet Explorer Favorites..."_s);
    Command5 = button(frame, u"Command5"_s, u"Browse for file..."_s);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command5);
    buttons->addStretch(1);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(caption(u"Type the URL of the Web page, image or file you wish to link to:"_s, XimageLink));
    frameLayout->addWidget(XimageLink);
    frameLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch(1);

    connect(Command1, &QPushButton::clicked, this, &ImageDialog::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &ImageDialog::Command5_Click);
    return page;
}

QWidget* ImageDialog::buildAdvancedPage()
{
    auto* page = named(new QWidget(this), u"Picture1(3)"_s);
    auto* mapFrame = named(new QGroupBox(u"ImageMap"_s, page), u"Frame5"_s);
    Check2 = named(new QCheckBox(u"USEMAP - Client Side ImageMap"_s, mapFrame), u"Check2"_s);
    Check2->setToolTip(u"This sets the image to be a client-side image map"_s);
    Text7 = box(mapFrame, u"Text7"_s, u"This is the mapname for this image"_s);
    Label22 = named(caption(u"Map name:"_s, Text7), u"Label22"_s);
    Check3 = named(new QCheckBox(u"ISMAP - Server Side ImageMap"_s, mapFrame), u"Check3"_s);
    Check3->setToolTip(u"This sets the image to be a server-side imagemap"_s);
    Label22->setEnabled(false);
    Text7->setEnabled(false);
    auto* mapGrid = new QGridLayout(mapFrame);
    mapGrid->addWidget(Check2, 0, 0, 1, 3);
    mapGrid->addWidget(Label22, 1, 1);
    mapGrid->addWidget(Text7, 1, 2);
    mapGrid->addWidget(Check3, 2, 0, 1, 3);
    mapGrid->setColumnMinimumWidth(0, 16);
    mapGrid->setColumnStretch(2, 1);

    auto* videoFrame = named(new QGroupBox(u"Video"_s, page), u"Frame6"_s);
    Text6 = box(videoFrame, u"Text6"_s, u"This is the filename of the video to display on the Web page"_s);
    Command7 = button(videoFrame, u"Command7"_s, u"Browse for file..."_s);
    Combo2 = named(new QComboBox(videoFrame), u"Combo2"_s);
    Combo2->setEditable(true);
    Combo2->setCompleter(nullptr);   // what is typed stays as typed
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 1; i <= 10; ++i)
        Combo2->addItem(QString::number(i));
    Combo2->addItem(u"Infinite"_s);
    Combo2->setToolTip(u"This specifies the number of times to play the video.  Infinite=forever."_s);
    Combo3 = named(new QComboBox(videoFrame), u"Combo3"_s);
    Combo3->setEditable(true);
    Combo3->setCompleter(nullptr);   // what is typed stays as typed
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    Combo3->addItems({u"FileOpen"_s, u"MouseOver"_s, u"FileOpen and MouseOver"_s});
    Combo3->setToolTip(u"This specifies when the video will begin to play"_s);
    Combo2->setMinimumWidth(100);
    for (QComboBox* combo : {Combo2, Combo3}) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    Check1 = named(new QCheckBox(u"VCR Controls"_s, videoFrame), u"Check1"_s);
    Check1->setToolTip(u"Select this to display VCR controls for the video"_s);
    auto* notice = named(new QLabel(u"Only Internet Explorer supports this video property.  Use the 'Insert "
                                    "Sound/Multimedia Object' dialog box to insert video files that work in both "
                                    "Netscape and IE."_s,
                                    videoFrame),
                         u"Label23"_s);
    notice->setWordWrap(true);
    auto* videoGrid = new QGridLayout(videoFrame);
    videoGrid->addWidget(caption(u"Video Clip filename:"_s, Text6), 0, 0, 1, 4);
    videoGrid->addWidget(Text6, 1, 0, 1, 3);
    videoGrid->addWidget(Command7, 1, 3);
    videoGrid->addWidget(caption(u"Loop:"_s, Combo2), 2, 0);
    videoGrid->addWidget(Combo2, 2, 1);
    videoGrid->addWidget(caption(u"Start playback:"_s, Combo3), 3, 0);
    videoGrid->addWidget(Combo3, 3, 1, 1, 2);
    videoGrid->addWidget(Check1, 4, 0, 1, 2);
    videoGrid->addWidget(notice, 5, 0, 1, 4);
    videoGrid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(mapFrame);
    layout->addWidget(videoFrame);
    layout->addStretch(1);

    connect(Check2, &QCheckBox::toggled, this, &ImageDialog::Check2_Click);
    connect(Command7, &QPushButton::clicked, this, &ImageDialog::Command7_Click);
    return page;
}

QWidget* ImageDialog::buildEffectsPage()
{
    auto* page = named(new QWidget(this), u"Picture1(4)"_s);
    auto* description = named(
        new QLabel(u"In the box below, specify the image you wish to be displayed when you mouseover the main image.  "
                   "This image will replace the main image until you move your mouse away from the image in the Web "
                   "browser."_s,
                   page),
        u"lblMouseOverDesc"_s);
    description->setWordWrap(true);
    txtMouseOverImage = box(page, u"txtMouseOverImage"_s, u"This is the filename of the image to be displayed on the Web page"_s);
    cmdBrowse = button(page, u"cmdBrowse"_s, u"Browse for image..."_s);
    auto* row = new QHBoxLayout;
    row->addWidget(txtMouseOverImage, 1);
    row->addWidget(cmdBrowse);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(description);
    layout->addSpacing(8);
    layout->addWidget(caption(u"MouseOver Image filename:"_s, txtMouseOverImage));
    layout->addLayout(row);
    layout->addStretch(1);
    connect(cmdBrowse, &QPushButton::clicked, this, &ImageDialog::cmdBrowse_Click);
    return page;
}

// ---------------------------------------------------------------- tabs and lists

void ImageDialog::TabStrip1_Click(int index)
{
    switch (index) {
    case 0: GraphText->setFocus(); break;
    case 1:
        Alt->setFocus();
        Alt->selectAll();
        break;
    case 2: XimageLink->setFocus(); break;
    case 3: Text6->setFocus(); break;
    case 4: txtMouseOverImage->setFocus(); break;
    default: break;
    }
}

void ImageDialog::showFolder(const QString& folder)
{
    Drive1->setDrive(folder);
    if (!Dir1->setPath(folder) && Dir1->Path().isEmpty())
        Dir1->setPath(Drive1->Drive().isEmpty() ? u"/"_s : Drive1->Drive());
    if (File1->Path() != Dir1->Path())
        Dir1_Change();
}

void ImageDialog::Drive1_Change()
{
    // There is no current folder per volume: a volume opens at its root.
    Dir1->setPath(Drive1->Drive());
    prefs.ImageDirectory = Dir1->Path();
}

void ImageDialog::Dir1_Change()
{
    File1->setPattern(kImagePattern);
    File1->setPath(Dir1->Path());
    prefs.ImageDirectory = Dir1->Path();
}

void ImageDialog::Command4_Click()
{
    File1->setPattern(kImagePattern);
    showFolder(ResourcePath(u"images"_s));
    File1->setPath(Dir1->Path());
    prefs.ImageDirectory = Dir1->Path();
}

bool ImageDialog::previewPicture(const QString& path)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        // Said where the picture would be: a file named ".gif" may hold anything.
        const bool unreadable = reader.error() == QImageReader::FileNotFoundError
                             || reader.error() == QImageReader::DeviceError;
        Picture2->setText(QFileInfo(path).fileName()
                          + (unreadable ? u"\ncannot be read."_s : u"\nis not a picture."_s));
        Picture2->adjustSize();
        Label15->hide();
        Label16->hide();
        Text1->clear();
        Text2->clear();
        return false;
    }
    Picture2->setPixmap(QPixmap::fromImage(picture));
    Picture2->resize(picture.size());
    Label15->setText(u"Image width (pixels):  "_s + QString::number(picture.width()));
    Label16->setText(u"Image height (pixels):  "_s + QString::number(picture.height()));
    Label15->show();
    Label16->show();
    Text1->setText(QString::number(picture.width()));
    Text2->setText(QString::number(picture.height()));
    return true;
}

void ImageDialog::File1_Click()
{
    const QString name = File1->FileName();
    if (name.isEmpty())
        return;
    const QString folder = Dir1->Path();
    shared.CurrentFolder = folder.endsWith(u'/') ? folder : folder + u'/';
    shared.CurrentFile = shared.CurrentFolder + name;
    const QString ending = name.right(3).toLower();
    if (ending != u"gif"_s && ending != u"jpg"_s)
        return;
    previewPicture(shared.CurrentFile);
    GraphText->setText(GetRelativePath(HostDocuments().ActiveCaption(), folder) + name);
    shared.CurrentImageFile = shared.CurrentFile;
}

// ---------------------------------------------------------------- browse buttons

bool ImageDialog::browseInto(int kind, QLineEdit* target, QString* chosen)
{
    FilePicker file;
    if (kind == FilePicker::OwnFilter) {
        file.setFilter(kLinkFilter);
        file.setInitDir(prefs.ImageDirectory);
    }
    const QString link = BrowseForRelativeFile(kind, &file);
    if (link.isEmpty())
        return false;
    target->setText(link);
    if (chosen)
        *chosen = file.PathAndFilename();
    return true;
}

void ImageDialog::Command2_Click()
{
    QString path;
    if (!browseInto(FilePicker::Images, GraphText, &path))
        return;
    previewPicture(path);
    prefs.ImageDirectory = shared.LastBrowseFolder;
    GraphText->setFocus();
}

void ImageDialog::Command3_Click()
{
    if (browseInto(FilePicker::Images, Text8))
        prefs.ImageDirectory = shared.LastBrowseFolder;
}

void ImageDialog::Command5_Click()
{
    if (browseInto(FilePicker::OwnFilter, XimageLink->lineEdit()))
        prefs.ImageDirectory = prefs.WorkingDirectory;
}

void ImageDialog::Command7_Click()
{
    if (!browseInto(FilePicker::Videos, Text6))
        return;
    prefs.ImageDirectory = shared.LastBrowseFolder;
    Text6->setFocus();
}

void ImageDialog::cmdBrowse_Click()
{
    if (!browseInto(FilePicker::Images, txtMouseOverImage))
        return;
    prefs.ImageDirectory = shared.LastBrowseFolder;
    txtMouseOverImage->setFocus();
}

void ImageDialog::Command1_Click()
{
    PickFavoriteInto(XimageLink);
}

// ---------------------------------------------------------------- the other controls

void ImageDialog::Check2_Click()
{
    const bool on = Check2->isChecked();
    Label22->setEnabled(on);
    Text7->setEnabled(on);
    if (on)
        Text7->setFocus();
}

void ImageDialog::Combo1_Click()
{
    const QString entry = Combo1->currentText();
    AlignAttribute = AlignChooser::AttributeFor(entry);
    keptAlign_.clear();   // a chosen entry replaces an ALIGN value the list lacked
    Frame2->Show(entry);
}

void ImageDialog::GraphText_KeyUp()
{
    const QString caption = HostDocuments().ActiveCaption();
    if (isUntitled(caption))
        shared.CurrentImageFile.clear();
    else
        shared.CurrentImageFile = caption.left(caption.lastIndexOf(u'/')) + u'/' + GraphText->text();
}

bool ImageDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GraphText && event->type() == QEvent::KeyRelease)
        GraphText_KeyUp();
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- OK and closing

void ImageDialog::LgraphOK_Click()
{
    if (GraphText->text().isEmpty()) {
        Ui::MsgBox(u"Please enter image filename in the box below."_s);
        TabStrip1->setCurrentIndex(0);
        GraphText->setFocus();
        return;
    }
    RememberFavoriteURL(XimageLink->currentText());
    EmptyUndoBuffer();

    ImageTagFields f;
    f.Src = GraphText->text();
    f.AltText = Alt->text();
    f.LowSrc = Text8->text();
    f.Width = Text1->text();
    f.Height = Text2->text();
    f.Border = Text3->text();
    f.VSpace = Text4->text();
    f.HSpace = Text5->text();
    f.AlignAttribute = AlignAttribute;
    f.UseMap = Check2->isChecked();
    f.MapName = Text7->text();
    f.IsMap = Check3->isChecked();
    f.VideoFile = Text6->text();
    f.Loop = Combo2->currentText();
    f.Start = Combo3->currentText();
    f.Controls = Check1->isChecked();
    f.LinkUrl = XimageLink->currentText();
    f.MouseOverImage = txtMouseOverImage->text();
    f.KeptName = keptName_;
    f.KeptId = keptId_;
    f.KeptAlign = keptAlign_;
    f.OtherAttributes = otherAttributes_;

    TextControl* document = HostDocuments().ActiveTextBox();
    QString markup = BuildImageMarkup(f, document ? document->Text() : QString());
    // The tag being edited is replaced wherever it stands.
    shared.EditTagMode = editingTag_ ? 1 : 0;
    QString head;
    InsertHeadAndBodyCodeAnywhere(head, markup);
    shared.EditTagMode = 0;
    accept();
}

void ImageDialog::done(int result)
{
    shared.EditTagMode = 0;
    QDialog::done(result);
}

void ImageDialog::FillFromTag(const QString& tagText)
{
    const ImageTagReading reading = ReadImageTag(tagText);
    const ImageTagFields& f = reading.fields;
    Alt->setText(f.AltText);
    Text6->setText(f.VideoFile);
    Combo2->setEditText(f.Loop);
    Combo3->setEditText(f.Start);
    Check1->setChecked(f.Controls);
    if (f.UseMap) {
        Check2->setChecked(true);   // enables the map name
        Text7->setText(f.MapName);
    }
    Check3->setChecked(f.IsMap);
    Text1->setText(f.Width);
    Text2->setText(f.Height);
    GraphText->setText(f.Src);
    Text3->setText(f.Border);
    Text8->setText(f.LowSrc);
    if (reading.alignIndex >= 0)
        Combo1->setCurrentIndex(reading.alignIndex);
    keptAlign_ = f.KeptAlign;
    Text4->setText(f.VSpace);
    Text5->setText(f.HSpace);
    keptName_ = f.KeptName;
    keptId_ = f.KeptId;
    otherAttributes_ = f.OtherAttributes;
    TabStrip1->setCurrentIndex(0);
    GraphText->setFocus();
}

void ImageDialog::Open(const QVariant& tagText)
{
    {
        ImageDialog dialog(HostChrome().MainWidget());
        if (tagText.isValid()) {
            dialog.editingTag_ = shared.EditTagMode == 1;
            dialog.FillFromTag(tagText.toString());
        }
        Ui::ExecDialog(dialog);
    }
    shared.EditTagMode = 0;
    FocusActiveDocument();
}
