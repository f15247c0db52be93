// Import Text File, Open Mac and UNIX file, Insert File, the Mac and UNIX
// exports and the HTML stripper: their conversions, and the commands from
// their menu items on a running main window.

#include "MainWindowSession.h"
#include "Utf16File.h"

#include "core/CommonDialog.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/HtmlStripper.h"
#include "editor/ImportExport.h"
#include "editor/RecentFiles.h"
#include "core/MenuItemNames.h"
#include "mainwindow/MainToolbars.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QMdiSubWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Gives the scripted user interface of the current test environment: the answers queued for file
// dialogs and messages, and the requests and messages the commands made.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Keeps only each message's prompt, in the order asked, so a test can compare everything said
// against one list.
QStringList titlesOf(const QList<MessageRequest>& messages)
{
    QStringList prompts;
    for (const MessageRequest& message : messages)
        prompts << message.prompt;
    return prompts;
}

// A file whose name is not valid UTF-8, made in the folder; the path as the
// program gets it from the system (U+FFFD in place of those bytes), which
// names no file.
QString fileWithNameNotUtf8(const QString& folder)
{
    // The 0xFF and 0xFE bytes make the name invalid UTF-8. O_EXCL creates the file only if nothing
    // has that name yet; a failed open is ignored.
    const QByteArray raw = QFile::encodeName(folder) + "/bad\xFF\xFE.txt";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0)
        ::close(fd);
    // Decoded this way the invalid bytes become U+FFFD, so the returned name differs from the name
    // on disk and names no file; the tests check this with QFileInfo::exists.
    return QString::fromLocal8Bit(raw);
}

bool isMaximised(DocumentWindow* form)
{
    // A document counts as maximised when its parent widget is; a null form or parent gives false.
    return form && form->parentWidget() && form->parentWidget()->isMaximized();
}
} // namespace

// Each private slot is one Qt Test test; each _data slot gives the rows of the test of the same
// name, which runs once per row.
class TestImportExport : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // A fresh folder for each test, named after the test function, made in init.
    QString folder;

