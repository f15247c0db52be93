// The "Web Page Properties" dialog and its META Tags dialog on a running
// main window, opened from the Insert menu, the Insert toolbar, the File
// toolbar's New and Edit Tag: what the dialog reads from the page when it
// opens, the colour fields, "Another Web Page", the META lines, what OK and
// Cancel write, the background browse and the File Properties page.

#include "DialogSession.h"
#include "KeyboardUser.h"
#include "core/DialogNames.h"
#include "GuiDriver.h"
#include "Utf16File.h"

#include "core/ColorSwatch.h"
#include "core/DialogRegistry.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "mainwindow/HelpWindow.h"
#include "core/UpDown.h"
#include "mainwindow/MainToolbars.h"
#include "page/MetaTagsDialog.h"
#include "page/PagePropertiesDialog.h"
#include "core/MenuItemNames.h"

#include <QImage>
#include <QToolBar>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

using Gui::child;

namespace {

// Clicks the centre of the tab on the real tab bar instead of setting the index. The bar's own
// mouse handling then runs, along with the focus changes a user's click brings, which
// thePageIsRead checks.
void clickTab(QDialog& d, int index)
{
    QTabBar* bar = child<QTabWidget>(d, PagePropertiesDialog::PageTabs)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The colour preview area is read from its Window role and the text samples from WindowText.
QColor windowColor(QWidget* widget) { return widget->palette().color(QPalette::Window); }
QColor textColor(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

// Shared by several tests. It has quoted and bare values, a lower-case link, an onload the dialog
// has no field for, and CRLF line ends throughout.
const QString kPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Our Team</TITLE>\r\n</HEAD>\r\n"
                      "<BODY BGCOLOR=\"#FFFFCC\" link=navy onload=\"start()\" leftmargin=4>\r\n<P>Hi</P>\r\n</BODY>\r\n</HTML>";
} // namespace

// QCOMPARE returns only from the function it sits in, and each dialog callback must return a
// result. So checks made while a dialog is open go through expect and expectEqual, which collect
// text in problems. Each test then checks problems is empty once the dialog has closed.
class TestPagePropertiesDialog : public QObject, public DialogSession {
    Q_OBJECT

    template <typename T>
    void expectEqual(const T& got, const T& wanted, const QString& what)
    {
        // Records "what: got <> wanted", with both sides turned into text by QVariant, and carries
        // on. One run therefore reports every mismatch together.
        if (!(got == wanted))
            problems << what + ": " + QVariant::fromValue(got).toString() + " <> " + QVariant::fromValue(wanted).toString();
    }
    void openFromMenu() { session.chooseMenuItem(MenuItem::PageProperties); }
    // The file answer is queued before the action fires, so the Save As request finds it waiting.
    void saveAs(const QString& path)
    {
        ui().answerFile({path});
        session.active()->Action(MenuItem::SaveAs)->trigger();
    }
    // The colour fields are combo boxes and are read through their current text. Every other field
    // is read as a line edit.
    static QString text(QDialog& d, const QString& name)
    {
        if (auto* combo = d.findChild<QComboBox*>(name))
            return combo->currentText();
        return child<QLineEdit>(d, name)->text();
    }

private slots:
    void init() { reset(); }
    // Besides finishing the session, puts back the real clock after the tests that fixed it with
    // SetClock.
    void cleanup()
    {
        finish();
        SetClock({});
    }

    // An empty document receives the skeleton before anything is read; the
    // skeleton's title is selected in upper tag case only.
    void emptyDocumentGetsTheSkeleton_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::newRow("upper") << true;
        QTest::newRow("lower") << false;
    }
    void emptyDocumentGetsTheSkeleton()
    {
        QFETCH(bool, upper);
        // TagCase is stored before the document exists, so the skeleton and the default title both
        // follow it.
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        // A fixed clock makes the skeleton's comment predictable. 5 March 2002 at 9:30 becomes
        // "March 05, 2002  at 09:30 AM", with two blanks before "at", and is all lower case in
        // lower tag case.
        SetClock([] { return QDateTime(QDate(2002, 3, 5), QTime(9, 30)); });
        // An empty text, so the dialog inserts the skeleton before reading anything.
        TextControl* box = document("");
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            auto& dialog = static_cast<PagePropertiesDialog&>(d);
            expectEqual(d.windowTitle(), QString("Web Page Properties"), "caption");
            auto* title = child<QLineEdit>(d, PagePropertiesDialog::TitleBox);
            // The default title also follows the tag case: in lower case every letter is lowered.
            expectEqual(title->text(), upper ? QString("Document Title should be typed here")
                                             : QString("document title should be typed here"), "title read");
            expectEqual(title->selectedText() == title->text(), upper, "title selected");
            expectEqual(Gui::focusedName(), QString(PagePropertiesDialog::TitleBox), "focus at opening");
            // The skeleton's BODY tag has no attributes, so every colour, picture and margin field
            // starts empty.
            for (const QString& name : {QString(PagePropertiesDialog::BackgroundColorBox), PagePropertiesDialog::ColorBox(0), PagePropertiesDialog::ColorBox(3), QString(PagePropertiesDialog::BackgroundImageBox),
                                         QString(PagePropertiesDialog::LeftMarginBox), QString(PagePropertiesDialog::TopMarginBox)})
                expect(text(d, name).isEmpty(), name + " empty");
            expectEqual(dialog.ExtraBodyAttributes(), QString(), "nothing extra");
            if (upper) {
                Gui::grab(&d, "BGCOLOR-title");
                // Typing replaces the selected title.
                Gui::typeHere("Home");
                expectEqual(title->text(), QString("Home"), "typed over");
            }
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QVERIFY(box->Text().startsWith(upper ? "<!DOCTYPE HTML PUBLIC" : "<!doctype html public"));
        QVERIFY(box->Text().contains(upper ? "<!-- Created on March 05, 2002  at 09:30 AM -->\r\n\r\n<BODY>\r\n"
                                           : "<!-- created on march 05, 2002  at 09:30 am -->\r\n\r\n<body>\r\n"));
        QVERIFY(box->Text().endsWith(upper ? "</BODY>\r\n</HTML>" : "</body>\r\n</html>"));
        // EditTagMode, which is 1 while the dialog edits the BODY tag, is back to 0 after Cancel.
        QCOMPARE(shared.EditTagMode, 0);
    }

    // The title and the BODY tag's attributes fill the fields; the colour
    // fields show their colours; the tag's attributes stay selected.
    void thePageIsRead()
    {
        // The caret is at 2, outside the BODY tag. The dialog itself selects the tag's attributes.
        TextControl* box = document(kPage, 2);
        // Adding 5 skips "<BODY", so the selection starts at the blank before BGCOLOR and runs
        // through the closing ">".
        const int attributes = int(kPage.indexOf("<BODY") + 5);
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            auto& dialog = static_cast<PagePropertiesDialog&>(d);
            expectEqual(shared.EditTagMode, 1, "editing the BODY tag");
            expectEqual(box->SelStart(), attributes, "selection start");
            expectEqual(box->SelText(), QString(" BGCOLOR=\"#FFFFCC\" link=navy onload=\"start()\" leftmargin=4>"), "selection");
            expectEqual(text(d, PagePropertiesDialog::TitleBox), QString("Our Team"), "title");
            expect(child<QLineEdit>(d, PagePropertiesDialog::TitleBox)->selectedText().isEmpty(), "a page's own title is not selected");
            // The field shows the digits without "#", while MarkupValue(0) keeps the value as the
            // page writes it.
            expectEqual(text(d, PagePropertiesDialog::BackgroundColorBox), QString("FFFFCC"), "background");
            expectEqual(text(d, PagePropertiesDialog::ColorBox(1)), QString("navy"), "link");
            expectEqual(text(d, PagePropertiesDialog::LeftMarginBox), QString("4"), "left margin");
            // What the dialog has no field for is kept aside, with a blank on each side, to be
            // written back after the known attributes.
            expectEqual(dialog.ExtraBodyAttributes(), QString(" onload=\"start()\" "), "extra attributes");
            // MarkupValue(0) is the background, and colour field i is MarkupValue(i + 1). So
            // ColorBox(1), the link, is MarkupValue(2), typing into ColorBox(0) sets
            // MarkupValue(1), and teal in ColorBox(2) shows in MarkupValue(3).
            expectEqual(dialog.MarkupValue(0), QString("#FFFFCC"), "background value");
            expectEqual(dialog.MarkupValue(2), QString("navy"), "link value");
            expectEqual(child<ColorSwatch>(d, PagePropertiesDialog::BackgroundSwatch)->color(), QColor(255, 255, 0xCC), "background swatch");
            expectEqual(windowColor(child(d, PagePropertiesDialog::ColorPreview)), QColor(255, 255, 0xCC), "preview area");
            // Sample i shows colour field i. Navy is (0, 0, 128). kPage sets no visited or active
            // colour, so those samples start at purple (128, 0, 128) and blue.
            expectEqual(textColor(child(d, PagePropertiesDialog::PreviewSample(1))), QColor(0, 0, 0x80), "linked text sample");
            expectEqual(textColor(child(d, PagePropertiesDialog::PreviewSample(2))), QColor(0x80, 0, 0x80), "visited sample starts purple");
            expectEqual(textColor(child(d, PagePropertiesDialog::PreviewSample(3))), QColor(0, 0, 0xFF), "active sample starts blue");
            expectEqual(child<ColorSwatch>(d, PagePropertiesDialog::FieldSwatch(1))->caption(), QString("Select"), "swatch caption");
            // Each tab brings its page forward and focuses its field.
            const QLatin1StringView focus[] = {PagePropertiesDialog::TitleBox, PagePropertiesDialog::BackgroundColorBox, PagePropertiesDialog::BackgroundImageBox, PagePropertiesDialog::LeftMarginBox,
                                               PagePropertiesDialog::MetaTagsButton};
            // Tab 0 comes last, so it is reached by a click from another tab instead of simply
            // being in front from the start.
            for (int i : {1, 2, 3, 4, 0}) {
                clickTab(d, i);
                if (i == 1)
                    Gui::grab(&d, "BGCOLOR-colors");
                if (i == 2)
                    Gui::grab(&d, "BGCOLOR-background");
                if (i == 3)
                    Gui::grab(&d, "BGCOLOR-margins");
                if (i == 4)
                    Gui::grab(&d, "BGCOLOR-meta");
                expect(child<QTabWidget>(d, PagePropertiesDialog::PageTabs)->currentWidget() == child(d, PagePropertiesDialog::TabPage(i)),
                       "page in front");
                // In an editable combo box the focus sits on its inner line edit, so the combo's
                // name is used in its place.
                const QString name = Gui::focused() && Gui::focused()->parentWidget()
                                             && qobject_cast<QComboBox*>(Gui::focused()->parentWidget())
                                         ? Gui::focused()->parentWidget()->objectName()
                                         : Gui::focusedName();
                expectEqual(name, QString(focus[i]), "focus of tab " + QString::number(i));
            }
            // Typing into a colour field: the markup value and the colours follow.
            clickTab(d, 1);
            // Digits typed without "#" gain one in the markup value. ff8800 is (255, 136, 0),
            // which colours the normal text sample.
            Gui::typeInto(child(d, PagePropertiesDialog::ColorBox(0)), "ff8800");
            expectEqual(dialog.MarkupValue(1), QString("#ff8800"), "typed digits");
            expectEqual(textColor(child(d, PagePropertiesDialog::PreviewSample(0))), QColor(255, 136, 0), "normal text sample");
            // Emptying the background clears its markup value, and the preview falls back to light
            // grey (192, 192, 192).
            Gui::typeInto(child(d, PagePropertiesDialog::BackgroundColorBox), "");
            expectEqual(dialog.MarkupValue(0), QString(), "emptied background");
            expectEqual(windowColor(child(d, PagePropertiesDialog::ColorPreview)), QColor(192, 192, 192), "light grey");
            // A colour chosen by name is kept as the name, and its swatch shows teal as (0, 128,
            // 128).
            expect(Gui::choose(child<QComboBox>(d, PagePropertiesDialog::ColorBox(2)), "teal"), "teal chosen");
            expectEqual(dialog.MarkupValue(3), QString("teal"), "chosen name");
            expectEqual(child<ColorSwatch>(d, PagePropertiesDialog::FieldSwatch(2))->color(), QColor(0, 0x80, 0x80), "teal swatch");
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // After Cancel the text is exactly what it was.
        QCOMPARE(box->Text(), kPage);
        QCOMPARE(shared.EditTagMode, 0);
    }

    // A text without a BODY start tag: its title alone is read and nothing is
    // selected or changed.
    void aTextWithoutBody()
    {
        const QString page = "<TITLE>Notes</TITLE>\r\n<P>one <B>two</B></P>";
        // The caret is at 30 with 3 characters selected, and with no BODY tag to select both must
        // survive.
        TextControl* box = document(page, 30, 3);
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            expectEqual(text(d, PagePropertiesDialog::TitleBox), QString("Notes"), "title");
            expectEqual(shared.EditTagMode, 0, "no tag to edit");
            expectEqual(static_cast<PagePropertiesDialog&>(d).ExtraBodyAttributes(), QString(), "nothing read");
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // Nothing is written, and the original selection comes back unchanged.
        QCOMPARE(box->Text(), page);
        QCOMPARE(box->SelStart(), 30);
        QCOMPARE(box->SelLength(), 3);
    }

    // On the background page Tab walks the file box, its browse button, the
    // watermark box and then the preview below them, not the preview first.
    void backgroundPageByTab()
    {
        document(kPage);
        QStringList walked;
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 2);
            // The focus starts in the file box. The four Tab presses that follow are expected to
            // visit the browse button, the fixed-background box, the preview and the don't-show
            // box, in that order.
            child(d, PagePropertiesDialog::BackgroundImageBox)->setFocus();
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(Gui::focused(), Qt::Key_Tab);
                walked << Gui::focusedName();
            }
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QCOMPARE(walked, (QStringList{PagePropertiesDialog::BrowseImageButton, PagePropertiesDialog::FixedBackgroundCheck, PagePropertiesDialog::BackgroundPreview, PagePropertiesDialog::DontShowCheck}));
    }

    void colorsFromAnotherPage()
    {
        // Each file gives one kind of answer. plain.htm has colours, nobody.htm has no BODY,
        // unicode.htm is big-endian UTF-16 (true, as in the rows of filePropertiesOfAPageInUtf16),
        // and missing.htm is never written.
        const QString folder = TestEnvironment::current().newFolder("other");
        writeBytes(folder + "/plain.htm", "<html><body bgcolor=\"#000000\" link=\"RED\" vlink=\"x onload=y\">hi</body></html>");
        writeBytes(folder + "/nobody.htm", "<html><p>none</p></html>");
        writeBytes(folder + "/unicode.htm", Utf16File(u"<html><body text=\"navy\" bgcolor=\"#FFFF00\">\u00e9</body></html>", true));
        // The current page sets text and background colours, so any change to those fields shows
        // what another page brought.
        document("<BODY TEXT=\"#00FF00\" BGCOLOR=white>\r\n</BODY>");
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 1);
            auto* another = child(d, PagePropertiesDialog::OtherPageButton);
            // A cancelled file request must change no field and show no message.
            ui().cancelFile();
            Gui::click(another);
            expectEqual(text(d, PagePropertiesDialog::ColorBox(0)) + "|" + text(d, PagePropertiesDialog::BackgroundColorBox), QString("00FF00|white"), "cancel changes nothing");
            expect(ui().messages.isEmpty(), "no message after a cancel");
            ui().answerFile({folder + "/missing.htm"});
            Gui::click(another);
            // An unreadable choice brings the "Can't open file" message with the full path.
            expectEqual(ui().lastMessage(), "Can't open file: " + folder + "/missing.htm", "unreadable page");
            ui().answerFile({folder + "/nobody.htm"});
            Gui::click(another);
            // A page without a BODY tag brings a message and leaves the fields, white included,
            // untouched.
            expectEqual(ui().lastMessage(), QString("No colors in this HTML document."), "no BODY");
            expectEqual(text(d, PagePropertiesDialog::BackgroundColorBox), QString("white"), "nothing taken from a page without colours");
            ui().answerFile({folder + "/plain.htm"});
            Gui::click(another);
            // Taking colours replaces all five fields: background, text, link, visited, active.
            // The text colour plain.htm lacks ends empty, and its vlink="x onload=y" leaves the
            // visited field empty too.
            expectEqual(QStringList({text(d, PagePropertiesDialog::BackgroundColorBox), text(d, PagePropertiesDialog::ColorBox(0)), text(d, PagePropertiesDialog::ColorBox(1)),
                                     text(d, PagePropertiesDialog::ColorBox(2)), text(d, PagePropertiesDialog::ColorBox(3))}).join("|"),
                        QString("000000||RED||"), "colours taken");
            // The upper-case name RED stays exactly as written, neither lowered nor turned into
            // digits.
            expectEqual(static_cast<PagePropertiesDialog&>(d).MarkupValue(2), QString("RED"), "a name keeps its letters");
            // The file request preselects a filter starting "HTML files".
            expect(ui().fileRequests.back().filters.value(ui().fileRequests.back().filterIndex).startsWith("HTML files"),
                   "web pages offered first");
            // A page in UTF-16 is read as its text.
            ui().answerFile({folder + "/unicode.htm"});
            // The UTF-16 page is decoded before its BODY is read, which gives FFFF00 and navy.
            Gui::click(another);
            expectEqual(text(d, PagePropertiesDialog::BackgroundColorBox) + "|" + text(d, PagePropertiesDialog::ColorBox(0)),
                        QString("FFFF00|navy"), "colours taken from a page in UTF-16");
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // The whole run shows two messages: the unreadable file and the page without colours. The
        // cancel and the successful reads add none.
        QCOMPARE(ui().messages.size(), 2);
    }

    // The swatch opens the colour dialog; the picked colour's digits follow
    // the tag case, and the caption "Select" goes at the first click.
    void swatchPicksAColor_data()
    {
        // (188, 10, 0) is BC 0A 00 in hex, written in the tag case.
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("digits");
        QTest::newRow("upper") << true << "BC0A00";
        QTest::newRow("lower") << false << "bc0a00";
    }
    void swatchPicksAColor()
    {
        QFETCH(bool, upper);
        QFETCH(QString, digits);
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        document("<BODY>\r\n</BODY>");
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 1);
            auto& dialog = static_cast<PagePropertiesDialog&>(d);
            auto* swatch = child<ColorSwatch>(d, PagePropertiesDialog::FieldSwatch(1));
            // No colour answer is queued, so the colour dialog comes back cancelled. The Select
            // caption still goes at this first click.
            Gui::click(swatch);   // cancelled
            expectEqual(swatch->caption(), QString(), "caption gone after a cancel");
            expectEqual(text(d, PagePropertiesDialog::ColorBox(1)), QString(), "nothing picked");
            ui().answerColor(QColor(188, 10, 0));
            Gui::click(swatch);
            expectEqual(text(d, PagePropertiesDialog::ColorBox(1)), digits, "picked digits");
            // The markup value puts "#" in front of the picked digits.
            expectEqual(dialog.MarkupValue(2), "#" + digits, "markup value");
            expectEqual(textColor(child(d, PagePropertiesDialog::PreviewSample(1))), QColor(188, 10, 0), "sample");
            ui().answerColor(QColor(255, 255, 255));
            // The background swatch writes white's digits into the background field and repaints
            // the preview. Only the swatch clicked loses its caption.
            Gui::click(child(d, PagePropertiesDialog::BackgroundSwatch));
            expectEqual(text(d, PagePropertiesDialog::BackgroundColorBox), upper ? QString("FFFFFF") : QString("ffffff"), "white");
            expectEqual(windowColor(child(d, PagePropertiesDialog::ColorPreview)), QColor(255, 255, 255), "white preview");
            expectEqual(child<ColorSwatch>(d, PagePropertiesDialog::BackgroundSwatch)->caption(), QString(), "background caption gone");
            expectEqual(child<ColorSwatch>(d, PagePropertiesDialog::FieldSwatch(0))->caption(), QString("Select"), "others keep theirs");
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // The META Tags dialog: the splash boxes come with the check box, the
    // message keeps the dialog open with the other lines made, Cancel keeps
    // earlier lines, and every opening starts empty.
    void metaTagsDialog()
    {
        // Upper tag case, so the META lines below come out as "<META Name=... Content=...>".
        Settings::Save("Miscellaneous", "TagCase", "upper");
        document("<HTML><HEAD></HEAD><BODY></BODY></HTML>");
        // The same callback serves both openings of the META dialog. The first fills fields and
        // tries OK, and the second only cancels.
        int openings = 0;
        ui().onDialog(MetaTagsDialog::WindowName, [&](QDialog& m) {
            Gui::showActive(m);
            ++openings;
            expectEqual(m.windowTitle(), QString("META Tags"), "caption");
            // Checked at every opening, so the second shows that nothing typed at the first was
            // carried over.
            expect(child<QPlainTextEdit>(m, MetaTagsDialog::DescriptionBox)->toPlainText().isEmpty() && !child(m, MetaTagsDialog::SecondsBox)->isVisible(),
                   "starts empty, splash boxes hidden");
            if (openings == 1) {
                expectEqual(Gui::focusedName(), QString(MetaTagsDialog::DescriptionBox), "focus in the description");
                Gui::typeHere("Our team");
                Gui::typeInto(child(m, MetaTagsDialog::KeywordsBox), "team, people");
                // Ticking the splash box shows and enables the seconds and next-page boxes and
                // moves the focus into the seconds.
                Gui::click(child(m, MetaTagsDialog::SplashCheck));
                expect(child(m, MetaTagsDialog::SecondsBox)->isVisible() && child(m, MetaTagsDialog::NextPageBox)->isEnabled(), "splash boxes shown");
                expectEqual(Gui::focusedName(), QString(MetaTagsDialog::SecondsBox), "focus in the seconds");
                // One step up from an empty seconds box gives 1.
                Gui::click(child(*child(m, MetaTagsDialog::SecondsUpDown), UpDown::UpButton));
                expectEqual(text(m, MetaTagsDialog::SecondsBox), QString("1"), "spinner steps");
                Gui::grab(&m, "Metatags");
                // Seconds without a next-page URL make OK show the message and keep the dialog
                // open. The description and keywords lines are made all the same, and the Cancel
                // that follows does not drop them.
                Gui::click(child(m, MetaTagsDialog::OkButton));
                expectEqual(ui().lastMessage(),
                            QString("Please enter the number of seconds and the Web page URL for the splash screen."),
                            "splash message");
                expect(m.isVisible(), "still open");
                expectEqual(Gui::focusedName(), QString(MetaTagsDialog::SecondsBox), "focus back in the seconds");
                Gui::click(child(m, MetaTagsDialog::CancelButton));
            } else {
                Gui::click(child(m, MetaTagsDialog::CancelButton));
            }
            return m.result();
        });
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 4);
            Gui::click(child(d, PagePropertiesDialog::MetaTagsButton));
            Gui::showActive(d);
            // Each line ends in CRLF and waits in shared until the page dialog's OK writes it.
            // There is no refresh line, because the splash fields were incomplete.
            expectEqual(shared.MetaDescriptionTag, QString("<META Name=\"description\" Content=\"Our team\">\r\n"), "description");
            expectEqual(shared.MetaKeywordsTag, QString("<META Name=\"keywords\" Content=\"team, people\">\r\n"), "keywords");
            expectEqual(shared.MetaRefreshTag, QString(), "no refresh");
            // Back from META Tags, the focus rests on OK.
            expectEqual(Gui::focusedName(), QString(PagePropertiesDialog::OkButton), "focus on OK");
            // The reopened dialog starts empty, and its Cancel keeps the lines made before.
            Gui::click(child(d, PagePropertiesDialog::MetaTagsButton));   // reopened and cancelled
            Gui::showActive(d);
            expect(!shared.MetaKeywordsTag.isEmpty(), "earlier lines wait");
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QCOMPARE(openings, 2);
    }
    // The whole dialog from the Insert menu: every page filled, OK writes
    // the title, the BODY tag and the META lines; one Undo takes it back.
    void theWholeDialogFromTheMenu()
    {
        // Lower tag case, so the rebuilt BODY tag and the META lines come out lower case. Tags the
        // dialog does not rewrite, such as </BODY> and TITLE, keep their case.
        Settings::Save("Miscellaneous", "TagCase", "lower");
        const QString page = "<HTML>\r\n<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n<BODY onload=\"go()\" BGCOLOR=silver>\r\n"
                             "<P>Hi</P>\r\n</BODY>\r\n</HTML>";
        // The caret is at 0, outside the BODY tag.
        TextControl* box = document(page, 0);
        // The META dialog opens with the focus in the description, so typeHere fills the
        // description.
        ui().onDialog(MetaTagsDialog::WindowName, [&](QDialog& m) {
            Gui::showActive(m);
            Gui::typeHere("Our page");
            Gui::typeInto(child(m, MetaTagsDialog::KeywordsBox), "a, b");
            Gui::click(child(m, MetaTagsDialog::OkButton));
            return m.result();
        });
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // The steps that follow rely on each tab focusing its field. Back.GIF goes into the
            // picture box and 10 into the left margin.
            Gui::typeInto(child(d, PagePropertiesDialog::TitleBox), "New Title");
            clickTab(d, 1);
            expect(Gui::choose(child<QComboBox>(d, PagePropertiesDialog::ColorBox(0)), "navy"), "navy chosen");
            Gui::typeInto(child(d, PagePropertiesDialog::ColorBox(1)), "ff8800");
            clickTab(d, 2);
            Gui::typeHere("Back.GIF");
            Gui::click(child(d, PagePropertiesDialog::FixedBackgroundCheck));
            clickTab(d, 3);
            Gui::typeHere("10");
            // Two clicks on the top margin's up button, starting from empty, give 2.
            Gui::click(child(*child(d, PagePropertiesDialog::TopMarginUpDown), UpDown::UpButton));
            Gui::click(child(*child(d, PagePropertiesDialog::TopMarginUpDown), UpDown::UpButton));
            clickTab(d, 4);
            Gui::click(child(d, PagePropertiesDialog::MetaTagsButton));
            Gui::showActive(d);
            Gui::click(child(d, PagePropertiesDialog::OkButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // In the META lines the tag and name are lowered but Content keeps its capital.
        const QString meta = "<meta name=\"description\" Content=\"Our page\">\r\n<meta name=\"keywords\" Content=\"a, b\">\r\n";
        // The META lines go in after a blank line at the head, before the title. The BODY tag is
        // rebuilt in a fixed order: background, bgcolor, text, link, then each margin with its
        // marginwidth or marginheight twin, then bgproperties. After those come the attributes the
        // dialog does not show, here onload, and finally " >". silver comes from the page, and
        // every value is quoted.
        const QString written = "<HTML>\r\n<HEAD>\r\n\r\n" + meta + "<TITLE>New Title</TITLE>\r\n</HEAD>\r\n"
                                "<body background=\"Back.GIF\" bgcolor=\"silver\" text=\"navy\" link=\"#ff8800\" "
                                "leftmargin=\"10\" marginwidth=\"10\" topmargin=\"2\" marginheight=\"2\" bgproperties=\"fixed\" "
                                "onload=\"go()\" >\r\n<P>Hi</P>\r\n</BODY>\r\n</HTML>";
        QCOMPARE(box->Text(), written);
        // After OK the caret stands at the start of the TITLE tag.
        QCOMPARE(box->SelStart(), int(written.indexOf("<TITLE>")));
        QCOMPARE(shared.EditTagMode, 0);
        QCOMPARE(shared.NewDocumentTitle, QString());
        // BodyTagText runs from "<body" through the blank before the closing ">". Its length is
        // the position of " >" plus 1, minus the start.
        QCOMPARE(shared.BodyTagText, written.mid(written.indexOf("<body"), written.indexOf(" >") + 1 - written.indexOf("<body")));
        // The written META lines are cleared, so a later OK does not insert them again.
        QVERIFY(shared.MetaDescriptionTag.isEmpty() && shared.MetaKeywordsTag.isEmpty());
        // One Undo takes back the title, META and BODY changes together.
        box->Undo();
        QCOMPARE(box->Text(), page);
    }

    // A page without a HEAD section gets one for the META lines, as it does
    // for a title, instead of losing them.
    void metaLinesIntoAPageWithoutHead()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        // The page has no HEAD section, so one is put in after <HTML> for the META line, with
        // blank lines around it.
        const QString page = "<HTML><BODY>x</BODY></HTML>";
        TextControl* box = document(page, 0);
        ui().onDialog(MetaTagsDialog::WindowName, [&](QDialog& m) {
            Gui::showActive(m);
            Gui::typeHere("Our page");
            Gui::click(child(m, MetaTagsDialog::OkButton));
            return m.result();
        });
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            Gui::typeInto(child(d, PagePropertiesDialog::TitleBox), "");   // no title: the META lines alone need the HEAD
            clickTab(d, 4);
            Gui::click(child(d, PagePropertiesDialog::MetaTagsButton));
            Gui::showActive(d);
            Gui::click(child(d, PagePropertiesDialog::OkButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // The emptied title adds no TITLE line, and the attribute-less BODY tag becomes <body> in
        // the tag case.
        QCOMPARE(box->Text(), QString("<HTML>\r\n\r\n<HEAD>\r\n<meta name=\"description\" Content=\"Our page\">\r\n\r\n"
                                      "</HEAD><body>x</BODY></HTML>"));
        QVERIFY(shared.MetaDescriptionTag.isEmpty());
    }

    // The fixed-background box wants a picture: the message keeps the dialog
    // open and writes nothing.
    void aFixedBackgroundNeedsAPicture()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // The bare BGPROPERTIES=fixed is read and ticks the fixed box.
        const QString page = "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY BGPROPERTIES=fixed>\r\n</BODY></HTML>";
        TextControl* box = document(page, 0);
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            expect(child<QCheckBox>(d, PagePropertiesDialog::FixedBackgroundCheck)->isChecked(), "fixed read");
            clickTab(d, 2);
            // Blanks alone count as no picture.
            Gui::typeHere("   ");
            Gui::click(child(d, PagePropertiesDialog::OkButton));
            expectEqual(ui().lastMessage(), QString("You have specified that the background image is fixed.  Please enter a "
                                                    "filename for the background image."), "message");
            expect(d.isVisible(), "still open");
            // The refusal writes nothing, not even part of the BODY tag.
            expectEqual(box->Text(), page, "nothing written");
            expectEqual(Gui::focusedName(), QString(PagePropertiesDialog::BackgroundImageBox), "focus in the picture box");
            Gui::typeInto(child(d, PagePropertiesDialog::BackgroundImageBox), "bg.gif");
            Gui::click(child(d, PagePropertiesDialog::OkButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // What the dialog does not show is written back as it was left: here two blanks.
        QCOMPARE(box->Text(),
                 QString("<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY BACKGROUND=\"bg.gif\" BGPROPERTIES=\"FIXED\"  >\r\n</BODY></HTML>"));
    }

    // Cancel writes nothing and drops META lines prepared meanwhile: the
    // next OK inserts none.
    void cancelWritesNothing()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        const QString page = "<HTML><HEAD></HEAD><BODY TEXT=red>x</BODY></HTML>";
        TextControl* box = document(page, 0);
        // The META line made here is dropped by the Cancel that follows.
        ui().onDialog(MetaTagsDialog::WindowName, [&](QDialog& m) {
            Gui::showActive(m);
            Gui::typeHere("words");
            Gui::click(child(m, MetaTagsDialog::OkButton));
            return m.result();
        });
        // The same callback serves both openings. The first changes the title, makes a META line
        // and cancels, and the second only presses OK.
        bool ok = false;
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            if (!ok) {
                Gui::typeInto(child(d, PagePropertiesDialog::TitleBox), "Changed");
                clickTab(d, 4);
                Gui::click(child(d, PagePropertiesDialog::MetaTagsButton));
                Gui::showActive(d);
                Gui::click(child(d, PagePropertiesDialog::CancelButton));
            } else {
                Gui::click(child(d, PagePropertiesDialog::OkButton));
            }
            return d.result();
        });
        openFromMenu();
        // Nothing from the first opening reached the text, neither the title nor the META line.
        QCOMPARE(box->Text(), page);
        // The caret back where it was, not in the BODY tag.
        QCOMPARE(box->SelStart(), 0);
        QCOMPARE(box->SelLength(), 0);
        // The prepared description line was dropped at Cancel.
        QVERIFY(shared.MetaDescriptionTag.isEmpty());
        ok = true;
        // At the second opening the title typed earlier is not remembered, and no META line
        // appears in the result.
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // The title box kept its initial text, which becomes the page's title.
        QCOMPARE(box->Text(), QString("<HTML><HEAD>\r\n<title>Document title should be typed here</title>\r\n</HEAD>"
                                      "<body text=\"red\"  >x</BODY></HTML>"));
    }

    // With the windows' own event loops running, as for a user: once the
    // META Tags window closes, the page properties window is active again
    // with the focus on OK, and Ctrl+Tab and Shift+Ctrl+Tab still turn its
    // tabs from there.
    void keysAfterMetaTags()
    {
        document(kPage, 0);
        // Both dialogs run exec, their own event loops, as they would for a user. All keys come
        // from KeyboardUser and none from the callbacks.
        for (QLatin1StringView name : {PagePropertiesDialog::WindowName, MetaTagsDialog::WindowName})
            ui().onDialog(name, [](QDialog& d) { return d.exec(); });
        // The dialog exists only while the menu item runs, so it is looked up as the active window
        // each time.
        const auto tabs = [] { return child<QTabWidget>(*QApplication::activeWindow(), PagePropertiesDialog::PageTabs); };
        QString focusAfter;
        QList<int> tabsTurned;
        KeyboardUser user;
        user.waitForActive(PagePropertiesDialog::WindowName);
        // Four Ctrl+Tab presses from tab 0 reach tab 4, the META page.
        for (int i = 0; i < 4; ++i)
            user.press(Qt::Key_Tab, Qt::ControlModifier);
        user.then([&] { tabsTurned << tabs()->currentIndex(); });
        // Alt+M presses the META Tags button, "words" goes into the description, and Alt+O presses
        // OK.
        user.press(Qt::Key_M, Qt::AltModifier).waitForActive(MetaTagsDialog::WindowName).type("words").press(Qt::Key_O, Qt::AltModifier);
        user.waitForActive(PagePropertiesDialog::WindowName).then([&] { focusAfter = Gui::focusedName(); });
        // From tab 4, Ctrl+Tab gives 5. Shift+Ctrl+Tab and Shift+Ctrl+Backtab then each turn back
        // one tab, to 4 and 3, so both key codes turn backwards.
        user.press(Qt::Key_Tab, Qt::ControlModifier).then([&] { tabsTurned << tabs()->currentIndex(); });
        user.press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier).then([&] { tabsTurned << tabs()->currentIndex(); });
        user.press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier).then([&] { tabsTurned << tabs()->currentIndex(); });
        user.press(Qt::Key_Escape).waitUntilClosed(PagePropertiesDialog::WindowName);
        // The script starts before openFromMenu, which runs the dialog's exec and returns only
        // once Escape has closed it. finish then reports whether every step took place.
        user.start();
        openFromMenu();
        QVERIFY2(user.finish(), qPrintable(user.problems.join("\n")));
        QCOMPARE(focusAfter, QString(PagePropertiesDialog::OkButton));
        QCOMPARE(tabsTurned, (QList<int>{4, 5, 4, 3}));
    }

    // The dialog selects the BODY tag's attributes while it shows; Cancel,
    // Esc and the close box put the caret and the selection back as they
    // were, so that the next keys go there and never into the tag.
    void closedWithoutOkPutsTheSelectionBack_data()
    {
        QTest::addColumn<QString>("closing");
        // A word selected (with Shift and Right, or backwards with Shift and
        // Left), else the caret at the end of the TITLE line.
        QTest::addColumn<QString>("selection");
        // Nine rows: each way of closing with each kind of selection.
        for (const char* closing : {"Cancel", "Esc", "close box"})
            for (const char* selection : {"caret", "selection", "backward selection"})
                QTest::addRow("%s, %s", closing, selection) << closing << selection;
    }
    void closedWithoutOkPutsTheSelectionBack()
    {
        QFETCH(QString, closing);
        QFETCH(QString, selection);
        const QString page = "<HTML>\r\n<HEAD>\r\n<TITLE>Our Team</TITLE>\r\n</HEAD>\r\n"
                             "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\r\n<P>Hi</P>\r\n</BODY>\r\n</HTML>";
        const bool word = selection != "caret";
        const bool backwards = selection == "backward selection";
        // A word selection covers "Team". In the caret case the caret stands just past "</TITLE>",
        // 8 characters after its start.
        const int start = int(word ? page.indexOf("Team") : page.indexOf("</TITLE>") + 8);
        const int length = word ? 4 : 0;
        // The caret starts where the Shift arrows begin: at the start for Right, at the end for
        // Left. The anchor thus lands at the other end of the word.
        TextControl* box = document(page, backwards ? start + length : start);
        box->setFocus();
        // The Shift-arrow presses make the selection as a user would, so caret and anchor are set
        // the way keys set them.
        for (int i = 0; i < length; ++i)
            keyIntoFocus(backwards ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box->SelStart(), start);
        QCOMPARE(box->SelLength(), length);
        // The caret at the end the selection was made towards.
        const std::pair<int, int> caretAnchor = backwards ? std::pair(start, start + length) : std::pair(start + length, start);
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // While the dialog shows, the BODY tag's attributes are selected instead.
            expectEqual(box->SelText(), QString(" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">"), "the tag selected");
            if (closing == "Cancel")
                Gui::click(child(d, PagePropertiesDialog::CancelButton));
            else if (closing == "Esc")
                QTest::keyClick(Gui::focused(), Qt::Key_Escape);
            else
                d.close();   // as the title bar's close box does
            Gui::closedOver(d);
            return d.result();
        });
        // Also checked before the dialog opens, so the check after closing compares against the
        // state the keys really made.
        QCOMPARE(caretAndAnchor(box), caretAnchor);
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QCOMPARE(box->SelStart(), start);
        QCOMPARE(box->SelLength(), length);
        QCOMPARE(caretAndAnchor(box), caretAnchor);
        QCOMPARE(shared.EditTagMode, 0);
        // Typing X replaces the selected word or goes in at the caret. This shows the keys reach
        // the text box and not the tag.
        typeIntoFocus("X");
        QCOMPARE(box->Text(), QString(page).replace(start, length, "X"));
    }

    // "Don't show this when starting a new document" follows the preference
    // when the dialog opens and is stored by every OK.
    void showPagePropsStored_data()
    {
        // before and after are the stored ShowPageProps values, and click toggles the don't-show
        // box once.
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("after");
        QTest::newRow("on, left") << "1" << false << "1";
        QTest::newRow("on, ticked") << "1" << true << "0";
        QTest::newRow("off, left") << "0" << false << "0";
        QTest::newRow("off, unticked") << "0" << true << "1";
    }
    void showPagePropsStored()
    {
        QFETCH(QString, before);
        QFETCH(bool, click);
        QFETCH(QString, after);
        Settings::Save("Miscellaneous", "ShowPageProps", before);
        document("<BODY>", 0);
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // The box is ticked when the preference is "0": ticked means don't show.
            expectEqual(child<QCheckBox>(d, PagePropertiesDialog::DontShowCheck)->isChecked(), before == "0", "box from the preference");
            if (click)
                Gui::click(child(d, PagePropertiesDialog::DontShowCheck));
            Gui::click(child(d, PagePropertiesDialog::OkButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // Every OK stores the setting and keeps prefs.ShowPageProps equal to it, even when the box
        // was left alone.
        QCOMPARE(Settings::Read("Miscellaneous", "ShowPageProps"), after);
        QCOMPARE(prefs.ShowPageProps, after.toInt());
    }

    // The background browse: the bare name for an untitled page, a path
    // relative to a saved one, a preview, and nothing after a cancel.
    void backgroundBrowse()
    {
        const QString folder = TestEnvironment::current().newFolder("browse");
        QDir(folder).mkpath("pics");
        // A 40 × 30 picture, so the preview pixmap's size shows the picked file was loaded.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(folder + "/pics/back.png");
        document("<BODY>\r\n</BODY>", 0);
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 2);
            ui().answerFile({folder + "/pics/back.png"});
            Gui::click(child(d, PagePropertiesDialog::BrowseImageButton));
            // The page is untitled, so there is no folder to be relative to and only the file name
            // is used.
            expectEqual(text(d, PagePropertiesDialog::BackgroundImageBox), QString("back.png"), "bare name for an untitled page");
            expectEqual(child<QLabel>(d, PagePropertiesDialog::BackgroundPicture)->pixmap().size(), QSize(40, 30), "preview");
            // The preferred image folder follows the pick and ends in a slash.
            expectEqual(prefs.ImageDirectory, folder + "/pics/", "image folder follows");
            expect(ui().fileRequests.back().filters.value(ui().fileRequests.back().filterIndex).startsWith("Graphics Files"),
                   "pictures offered first");
            // Set to another folder first, so the cancel's leaving it alone can be seen.
            prefs.ImageDirectory = "/elsewhere/";
            ui().cancelFile();
            Gui::click(child(d, PagePropertiesDialog::BrowseImageButton));
            expectEqual(text(d, PagePropertiesDialog::BackgroundImageBox), QString("back.png"), "a cancel changes nothing");
            expectEqual(prefs.ImageDirectory, QString("/elsewhere/"), "folder kept after a cancel");
            Gui::grab(&d, "BGCOLOR-background-picked");
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        // The page is saved in the same folder, so the next pick can be made relative to it.
        saveAs(folder + "/page.htm");
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 2);
            ui().answerFile({folder + "/pics/back.png"});
            Gui::click(child(d, PagePropertiesDialog::BrowseImageButton));
            // The path is relative to the saved page's folder and uses a forward slash.
            expectEqual(text(d, PagePropertiesDialog::BackgroundImageBox), QString("pics/back.png"), "relative to the saved page");
            Gui::click(child(d, PagePropertiesDialog::OkButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // A text without a HEAD gets one at its start for the title.
        QCOMPARE(session.active()->textControl()->Text(),
                 QString("<HEAD>\r\n<title>Document title should be typed here</title>\r\n\r\n</HEAD>\r\n"
                         "<BODY BACKGROUND=\"pics/back.png\">\r\n</BODY>"));
    }

    // The Insert toolbar's button and the menu item are enabled and open the
    // dialog; New opens it on the new page while the preference is on.
    void theButtonsOpenIt()
    {
        // Upper tag case fixes the spelling of the default title checked at the second opening.
        Settings::Save("Miscellaneous", "TagCase", "upper");
        SetClock([] { return QDateTime(QDate(2002, 3, 5), QTime(9, 30)); });
        MainWindow& window = session.start();
        QVERIFY(session.active()->Action(MenuItem::PageProperties)->isEnabled());
        // The menu text carries the & mnemonic before the g.
        QCOMPARE(session.active()->Action(MenuItem::PageProperties)->text(), QString("Pa&ge Properties..."));
        // The button is found by its text on the Insert toolbar and clicked through its widget, as
        // a user would.
        QAction* button = window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::InsertToolbar), "Page Properties");
        QVERIFY(button && button->isEnabled());
        int opened = 0;
        // The first opening, from the Insert button, cancels. The second, from New, fills the new
        // page.
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            ++opened;
            if (opened == 2) {
                expectEqual(text(d, PagePropertiesDialog::TitleBox), QString("Document Title should be typed here"), "new page's title");
                // The new page's title is selected, so typing replaces it.
                Gui::typeHere("Fresh");
                clickTab(d, 1);
                Gui::typeInto(child(d, PagePropertiesDialog::BackgroundColorBox), "white");
                Gui::click(child(d, PagePropertiesDialog::OkButton));
            } else {
                Gui::click(child(d, PagePropertiesDialog::CancelButton));
            }
            return d.result();
        });
        Gui::click(Gui::child<QToolBar>(window, MainToolbars::InsertToolbar)->widgetForAction(button));
        QCOMPARE(opened, 1);
        // With ShowPageProps at 1, New opens the dialog on the fresh page. With 0, as set further
        // on, New opens none and the count stays at 2.
        prefs.ShowPageProps = 1;
        Gui::click(Gui::child<QToolBar>(window, MainToolbars::FileToolbar)->widgetForAction(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "New")));
        QCOMPARE(opened, 2);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        const QString text = session.active()->textControl()->Text();
        QVERIFY(text.contains("<TITLE>Fresh</TITLE>"));
        QVERIFY(text.contains("\r\n\r\n<BODY BGCOLOR=\"white\">\r\n"));
        prefs.ShowPageProps = 0;
        Gui::click(Gui::child<QToolBar>(window, MainToolbars::FileToolbar)->widgetForAction(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "New")));
        QCOMPARE(opened, 2);
    }

    // After OK on a new page the caret stands after the BODY tag: what the
    // user types next goes into the page, not into the tag.
    void typingAfterOkGoesIntoThePage_data()
    {
        // With no colour typed the BODY tag stays bare.
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("tag");
        QTest::newRow("no colour") << "" << "<BODY>";
        QTest::newRow("a colour") << "white" << "<BODY BGCOLOR=\"white\">";
    }
    void typingAfterOkGoesIntoThePage()
    {
        QFETCH(QString, background);
        QFETCH(QString, tag);
        Settings::Save("Miscellaneous", "TagCase", "upper");
        MainWindow& window = session.start();
        prefs.ShowPageProps = 1;
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            Gui::typeHere("Fresh");
            if (!background.isEmpty()) {
                clickTab(d, 1);
                Gui::typeInto(child(d, PagePropertiesDialog::BackgroundColorBox), background);
            }
            Gui::click(child(d, PagePropertiesDialog::OkButton));
            return d.result();
        });
        Gui::click(Gui::child<QToolBar>(window, MainToolbars::FileToolbar)->widgetForAction(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "New")));
        prefs.ShowPageProps = 0;
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        TextControl* box = session.active()->textControl();
        QString wanted = box->Text();
        // The position just after the BODY tag. Being greater than the tag's length shows the tag
        // was found past the start: a missing tag gives length − 1.
        const qsizetype after = wanted.indexOf(tag) + tag.size();
        QVERIFY(after > tag.size());
        // After OK the focus is back in the text box.
        QCOMPARE(window.focusWidget(), static_cast<QWidget*>(box));
        QTest::keyClicks(window.focusWidget(), "Hi");
        // "Hi" goes in right after the tag.
        QCOMPARE(box->Text(), wanted.insert(after, "Hi"));
    }

    // Edit Tag on a BODY tag: the dialog's fields come from the selected tag
    // and OK writes the tag again, keeping what the dialog does not show.
    void editTagOnABodyTag()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // The tag has lower-case and unquoted attributes, plus class, which the dialog has no
        // field for.
        const QString tag = "<BODY BGCOLOR=\"#FFFFFF\" TOPMARGIN=3 class=\"main\" bgproperties=\"FIXED\" background=\"a.gif\">";
        const QString page = "<HTML><HEAD><TITLE>T</TITLE></HEAD>\r\n" + tag + "\r\n</BODY></HTML>";
        // The whole tag is selected, as for Edit Tag.
        TextControl* box = document(page, int(page.indexOf(tag)), int(tag.size()));
        // EditTagMode is set to 1 by hand before the dialog opens, and is back to 0 afterwards.
        shared.EditTagMode = 1;
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            expectEqual(text(d, PagePropertiesDialog::BackgroundColorBox) + "|" + text(d, PagePropertiesDialog::TopMarginBox) + "|" + text(d, PagePropertiesDialog::BackgroundImageBox), QString("FFFFFF|3|a.gif"),
                        "fields from the tag");
            expect(child<QCheckBox>(d, PagePropertiesDialog::FixedBackgroundCheck)->isChecked(), "fixed");
            clickTab(d, 1);
            Gui::typeInto(child(d, PagePropertiesDialog::BackgroundColorBox), "yellow");
            Gui::click(child(d, PagePropertiesDialog::OkButton));
            return d.result();
        });
        // Dialogs::Open is given the tag without its leading "<".
        QVERIFY(Dialogs::Open(DialogName::EditTagPageProperties, tag.mid(1)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // The tag is rebuilt in the tag case: known names in capitals, values quoted, in a fixed
        // order. TOPMARGIN is joined by MARGINHEIGHT with the same value, then come class as it
        // was and " >".
        QCOMPARE(box->Text(), "<HTML><HEAD><TITLE>T</TITLE></HEAD>\r\n<BODY BACKGROUND=\"a.gif\" BGCOLOR=\"yellow\" TOPMARGIN=\"3\" "
                              "MARGINHEIGHT=\"3\" BGPROPERTIES=\"FIXED\" class=\"main\" >\r\n</BODY></HTML>");
        QCOMPARE(shared.EditTagMode, 0);
    }

    // Attributes are read by their whole names, outside quoted values, from
    // the menu and from Edit Tag alike; OK without changes keeps every one.
    void bodyAttributesReadByWholeNames_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Page Properties") << QString(MenuItem::PageProperties);
        QTest::newRow("Edit Tag") << QString(MenuItem::EditTag);
    }
    void bodyAttributesReadByWholeNames()
    {
        QFETCH(QString, command);
        Settings::Save("Miscellaneous", "TagCase", "upper");
        const QString head = "<HTML><HEAD><TITLE>T</TITLE></HEAD>\r\n";
        // Two traps: data-text contains "text", and the background value contains "text=1".
        // Neither may be read as TEXT.
        const QString page = head + "<BODY data-text=\"dark\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" "
                                    "BACKGROUND=\"bg_text=1.gif\">\r\n</BODY></HTML>";
        // The caret is 10 characters into the BODY tag.
        TextControl* box = document(page, head.size() + 10);
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            expectEqual(text(d, PagePropertiesDialog::ColorBox(0)) + "|" + text(d, PagePropertiesDialog::BackgroundColorBox) + "|" + text(d, PagePropertiesDialog::BackgroundImageBox),
                        QString("000000|FFFFFF|bg_text=1.gif"), "fields");
            Gui::click(child(d, PagePropertiesDialog::OkButton));
            return d.result();
        });
        // The same expectations hold whichever command opens the dialog.
        session.chooseMenuItem(command);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // OK without changes keeps every attribute. data-text, which has no field, goes after the
        // known ones.
        QCOMPARE(box->Text(), head + "<BODY BACKGROUND=\"bg_text=1.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" "
                                     "data-text=\"dark\" >\r\n</BODY></HTML>");
    }

    // The File Properties page: computed at the first visit from the saved
    // file, the same at the next visit, and the help topic.
    void fileProperties()
    {
        const QString folder = TestEnvironment::current().newFolder("info");
        // A 1,000-byte picture, so the total should be the saved page's size plus 1,000.
        QByteArray picture(1000, 'p');
        writeBytes(folder + "/logo.gif", picture);
        document("<HTML><TITLE>Info</TITLE><BODY><IMG SRC=\"logo.gif\"></BODY></HTML>", 0);
        saveAs(folder + "/info.htm");
        // The page's size is read from disk after saving, to match the File Size line.
        const qint64 size = QFileInfo(folder + "/info.htm").size();
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // Before tab 5 is visited the size label holds only its caption, so nothing is
            // computed when the dialog opens.
            expectEqual(child<QLabel>(d, PagePropertiesDialog::FileSizeLabel)->text(), QString("File Size:"), "caption before the visit");
            clickTab(d, 5);
            Gui::grab(&d, "BGCOLOR-file");
            expectEqual(child<QLabel>(d, PagePropertiesDialog::FileNameLabel)->text(), "File name:     " + folder + "/info.htm", "name");
            expectEqual(child<QLabel>(d, PagePropertiesDialog::FileTypeLabel)->text(), QString("File Type:     HTML Document"), "type");
            expectEqual(child<QLabel>(d, PagePropertiesDialog::PageTitleLabel)->text(), QString("Web Page Title:     Info"), "title");
            expectEqual(child<QLabel>(d, PagePropertiesDialog::FileSizeLabel)->text(), "File Size:    " + Str(size) + " bytes", "size");
            expectEqual(child<QLabel>(d, PagePropertiesDialog::TotalSizeLabel)->text(),
                        "File size including all images contained within it:    " + Str(size + 1000) + " bytes", "total");
            // The total, a little over 1,000 bytes, is under half of 3,600, so the time is 0m 0s.
            expectEqual(child<QLabel>(d, PagePropertiesDialog::DownloadTimeLabel)->text(), QString("Time to download using a 28.8 modem:    0m 0s"), "time");
            expect(static_cast<PagePropertiesDialog&>(d).FilePropertiesDone(), "computed");
            // logo.gif grows to 100,000 bytes while the dialog is open. The second visit still
            // shows the first total, so the page is computed once per opening.
            writeBytes(folder + "/logo.gif", QByteArray(100000, 'p'));
            clickTab(d, 0);
            clickTab(d, 5);
            expectEqual(child<QLabel>(d, PagePropertiesDialog::TotalSizeLabel)->text(),
                        "File size including all images contained within it:    " + Str(size + 1000) + " bytes",
                        "the same at the second visit");
            // The Help button opens HelpWindow on the topic checked after the dialog closes.
            Gui::click(child(d, PagePropertiesDialog::HelpButton));
            Gui::showActive(d);
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QCOMPARE(session.window->findChild<HelpWindow*>()->Topic(), 651);
    }

    // A page in UTF-16, opened from the File menu, is measured by its text:
    // its title and pictures as in UTF-8, its size as it is on disk.
    void filePropertiesOfAPageInUtf16_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The title holds é and a character outside the BMP, which UTF-16 stores as a surrogate
        // pair. logo.gif appears twice at 60,000 bytes and back.gif once at 18,000, so the total
        // is the file size + 138,000.
        const QString page = u"<HTML><TITLE>Caf\u00e9 \U0001F600</TITLE><BODY BACKGROUND=\"back.gif\">"
                             u"<IMG SRC=\"logo.gif\"><IMG SRC=\"logo.gif\"></BODY></HTML>"_s;
        QTest::newRow("little-endian") << Utf16File(page);
        QTest::newRow("big-endian") << Utf16File(page, true);
        // Broken in one place, it is read as a browser reads it.
        QTest::newRow("little-endian, a lone surrogate") << Utf16File(page + u"\xDC00"_s);
        // A big-endian file with one stray byte at its end.
        QTest::newRow("big-endian, an odd last byte") << Utf16File(page, true) + 'x';
    }
    void filePropertiesOfAPageInUtf16()
    {
        QFETCH(QByteArray, bytes);
        const QString folder = TestEnvironment::current().newFolder("unicode");
        writeBytes(folder + "/logo.gif", QByteArray(60000, 'p'));
        writeBytes(folder + "/back.gif", QByteArray(18000, 'b'));
        writeBytes(folder + "/page.htm", bytes);
        document("");
        ui().answerFile({folder + "/page.htm"});
        // The file is opened through the File menu, so the document's path is the UTF-16 file.
        session.active()->Action(MenuItem::OpenDocuments)->trigger();
        QCOMPARE(session.active()->Caption(), folder + "/page.htm");
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 5);
            expectEqual(child<QLabel>(d, PagePropertiesDialog::PageTitleLabel)->text(),
                        u"Web Page Title:     Caf\u00e9 \U0001F600"_s, "title");
            // The size is the byte count on disk, not the length of the decoded text.
            expectEqual(child<QLabel>(d, PagePropertiesDialog::FileSizeLabel)->text(),
                        "File Size:    " + Str(bytes.size()) + " bytes", "size");
            expectEqual(child<QLabel>(d, PagePropertiesDialog::TotalSizeLabel)->text(),
                        "File size including all images contained within it:    " + Str(bytes.size() + 138000) + " bytes",
                        "total");
            // The time is (file bytes + 138,000) ÷ 3,600. A few hundred bytes over 138,000 comes
            // to about 38.4, shown as 38 s.
            expectEqual(child<QLabel>(d, PagePropertiesDialog::DownloadTimeLabel)->text(),
                        QString("Time to download using a 28.8 modem:    0m 38s"), "time");
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    void filePropertiesOfAPageGone()
    {
        const QString folder = TestEnvironment::current().newFolder("gone");
        document("<HTML><BODY></BODY></HTML>", 0);
        // The page is saved and then deleted, so visiting the File Properties page finds no file.
        saveAs(folder + "/gone.htm");
        QFile::remove(folder + "/gone.htm");
        ui().onDialog(PagePropertiesDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 5);
            expectEqual(ui().lastMessage(), "Can't open file: " + folder + "/gone.htm", "message");
            // With the file gone, the size line shows 0 bytes after the message.
            expectEqual(child<QLabel>(d, PagePropertiesDialog::FileSizeLabel)->text(), QString("File Size:     0 bytes"), "size");
            Gui::click(child(d, PagePropertiesDialog::CancelButton));
            return d.result();
        });
        openFromMenu();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }
};

CORVANE_TEST_MAIN(TestPagePropertiesDialog)
#include "test_pagepropertiesdialog.moc"
