#pragma once
// A running main window with a document, and the special effects chooser
// opened the user's way (Insert > Special Effects, or the toolbar button);
// the chooser and the effect windows are driven by steps the test sets
// before it opens the chooser (an effect without steps is cancelled).

#include "DialogSteps.h"

#include "core/DialogParts.h"
#include "core/MenuItemNames.h"
#include "effects/ClockWizard.h"
#include "effects/GreetingWizard.h"
#include "effects/JumpMenuBuilder.h"
#include "effects/MarqueeDialog.h"
#include "effects/SpecialEffectsChooser.h"
#include "mainwindow/FindBox.h"
#include "mainwindow/MainToolbars.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

class EffectsSession : public StepsSession {
public:
    // What the user does in the chooser (steps holds what the user does in
    // each effect window).
    std::function<void(SpecialEffectsChooser&)> inChooser;
    int chooserResult = -1;
    bool chooserOpenAfterSteps = false;

    // A fresh settings store and script; the dialog handlers forward to the
    // steps (they are registered once: a handler is never replaced while one
    // runs).
    void reset()
    {
        resetSteps();
        inChooser = {};
        chooserResult = -1;
        ui().onDialog(SpecialEffectsChooser::WindowName, [this](QDialog& dialog) {
            auto& chooser = static_cast<SpecialEffectsChooser&>(dialog);
            Gui::showActive(chooser);
            if (inChooser)
                inChooser(chooser);
            chooserOpenAfterSteps = chooser.isVisible();
            Gui::closedOver(chooser);
            chooserResult = chooser.result();
            return chooser.result();
        });
        handle({ClockWizard::WindowName, JumpMenuBuilder::WindowName, JumpMenuItemDialog::WindowName,
                MarqueeDialog::WindowName, GreetingWizard::WindowName});
    }

    // A new page holding the text, the caret at the offset; the focus is in
    // the find box, so that the chooser's hand-back of the focus shows.
    TextControl* page(const QString& text, int caret)
    {
        DocumentWindow* form = NewBlankDocument();
        TextControl* box = form->textControl();
        box->setText(text);
        box->setSelStart(caret);
        QApplication::setActiveWindow(session.window.get());
        Gui::child<FindBox>(*session.window, FindBox::ControlName)->setFocus();
        return box;
    }

    void openThroughMenu() { session.chooseMenuItem(MenuItem::SpecialEffects, "S&pecial Effects..."); }
    void openThroughToolbar() { session.clickToolbarButton(Gui::child<QToolBar>(*session.window, MainToolbars::SpecialEffectsToolbar), 1); }

    // Chooses an entry with a click and presses Next, or double-clicks it.
    static void choose(SpecialEffectsChooser& chooser, const QString& entry, bool doubleClick = false)
    {
        const int row = static_cast<int>(SpecialEffectsChooser::Entries().indexOf(entry));
        if (doubleClick) {
            Gui::doubleClickRow(Gui::child<QListWidget>(chooser, SpecialEffectsChooser::EffectList), row);
        } else {
            Gui::clickRow(Gui::child<QListWidget>(chooser, SpecialEffectsChooser::EffectList), row);
            Gui::click(Gui::child<QPushButton>(chooser, DialogPart::NextButton));
        }
    }
};
