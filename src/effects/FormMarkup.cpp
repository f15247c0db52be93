/*
 * Builds the HTML text that the form wizard writes: the FORM start and end tags, each field's
 * markup once its required boxes pass, dropdown items and the dropdown end, and the line each
 * field takes inside a form. Element names such as FORM, TEXTAREA, SELECT and OPTION go through
 * cased, so they follow prefs.TagCase at the moment of the call, and attribute pairs go through
 * FormatAttribute. A caller checks a field with CheckField before calling FieldText. For a
 * dropdown it then appends one OptionLine per item and finally DropdownEnd. The attribute page's
 * layout for each field type and its hint texts are kept here as static tables that are read by
 * index.
 */
#include "effects/FormMarkup.h"

#include "core/Folders.h"
#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/Preferences.h"

using namespace Qt::StringLiterals;

namespace FormMarkup {

namespace {

bool upperCase()
{
    // Only the value 1 selects upper case; any other TagCase value gives lower case.
    return prefs.TagCase == 1;
}

QString cased(const QString& upper)
{
    // Tags are spelled upper case at every call, so lowering is the only change needed; for
    // example "<FORM" becomes "<form" unless TagCase is 1.
    return upperCase() ? upper : upper.toLower();
}

// The value in double quotes as typed (QuotedAttributeValue for the attribute).
QString quoted(QStringView attribute, const QString& value)
{
    return u'"' + QuotedAttributeValue(attribute, value) + u'"';
}

// An attribute in the tag case, or nothing for an empty value.
QString optionalAttribute(const QString& name, const QString& value)
{
    // Lets a tag be built from all of its possible attributes while unused ones drop out; for
    // example an empty size box adds nothing, not a size attribute with no value.
    return value.isEmpty() ? QString() : FormatAttribute(name, value);
}

QString nameAndId(const QString& name)
{
    // Both attributes take the same text, so a field named "email" gets name "email" and id
    // "email".
    return FormatAttribute(u" name="_s, name) + FormatAttribute(u" id="_s, name);
}

QString typeWord(int type)
{
    // TextArea, Dropdown and any number outside 0 to 10 give an empty word; those two types are
    // built from their own elements in FieldText and never reach inputStart.
    switch (type) {
    case TextBox: return u"TEXT"_s;
    case Password: return u"PASSWORD"_s;
    case CheckBox: return u"CHECKBOX"_s;
    case RadioButton: return u"RADIO"_s;
    case Image: return u"IMAGE"_s;
    case Hidden: return u"HIDDEN"_s;
    case Submit: return u"SUBMIT"_s;
    case Reset: return u"RESET"_s;
    case JavaScriptButton: return u"BUTTON"_s;
    default: return QString();
    }
}

// "<input type=" and the type word in double quotes, in the tag case.
QString inputStart(int type)
{
    // For example RadioButton gives the word "RADIO", which is lowered to "radio" unless TagCase
    // is 1.
    return FormatAttribute(u"<input type="_s, cased(typeWord(type)));
}

// Builds the two mail-script fields of FormStart; the "<input" here is not passed through cased.
QString hiddenField(const QString& name, const QString& value)
{
    // The type word stays lower case in both tag cases.
    return FormatAttribute(u"<input type="_s, u"hidden"_s) + FormatAttribute(u" name="_s, name)
        + FormatAttribute(u" value="_s, value) + u'>';
}
} // namespace

QString FormStart(const QString& formName, FormMethod method, const QString& action, bool mailScript,
                  const QString& address)
{
    // Stays empty for NoMethod, so the tag then has no method attribute.
    QString methodPart;
    if (method == Get)
        methodPart = u" method="_s + quoted(u"method", u"GET"_s);
    else if (method == Post)
        methodPart = u" method="_s + quoted(u"method", u"POST"_s);
    // The action is written only when a method is chosen, so with NoMethod any action text is
    // dropped. For example Post with action "formmail.cgi" and no name gives the FORM tag with
    // method "POST" and ACTION "formmail.cgi", followed by CR LF.
    const QString actionPart = method != NoMethod ? u" ACTION="_s + quoted(u"action", action) : QString();
    // A form name fills both name and id; an empty one adds neither.
    const QString namePart = formName.isEmpty() ? QString()
                                                : u" name="_s + quoted(u"name", formName) + u" id="_s + quoted(u"id", formName);
    QString code = cased(u"<FORM"_s) + methodPart + actionPart + namePart + u'>' + kCrLf;
    // The hidden fields carry a fixed subject and the given address as recipient; the address is
    // not checked here, and goToFields refuses an empty one before calling.
    if (mailScript) {
        code += u'\t' + hiddenField(u"subject"_s, u"Form Submission"_s) + kCrLf;
        code += u'\t' + hiddenField(u"recipient"_s, address) + kCrLf;
    }
    return code;
}

QString FormEnd()
{
    return cased(u"</FORM>"_s);
}

std::optional<FieldRefusal> CheckField(int type, const FieldInput& input)
{
    // Most refusals share this message; only Password has its own.
    const QString required = u"Please enter required attribute."_s;
    const bool noName = input.name.isEmpty();
    const bool noValue = input.value.isEmpty();
    // Checks run in the order shown and the first failure is returned, so a text area with no name
    // and no rows reports Name.
    switch (type) {
    case TextBox:
    case Dropdown:
        if (noName)
            return FieldRefusal{required, FieldBox::Name};
        break;
    case TextArea:
        if (noName)
            return FieldRefusal{required, FieldBox::Name};
        // Rows and columns are only tested for being empty; their text goes into the tag as typed.
        if (input.rows.isEmpty())
            return FieldRefusal{required, FieldBox::Rows};
        if (input.columns.isEmpty())
            return FieldRefusal{required, FieldBox::Columns};
        break;
    case Password:
        if (noName)
            return FieldRefusal{u"Please enter Name text."_s, FieldBox::Name};
        break;
    case CheckBox:
    case RadioButton:
    case Hidden:
        // A missing value also sends the focus to Name, not to Value.
        if (noName || noValue)
            return FieldRefusal{required, FieldBox::Name};
        break;
    case Image:
        // A missing source likewise sends the focus to Name.
        if (noName || input.src.isEmpty())
            return FieldRefusal{required, FieldBox::Name};
        break;
    // Submit and Reset need only their button text; a Submit name is optional.
    case Submit:
    case Reset:
        if (noValue)
            return FieldRefusal{required, FieldBox::Value};
        break;
    case JavaScriptButton:
        if (noName)
            return FieldRefusal{required, FieldBox::Name};
        if (noValue)
            return FieldRefusal{required, FieldBox::Value};
        break;
    // Any other number passes with nothing refused.
    default:
        break;
    }
    return std::nullopt;
}

// Builds every optional attribute up front and lets each case pick the ones its element takes. The
// label goes before text boxes, passwords, text areas and dropdowns and after check boxes and
// radio buttons; Image, Hidden and the buttons get none.
QString FieldText(int type, const FieldInput& in)
{
    const QString value = optionalAttribute(u" value="_s, in.value);
    const QString size = optionalAttribute(u" size="_s, in.size);
    const QString maxLength = optionalAttribute(u" maxlength="_s, in.maxLength);
    const QString checked = in.checked ? cased(u" CHECKED"_s) : QString();
    switch (type) {
    case TextBox:
    case Password:
        // For example a TextBox with label "Who: ", name "who", size "20" and no value gives the
        // label, then the TEXT input tag with name and id "who" and size "20", then ">".
        return in.label + inputStart(type) + nameAndId(in.name) + value + size + maxLength + u'>';
    case TextArea:
        // rows and cols are written unconditionally, which relies on CheckField having refused
        // empty ones; the default text sits between the tags through TextInsideElement.
        return in.label + cased(u"<TEXTAREA "_s) + nameAndId(in.name) + FormatAttribute(u" rows="_s, in.rows)
            + FormatAttribute(u" cols="_s, in.columns) + u'>' + TextInsideElement(in.value, "textarea"_L1)
            + cased(u"</TEXTAREA>"_s);
    case Dropdown:
        // Only the start tag is built here; the wizard adds each OPTION with OptionLine and closes
        // with DropdownEnd.
        return in.label + cased(u"<SELECT"_s) + nameAndId(in.name) + size
            + (in.multiple ? cased(u" MULTIPLE"_s) : QString()) + u'>';
    case CheckBox:
    case RadioButton:
        return inputStart(type) + nameAndId(in.name) + value + checked + u'>' + in.label;
    case Image:
        return inputStart(type) + nameAndId(in.name) + FormatAttribute(u" src="_s, in.src) + u'>';
    case Hidden:
    case JavaScriptButton:
        return inputStart(type) + nameAndId(in.name) + value + u'>';
    case Submit:
        // A Submit button may go unnamed, and then neither name nor id is written.
        return inputStart(type) + (in.name.isEmpty() ? QString() : nameAndId(in.name)) + value + u'>';
    case Reset:
        // Reset never carries a name or an id.
        return inputStart(type) + value + u'>';
    default:
        return QString();
    }
}

QString OptionLine(const QString& text, const QString& value, bool selected)
{
    // Starts with CR LF and a tab so that each item lands on its own indented line after the
    // SELECT tag or the item before it; an empty value leaves the value attribute out.
    return kCrLf + u'\t' + cased(u"<OPTION"_s) + optionalAttribute(u" value="_s, value)
        + (selected ? cased(u" SELECTED"_s) : QString()) + u'>' + text;
}

QString DropdownEnd()
{
    return kCrLf + cased(u"</SELECT>"_s) + kCrLf;
}

QString WizardFieldLine(const QString& fieldText)
{
    QString indented = fieldText;
    // Indents continuation lines as well. For example "a" CR LF "b" becomes tab "a" CR LF tab "b"
    // "<br>" CR LF, so a field of several lines stays aligned inside the form.
    indented.replace(kCrLf, kCrLf + u'\t');
    return u'\t' + indented + u"<br>"_s + kCrLf;
}

QString FormDoneMessage()
{
    // The instructions are one of the program's own read-only files.
    return u"To implement this Form correctly, please refer to the Forms topic found in the Corvane help file"_s + kCrLf
        + u"or read the instruct.html file found in the "_s + ResourcePath(u"forms"_s) + u" directory."_s;
}

// ---- The attribute page --------------------------------------------------------

const FieldArrangement& Arrangement(int type)
{
    // Entries follow FieldType order, 0 to 10, because the type is the index. The row masks
    // combine Row bits; for example the text area shows rows 1 | 2 | 64 = 67, with Name and
    // Rows/Columns required and Value optional. Submit marks Name optional and Value required,
    // matching CheckField.
    static const FieldArrangement table[kFieldTypes] = {
        {"Text box", " Text box", true, NameRow | ValueRow | SizeRow | MaxLengthRow, false, "Default text:", NameRow,
         ValueRow | SizeRow | MaxLengthRow,
         {{HintBox::Name, "Specify the name of the Text box"},
          {HintBox::Value, "Specify the default text to be displayed in the Text box"},
          {HintBox::Size, "Specify the width of the Text box"},
          {HintBox::MaxLength, "Specify the maximum number of characters that can be entered into the Text box"}}},
        {"Text area", " Text area", true, NameRow | ValueRow | RowsColumnsRow, false, "Default text:",
         NameRow | RowsColumnsRow, ValueRow,
         {{HintBox::Name, "Specify the name of the Textarea"},
          {HintBox::Value, "Specify the default text to be displayed in the Textarea"},
          {HintBox::Rows, "Specify the number of rows for the Textarea"},
          {HintBox::Columns, "Specify the number of columns for the Textarea"}}},
        {"Dropdown menu", " Dropdown menu", true, NameRow | ValueRow | SizeRow, true, "Multiple:", NameRow,
         ValueRow | SizeRow,
         {{HintBox::Name, "Specify the name of the Dropdown menu"},
          {HintBox::Multiple, "Allows users to select multiple menu items"},
          {HintBox::Size, "Specify the width of the Dropdown menu"}}},
        {"Password box", " Password", true, NameRow | ValueRow | SizeRow | MaxLengthRow, false, "Default text:", NameRow,
         ValueRow | SizeRow | MaxLengthRow,
         {{HintBox::Name, "Specify the name of the Password box"},
          {HintBox::Value, "Specify the default text to be displayed in the Password box"},
          {HintBox::Size, "Specify the width of the Password box"},
          {HintBox::MaxLength, "Specify the maximum number of characters that can be entered into the Password box"}}},
        {"Check box", " CheckBox", true, NameRow | ValueRow | CheckedRow, false, "Value:", NameRow | ValueRow, CheckedRow,
         {{HintBox::Name, "Specify the name of the Checkbox"},
          {HintBox::Value, "Specify the return value of the Checkbox"},
          {HintBox::Checked, "Indicates that the Checkbox will be checked by default"}}},
        {"Radio button", " Radio button", true, NameRow | ValueRow | CheckedRow, false, "Value:", NameRow | ValueRow,
         CheckedRow,
         {{HintBox::Name, "Specify the name of the Radio button"},
          {HintBox::Value, "Specify the return value of the Radio button"},
          {HintBox::Checked, "Indicates that the Radio button will be selected by default"}}},
        {"Image", " Image", false, NameRow | SourceRow, false, "", NameRow | SourceRow, 0,
         {{HintBox::Name, "Specify the name of the Image"}, {HintBox::Src, "Specify the path and filename of the Image"}}},
        {"Hidden field", " Hidden field", false, NameRow | ValueRow, false, "Value:", NameRow | ValueRow, 0,
         {{HintBox::Name, "Specify the name of the hidden field"},
          {HintBox::Value, "Specify the return value of the hidden field"}}},
        {"Submit button", " Submit button", false, NameRow | ValueRow, false, "Button text:", ValueRow, NameRow,
         {{HintBox::Name, "Specify the name of the Submit button"},
          {HintBox::Value, "Specify the text to be displayed on the button"}}},
        {"Reset button", " Reset button", false, ValueRow, false, "Button text:", ValueRow, 0,
         {{HintBox::Value, "Specify the text to be displayed on the button"}}},
        {"JavaScript button", " JavaScript button", false, NameRow | ValueRow, false, "Button text:", NameRow | ValueRow,
         0,
         {{HintBox::Name, "Specify the name of the button"},
          {HintBox::Value, "Specify the text to be displayed on the button"}}},
    };
    // A type outside 0 to 10 gets the text box arrangement, so the index always stays inside the
    // table.
    return table[type >= 0 && type < kFieldTypes ? type : 0];
}

const QList<Hint>& InitialHints()
{
    // The static list is built once, on the first call, and the returned reference stays valid for
    // the rest of the program.
    static const QList<Hint> hints = {
        {HintBox::Name, "Specify the name of the Form input field"},
        {HintBox::Value, "Specify the default text that is displayed in/on the Form field"},
        {HintBox::Size, "Specify the width of the Form field"},
        {HintBox::MaxLength, "Specify the maximum number of characters that can be entered into the field"},
        {HintBox::Src, "Specify the image path and filename"},
        {HintBox::Rows, "Specify the number of rows in the textarea"},
        {HintBox::Columns, "Specify the number of columns in the textarea"},
        {HintBox::Multiple, "Allows user to select multiple menu items"},
        {HintBox::Checked, "Specifies that the Form field will be checked by default"},
    };
    return hints;
}

const QList<Hint>& OptionEditorHints()
{
    // The option editor reuses the Source, Checked and MaxLength boxes for an item's value, its
    // selected state and its text, so these hints are attached to those boxes.
    static const QList<Hint> hints = {
        {HintBox::Src, "Specify the value or URL associated with this menu item"},
        {HintBox::Checked, "Indicates that this menu item will be selected by default"},
        {HintBox::MaxLength, "Specify the text for the menu item"},
    };
    return hints;
}

std::optional<int> FieldTypeForKey(const QString& key)
{
    // The keys are in FieldType order, so the position found is the type; they differ from the
    // palette captions, for example "Text Input box" and "Checkbox".
    static const char* const keys[kFieldTypes] = {"Text Input box", "Text area",    "Dropdown menu", "Password box",
                                                  "Checkbox",       "Radio button", "Image",         "Hidden field",
                                                  "Submit button",  "Reset button", "JavaScript button"};
    // A linear search that ignores case, so "CHECKBOX" gives 4.
    for (int type = 0; type < kFieldTypes; ++type)
        if (key.compare(QLatin1String(keys[type]), Qt::CaseInsensitive) == 0)
            return type;
    return std::nullopt;
}

} // namespace FormMarkup
