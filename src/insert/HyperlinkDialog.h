#pragma once
// The hyperlink dialog: writes one A element in place of the active
// document's selection, and on its second tab the page-wide hover effects of
// links (the page's "A:hover", "A:link" and "A:visited" rules).

#include "insert/LinkMarkup.h"

#include <QDialog>
#include <QVariant>

class ColorSwatch;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class HyperlinkDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 501;

    explicit HyperlinkDialog(QWidget* parent = nullptr);
    ~HyperlinkDialog() override;

    // Opens the dialog; with the text of a link that Edit Tag selected as a
    // whole, filled from that link, whose place the new one then takes.
    static void Open(const QVariant& elementText = {});

    QTabWidget* TabStrip1 = nullptr;
    QWidget* Picture1[2] = {};
    // Properties
    QLineEdit* LText1 = nullptr;
    QComboBox* httpsite = nullptr;
    QToolButton* Command1 = nullptr;   // browse for a page
    QToolButton* Command3 = nullptr;   // pick an Internet shortcut
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;       // target frame
    QCheckBox* Check1 = nullptr;       // link to an anchor
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;        // anchor name
    // Special Effects
    QGroupBox* Frame2 = nullptr;
    QLineEdit* txtStatusOver = nullptr;
    QLineEdit* txtToolTip = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkUnderline = nullptr;
    ColorSwatch* lblTextColorPicker = nullptr;
    // Buttons
    QPushButton* LtextOK = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command8 = nullptr;

    void LtextOK_Click();
    void Check1_Click();
    void TabStrip1_Click(int index);
    void Command1_Click();
    void Command3_Click();
    void lblTextColorPicker_Click();

protected:
    void done(int result) override;

private:
    QWidget* buildPropertiesPage();
    QWidget* buildEffectsPage();
    void Form_Load();
    HyperlinkFields fields() const;
    void fillFrom(const HyperlinkFields& fields);
    void focusBox(LinkBox box);

    QString otherAttributes_;   // of the link being edited
};
