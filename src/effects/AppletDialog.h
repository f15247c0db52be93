#pragma once
// The Java applet dialog: the class file, alternative text, code base and
// parameter lines on one tab, the size, spacing and alignment (with a preview)
// on the other. OK inserts the APPLET element into the page's body, or, for a
// tag opened through Edit Tag, rewrites the start tag.

#include "effects/AppletMarkup.h"

#include <QDialog>
#include <QPointer>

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

    QTabWidget* TabStrip1 = nullptr;
    QLineEdit* Text1 = nullptr;   // class file
    QPushButton* btnBrowse = nullptr;
    QLineEdit* Text4 = nullptr;   // alternative text
    QLineEdit* Text5 = nullptr;   // code base
    QListWidget* List1 = nullptr;
    QPushButton* Command4 = nullptr;   // Insert...
    QLineEdit* Text3 = nullptr;   // width
    QLineEdit* Text2 = nullptr;   // height
    QLineEdit* Text7 = nullptr;   // horizontal space
    QLineEdit* Text6 = nullptr;   // vertical space
    UpDown* UpDown1 = nullptr;
    UpDown* UpDown2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* Command1 = nullptr;   // OK
    QPushButton* Command2 = nullptr;   // Cancel
    QPushButton* Command3 = nullptr;   // Help
    QString AlignAttribute;

    void TabStrip1_Click(int index);
    void btnBrowse_Click();
    void Combo1_Click();
    void Command4_Click();
    void List1_DblClick();
    void Command1_Click();

protected:
    void done(int result) override;

private:
    QWidget* buildPropertiesPage();
    QWidget* buildLayoutPage();

    bool editingTag_ = false;
    QString keptAlign_;
    QString otherAttributes_;
    AlignPreviewFrame* preview_ = nullptr;
    QLabel* legendRed_ = nullptr;
    QLabel* legendBlue_ = nullptr;
    static QPointer<AppletDialog> current_;
};