private slots:
    void init()
    {
        TestEnvironment::current().reset();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        // The shared common dialog is set back to a default one so that no choice from an earlier
        // test carries over.
        MainCommonDialog() = CommonDialog{};
    }
    void cleanup() { session.stop(); }

    void conversions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        // In the "text file" row the six breaks, CR LF, LF, CR, CR LF, LF and CR, each become
        // "<BR>\r\n", and "<" and ">" become "&lt;" and "&gt;".
        QTest::addColumn<QString>("result");
        // Angle brackets escaped, "&" kept; "<BR>" at every line break,
        // whatever its kind, which becomes CR LF.
        QTest::newRow("text file") << "text" << "x>y<z & w\r\nsecond\nthird\rfourth\r\n\n\r"
                                   << "x&gt;y&lt;z & w<BR>\r\nsecond<BR>\r\nthird<BR>\r\nfourth<BR>\r\n<BR>\r\n<BR>\r\n";
        // An empty file gives an empty page, with no <BR>.
        QTest::newRow("empty text file") << "text" << "" << "";
        // A CR LF file read as the other kinds.
        QTest::newRow("Mac of CR LF") << "Mac" << "a\r\nb\r\n" << "a\r\n\nb\r\n\n";
        QTest::newRow("UNIX of CR LF") << "UNIX" << "a\r\nb\r\n" << "a\r\r\nb\r\r\n";
        QTest::newRow("Mac") << "Mac" << "a\rb\r" << "a\r\nb\r\n";
        QTest::newRow("UNIX") << "UNIX" << "a\nb\n" << "a\r\nb\r\n";
        // Exports: every line break made the format's own, then one more, so
        // that the whole file uses it; the lone CR and LF of a text kept with
        // its file's mixed line breaks are line breaks too (no lines joined).
        QTest::newRow("export UNIX") << "export UNIX" << "a\r\n\r\nb" << "a\n\nb\n";
        // "a\r\n\r\nb" has two breaks and no final one; the export makes both CR and adds one at
        // the end.
        QTest::newRow("export Mac") << "export Mac" << "a\r\n\r\nb" << "a\r\rb\r";
        // The lone CR, the lone LF and the CR LF each count as one break: four CR in all with the
        // added one.
        QTest::newRow("export Mac, lone CR and LF") << "export Mac" << "a\rb\nc\r\nd" << "a\rb\rc\rd\r";
        // "\n\r" is two breaks, LF then CR, so two LF stand between c and d.
        QTest::newRow("export UNIX, lone LF and CR") << "export UNIX" << "a\nb\rc\n\rd" << "a\nb\nc\n\nd\n";
        // An empty text still gets the added break.
        QTest::newRow("export empty") << "export UNIX" << "" << "\n";
        // A text kept as read holds its file's end: nothing is added.
        QTest::newRow("export UNIX, kept as read") << "export UNIX as read" << "a\nb\r\nc\r" << "a\nb\nc\n";
        // With "as read" nothing is added, so a file with no final break ends without one, and an
        // empty one stays empty.
        QTest::newRow("export Mac, kept as read, no final break") << "export Mac as read" << "a\r\nb\nc" << "a\rb\rc";
        QTest::newRow("export empty, kept as read") << "export UNIX as read" << "" << "";
    }
    void conversions()
    {
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(QString, result);
        // The export rows name their format in the second word and end with " as read" when the
        // text is kept as read: "export Mac as read" gives "Mac" and sets the flag.
        if (command == "text")
            QCOMPARE(TextFileToPage(text), result);
        else if (command == "Mac")
            QCOMPARE(ConvertLineEnds(text, u'\r'), result);
        else if (command == "UNIX")
            QCOMPARE(ConvertLineEnds(text, u'\n'), result);
        else
            QCOMPARE(ExportFileText(text, command.section(' ', 1, 1), command.endsWith(" as read")), result);
    }

    void stripper_data()
    {
        // Every stripped result below ends with CR LF.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        QTest::newRow("paragraph") << "<P>Hello</P>" << "Hello\r\n";
        QTest::newRow("heading end") << "<H1>T</H1>x" << "T\r\nx\r\n";
        QTest::newRow("head end") << "a</head>b" << "a\r\nb\r\n";
        QTest::newRow("br, any case") << "A<BR>B<br>C" << "A\r\nB\r\nC\r\n";
        QTest::newRow("list item, center end") << "<LI>a</CENTER>b" << "\r\na\r\nb\r\n";
        // A rule is a line of 93 hyphens between CR LF pairs, with an empty line after it.
        QTest::newRow("rule") << "<HR SIZE=2>" << "\r\n" + QString(93, '-') + "\r\n\r\n";
        QTest::newRow("image") << "<IMG SRC=\"p.gif\">" << " [IMAGE] \r\n";
        // The CR LF inside the text becomes one blank.
        QTest::newRow("line break") << "a\r\nb" << "a b\r\n";
        // A line break of any kind is one blank, counted as one toward the cut at 80.
        QTest::newRow("lone CR and LF") << "a\rb\n\r\nc" << "a b  c\r\n";
        // 79 letters plus the blank from the LF make 80, so the cut falls right after that blank,
        // before "y".
        QTest::newRow("lone LF before the cut") << QString(79, 'x') + "\ny" << QString(79, 'x') + " \r\ny\r\n";
        // "&lt;", "&gt;" and "&quot;" give their characters, "&nbsp;" a blank, and "&AMP;" an
        // ampersand although written in capitals.
        QTest::newRow("entities") << "&lt;b&gt; &quot;&nbsp;&AMP;" << "<b> \" &\r\n";
        // The "&" made from "&AMP;" is not read again, so "lt;" stays text.
        QTest::newRow("entity then text") << "&AMP;lt;" << "&lt;\r\n";
        // An entity the stripper does not know loses only its "&".
        QTest::newRow("letter entity") << "&eacute;" << "eacute;\r\n";
        // "&ntilde;" gives U+00F1, while "&Ouml;" gives a plain "o".
        QTest::newRow("ntilde, ouml") << "&ntilde;&Ouml;" << QString(QChar(0xF1)) + "o\r\n";
        // Numeric references are not decoded either.
        QTest::newRow("unknown entity") << "&#65;x" << "#65;x\r\n";
        // A "<" with no ">" drops the rest of the text.
        QTest::newRow("unclosed tag") << "a<b" << "a\r\n";
        // A one-letter end tag: the text after its ">" is kept.
        QTest::newRow("end tag H") << "a</H>bc" << "a\r\nbc\r\n";
        // 170 letters are cut after 80 and after 160, then the 10 left end with the final CR LF.
        QTest::newRow("170 letters") << QString(170, 'x')
                                     << QString(80, 'x') + "\r\n" + QString(80, 'x') + "\r\n" + QString(10, 'x') + "\r\n";
        // 160 letters are cut twice, and the final CR LF after the second cut makes an empty last
        // line.
        QTest::newRow("160 letters") << QString(160, 'x') << QString(80, 'x') + "\r\n" + QString(80, 'x') + "\r\n\r\n";
        // A jump past 80 is not cut until the end.
        QTest::newRow("jump past 80") << QString(79, 'x') + "<IMG>" + QString(90, 'y')
                                      << QString(79, 'x') + " [IMAGE] " + QString(90, 'y') + "\r\n";
        // A character outside the basic plane stays whole at a cut.
        QTest::newRow("surrogate pair") << QString(79, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + "z"
                                        << QString(79, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + "z\r\n";
    }
    void stripper()
    {
        QFETCH(QString, text);
        QFETCH(QString, file);
        QCOMPARE(StripHtml(text), file);
    }

    // Import Text File from the document's menu: a new, maximised, modified
    // untitled page, decoded as the editor decodes files.
    void importTextFile()
    {
        // The first document holds "keep", so the import is seen to open a new page instead of
        // filling the active one.
        DocumentWindow* first = session.startWithDocument("keep");
        // The working directory set here is the folder the dialog is expected to start in.
        prefs.WorkingDirectory = folder + "/";
        const QString path = folder + "/notes.txt";
        // The byte 0xE9 is not valid UTF-8; it is decoded as "é" and the page's encoding is
        // Windows-1252. The file has no final break, so "end" gets no <BR>.
        writeBytes(path, "x>y<z & w\r\ncaf\xE9\nend");
        ui().answerFile({path});
        first->Action(MenuItem::ImportTextFile)->trigger();

        QCOMPARE(ui().fileRequests.size(), 1);
        const FileDialogRequest& request = ui().fileRequests.front();
        QCOMPARE(request.title, QString("Open"));
        QCOMPARE(request.mode, FileDialogRequest::Open);
        QCOMPARE(request.filters, QStringList({"All Files (*)", "Text Files (*.txt)"}));
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(request.initialFolder, folder + "/");
        DocumentWindow* form = ActiveForm();
        QVERIFY(form != first);
        // An untitled page's caption carries its number, which is the form's Tag.
        QCOMPARE(form->Caption(), QString("Untitled:%1").arg(form->Tag()));
        QCOMPARE(form->textControl()->Text(), QString::fromUtf8("x&gt;y&lt;z & w<BR>\r\ncafé<BR>\r\nend"));
        QVERIFY(form->IsModified());
        QVERIFY(isMaximised(form));
        QCOMPARE(form->Encoding(), TextEncoding::Windows1252);
        QCOMPARE(first->textControl()->Text(), QString("keep"));
        QVERIFY(ui().messages.isEmpty());

        // A second import gives another number.
        ui().answerFile({path});
        form->Action(MenuItem::ImportTextFile)->trigger();
        QVERIFY(ActiveForm() != form);
        QCOMPARE(ActiveForm()->Caption(), QString("Untitled:%1").arg(ActiveForm()->Tag()));
        // Each import takes a new number.
        QVERIFY(ActiveForm()->Tag() != form->Tag());
    }

    // The imports read; they never create: a missing name is reported. A
    // name that is not valid UTF-8 (the system's bytes reach the program with
    // U+FFFD in their place) is told as Open tells it.
    void importOfMissingFile_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("notUtf8");
        QTest::newRow("text file") << QString(MenuItem::ImportTextFile) << false;
        QTest::newRow("Mac") << QString(MenuItem::OpenMacFile) << false;
        QTest::newRow("UNIX") << QString(MenuItem::OpenUnixFile) << false;
        QTest::newRow("text file, name not UTF-8") << QString(MenuItem::ImportTextFile) << true;
        QTest::newRow("Mac, name not UTF-8") << QString(MenuItem::OpenMacFile) << true;
        QTest::newRow("UNIX, name not UTF-8") << QString(MenuItem::OpenUnixFile) << true;
    }
    void importOfMissingFile()
    {
        QFETCH(QString, item);
        QFETCH(bool, notUtf8);
        DocumentWindow* first = session.startWithDocument("keep");
        // The folder exists and the file does not, so only the file is missing.
        QDir().mkpath(folder + "/sub");
        QString path = folder + "/sub/missing.txt";
        QString said = "Can't open file: " + path;
        if (notUtf8) {
            // For these rows the path is the U+FFFD name, which also names no file, and the
            // message is the one about names.
            path = fileWithNameNotUtf8(folder + "/sub");
            said = path + " cannot be opened: its name is not valid UTF-8 text, and Corvane opens only files whose "
                          "names are. Rename the file and open it again.";
        }
        ui().answerFile({path});
        first->Action(item)->trigger();
        QCOMPARE(titlesOf(ui().messages), QStringList({said}));
        QCOMPARE(ui().messages.front().style, int(MbOkOnly));
        // The failed import created nothing.
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(ActiveForm(), first);
        QCOMPARE(Documents().OpenWindows().size(), size_t(1));
        // The folder is followed all the same.
        QCOMPARE(prefs.WorkingDirectory, folder + "/sub/");
    }

    // Only regular files are read: a device or a named pipe picked for an
    // import or Insert File is refused at once, without waiting on it.
    void specialFilesAreNotRead_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        for (QLatin1StringView item : {MenuItem::ImportTextFile, MenuItem::OpenUnixFile, MenuItem::InsertFile}) {
            QTest::newRow(qPrintable(QString(item) + ", /dev/zero")) << QString(item) << "/dev/zero";
            QTest::newRow(qPrintable(QString(item) + ", named pipe")) << QString(item) << "<pipe>";
        }
    }
    void specialFilesAreNotRead()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        // A named pipe with no writer: opening it to read would block until a writer came.
        const QString pipe = folder + "/pipe.htm";
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        file.replace("<pipe>", pipe);
        DocumentWindow* first = session.startWithDocument("keep");
        ui().answerFile({file});
        QElapsedTimer timer;
        timer.start();
        first->Action(item)->trigger();
        // Five seconds bounds the command: /dev/zero never ends and the pipe has no writer, so
        // reading either would hang.
        QVERIFY(timer.elapsed() < 5000);
        // Only the item "FileInsert" expects the long error with the device note; the other rows
        // expect the short message the imports give.
        const QString expected = item == "FileInsert"
                                     ? "Error encountered while trying to open file.  File could be too large or not a "
                                       "text file.\r\n" + file + " is a device or a named pipe, not a file."
                                     : "Can't open file: " + file;
        QCOMPARE(titlesOf(ui().messages), QStringList{expected});
        // Nothing was read into the document and no window was added.
        QCOMPARE(ActiveForm(), first);
        QCOMPARE(first->textControl()->Text(), QString("keep"));
        QCOMPARE(Documents().OpenWindows().size(), size_t(1));
    }

    // The main window's own Import items with no document open.
    void openMacAndUnixFromTheMainWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QByteArray>("saved");
        // The Mac and UNIX imports offer their own filter in the second place of seven.
        const QString macFilter = "Mac HTML Files (*.htm *.html *.shtml)", unixFilter = "UNIX HTML Files (*.htm *.html *.shtml)";
        // Both kinds are saved with CR LF breaks and one CR LF more at the end than the text
        // shows.
        const QByteArray saved = "<p>a</p>\r\n<p>b</p>\r\n\r\n";
        QTest::newRow("Mac") << QString(MenuItem::OpenMacFile) << QByteArray("<p>a</p>\r<p>b</p>\r") << macFilter << saved;
        QTest::newRow("UNIX") << QString(MenuItem::OpenUnixFile) << QByteArray("<p>a</p>\n<p>b</p>\n") << unixFilter << saved;
        // A file in UTF-16 is read as UTF-16 and saved so, after its mark.
        QTest::newRow("UNIX, UTF-16") << QString(MenuItem::OpenUnixFile) << Utf16File(u"<p>a</p>\n<p>b</p>\n") << unixFilter
                                      << Utf16File(u"<p>a</p>\r\n<p>b</p>\r\n\r\n");
        // The second argument to Utf16File marks the big-endian row.
        QTest::newRow("Mac, UTF-16 BE") << QString(MenuItem::OpenMacFile) << Utf16File(u"<p>a</p>\r<p>b</p>\r", true) << macFilter
                                        << Utf16File(u"<p>a</p>\r\n<p>b</p>\r\n\r\n", true);
    }
    void openMacAndUnixFromTheMainWindow()
    {
        QFETCH(QString, item);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, filter);
        QFETCH(QByteArray, saved);
        // No start-up document, so the main window's own item is used with nothing open.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start();
        QVERIFY(!AnyDocumentsOpen());
        QAction* action = window.FrameAction(item);
        QVERIFY(action->isEnabled());
        const QString path = folder + "/page.htm";
        writeBytes(path, bytes);
        ui().answerFile({path});
        action->trigger();

        const FileDialogRequest& request = ui().fileRequests.front();
        QCOMPARE(request.title, QString("Import"));
        QCOMPARE(request.filters.value(1), filter);
        QCOMPARE(request.filters.size(), 7);
        QCOMPARE(request.filterIndex, 1);
        DocumentWindow* form = ActiveForm();
        QVERIFY(form);
        // Unlike Import Text File, the file opens under its own path, unmodified, and goes first
        // in the recent list.
        QCOMPARE(form->Caption(), path);
        QCOMPARE(form->textControl()->Text(), QString("<p>a</p>\r\n<p>b</p>\r\n"));
        QVERIFY(!form->IsModified());
        QVERIFY(isMaximised(form));
        QCOMPARE(Settings::Read("Startup", "RecentFile1", "Not Used"), path);
        QCOMPARE(prefs.WorkingDirectory, folder + "/");
        // With a document open the Cut button of the File toolbar is enabled.
        QVERIFY(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "Cut")->isEnabled());

        // Saved with the editor's line breaks.
        form->Action(MenuItem::Save)->trigger();
        // Save writes CR LF where the file had CR or LF, and a UTF-16 file keeps its encoding and
        // byte order.
        QCOMPARE(readBytes(path), saved);
    }

    void openUnixFileThatIsOpen()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>a</p>\n");
        DocumentWindow* form = OpenDocumentFile(path);
        const QString recent = Settings::Read("Startup", "RecentFile1", "Not Used");
        // Set to a folder the test never uses, so any change by the refused import would show.
        prefs.WorkingDirectory = "/elsewhere/";
        ui().answerFile({path});
        form->Action(MenuItem::OpenUnixFile)->trigger();
        // Opening a file already open is refused with a message, and the recent list and working
        // directory stay as they were.
        QCOMPARE(titlesOf(ui().messages), QStringList({"Document is already open."}));
        QCOMPARE(Documents().OpenWindows().size(), size_t(1));
        QCOMPARE(Settings::Read("Startup", "RecentFile1", "Not Used"), recent);
        QCOMPARE(prefs.WorkingDirectory, QString("/elsewhere/"));
    }

    // A page template opens untitled; a ".pl" script gets its comments coloured.
    void openMacTemplateAndScript()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
        // Tag colouring is on, so the grey below shows that the script gets its own comment
        // colouring instead.
        prefs.ColorTags = 1;
        const QString cvt = folder + "/page.cvt";
        writeBytes(cvt, "<p>t</p>\r");
        // A ".cvt" template opens untitled even though it came from a file.
        DocumentWindow* page = OpenConvertedFile(cvt, u'\r');
        QCOMPARE(page->Caption(), QString("Untitled:%1").arg(page->Tag()));
        const QString script = folder + "/run.pl";
        writeBytes(script, "# note\rprint 1;\r");
        DocumentWindow* form = OpenConvertedFile(script, u'\r');
        QCOMPARE(form->Caption(), script);
        QCOMPARE(form->textControl()->Text(), QString("# note\r\nprint 1;\r\n"));
        // The comment grey of scripts, not the tag colours.
        QCOMPARE(form->textControl()->FormatOfStyle(form->textControl()->StyleAt(2)).color, 0x9F9F9F);
        QCOMPARE(form->textControl()->FormatOfStyle(form->textControl()->StyleAt(9)).color, 0);
    }

    // The exports write their copy in the document's encoding; the document
    // stays as it was: caption, modified flag, encoding, recent list. A
    // character the encoding lacks brings up the question a save asks: Yes
    // writes UTF-8, No character references, Cancel nothing.
    void exports_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("added");
        QTest::addColumn<int>("answer");   // 0: nothing asked
        QTest::addColumn<QByteArray>("bytes");   // empty: no file
        const QString arrow = QString::fromUtf8(" \xE2\x86\x92 \xE2\x82\xAC");   // " → €"
        // "a\r\n\r\ncafé" in Windows-1252 writes "é" as the single byte 0xE9 and ends with three
        // breaks: two from the text and the added final one.
        QTest::newRow("Mac") << QString(MenuItem::SaveAsMacFormat) << "Save Mac File As..." << "" << 0
                             << QByteArray("a\r\rcaf\xE9\r");
        QTest::newRow("UNIX") << QString(MenuItem::SaveAsUnixFormat) << "Save UNIX File As..." << "" << 0
                              << QByteArray("a\n\ncaf\xE9\n");
        // Yes writes the whole file as UTF-8, so "é" becomes two bytes as well.
        QTest::newRow("Mac, an arrow, Yes") << QString(MenuItem::SaveAsMacFormat) << "Save Mac File As..." << arrow
                                            << int(MbYes) << QByteArray("a\r\rcaf\xC3\xA9 \xE2\x86\x92 \xE2\x82\xAC\r");
        // No writes "&#8594;" for the arrow, while the euro sign, which Windows-1252 has, stays
        // one byte.
        QTest::newRow("UNIX, an arrow, No") << QString(MenuItem::SaveAsUnixFormat) << "Save UNIX File As..." << arrow
                                            << int(MbNo) << QByteArray("a\n\ncaf\xE9 &#8594; \x80\n");
        QTest::newRow("Mac, a Chinese character, No") << QString(MenuItem::SaveAsMacFormat) << "Save Mac File As..."
                                                      << QString::fromUtf8(" \xE4\xB8\xAD") << int(MbNo)
                                                      << QByteArray("a\r\rcaf\xE9 &#20013;\r");
        // Cancel writes no file, so bytes is empty.
        QTest::newRow("UNIX, an arrow, Cancel") << QString(MenuItem::SaveAsUnixFormat) << "Save UNIX File As..." << arrow
                                                << int(MbCancel) << QByteArray();
    }
    void exports()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, added);
        QFETCH(int, answer);
        QFETCH(QByteArray, bytes);
        DocumentWindow* form = session.startWithDocument(QString::fromUtf8("a\r\n\r\ncafé") + added);
        // The encoding and the modified flag are set so that the checks after the export can see
        // it changed neither.
        form->setEncoding(TextEncoding::Windows1252);
        form->SetModified(true);
        const QString recent = Settings::Read("Startup", "RecentFile1", "Not Used");
        const QString target = folder + "/out.htm";
        ui().answerFile({target});
        if (answer != 0)
            ui().answerMessage(answer);
        form->Action(item)->trigger();

        const FileDialogRequest& request = ui().fileRequests.front();
        QCOMPARE(request.title, title);
        QCOMPARE(request.mode, FileDialogRequest::Save);
        // No file name is proposed in the dialog.
        QCOMPARE(request.fileName, QString());
        QCOMPARE(request.filters.value(1), QString("HTML Files (*.htm *.html *.shtml)"));
        QCOMPARE(request.filterIndex, 1);
        if (bytes.isEmpty())
            QVERIFY(!QFileInfo::exists(target));
        else
            QCOMPARE(readBytes(target), bytes);
        QCOMPARE(form->Caption(), QString("Untitled:%1").arg(form->Tag()));
        QVERIFY(form->IsModified());
        QCOMPARE(form->Encoding(), TextEncoding::Windows1252);
        QCOMPARE(form->textControl()->Text(), QString::fromUtf8("a\r\n\r\ncafé") + added);
        QCOMPARE(Settings::Read("Startup", "RecentFile1", "Not Used"), recent);
        if (answer == 0) {
            QVERIFY(ui().messages.isEmpty());
        } else {
            // The question of Save, naming the first character the encoding lacks.
            QCOMPARE(ui().messages.size(), 1);
            QCOMPARE(ui().messages[0].style, int(MbYesNoCancel | MbExclamation));
            // The first character of added after its leading blank: the arrow or the Chinese
            // character, whose decimal code the message shows inside "&#...;".
            const QString first = added.trimmed().left(1);
            QVERIFY(ui().lastMessage().startsWith("This document is saved in the Windows-1252 encoding"));
            QVERIFY(ui().lastMessage().contains("(the first is \"" + first + "\")"));
            QVERIFY(ui().lastMessage().contains("(&#" + QString::number(first.front().unicode()) + ";)"));
        }
    }

    // A file kept as read (mixed line breaks, a NUL, a picture, broken
    // UTF-16), opened with File > Open and exported: every line break
    // becomes the format's own and nothing is added. A page in broken UTF-16
    // has its UTF-16 line breaks converted (one code unit each) and keeps
    // its broken places.
    void exportsOfFilesKeptAsRead_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("exported");
        const QString mac = MenuItem::SaveAsMacFormat, unix = MenuItem::SaveAsUnixFormat;
        QTest::newRow("mixed, UNIX") << unix << QByteArray("<p>a</p>\n<p>b</p>\r\n<p>c</p>\r")
                                     << QByteArray("<p>a</p>\n<p>b</p>\n<p>c</p>\n");
        QTest::newRow("mixed, Mac") << mac << QByteArray("<p>a</p>\r\n<p>b</p>\n") << QByteArray("<p>a</p>\r<p>b</p>\r");
        QTest::newRow("mixed, no final break, UNIX") << unix << QByteArray("a\nb\r\nc") << QByteArray("a\nb\nc");
        // The explicit length keeps the bytes after the NUL.
        QTest::newRow("a NUL, LF lines, Mac") << mac << QByteArray("a\0b\nc\n", 6) << QByteArray("a\0b\rc\r", 6);
        QTest::newRow("a NUL, Windows-1252, UNIX") << unix << QByteArray("caf\xE9\0\r\nx\r\n", 10)
                                                   << QByteArray("caf\xE9\0\nx\n", 8);
        // A small PNG made in memory; its signature holds CR LF and LF bytes, so the export
        // changes it too.
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage picture(8, 6, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            picture.save(&buffer, "PNG");
        }
        QVERIFY(png.startsWith("\x89PNG\r\n\x1A\n"));
        QByteArray pngUnix = png;
        // The expected export: CR LF first, then any lone CR, made LF.
        pngUnix.replace("\r\n", "\n").replace('\r', '\n');
        QTest::newRow("a PNG, UNIX") << unix << png << pngUnix;
        const QString nul(QChar(0));
        QTest::newRow("UTF-16 with a NUL, UNIX") << unix << Utf16File(QStringLiteral("a") + nul + QStringLiteral("\r\nb\r\n"))
                                                 << Utf16File(QStringLiteral("a") + nul + QStringLiteral("\nb\n"));
        const QByteArray lone("\x3D\xD8", 2);   // a high surrogate without its pair, little-endian
        // The lone surrogate and the odd final "X" byte break the UTF-16; mid(2) drops the second
        // piece's two-byte mark so it continues the first. Only the UTF-16 CR LF units become LF,
        // and the broken bytes are kept.
        QTest::newRow("broken UTF-16 LE, CR LF, UNIX")
            << unix << Utf16File(u"<p>a</p>\r\n<p>b</p>\r\n") + lone + Utf16File(u"c\r").mid(2) + "X"
            << Utf16File(u"<p>a</p>\n<p>b</p>\n") + lone + Utf16File(u"c\n").mid(2) + "X";
        // The one trailing byte "z" leaves the big-endian file broken; it stays in the export as
        // it was.
        QTest::newRow("broken UTF-16 BE, CR LF, Mac") << mac << Utf16File(u"<p>\u00e9</p>\r\n<p>b</p>\r\n", true) + "z"
                                                   << Utf16File(u"<p>\u00e9</p>\r<p>b</p>\r", true) + "z";
    }
    void exportsOfFilesKeptAsRead()
    {
        QFETCH(QString, item);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, exported);
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start();
        const QString path = folder + "/page.htm";
        writeBytes(path, file);
        ui().answerFile({path});
        // Opening through File > Open is what keeps the text as read, which the verbatim check
        // confirms.
        window.FrameAction(MenuItem::OpenDocuments)->trigger();
        DocumentWindow* form = ActiveForm();
        QVERIFY(form && form->Caption() == path);
        QVERIFY(form->Format().verbatim);
        const QString target = folder + "/out.htm";
        ui().answerFile({target});
        session.chooseMenuItem(item);
        QCOMPARE(readBytes(target), exported);
        // The source file is left alone and the document stays unmodified.
        QCOMPARE(readBytes(path), file);
        QVERIFY(!form->IsModified());
        // Nothing said but what opening a file holding a NUL says.
        for (const MessageRequest& message : ui().messages)
            QVERIFY2(message.prompt.startsWith("This file looks like a binary file"), qPrintable(message.prompt));
    }

    // An existing target is replaced only on Yes; No goes back to the dialog.
    void exportOverAnExistingFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("No") << int(MbNo) << QByteArray("old\r\n");
        QTest::newRow("Yes") << int(MbYes) << QByteArray("a\nb\n");
    }
    void exportOverAnExistingFile()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, bytes);
        DocumentWindow* form = session.startWithDocument("a\r\nb");
        const QString target = folder + "/out.htm";
        // The target exists before the export, so the replace question is asked.
        writeBytes(target, "old\r\n");
        ui().answerFile({target});
        ui().answerMessage(answer);
        form->Action(MenuItem::SaveAsUnixFormat)->trigger();
        QCOMPARE(titlesOf(ui().messages), QStringList({target + " already exists.\r\nDo you want to replace it?"}));
        QCOMPARE(ui().messages.front().style, int(MbYesNo | MbExclamation));
        // No goes back to the file dialog, a second request, and the file keeps its old bytes; Yes
        // overwrites it with the UNIX text.
        QCOMPARE(ui().fileRequests.size(), answer == MbNo ? 2 : 1);
        QCOMPARE(readBytes(target), bytes);
    }

    // A file that cannot be written is reported; the old file stays whole.
    void exportToAProtectedFile()
    {
        DocumentWindow* form = session.startWithDocument("a");
        const QString target = folder + "/out.htm";
        writeBytes(target, "old\r\n");
        // Owner-read only, so opening it for writing fails; the Yes queued next answers the
        // replace question asked first.
        QFile::setPermissions(target, QFileDevice::ReadOwner);
        ui().answerFile({target});
        ui().answerMessage(MbYes);
        form->Action(MenuItem::SaveAsMacFormat)->trigger();
        QCOMPARE(ui().lastMessage(), QString("Error encountered while trying to open file.\r\nRead-only file.  File not saved."));
        QCOMPARE(ui().messages.back().title, QString("Open Error"));
        QCOMPARE(ui().messages.back().style, int(MbExclamation));
        // The failed write leaves the old bytes.
        QCOMPARE(readBytes(target), QByteArray("old\r\n"));
    }

    void insertFileReplacesTheSelection()
    {
        DocumentWindow* form = session.startWithDocument("hello world!");
        const QString path = folder + "/part.htm";
        writeBytes(path, "big\r\n<b>planet</b>\r\n");
        // Offset 6 and length 5 select "world".
        form->textControl()->setSelStart(6);
        form->textControl()->setSelLength(5);
        ui().answerFile({path});
        form->Action(MenuItem::InsertFile)->trigger();

        const FileDialogRequest& request = ui().fileRequests.front();
        QCOMPARE(request.title, QString("Insert File..."));
        QCOMPARE(request.mode, FileDialogRequest::Open);
        QCOMPARE(request.filters.size(), 5);
        QCOMPARE(request.filterIndex, 2);
        // The file's text takes the selection's place with its CR LF breaks, and the "!" after it
        // stays.
        QCOMPARE(form->textControl()->Text(), QString("hello big\r\n<b>planet</b>\r\n!"));
        QVERIFY(form->IsModified());
        // The caret follows the inserted text, and the status bar shows its line.
        QCOMPARE(form->textControl()->SelStart(), int(QString("hello big\r\n<b>planet</b>\r\n").size()));
        QCOMPARE(session.window->statusPanels()->Text(4), QString("Line:  3"));
        QVERIFY(ui().messages.isEmpty());
        // One Undo takes back the whole insertion.
        form->textControl()->Undo();
        QCOMPARE(form->textControl()->Text(), QString("hello world!"));

        // An empty file deletes the selection.
        writeBytes(path, "");
        // "hello " is selected, and an empty file removes it.
        form->textControl()->setSelStart(0);
        form->textControl()->setSelLength(6);
        ui().answerFile({path});
        form->Action(MenuItem::InsertFile)->trigger();
        QCOMPARE(form->textControl()->Text(), QString("world!"));
    }

    // Nothing is inserted: the dialog cancelled, a missing file (nothing
    // said), a name that is not valid UTF-8 (told as Open tells it).
    void insertFileThatDoesNotHappen_data()
    {
        QTest::addColumn<QString>("name");   // "": cancelled
        QTest::newRow("cancelled") << "";
        QTest::newRow("missing file") << "missing.htm";
        QTest::newRow("name not UTF-8") << "<not UTF-8>";
    }
    void insertFileThatDoesNotHappen()
    {
        QFETCH(QString, name);
        DocumentWindow* form = session.startWithDocument("hello");
        // The cancelled row never opens the file; its path serves only the check that no file was
        // made.
        const QString path = name == "<not UTF-8>" ? fileWithNameNotUtf8(folder) : folder + "/missing.htm";
        if (name.isEmpty())
            ui().cancelFile();
        else
            ui().answerFile({path});
        form->Action(MenuItem::InsertFile)->trigger();
        QCOMPARE(form->textControl()->Text(), QString("hello"));
        QVERIFY(!form->IsModified());
        QVERIFY(!QFileInfo::exists(path));
        const QStringList said = name == "<not UTF-8>"
                                     ? QStringList{path + " cannot be opened: its name is not valid UTF-8 text, and "
                                                          "Corvane opens only files whose names are. Rename the file "
                                                          "and open it again."}
                                     : QStringList();
        // A missing file adds nothing and says nothing, unlike the imports; only the bad name
        // brings a message.
        QCOMPARE(titlesOf(ui().messages), said);
        if (!said.isEmpty())
            QCOMPARE(ui().messages.front().style, int(MbOkOnly));
    }

    // The stripper writes its file in the document's encoding; Yes opens it.
    void stripperWritesAndOpens()
    {
        // "&eacute;" is an entity the stripper does not know, so it loses its "&"; the real "é" is
        // written in Windows-1252.
        DocumentWindow* form = session.startWithDocument(QString::fromUtf8("<H1>Caf&eacute; é</H1>x"));
        form->setEncoding(TextEncoding::Windows1252);
        const QString target = folder + "/page.txt";
        // Three answers in order: OK to the opening notice, the target in the save dialog, Yes to
        // viewing the stripped file.
        ui().answerMessage(MbOk);
        ui().answerFile({target});
        ui().answerMessage(MbYes);
        form->Action(MenuItem::StripTags)->trigger();

        QCOMPARE(titlesOf(ui().messages),
                 QStringList({"This tool will strip the HTML code from your Web page and save your Web page text in a separate file.",
                              "Current Active Document has been stripped of its HTML code.  Would you like to view the stripped file?"}));
        QCOMPARE(ui().messages.back().title, QString("HTML Stripper"));
        QCOMPARE(ui().messages.back().style, int(MbYesNo));
        const FileDialogRequest& request = ui().fileRequests.front();
        QCOMPARE(request.title, QString("Save Stripped File As..."));
        QCOMPARE(request.mode, FileDialogRequest::Save);
        QCOMPARE(request.fileName, QString());
        QCOMPARE(request.filters, QStringList({"All Files (*)", "Text Files (*.txt)", "HTML Files (*.htm *.html)"}));
        QCOMPARE(request.filterIndex, 1);
        // "</H1>" gives a break, and every line ends with CR LF.
        QCOMPARE(readBytes(target), QByteArray("Cafeacute; \xE9\r\nx\r\n"));
        QCOMPARE(form->textControl()->Text(), QString::fromUtf8("<H1>Caf&eacute; é</H1>x"));
        QCOMPARE(ActiveForm()->Caption(), target);
        // The opened stripped file shows its text without the final CR LF, while the source
        // document keeps its HTML.
        QCOMPARE(ActiveForm()->textControl()->Text(), QString::fromUtf8("Cafeacute; é\r\nx"));
    }

    // The stripped text never goes over a page that a window shows.
    void stripperLeavesOpenPagesAlone()
    {
        const QString page = folder + "/page.htm";
        writeBytes(page, "<p>a</p>\r\n");
        session.startWithDocument("<p>b</p>");
        DocumentWindow* form = OpenDocumentFile(page);
        QVERIFY(form);
        ui().answerMessage(MbOk);
        // The target is the page already open in the active window, so the command stops with a
        // message and the file keeps its bytes.
        ui().answerFile({page});
        form->Action(MenuItem::StripTags)->trigger();
        QCOMPARE(ui().lastMessage(), QString("Document is already open."));
        QCOMPARE(readBytes(page), QByteArray("<p>a</p>\r\n"));
        QCOMPARE(ActiveForm(), form);
    }

    // An export, like Save As and the stripper, never writes over a page that
    // a window shows.
    void exportLeavesOpenPagesAlone()
    {
        const QString page = folder + "/page.htm";
        writeBytes(page, "<p>a</p>\r\n");
        session.startWithDocument("<p>b</p>");
        QVERIFY(OpenDocumentFile(page));
        DocumentWindow* form = NewBlankDocument();
        form->textControl()->setText("<p>c</p>");
        ui().answerFile({page});
        ui().answerMessage(MbYes);   // replace it? yes
        form->Action(MenuItem::SaveAsUnixFormat)->trigger();
        QCOMPARE(ui().lastMessage(), QString("Document is already open."));
        QCOMPARE(readBytes(page), QByteArray("<p>a</p>\r\n"));
        QCOMPARE(ActiveForm(), form);
    }

    void stripperCancelledOrAnsweredNo()
    {
        DocumentWindow* form = session.startWithDocument("<p>a</p>");
        // Cancelling the save dialog ends the command after the opening notice.
        ui().cancelFile();
        form->Action(MenuItem::StripTags)->trigger();
        QCOMPARE(ui().messages.size(), 1);   // the opening message only
        QCOMPARE(ActiveForm(), form);

        const QString target = folder + "/a.txt";
        ui().answerMessage(MbOk);
        ui().answerFile({target});
        // No leaves the file written but opens no window for it.
        ui().answerMessage(MbNo);
        form->Action(MenuItem::StripTags)->trigger();
        QCOMPARE(readBytes(target), QByteArray("a\r\n"));
        QCOMPARE(ActiveForm(), form);
        QCOMPARE(Documents().OpenWindows().size(), size_t(1));
    }
};

CORVANE_TEST_MAIN(TestImportExport)
#include "test_importexport.moc"
