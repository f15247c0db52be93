// The offer to save an untitled document before a path-bearing insertion.

#include "MainWindowSession.h"

#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/SaveWarning.h"

#include <QCheckBox>
#include <QLabel>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
}

class TestSaveWarning : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;

private slots:
    void init()
    {
        TestEnvironment::current().resetSettings();
        ui().clear();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
    }
    void cleanup() { session.stop(); }

    void shownOnlyForUntitledDocumentsWhileOn_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("untitled");
        QTest::addColumn<bool>("shown");
        QTest::newRow("missing, untitled") << "<missing>" << true << true;
        QTest::newRow("on, untitled") << "on" << true << true;
        QTest::newRow("empty, untitled") << "" << true << true;
        QTest::newRow("on, saved page") << "on" << false << false;
        QTest::newRow("off") << "off" << true << false;
        QTest::newRow("no") << "no" << true << false;
        QTest::newRow("On") << "On" << true << false;
    }
    void shownOnlyForUntitledDocumentsWhileOn()
    {
        QFETCH(QString, setting);
        QFETCH(bool, untitled);
        QFETCH(bool, shown);
        if (setting != "<missing>")
            Settings::Save("Miscellaneous", "SaveWarning", setting);
        session.start();
        if (!untitled) {
            ui().answerFile({folder + "/page.htm"});
            FileSaveAs_Click(*session.active());
        }
        SaveWarningCheck();
        QCOMPARE(ui().dialogsShown.contains("Save_warning"), shown);
    }

    void theDialogsTextsAndTheBox()
    {
        session.start();
        ui().onDialog("Save_warning", [](QDialog& dialog) {
            auto& warning = static_cast<Save_warning&>(dialog);
            if (warning.windowTitle() != "Warning: Save document")
                return -1;
            if (warning.Label1->text() != "Corvane advises you to save your document before inserting any images, "
                                          "hyperlinks or objects.\r\n\r\nClick 'YES' to save your document or click "
                                          "'NO' to proceed without saving.")
                return -2;
            warning.Check1->setChecked(true);
            warning.reject();   // Esc or the close box
            return warning.result();
        });
        SaveWarningCheck();
        QCOMPARE(Settings::Read("Miscellaneous", "SaveWarning"), QString("off"));
        ui().dialogsShown.clear();
        SaveWarningCheck();
        QVERIFY(ui().dialogsShown.isEmpty());
    }

    void yesSavesTheDocumentFirst()
    {
        session.start();
        ui().onDialog("Save_warning", [](QDialog& dialog) {
            static_cast<Save_warning&>(dialog).Command1_Click();
            return dialog.result();
        });
        // Save As cancelled: still untitled, and the next check warns again.
        ui().cancelFile();
        SaveWarningCheck();
        QVERIFY(session.active()->IsUntitled());
        QVERIFY(Settings::Read("Miscellaneous", "SaveWarning", "unset") == "unset");

        ui().answerFile({folder + "/new.htm"});
        SaveWarningCheck();
        QCOMPARE(session.active()->Caption(), folder + "/new.htm");
        QVERIFY(QFile::exists(folder + "/new.htm"));
        QCOMPARE(ui().dialogsShown.size(), 2);
    }
};

CORVANE_TEST_MAIN(TestSaveWarning)
#include "test_savewarning.moc"
