#pragma once
// The About box: the program's name and version, and the maker's web address
// (a link) and e-mail line.

#include <QDialog>

class ClickLabel;
class QFrame;
class QLabel;
class QPushButton;

inline constexpr int kAboutHelpTopic = 253;
inline const QString kMakerAddress = QStringLiteral("http://www.corvane.example/");

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Shows the About box modally over the main window.
    static void Run();

    void Form_Load();
    void Label3_Click();

    QFrame* Picture1 = nullptr;        // the black panel
    QLabel* Picture2 = nullptr;        // the program's picture
    QLabel* Label2 = nullptr;          // the version line
    ClickLabel* Label3 = nullptr;      // the web address
    QLabel* Label4 = nullptr;          // the e-mail line
    QPushButton* Command1 = nullptr;   // "&OK"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLinkColor(const QColor& color);
};
