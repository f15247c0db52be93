#pragma once
// Small builders every dialog uses to make its controls: each gives the
// control its object name (tests and the dialogs' own code find controls by
// it) and what else the line would repeat. And the few steps that dialogs
// wire to such controls: picking a colour for a swatch, putting the focus
// back in the document.

#include <QColor>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class ColorSwatch;
class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QIcon;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace WidgetBuilders {

// Names the widget (and gives it a tool tip when one is given).
template <typename T>
T* named(T* widget, const QString& name, const QString& toolTip = QString())
{
    widget->setObjectName(name);
    if (!toolTip.isEmpty())
        widget->setToolTip(toolTip);
    return widget;
}

// A one-line text box.
QLineEdit* box(QWidget* parent, const QString& name, const QString& toolTip = QString());

// The unnamed caption of a control: its access key moves the focus to the
// buddy, beside which it is laid out.
QLabel* caption(const QString& text, QWidget* buddy);

// A named label, with a tool tip or with the control its access key reaches.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QString& toolTip = QString());
QLabel* label(QWidget* parent, const QString& name, const QString& text, QWidget* buddy);

// A label whose text wraps at the width it is given (the name may be empty).
QLabel* wrapped(QWidget* parent, const QString& name, const QString& text);

QCheckBox* check(QWidget* parent, const QString& name, const QString& caption);

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QString& toolTip = QString());

// A box of several lines with a vertical scroll bar; Tab moves on to the
// next control rather than into the text.
QPlainTextEdit* multiLineBox(QWidget* parent, const QString& name, const QString& toolTip = QString());

// A list whose text may also be typed: what is typed stays as typed (no
// completion from the list, nothing added to it); it starts empty.
QComboBox* editableList(QWidget* parent, const QString& name, const QStringList& items = QStringList(),
                        const QString& toolTip = QString());

// A list that opens with nothing chosen never looks as if something were:
// the focus mark a list puts on its first entry as it takes the focus is
// taken away again until the user chooses an entry (the arrows choose as
// they move). While it has the focus and nothing is chosen, a frame in the
// highlight colour round the list is its focus mark.
void noFocusMarkWithoutAChoice(QAbstractItemView* list);

// Gives the control the focus with its focus mark showing, as when Tab
// brings the focus there: the style draws the mark of a drop-down list, a
// list's entry or a button only after the keyboard moved the focus in its
// window (a click in the window hides the marks again).
void focusShowingMark(QWidget* control);

// A control that is hidden keeps its room, so the layout around it stays.
void keepPlaceWhenHidden(QWidget* widget);

// A row of one field: a box (given the width, when there is one), what
// follows it (its up-down arrows, a unit; a label gets a small gap before
// it), and the rest of the row empty.
QWidget* fieldRow(QWidget* parent, std::initializer_list<QWidget*> parts, int firstWidth = 0, int spacing = 0);
} // namespace WidgetBuilders

// The small pictures of the picture buttons beside a box. (Help is a
// captioned button of its own: MakeHelpButton in core/DialogParts.)
enum class Picture { OpenFolder, Favorites };
QIcon PictureIcon(Picture picture);

// A small button that shows a picture and no caption; its tool tip also
// names it for screen readers.
QToolButton* MakePictureButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& toolTip);
QToolButton* MakePictureButton(QWidget* parent, const QString& name, Picture picture, const QString& toolTip);

// Shows the colour dialog for a colour swatch. A chosen colour the swatch
// shows, and it is the answer; after Cancel the swatch is as it was.
std::optional<QColor> PickColorFor(ColorSwatch* swatch);

// The colour box and its swatch: a click on the enabled swatch picks a
// colour, writes its six digits into the box and puts the focus there.
void PickColorInto(ColorSwatch* swatch, QLineEdit* box);

// A browse button beside an address box: the picked web page, as a link from
// the active document (BrowseForRelativeFile), replaces the box's text
// (Cancel leaves it), and the focus goes to the box.
void BrowseInto(QComboBox* box);
void BrowseInto(QLineEdit* box);

// A favourites button beside an address box: the address of the Internet
// shortcut picked (GetFavoriteURL) replaces the box's text (Cancel leaves
// it), and the focus goes to the box.
void PickFavoriteInto(QComboBox* box);

// The focus back in the active document's text, as a dialog leaves it.
void FocusActiveDocument();
