#pragma once
// The validator's error-list pane at the bottom of the main window, above the
// status bar: a title that is dragged to change the pane's height, the error
// and warning text, and a close button. Hidden until the validator shows a
// list; its height lasts until the program ends.

#include <QLatin1StringView>
#include <QWidget>

class DragBar;
class QPlainTextEdit;
class QToolButton;

inline constexpr int kErrorPaneHelpTopic = 222;

class ErrorPane : public QWidget {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView ControlName{"picErrorList"};
    static constexpr QLatin1StringView ErrorsBox{"txtTidyErrors"};
    static constexpr QLatin1StringView CloseButton{"cmdCloseValidator"};
    // The title is dragged by its name, SideBarRules::kErrorTitle.

    explicit ErrorPane(QWidget* parent);

    // Fills the text with the list and shows the pane.
    void ShowErrors(const QString& text);
    // The pane's height in twips, and its text's; a new height sizes the text to it.
    float PaneHeight() const { return height_; }
    float TextHeight() const;
    void SetPaneHeight(float twips);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The side bar takes drops on the pane's text.
    friend class SideBar;

    void layoutPane();
    float height_ = 1800;

    DragBar* titleLabel = nullptr;
    QPlainTextEdit* errorsBox = nullptr;
    QToolButton* closeButton = nullptr;
};
