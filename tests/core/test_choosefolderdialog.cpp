// The Choose Folder dialog: where it starts, what OK and Cancel hand back,
// and the drive list's failures.

#include "ModalDialogSteps.h"
#include "GuiDriver.h"
#include "TestEnvironment.h"

#include "core/ChooseFolderDialog.h"
#include "core/FileControls.h"
#include "core/SharedState.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
} // namespace

class TestChooseFolderDialog : public QObject {
    Q_OBJECT
    QString root;
    std::function<void(ChooseFolderDialog&)> step;

private slots:
    void initTestCase()
    {
        root = TestEnvironment::current().newFolder("chooser");
        QVERIFY(QDir(root).mkpath("site/pages"));
        QVERIFY(QDir(root).mkpath("other"));
        ui().onDialog(ChooseFolderDialog::WindowName, [this](QDialog& dialog) {
            Gui::showActive(dialog);
            if (step)
                step(static_cast<ChooseFolderDialog&>(dialog));
            dialog.hide();
            return dialog.result();
        });
    }

    void init()
    {
        shared = SharedState{};
        ui().messages.clear();
        QDir::setCurrent(root);
    }

    void cleanup()
    {
        step = {};
        DriveListBox::SetVolumeSource({});
        SetFolderOpenErrorSource({});
    }

    // The first use starts in the current folder; a folder opened in the
    // list is what OK hands back, and the next use starts there. After a
    // Cancel the next use starts in the current folder again.
    void startsWhereTheLastChoiceWas()
    {
        QStringList starts;
        step = [&](ChooseFolderDialog& form) {
            QCOMPARE(form.windowTitle(), QString("Choose Folder"));
            QCOMPARE(shared.DirFormPath, QString());
            starts << Gui::child<QLineEdit>(form, ChooseFolderDialog::FolderBox)->text();
            QCOMPARE(Gui::child<DirListBox>(form, ChooseFolderDialog::FolderList)->Path(), Gui::child<QLineEdit>(form, ChooseFolderDialog::FolderBox)->text());
            // Double-click "site", then "pages".
            for (const QString& name : {QString("site"), QString("pages")}) {
                const auto found = Gui::child<DirListBox>(form, ChooseFolderDialog::FolderList)->findItems(name, Qt::MatchEndsWith);
                QVERIFY(!found.isEmpty());
                Gui::doubleClickRow(Gui::child<DirListBox>(form, ChooseFolderDialog::FolderList), Gui::child<DirListBox>(form, ChooseFolderDialog::FolderList)->row(found.front()));
            }
            QCOMPARE(Gui::child<QLineEdit>(form, ChooseFolderDialog::FolderBox)->text(), root + "/site/pages");
            Steps::grab(form, ChooseFolderDialog::WindowName);
            Gui::click(Gui::child<QPushButton>(form, ChooseFolderDialog::OkButton));
        };
        QCOMPARE(ChooseFolderDialog::Choose(nullptr), root + "/site/pages");
        QCOMPARE(shared.DirFormPath, root + "/site/pages");

        step = [&](ChooseFolderDialog& form) {
            starts << Gui::child<QLineEdit>(form, ChooseFolderDialog::FolderBox)->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        };
        QCOMPARE(ChooseFolderDialog::Choose(nullptr), QString());
        QCOMPARE(shared.DirFormPath, QString());
        QCOMPARE(ChooseFolderDialog::Choose(nullptr), QString());
        QCOMPARE(starts, QStringList({root, root + "/site/pages", root}));
    }

    // A typed path is handed back as typed, existing or not; a start folder
    // that has gone is no error.
    void aTypedPathIsReturnedUnchanged()
    {
        shared.DirFormPath = root + "/gone";
        step = [&](ChooseFolderDialog& form) {
            QCOMPARE(Gui::child<DirListBox>(form, ChooseFolderDialog::FolderList)->Path(), root);
            QVERIFY(Gui::focused() == Gui::child<QLineEdit>(form, ChooseFolderDialog::FolderBox));
            QTest::keyClicks(Gui::focused(), "/no/such folder ");
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
        };
        QCOMPARE(ChooseFolderDialog::Choose(nullptr), QString("/no/such folder "));
    }

    void aDriveThatCannotBeReadKeepsTheFolder_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("reason");   // the system's error for opening the root; 0: the real one
        QTest::addColumn<QString>("message");
        QTest::newRow("not ready") << false << 0 << "Drive not ready.";
        QTest::newRow("missing root") << true << 0 << "Drive not ready.";
        QTest::newRow("refused") << true << int(EACCES) << "Permission denied.";
        QTest::newRow("device failed") << true << int(EIO) << "Drive I/O error.";
    }

    void aDriveThatCannotBeReadKeepsTheFolder()
    {
        QFETCH(bool, ready);
        QFETCH(int, reason);
        QFETCH(QString, message);
        const QString volume = QString(QTest::currentDataTag()) == "missing root" ? root + "/missing" : root + "/other";
        // A refusal is played through the probe: the superuser, who runs the
        // tests in CI, may open every folder.
        if (reason)
            SetFolderOpenErrorSource([volume, reason](const QString& folder) {
                return folder == volume ? reason : 0;
            });
        DriveListBox::SetVolumeSource([volume, ready] {
            return QList<Volume>{{"/", "", true}, {volume, "Stick", ready}};
        });
        step = [&](ChooseFolderDialog& form) {
            QCOMPARE(Gui::child<DriveListBox>(form, ChooseFolderDialog::DriveList)->Drive(), QString("/"));
            QVERIFY(Gui::choose(Gui::child<DriveListBox>(form, ChooseFolderDialog::DriveList), volume + "  [Stick]"));
            QCOMPARE(ui().lastMessage(), message);
            QCOMPARE(Gui::child<DirListBox>(form, ChooseFolderDialog::FolderList)->Path(), root);
            QCOMPARE(Gui::child<QLineEdit>(form, ChooseFolderDialog::FolderBox)->text(), root);
            QCOMPARE(Gui::child<DriveListBox>(form, ChooseFolderDialog::DriveList)->Drive(), volume);
            // A drive that can be read goes to its root.
            QVERIFY(Gui::choose(Gui::child<DriveListBox>(form, ChooseFolderDialog::DriveList), "/"));
            QCOMPARE(Gui::child<QLineEdit>(form, ChooseFolderDialog::FolderBox)->text(), QString("/"));
            QCOMPARE(ui().messages.size(), 1);
            Gui::click(Gui::child<QPushButton>(form, ChooseFolderDialog::CancelButton));
        };
        QCOMPARE(ChooseFolderDialog::Choose(nullptr), QString());
    }
};

CORVANE_TEST_MAIN(TestChooseFolderDialog)
#include "test_choosefolderdialog.moc"
