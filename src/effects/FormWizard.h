#pragma once
// The form field window. As the Form Wizard it asks for the form's name,
// method and action (or the program's mail script), then lets the user add
// fields of eleven kinds from a palette and writes the whole form at the
// caret. As "Insert Form Field" it shows only the attribute page of one field
// type and inserts that one field.

#include "effects/FormMarkup.h"

#include <QDialog>
#include <QLatin1StringView>
#include <QString>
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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"FormElement"};
    static constexpr QLatin1StringView FormStepPage{"Picture1"};
    static constexpr QLatin1StringView PropertiesFrame{"Frame2"};
    static constexpr QLatin1StringView FormNameLabel{"Label16"};
    static constexpr QLatin1StringView FormNameBox{"txtFormName"};
    static constexpr QLatin1StringView FormNameOptionalLabel{"lblOptional1"};
    static constexpr QLatin1StringView MethodLabel{"Label13"};
    static constexpr QLatin1StringView GetOption{"Option3"};
    static constexpr QLatin1StringView PostOption{"Option4"};
    static constexpr QLatin1StringView ActionLabel{"Label18"};
    static constexpr QLatin1StringView ActionBox{"Text2"};
    static constexpr QLatin1StringView ActionOptionalLabel{"lblOptional2"};
    static constexpr QLatin1StringView EmailLabel{"Label17"};
    static constexpr QLatin1StringView EmailBox{"Text7"};
    static constexpr QLatin1StringView EmailOptionalLabel{"lblOptional3"};
    static constexpr QLatin1StringView MailFrame{"Frame1"};
    static constexpr QLatin1StringView MailScriptCheck{"Check4"};
    static constexpr QLatin1StringView MailScriptLabel{"lblCheck4"};   // the program finds it by its name
    static constexpr QLatin1StringView NextButton{"Command4"};
    static constexpr QLatin1StringView FormStepCancelButton{"cmdCancel1"};
    static constexpr QLatin1StringView FormStepHelpButton{"cmdHelp1"};
    static constexpr QLatin1StringView PalettePanel{"Picture4"};
    static constexpr QLatin1StringView PaletteLabel{"lblPalette"};
    static constexpr QLatin1StringView FieldPage{"Picture2"};
    static constexpr QLatin1StringView TitleLabel{"lblTitle"};
    static constexpr QLatin1StringView FieldLabelLabel{"lblFieldLabel"};
    static constexpr QLatin1StringView FieldLabelBox{"txtFieldLabel"};
    static constexpr QLatin1StringView AttributesGroup{"Frame3"};
    static constexpr QLatin1StringView NameLabel{"lblName"};
    static constexpr QLatin1StringView NameBox{"txtName"};
    static constexpr QLatin1StringView ValueLabel{"lblValue"};
    static constexpr QLatin1StringView ValueBox{"txtValue"};
    static constexpr QLatin1StringView MultipleCheck{"chkMultiple"};
    static constexpr QLatin1StringView SizeLabel{"lblSize"};
    static constexpr QLatin1StringView SizeBox{"txtSize"};
    static constexpr QLatin1StringView MaxLengthLabel{"lblMaxLength"};
    static constexpr QLatin1StringView MaxLengthBox{"txtMaxlength"};
    static constexpr QLatin1StringView CheckedLabel{"lblChecked"};
    static constexpr QLatin1StringView CheckedCheck{"CheckedVal"};
    static constexpr QLatin1StringView SourceLabel{"lblSource"};
    static constexpr QLatin1StringView SourceBox{"txtSrc"};
    static constexpr QLatin1StringView RowsLabel{"lblRows"};
    static constexpr QLatin1StringView RowsBox{"txtRows"};
    static constexpr QLatin1StringView ColumnsLabel{"lblColumns"};
    static constexpr QLatin1StringView ColumnsBox{"txtColumns"};
    static constexpr QLatin1StringView InsertFieldButton{"cmdInsertFormField"};
    static constexpr QLatin1StringView InsertMenuItemButton{"cmdInsertMenuItem"};
    static constexpr QLatin1StringView DropdownDoneButton{"cmdDropdownDone"};
    static constexpr QLatin1StringView DoneButton{"cmdDone"};
    static constexpr QLatin1StringView FieldPageCancelButton{"cmdCancel2"};
    static constexpr QLatin1StringView FieldPageHelpButton{"cmdHelp2"};
    // The palette's buttons, one per field type from 0.
    static QString FieldTypeButton(int i) { return QStringLiteral("Pellwick1(%1)").arg(i); }
    // The red "Required" markers, from 0.
    static QString RequiredLabel(int i) { return QStringLiteral("lblRequired(%1)").arg(i); }
    // The blue "Optional" markers, from 0.
    static QString OptionalLabel(int i) { return QStringLiteral("lblOptional(%1)").arg(i); }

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
    QLineEdit* formNameBox = nullptr;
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
    QLabel* titleLabel = nullptr;
    QLabel* fieldLabelLabel = nullptr;
    QLineEdit* fieldLabelBox = nullptr;
    QGroupBox* attributesGroup = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameBox = nullptr;
    QLabel* valueLabel = nullptr;
    QLineEdit* valueBox = nullptr;
    QCheckBox* multipleCheck = nullptr;
    QLabel* sizeLabel = nullptr;
    QLineEdit* sizeBox = nullptr;
    QLabel* maxLengthLabel = nullptr;
    QLineEdit* maxLengthBox = nullptr;
    QLabel* checkedLabel = nullptr;
    QCheckBox* checkedCheck = nullptr;
    QLabel* sourceLabel = nullptr;
    QLineEdit* sourceBox = nullptr;
    QLabel* rowsLabel = nullptr;
    QLineEdit* rowsBox = nullptr;
    QLabel* columnsLabel = nullptr;
    QLineEdit* columnsBox = nullptr;
    std::array<QLabel*, 5> requiredLabels{};
    std::array<QLabel*, 6> optionalLabels{};
    QPushButton* insertFieldButton = nullptr;
    QPushButton* insertMenuItemButton = nullptr;
    QPushButton* dropdownDoneButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* fieldPageCancelButton = nullptr;
    QPushButton* fieldPageHelpButton = nullptr;
    QWidget* fieldArea = nullptr;

    QString formCode_;
    int fieldType_ = 0;
    bool singleField_ = false;
};
