#pragma once
// The script tags dialog: an empty script block for a chosen language, at
// the caret, around the selection, or at the end of the page's HEAD.

#include <QDialog>
#include <QLatin1StringView>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class ScriptTagsDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmScriptTags"};
    static constexpr QLatin1StringView LanguageBox{"cmbLanguage"};
    static constexpr QLatin1StringView SourceBox{"txtSrc"};
    static constexpr QLatin1StringView InsertIntoHeadCheck{"chkInsertIntoHead"};
    static constexpr QLatin1StringView RunAtServerCheck{"chkRunAtServer"};

    explicit ScriptTagsDialog(QWidget* parent = nullptr);
    static void Open();

protected:
    // Enter presses no button here; Esc cancels.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enableForLanguage();
    void insertScriptTags();

    QComboBox* languageBox = nullptr;
    QLineEdit* sourceBox = nullptr;
    QCheckBox* insertIntoHeadCheck = nullptr;
    QCheckBox* runAtServerCheck = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
