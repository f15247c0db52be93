#pragma once
// The custom menu level: which groups of menu items a document window shows.

#include <QDialog>
#include <QLatin1StringView>
#include <QString>

class QCheckBox;
class QPushButton;

// A group is shown unless its variable is exactly "off" (empty counts as on).
inline bool MenuGroupShown(const QString& value)
{
    return value != QLatin1String("off");
}
inline QString MenuGroupValue(bool shown)
{
    return shown ? QStringLiteral("on") : QStringLiteral("off");
}

class CustomMenuDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"CustomMenufrm"};
    static constexpr QLatin1StringView StructureCheck{"Check2"};
    static constexpr QLatin1StringView FormsCheck{"Check7"};
    static constexpr QLatin1StringView TablesCheck{"Check8"};
    static constexpr QLatin1StringView EffectsCheck{"Check10"};
    static constexpr QLatin1StringView JavaCheck{"Check11"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};

    // The boxes start ticked as the groups are now, so that OK changes only
    // what the user changed; Cancel closes, changing nothing.
    explicit CustomMenuDialog(QWidget* parent = nullptr);

private:
    // OK: the five group variables from the boxes (the store is written when
    // the Preferences dialog is confirmed), then close.
    void acceptGroups();

    QCheckBox* structureCheck = nullptr;
    QCheckBox* formsCheck = nullptr;
    QCheckBox* tablesCheck = nullptr;
    QCheckBox* effectsCheck = nullptr;   // special effects
    QCheckBox* javaCheck = nullptr;      // Java and JavaScript
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

// Opens the custom menu dialog modally (the Preferences dialog does, when the
// "Custom -" level is clicked).
void ShowCustomMenuDialog(QWidget* parent = nullptr);
