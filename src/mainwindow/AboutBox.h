#pragma once
// The About box: the program's name and version, and the maker's web address
// (a link) and e-mail line.

#include <QLatin1StringView>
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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"AboutFrm"};
    static constexpr QLatin1StringView BlackPanel{"Picture1"};
    static constexpr QLatin1StringView LogoPicture{"Picture2"};
    static constexpr QLatin1StringView TitleLabel{"Label1"};
    static constexpr QLatin1StringView VersionLabel{"Label2"};
    static constexpr QLatin1StringView AddressLabel{"Label3"};
    static constexpr QLatin1StringView MailLabel{"Label4"};
    static constexpr QLatin1StringView DescriptionLabel{"Label5"};
    static constexpr QLatin1StringView OkButton{"Command1"};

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
