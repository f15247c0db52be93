#pragma once
// The applet parameter dialog: one parameter name and value, written as a
// PARAM line into the open applet dialog's list (in place of its selected
// line, or at its end). Opened through Edit Tag on a PARAM tag with no applet
// dialog open, it rewrites that tag in the document instead.

#include <QDialog>

class QLineEdit;
class QPushButton;

class AppletParameterDialog : public QDialog {
    Q_OBJECT
public:
    explicit AppletParameterDialog(QWidget* parent = nullptr);

    // Opens the dialog empty, or, with the text of a PARAM tag selected in the
    // document for Edit Tag, filled from that tag.
    static void Open(const QVariant& tagText = {});

    QLineEdit* Text1 = nullptr;   // name
    QLineEdit* Text2 = nullptr;   // value
    QPushButton* Command1 = nullptr;    // Insert
    QPushButton* Command2 = nullptr;    // Cancel
    QPushButton* Command22 = nullptr;   // Help

    void Command1_Click();

protected:
    void done(int result) override;

private:
    bool editingTag_ = false;
    QString otherAttributes_;   // of the edited tag: the attributes the dialog does not show, as written
};
