// The markup of forms: the FORM start tag with the mail script's fields, the
// text of every field type in both tag cases, the checks of each type, menu
// options and how fields join the form; the attribute page's arrangement.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "effects/FormMarkup.h"

using namespace FormMarkup;

// Registering FieldInput as a metatype is what lets QTest::addColumn<FieldInput> and QFETCH carry
// a whole field's input as one column of a data row.
Q_DECLARE_METATYPE(FormMarkup::FieldInput)

namespace {
// Every text part defaults to empty and both flags to false, so a row passes only the parts up to
// the last one it sets; for example input("A", "q", "Hi", "5", "9") gives label A, name q, value
// Hi, size 5 and maxLength 9.
FieldInput input(const QString& label, const QString& name, const QString& value = {}, const QString& size = {},
                 const QString& maxLength = {}, const QString& src = {}, const QString& rows = {},
                 const QString& columns = {}, bool checked = false, bool multiple = false)
{
    // The arguments go into FieldInput in this order, so the parameter order above has to match
    // it.
    return FieldInput{label, name, value, size, maxLength, src, rows, columns, checked, multiple};
}
} // namespace

// The free functions of FormMarkup are tested directly, with the tag case taken from the shared
// prefs.TagCase, which each test sets before it builds any text.
class TestFormMarkup : public QObject {
    Q_OBJECT

private slots:
    // The type column is a field type number: the row names show 0 text box, 1 text area, 2
    // dropdown, 3 password, 4 check box, 5 radio, 6 image, 7 hidden, 8 submit, 9 reset and 10
    // JavaScript button.
    void fieldTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<FieldInput>("in");
        QTest::addColumn<QString>("expected");
        // Empty parts are left out entirely: with only a label, a name and a size the tag is the
        // name, an id repeating the name, and the size, and the label comes before the tag as
        // typed.
        QTest::newRow("text box, label and size") << 0 << false << input("Name: ", "user", {}, "20")
                                                  << "Name: <input type=\"text\" name=\"user\" id=\"user\" size=\"20\">";
        // Upper case changes the tag name, the attribute names and the type word, but the label
        // and the typed name keep their case.
        QTest::newRow("text box, upper") << 0 << true << input("Name: ", "user", {}, "20")
                                         << "Name: <INPUT TYPE=\"TEXT\" NAME=\"user\" ID=\"user\" SIZE=\"20\">";
        QTest::newRow("text box, only a name") << 0 << false << input({}, "q") << "<input type=\"text\" name=\"q\" id=\"q\">";
        QTest::newRow("text box, every part")
            << 0 << false << input("A", "q", "Hi", "5", "9")
            << "A<input type=\"text\" name=\"q\" id=\"q\" value=\"Hi\" size=\"5\" maxlength=\"9\">";
        // For check boxes and radio buttons the label comes after the tag, and a true checked flag
        // adds a bare CHECKED at the end.
        QTest::newRow("check box, label after")
            << 4 << true << input(" Send news", "news", "yes", {}, {}, {}, {}, {}, true)
            << "<INPUT TYPE=\"CHECKBOX\" NAME=\"news\" ID=\"news\" VALUE=\"yes\" CHECKED> Send news";
        QTest::newRow("radio button") << 5 << false << input(" Red", "c", "r")
                                      << "<input type=\"radio\" name=\"c\" id=\"c\" value=\"r\"> Red";
        QTest::newRow("image") << 6 << false << input({}, "go", {}, {}, {}, "images/go.gif")
                               << "<input type=\"image\" name=\"go\" id=\"go\" src=\"images/go.gif\">";
        QTest::newRow("image, upper") << 6 << true << input({}, "go", {}, {}, {}, "images/go.gif")
                                      << "<INPUT TYPE=\"IMAGE\" NAME=\"go\" ID=\"go\" SRC=\"images/go.gif\">";
        // A text area's value goes between its tags rather than into a value attribute, and two
        // blanks follow the tag name.
        QTest::newRow("text area, two blanks") << 1 << false << input("Comments:", "c", "Hi", {}, {}, {}, "4", "40")
                                               << "Comments:<textarea  name=\"c\" id=\"c\" rows=\"4\" cols=\"40\">Hi"
                                                  "</textarea>";
        // Each "</textarea" in any case has its "<" written as &lt;, so the typed text cannot
        // close the element early, while the other "<", "&" and ">" stay as typed.
        QTest::newRow("text area, its end tag in the text")
            << 1 << false << input({}, "c", "a </textarea> & <b></TextArea", {}, {}, {}, "4", "40")
            << "<textarea  name=\"c\" id=\"c\" rows=\"4\" cols=\"40\">a &lt;/textarea> & <b>&lt;/TextArea</textarea>";
        QTest::newRow("text area, empty value, upper")
            << 1 << true << input({}, "c", {}, {}, {}, {}, "4", "40")
            << "<TEXTAREA  NAME=\"c\" ID=\"c\" ROWS=\"4\" COLS=\"40\"></TEXTAREA>";
        // A dropdown yields only its start tag, with multiple as a bare word; its options and end
        // tag come from OptionLine and DropdownEnd, tested in dropdownMenus.
        QTest::newRow("dropdown start") << 2 << false << input("Size: ", "sz", {}, {}, {}, {}, {}, {}, false, true)
                                        << "Size: <select name=\"sz\" id=\"sz\" multiple>";
        QTest::newRow("dropdown start, upper") << 2 << true << input({}, "sz", {}, "3")
                                               << "<SELECT NAME=\"sz\" ID=\"sz\" SIZE=\"3\">";
        QTest::newRow("password, upper") << 3 << true << input("PIN ", "pw", {}, {}, "8")
                                         << "PIN <INPUT TYPE=\"PASSWORD\" NAME=\"pw\" ID=\"pw\" MAXLENGTH=\"8\">";
        // In a hidden field's value only the double quote is escaped, as &quot;, so it cannot end
        // the attribute; "<", "&" and ">" pass through unchanged.
        QTest::newRow("hidden, a typed quote cannot end the value") << 7 << false << input({}, "h", "a\"b<&>")
                                                                    << "<input type=\"hidden\" name=\"h\" id=\"h\" value=\"a&quot;b<&>\">";
        // A submit button without a name writes neither name nor id, only its type and value.
        QTest::newRow("submit without a name") << 8 << false << input({}, {}, "Send") << "<input type=\"submit\" value=\"Send\">";
        QTest::newRow("submit with a name") << 8 << true << input({}, "s", "Send")
                                            << "<INPUT TYPE=\"SUBMIT\" NAME=\"s\" ID=\"s\" VALUE=\"Send\">";
        // Reset never writes a name or id, even when a name "r" is given.
        QTest::newRow("reset never named") << 9 << false << input({}, "r", "Clear") << "<input type=\"reset\" value=\"Clear\">";
        QTest::newRow("JavaScript button") << 10 << false << input({}, "b", "Go")
                                           << "<input type=\"button\" name=\"b\" id=\"b\" value=\"Go\">";
        QTest::newRow("labels and values keep their case, upper")
            << 0 << true << input("<b>Ab</b> ", "Us", "Mixed") << "<b>Ab</b> <INPUT TYPE=\"TEXT\" NAME=\"Us\" ID=\"Us\" VALUE=\"Mixed\">";
    }
    void fieldTexts()
    {
        QFETCH(int, type);
        QFETCH(bool, upper);
        QFETCH(FieldInput, in);
        QFETCH(QString, expected);
        prefs.TagCase = upper ? 1 : 0;
        // Every row here is input that passes its type's checks, so CheckField must refuse nothing
        // before the text is compared.
        QVERIFY(!CheckField(type, in));
        QCOMPARE(FieldText(type, in), expected);
    }

    // The message column is the expected refusal text and focus the FieldBox that should take the
    // focus; an empty message with -1 means the input is accepted.
    void checks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<FieldInput>("in");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        const QString required = "Please enter required attribute.";
        const int name = int(FieldBox::Name), value = int(FieldBox::Value);
        QTest::newRow("text box without a name") << 0 << input("L", {}, "v") << required << name;
        // Password has its own wording for a missing name, where the other types use the common
        // "required attribute" message.
        QTest::newRow("password without a name") << 3 << input({}, {}) << "Please enter Name text." << name;
        // Rows are checked before columns: rows empty with columns "4" sends the focus to Rows,
        // and rows "4" with columns empty sends it to Columns.
        QTest::newRow("text area without rows") << 1 << input({}, "n", {}, {}, {}, {}, {}, "4") << required << int(FieldBox::Rows);
        QTest::newRow("text area without columns") << 1 << input({}, "n", {}, {}, {}, {}, "4") << required
                                                   << int(FieldBox::Columns);
        QTest::newRow("dropdown without a name") << 2 << input({}, {}) << required << name;
        QTest::newRow("check box without a value") << 4 << input({}, "n") << required << name;
        QTest::newRow("radio without a name") << 5 << input({}, {}, "v") << required << name;
        QTest::newRow("image without a source") << 6 << input({}, "n") << required << name;
        QTest::newRow("hidden without a value") << 7 << input({}, "n") << required << name;
        // For submit, reset and button a missing value sends the focus to the Value box.
        QTest::newRow("submit without a value") << 8 << input({}, "n") << required << value;
        QTest::newRow("reset without a value") << 9 << input({}, {}) << required << value;
        QTest::newRow("button without a name") << 10 << input({}, {}, "v") << required << name;
        QTest::newRow("button without a value") << 10 << input({}, "n") << required << value;
        // A name of one blank counts as given, so the check does not trim the text.
        QTest::newRow("a blank is not empty") << 0 << input({}, " ") << QString() << -1;
    }
    void checks()
    {
        QFETCH(int, type);
        QFETCH(FieldInput, in);
        QFETCH(QString, message);
        QFETCH(int, focus);
        // CheckField returns an optional refusal, present exactly when a message is expected; its
        // message and focus are compared only when it is present.
        const auto refusal = CheckField(type, in);
        QCOMPARE(refusal.has_value(), !message.isEmpty());
        if (refusal) {
            QCOMPARE(refusal->message, message);
            QCOMPARE(int(refusal->focus), focus);
        }
    }

    void dropdownMenus()
    {
        prefs.TagCase = 0;
        const QString start = FieldText(Dropdown, input("Size: ", "sz", {}, {}, {}, {}, {}, {}, false, true));
        // Each OptionLine begins with "\r\n\t", an empty value drops the value attribute and true
        // adds a bare selected; DropdownEnd adds "\r\n</select>\r\n".
        const QString options = OptionLine("Small", "s", true) + OptionLine("Large", {}, false) + DropdownEnd();
        // Single field: the menu as it is inserted.
        QCOMPARE(start + options, QString("Size: <select name=\"sz\" id=\"sz\" multiple>\r\n\t<option value=\"s\" selected>"
                                          "Small\r\n\t<option>Large\r\n</select>\r\n"));
        // In the wizard the start tag takes its line break, the options follow
        // after an empty line and "</select>" is not indented.
        QCOMPARE(WizardFieldLine(start) + options,
                 QString("\tSize: <select name=\"sz\" id=\"sz\" multiple><br>\r\n\r\n\t<option value=\"s\" selected>Small"
                         "\r\n\t<option>Large\r\n</select>\r\n"));
        // In upper case OPTION, VALUE, SELECTED and /SELECT change case, while the value "B" and
        // the text "Big" keep theirs.
        prefs.TagCase = 1;
        QCOMPARE(OptionLine("Big", "B", true) + DropdownEnd(), QString("\r\n\t<OPTION VALUE=\"B\" SELECTED>Big\r\n</SELECT>\r\n"));
    }

    void wizardLines()
    {
        prefs.TagCase = 1;
        // WizardFieldLine puts a tab before the field's text and "<br>\r\n" after it, here after
        // the text area's end tag.
        const QString area = FieldText(TextArea, input("Comments:", "c", "Hi", {}, {}, {}, "4", "40"));
        QCOMPARE(WizardFieldLine(area), QString("\tComments:<TEXTAREA  NAME=\"c\" ID=\"c\" ROWS=\"4\" COLS=\"40\">Hi"
                                                "</TEXTAREA><br>\r\n"));
    }

    // With mail ticked, two hidden inputs, subject and recipient, follow the FORM tag, each on its
    // own tabbed line, and the address passed to FormStart becomes the recipient's value.
    void formStart_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mail form, lower")
            << false << "order" << int(Post) << "formmail.cgi" << true
            << "<form method=\"POST\" ACTION=\"formmail.cgi\" name=\"order\" id=\"order\">\r\n"
               "\t<input type=\"hidden\" name=\"subject\" value=\"Form Submission\">\r\n"
               "\t<input type=\"hidden\" name=\"recipient\" value=\"me@example.org\">\r\n";
        // Only some names follow the tag case: FORM, INPUT, TYPE, NAME and VALUE change, but
        // "method" stays lower, "ACTION" stays upper and "hidden" stays lower in both cases.
        QTest::newRow("mail form, upper")
            << true << "order" << int(Post) << "formmail.cgi" << true
            << "<FORM method=\"POST\" ACTION=\"formmail.cgi\" name=\"order\" id=\"order\">\r\n"
               "\t<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n"
               "\t<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"me@example.org\">\r\n";
        // With no name, no method, no action and no mail the start is a bare form tag and its line
        // break.
        QTest::newRow("everything empty") << false << "" << int(NoMethod) << "" << false << "<form>\r\n";
        QTest::newRow("GET with the mail script") << true << "" << int(Get) << "formmail.cgi" << true
                                                  << "<FORM method=\"GET\" ACTION=\"formmail.cgi\">\r\n"
                                                     "\t<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n"
                                                     "\t<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"me@example.org\">\r\n";
        // Here the action "x.cgi" is dropped because the method is NoMethod, while the name still
        // gives both name and id.
        QTest::newRow("an action without a method is not written") << false << "f" << int(NoMethod) << "x.cgi" << false
                                                                   << "<form name=\"f\" id=\"f\">\r\n";
    }
    void formStart()
    {
        QFETCH(bool, upper);
        QFETCH(QString, name);
        QFETCH(int, method);
        QFETCH(QString, action);
        QFETCH(bool, mail);
        QFETCH(QString, expected);
        prefs.TagCase = upper ? 1 : 0;
        // The int column is cast back to FormMethod, and the same address is passed for every row.
        QCOMPARE(FormStart(name, FormMethod(method), action, mail, "me@example.org"), expected);
        // FormEnd carries no line break, unlike FormStart.
        QCOMPARE(FormEnd(), QString(upper ? "</FORM>" : "</form>"));
    }

    void arrangementTable()
    {
        // Arrangement(type) describes the attribute page for a type; for Submit the value row is
        // captioned "Button text:", the name row is optional and the value row required.
        QCOMPARE(QString(Arrangement(Submit).valueCaption), QString("Button text:"));
        QCOMPARE(Arrangement(Submit).optional, unsigned(NameRow));
        QCOMPARE(Arrangement(Submit).required, unsigned(ValueRow));
        QCOMPARE(Arrangement(Reset).rows, unsigned(ValueRow));
        // A dropdown's value row holds the Multiple check box instead of a value box.
        QVERIFY(Arrangement(Dropdown).multipleInValueRow);
        QCOMPARE(QString(Arrangement(Password).title), QString(" Password"));
        for (int type = 0; type < kFieldTypes; ++type) {
            const FieldArrangement& a = Arrangement(type);
            // Each required or optional row must also be a shown row: masking their union with
            // rows must leave it unchanged, and the palette caption names the type that fails.
            QVERIFY2((a.required | a.optional) == ((a.required | a.optional) & a.rows), a.paletteCaption);
            // The label row is shown for exactly the types numbered up to RadioButton.
            QCOMPARE(a.labelShown, type <= RadioButton);
            QVERIFY(QString(a.title).startsWith(' '));
        }
    }

    void shortcutBarKeys()
    {
        // Key lookup ignores case and also takes "checkbox" for the check box; a key that is not a
        // field type, such as "FormWizard", gives nullopt.
        QCOMPARE(FieldTypeForKey("Text input box"), std::optional<int>(0));
        QCOMPARE(FieldTypeForKey("JAVASCRIPT BUTTON"), std::optional<int>(10));
        QCOMPARE(FieldTypeForKey("checkbox"), std::optional<int>(4));
        QCOMPARE(FieldTypeForKey("FormWizard"), std::nullopt);
    }
};

CORVANE_TEST_MAIN(TestFormMarkup)
#include "test_formmarkup.moc"
