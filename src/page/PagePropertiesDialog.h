#pragma once
// The "Web Page Properties" dialog: the page's title, the colours, background
// picture and margins of its BODY start tag, its META lines, and facts about
// its file. It reads the active document when it opens (writing a skeleton
// into an empty one first) and writes the title, a new BODY start tag and the
// META lines back on OK.

#include "page/PageColorFields.h"
#include "page/PagePropertiesText.h"

#include <QDialog>
#include <array>

class ColorSwatch;
class QCheckBox;
class QComboBox;
class QFrame;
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
    explicit PagePropertiesDialog(QWidget* parent = nullptr);

    // Opens the dialog on the active document; with the text of a BODY tag
    // selected by Edit Tag, its fields are filled again from that tag.
    static void Open(const QVariant& tagText = {});

    // Reads the active document into the fields (the load steps).
    void Form_Load();
    // Fills the colour, margin and background fields from a tag's text.
    void FillFromTag(const QString& tagText);

    // The fields of the instance.
    QString TagText;
    QString ExtraBodyAttributes;
    bool FilePropertiesDone = false;

    // Controls, named as the program names them.
    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 6> Picture2{};
    QLineEdit* Text5 = nullptr;            // title
    QComboBox* cmbBGColor = nullptr;
    ColorSwatch* Label9 = nullptr;
    std::array<QComboBox*, 4> cmbColor{};   // text, link, visited link, active link
    std::array<ColorSwatch*, 4> lblSelectColor{};
    QPushButton* Command4 = nullptr;       // Another Web Page
    QFrame* lblPreviewBkg = nullptr;
    std::array<QLabel*, 4> lblPreviewColor{};
    QLineEdit* Text9 = nullptr;            // background picture
    QToolButton* Command6 = nullptr;       // browse
    QCheckBox* Check1 = nullptr;           // fixed background
    QLabel* Picture1 = nullptr;            // background preview
    QLineEdit* Text12 = nullptr;           // left margin
    UpDown* UpDown1 = nullptr;
    QLineEdit* Text13 = nullptr;           // top margin
    UpDown* UpDown2 = nullptr;
    QPushButton* Command3 = nullptr;       // Specify Meta Tags...
    QLabel* Picture5 = nullptr;            // file icon
    QLabel* lblPropName = nullptr;
    QLabel* lblPropType = nullptr;
    QLabel* lblPropSize = nullptr;
    QLabel* lblPropModify = nullptr;
    QLabel* lblPropTitle = nullptr;
    QLabel* lblPropTotal = nullptr;
    QLabel* lblProp288 = nullptr;
    QWidget* Picture3 = nullptr;           // the strip at the bottom
    QCheckBox* Check2 = nullptr;           // don't show this when starting a new document
    QPushButton* Command2 = nullptr;       // OK
    QPushButton* Command1 = nullptr;       // Cancel
    QPushButton* Command5 = nullptr;       // Help

    // Each colour field's markup value (0 background, 1 to 4 the cmbColor fields).
    QString MarkupValue(int field) const { return markup_[field]; }

    void TabStrip1_Click(int index);
    void cmbBGColor_Change();
    void cmbColor_Change(int index);
    void Label9_Click();
    void lblSelectColor_Click(int index);
    // The colour dialog, opening on the colour of the swatch clicked.
    std::optional<QColor> BGSelectColor(const QColor& start);
    void Command4_Click();
    void Command2_Click();
    void Command1_Click();
    void Command3_Click();
    void Command6_Click();

    void setVisible(bool visible) override;

protected:
    void done(int result) override;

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

    std::array<QString, 5> markup_;
    bool titleSelected_ = false;
    bool bodySelected_ = false;   // the load selected the BODY tag's attributes
    bool shown_ = false;
    bool accepted_ = false;
    QWidget* backgroundPreview_ = nullptr;   // the scroll area round Picture1
};
