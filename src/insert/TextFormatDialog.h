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

    QComboBox* Combo3 = nullptr;      // face
    QPushButton* Command1 = nullptr;  // more fonts
    QComboBox* Combo1 = nullptr;      // size
    QLineEdit* Text1 = nullptr;       // colour
    ColorSwatch* Label3 = nullptr;    // colour swatch
    QComboBox* Combo2 = nullptr;      // position
    QCheckBox* Check1 = nullptr;      // bold
    QCheckBox* Check2 = nullptr;      // italic
    QCheckBox* Check3 = nullptr;      // underline
    QCheckBox* Check4 = nullptr;      // strikethrough
    QCheckBox* Check5 = nullptr;      // typewriter
    QCheckBox* Check7 = nullptr;      // CODE
    QCheckBox* Check9 = nullptr;      // EM
    QCheckBox* Check10 = nullptr;     // KBD
    QCheckBox* Check12 = nullptr;     // SAMP
    QCheckBox* Check13 = nullptr;     // STRONG
    QCheckBox* Check14 = nullptr;     // VAR
    QGroupBox* Frame3 = nullptr;
    QLabel* Label6 = nullptr;         // the example
    QPushButton* Command3 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel
    QPushButton* Command5 = nullptr;  // Help

    void Combo1_Change();
    void Combo3_Change();
    void Combo3_Click(int index);
    void Command1_Click();
    void Label3_Click();
    void Command3_Click();

    TextFormatFields fields() const;

protected:
    void done(int result) override;

private:
    void setFaceText(const QString& face);
    void fillFrom(const TextFormatFields& fields);
    void setExampleFont(const QFont& font);

    bool editingTag_ = false;
    QString otherAttributes_;
};
