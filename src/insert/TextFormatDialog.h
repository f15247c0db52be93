#pragma once
// The text format dialog: wraps the selection in a FONT tag (face, size,
// colour), style tags and a subscript or superscript tag, with an example
// that previews face, size, colour and four of the styles. Through Edit Tag
// it rewrites a FONT start tag.

#include "insert/TextFormatMarkup.h"

#include <QDialog>
#include <QLatin1StringView>
#include <QVariant>

class ColorSwatch;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TextFormatDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"FormatChar"};
    static constexpr QLatin1StringView FaceBox{"Combo3"};
    static constexpr QLatin1StringView MoreFontsButton{"Command1"};
    static constexpr QLatin1StringView SizeBox{"Combo1"};
    static constexpr QLatin1StringView TextColorBox{"Text1"};
    static constexpr QLatin1StringView TextColorSwatch{"Label3"};
    static constexpr QLatin1StringView PositionBox{"Combo2"};
    static constexpr QLatin1StringView PhysicalStylesGroup{"Frame1"};
    static constexpr QLatin1StringView BoldCheck{"Check1"};
    static constexpr QLatin1StringView ItalicCheck{"Check2"};
    static constexpr QLatin1StringView UnderlineCheck{"Check3"};
    static constexpr QLatin1StringView StrikethroughCheck{"Check4"};
    static constexpr QLatin1StringView TypewriterCheck{"Check5"};
    static constexpr QLatin1StringView LogicalStylesGroup{"Frame2"};
    static constexpr QLatin1StringView CodeCheck{"Check7"};
    static constexpr QLatin1StringView EmphasisCheck{"Check9"};
    static constexpr QLatin1StringView KeyboardCheck{"Check10"};
    static constexpr QLatin1StringView SampleCheck{"Check12"};
    static constexpr QLatin1StringView StrongCheck{"Check13"};
    static constexpr QLatin1StringView VariableCheck{"Check14"};
    static constexpr QLatin1StringView ExampleGroup{"Frame3"};
    static constexpr QLatin1StringView ExampleLabel{"Label6"};
    static constexpr QLatin1StringView OkButton{"Command3"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command5"};

    static constexpr int kHelpTopic = 10;

    explicit TextFormatDialog(QWidget* parent = nullptr);
    // Opens the dialog; with the text of a FONT tag that Edit Tag selected,
    // filled from it, and OK then rewrites that start tag.
    static void Open(const QVariant& tagText = {});

    TextFormatFields fields() const;

protected:
    void done(int result) override;

private:
    void showSizeInExample();
    void showTypedFaceInExample();
    void showPickedFaceInExample(int index);
    void chooseMoreFonts();
    void pickTextColor();
    void applyFormat();

    void setFaceText(const QString& face);
    void fillFrom(const TextFormatFields& fields);
    void setExampleFont(const QFont& font);

    bool editingTag_ = false;
    QString otherAttributes_;

    QComboBox* faceBox = nullptr;
    QPushButton* moreFontsButton = nullptr;
    QComboBox* sizeBox = nullptr;
    QLineEdit* textColorBox = nullptr;   // colour
    ColorSwatch* textColorSwatch = nullptr;   // colour swatch
    QComboBox* positionBox = nullptr;
    QCheckBox* boldCheck = nullptr;
    QCheckBox* italicCheck = nullptr;
    QCheckBox* underlineCheck = nullptr;
    QCheckBox* strikethroughCheck = nullptr;
    QCheckBox* typewriterCheck = nullptr;
    QCheckBox* codeCheck = nullptr;
    QCheckBox* emphasisCheck = nullptr;
    QCheckBox* keyboardCheck = nullptr;   // KBD
    QCheckBox* sampleCheck = nullptr;
    QCheckBox* strongCheck = nullptr;
    QCheckBox* variableCheck = nullptr;
    QGroupBox* exampleGroup = nullptr;
    QLabel* exampleLabel = nullptr;   // the example
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
