#pragma once
// A running main window with a document, and the special effects chooser
// opened the user's way (Insert > Special Effects, or the toolbar button);
// the chooser and the effect windows are driven by steps the test sets
// before it opens the chooser.

#include "../mainwindow/MainWindowSession.h"
#include "GuiDriver.h"

#include "core/CommonDialog.h"
#include "core/SettingsStore.h"
#include "effects/frmSpecialEffects.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

class EffectsSession {
public:
    MainWindowSession session;
    // What the user does in the chooser; what the user does in each effect
    // window, by its name (an effect without steps is cancelled).
    std::function<void(frmSpecialEffects&)> inChooser;
    QHash<QString, std::function<int(QDialog&)>> inEffect;
    int chooserResult = -1;
    bool chooserOpenAfterSteps = false;

    static ScriptedUi& ui() { return TestEnvironment::current().ui(); }

    // A fresh settings store and script; the dialog handlers forward to the
    // steps above (they are registered once: a handler is never replaced
    // while one runs).
    void reset()
    {
        TestEnvironment::current().resetSettings();
        ui().clear();
        CmnDlg() = CommonDialog{};
        inChooser = {};
        inEffect.clear();
        chooserResult = -1;
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        ui().onDialog("frmSpecialEffects", [this](QDialog& dialog) {
            auto& chooser = static_cast<frmSpecialEffects&>(dialog);
            Gui::showActive(chooser);
            if (inChooser)
                inChooser(chooser);
            chooserOpenAfterSteps = chooser.isVisible();
            Gui::closedOver(chooser);
            chooserResult = chooser.result();
            return chooser.result();
        });
        for (const char* name : {"frmDateTime", "Pulldown", "PulldownURL", "Marquee", "frmPersonalize"}) {
            const QString effect = QLatin1String(name);
            ui().onDialog(effect, [this, effect](QDialog& dialog) {
                Gui::showActive(dialog);
                const auto steps = inEffect.value(effect);
                if (steps) {
                    steps(dialog);
                } else {
                    dialog.reject();
                }
                Gui::closedOver(dialog);
                return dialog.result();
            });
        }
    }

    // A new page holding the text, the caret at the offset; the focus is in
    // the find box, so that the chooser's hand-back of the focus shows.
    RichTextBox* page(const QString& text, int caret)
    {
        Form2* form = NewBlankDocument();
        RichTextBox* box = form->RichTextBox1;
        box->setText(text);
        box->setSelStart(caret);
        QApplication::setActiveWindow(session.window.get());
        session.window->Toolbars->cboFind->setFocus();
        return box;
    }

    void openThroughMenu()
    {
        QAction* item = session.active()->Action("mnuSpecialEffectsMain");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("&Special Effects..."));
        QVERIFY(item->isEnabled());
        item->trigger();
    }

    void openThroughToolbar()
    {
        MDIForm1& window = *session.window;
        QAction* button = window.Toolbars->Button(window.Toolbars->tbrSpecialEffects, 1);
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(window.Toolbars->tbrSpecialEffects->widgetForAction(button), Qt::LeftButton);
    }

    // Chooses an entry with a click and presses Next, or double-clicks it.
    static void choose(frmSpecialEffects& chooser, const QString& entry, bool doubleClick = false)
    {
        const int row = static_cast<int>(frmSpecialEffects::Entries().indexOf(entry));
        if (doubleClick) {
            Gui::doubleClickRow(chooser.lstSpecialEffects, row);
        } else {
            Gui::clickRow(chooser.lstSpecialEffects, row);
            Gui::click(chooser.cmdNext);
        }
    }
};
