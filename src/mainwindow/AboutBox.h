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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitAndShowVersion();
    void visitWebSite();
    void setLinkColor(const QColor& color);

    QFrame* blackPanel = nullptr;         // the black panel
    QLabel* logoPicture = nullptr;        // the program's picture
    QLabel* versionLabel = nullptr;       // the version line
    ClickLabel* addressLabel = nullptr;   // the web address
    QLabel* mailLabel = nullptr;          // the e-mail line
    QPushButton* okButton = nullptr;      // "&OK"
};
