#pragma once
// The hyperlink dialog: writes one A element in place of the active
// document's selection, and on its second tab the page-wide hover effects of
// links (the page's "A:hover", "A:link" and "A:visited" rules).

#include "insert/LinkMarkup.h"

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
class QTabWidget;
class QToolButton;

class HyperlinkDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmHyperlink"};
    static constexpr QLatin1StringView PageTabs{"TabStrip1"};
    static constexpr QLatin1StringView LinkTextBox{"LText1"};
    static constexpr QLatin1StringView AddressBox{"httpsite"};
    static constexpr QLatin1StringView BrowseButton{"Command1"};
    static constexpr QLatin1StringView FavoritesButton{"Command3"};
    static constexpr QLatin1StringView AdvancedGroup{"Frame1"};
    static constexpr QLatin1StringView TargetFrameBox{"Combo1"};
    static constexpr QLatin1StringView AnchorCheck{"Check1"};
    static constexpr QLatin1StringView AnchorNameLabel{"Label3"};
    static constexpr QLatin1StringView AnchorNameBox{"Text1"};
    static constexpr QLatin1StringView MouseOverGroup{"Frame2"};
    static constexpr QLatin1StringView StatusOverBox{"txtStatusOver"};
    static constexpr QLatin1StringView ToolTipBox{"txtToolTip"};
    static constexpr QLatin1StringView BoldCheck{"chkBold"};
    static constexpr QLatin1StringView UnderlineCheck{"chkUnderline"};
    static constexpr QLatin1StringView TextColorSwatch{"lblTextColorPicker"};
    static constexpr QLatin1StringView ButtonStrip{"Picture2"};
    static constexpr QLatin1StringView OkButton{"LtextOK"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command8"};
    static QString TabPage(int i) { return QStringLiteral("Picture1(%1)").arg(i); }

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
