#pragma once
// The find box on the File toolbar: the user types a word and presses Enter
// to find it down the active document, ignoring case; the box remembers the
// last five search words across runs ("SearchKeyword 1" to 5 of section
// "Miscellaneous", newest first).
//
// The box itself takes the keys: the window system delivers them to the
// combo box that holds the focus, which hands the others to its text field.
// It offers no completion, so the word searched is the word typed.

#include <QLatin1StringView>
#include <QComboBox>

class FindBox : public QComboBox {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView ControlName{"cboFind"};

    explicit FindBox(QWidget* parent = nullptr);

    // Start-up: the five remembered words, empty ones included; the text empty.
    void LoadWords();

protected:
    // Enter searches for the box's text; other keys are the box's.
    void keyPressEvent(QKeyEvent* event) override;
    // The box gets the keyboard focus: the document windows leave keys alone.
    void focusInEvent(QFocusEvent* event) override;

private:
    // Searches the active document for the box's text, which is remembered.
    void searchForWord();
};
