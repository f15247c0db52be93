#pragma once
// What the background sound and the multimedia object dialogs share: the
// heading band, the file box with its browse and play buttons, OK, Cancel and
// Help, and OK's work. Browsing writes the file's path relative to the page
// and enables play for a wave file; play plays the named file
// asynchronously. OK refuses an empty file box with the dialog's message
// (the page and its undo history stay as they were), else inserts the
// dialog's tag into the page's body.

#include <QDialog>
#include <QLatin1StringView>
#include <QString>

class QLayout;
class QLineEdit;
class QPushButton;

class SoundFileDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the shared controls.
    struct Names {
        QLatin1StringView window;
        QLatin1StringView fileBox;
        QLatin1StringView browseButton;
        QLatin1StringView playButton;
        QLatin1StringView okButton;
        QLatin1StringView cancelButton;
        QLatin1StringView helpButton;
    };
    // The dialog's own texts and the file kind it browses for (FilePicker).
    struct Texts {
        QString heading;
        QString explanation;
        int fileKind = 0;
        QString fileBoxTip;
        QString browseTip;
        QString noFileMessage;
    };

protected:
    // Makes the band and the file row; the dialog makes its own controls
    // after them and then calls layOut.
    SoundFileDialog(QWidget* parent, const Names& names, const Texts& texts);
    // The rows of the dialog's controls over the button row, the help topic,
    // and the dialog's size in twips. The file box takes the focus.
    void layOut(std::initializer_list<QLayout*> rows, int helpTopic, int widthTwips, int heightTwips);
    // The tag OK inserts.
    virtual QString tag() const = 0;
    void done(int result) override;

    QLineEdit* fileBox = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* playButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

private:
    void browse();
    void play();
    void insertTag();

    Names names_;
    QString noFileMessage_;
    int fileKind_ = 0;
    QString browsedFolder_;
    QWidget* headingBand = nullptr;
};
