// The "Web Page Properties" dialog and its META Tags dialog on a running
// main window: what the dialog reads from the page when it opens, the colour
// fields, "Another Web Page", and the META lines it prepares.

#include "../mainwindow/MainWindowSession.h"
#include "GuiDriver.h"

#include "core/ColorSwatch.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "page/BGCOLOR.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

template <typename T = QWidget>
T* child(const QObject& parent, const QString& name)
{
    T* widget = parent.findChild<T*>(name);
    if (!widget)
        qFatal("no child %s of %s", qPrintable(name), qPrintable(parent.objectName()));
    return widget;
}

QString focusedName()
{
    return Gui::focused() ? Gui::focused()->objectName() : QString();
}

void grab(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name + ".png"));
}

void clickTab(QDialog& d, int index)
{
    QTabBar* bar = child<QTabWidget>(d, "TabStrip1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

QColor windowColor(QWidget* widget) { return widget->palette().color(QPalette::Window); }
QColor textColor(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

const QString kPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Our Team</TITLE>\r\n</HEAD>\r\n"
                      "<BODY BGCOLOR=\"#FFFFCC\" link=navy onload=\"start()\" leftmargin=4>\r\n<P>Hi</P>\r\n</BODY>\r\n</HTML>";
} // namespace

class TestPagePropertiesDialog : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QStringList problems;

    RichTextBox* document(const QString& text, int selStart = 0, int selLength = 0)
    {
        if (!session.window)
            session.start();
        RichTextBox* box = session.active()->RichTextBox1;
        box->setText(text);
        box->setSelStart(selStart);
        box->setSelLength(selLength);
        return box;
    }
    void expect(bool condition, const QString& what)
    {
        if (!condition)
            problems << what;
    }
    template <typename T>
    void expectEqual(const T& got, const T& wanted, const QString& what)
    {
        if (!(got == wanted))
            problems << what + ": " + QVariant::fromValue(got).toString() + " <> " + QVariant::fromValue(wanted).toString();
    }
    static QString text(QDialog& d, const QString& name)
    {
        if (auto* combo = d.findChild<QComboBox*>(name))
            return combo->currentText();
        return child<QLineEdit>(d, name)->text();
    }

private slots:
    void init()
    {
        TestEnvironment::current().resetSettings();
        ui().clear();
        problems.clear();
    }
    void cleanup()
    {
        ui().dialogHandlers.clear();
        session.stop();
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
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        SetClock([] { return QDateTime(QDate(2002, 3, 5), QTime(9, 30)); });
        RichTextBox* box = document("");
        ui().onDialog("BGCOLOR", [&](QDialog& d) {
            Gui::showActive(d);
            auto& dialog = static_cast<BGCOLOR&>(d);
            expectEqual(d.windowTitle(), QString("Web Page Properties"), "caption");
            auto* title = child<QLineEdit>(d, "Text5");
            expectEqual(title->text(), upper ? QString("Document Title should be typed here")
                                             : QString("document title should be typed here"), "title read");
            expectEqual(title->selectedText() == title->text(), upper, "title selected");
            expectEqual(focusedName(), QString("Text5"), "focus at opening");
            for (const char* name : {"cmbBGColor", "cmbColor(0)", "cmbColor(3)", "Text9", "Text12", "Text13"})
                expect(text(d, name).isEmpty(), QString(name) + " empty");
            expectEqual(dialog.ExtraBodyAttributes, QString(), "nothing extra");
            if (upper) {
                grab(d, "BGCOLOR-title");
                // Typing replaces the selected title.
                Gui::typeHere("Home");
                expectEqual(title->text(), QString("Home"), "typed over");
            }
            Gui::click(child(d, "Command1"));
            return d.result();
        });
        BGCOLOR::Open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QVERIFY(box->Text().startsWith(upper ? "<!DOCTYPE HTML PUBLIC" : "<!doctype html public"));
        QVERIFY(box->Text().contains(upper ? "<!-- Created on March 05, 2002  at 09:30 AM -->\r\n\r\n<BODY>\r\n"
                                           : "<!-- created on march 05, 2002  at 09:30 am -->\r\n\r\n<body>\r\n"));
        QVERIFY(box->Text().endsWith(upper ? "</BODY>\r\n</HTML>" : "</body>\r\n</html>"));
        QCOMPARE(shared.EditTagMode, 0);
    }

    // The title and the BODY tag's attributes fill the fields; the colour
    // fields show their colours; the tag's attributes stay selected.
    void thePageIsRead()
    {
        RichTextBox* box = document(kPage, 2);
        const int attributes = int(kPage.indexOf("<BODY") + 5);
        ui().onDialog("BGCOLOR", [&](QDialog& d) {
            Gui::showActive(d);
            auto& dialog = static_cast<BGCOLOR&>(d);
            expectEqual(shared.EditTagMode, 1, "editing the BODY tag");
            expectEqual(box->SelStart(), attributes, "selection start");
            expectEqual(box->SelText(), QString(" BGCOLOR=\"#FFFFCC\" link=navy onload=\"start()\" leftmargin=4>"), "selection");
            expectEqual(text(d, "Text5"), QString("Our Team"), "title");
            expect(child<QLineEdit>(d, "Text5")->selectedText().isEmpty(), "a page's own title is not selected");
            expectEqual(text(d, "cmbBGColor"), QString("FFFFCC"), "background");
            expectEqual(text(d, "cmbColor(1)"), QString("navy"), "link");
            expectEqual(text(d, "Text12"), QString("4"), "left margin");
            expectEqual(dialog.ExtraBodyAttributes, QString(" onload=\"start()\" "), "extra attributes");
            expectEqual(dialog.MarkupValue(0), QString("#FFFFCC"), "background value");
            expectEqual(dialog.MarkupValue(2), QString("navy"), "link value");
            expectEqual(child<ColorSwatch>(d, "Label9")->color(), QColor(255, 255, 0xCC), "background swatch");
            expectEqual(windowColor(child(d, "lblPreviewBkg")), QColor(255, 255, 0xCC), "preview area");
            expectEqual(textColor(child(d, "lblPreviewColor(1)")), QColor(0, 0, 0x80), "linked text sample");
            expectEqual(textColor(child(d, "lblPreviewColor(2)")), QColor(0x80, 0, 0x80), "visited sample starts purple");
            expectEqual(textColor(child(d, "lblPreviewColor(3)")), QColor(0, 0, 0xFF), "active sample starts blue");
            expectEqual(child<ColorSwatch>(d, "lblSelectColor(1)")->caption(), QString("Select"), "swatch caption");
            // Each tab brings its page forward and focuses its field.
            const char* focus[] = {"Text5", "cmbBGColor", "Text9", "Text12", "Command3"};
            for (int i : {1, 2, 3, 4, 0}) {
                clickTab(d, i);
                if (i == 1)
                    grab(d, "BGCOLOR-colors");
                if (i == 2)
                    grab(d, "BGCOLOR-background");
                if (i == 3)
                    grab(d, "BGCOLOR-margins");
                if (i == 4)
                    grab(d, "BGCOLOR-meta");
                expect(child<QTabWidget>(d, "TabStrip1")->currentWidget() == child(d, QString("Picture2(%1)").arg(i)),
                       "page in front");
                const QString name = Gui::focused() && Gui::focused()->parentWidget()
                                             && qobject_cast<QComboBox*>(Gui::focused()->parentWidget())
                                         ? Gui::focused()->parentWidget()->objectName()
                                         : focusedName();
                expectEqual(name, QString(focus[i]), "focus of tab " + QString::number(i));
            }
            // Typing into a colour field: the markup value and the colours follow.
            clickTab(d, 1);
            Gui::typeInto(child(d, "cmbColor(0)"), "ff8800");
            expectEqual(dialog.MarkupValue(1), QString("#ff8800"), "typed digits");
            expectEqual(textColor(child(d, "lblPreviewColor(0)")), QColor(255, 136, 0), "normal text sample");
            Gui::typeInto(child(d, "cmbBGColor"), "");
            expectEqual(dialog.MarkupValue(0), QString(), "emptied background");
            expectEqual(windowColor(child(d, "lblPreviewBkg")), QColor(192, 192, 192), "light grey");
            expect(Gui::choose(child<QComboBox>(d, "cmbColor(2)"), "teal"), "teal chosen");
            expectEqual(dialog.MarkupValue(3), QString("teal"), "chosen name");
            expectEqual(child<ColorSwatch>(d, "lblSelectColor(2)")->color(), QColor(0, 0x80, 0x80), "teal swatch");
            Gui::click(child(d, "Command1"));
            return d.result();
        });
        BGCOLOR::Open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QCOMPARE(box->Text(), kPage);
        QCOMPARE(shared.EditTagMode, 0);
    }

    // A text without a BODY start tag: its title alone is read and nothing is
    // selected or changed.
    void aTextWithoutBody()
    {
        const QString page = "<TITLE>Notes</TITLE>\r\n<P>one <B>two</B></P>";
        RichTextBox* box = document(page, 30, 3);
        ui().onDialog("BGCOLOR", [&](QDialog& d) {
            Gui::showActive(d);
            expectEqual(text(d, "Text5"), QString("Notes"), "title");
            expectEqual(shared.EditTagMode, 0, "no tag to edit");
            expectEqual(static_cast<BGCOLOR&>(d).ExtraBodyAttributes, QString(), "nothing read");
            Gui::click(child(d, "Command1"));
            return d.result();
        });
        BGCOLOR::Open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QCOMPARE(box->Text(), page);
        QCOMPARE(box->SelStart(), 30);
        QCOMPARE(box->SelLength(), 3);
    }

    void colorsFromAnotherPage()
    {
        const QString folder = TestEnvironment::current().newFolder("other");
        writeBytes(folder + "/plain.htm", "<html><body bgcolor=\"#000000\" link=\"RED\" vlink=\"x onload=y\">hi</body></html>");
        writeBytes(folder + "/nobody.htm", "<html><p>none</p></html>");
        document("<BODY TEXT=\"#00FF00\" BGCOLOR=white>\r\n</BODY>");
        ui().onDialog("BGCOLOR", [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 1);
            auto* another = child(d, "Command4");
            ui().cancelFile();
            Gui::click(another);
            expectEqual(text(d, "cmbColor(0)") + "|" + text(d, "cmbBGColor"), QString("00FF00|white"), "cancel changes nothing");
            expect(ui().messages.isEmpty(), "no message after a cancel");
            ui().answerFile({folder + "/missing.htm"});
            Gui::click(another);
            expectEqual(ui().lastMessage(), "Can't open file: " + folder + "/missing.htm", "unreadable page");
            ui().answerFile({folder + "/nobody.htm"});
            Gui::click(another);
            expectEqual(ui().lastMessage(), QString("No colors in this HTML document."), "no BODY");
            expectEqual(text(d, "cmbBGColor"), QString("white"), "nothing taken from a page without colours");
            ui().answerFile({folder + "/plain.htm"});
            Gui::click(another);
            expectEqual(QStringList({text(d, "cmbBGColor"), text(d, "cmbColor(0)"), text(d, "cmbColor(1)"),
                                     text(d, "cmbColor(2)"), text(d, "cmbColor(3)")}).join("|"),
                        QString("000000||RED||"), "colours taken");
            expectEqual(static_cast<BGCOLOR&>(d).MarkupValue(2), QString("RED"), "a name keeps its letters");
            expect(ui().fileRequests.back().filters.value(ui().fileRequests.back().filterIndex).startsWith("HTML files"),
                   "web pages offered first");
            Gui::click(child(d, "Command1"));
            return d.result();
        });
        BGCOLOR::Open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QCOMPARE(ui().messages.size(), 2);
    }

    // The swatch opens the colour dialog; the picked colour's digits follow
    // the tag case, and the caption "Select" goes at the first click.
    void swatchPicksAColor_data()
    {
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
        ui().onDialog("BGCOLOR", [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 1);
            auto& dialog = static_cast<BGCOLOR&>(d);
            auto* swatch = child<ColorSwatch>(d, "lblSelectColor(1)");
            Gui::click(swatch);   // cancelled
            expectEqual(swatch->caption(), QString(), "caption gone after a cancel");
            expectEqual(text(d, "cmbColor(1)"), QString(), "nothing picked");
            ui().answerColor(QColor(188, 10, 0));
            Gui::click(swatch);
            expectEqual(text(d, "cmbColor(1)"), digits, "picked digits");
            expectEqual(dialog.MarkupValue(2), "#" + digits, "markup value");
            expectEqual(textColor(child(d, "lblPreviewColor(1)")), QColor(188, 10, 0), "sample");
            ui().answerColor(QColor(255, 255, 255));
            Gui::click(child(d, "Label9"));
            expectEqual(text(d, "cmbBGColor"), upper ? QString("FFFFFF") : QString("ffffff"), "white");
            expectEqual(windowColor(child(d, "lblPreviewBkg")), QColor(255, 255, 255), "white preview");
            expectEqual(child<ColorSwatch>(d, "Label9")->caption(), QString(), "background caption gone");
            expectEqual(child<ColorSwatch>(d, "lblSelectColor(0)")->caption(), QString("Select"), "others keep theirs");
            Gui::click(child(d, "Command1"));
            return d.result();
        });
        BGCOLOR::Open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // The META Tags dialog: the splash boxes come with the check box, the
    // message keeps the dialog open with the other lines made, Cancel keeps
    // earlier lines, and every opening starts empty.
    void metaTagsDialog()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        document("<HTML><HEAD></HEAD><BODY></BODY></HTML>");
        int openings = 0;
        ui().onDialog("Metatags", [&](QDialog& m) {
            Gui::showActive(m);
            ++openings;
            expectEqual(m.windowTitle(), QString("META Tags"), "caption");
            expect(child<QPlainTextEdit>(m, "Text1")->toPlainText().isEmpty() && !child(m, "Text3")->isVisible(),
                   "starts empty, splash boxes hidden");
            if (openings == 1) {
                expectEqual(focusedName(), QString("Text1"), "focus in the description");
                Gui::typeHere("Our team");
                Gui::typeInto(child(m, "Text2"), "team, people");
                Gui::click(child(m, "Check1"));
                expect(child(m, "Text3")->isVisible() && child(m, "Text4")->isEnabled(), "splash boxes shown");
                expectEqual(focusedName(), QString("Text3"), "focus in the seconds");
                Gui::click(child(*child(m, "UpDown1"), "up"));
                expectEqual(text(m, "Text3"), QString("1"), "spinner steps");
                grab(m, "Metatags");
                Gui::click(child(m, "Command1"));
                expectEqual(ui().lastMessage(),
                            QString("Please enter the number of seconds and the Web page URL for the splash screen."),
                            "splash message");
                expect(m.isVisible(), "still open");
                expectEqual(focusedName(), QString("Text3"), "focus back in the seconds");
                Gui::click(child(m, "Command2"));
            } else {
                Gui::click(child(m, "Command2"));
            }
            return m.result();
        });
        ui().onDialog("BGCOLOR", [&](QDialog& d) {
            Gui::showActive(d);
            clickTab(d, 4);
            Gui::click(child(d, "Command3"));
            Gui::showActive(d);
            expectEqual(shared.MetaDescriptionTag, QString("<META Name=\"description\" Content=\"Our team\">\r\n"), "description");
            expectEqual(shared.MetaKeywordsTag, QString("<META Name=\"keywords\" Content=\"team, people\">\r\n"), "keywords");
            expectEqual(shared.MetaRefreshTag, QString(), "no refresh");
            expectEqual(focusedName(), QString("Command2"), "focus on OK");
            Gui::click(child(d, "Command3"));   // reopened and cancelled
            Gui::showActive(d);
            expect(!shared.MetaKeywordsTag.isEmpty(), "earlier lines wait");
            Gui::click(child(d, "Command1"));
            return d.result();
        });
        BGCOLOR::Open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QCOMPARE(openings, 2);
    }
};

CORVANE_TEST_MAIN(TestPagePropertiesDialog)
#include "test_pagepropertiesdialog.moc"
