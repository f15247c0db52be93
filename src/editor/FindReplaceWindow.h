#pragma once
// The find and replace window: one modeless window above the main window
// that searches the active document (whichever it is at the moment) for the
// Find box's text, up or down, with or without letter case, and replaces one
// hit or all of them. Its Find page hides the replacing controls.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

inline constexpr int kFindReplaceHelpTopic = 340;

class FindReplaceWindow : public QDialog {
    Q_OBJECT
public:
    explicit FindReplaceWindow(QWidget* parent = nullptr);
    ~FindReplaceWindow() override;

    // The one window, made (on the Find page) when there is none, and shown.
    static FindReplaceWindow* Show();
    // The window on screen, or nothing.
    static FindReplaceWindow* Instance();

    // The openers of the Edit menu and the toolbar. Find: the selected text,
    // or the last search text wholly selected, goes into the Find box; an open
    // window keeps its page. Replace: the same, on the Replace page, with the
    // Replace box first when text was selected. Find Next: F3.
    static void mnuSFind_Click();
    static void mnuReplace_Click();
    static void mnuSFindNext_Click();
    // Shows the window with the text in its Find box (all of it selected when asked).
    static FindReplaceWindow* ShowWithText(const QString& text, bool selectAll);

    QTabBar* TabStrip1 = nullptr;
    QLabel* lblFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QLabel* lblReplace = nullptr;
    QLineEdit* txtReplace = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optDirection[2] = {nullptr, nullptr};
    QCheckBox* chkCase = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdReplaceAll = nullptr;
    QPushButton* cmdCancel = nullptr;

    void TabStrip1_Click();
    void txtFind_Change();
    void txtReplace_Change();
    void optDirection_Click(int index);
    void chkCase_Click();
    void cmdFind_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    void cmdCancel_Click();
    // Puts the Replace box first in the tab order (and the focus in it).
    void ReplaceBoxFirst();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void showPage(bool replacePage);
    // The window takes the keys again after a search has worked on the document.
    void takeFocusBack();
    void setTabOrder(bool replaceFirst);
};
