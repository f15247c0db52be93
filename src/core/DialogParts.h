#pragma once
// Pieces that most dialogs share: the row of OK, Cancel and Help buttons and
// the white heading band with a bold title and a line of explanation.

#include <QLatin1StringView>
#include <QString>

class QDialog;
class QHBoxLayout;
class QLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The object names of the parts built here, which tests (and, where said, the
// program) find them by. Never change the texts.
namespace DialogPart {
inline constexpr QLatin1StringView OkButton{"cmdOK"};
inline constexpr QLatin1StringView CancelButton{"cmdCancel"};
inline constexpr QLatin1StringView HelpButton{"cmdHelp"};
inline constexpr QLatin1StringView NextButton{"cmdNext"};
inline constexpr QLatin1StringView PreviousButton{"cmdPrevious"};
inline constexpr QLatin1StringView HeadingBand{"picHeading"};
inline constexpr QLatin1StringView HeadingLabel{"lblHeading"};
inline constexpr QLatin1StringView HeadingTextLabel{"lblHeadingText"};
} // namespace DialogPart

struct DialogButtonRow {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    QHBoxLayout* layout = nullptr;   // right-aligned: stretch, OK, Cancel, Help
};

// Builds the button row of a dialog. OK is the default button and is left for
// the dialog to connect; Cancel rejects the dialog (and so does Esc); Help
// opens the help topic, which also becomes the dialog's "HelpContextID" so
// that F1 opens it. An empty caption leaves that button out. The buttons are
// named "cmdOK", "cmdCancel" and "cmdHelp"; a dialog may rename them.
DialogButtonRow MakeDialogButtonRow(QDialog* dialog, int helpTopic,
                                    const QString& okCaption = QStringLiteral("OK"),
                                    const QString& cancelCaption = QStringLiteral("Cancel"),
                                    const QString& helpCaption = QStringLiteral("&Help"));

// The button row of a step-by-step dialog: "<< &Previous" (named
// "cmdPrevious", when asked for), "&Next >>" (the default button, named
// "cmdNext"), "&Cancel" and "&Help" (with the tip "Click here for help").
// Next and Previous are left for the dialog to connect.
struct WizardButtonRow {
    QPushButton* previous = nullptr;
    QPushButton* next = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    QHBoxLayout* layout = nullptr;
};
WizardButtonRow MakeWizardButtonRow(QDialog* dialog, int helpTopic, bool withPrevious);

// The one button row of every wizard, laid out from the wizard's own buttons
// (their names and captions stay theirs): at the right, in this order,
// Previous, Next (or the step's own action in its place), Cancel and Help,
// 6 pixels apart, each at least 88 pixels wide; Tab walks them in the same
// order. A null button is left out. Help never takes Enter.
QHBoxLayout* LayOutWizardButtons(QPushButton* previous, QPushButton* next, QPushButton* cancel, QPushButton* help);

// Opens a window's help topic (its "HelpContextID" property) in the help window.
void ShowHelpFor(const QWidget* window);

// The Help button, one look in every window: a push button "&Help" that
// opens the help topic of the window it sits in. Enter never presses it:
// Enter is the dialog's default button.
QPushButton* MakeHelpButton(QWidget* parent, const QString& name = QString(DialogPart::HelpButton),
                            const QString& toolTip = QString());

// A dialog's title-bar buttons: a dialog offers Close only; one whose size
// the user can change may also be maximised. Minimise belongs to main and
// tool windows that say so themselves (Qt::Window or Qt::Tool), which are
// left alone. Every dialog's size and place are fitted into the screen's
// available area (FitWindowIntoScreen). Run before the dialog is first shown.
void ApplyDialogHints(QDialog& dialog);

// The white band across the top of a wizard or dialog: a bold title and,
// below it, an explanation that wraps. The labels are named "lblHeading" and
// "lblHeadingText".
QWidget* MakeHeadingBand(QWidget* parent, const QString& title, const QString& text = QString(),
                         QLabel** titleLabel = nullptr, QLabel** textLabel = nullptr);

// Lays a window out with its heading band across the top, edge to edge, and
// returns the body below it for the window to fill (12 pixels in at the
// sides, 6 below the band, 10 above the bottom edge).
QVBoxLayout* MakeBodyUnderBand(QWidget* window, QWidget* band);

// Lays a window or page out as its heading band across the top and the body,
// with margins of its own, right below it.
void PutBandOverBody(QWidget* page, QWidget* band, QLayout* body);
