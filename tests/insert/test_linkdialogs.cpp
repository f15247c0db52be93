// The hyperlink, anchor and e-mail link dialogs on a running main window,
// opened from their menu items and toolbar buttons and through Edit Tag.

#include "DialogSession.h"
#include "core/DialogNames.h"

#include "core/ColorSwatch.h"
#include "core/DialogParts.h"
#include "core/Folders.h"
#include "core/MenuItemNames.h"
#include "core/Runtime.h"
#include "core/SharedState.h"
#include "editor/DocumentFiles.h"
#include "insert/AnchorDialog.h"
#include "insert/EmailLinkDialog.h"
#include "insert/HyperlinkDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <QToolButton>

using Gui::child;

namespace {
// Shorthand for the scripted UI of the running test environment, which answers dialogs, messages,
// file pickers and colour pickers in place of a user.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
// A minimal whole page with HEAD and BODY. Tests select its "word", and some expect style rules to
// be written into its HEAD.
const QString kPage = "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\nword\r\n</BODY>\r\n</HTML>";
} // namespace

// Each test registers a handler with ui().onDialog before triggering a command. The handler runs
// when the named dialog opens, checks it through s.expect, and returns the dialog's result. Failed
// expectations collect in s.problems, which the test checks after the trigger returns.
class TestLinkDialogs : public QObject {
    Q_OBJECT
    DialogSession s;
    // A fresh folder per test function, created in init, for files that browsing needs.
    QString folder;

    // OK clicked and refused with the message, the focus left in the control.
    void refused(QDialog& d, const QString& message, const QString& focus)
    {
        // Clicks OK and expects the message to be shown and the focus left in the given control.
        // Because it names HyperlinkDialog::OkButton, it is only used with the hyperlink dialog.
        s.expectRefusal(d, HyperlinkDialog::OkButton, message, focus);
    }

private slots:
    void init()
    {
        // Runs before every test: resets the session, turns off the save warning setting, and
        // makes the folder named after the current test function.
        s.reset();
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
    }
    // Ends the session that init reset, after every test.
    void cleanup() { s.finish(); }

