#pragma once
// The offer to save an untitled document before something with a path
// relative to its folder (a link, an image, a sound) is inserted into it.

#include <QDialog>

class QCheckBox;
class QLabel;

class Save_warning : public QDialog {
    Q_OBJECT
public:
    explicit Save_warning(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QCheckBox* Check1 = nullptr;
    void Command1_Click();   // Yes: Save As, then close
    void Command2_Click();   // No

protected:
    void done(int result) override;
};

// Shows the dialog when the setting allows it and the active document is
// untitled; the caller goes on with its insertion whatever happened.
void SaveWarningCheck();
