#pragma once
// The special effects chooser: a list of six effects; Next (or a
// double-click) opens the chosen effect's window over the chooser, inserts
// the code it hands back, closes the chooser
// and gives the focus back to the document's text.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class SpecialEffectsChooser : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 310;

    explicit SpecialEffectsChooser(QWidget* parent = nullptr);

    // The entries in list order, and the window each opens.
    static const QStringList& Entries();
    static QString DialogFor(const QString& entry);

private:
    // Opens the window of the chosen effect (Next, or a double click).
    void openChosenEffect();

    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QListWidget* lstSpecialEffects = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};
