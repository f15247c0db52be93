#pragma once
// The find and replace window: one modeless window above the main window
// that searches the active document (whichever it is at the moment) for the
// Find box's text, up or down, with or without letter case, and replaces one
// hit or all of them. Its Find page hides the replacing controls.

#include <QDialog>
#include <QLatin1StringView>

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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmFindReplace"};
    static constexpr QLatin1StringView PageTabs{"TabStrip1"};
    static constexpr QLatin1StringView FindLabel{"lblFind"};
    static constexpr QLatin1StringView FindBox{"txtFind"};
    static constexpr QLatin1StringView ReplaceLabel{"lblReplace"};
    static constexpr QLatin1StringView ReplaceBox{"txtReplace"};
    static constexpr QLatin1StringView DirectionGroup{"Frame1"};
    static constexpr QLatin1StringView MatchCaseCheck{"chkCase"};
    static constexpr QLatin1StringView FindNextButton{"cmdFind"};
    static constexpr QLatin1StringView ReplaceButton{"cmdReplace"};
    static constexpr QLatin1StringView ReplaceAllButton{"cmdReplaceAll"};
    static constexpr QLatin1StringView CancelButton{"cmdCancel"};
    static QString DirectionOption(int i) { return QStringLiteral("optDirection(%1)").arg(i); }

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
    static void OpenFind();
    static void OpenReplace();
    static void FindNextOrOpen();
    // Shows the window with the text in its Find box (all of it selected when asked).
    static FindReplaceWindow* ShowWithText(const QString& text, bool selectAll);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A fresh window: the Find page, down, letter case ignored, the buttons off.
    void startFresh();
    void showPage(bool replacePage);
    // The tab strip: shows the page of the chosen tab, the focus in the Find box.
    void showChosenPage();
    // The buttons follow the boxes: off while the Find box is empty.
    void enableForFindText();
    void enableForReplaceText();
    void chooseDirection(int index);
    void chooseMatchCase();
    void findNext();
    void replaceHit();
    void replaceAll();
    // Cancel and Esc: the search text and letter case stay for Find Next, and the window closes.
    void keepSearchAndClose();
    // Puts the Replace box first in the tab order (and the focus in it).
    void putReplaceBoxFirst();
    // The window takes the keys again after a search has worked on the document.
    void takeFocusBack();
    void setTabOrder(bool replaceFirst);

    QTabBar* pageTabs = nullptr;
    QLabel* findLabel = nullptr;
    QLineEdit* findBox = nullptr;
    QLabel* replaceLabel = nullptr;
    QLineEdit* replaceBox = nullptr;
    QGroupBox* directionGroup = nullptr;
    QRadioButton* directionOptions[2] = {nullptr, nullptr};   // Up, Down
    QCheckBox* matchCaseCheck = nullptr;
    QPushButton* findNextButton = nullptr;
    QPushButton* replaceButton = nullptr;
    QPushButton* replaceAllButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
