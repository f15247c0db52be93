#pragma once
// The style manager: lists the rules of the active page (its first STYLE
// block) or style sheet (its whole text), shows the selected one, adds,
// edits and removes rules through the style builder, previews them all, and
// on OK writes the changed and removed ones back. Its second page applies a
// class or ID style to the text. Nothing reaches the document before OK.

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class StyleManagerDialog : public QDialog {
    Q_OBJECT
public:
    // Creates PageStyles empty; the destructor releases it.
    explicit StyleManagerDialog(QWidget* parent = nullptr);
    ~StyleManagerDialog() override;

    // 1 manage the styles, 3 apply one.
    void SetCSSmode(int mode);
    // Reads the document's rules and shows the window modally; returns when
    // it closes, or at once when the user declines to add styles.
    void ProcessStyleInformation();
    // Writes the changed rules into the document and deletes the removed ones.
    void UpdateStylesInPage();

    QWidget* lblHeadingBkg = nullptr;
    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QStackedWidget* pages = nullptr;   // the list page or the apply page
    QWidget* picManage = nullptr;
    QLabel* lblStyles = nullptr;
    QListWidget* lstStyles = nullptr;
    QGroupBox* frameDefinition = nullptr;
    QPlainTextEdit* txtDefinition = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp1 = nullptr;
    QWidget* picApplyStyle = nullptr;
    QRadioButton* optApply[3] = {};
    QPushButton* cmdOK2 = nullptr;
    QPushButton* cmdCancel2 = nullptr;
    QPushButton* cmdHelp2 = nullptr;

protected:

private:
    void buildManagePage();
    void buildApplyPage();
    void lstStyles_Click();
    void lstStyles_DblClick();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdApply_Click();
    void cmdPreview_Click();
    void cmdOK_Click();
    void cmdOK2_Click();
    bool askToAddStyles();
};

// Opens the manager over the active document in a mode (1 or 3).
void ShowStyleManager(int mode);
