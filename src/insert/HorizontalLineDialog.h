#pragma once
// The horizontal line dialog: builds an HR tag and hands it back to its
// opener to insert. Through Edit Tag it is filled
// from the selected rule, whose place the new one takes.

#include "core/DialogArgs.h"
#include "insert/HorizontalLineMarkup.h"

#include <QDialog>
#include <QLatin1StringView>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class UpDown;

class HorizontalLineDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmHorizLine"};
    static constexpr QLatin1StringView HeadingBand{"lblHeadingBkg"};
    static constexpr QLatin1StringView SubHeadingLabel{"lblSubHeading"};
    static constexpr QLatin1StringView PropertiesGroup{"Frame1"};
    static constexpr QLatin1StringView ThicknessBox{"Text1"};
    static constexpr QLatin1StringView ThicknessUpDown{"UpDown1"};
    static constexpr QLatin1StringView LengthBox{"Text2"};
    static constexpr QLatin1StringView NoShadingCheck{"Check1"};
    static constexpr QLatin1StringView AlignBox{"cmbAlign"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command8"};

    static constexpr int kHelpTopic = 504;

    explicit HorizontalLineDialog(QWidget* parent = nullptr);
    // The menu item and the toolbar button: they insert what is handed back
    // (DialogArg::HandBack; nothing on Cancel).
    static QVariant Open();
    // Edit Tag on an HR tag (its text, with or without "<"): the dialog filled
    // from it, then the new tag handed back to take its place.
    static QVariant OpenForTag(const QVariant& tagText);
    // The tag OK built; empty until then.
    const DialogArg::HandedBackCode& HandedBack() const { return handedBack_; }

    void fillFrom(const HorizontalLineFields& fields);

protected:
    void done(int result) override;

private:
    void acceptLine();

    QString otherAttributes_;
    DialogArg::HandedBackCode handedBack_;

    QGroupBox* propertiesGroup = nullptr;
    QLineEdit* thicknessBox = nullptr;
    UpDown* thicknessUpDown = nullptr;
    QLineEdit* lengthBox = nullptr;
    QCheckBox* noShadingCheck = nullptr;
    QComboBox* alignBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
