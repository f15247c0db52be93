#pragma once
// The applet parameter dialog: one parameter name and value, written as a
// PARAM line into the open applet dialog's list (in place of its selected
// line, or at its end). Opened through Edit Tag on a PARAM tag with no applet
// dialog open, it rewrites that tag in the document instead.

#include <QDialog>
#include <QLatin1StringView>

class QLineEdit;
class QPushButton;

class AppletParameterDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Parametr"};
    static constexpr QLatin1StringView NameBox{"Text1"};
    static constexpr QLatin1StringView ValueBox{"Text2"};
    static constexpr QLatin1StringView HeadingLabel{"Label1"};
    static constexpr QLatin1StringView InsertButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command22"};

    explicit AppletParameterDialog(QWidget* parent = nullptr);

    // Opens the dialog empty, or, with the text of a PARAM tag selected in the
    // document for Edit Tag, filled from that tag.
    static void Open(const QVariant& tagText = {});

protected:
    void done(int result) override;

private:
    void insertParameter();

    bool editingTag_ = false;
    QString otherAttributes_;   // of the edited tag: the attributes the dialog does not show, as written

    QLineEdit* nameBox = nullptr;
    QLineEdit* valueBox = nullptr;
    QPushButton* insertButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
