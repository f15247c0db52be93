#pragma once
// Quick View: one file of the site manager, a page's text that may be
// changed and saved, or a picture. After a double-click on a result row the
// row's item is selected.

#include "site/QuickViewMapping.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;
class TextControl;

class QuickViewWindow : public QDialog {
    Q_OBJECT
public:
    explicit QuickViewWindow(QWidget* parent = nullptr);

    // Fills the window from shared.CurrentFile and the page siteState holds.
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
    QPushButton* saveButton = nullptr;
    QPushButton* exitButton = nullptr;
};
