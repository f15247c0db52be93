#pragma once
// Quick View: one file of the site manager, a page's text that may be
// changed and saved, or a picture. After a double-click on a result row the
// row's item is selected.

#include "site/QuickViewMapping.h"

#include <QString>

#include <QDialog>
#include <QLatin1StringView>

class QLabel;
class QPushButton;
class QScrollArea;
class TextControl;

// The question Save asks before it writes broken places of a page in
// broken UTF-16 as U+FFFD (Yes saves).
QString BrokenPlacesQuestion(qsizetype places);

class QuickViewWindow : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"QuickView"};
    static constexpr QLatin1StringView TextBox{"Text1"};
    static constexpr QLatin1StringView PictureArea{"PictureArea"};
    static constexpr QLatin1StringView PicturePreview{"Picture1"};
    // In place of a file that Quick View does not show: what the file is.
    static constexpr QLatin1StringView NoticeLabel{"Notice"};
    static constexpr QLatin1StringView SaveButton{"Command2"};
    static constexpr QLatin1StringView ExitButton{"Command1"};

    explicit QuickViewWindow(QWidget* parent = nullptr);

    // Fills the window from shared.CurrentFile and what siteState holds: the
    // page, or the choice to show the picture or a notice.
    void SetUp();
    // Esc, Exit and the close box: a changed page that can be saved is not
    // dropped without a question.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void savePage();
    void exitWindow();
    void selectItem();
    void showSelection();
    bool selectionToShow_ = false;   // an item was selected as the page was loaded
    QuickViewBoxes boxes_;
    bool changed_ = false;   // the text differs from the file as last read or saved

    TextControl* textBox = nullptr;
    QScrollArea* pictureArea = nullptr;
    QLabel* picturePreview = nullptr;
    QLabel* noticeLabel = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* exitButton = nullptr;
};
