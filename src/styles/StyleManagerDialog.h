#pragma once
// The style manager: lists the rules of the active page (its first STYLE
// block) or style sheet (its whole text), shows the selected one, adds,
// edits and removes rules through the style builder, previews them all, and
// on OK writes the changed and removed ones back. Its second page applies a
// class or ID style to the text. Nothing reaches the document before OK.

#include <QDialog>
#include <QLatin1StringView>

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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmCSSManager"};
    static constexpr QLatin1StringView HeadingBand{"lblHeadingBkg"};
    static constexpr QLatin1StringView HeadingLabel{"lblHeading"};   // named by the heading band
    static constexpr QLatin1StringView HeadingTextLabel{"lblHeadingText"};   // named by the heading band
    static constexpr QLatin1StringView Pages{"pages"};
    static constexpr QLatin1StringView ManagePage{"picManage"};
    static constexpr QLatin1StringView StyleList{"lstStyles"};
    static constexpr QLatin1StringView StylesLabel{"lblStyles"};
    static constexpr QLatin1StringView DefinitionGroup{"frameDefinition"};
    static constexpr QLatin1StringView DefinitionBox{"txtDefinition"};
    static constexpr QLatin1StringView AddButton{"cmdAdd"};
    static constexpr QLatin1StringView EditButton{"cmdEdit"};
    static constexpr QLatin1StringView RemoveButton{"cmdRemove"};
    static constexpr QLatin1StringView ApplyButton{"cmdApply"};
    static constexpr QLatin1StringView PreviewButton{"cmdPreview"};
    static constexpr QLatin1StringView OkButton{"cmdOK"};   // named by the button row
    static constexpr QLatin1StringView CancelButton{"cmdCancel"};   // named by the button row
    static constexpr QLatin1StringView HelpButton{"cmdHelp1"};
    static constexpr QLatin1StringView ApplyPage{"picApplyStyle"};
    static constexpr QLatin1StringView ApplyOkButton{"cmdOK2"};
    static constexpr QLatin1StringView ApplyCancelButton{"cmdCancel2"};
    static constexpr QLatin1StringView ApplyHelpButton{"cmdHelp2"};
    // 0 SPAN tags, 1 DIV tags, 2 at the caret.
    static QString ApplyOption(int i) { return QStringLiteral("optApply(%1)").arg(i); }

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

private:
    void buildManagePage();
    void buildApplyPage();
    void showSelectedStyle();
    void editOnDoubleClick();
    void addStyle();
    void editStyle();
    void removeStyle();
    void showApplyPage();
    void previewStyles();
    void acceptChanges();
    void applyStyle();
    bool askToAddStyles();

    QWidget* headingBand = nullptr;
    QLabel* headingLabel = nullptr;
    QLabel* headingTextLabel = nullptr;
    QStackedWidget* pages = nullptr;   // the list page or the apply page
    QWidget* managePage = nullptr;
    QLabel* stylesLabel = nullptr;
    QListWidget* styleList = nullptr;
    QGroupBox* definitionGroup = nullptr;
    QPlainTextEdit* definitionBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QWidget* applyPage = nullptr;
    QRadioButton* applyOptions[3] = {};
    QPushButton* applyOkButton = nullptr;
    QPushButton* applyCancelButton = nullptr;
    QPushButton* applyHelpButton = nullptr;
};

// Opens the manager over the active document in a mode (1 or 3).
void ShowStyleManager(int mode);
