// A second main window in one process starts as the first did: resetting the
// application state puts every process-wide variable back and closes the
// windows that outlive their openers.

#include "MainWindowSession.h"

#include "core/CommonDialog.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/PreferencesDialog.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/FindState.h"
#include "editor/Printing.h"
#include "editor/FindReplaceWindow.h"
#include "insert/SpecialCharactersWindow.h"
#include "mainwindow/ApplicationState.h"
#include "site/SiteState.h"
#include "styles/StyleRule.h"
#include "tables/TableModel.h"

#include <QtTest>

namespace {

// Joins the folder, filter, filter index and file name with '|', so one string compares a whole
// file dialog's state.
QString dialogState(const CommonDialog& dialog)
{
    return QStringList{dialog.InitDir, dialog.Filter, QString::number(dialog.FilterIndex), dialog.FileName}.join('|');
}

// What a fresh start shows of each process-wide variable.
QStringList snapshot()
{
    // One entry per group of process-wide state, in a fixed order. Entry 5 is the print job, which
    // changeEverything leaves alone. The last entry is three 0/1 digits for whether the
    // Preferences, special characters and find windows exist.
    return {"prefs " + prefs.WorkingDirectory + "|" + QString::number(prefs.FontSize),
            "shared " + shared.LastSaveFolder + "|" + shared.CurrentFile + "|" + shared.RepeatStartTag,
            "find " + findState.LastFindText + "|" + QString::number(findState.FindMatchCase),
            "open filter " + QString::number(OpenFilterIndex),
            "file dialogs " + dialogState(MainCommonDialog()) + " / " + dialogState(CmnDlg()),
            "print job " + QString::number(LastPrintJob().pages),
            "table " + QString::number(tableModel.TableRows) + "|" + tableModel.TableBorder,
            "styles " + QString::number(CSSMode) + (PageStyles ? " collection" : " none"),
            "site check " + siteState.PageTitle,
            "windows " + QString::number(PreferencesDialog::Instance() != nullptr) + QString::number(SpecialCharactersWindow::Current() != nullptr)
                + QString::number(FindReplaceWindow::Instance() != nullptr)};
}

// Sets a non-default value in every snapshot group except the print job, so each of those entries
// must read differently afterwards.
void changeEverything()
{
    prefs.WorkingDirectory = "/elsewhere";
    shared.LastSaveFolder = "/last/";
    shared.CurrentFile = "/last/page.htm";
    findState.LastFindText = "needle";
    findState.FindMatchCase = 1;
    OpenFilterIndex = 3;
    MainCommonDialog().InitDir = "/picked";
    MainCommonDialog().FileName = "/picked/a.htm";
    MainCommonDialog().FilterIndex = 2;
    CmnDlg().Filter = "Pictures|*.gif";
    tableModel.TableRows = 4;
    tableModel.TableBorder = " BORDER=\"1\"";
    // Makes PageStyles non-null, so the styles entry reads " collection".
    CreatePageStyles();
    CSSMode = 4;
    siteState.PageTitle = "Old page";
}

} // namespace

class TestApplicationState : public QObject {
    Q_OBJECT
    MainWindowSession session;

private slots:
    void cleanup() { session.stop(); }

    // After one session opens windows and changes every group, stopping and starting again must
    // give back the fresh snapshot exactly.
    void aSecondMainWindowStartsAsTheFirstDid()
    {
        session.start();
        const QStringList fresh = snapshot();
        // "000" means that none of the three windows exists at a fresh start.
        QVERIFY(fresh.last().endsWith("000"));

        // The first window's user leaves the Preferences, special characters
        // and find windows open, and changes what the process keeps.
        QVERIFY(Dialogs::Open(DialogName::Preferences, DialogArg::Mode(1)));
        QVERIFY(Dialogs::Open(DialogName::SpecialCharacters));
        QVERIFY(Dialogs::Open(DialogName::FindReplace, DialogArg::Find));
        changeEverything();
        QVERIFY(snapshot() != fresh);
        // Every entry but index 5, the unchanged print job, must differ from the fresh one.
        for (int i = 0; i < fresh.size(); ++i)
            QVERIFY2(snapshot().at(i) != fresh.at(i) || i == 5, qPrintable(fresh.at(i)));

        session.stop();
        session.start();
        QCOMPARE(snapshot(), fresh);
    }

    // A QPointer becomes null when its widget is deleted, so the checks after the reset prove that
    // both windows were destroyed, not only hidden.
    void resetClosesTheWindowsLeftOpen()
    {
        session.start();
        QVERIFY(Dialogs::Open(DialogName::Preferences, DialogArg::Mode(1)));
        QVERIFY(Dialogs::Open(DialogName::SpecialCharacters));
        QPointer<QWidget> options = PreferencesDialog::Instance();
        QPointer<QWidget> characters = SpecialCharactersWindow::Current();
        QVERIFY(options && options->isVisible() && characters && characters->isVisible());
        ResetApplicationState();
        QVERIFY(!options && !characters);
        QVERIFY(!PreferencesDialog::Instance() && !SpecialCharactersWindow::Current());
    }
};

CORVANE_TEST_MAIN(TestApplicationState)
#include "test_applicationstate.moc"
