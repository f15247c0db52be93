#pragma once
// The text format dialog: wraps the selection in a FONT tag (face, size,
// colour), style tags and a subscript or superscript tag, with an example
// that previews face, size, colour and four of the styles. Through Edit Tag
// it rewrites a FONT start tag.

#include "insert/TextFormatMarkup.h"

#include <QDialog>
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
    QLineEdit* colorBox = nullptr;   // colour
    ColorSwatch* colorSwatch = nullptr;   // colour swatch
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
