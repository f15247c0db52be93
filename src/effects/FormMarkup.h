#pragma once
// The markup of HTML forms built by the form field window: the FORM start tag
// with the mail script's hidden fields, the eleven kinds of field with their
// checks, dropdown menu options, and how a field joins the form. Also the
// arrangement of the attribute page for each kind of field, as data.
//
// Every function builds in the tag case of the preferences (prefs.TagCase 1
// upper, else lower), through FormatAttribute; typed texts are written as
// typed, except that a text area's default text never ends its element
// (TextInsideElement).

#include <QList>
#include <QString>
#include <optional>

namespace FormMarkup {

inline constexpr int kFieldTypes = 11;

enum FieldType : int {
    TextBox = 0, TextArea = 1, Dropdown = 2, Password = 3, CheckBox = 4, RadioButton = 5,
    Image = 6, Hidden = 7, Submit = 8, Reset = 9, JavaScriptButton = 10,
};

enum FormMethod : int { NoMethod = 0, Get = 1, Post = 2 };

// The form step: the FORM start tag and its line break, followed (with the
// mail script) by the two hidden fields, each on a line of its own after a tab.
// Only the element name follows the tag case: " method=", " name=", " id="
// are always lower case, " ACTION=", "GET" and "POST" always upper case.
QString FormStart(const QString& formName, FormMethod method, const QString& action, bool mailScript,
                  const QString& address);
// "</form>" or "</FORM>".
QString FormEnd();
// The action the mail option fills in.
inline const QString kMailScript = QStringLiteral("formmail.cgi");

// The boxes of the attribute page that a field reads.
struct FieldInput {
    QString label;
    QString name;
    QString value;
    QString size;
    QString maxLength;
    QString src;
    QString rows;
    QString columns;
    bool checked = false;
    bool multiple = false;
};

// The boxes a refused field sends the focus to.
enum class FieldBox { Name, Value, Rows, Columns, OptionText };

struct FieldRefusal {
    QString message;
    FieldBox focus;
};

// The checks of one field type, in order; nothing when the field may be built.
std::optional<FieldRefusal> CheckField(int type, const FieldInput& input);

// The field's text (for a dropdown menu, its SELECT start tag alone).
QString FieldText(int type, const FieldInput& input);

// One dropdown menu item: CR LF, tab, the OPTION start tag and the text.
QString OptionLine(const QString& text, const QString& value, bool selected);
// The end of a dropdown menu: CR LF, "</select>", CR LF.
QString DropdownEnd();

// A field as the wizard appends it to the form: a tab, the text with a tab
// after each of its line breaks, "<br>" and CR LF.
QString WizardFieldLine(const QString& fieldText);

// The message shown after the form was written; it names the folder that
// holds instruct.html, the program's page on putting a form to work.
QString FormDoneMessage();

// ---- The attribute page --------------------------------------------------------

// Rows of the "Attributes" frame.
enum Row : unsigned {
    NameRow = 1, ValueRow = 2, SizeRow = 4, MaxLengthRow = 8, CheckedRow = 16, SourceRow = 32, RowsColumnsRow = 64,
};

// Boxes that carry hints.
enum class HintBox { Name, Value, Size, MaxLength, Src, Rows, Columns, Multiple, Checked };

struct Hint {
    HintBox box;
    const char* text;
};

struct FieldArrangement {
    const char* paletteCaption;
    const char* title;           // begins with one blank
    bool labelShown;             // the "Form Field Label:" box
    unsigned rows;               // rows shown
    bool multipleInValueRow;     // the check box in place of the value box
    const char* valueCaption;    // caption of the Value row, when shown
    unsigned required;           // rows marked "Required"
    unsigned optional;           // rows marked "Optional"
    QList<Hint> hints;
};

// The arrangement of a field type, 0 to 10.
const FieldArrangement& Arrangement(int type);

// The hints the boxes carry before any type is chosen.
const QList<Hint>& InitialHints();
// The hints of the option editor.
const QList<Hint>& OptionEditorHints();

// The field type of a "Forms" item of the shortcut bar by its key (compared
// ignoring case): 0 to 10, or nothing for "FormWizard" and unknown keys.
std::optional<int> FieldTypeForKey(const QString& key);

} // namespace FormMarkup