    // On an empty document, checks that the three menu commands and the two toolbar buttons are
    // enabled, and that the Edit Tag link dialog is registered.
    void theCommandsAreEnabled()
    {
        s.document("");
        for (const QLatin1StringView name : {MenuItem::Hyperlink, MenuItem::InsertAnchor, MenuItem::EmailLink})
            QVERIFY2(s.menuItem(name)->isEnabled(), qPrintable(QString(name)));
        for (const char* key : {"Hyperlink", "Anchor"})
            QVERIFY2(
                s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::InsertToolbar), key)->isEnabled(),
                key);
        QVERIFY(Dialogs::IsRegistered(DialogName::EditTagLink));
    }

    // Walks through each refusal of the hyperlink dialog's OK in turn, then writes a full link
    // with target, status text and tooltip. Finally it checks that a single Undo restores the
    // page.
    void aHyperlinkAfterItsChecks()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        Settings::Save("Favorite URLs", "URL2", "b.htm");
        const QString page = "<BODY>\r\nword\r\n</BODY>";
        // Selects "word": offset 8 is just past "<BODY>\r\n", and the length is 4.
        TextControl* box = s.document(page, 8, 4);
        // An edit the user could still undo.
        box->setSelText("word");
        box->setSelStart(8);
        box->setSelLength(4);
        ui().onDialog(HyperlinkDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            s.expect(d.windowTitle() == "HyperLink", "caption");
            auto* url = child<QComboBox>(d, HyperlinkDialog::AddressBox);
            s.expect(child<QLineEdit>(d, HyperlinkDialog::LinkTextBox)->text() == "word",
                     "the selection is the link text");
            s.expectFocus(HyperlinkDialog::AddressBox, "at opening with a selection");
            s.expect(url->currentText().isEmpty() && url->count() == 21 && url->itemText(0) == "http://"
                         && url->itemText(1).isEmpty() && url->itemText(2) == "b.htm",
                     "http:// and the twenty favourite slots");
            s.expect(child<QComboBox>(d, HyperlinkDialog::TargetFrameBox)->count() == 4, "four targets");
            Gui::grab(&d, "frmHyperlink");

            Gui::typeInto(child(d, HyperlinkDialog::LinkTextBox), "");
            Gui::typeInto(url, "http://");
            refused(d, "Please enter text to be linked in the box below.", HyperlinkDialog::LinkTextBox);
            Gui::typeHere("Home");
            // With the text given and the address emptied, the URL message appears and focus moves
            // to the address box.
            Gui::typeInto(url, "");
            refused(d, "Please enter the URL you wish to link to.", HyperlinkDialog::AddressBox);
            Gui::typeHere("http://");
            refused(d, "Please enter Web site to be linked in the appropriate box", HyperlinkDialog::AddressBox);
            Gui::typeInto(url, "page.htm");
            // Ticking the anchor box moves focus to the anchor name, and OK without a name is then
            // refused even though the address is valid.
            Gui::click(child(d, HyperlinkDialog::AnchorCheck));
            s.expectFocus(HyperlinkDialog::AnchorNameBox, "the anchor box ticked");
            refused(d, "Please enter the bookmark name you wish to link to.", HyperlinkDialog::AnchorNameBox);
            // Even a refused OK stores the typed address in favourite slot 1.
            s.expect(Settings::Read("Favorite URLs", "URL1") == "page.htm", "a refused OK remembers the address");
            s.expect(box->CanUndo(), "a refused OK keeps the undo history");
            // Unticking disables the anchor name box and its label, so the anchor check no longer
            // blocks OK.
            Gui::click(child(d, HyperlinkDialog::AnchorCheck));
            s.expect(!child(d, HyperlinkDialog::AnchorNameBox)->isEnabled()
                         && !child(d, HyperlinkDialog::AnchorNameLabel)->isEnabled(),
                     "the anchor box off again");

            s.expect(Gui::choose(child<QComboBox>(d, HyperlinkDialog::TargetFrameBox), "_top"), "target chosen");
            // The second tab holds the status and tooltip fields, and focus lands in the
            // mouse-over status box.
            Gui::clickTab(child<QTabWidget>(d, HyperlinkDialog::PageTabs), 1);
            s.expectFocus(HyperlinkDialog::StatusOverBox, "on the effects tab");
            Gui::typeHere("Tom's home");   // the apostrophe must not end the script's string
            Gui::typeInto(child(d, HyperlinkDialog::ToolTipBox), "Home Page");
            Gui::grab(&d, "frmHyperlink-effects");
            Gui::click(child(d, HyperlinkDialog::OkButton));
            return d.result();
        });
        // Opens the dialog from the Insert toolbar's Hyperlink button; the handler above runs
        // during this call.
        s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::InsertToolbar), "Hyperlink")->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // Attribute order is HREF, TARGET, OnMouseOver, OnMouseOut (which resets the status to a
        // space), then TITLE. The apostrophe is escaped as \' inside the script string, and the
        // link replaces the selected word.
        QCOMPARE(box->Text(), "<BODY>\r\n<A HREF=\"page.htm\" TARGET=\"_top\" OnMouseOver=\"window.status='Tom\\'s home'; "
                              "return true\" OnMouseOut=\"window.status=' '; return true\" TITLE=\"Home Page\">Home</A>\r\n</BODY>");
        // The caret ends just after the closing </A>.
        QCOMPARE(box->SelStart(), int(box->Text().indexOf("</A>") + 4));
        // One Undo brings back the page as it was before the link.
        box->Undo();
        QCOMPARE(box->Text(), page);
    }

    void anAnchorOfThisPage()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = s.document("<BODY>\r\n\r\n</BODY>", 8);
        ui().onDialog(HyperlinkDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            s.expectFocus(HyperlinkDialog::LinkTextBox, "at opening without a selection");
            Gui::typeHere("Top");
            s.expect(Gui::choose(child<QComboBox>(d, HyperlinkDialog::AddressBox), "http://"), "http:// chosen");
            Gui::click(child(d, HyperlinkDialog::AnchorCheck));
            Gui::typeHere("top");
            Gui::click(child(d, HyperlinkDialog::OkButton));
            return d.result();
        });
        s.menuItem(MenuItem::Hyperlink)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QCOMPARE(box->Text(), QString("<BODY>\r\n<a href=\"#top\">Top</a>\r\n</BODY>"));
        QCOMPARE(Settings::Read("Favorite URLs", "URL1"), QString("http://"));
    }

    // The browsed file is written relative to the saved page's folder, or as its bare file name
    // when the page is untitled.
    void browsingForAPage_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("expected");
        // From pages/a.htm, other/b.htm is reached one folder up.
        QTest::newRow("from pages/a.htm") << true << "../other/b.htm";
        QTest::newRow("from an untitled page") << false << "b.htm";
    }
    void browsingForAPage()
    {
        QFETCH(bool, saved);
        QFETCH(QString, expected);
        // Creates the page to open, the file to browse to, and an Internet shortcut whose URL line
        // the favourites button must read.
        QDir(folder).mkpath("pages");
        QDir(folder).mkpath("other");
        writeBytes(folder + "/pages/a.htm", "<BODY>\r\n</BODY>");
        writeBytes(folder + "/other/b.htm", "");
        writeBytes(folder + "/site.url", "[InternetShortcut]\r\nURL=http://www.example.org/\r\n");
        s.document("");
        if (saved)
            QVERIFY(OpenDocumentFile(folder + "/pages/a.htm"));
        ui().onDialog(HyperlinkDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            auto* url = child<QComboBox>(d, HyperlinkDialog::AddressBox);
            Gui::typeInto(url, "x.htm");
            // cancelFile and answerFile script the outcome of the next file dialog, so each must
            // come before the click that opens it.
            ui().cancelFile();
            Gui::click(child(d, HyperlinkDialog::BrowseButton));
            s.expect(url->currentText() == "x.htm", "a cancelled browse keeps the address");
            ui().answerFile({folder + "/other/b.htm"});
            Gui::click(child(d, HyperlinkDialog::BrowseButton));
            s.expect(url->currentText() == expected, "browsed: " + url->currentText());
            s.expectFocus(HyperlinkDialog::AddressBox, "after browsing");
            // The last file dialog request records the filter list and the preselected index, and
            // HTML files must be the preselected filter.
            const FileDialogRequest request = ui().fileRequests.back();
            s.expect(request.filters.value(request.filterIndex).startsWith("HTML files"), "HTML files offered first");
            ui().cancelFile();
            Gui::click(child(d, HyperlinkDialog::FavoritesButton));
            s.expect(url->currentText() == expected, "a cancelled picker keeps the address");
            // The favourites picker puts the shortcut's URL= value into the address box.
            ui().answerFile({folder + "/site.url"});
            Gui::click(child(d, HyperlinkDialog::FavoritesButton));
            s.expect(url->currentText() == "http://www.example.org/", "the shortcut's address");
            // Cancel, so nothing is inserted; this test checks only the dialog's fields.
            Gui::click(child(d, HyperlinkDialog::CancelButton));
            return d.result();
        });
        s.menuItem(MenuItem::Hyperlink)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
    }

    // On a page without STYLE, a hover colour with bold and underline adds a STYLE block to HEAD
    // with visited, link and hover rules. A single Undo removes both the block and the link.
    void hoverEffectsOnAPageWithoutStyles()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = s.document(kPage, kPage.indexOf("word"), 4);
        ui().onDialog(HyperlinkDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            Gui::typeInto(child(d, HyperlinkDialog::AddressBox), "a.htm");
            Gui::clickTab(child<QTabWidget>(d, HyperlinkDialog::PageTabs), 1);
            auto* swatch = child<ColorSwatch>(d, HyperlinkDialog::TextColorSwatch);
            // The colour answer is scripted before the swatch is clicked, because the click opens
            // the colour picker.
            ui().answerColor(QColor(255, 0, 0));
            Gui::click(swatch);
            // After a pick, the swatch shows the colour and no caption.
            s.expect(swatch->color() == QColor(255, 0, 0) && swatch->caption().isEmpty(), "the swatch shows the colour");
            Gui::click(child(d, HyperlinkDialog::BoldCheck));
            Gui::click(child(d, HyperlinkDialog::UnderlineCheck));
            Gui::click(child(d, HyperlinkDialog::OkButton));
            return d.result();
        });
        s.menuItem(MenuItem::Hyperlink)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // The visited and link rules turn decoration off, and the hover rule gets the colour, bold
        // and underline, with a space before the last semicolon exactly as written.
        const QString rules = "\r\nA:visited\r\n{\r\n\ttext-decoration:none;\r\n}\r\n"
                              "\r\nA:link\r\n{\r\n\ttext-decoration:none;\r\n}\r\n"
                              "\r\nA:hover\r\n{\r\n\tcolor:#FF0000;\r\n\tfont-weight:bold;\r\n\ttext-decoration:underline ;\r\n}\r\n";
        // The STYLE block goes after TITLE with blank lines around it. STYLE stays upper case
        // while the link follows the lower tag case.
        QCOMPARE(box->Text(), "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n\r\n<STYLE type=\"text/css\">" + rules
                                  + "\r\n\r\n</STYLE>\r\n\r\n</HEAD>\r\n<BODY>\r\n<a href=\"a.htm\">word</a>\r\n</BODY>\r\n</HTML>");
        // The status bar follows the caret, not the style block written above it.
        QTRY_COMPARE(s.session.window->statusPanels()->Text(4), "Line: " + Str(box->LineFromChar(box->SelStart()) + 1));
        // One Undo takes back the link and its rules (it took back the last rule).
        s.menuItem(MenuItem::Undo)->trigger();
        // After that single Undo the whole page is kPage again.
        QCOMPARE(box->Text(), kPage);
    }

    // A link in a long wrapped paragraph that the window shows from its
    // middle, with hover effects, which also write a style block above it:
    // the paragraph is wrapped anew for the longer text, and shows whole,
    // not cut after the screen lines it had before.
    void theLinesALinkChangesAreWrappedAgain()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        // Keeps kPage up to where its body text starts, then builds a body of sixty short lines,
        // one long paragraph and sixty more short lines, so the paragraph wraps over many screen
        // lines.
        QString page = kPage.left(kPage.indexOf("word"));
        for (int i = 0; i < 60; ++i)
            page += "<P>A short line before the paragraph.</P>\r\n";
        page += "<P>";
        for (int i = 0; i < 60; ++i)
            page += "many words of a long paragraph ";
        page += "</P>\r\n";
        for (int i = 0; i < 60; ++i)
            page += "<P>A short line after it.</P>\r\n";
        page += "</BODY>\r\n</HTML>";
        // Selects a "paragraph" at least 500 characters into the long paragraph, well inside its
        // wrapped middle.
        const qsizetype word = page.indexOf("paragraph", page.indexOf("<P>many") + 500);
        TextControl* box = s.document(page, word, 9);
        // Screen line counts only mean something once the window is shown and wrapped; the short
        // waits let the wrapping settle.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::qWait(50);
        // The document line holding the selection, which is the whole long paragraph.
        const long line = box->LineFromChar(box->SelStart());
        // The window shows the paragraph from one of its middle screen lines on.
        box->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                           static_cast<unsigned long>(box->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line)) + 3));
        QTest::qWait(50);
        // Screen lines the paragraph took before the edit: the display line of the next document
        // line minus its own.
        const long before = box->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line + 1))
                            - box->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
        // A long address: the paragraph needs more screen lines.
        const QString address = "pages/" + QString(120, u'x') + ".htm";
        // Bold on the effects tab makes the dialog also write a style block above the paragraph,
        // moving it down.
        ui().onDialog(HyperlinkDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            Gui::typeInto(child(d, HyperlinkDialog::AddressBox), address);
            Gui::clickTab(child<QTabWidget>(d, HyperlinkDialog::PageTabs), 1);
            Gui::click(child(d, HyperlinkDialog::BoldCheck));
            Gui::click(child(d, HyperlinkDialog::OkButton));
            return d.result();
        });
        s.menuItem(MenuItem::Hyperlink)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QVERIFY(box->Text().contains("<a href=\"" + address + "\">paragraph</a>"));
        QVERIFY(box->Text().contains("A:hover"));
        QTest::qWait(50);
        // The screen lines of every line as the window shows them, and as a
        // fresh wrap of the whole page makes them.
        const auto screenLines = [box] {
            QList<long> lines;
            // For each document line, the difference between the display lines of it and the next
            // line gives how many screen lines it takes.
            for (long line = 0; line < box->LineCount(); ++line)
                lines << box->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line + 1))
                             - box->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
            return lines;
        };
        const QList<long> shown = screenLines();
        // Switching wrapping off and back on makes Scintilla wrap the whole document afresh, which
        // gives the reference counts.
        box->SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_NONE);
        box->SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_WORD);
        QTest::qWait(50);
        const QList<long> fresh = screenLines();
        // Some line must now need more screen lines than the paragraph had before; otherwise the
        // comparison below would prove nothing.
        QVERIFY(*std::max_element(fresh.begin(), fresh.end()) > before);
        // Every line as shown must match the fresh wrap, so no changed line kept its old screen
        // lines.
        QCOMPARE(shown, fresh);
    }

    void hoverEffectsLeftAlone_data()
    {
        // Colours an existing A:hover rule can hold, with the swatch colour expected at opening.
        // The name "teal" reads as 0,128,128, and a page with no hover rule leaves the swatch
        // white.
        QTest::addColumn<QString>("color");
        QTest::addColumn<QColor>("swatch");
        QTest::newRow("#RRGGBB") << "#00FF80" << QColor(0, 255, 128);
        QTest::newRow("RRGGBB") << "00FF80" << QColor(0, 255, 128);
        QTest::newRow("a colour name") << "teal" << QColor(0, 128, 128);
        QTest::newRow("none") << "" << QColor(Qt::white);
    }
    void hoverEffectsLeftAlone()
    {
        // Cancel after picking a colour changes nothing; OK on a page without
        // the three rules, nothing ticked and no colour, adds only the link.
        QFETCH(QString, color);
        QFETCH(QColor, swatch);
        Settings::Save("Miscellaneous", "TagCase", "lower");
        // With a colour, the page has an A:hover rule with bold. Without one, it has only an
        // unrelated P rule.
        const QString style = color.isEmpty() ? QString("<STYLE>P {color:red}</STYLE>")
                                              : "<STYLE>A:hover { color:" + color + "; font-weight:bold }</STYLE>";
        const QString page = "<HTML><HEAD>" + style + "</HEAD><BODY>word</BODY></HTML>";
        TextControl* box = s.document(page, page.indexOf("word"), 4);
        ui().onDialog(HyperlinkDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            s.expect(child<ColorSwatch>(d, HyperlinkDialog::TextColorSwatch)->color() == swatch,
                     "the swatch at opening");
            // Bold starts ticked only when the hover rule says font-weight:bold.
            s.expect(child<QCheckBox>(d, HyperlinkDialog::BoldCheck)->isChecked() == !color.isEmpty(), "bold read");
            Gui::typeInto(child(d, HyperlinkDialog::AddressBox), "a.htm");
            // Without a colour the test clicks OK with nothing changed; otherwise it picks red and
            // then cancels.
            if (color.isEmpty()) {
                Gui::click(child(d, HyperlinkDialog::OkButton));
            } else {
                Gui::clickTab(child<QTabWidget>(d, HyperlinkDialog::PageTabs), 1);
                ui().answerColor(QColor(255, 0, 0));
                Gui::click(child(d, HyperlinkDialog::TextColorSwatch));
                Gui::click(child(d, HyperlinkDialog::CancelButton));
            }
            return d.result();
        });
        s.menuItem(MenuItem::Hyperlink)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QString expected = page;
        // Only the OK case changes the page, and only by wrapping "word" in the link; the STYLE
        // block is left as it was.
        if (color.isEmpty())
            expected.replace(">word<", "><a href=\"a.htm\">word</a><");
        QCOMPARE(box->Text(), expected);
    }

    void editTagOnALink()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        const QString element = "<a href=\"x.htm#p\" target=\"_top\">Go</a>";
        const QString page = "<BODY>\r\n" + element + " on\r\n</BODY>";
        // Selects the whole element, from just after "<BODY>\r\n" to its closing tag.
        TextControl* box = s.document(page, 8, element.size());
        // EditTagMode 1 makes the dialog edit this element. It is expected back at 0 after the
        // dialog closes.
        shared.EditTagMode = 1;
        ui().onDialog(HyperlinkDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // The #p part stays in the address and does not tick the anchor box.
            s.expect(child<QComboBox>(d, HyperlinkDialog::AddressBox)->currentText() == "x.htm#p",
                     "address with its anchor part");
            s.expect(!child<QCheckBox>(d, HyperlinkDialog::AnchorCheck)->isChecked(), "anchor box unticked");
            s.expect(child<QComboBox>(d, HyperlinkDialog::TargetFrameBox)->currentText() == "_top", "target");
            s.expect(child<QLineEdit>(d, HyperlinkDialog::LinkTextBox)->text() == "Go", "link text");
            Gui::typeInto(child(d, HyperlinkDialog::LinkTextBox), "Went");
            Gui::click(child(d, HyperlinkDialog::OkButton));
            return d.result();
        });
        // Edit Tag passes the element text without its leading '<'.
        QVERIFY(Dialogs::Open(DialogName::EditTagLink, element.mid(1)));
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // Only the link text changed; the attributes keep their case and order.
        QCOMPARE(box->Text(), QString("<BODY>\r\n<a href=\"x.htm#p\" target=\"_top\">Went</a> on\r\n</BODY>"));
        QCOMPARE(shared.EditTagMode, 0);
    }

    // ---- anchors ----------------------------------------------------------------

    void anAnchor_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        const QString head = "<HTML><HEAD><TITLE>t</TITLE></HEAD>\r\n<BODY>";
        // Offset 8 lies inside HEAD, yet the empty anchor goes right after <BODY>, on its own line
        // after a blank one.
        QTest::newRow("caret in the HEAD") << "menu" << 8 << 0
                                           << head + "\r\n\r\n<A NAME=\"top\"></A>\r\nText\r\n</BODY></HTML>";
        // The caret right after <BODY> gives the same result as the caret in HEAD.
        QTest::newRow("caret right after <BODY>") << "toolbar" << int(head.size()) << 0
                                                  << head + "\r\n\r\n<A NAME=\"top\"></A>\r\nText\r\n</BODY></HTML>";
        // Two characters past the head skip the CRLF to "Text". The selected word is wrapped in
        // the anchor where it stands.
        QTest::newRow("a word selected in the body") << "menu" << int(head.size() + 2) << 4
                                                     << head + "\r\n<A NAME=\"top\">Text</A>\r\n</BODY></HTML>";
    }
    void anAnchor()
    {
        QFETCH(QString, where);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        Settings::Save("Miscellaneous", "TagCase", "upper");
        const QString page = "<HTML><HEAD><TITLE>t</TITLE></HEAD>\r\n<BODY>\r\nText\r\n</BODY></HTML>";
        TextControl* box = s.document(page, selStart, selLength);
        // Replacing the selection with itself adds an undo step when text is selected. couldUndo
        // records whichever state results, for the check after the refusal.
        box->setSelText(box->SelText());   // something to undo, where text is selected
        box->setSelStart(selStart);
        box->setSelLength(selLength);
        const bool couldUndo = box->CanUndo();
        ui().onDialog(AnchorDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            s.expect(d.windowTitle() == "Anchor target", "caption");
            s.expectFocus(AnchorDialog::AnchorNameBox, "at opening");
            s.expect(child<QLineEdit>(d, AnchorDialog::AnchoredTextBox)->text() == (selLength ? "Text" : ""),
                     "the selection is the text");
            Gui::click(child(d, AnchorDialog::OkButton));
            // OK without a name shows the message and leaves the dialog open.
            s.expect(ui().lastMessage() == "Please enter Anchor/Bookmark name in the box below." && d.isVisible(),
                     "no name");
            s.expectFocus(AnchorDialog::AnchorNameBox, "after the message");
            s.expect(box->CanUndo() == couldUndo, "a refused OK keeps the undo history");
            Gui::typeHere("top");
            Gui::grab(&d, "Anchor1");
            Gui::click(child(d, AnchorDialog::OkButton));
            return d.result();
        });
        // Rows choose between the menu item and the toolbar button, and both must give the same
        // page.
        if (where == "menu")
            s.menuItem(MenuItem::InsertAnchor)->trigger();
        else
            s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::InsertToolbar), "Anchor")->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QCOMPARE(box->Text(), expected);
    }

    // A fragment or include file without BODY: the anchor goes where the
    // caret is (OK closed the dialog and wrote nothing), one Undo takes it back.
    void anAnchorWithoutABody()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // The caret is at offset 3, just after "<P>", in a page without BODY.
        TextControl* box = s.document("<P>Text</P>", 3);
        bool closed = false;
        ui().onDialog(AnchorDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            Gui::typeHere("top");
            Gui::click(child(d, AnchorDialog::OkButton));
            // Recorded inside the handler, right after OK, to prove the dialog closed as accepted.
            closed = !d.isVisible() && d.result() == QDialog::Accepted;
            return d.result();
        });
        s.menuItem(MenuItem::InsertAnchor)->trigger();
        QVERIFY(closed);
        QCOMPARE(box->Text(), QString("<P><A NAME=\"top\"></A>Text</P>"));
        box->Undo();
        QCOMPARE(box->Text(), QString("<P>Text</P>"));
    }

    // ---- e-mail links -------------------------------------------------------------

    void anEmailLink()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        const QString page = "<BODY>\r\nWrite\r\n</BODY>";
        // Selects "Write", just past "<BODY>\r\n".
        TextControl* box = s.document(page, 8, 5);
        ui().onDialog(EmailLinkDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            s.expect(child<QLabel>(d, DialogPart::HeadingLabel)->text() == "Email Link", "heading");
            s.expect(child<QLineEdit>(d, EmailLinkDialog::LinkTextBox)->text() == "Write",
                     "the selection is the link text");
            s.expectFocus(EmailLinkDialog::AddressBox, "at opening");
            // OK, Cancel and Help stand apart, not touching.
            const auto gap = [&d](QLatin1StringView left, QLatin1StringView right) {
                // The distance from one button's right edge to the next one's left edge. More than
                // 1 pixel means they do not touch.
                return child(d, right)->x() - child(d, left)->geometry().right();
            };
            s.expect(gap(DialogPart::OkButton, DialogPart::CancelButton) > 1
                         && gap(DialogPart::CancelButton, DialogPart::HelpButton) > 1,
                     "the buttons apart");
            // With no address, the first refusal moves focus to the address box.
            Gui::click(child(d, DialogPart::OkButton));
            s.expect(ui().lastMessage() == "Please enter Email Address in the box below.", "no address");
            s.expectFocus(EmailLinkDialog::AddressBox, "after the first message");
            Gui::typeHere("Me@Example.org");
            // With an address but the link text emptied, the second refusal moves focus to the
            // text box.
            Gui::typeInto(child(d, EmailLinkDialog::LinkTextBox), "");
            Gui::click(child(d, DialogPart::OkButton));
            s.expect(ui().lastMessage() == "Please enter Text to link to your Email Address in the box below.", "no text");
            s.expectFocus(EmailLinkDialog::LinkTextBox, "after the second message");
            Gui::typeHere("Write to me");
            // The subject has surrounding spaces, &, quotes, ? and #. The expected href shows it
            // trimmed and percent-encoded, with spaces as %20.
            Gui::typeInto(child(d, EmailLinkDialog::SubjectBox), "  Garden & roses \"2026\" ?#x ");
            Gui::grab(&d, "frmMailTo");
            Gui::click(child(d, DialogPart::OkButton));
            return d.result();
        });
        s.menuItem(MenuItem::EmailLink)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // The subject is encoded, so that a mail program reads it whole.
        QCOMPARE(box->Text(), QString("<BODY>\r\n<A HREF=\"mailto:Me@Example.org?subject=Garden%20%26%20roses%20%222026%22%20%3F%23x"
                                      "\">Write to me</A>\r\n</BODY>"));
        // A written link saves the address as given, with its case kept.
        QCOMPARE(Settings::Read("Miscellaneous", "EmailAddress"), QString("Me@Example.org"));

        // The next opening offers the address, selected; Cancel keeps page and setting.
        const QString written = box->Text();
        ui().onDialog(EmailLinkDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            auto* email = child<QLineEdit>(d, EmailLinkDialog::AddressBox);
            // The saved address comes back fully selected, so the typing that follows replaces it.
            s.expect(email->text() == "Me@Example.org" && email->selectedText() == email->text(), "the last address, selected");
            Gui::typeHere("other@example.org");
            Gui::typeInto(child(d, EmailLinkDialog::LinkTextBox), "x");
            // Cancel after editing must leave both the page and the saved address unchanged.
            Gui::click(child(d, DialogPart::CancelButton));
            return d.result();
        });
        s.menuItem(MenuItem::EmailLink)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QCOMPARE(box->Text(), written);
        QCOMPARE(Settings::Read("Miscellaneous", "EmailAddress"), QString("Me@Example.org"));
    }

    void helpTopics()
    {
        // For each of the three dialogs, F1 on the focused control must show a positive help topic
        // whose help page exists.
        s.document("");
        for (const QLatin1StringView name :
             {HyperlinkDialog::WindowName, AnchorDialog::WindowName, EmailLinkDialog::WindowName}) {
            ui().onDialog(name, [&](QDialog& d) {
                Gui::showActive(d);
                QTest::keyClick(Gui::focused(), Qt::Key_F1);
                const int topic = s.helpTopicShown();
                s.expect(topic > 0 && QFile::exists(ResourcePath(QString("help/%1.html").arg(topic))),
                         QString(name) + " help page");
                // The dialog is rejected after the check, and Dialogs::Open is still expected to
                // return true.
                return QDialog::Rejected;
            });
            QVERIFY(Dialogs::Open(name));
        }
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
    }
};

// Supplies the test program's main for this class. The moc include follows because the Q_OBJECT
// class is declared in this .cpp.
CORVANE_TEST_MAIN(TestLinkDialogs)
#include "test_linkdialogs.moc"
