#pragma once
// The style builder: a selector page (an HTML element, or a custom class or
// ID name), four property pages and a preview page. Opened to add a rule to
// the active document (mode 1), to write an inline style at the caret (4), or
// from the style manager to edit the selected style (2) or add one (5).

#include "styles/StyleFields.h"

#include <QDialog>
#include <QLabel>
#include <QLatin1StringView>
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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmCSS"};
    static constexpr QLatin1StringView Pages{"pages"};
    static constexpr QLatin1StringView SelectorPage{"picAddCSS"};
    static constexpr QLatin1StringView HeadingBand{"lblHeadingBkg"};
    static constexpr QLatin1StringView HeadingLabel{"lblHeading"};   // named by the heading band
    static constexpr QLatin1StringView HeadingTextLabel{"lblHeadingText"};   // named by the heading band
    static constexpr QLatin1StringView ElementList{"lstHTMLElements"};
    static constexpr QLatin1StringView CustomNameBox{"txtCSSElementName"};
    static constexpr QLatin1StringView CustomTypeGroup{"fraType"};
    static constexpr QLatin1StringView PropertyTabs{"TabStrip1"};
    static constexpr QLatin1StringView FontBox{"cmbFont"};
    static constexpr QLatin1StringView MoreFontsButton{"cmdMoreFonts"};
    static constexpr QLatin1StringView FontSizeBox{"cmbFontSize"};
    static constexpr QLatin1StringView FontSizeUnitsBox{"cmbFontSizeUnits"};
    static constexpr QLatin1StringView FontColorBox{"txtFontColor"};
    static constexpr QLatin1StringView FontColorSwatch{"Label10"};
    static constexpr QLatin1StringView FontCaseBox{"cmbFontCase"};
    static constexpr QLatin1StringView BoldCheck{"chkBold"};
    static constexpr QLatin1StringView ItalicCheck{"chkItalic"};
    static constexpr QLatin1StringView SmallCapsCheck{"chkSmallCaps"};
    static constexpr QLatin1StringView VerticalAlignBox{"cmbVertAlign"};
    static constexpr QLatin1StringView HorizontalAlignBox{"cmbHorizAlign"};
    static constexpr QLatin1StringView IndentBox{"txtIndent"};
    static constexpr QLatin1StringView IndentUnitsBox{"cmbIndentUnits"};
    static constexpr QLatin1StringView LetterSpacingBox{"cmbLetterSpacing"};
    static constexpr QLatin1StringView LetterSpacingUnitsBox{"cmbLetterSpacingUnits"};
    static constexpr QLatin1StringView LineHeightBox{"cmbLineHeight"};
    static constexpr QLatin1StringView LineHeightUnitsBox{"cmbLineHeightUnits"};
    static constexpr QLatin1StringView BackgroundColorBox{"txtBGColor"};
    static constexpr QLatin1StringView BackgroundColorSwatch{"Label14"};
    static constexpr QLatin1StringView BackgroundImageBox{"txtBGImage"};
    static constexpr QLatin1StringView BrowseImageButton{"cmdBrowse"};
    static constexpr QLatin1StringView BackgroundTileBox{"cmbBGImageTile"};
    static constexpr QLatin1StringView WidthBox{"txtWidth"};
    static constexpr QLatin1StringView WidthUnitsBox{"cmbWidthUnits"};
    static constexpr QLatin1StringView HeightBox{"txtHeight"};
    static constexpr QLatin1StringView HeightUnitsBox{"cmbHeightUnits"};
    static constexpr QLatin1StringView LeftBox{"txtLeft"};
    static constexpr QLatin1StringView LeftUnitsBox{"cmbLeftUnits"};
    static constexpr QLatin1StringView TopBox{"txtTop"};
    static constexpr QLatin1StringView TopUnitsBox{"cmbTopUnits"};
    static constexpr QLatin1StringView PositionBox{"cmbPosition"};
    static constexpr QLatin1StringView VisibilityBox{"cmbVisibility"};
    static constexpr QLatin1StringView ZIndexBox{"cmbZIndex"};
    static constexpr QLatin1StringView PreviewButton{"cmdPreview"};
    static constexpr QLatin1StringView ButtonRow{"picButtons"};
    static constexpr QLatin1StringView NextPreviousButton{"cmdNextPrevious"};
    static constexpr QLatin1StringView OkButton{"cmdOK"};   // named by the button row
    static constexpr QLatin1StringView CancelButton{"cmdCancel2"};
    static constexpr QLatin1StringView HelpButton{"cmdHelp"};   // named by the button row
    // 0 HTML element, 1 Custom.
    static QString SelectorKindOption(int i) { return QStringLiteral("optCSSElementType(%1)").arg(i); }
    // 0 Class, 1 ID.
    static QString CustomTypeOption(int i) { return QStringLiteral("optCSStype(%1)").arg(i); }
    // 0 Text Style, 1 Text Layout, 2 Background, 3 Positioning, 4 Preview.
    static QString PropertyPage(int i) { return QStringLiteral("Picture1(%1)").arg(i); }
    // 0 Underline, 1 Overline, 2 Strikethrough.
    static QString DecorationCheck(int i) { return QStringLiteral("chkUnderline(%1)").arg(i); }

    explicit StyleBuilderDialog(QWidget* parent = nullptr);

    // The style manager's list, whose selected entry modes 2 and 5 work on.
    void SetStyleList(QListWidget* list) { managerList = list; }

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

    QListWidget* managerList = nullptr;
    QWidget* initialFocus_ = nullptr;   // where the focus starts when the dialog shows
    StyleFields loaded_;   // the values kept while their boxes are unchanged
};

// Opens the builder modally in a mode, over the main window; the manager
// passes its list for modes 2 and 5.
void ShowStyleBuilder(int mode, QListWidget* managerList = nullptr);
