#pragma once
// The embedded multimedia dialog: an EMBED tag for a sound, video or other
// multimedia file, with its size, alignment, player controls, start and
// looping, written into the page's body.

#include "effects/SoundFileDialog.h"

class QCheckBox;
class QComboBox;

class MultimediaObjectDialog : public SoundFileDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"EMBEDITEM"};
    static constexpr QLatin1StringView FileBox{"Text1"};
    static constexpr QLatin1StringView BrowseButton{"Command14"};
    static constexpr QLatin1StringView PlayButton{"Command1"};
    static constexpr QLatin1StringView AltTextBox{"Text4"};
    static constexpr QLatin1StringView LayoutFrame{"Frame1"};
    static constexpr QLatin1StringView WidthBox{"Text2"};
    static constexpr QLatin1StringView HeightBox{"Text3"};
    static constexpr QLatin1StringView ControlsBox{"Combo1"};
    static constexpr QLatin1StringView AlignBox{"Combo2"};
    static constexpr QLatin1StringView PropertiesFrame{"Frame2"};
    static constexpr QLatin1StringView AutostartCheck{"Check1"};
    static constexpr QLatin1StringView LoopCheck{"Check2"};
    static constexpr QLatin1StringView OkButton{"Command3"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command5"};

    explicit MultimediaObjectDialog(QWidget* parent = nullptr);
    static void Open();

protected:
    QString tag() const override;

private:
    QLineEdit* altTextBox = nullptr;   // alternative text
    QLineEdit* widthBox = nullptr;
    QLineEdit* heightBox = nullptr;
    QComboBox* controlsBox = nullptr;
    QComboBox* alignBox = nullptr;
    QCheckBox* autostartCheck = nullptr;
    QCheckBox* loopCheck = nullptr;
};
