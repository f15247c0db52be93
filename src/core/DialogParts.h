#pragma once
// Pieces that most dialogs share: the row of OK, Cancel and Help buttons and
// the white heading band with a bold title and a line of explanation.

#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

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

// Opens a window's help topic (its "HelpContextID" property) in the help window.
void ShowHelpFor(const QWidget* window);

// Twips (1440 per logical inch) as pixels of the widget's screen.
int TwipsToPixelsX(const QWidget* widget, int twips);
int TwipsToPixelsY(const QWidget* widget, int twips);

// Gives a window its size in twips at the screen's logical resolution, or
// the size its layout needs when that is larger.
void ResizeInTwips(QWidget* window, int widthTwips, int heightTwips);

// The white band across the top of a wizard or dialog: a bold title and,
// below it, an explanation that wraps. The labels are named "lblHeading" and
// "lblHeadingText".
QWidget* MakeHeadingBand(QWidget* parent, const QString& title, const QString& text = QString(),
                         QLabel** titleLabel = nullptr, QLabel** textLabel = nullptr);
