#include "core/ColorBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace {
// Takes the "#" off the text as it comes in and refuses more than the
// length (none: 0). The line edit's own limit is one more than the length,
// so that a "#" typed or pasted before six digits does not cut the last one.
class ColorBoxValidator : public QValidator {
public:
    ColorBoxValidator(int length, QObject* parent) : QValidator(parent), length_(length) {}

    State validate(QString& input, int& position) const override
    {
        if (input.startsWith(u'#')) {
            input.remove(0, 1);
            if (position > 0)
                --position;
        }
        return length_ > 0 && input.size() > length_ ? Invalid : Acceptable;
    }

private:
    const int length_;
};
} // namespace

QString ColorBoxText(const QString& text)
{
    return text.startsWith(u'#') ? text.mid(1) : text;
}

void MakeColorBox(QLineEdit* box, int length)
{
    delete dynamic_cast<const ColorBoxValidator*>(box->validator());
    box->setValidator(new ColorBoxValidator(length, box));
    box->setMaxLength(length + 1);
}

void MakeColorBox(QComboBox* list)
{
    list->setValidator(new ColorBoxValidator(0, list));
}
