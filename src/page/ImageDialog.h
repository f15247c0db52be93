#pragma once
// The Insert Image dialog: the image picked from a previewed file list or a
// file dialog, its alternatives and layout (with the alignment chooser), a
// link, image-map and video attributes, and a mouse-over image, on five
// tabs. OK inserts the IMG tag (in an A tag when linked) into the page's
// body, or in place of the IMG tag that Edit Tag selected.

#include "page/ImageMarkup.h"

#include <QDialog>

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
    explicit ImageDialog(QWidget* parent = nullptr);

    // Opens the dialog empty, or, with the text of an IMG tag that Edit Tag
    // selected in the document, filled from that tag.
    static void Open(const QVariant& tagText = {});

    // Fills the controls from an IMG tag's attributes (Edit Tag).
    void FillFromTag(const QString& tagText);

    QTabWidget* TabStrip1 = nullptr;
    // Select image
    QLineEdit* GraphText = nullptr;
    QPushButton* Command2 = nullptr;
    DriveListBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    FileListBox* File1 = nullptr;
    QPushButton* Command4 = nullptr;   // Go to free images
    QLabel* Picture2 = nullptr;        // the preview
    QLabel* Label15 = nullptr;         // width caption
    QLabel* Label16 = nullptr;         // height caption
    // Alternatives and Layout
    QLineEdit* Alt = nullptr;
    QLineEdit* Text8 = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    UpDown* UpDown1 = nullptr;
    UpDown* UpDown2 = nullptr;
    UpDown* UpDown3 = nullptr;
    QComboBox* Combo1 = nullptr;
    AlignPreviewFrame* Frame2 = nullptr;
    // Link to URL
    QComboBox* XimageLink = nullptr;
    QPushButton* Command1 = nullptr;   // favourites
    QPushButton* Command5 = nullptr;   // browse for a link target
    // Advanced
    QCheckBox* Check2 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Text7 = nullptr;
    QCheckBox* Check3 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* Command7 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QCheckBox* Check1 = nullptr;
    // Special Effects
    QLineEdit* txtMouseOverImage = nullptr;
    QPushButton* cmdBrowse = nullptr;
    // Buttons
    QPushButton* LgraphOK = nullptr;
    QPushButton* CANCELBUT = nullptr;
    QPushButton* Command8 = nullptr;

    // The ALIGN attribute of the chosen alignment, "" for none.
    QString AlignAttribute;

    void TabStrip1_Click(int index);
    void Drive1_Change();
    void Dir1_Change();
    void Command4_Click();
    void File1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command7_Click();
    void cmdBrowse_Click();
    void Command1_Click();
    void Check2_Click();
    void Combo1_Click();
    void GraphText_KeyUp();
    void LgraphOK_Click();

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

    bool editingTag_ = false;
    QString keptName_;
    QString keptId_;
    QString keptAlign_;
    QString otherAttributes_;
};
