#pragma once
// The offer to save an untitled document before something with a path
// relative to its folder (a link, an image, a sound) is inserted into it.

#include <QDialog>
#include <QLatin1StringView>

class QCheckBox;
class QLabel;

class SaveWarningDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Save_warning"};
    static constexpr QLatin1StringView AdviceLabel{"Label1"};
    static constexpr QLatin1StringView DontShowAgainCheck{"Check1"};
    static constexpr QLatin1StringView YesButton{"Command1"};
    static constexpr QLatin1StringView NoButton{"Command2"};

    // How the dialog closed: Yes (Accepted), No, or Esc and the close box
    // (Rejected), which cancel the command that asked.
    static constexpr int NoAnswer = 2;

    explicit SaveWarningDialog(QWidget* parent = nullptr);

protected:
    void done(int result) override;

private:
    // Yes: Save As, then close.
    void saveFirst();
    // No: the command goes on unsaved.
    void goOnUnsaved();

    QLabel* adviceLabel = nullptr;
    QCheckBox* dontShowAgainCheck = nullptr;
};

// Shows the dialog when the setting allows it and the active document is
// untitled. True when the caller goes on with its insertion (Yes, whether or
// not the page was saved, or No); false when the dialog was closed with Esc
// or its close box, which cancels the command.
bool SaveWarningCheck();
