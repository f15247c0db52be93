#pragma once
// The inline frame dialog: the page address, size, spacing, alignment,
// border and scroll bars of one IFRAME element and the text shown by
// browsers without inline frames. OK hands the element back to the window
// that opened it, for the body; Cancel hands back nothing.

#include "core/DialogArgs.h"
#include "frames/IframeCode.h"

#include <QDialog>
#include <QLatin1StringView>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class UpDown;

class InlineFrameDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView HeadingLabel{"lblHeading"};   // named by the heading band
    static constexpr QLatin1StringView AddressBox{"Combo1"};
    static constexpr QLatin1StringView BrowseButton{"cmdBrowse"};
    static constexpr QLatin1StringView FavoritesButton{"cmdFavorites"};
    static constexpr QLatin1StringView WidthBox{"Text1"};
    static constexpr QLatin1StringView HeightBox{"Text2"};
    static constexpr QLatin1StringView AlternativeTextBox{"Text6"};
    static constexpr QLatin1StringView AlignmentBox{"Combo2"};
    static constexpr QLatin1StringView HorizontalSpaceBox{"Text3"};
    static constexpr QLatin1StringView HorizontalSpaceUpDown{"UpDown1"};
    static constexpr QLatin1StringView VerticalSpaceBox{"Text4"};
    static constexpr QLatin1StringView VerticalSpaceUpDown{"UpDown2"};
    static constexpr QLatin1StringView FrameBorderCheck{"Check2"};
    static constexpr QLatin1StringView ScrollBarsCheck{"Check1"};
    static constexpr QLatin1StringView OkButton{"cmdOK"};   // named by the button row
    static constexpr QLatin1StringView CancelButton{"cmdCancel"};   // named by the button row
    static constexpr QLatin1StringView HelpButton{"cmdHelp"};

    static constexpr int kHelpTopic = 804;
    // The code OK built; empty until then (and after Cancel).
    const DialogArg::HandedBackCode& HandedBack() const { return handedBack_; }

    explicit InlineFrameDialog(QWidget* parent = nullptr);

    InlineFrameFields Fields() const;

private:
    void acceptFrame();
    void browseForPage();
    void pickFavoritePage();

    QLabel* headingLabel = nullptr;
    QLabel* instructionLabel = nullptr;
    QComboBox* addressBox = nullptr;
    QToolButton* browseButton = nullptr;
    QToolButton* favoritesButton = nullptr;
    QLineEdit* widthBox = nullptr;
    QLineEdit* heightBox = nullptr;
    QLineEdit* alternativeTextBox = nullptr;
    QComboBox* alignmentBox = nullptr;
    QLineEdit* horizontalSpaceBox = nullptr;
    UpDown* horizontalSpaceUpDown = nullptr;
    QLineEdit* verticalSpaceBox = nullptr;
    UpDown* verticalSpaceUpDown = nullptr;
    QCheckBox* frameBorderCheck = nullptr;
    QCheckBox* scrollBarsCheck = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    DialogArg::HandedBackCode handedBack_;
};
