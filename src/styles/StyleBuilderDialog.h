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
    void SetStyleList(QListWidget* list) { managerList_ = list; }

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

    void turnPage();
    void chooseSelectorKind(int index);
    void pickColor(QLineEdit* box, ColorSwatch* swatch);
    void chooseFont();
    void browseForImage();
    void acceptStyle();
    void previewStyle();
    void focusFirstField();

    // Selector page.
    QStackedWidget* pages = nullptr;   // the selector page or the tab strip
    QWidget* selectorPage = nullptr;
    QLabel* headingLabel = nullptr;
    QLabel* headingTextLabel = nullptr;
    QRadioButton* selectorKindOptions[2] = {};
    QListWidget* elementList = nullptr;
    QLineEdit* customNameBox = nullptr;
    QGroupBox* customTypeGroup = nullptr;
    QRadioButton* customTypeOptions[2] = {};

    // Property pages.
    QTabWidget* propertyTabs = nullptr;
    QWidget* propertyPages[5] = {};
    QComboBox* fontBox = nullptr;
    QPushButton* moreFontsButton = nullptr;
    QComboBox* fontSizeBox = nullptr;
    QComboBox* fontSizeUnitsBox = nullptr;
    QLineEdit* fontColorBox = nullptr;
    ColorSwatch* fontColorSwatch = nullptr;
    QComboBox* fontCaseBox = nullptr;
    QCheckBox* boldCheck = nullptr;
    QCheckBox* italicCheck = nullptr;
    QCheckBox* smallCapsCheck = nullptr;
    QCheckBox* decorationChecks[3] = {};
    QComboBox* verticalAlignBox = nullptr;
    QComboBox* horizontalAlignBox = nullptr;
    QLineEdit* indentBox = nullptr;
    QComboBox* indentUnitsBox = nullptr;
    QComboBox* letterSpacingBox = nullptr;
    QComboBox* letterSpacingUnitsBox = nullptr;
    QComboBox* lineHeightBox = nullptr;
    QComboBox* lineHeightUnitsBox = nullptr;
    QLineEdit* backgroundColorBox = nullptr;
    ColorSwatch* backgroundColorSwatch = nullptr;
    QLineEdit* backgroundImageBox = nullptr;
    QToolButton* browseImageButton = nullptr;
    QComboBox* backgroundTileBox = nullptr;
    QLineEdit* widthBox = nullptr;
    QComboBox* widthUnitsBox = nullptr;
    QLineEdit* heightBox = nullptr;
    QComboBox* heightUnitsBox = nullptr;
    QLineEdit* leftBox = nullptr;
    QComboBox* leftUnitsBox = nullptr;
    QLineEdit* topBox = nullptr;
    QComboBox* topUnitsBox = nullptr;
    QComboBox* positionBox = nullptr;
    QComboBox* visibilityBox = nullptr;
    QComboBox* zIndexBox = nullptr;
    QPushButton* previewButton = nullptr;

    // Button bar.
    QWidget* buttonRow = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* nextPreviousButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;

    QListWidget* managerList_ = nullptr;
    QWidget* initialFocus_ = nullptr;   // where the focus starts when the dialog shows
    StyleFields loaded_;   // the values kept while their boxes are unchanged
};

// Opens the builder modally in a mode, over the main window; the manager
// passes its list for modes 2 and 5.
void ShowStyleBuilder(int mode, QListWidget* managerList = nullptr);
