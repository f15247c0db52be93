#pragma once
// The file box of the sound and multimedia dialogs with its browse and play
// buttons: browsing writes the file's path relative to the page and enables
// play for a wave file; play plays the named file asynchronously.

#include <QObject>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

class SoundFileRow : public QObject {
    Q_OBJECT
public:
    // kind: the FilePicker kind to browse for.
    SoundFileRow(QWidget* parent, int kind, const QString& boxTip, const QString& browseTip);

    QLineEdit* box = nullptr;
    QPushButton* browse = nullptr;
    QPushButton* play = nullptr;

    void Browse();
    void Play();

private:
    int kind_;
    QString browsedFolder_;
};
