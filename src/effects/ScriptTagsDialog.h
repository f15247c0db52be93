#pragma once
// The script tags dialog: an empty script block for a chosen language, at
// the caret, around the selection, or at the end of the page's HEAD.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class ScriptTagsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScriptTagsDialog(QWidget* parent = nullptr);
    static void Open();

protected:
    // Enter presses no button here; Esc cancels.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enableForLanguage();
    void insertScriptTags();

    QComboBox* cmbLanguage = nullptr;
    QLineEdit* txtSrc = nullptr;
    QCheckBox* chkInsertIntoHead = nullptr;
    QCheckBox* chkRunAtServer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};
