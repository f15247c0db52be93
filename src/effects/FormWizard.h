#pragma once
// The form field window. As the Form Wizard it asks for the form's name,
// method and action (or the program's mail script), then lets the user add
// fields of eleven kinds from a palette and writes the whole form at the
// caret. As "Insert Form Field" it shows only the attribute page of one field
// type and inserts that one field.

#include "effects/FormMarkup.h"

#include <QDialog>
#include <array>

class PictureLabelButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class FormWizard : public QDialog {
    Q_OBJECT
public:
    explicit FormWizard(QWidget* parent = nullptr);

    // Opens the window modally: with no field type as the Form Wizard, with a
    // type from 0 to 10 (or the key of a shortcut-bar "Forms" item) as the
    // dialog for that one field.
    static void Open(const QVariant& fieldType = {});

    // Single-field mode for the type, as the shortcut bar prepares it.
    void PrepareSingleField(int type);

    // The form step.
    QWidget* Picture1 = nullptr;
    QLineEdit* txtFormName = nullptr;
    QRadioButton* Option3 = nullptr;   // GET
    QRadioButton* Option4 = nullptr;   // POST
    QLineEdit* Text2 = nullptr;        // action
    QCheckBox* Check4 = nullptr;       // the mail script
    QLabel* Label17 = nullptr;
    QLineEdit* Text7 = nullptr;        // e-mail address
    QLabel* lblOptional1 = nullptr;
    QLabel* lblOptional2 = nullptr;
    QLabel* lblOptional3 = nullptr;
    QPushButton* Command4 = nullptr;   // Next
    QPushButton* cmdCancel1 = nullptr;
    QPushButton* cmdHelp1 = nullptr;

    // The palette and the field page.
    QWidget* Picture4 = nullptr;
    std::array<PictureLabelButton*, 11> Pellwick1{};
    QWidget* Picture2 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblFieldLabel = nullptr;
    QLineEdit* txtFieldLabel = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblValue = nullptr;
    QLineEdit* txtValue = nullptr;
    QCheckBox* chkMultiple = nullptr;
    QLabel* lblSize = nullptr;
    QLineEdit* txtSize = nullptr;
    QLabel* lblMaxLength = nullptr;
    QLineEdit* txtMaxlength = nullptr;
    QLabel* lblChecked = nullptr;
    QCheckBox* CheckedVal = nullptr;
    QLabel* lblSource = nullptr;
    QLineEdit* txtSrc = nullptr;
    QLabel* lblRows = nullptr;
    QLineEdit* txtRows = nullptr;
    QLabel* lblColumns = nullptr;
    QLineEdit* txtColumns = nullptr;
    std::array<QLabel*, 5> lblRequired{};
    std::array<QLabel*, 6> lblOptional{};
    QPushButton* cmdInsertFormField = nullptr;
    QPushButton* cmdInsertMenuItem = nullptr;
    QPushButton* cmdDropdownDone = nullptr;
    QPushButton* cmdDone = nullptr;
    QPushButton* cmdCancel2 = nullptr;
    QPushButton* cmdHelp2 = nullptr;

    QString FormCode;
    int FieldType = 0;

    // Resets the attribute page and arranges it for the field type.
    void SelectFieldType(int index);
    // Ends the hover look of every palette button.
    void PellwickMouseOut();

    void Option3_Click();
    void Option4_Click();
    void Check4_Click();
    void Command4_Click();
    void cmdDone_Click();
    void Pellwick1_Click(int index);
    void Pellwick1_Hover(int index);
    void cmdInsertFormField_Click();
    void cmdInsertMenuItem_Click();
    void cmdDropdownDone_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFormStep();
    QWidget* buildPalette();
    QWidget* buildFieldPage();
    void Form_Load();
    void resetPage();
    // Shows the rows and markers of a field type on the cleared page.
    void arrangeRows(int index);
    // The width the palette and the field page take for the widest field type.
    int fieldAreaWidth();
    void methodChosen();
    void applyHints(const QList<FormMarkup::Hint>& hints);
    QWidget* hintBox(FormMarkup::HintBox box) const;
    void deliverToDocument(const QString& text);
    void closeToDocument();

    bool singleField_ = false;
    QWidget* fieldArea_ = nullptr;
};
