#pragma once
// The background sound dialog: a BGSOUND tag with its file and loop count,
// written into the page's body.

#include "effects/SoundFileDialog.h"

class QComboBox;

class BackgroundSoundDialog : public SoundFileDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"BGSound"};
    static constexpr QLatin1StringView SoundFileBox{"Text1"};
    static constexpr QLatin1StringView BrowseButton{"Command6"};
    static constexpr QLatin1StringView PlayButton{"Command1"};
    static constexpr QLatin1StringView LoopBox{"Combo1"};
    static constexpr QLatin1StringView OkButton{"Command2"};
    static constexpr QLatin1StringView CancelButton{"Command3"};
    static constexpr QLatin1StringView HelpButton{"Command5"};

    explicit BackgroundSoundDialog(QWidget* parent = nullptr);
    static void Open();

protected:
    QString tag() const override;

private:
    QComboBox* loopBox = nullptr;
};
