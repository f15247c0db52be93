#pragma once
// The special characters window: a small tool window that stays open beside
// the documents. A click on a character of one of its three pictures inserts
// the character's text at the caret of the active document and gives that
// document the focus back.

#include <QLatin1StringView>
#include <QPointer>
#include <QWidget>

class QTabWidget;

// One page's picture box: white, 6420 by 2550 twips, the picture drawn at its
// top left at one pixel per picture pixel. A release of any mouse button
// anywhere in the box reports the point, in pixels from the picture's top left
// (a point beside or below the picture lies in no cell). From the keyboard the
// box takes the focus, which frames one character: the arrows move the frame,
// Enter or Space chooses that character.
class CharacterPicture : public QWidget {
    Q_OBJECT
public:
    CharacterPicture(int page, QWidget* parent);
    QSize sizeHint() const override;

signals:
    void released(int x, int y);
    void chosen(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The character cell the arrows reach from the framed one (dx, dy: -1, 0 or 1).
    qsizetype neighbour(int dx, int dy) const;

    int page_;
    QPixmap picture_;
    QList<qsizetype> characters_;   // the indexes of the cells that show a character
    qsizetype framed_ = 0;          // into characters_
};

class SpecialCharactersWindow : public QWidget {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Vowels"};
    static constexpr QLatin1StringView PageTabs{"TabStrip1"};
    static QString TabPage(int i) { return QStringLiteral("Picture4(%1)").arg(i); }
    // The picture of a page (1 to 3).
    static QString PagePicture(int page) { return QStringLiteral("Picture%1").arg(page); }

    static constexpr int kHelpTopic = 54;

    explicit SpecialCharactersWindow(QWidget* parent = nullptr);
    // Shows the one window (created, centred, on page 1 when none is open;
    // brought forward otherwise).
    static void Open();
    static SpecialCharactersWindow* Current();

    // The character chosen last (its markup), empty until one is chosen.
    const QString& ChosenChar() const { return chosenChar_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Replaces the active document's selection with the chosen character as
    // one undo step and gives that document the focus.
    void enterChosenChar();
    // Chooses the character under a point of a page's picture (the last one stays
    // where the point shows none) and enters it.
    void chooseCharacterAt(int page, int x, int y);

    QTabWidget* pageTabs = nullptr;
    CharacterPicture* characterPictures[3] = {};   // object names Picture1, Picture2, Picture3
    QString chosenChar_;
    static QPointer<SpecialCharactersWindow> instance_;
};

// The picture of a page, as the window draws it.
QPixmap DrawCharacterPicture(int page);
