#pragma once
// A running main window and the frame windows opened the user's way: the
// Frame Wizard menu item of a document or the Insert toolbar's Frames
// button makes the new frameset page and opens the chooser. What the user
// does in each window is set as steps before the window opens.

#include "../mainwindow/MainWindowSession.h"
#include "GuiDriver.h"

#include "core/AppHost.h"
#include "core/CommonDialog.h"
#include "core/SettingsStore.h"
#include "frames/Frames.h"

#include <QAction>
#include <QToolBar>

class FramesSession {
public:
    MainWindowSession session;
    // Steps by window name; a window without steps is cancelled.
    QHash<QString, std::function<void(QDialog&)>> steps;
    // What the chooser met: the page it was opened on, its text and caret.
    RichTextBox* page = nullptr;
    QString pageText;
    int caret = -1;
    QStringList shown;                  // windows opened, in order
    QHash<QString, int> results;        // the result each window closed with

    static ScriptedUi& ui() { return TestEnvironment::current().ui(); }

    void reset()
    {
        TestEnvironment::current().resetSettings();
        ui().clear();
        CmnDlg() = CommonDialog{};
        steps.clear();
        shown.clear();
        results.clear();
        page = nullptr;
        pageText.clear();
        caret = -1;
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        for (const char* name : {"Frames", "FrameMaker", "CstmFrame", "frmIframe", "frmSpecialEffects"}) {
            const QString window = QLatin1String(name);
            ui().onDialog(window, [this, window](QDialog& dialog) {
                shown << window;
                if (window == "Frames" && Host().ActiveTextBox()) {
                    page = Host().ActiveTextBox();
                    pageText = page->Text();
                    caret = page->SelStart();
                }
                Gui::showActive(dialog);
                if (const auto step = steps.value(window))
                    step(dialog);
                else
                    dialog.reject();
                Gui::closedOver(dialog);
                results[window] = dialog.result();
                return dialog.result();
            });
        }
    }

    // A document to start from, with the focus in its text.
    Form2* document()
    {
        Form2* form = NewBlankDocument();
        QApplication::setActiveWindow(session.window.get());
        form->RichTextBox1->setFocus();
        return form;
    }

    void openThroughMenu()
    {
        Form2* form = session.active() ? session.active() : document();
        QAction* item = form->Action("mnuFrameMaker");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("Frame Wi&zard..."));
        QVERIFY(item->isEnabled());
        item->trigger();
    }

    void openThroughButton()
    {
        if (!session.active())
            document();
        MDIForm1& window = *session.window;
        QAction* button = window.Toolbars->Button(window.Toolbars->tbrInsert, "Frames");
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(window.Toolbars->tbrInsert->widgetForAction(button), Qt::LeftButton);
    }

    // The page as it is now, and as it was with the text put at the caret.
    QString expectedWith(const QString& inserted) const
    {
        return pageText.left(caret) + inserted + pageText.mid(caret);
    }
};
