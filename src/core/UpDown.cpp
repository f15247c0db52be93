/*
 * The arrow buttons change the buddy box's number. Step reads the box through ValInt, adds or
 * subtracts the increment, then wraps or stops at the range's ends. setValue clamps the result,
 * writes it back into the box and emits Changed.
 */
#include "core/UpDown.h"

#include "core/Runtime.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

UpDown::UpDown(QLineEdit* buddy, int min, int max, QWidget* parent)
    : QWidget(parent), buddyBox(buddy), min_(min), max_(max)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto makeArrow = [this, layout](Qt::ArrowType arrow, QLatin1StringView name, int direction) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setArrowType(arrow);
        // Holding an arrow repeats its click, so Step runs again and again; NoFocus leaves the
        // focus in the buddy box.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(16, 11);
        connect(button, &QToolButton::clicked, this, [this, direction] { Step(direction); });
        layout->addWidget(button);
        return button;
    };
    upButton = makeArrow(Qt::UpArrow, UpButton, +1);
    downButton = makeArrow(Qt::DownArrow, DownButton, -1);
    setFixedWidth(16);
}

void UpDown::setRange(int min, int max)
{
    // The box is not rewritten here: Value clamps what the box holds each time it is read.
    min_ = min;
    max_ = max;
}

int UpDown::Value() const
{
    return std::clamp(buddyBox ? ValInt(buddyBox->text()) : min_, min_, max_);
}

void UpDown::setValue(int value)
{
    value = std::clamp(value, min_, max_);
    if (buddyBox)
        buddyBox->setText(QString::number(value));
    emit Changed(value);
}

void UpDown::Step(int direction)
{
    // With min 0, max 10 and the box at "10", up gives 11: wrap makes it 0, no wrap keeps it at
    // 10.
    int value = (buddyBox ? ValInt(buddyBox->text()) : min_) + direction * increment_;
    if (value > max_)
        value = wrap_ ? min_ : max_;
    if (value < min_)
        value = wrap_ ? max_ : min_;
    setValue(value);
}
