#pragma once
// The style builder: a selector page (an HTML element, or a custom class or
// ID name), four property pages and a preview page. Opened to add a rule to
// the active document (mode 1), to write an inline style at the caret (4), or
// from the style manager to edit the selected style (2) or add one (5).

#include "styles/StyleFields.h"

#include <QDialog>
#include <QLabel>
#include <functional>

class StyleRuleCollection;
class QCheckBox;
class ColorSwatch;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;

class StyleBuilderDialog : public QDialog {
    Q_OBJECT
public:
    explicit StyleBuilderDialog(QWidget* parent = nullptr);

    // The style manager's list, whose selected entry modes 2 and 5 work on.
    void SetStyleList(QListWidget* list) { lstStyles_ = list; }

    void SetCSSmode(int mode);
    QString BuildStyleDefinition(bool formatted) const;
    // Loads the fields from the style selected in the manager's list.
    void FillFormFields(const StyleRuleCollection& styles);
    // Copies the fields into the style of that name in PageStyles.
    void FillObject(const QString& name);
    QString GetStyleName() const;

    // The fields as they stand, and setting the property fields.
    StyleFields Fields() const;
    void SetFields(const StyleFields& fields);

    // Selector page.
    QStackedWidget* pages = nullptr;   // the selector page or the tab strip
    QWidget* picAddCSS = nullptr;
    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QRadioButton* optCSSElementType[2] = {};
    QListWidget* lstHTMLElements = nullptr;
    QLineEdit* txtCSSElementName = nullptr;
    QGroupBox* fraType = nullptr;
    QRadioButton* optCSStype[2] = {};

    // Property pages.
    QTabWidget* TabStrip1 = nullptr;
    QWidget* Picture1[5] = {};
    QComboBox* cmbFont = nullptr;
    QPushButton* cmdMoreFonts = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QComboBox* cmbFontSizeUnits = nullptr;
    QLineEdit* txtFontColor = nullptr;
    ColorSwatch* Label10 = nullptr;
    QComboBox* cmbFontCase = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkSmallCaps = nullptr;
    QCheckBox* chkUnderline[3] = {};
    QComboBox* cmbVertAlign = nullptr;
    QComboBox* cmbHorizAlign = nullptr;
    QLineEdit* txtIndent = nullptr;
    QComboBox* cmbIndentUnits = nullptr;
    QComboBox* cmbLetterSpacing = nullptr;
    QComboBox* cmbLetterSpacingUnits = nullptr;
    QComboBox* cmbLineHeight = nullptr;
    QComboBox* cmbLineHeightUnits = nullptr;
    QLineEdit* txtBGColor = nullptr;
    ColorSwatch* Label14 = nullptr;
    QLineEdit* txtBGImage = nullptr;
    QToolButton* cmdBrowse = nullptr;
    QComboBox* cmbBGImageTile = nullptr;
    QLineEdit* txtWidth = nullptr;
    QComboBox* cmbWidthUnits = nullptr;
    QLineEdit* txtHeight = nullptr;
    QComboBox* cmbHeightUnits = nullptr;
    QLineEdit* txtLeft = nullptr;
    QComboBox* cmbLeftUnits = nullptr;
    QLineEdit* txtTop = nullptr;
    QComboBox* cmbTopUnits = nullptr;
    QComboBox* cmbPosition = nullptr;
    QComboBox* cmbVisibility = nullptr;
    QComboBox* cmbZIndex = nullptr;
    QPushButton* cmdPreview = nullptr;

    // Button bar.
    QWidget* picButtons = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdNextPrevious = nullptr;
    QPushButton* cmdCancel2 = nullptr;
    QPushButton* cmdOK = nullptr;

    // The element names of the selector page's list, sorted without regard to case.
    static const QStringList& HTMLElementNames();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSelectorPage();
    void buildTextStylePage();
    void buildTextLayoutPage();
    void buildBackgroundPage();
    void buildPositioningPage();
    void buildPreviewPage();
    void fillLists();

    void cmdNextPrevious_Click();
    void optCSSElementType_Click(int index);
    void TabStrip1_Click();
    void pickColor(QLineEdit* box, ColorSwatch* swatch);
    void cmdMoreFonts_Click();
    void cmdBrowse_Click();
    void cmdOK_Click();
    void cmdPreview_Click();
    void focusFirstField();

    QListWidget* lstStyles_ = nullptr;
    QWidget* initialFocus_ = nullptr;   // where the focus starts when the dialog shows
    StyleFields loaded_;   // the values kept while their boxes are unchanged
};

// Opens the builder modally in a mode, over the main window; the manager
// passes its list for modes 2 and 5.
void ShowStyleBuilder(int mode, QListWidget* managerList = nullptr);
