/*
 * Tests the file controls against real folders made under the test environment's folder.
 * FileListBox lists the files that match ";"-separated patterns. DirListBox shows the chain of
 * folders plus the subfolders and signals PathChanged. DriveListBox picks a volume from a
 * replaceable source, and UpDown steps the number in a line edit. cleanup empties the volume
 * source after each test.
 */
#include "TestEnvironment.h"

#include "core/FileControls.h"
#include "core/Folders.h"
#include "core/UpDown.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class TestFileControls : public QObject {
    Q_OBJECT

    static void touch(const QString& path)
    {
        QFile file(path);
        // A failed QVERIFY returns from touch only, so the calling test carries on.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    // Runs after every test so the volume lambda set by one test does not stay for the rest.
    void cleanup() { DriveListBox::SetVolumeSource({}); }

    // Matching ignores letter case, skips the hidden file and the folder sub.htm, and sorts names
    // without regard to case (c.gif before D.Jpg). "*.*" counts 6, so "noext" matches it while
    // ".hidden.htm" does not.
    void patternsMatchIgnoringCaseAndSortByName()
    {
        const QString folder = TestEnvironment::current().newFolder("files");
        for (const char* name : {"b.HTM", "a.html", "c.gif", "D.Jpg", "e.jpeg", ".hidden.htm", "noext"})
            touch(JoinPath(folder, name));
        QDir(folder).mkdir("sub.htm");
        QCOMPARE(FileListBox::MatchingFiles(folder, "*.htm;*.html"), QStringList({"a.html", "b.HTM"}));
        QCOMPARE(FileListBox::MatchingFiles(folder, "*.gif;*.jpg"), QStringList({"c.gif", "D.Jpg"}));
        QCOMPARE(FileListBox::MatchingFiles(folder, "*.*").size(), 6);

        FileListBox list;
        list.setPattern("*.htm;*.html");
        list.setPath(folder);
        QCOMPARE(list.count(), 2);
        // The items are selected in reverse order, yet SelectedNames returns them in list order.
        list.item(1)->setSelected(true);
        list.item(0)->setSelected(true);
        QCOMPARE(list.SelectedNames(), QStringList({"a.html", "b.HTM"}));
        QCOMPARE(list.FullPath("a.html"), folder + "/a.html");
    }

    void folderListShowsTheChainAndTheSubfolders()
    {
        const QString folder = TestEnvironment::current().newFolder("tree");
        QDir(folder).mkpath("Zeta");
        QDir(folder).mkpath("alpha/inner");
        DirListBox list;
        QSignalSpy changed(&list, &DirListBox::PathChanged);
        // The trailing slash is dropped. The list has one row for each folder of the chain: a
        // folder with 3 slashes gives 4 rows, the root and one per name. The two subfolders
        // follow, sorted without regard to case, so alpha comes before Zeta.
        QVERIFY(list.setPath(folder + "/"));
        QCOMPARE(list.Path(), folder);
        QCOMPARE(changed.count(), 1);
        const int depth = folder.count('/');
        QCOMPARE(list.count(), depth + 1 + 2);
        QCOMPARE(list.currentItem()->data(Qt::UserRole).toString(), folder);
        QCOMPARE(list.item(list.count() - 2)->text().trimmed(), QString("alpha"));
        QCOMPARE(list.item(list.count() - 1)->text().trimmed(), QString("Zeta"));

        // A double-click on a subfolder enters it; a missing folder changes nothing.
        list.resize(300, 600);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QListWidgetItem* alpha = list.item(list.count() - 2);
        list.scrollToItem(alpha);
        const QRect rect = list.visualItemRect(alpha);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(list.Path(), folder + "/alpha");
        // A missing folder makes setPath return false and keeps the path.
        QVERIFY(!list.setPath(folder + "/missing"));
        QCOMPARE(list.Path(), folder + "/alpha");
    }

    void driveListChoosesTheVolumeHoldingAPath()
    {
        // Each volume's third field is its ready state: "/" is ready and "/media/usb" is not.
        DriveListBox::SetVolumeSource([] {
            return QList<Volume>{{"/", "", true}, {"/media/usb", "USB", false}};
        });
        DriveListBox drives;
        QCOMPARE(drives.count(), 2);
        QSignalSpy changed(&drives, &DriveListBox::DriveChanged);
        // Both roots are prefixes of the path, and the deeper one, /media/usb, is chosen.
        drives.setDrive("/media/usb/site/page.htm");
        QCOMPARE(drives.Drive(), QString("/media/usb"));
        QVERIFY(!drives.DriveReady());
        QCOMPARE(changed.count(), 1);
        drives.setDrive("/home/user");
        QCOMPARE(drives.Drive(), QString("/"));
        QVERIFY(drives.DriveReady());
    }

    void upDownStepsWithinItsRangeWithoutRestrictingTyping()
    {
        QLineEdit box;
        // The range is 1 to 10 with no wrap, so a step beyond either end stops at that end. Text
        // that is not a number steps to the minimum. With wrap set, stepping down from 1 gives 10.
        UpDown spin(&box, 1, 10);
        box.setText("9");
        spin.Step(+1);
        QCOMPARE(box.text(), QString("10"));
        spin.Step(+1);
        QCOMPARE(box.text(), QString("10"));
        box.setText("abc");   // typing is free
        spin.Step(-1);
        QCOMPARE(box.text(), QString("1"));
        spin.setWrap(true);
        spin.Step(-1);
        QCOMPARE(box.text(), QString("10"));
    }
};

CORVANE_TEST_MAIN(TestFileControls)
#include "test_filecontrols.moc"
