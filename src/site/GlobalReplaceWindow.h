#pragma once
// The global find and replace: one text searched for, or replaced, in the
// chosen files of one folder, with a count per file on the Results tab and a
// block appended to the folder's "Global Replace Report.txt" by each replace
// run. A double-click on a result opens the file; after a search its
// occurrences are highlighted.
//
// One instance at a time: modeless and without an owner from the menus,
// modal from the site manager.

#include "site/GlobalReplaceEngine.h"

#include <QDialog>
#include <QHash>
#include <QLatin1StringView>
#include <QList>
#include <QPair>
#include <QSet>

class DirListBox;
class DriveListBox;
class FileListBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

inline constexpr int kGlobalReplaceHelpTopic = 210;

class GlobalReplaceWindow : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"GlobalReplace"};
    static constexpr QLatin1StringView Tabs{"TabStrip1"};
    static constexpr QLatin1StringView SearchPage{"Picture1(0)"};
    static constexpr QLatin1StringView IntroLabel{"Label3"};
    static constexpr QLatin1StringView FindLabel{"Label1"};
    static constexpr QLatin1StringView FindBox{"Text1"};
    static constexpr QLatin1StringView ReplaceLabel{"Label2"};
    static constexpr QLatin1StringView ReplaceBox{"Text2"};
    static constexpr QLatin1StringView MatchCaseCheck{"chkCase"};
    static constexpr QLatin1StringView DriveList{"Drive1"};
    static constexpr QLatin1StringView FolderList{"Dir1"};
    static constexpr QLatin1StringView FileList{"File1"};
    static constexpr QLatin1StringView FindButton{"cmdFind"};
    static constexpr QLatin1StringView ReplaceButton{"cmdReplace"};
    static constexpr QLatin1StringView CancelButton{"cmdCancel"};
    static constexpr QLatin1StringView ProgressBar{"Animation1"};
    static constexpr QLatin1StringView ResultsPage{"Picture1(1)"};
    static constexpr QLatin1StringView ResultsLabel{"Label4"};
    static constexpr QLatin1StringView ResultList{"ListView1"};
    static constexpr QLatin1StringView CloseButton{"Command4"};

    explicit GlobalReplaceWindow(QWidget* parent = nullptr);
    ~GlobalReplaceWindow() override;

    // Shows the one instance, modeless; a second opening brings it to the front.
    static void ShowModeless();
    // Runs a fresh instance modally.
    static void ShowModal();
    // The instance on screen, or nothing.
    static GlobalReplaceWindow* Instance();

    // One whole run over the selected files, mode "Find" or "Replace".
    void StartFindReplace(const QString& mode);
    bool IsAFileSelected();
    // Loads a file into the scratch copy, as the run's threads prepared it
    // (read, counted and, in a replace, replaced); false when it was refused
    // or could not be read.
    bool GlobalOpenFile(const QString& path, const QString& mode);
    // Takes the count of the scratch copy (and in a replace hands its new
    // bytes to the run's batch), and adds the result row.
    void GlobalFindReplace(const QString& mode, bool loaded);
    // Writes the scratch copy back (into the run's batch, during a run):
    // Written, or why the file was left as it was.
    ReplaceWriteResult GlobalSaveFile(const QString& path);

    // Closing releases the instance, so that the next opening starts afresh.
    void done(int result) override;

private:
    void findInFiles();
    void replaceInFiles();
    void openResultFile();
    QWidget* buildSearchPage();
    QWidget* buildResultsPage();
    void fillIn();
    void updateButtons();

    // After the last file of a replace run: the batch is committed and each
    // file's report line written as it turned out. The files another
    // program changed during the run, which were left as they are.
    QStringList commitReplacements(SafeWriteBatch& batch, ReplaceReport& report);
    // A message during a run: the rows so far are shown first.
    int tell(const QString& text, int style);
    void showPendingRows();

    PreparedReplaceFile scratch_;
    // A run in progress: the files its threads prepare and the one it is at.
    ReplacePreparer* preparer_ = nullptr;
    qsizetype runIndex_ = 0;
    // The files written so far in the run, by identity, each with its place
    // in the batch: one of them met again under another name is read anew,
    // after its write (from the file that waits for its rename, while it
    // waits). The identity of the file in the scratch copy, as its name led.
    QHash<QPair<quint64, quint64>, int> writtenFiles_;
    QPair<quint64, quint64> scratchFile_;
    // Result rows made but not yet in the list: they go in together.
    QList<QTreeWidgetItem*> pendingRows_;
    // A replace run in progress: the batch its files wait in, the number of
    // files handed to it, and its rows.
    SafeWriteBatch* batch_ = nullptr;
    int batchCount_ = 0;
    struct RunRow {
        QString path;
        qsizetype count = 0;
        QTreeWidgetItem* item = nullptr;
        int batchIndex = -1;   // its place in the batch; -1 when it was not written
        bool changedMeanwhile = false;   // another program changed it during the run: left as it is
    };
    QList<RunRow> rows_;
    // The files the document windows show, by name and by identity on the disk.
    QSet<QString> openNames_;
    QSet<QPair<quint64, quint64>> openFiles_;

    QTabWidget* tabs = nullptr;
    QLabel* introLabel = nullptr;
    QLineEdit* findBox = nullptr;          // find this text
    QLineEdit* replaceBox = nullptr;       // replace with this text
    QCheckBox* matchCaseCheck = nullptr;
    DriveListBox* driveList = nullptr;
    DirListBox* folderList = nullptr;
    FileListBox* fileList = nullptr;
    QPushButton* findButton = nullptr;
    QPushButton* replaceButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QProgressBar* progressBar = nullptr;   // shows the run's progress
    QLabel* resultsLabel = nullptr;
    QTreeWidget* resultList = nullptr;     // the results
    QPushButton* closeButton = nullptr;

    // The occurrences found or replaced in the file being processed.
    qsizetype HitCount = 0;
    // The file being processed.
    QString GlobalReplaceFile;
};

// The texts of the window's messages.
inline const QString kSelectFiles = QStringLiteral("Please select one or more files.");
inline const QString kReplaceQuestion =
    QStringLiteral("Are you sure you want to replace the specified text in all selected files?");
inline const QString kAlreadyOpenForReplace =
    QStringLiteral("  is already open in Corvane.  Replace operation cannot be performed on this file.");
inline const QString kReadOnlyFile = QStringLiteral("Read only file.  Use Save As to save the file.");
inline const QString kFileCouldNotBeOpened = QStringLiteral("File could not be opened");
inline const QString kFileCouldNotBeSaved = QStringLiteral("File could not be saved");
// The row of a file another program changed during the run.
inline const QString kChangedDuringReplaceRow =
    QStringLiteral("Changed by another program during the replace; left as it is");
inline const QString kInstancesFound = QStringLiteral("# of Instances Found");
inline const QString kInstancesReplaced = QStringLiteral("# of Instances Replaced");
