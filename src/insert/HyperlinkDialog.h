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

protected:
    void done(int result) override;

private:
    void insertLink();
    void enableAnchorName();
    void focusTabsFirstBox(int index);
    void browseForPage();
    void pickFavorite();
    void pickTextColor();

    QWidget* buildPropertiesPage();
    QWidget* buildEffectsPage();
    void loadChoices();
    HyperlinkFields fields() const;
    void fillFrom(const HyperlinkFields& fields);
    void focusBox(LinkBox box);

    QString otherAttributes_;   // of the link being edited

    QTabWidget* pageTabs = nullptr;
    QWidget* tabPages[2] = {};
    // Properties
    QLineEdit* linkTextBox = nullptr;
    QComboBox* addressBox = nullptr;
    QToolButton* browseButton = nullptr;   // browse for a page
    QToolButton* favoritesButton = nullptr;   // pick an Internet shortcut
    QGroupBox* advancedGroup = nullptr;
    QComboBox* targetFrameBox = nullptr;
    QCheckBox* anchorCheck = nullptr;   // link to an anchor
    QLabel* anchorNameLabel = nullptr;
    QLineEdit* anchorNameBox = nullptr;
    // Special Effects
    QGroupBox* mouseOverGroup = nullptr;
    QLineEdit* statusOverBox = nullptr;
    QLineEdit* toolTipBox = nullptr;
    QCheckBox* boldCheck = nullptr;
    QCheckBox* underlineCheck = nullptr;
    ColorSwatch* textColorSwatch = nullptr;
    // Buttons
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
