// The common dialog object: filters, settings kept between uses, cancel,
// several files, colour numbers and fonts.

#include "TestEnvironment.h"

#include "core/CommonDialog.h"

// Each test starts with a cleared scripted UI, so only the answers it queues itself reach the
// dialogs.
class TestCommonDialog : public QObject {
    Q_OBJECT
    ScriptedUi& ui() { return TestEnvironment::current().ui(); }
private slots:
    void init() { ui().clear(); }

    // Pairs of description|pattern become one Qt name filter each: the ";"-separated patterns are
    // joined by spaces in parentheses, "*.*" becomes "*", and a pattern list already in the
    // description is replaced. So "Video Files (*.avi, *.mov)|*.avi;*.mov" gives "Video Files
    // (*.avi *.mov)". An empty filter gives no filters.
    void filtersBecomeQtNameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one") << "Web Pages|*.htm;*.html" << QStringList{"Web Pages (*.htm *.html)"};
        QTest::newRow("all files") << "All Files (*.*)|*.*" << QStringList{"All Files (*)"};
        QTest::newRow("two") << "Text (*.txt)|*.txt|Styles|*.css"
                             << QStringList{"Text (*.txt)", "Styles (*.css)"};
        QTest::newRow("listed patterns") << "Video Files (*.avi, *.mov)|*.avi;*.mov"
                                         << QStringList{"Video Files (*.avi *.mov)"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void filtersBecomeQtNameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(CommonDialog::ConvertFilter(filter), expected);
    }

    // FilterIndex counts from 1 on the object but from 0 in the request: the preset 2 goes out as
    // 1. The answer chose filter 0, which comes back as FilterIndex 1. FileTitle is the chosen
    // name without its folder.
    void settingsStayUntilSetAgain()
    {
        CommonDialog dialog;
        dialog.InitDir = "/srv/www";
        dialog.Filter = "Web Pages|*.htm|All|*.*";
        dialog.FilterIndex = 2;
        dialog.DialogTitle = "Open";
        ui().answerFile({"/srv/www/a.htm"}, 0);
        QVERIFY(dialog.ShowOpen());
        QCOMPARE(dialog.FileName, QString("/srv/www/a.htm"));
        QCOMPARE(dialog.FileTitle, QString("a.htm"));
        QCOMPARE(dialog.FilterIndex, 1);
        QCOMPARE(ui().fileRequests.back().filterIndex, 1);

        // Second use: only the title changes; the rest is as the first use left it.
        dialog.DialogTitle = "Save As";
        ui().answerFile({"/srv/www/b.htm"});
        QVERIFY(dialog.ShowSave());
        const FileDialogRequest& second = ui().fileRequests.back();
        QCOMPARE(second.mode, FileDialogRequest::Save);
        QCOMPARE(second.title, QString("Save As"));
        QCOMPARE(second.initialFolder, QString("/srv/www"));
        QCOMPARE(second.fileName, QString("/srv/www/a.htm"));
        // The FilterIndex of 1 left by the first use goes out as 0, and the first use's FileName
        // becomes the starting name.
        QCOMPARE(second.filterIndex, 0);
        QCOMPARE(second.filters.size(), 2);
    }

    // A cancel returns false and leaves FileName as it was. LastError becomes kCancelError only
    // once CancelError is set.
    void cancelReportsTheCancelErrorOnlyWhenAsked()
    {
        CommonDialog dialog;
        dialog.FileName = "/keep.htm";
        ui().cancelFile();
        QVERIFY(!dialog.ShowOpen());
        QCOMPARE(dialog.LastError, 0);
        QCOMPARE(dialog.FileName, QString("/keep.htm"));
        dialog.CancelError = true;
        ui().cancelFile();
        QVERIFY(!dialog.ShowOpen());
        QCOMPARE(dialog.LastError, CommonDialog::kCancelError);
        // The colour dialog fails too and records the same code.
        QVERIFY(!dialog.ShowColor());
        QCOMPARE(dialog.LastError, CommonDialog::kCancelError);
    }

    // With both flags the request asks for several files. FileName then holds the folder followed
    // by each bare name, all separated by NUL, so a name containing a space stays whole.
    // FileNames() rebuilds the full paths.
    void severalFilesGiveFolderAndNamesSeparatedByNul()
    {
        CommonDialog dialog;
        dialog.Flags = CommonDialog::OFN_ALLOWMULTISELECT | CommonDialog::OFN_EXPLORER;
        ui().answerFile({"/site/a.htm", "/site/b c.htm"});
        QVERIFY(dialog.ShowOpen());
        QCOMPARE(ui().fileRequests.back().mode, FileDialogRequest::OpenMany);
        QCOMPARE(dialog.FileName, QString("/site") + QChar(0) + "a.htm" + QChar(0) + "b c.htm");
        QCOMPARE(dialog.FileNames(), (QStringList{"/site/a.htm", "/site/b c.htm"}));
        // Such a name is no starting name for the next dialog.
        ui().cancelFile();
        dialog.ShowOpen();
        // A FileName holding NULs is not passed on, so the next request starts with an empty name.
        QCOMPARE(ui().fileRequests.back().fileName, QString());
    }

    void colourAndFont()
    {
        CommonDialog dialog;
        ui().answerColor(QColor(0x12, 0x34, 0x56));
        QVERIFY(dialog.ShowColor());
        // The colour number keeps red in its low byte, so (0x12,0x34,0x56) gives 0x563412.
        QCOMPARE(dialog.Color, 0x563412);   // red in the low byte
        QFont font("Courier New");
        font.setPointSizeF(10.5);
        ui().answerFont(font);
        QVERIFY(dialog.ShowFont());
        // FontSize keeps fractional point sizes, while the font name is only checked to be
        // non-empty.
        QCOMPARE(dialog.FontSize, 10.5);
        QVERIFY(!dialog.FontName.isEmpty());
    }
};

CORVANE_TEST_MAIN(TestCommonDialog)
#include "test_commondialog.moc"
