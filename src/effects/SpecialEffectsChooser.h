#pragma once
// The special effects chooser: a list of six effects; Next (or a
// double-click) opens the chosen effect's window over the chooser, inserts
// the code it hands back, closes the chooser
// and gives the focus back to the document's text.

#include <QDialog>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class SpecialEffectsChooser : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmSpecialEffects"};
    static constexpr QLatin1StringView HeadingBand{"lblHeadingBkg"};
    static constexpr QLatin1StringView EffectList{"lstSpecialEffects"};

    static constexpr int kHelpTopic = 310;

    explicit SpecialEffectsChooser(QWidget* parent = nullptr);

    // The entries in list order, and the window each opens.
    static const QStringList& Entries();
    static QString DialogFor(const QString& entry);

private:
    // Opens the window of the chosen effect (Next, or a double click).
    void openChosenEffect();

    QLabel* headingLabel = nullptr;
    QLabel* headingTextLabel = nullptr;
    QListWidget* effectList = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
