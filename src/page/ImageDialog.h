#pragma once
// The Insert Image dialog: the image picked from a previewed file list or a
// file dialog, its alternatives and layout (with the alignment chooser), a
// link, image-map and video attributes, and a mouse-over image, on five
// tabs. OK inserts the IMG tag (in an A tag when linked) into the page's
// body, or in place of the IMG tag that Edit Tag selected.

#include "page/ImageMarkup.h"

#include <QDialog>
#include <QLatin1StringView>

class AlignPreviewFrame;
class DirListBox;
class DriveListBox;
class FileListBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class UpDown;

class ImageDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmImage"};
    static constexpr QLatin1StringView PageTabs{"TabStrip1"};
    static constexpr QLatin1StringView OkButton{"LgraphOK"};
    static constexpr QLatin1StringView CancelButton{"CANCELBUT"};
    static constexpr QLatin1StringView HelpButton{"Command8"};
    static constexpr QLatin1StringView ImageFileBox{"GraphText"};
    static constexpr QLatin1StringView BrowseImageButton{"Command2"};
    static constexpr QLatin1StringView DriveList{"Drive1"};
    static constexpr QLatin1StringView FolderList{"Dir1"};
    static constexpr QLatin1StringView FileList{"File1"};
    static constexpr QLatin1StringView FreeImagesButton{"Command4"};
    static constexpr QLatin1StringView PicturePreview{"Picture2"};
    static constexpr QLatin1StringView PictureWidthLabel{"Label15"};
    static constexpr QLatin1StringView PictureHeightLabel{"Label16"};
    static constexpr QLatin1StringView AltTextBox{"Alt"};
    static constexpr QLatin1StringView LowResolutionBox{"Text8"};
    static constexpr QLatin1StringView BrowseLowResolutionButton{"Command3"};
    static constexpr QLatin1StringView WidthBox{"Text1"};
    static constexpr QLatin1StringView HeightBox{"Text2"};
    static constexpr QLatin1StringView BorderBox{"Text3"};
    static constexpr QLatin1StringView VerticalSpaceBox{"Text4"};
    static constexpr QLatin1StringView HorizontalSpaceBox{"Text5"};
    static constexpr QLatin1StringView BorderUpDown{"UpDown1"};
    static constexpr QLatin1StringView VerticalSpaceUpDown{"UpDown2"};
    static constexpr QLatin1StringView HorizontalSpaceUpDown{"UpDown3"};
    static constexpr QLatin1StringView AlignBox{"Combo1"};
    static constexpr QLatin1StringView AlignPreview{"Frame2"};
    static constexpr QLatin1StringView LinkBox{"XimageLink"};
    static constexpr QLatin1StringView FavoritesButton{"Command1"};
    static constexpr QLatin1StringView BrowseLinkButton{"Command5"};
    static constexpr QLatin1StringView UseMapCheck{"Check2"};
    static constexpr QLatin1StringView MapNameBox{"Text7"};
    static constexpr QLatin1StringView MapNameLabel{"Label22"};
    static constexpr QLatin1StringView IsMapCheck{"Check3"};
    static constexpr QLatin1StringView VideoFileBox{"Text6"};
    static constexpr QLatin1StringView BrowseVideoButton{"Command7"};
    static constexpr QLatin1StringView LoopBox{"Combo2"};
    static constexpr QLatin1StringView StartBox{"Combo3"};
    static constexpr QLatin1StringView ControlsCheck{"Check1"};
    static constexpr QLatin1StringView MouseOverImageBox{"txtMouseOverImage"};
    static constexpr QLatin1StringView BrowseMouseOverButton{"cmdBrowse"};

    explicit ImageDialog(QWidget* parent = nullptr);

    // Opens the dialog empty, or, with the text of an IMG tag that Edit Tag
    // selected in the document, filled from that tag.
    static void Open(const QVariant& tagText = {});

    // Fills the controls from an IMG tag's attributes (Edit Tag).
    void FillFromTag(const QString& tagText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    QWidget* buildSelectPage();
    QWidget* buildLayoutPage();
    QWidget* buildLinkPage();
    QWidget* buildAdvancedPage();
    QWidget* buildEffectsPage();
    void showFolder(const QString& folder);
    // Shows the picture at its own size with its size in the captions and
    // the width and height boxes; a file that is no picture clears them all
    // and says so where the picture would be.
    bool previewPicture(const QString& path);
    // The browse of one button: the chosen file's path relative to the page
    // into the box; false when the file dialog was cancelled.
    bool browseInto(int kind, QLineEdit* target, QString* chosen = nullptr);

    void enterTab(int index);
    void openDrive();
    void listFolderFiles();
    void goToFreeImages();
    void pickListedFile();
    void browseForImage();
    void browseForLowResolution();
    void browseForLink();
    void browseForVideo();
    void browseForMouseOver();
    void pickFavorite();
    void enableMapName();
    void chooseAlignment();
    void followTypedImage();
    void insertImage();

    QTabWidget* pageTabs = nullptr;
    // Select image
    QLineEdit* imageFileBox = nullptr;
    QPushButton* browseImageButton = nullptr;
    DriveListBox* driveList = nullptr;
    DirListBox* folderList = nullptr;
    FileListBox* fileList = nullptr;
    QPushButton* freeImagesButton = nullptr;
    QLabel* picturePreview = nullptr;
    QLabel* pictureWidthLabel = nullptr;
    QLabel* pictureHeightLabel = nullptr;
    // Alternatives and Layout
    QLineEdit* altTextBox = nullptr;
    QLineEdit* lowResolutionBox = nullptr;
    QPushButton* browseLowResolutionButton = nullptr;
    QLineEdit* widthBox = nullptr;
    QLineEdit* heightBox = nullptr;
    QLineEdit* borderBox = nullptr;
    QLineEdit* verticalSpaceBox = nullptr;
    QLineEdit* horizontalSpaceBox = nullptr;
    UpDown* borderUpDown = nullptr;
    UpDown* verticalSpaceUpDown = nullptr;
    UpDown* horizontalSpaceUpDown = nullptr;
    QComboBox* alignBox = nullptr;
    AlignPreviewFrame* alignPreview = nullptr;
    // Link to URL
    QComboBox* linkBox = nullptr;
    QPushButton* favoritesButton = nullptr;
    QPushButton* browseLinkButton = nullptr;
    // Advanced
    QCheckBox* useMapCheck = nullptr;
    QLabel* mapNameLabel = nullptr;
    QLineEdit* mapNameBox = nullptr;
    QCheckBox* isMapCheck = nullptr;
    QLineEdit* videoFileBox = nullptr;
    QPushButton* browseVideoButton = nullptr;
    QComboBox* loopBox = nullptr;
    QComboBox* startBox = nullptr;
    QCheckBox* controlsCheck = nullptr;
    // Special Effects
    QLineEdit* mouseOverImageBox = nullptr;
    QPushButton* browseMouseOverButton = nullptr;
    // Buttons
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    // The ALIGN attribute of the chosen alignment, "" for none.
    QString alignAttribute_;

    bool editingTag_ = false;
    QString keptName_;
    QString keptId_;
    QString keptAlign_;
    QString otherAttributes_;
};
