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

    // The field type chosen last (0 to 10).
    int CurrentFieldType() const { return fieldType_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Resets the attribute page and arranges it for the field type.
    void selectFieldType(int index);
    // Ends the hover look of every palette button.
    void clearHovers();

    void chooseMethod();
    void toggleMailScript();
    void goToFields();
    void finishForm();
    void chooseFieldType(int index);
    void clearOtherHovers(int index);
    void insertField();
    void insertMenuItem();
    void finishDropdown();

    QWidget* buildFormStep();
    QWidget* buildPalette();
    QWidget* buildFieldPage();
    void setUpFormStep();
    void resetPage();
    // Shows the rows and markers of a field type on the cleared page.
    void arrangeRows(int index);
    // The width the palette and the field page take for the widest field type.
    int fieldAreaWidth();
    void applyHints(const QList<FormMarkup::Hint>& hints);
    QWidget* hintBox(FormMarkup::HintBox box) const;
    void deliverToDocument(const QString& text);
    void closeToDocument();

    // The form step.
    QWidget* formStepPage = nullptr;
    QLineEdit* txtFormName = nullptr;
    QRadioButton* getOption = nullptr;
    QRadioButton* postOption = nullptr;
    QLineEdit* actionBox = nullptr;
    QCheckBox* mailScriptCheck = nullptr;
    QLabel* emailLabel = nullptr;
    QLineEdit* emailBox = nullptr;
    QLabel* formNameOptionalLabel = nullptr;
    QLabel* actionOptionalLabel = nullptr;
    QLabel* emailOptionalLabel = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* formStepCancelButton = nullptr;
    QPushButton* formStepHelpButton = nullptr;

    // The palette and the field page.
    QWidget* palettePanel = nullptr;
    std::array<PictureLabelButton*, 11> fieldTypeButtons{};
    QWidget* fieldPage = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblFieldLabel = nullptr;
    QLineEdit* txtFieldLabel = nullptr;
    QGroupBox* attributesGroup = nullptr;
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
    QCheckBox* checkedCheck = nullptr;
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
    QPushButton* fieldPageCancelButton = nullptr;
    QPushButton* fieldPageHelpButton = nullptr;
    QWidget* fieldArea_ = nullptr;

    QString formCode_;
    int fieldType_ = 0;
    bool singleField_ = false;
};
