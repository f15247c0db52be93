#pragma once
// The up-down control: two small arrow buttons beside a text box (the buddy)
// that step the number in it between a minimum and a maximum. What the user
// types into the box is never restricted; the arrows start from the box's
// leading number.

#include <QLatin1StringView>
#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    // The object names of the arrows, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView UpButton{"up"};
    static constexpr QLatin1StringView DownButton{"down"};

    explicit UpDown(QLineEdit* buddy, int min = 0, int max = 100, QWidget* parent = nullptr);

    void setRange(int min, int max);
    void setIncrement(int increment) { increment_ = increment; }
    // Wrap: stepping past one end starts again at the other.
    void setWrap(bool wrap) { wrap_ = wrap; }
    // The number the arrows last wrote (or the box's number within the range).
    int Value() const;
    void setValue(int value);

    // One step up (+1) or down (-1), as a click on an arrow does.
    void Step(int direction);

signals:
    void Changed(int value);

private:
    QLineEdit* buddyBox;
    QToolButton* upButton;
    QToolButton* downButton;
    int min_;
    int max_;
    int increment_ = 1;
    bool wrap_ = false;
};
