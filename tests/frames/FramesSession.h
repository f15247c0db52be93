#pragma once
// A running main window and the frame windows opened the user's way: the
// Frame Wizard menu item of a document or the Insert toolbar's Frames
// button makes the new frameset page and opens the chooser. What the user
// does in each window is set as steps before the window opens (a window
// without steps is cancelled).

#include "DialogSteps.h"

#include "core/AppHost.h"
#include "core/DialogNames.h"
#include "core/MenuItemNames.h"
#include "frames/FrameChooser.h"
#include "frames/FramesetBuilder.h"
#include "mainwindow/MainToolbars.h"

#include <QAction>
#include <QToolBar>

class FramesSession : public StepsSession {
public:
    // What the chooser met: the page it was opened on, its text and caret.
    TextControl* page = nullptr;
    QString pageText;
    int caret = -1;

    void reset()
    {
        resetSteps();
        page = nullptr;
        pageText.clear();
        caret = -1;
        opening = [this](const QString& window, QDialog&) {
            if (window == DialogName::FrameChooser && Host().ActiveTextBox()) {
                page = Host().ActiveTextBox();
                pageText = page->Text();
                caret = page->SelStart();
            }
        };
        handle({DialogName::FrameChooser, FramesetBuilder::WindowName, DialogName::FrameLayoutCatalogue, DialogName::InlineFrame, DialogName::SpecialEffects});
    }

    // A document to start from, with the focus in its text.
    DocumentWindow* document()
    {
        DocumentWindow* form = NewBlankDocument();
        QApplication::setActiveWindow(session.window.get());
        form->textControl()->setFocus();
        return form;
    }

    void openThroughMenu()
    {
        if (!session.active())
            document();
        session.chooseMenuItem(MenuItem::FrameWizard, "F&rame Wizard...");
    }

    void openThroughButton()
    {
        if (!session.active())
            document();
        session.clickToolbarButton(Gui::child<QToolBar>(*session.window, MainToolbars::InsertToolbar), QStringLiteral("Frames"));
    }

    // The page as it is now, and as it was with the text put at the caret.
    QString expectedWith(const QString& inserted) const
    {
        return pageText.left(caret) + inserted + pageText.mid(caret);
    }
};
