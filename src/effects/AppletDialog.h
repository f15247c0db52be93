#pragma once
// The Java applet dialog: the class file, alternative text, code base and
// parameter lines on one tab, the size, spacing and alignment (with a preview)
// on the other. OK inserts the APPLET element into the page's body, or, for a
// tag opened through Edit Tag, rewrites the start tag.

#include "effects/AppletMarkup.h"

#include <QDialog>
#include <QLatin1StringView>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class UpDown;
class AlignPreviewFrame;

class AppletDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Applet"};
    static constexpr QLatin1StringView PageTabs{"TabStrip1"};
    static constexpr QLatin1StringView ClassFileBox{"Text1"};
    static constexpr QLatin1StringView BrowseButton{"btnBrowse"};
    static constexpr QLatin1StringView AltTextBox{"Text4"};
    static constexpr QLatin1StringView CodeBaseBox{"Text5"};
    static constexpr QLatin1StringView ParametersFrame{"Frame1"};
    static constexpr QLatin1StringView ParameterList{"List1"};
    static constexpr QLatin1StringView InsertParameterButton{"Command4"};
    static constexpr QLatin1StringView LayoutFrame{"Frame2"};
    static constexpr QLatin1StringView WidthBox{"Text3"};
    static constexpr QLatin1StringView HeightBox{"Text2"};
    static constexpr QLatin1StringView HspaceBox{"Text7"};
    static constexpr QLatin1StringView VspaceBox{"Text6"};
    static constexpr QLatin1StringView HspaceUpDown{"UpDown1"};
    static constexpr QLatin1StringView VspaceUpDown{"UpDown2"};
    static constexpr QLatin1StringView AlignBox{"Combo1"};
    static constexpr QLatin1StringView PreviewFrame{"Frame3"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command3"};
    // The properties page (0) and the layout page (1).
    static QString Page(int i) { return QStringLiteral("Picture1(%1)").arg(i); }

    explicit AppletDialog(QWidget* parent = nullptr);
    ~AppletDialog() override;

    // The dialog while it is open (its parameter dialog writes into its list).
    static AppletDialog* Current();
    // Opens the dialog empty, or, with the text of an APPLET tag selected in
    // the document for Edit Tag, filled from that tag.
    static void Open(const QVariant& tagText = {});

    // Fills the boxes from an APPLET tag's attributes.
    void FillFromTag(const QString& tagText);
    // Chooses the alignment item of that text (letter case ignored).
    void SetAlignText(const QString& value);
    // Puts a PARAM line into the parameter list in place of the selected
    // line, or after the last one.
    void PutParameter(const QString& line);

protected:
    void done(int result) override;

private:
    void focusTabsFirstBox(int index);
    void browseForClassFile();
    void takeAlign();
    void openParameterDialog();
    void insertApplet();

    QWidget* buildPropertiesPage();
    QWidget* buildLayoutPage();

    bool editingTag_ = false;
    QString keptAlign_;
    QString otherAttributes_;
    AlignPreviewFrame* alignPreviewFrame = nullptr;
    QLabel* redLegendLabel = nullptr;
    QLabel* blueLegendLabel = nullptr;
    static QPointer<AppletDialog> current_;

    QTabWidget* pageTabs = nullptr;
    QLineEdit* classFileBox = nullptr;
    QPushButton* browseButton = nullptr;
    QLineEdit* altTextBox = nullptr;   // alternative text
    QLineEdit* codeBaseBox = nullptr;
    QListWidget* parameterList = nullptr;
    QPushButton* insertParameterButton = nullptr;
    QLineEdit* widthBox = nullptr;
    QLineEdit* heightBox = nullptr;
    QLineEdit* hspaceBox = nullptr;   // horizontal space
    QLineEdit* vspaceBox = nullptr;   // vertical space
    UpDown* hspaceUpDown = nullptr;
    UpDown* vspaceUpDown = nullptr;
    QComboBox* alignBox = nullptr;
    QLabel* alignExplanationLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QString alignAttribute_;
};
