#pragma once
// The "Web Page Properties" dialog: the page's title, the colours, background
// picture and margins of its BODY start tag, its META lines, and facts about
// its file. It reads the active document when it opens (writing a skeleton
// into an empty one first) and writes the title, a new BODY start tag and the
// META lines back on OK.

#include "page/PageColorFields.h"
#include "page/PagePropertiesText.h"

#include <QDialog>
#include <QLatin1StringView>
#include <array>
#include <memory>

class ColorSwatch;
class KeptSelection;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class UpDown;

class PagePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"BGCOLOR"};
    static constexpr QLatin1StringView PageTabs{"TabStrip1"};
    static constexpr QLatin1StringView TitleBox{"Text5"};
    static constexpr QLatin1StringView BackgroundColorBox{"cmbBGColor"};
    static constexpr QLatin1StringView BackgroundSwatch{"Label9"};
    static constexpr QLatin1StringView OtherPageButton{"Command4"};
    static constexpr QLatin1StringView ColorPreview{"lblPreviewBkg"};
    static constexpr QLatin1StringView BackgroundImageBox{"Text9"};
    static constexpr QLatin1StringView BrowseImageButton{"Command6"};
    static constexpr QLatin1StringView FixedBackgroundCheck{"Check1"};
    static constexpr QLatin1StringView BackgroundPicture{"Picture1"};
    static constexpr QLatin1StringView BackgroundPreview{"PreviewArea"};
    static constexpr QLatin1StringView LeftMarginBox{"Text12"};
    static constexpr QLatin1StringView TopMarginBox{"Text13"};
    static constexpr QLatin1StringView LeftMarginUpDown{"UpDown1"};
    static constexpr QLatin1StringView TopMarginUpDown{"UpDown2"};
    static constexpr QLatin1StringView MetaTagsButton{"Command3"};
    static constexpr QLatin1StringView FileIcon{"Picture5"};
    static constexpr QLatin1StringView FileNameLabel{"lblPropName"};
    static constexpr QLatin1StringView FileTypeLabel{"lblPropType"};
    static constexpr QLatin1StringView FileSizeLabel{"lblPropSize"};
    static constexpr QLatin1StringView ModifiedLabel{"lblPropModify"};
    static constexpr QLatin1StringView PageTitleLabel{"lblPropTitle"};
    static constexpr QLatin1StringView TotalSizeLabel{"lblPropTotal"};
    static constexpr QLatin1StringView DownloadTimeLabel{"lblProp288"};
    static constexpr QLatin1StringView BottomStrip{"Picture3"};
    static constexpr QLatin1StringView DontShowCheck{"Check2"};
    static constexpr QLatin1StringView OkButton{"Command2"};
    static constexpr QLatin1StringView CancelButton{"Command1"};
    static constexpr QLatin1StringView HelpButton{"Command5"};
    static QString TabPage(int i) { return QStringLiteral("Picture2(%1)").arg(i); }
    static QString ColorBox(int i) { return QStringLiteral("cmbColor(%1)").arg(i); }
    static QString FieldSwatch(int i) { return QStringLiteral("lblSelectColor(%1)").arg(i); }
    static QString PreviewSample(int i) { return QStringLiteral("lblPreviewColor(%1)").arg(i); }

    explicit PagePropertiesDialog(QWidget* parent = nullptr);
    ~PagePropertiesDialog() override;

    // Opens the dialog on the active document; with the text of a BODY tag
    // selected by Edit Tag, its fields are filled again from that tag.
    static void Open(const QVariant& tagText = {});

    // Fills the colour, margin and background fields from a tag's text.
    void FillFromTag(const QString& tagText);

    // Each colour field's markup value (0 background, 1 to 4 the text, link,
    // visited and active link fields).
    QString MarkupValue(int field) const { return markup_[field]; }
    // The BODY attributes the dialog keeps without showing them.
    QString ExtraBodyAttributes() const { return extraBodyAttributes_; }
    // The File Properties tab has been filled in.
    bool FilePropertiesDone() const { return filePropertiesDone_; }

    void setVisible(bool visible) override;

protected:
    void done(int result) override;
    // Ctrl+Tab and Shift+Ctrl+Tab turn the tabs from every control, the
    // buttons below the tabs too.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildTitlePage();
    QWidget* buildColorsPage();
    QWidget* buildBackgroundPage();
    QWidget* buildMarginsPage();
    QWidget* buildMetaPage();
    QWidget* buildFilePage();
    QWidget* buildBottomStrip();
    void showBackgroundColor(const QColor& color);
    void showFieldColor(int index, const QColor& color);
    void setColorFields(const QString& background, const QString& text, const QString& link, const QString& vlink,
                        const QString& alink);
    // The colours, margins and background picture of a BODY tag read into the boxes.
    void showBodyFields(const PageProperties::BodyFields& fields);
    void computeFileProperties();
    // Reads the active document into the fields (the load steps).
    void loadDocument();
    void enterTab(int index);
    void readBackgroundColor();
    void readFieldColor(int index);
    void pickBackgroundColor();
    void pickFieldColor(int index);
    // The colour dialog, opening on the colour of the swatch clicked.
    std::optional<QColor> BGSelectColor(const QColor& start);
    void takeColorsFromOtherPage();
    void acceptProperties();
    void editMetaTags();
    void browseForBackground();

    QTabWidget* pageTabs = nullptr;
    std::array<QWidget*, 6> tabPages{};
    QLineEdit* titleBox = nullptr;
    QComboBox* backgroundColorBox = nullptr;
    ColorSwatch* backgroundSwatch = nullptr;
    std::array<QComboBox*, 4> colorBoxes{};   // text, link, visited link, active link
    std::array<ColorSwatch*, 4> colorSwatches{};
    QPushButton* otherPageButton = nullptr;   // Another Web Page
    QFrame* colorPreview = nullptr;
    std::array<QLabel*, 4> previewSamples{};
    QLineEdit* backgroundImageBox = nullptr;
    QToolButton* browseImageButton = nullptr;
    QCheckBox* fixedBackgroundCheck = nullptr;
    QLabel* backgroundPicture = nullptr;
    QLineEdit* leftMarginBox = nullptr;
    UpDown* leftMarginUpDown = nullptr;
    QLineEdit* topMarginBox = nullptr;
    UpDown* topMarginUpDown = nullptr;
    QPushButton* metaTagsButton = nullptr;   // Specify Meta Tags...
    QLabel* fileIcon = nullptr;
    QLabel* fileNameLabel = nullptr;
    QLabel* fileTypeLabel = nullptr;
    QLabel* fileSizeLabel = nullptr;
    QLabel* modifiedLabel = nullptr;
    QLabel* pageTitleLabel = nullptr;
    QLabel* totalSizeLabel = nullptr;
    QLabel* downloadTimeLabel = nullptr;
    QWidget* bottomStrip = nullptr;
    QCheckBox* dontShowCheck = nullptr;   // don't show this when starting a new document
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    QString tagText_;   // the BODY attributes read, less those the fields show
    QString extraBodyAttributes_;
    bool filePropertiesDone_ = false;
    std::array<QString, 5> markup_;
    bool titleSelected_ = false;
    // The caret and selection before the load selected the BODY tag's
    // attributes, put back when the dialog closes without OK.
    std::unique_ptr<KeptSelection> selectionBefore_;
    bool shown_ = false;
    bool accepted_ = false;
    QWidget* backgroundPreviewArea = nullptr;   // the scroll area round backgroundPicture
};
