// The JavaScript reference: the client-side objects with their properties,
// methods and events, in the order the tree adds them. Object names keep the
// case that inserted script uses ("string", "window", "Math").

#include "mainwindow/ReferenceItems.h"

// The rows of this file; the JavaScript and ASP tables each have their own.
namespace {
namespace JsTable {

// One-letter names for the item types keep each table row on a short line.
constexpr qint16 P = ReferenceItemType::Property;
constexpr qint16 M = ReferenceItemType::Method;
constexpr qint16 E = ReferenceItemType::Event;

// One row of the table: the object it belongs to, its item type, its name, the text inserted after
// the name, and a description.
struct Row {
    const char* object;
    // One of P, M or E, which give ReferenceItemType's Property, Method and Event values.
    qint16 type;
    const char* name;
    // Empty for properties, "=" for events, and the parameter list for methods, such as
    // "(position)" or "()".
    const char* syntax;
    const char* description;
};

// The rows are grouped by object and listed in the order BuildJSobjects adds them; the tree shows
// that order, so reordering rows reorders the tree. An object's name must be spelled the same in
// every row of its group, since the rows carry the only link to it.
const Row kRows[] = {
    // string
    {"string", P, "length", "",
     "This property represents an integer count of the number of characters in the string."},
    {"string", P, "prototype", "",
     "This property is used to add new properties and methods to every String object."},
    {"string", M, "anchor", "('anchorname')",
     "This method creates an HTML anchor, a target for hypertext links, by surrounding the string with an A "
     "tag that has a NAME attribute."},
    {"string", M, "big", "()", "This method shows the string in a big font, as if it were in a BIG tag."},
    {"string", M, "blink", "()",
     "This method makes the string blink, as if it were in a BLINK tag. The blinking shows in Netscape only."},
    {"string", M, "bold", "()", "This method shows the string in bold, as if it were in a B tag."},
    {"string", M, "charAt", "(position)",
     "This method returns the character at the given position in the string. The first character is at "
     "position 0."},
    {"string", M, "charCodeAt", "(position)",
     "This method returns the character code of the character at the given position in the string."},
    {"string", M, "concat", "(string2)",
     "This method joins the text of two strings and returns the result as a new string."},
    {"string", M, "fixed", "()",
     "This method shows the string in a fixed-pitch font, as if it were in a TT tag."},
    {"string", M, "fontcolor", "(color)",
     "This method shows the string in the given color, as if it were in a FONT tag with a COLOR attribute."},
    {"string", M, "fontsize", "(intSize)",
     "This method shows the string in the given font size, from 1 to 7, as if it were in a FONT tag with a "
     "SIZE attribute."},
    {"string", M, "fromCharCode", "(charCode1, charCode2...)",
     "This method returns a string made of the characters with the given character codes. It is called on "
     "the String object itself, as String.fromCharCode."},
    {"string", M, "indexOf", "(searchString  [, startIndex])",
     "This method returns the position of the first occurrence of the search string in the string, searching "
     "forward from the start index when one is given. It returns -1 when the search string is not found."},
    {"string", M, "italics", "()", "This method shows the string in italics, as if it were in an I tag."},
    {"string", M, "lastIndexOf", "(searchString [, startIndex])",
     "This method returns the position of the last occurrence of the search string in the string, searching "
     "backward from the start index when one is given. It returns -1 when the search string is not found."},
    {"string", M, "link", "('locationOrURL')",
     "This method creates a hypertext link to another URL by surrounding the string with an A tag that has an "
     "HREF attribute."},
    {"string", M, "match", "()",
     "This method matches the string against a regular expression and returns an array of the matches, or "
     "null when there is none."},
    {"string", M, "replace", "(regExpression, replaceString)",
     "This method finds a match between a regular expression and the string and replaces the matched text "
     "with the replacement string."},
    {"string", M, "search", "(regExpression)",
     "This method searches the string for a match of a regular expression and returns the position of the "
     "match, or -1 when there is none."},
    {"string", M, "slice", "(startIndex [, endIndex])",
     "This method extracts a section of the string and returns it as a new string. A negative index counts "
     "back from the end of the string."},
    {"string", M, "small", "()", "This method shows the string in a small font, as if it were in a SMALL tag."},
    {"string", M, "split", "('delimiter' [, intArrayLimit])",
     "This method splits the string into an array of substrings, cutting it at each occurrence of the "
     "delimiter."},
    {"string", M, "strike", "()",
     "This method shows the string as struck-out text, as if it were in a STRIKE tag."},
    {"string", M, "sub", "()", "This method shows the string as a subscript, as if it were in a SUB tag."},
    {"string", M, "substr", "(intStart [, intLength])",
     "This method returns the characters of the string that begin at the start position, up to the given "
     "number of characters."},
    {"string", M, "substring", "(intStart, intEnd)",
     "This method returns the characters of the string between the two positions. The character at the end "
     "position is not included."},
    {"string", M, "sup", "()", "This method shows the string as a superscript, as if it were in a SUP tag."},
    {"string", M, "toLowerCase", "()", "This method returns the string converted to lower case."},
    {"string", M, "toUpperCase", "()", "This method returns the string converted to upper case."},

    // Math
    {"Math", P, "E", "",
     "This property returns Euler's constant, the base of natural logarithms, approximately 2.718."},
    {"Math", P, "LN2", "", "This property returns the natural logarithm of 2, approximately 0.693."},
    {"Math", P, "LN10", "", "This property returns the natural logarithm of 10, approximately 2.303."},
    {"Math", P, "LOG2E", "", "This property returns the base 2 logarithm of E, approximately 1.443."},
    {"Math", P, "LOG10E", "", "This property returns the base 10 logarithm of E, approximately 0.434."},
    {"Math", P, "PI", "",
     "This property returns the ratio of the circumference of a circle to its diameter, approximately "
     "3.14159."},
    {"Math", P, "SQRT1_2", "", "This property returns the square root of one half, approximately 0.707."},
    {"Math", P, "SQRT2", "", "This property returns the square root of 2, approximately 1.414."},
    {"Math", M, "abs", "(value)", "This method returns the absolute value of a number."},
    {"Math", M, "acos", "(value)", "This method returns the arc cosine of a number, in radians."},
    {"Math", M, "asin", "(value)", "This method returns the arc sine of a number, in radians."},
    {"Math", M, "atan", "(value)", "This method returns the arc tangent of a number, in radians."},
    {"Math", M, "atan2", "(value1, value2)",
     "This method returns the angle, in radians, between the x axis and the point whose y and x coordinates "
     "are given, in that order."},
    {"Math", M, "ceil", "(value)",
     "This method returns the smallest integer greater than or equal to a number."},
    {"Math", M, "cos", "(value)", "This method returns the cosine of an angle given in radians."},
    {"Math", M, "exp", "(value)", "This method returns E raised to the power of a number."},
    {"Math", M, "floor", "(value)", "This method returns the largest integer less than or equal to a number."},
    {"Math", M, "log", "(value)", "This method returns the natural logarithm (base E) of a number."},
    {"Math", M, "max", "(value1, value2)", "This method returns the greater of two numbers."},
    {"Math", M, "min", "(value1, value2)", "This method returns the lesser of two numbers."},
    {"Math", M, "pow", "(value1, value2)",
     "This method returns the first number raised to the power of the second."},
    {"Math", M, "random", "()",
     "This method returns a pseudo-random number greater than or equal to 0 and less than 1."},
    {"Math", M, "round", "(value)", "This method returns a number rounded to the nearest integer."},
    {"Math", M, "sin", "(value)", "This method returns the sine of an angle given in radians."},
    {"Math", M, "sqrt", "(value)", "This method returns the square root of a number."},
    {"Math", M, "tan", "(value)", "This method returns the tangent of an angle given in radians."},

    // Date
    {"Date", M, "getTime", "()",
     "This method returns the number of milliseconds between January 1, 1970, 00:00:00 UTC and the date."},
    {"Date", M, "getYear", "()",
     "This method returns the year of the date minus 1900. Some browsers return the full year for years after "
     "1999."},
    {"Date", M, "getMonth", "()",
     "This method returns the month of the date, from 0 for January to 11 for December."},
    {"Date", M, "getDate", "()", "This method returns the day of the month of the date, from 1 to 31."},
    {"Date", M, "getDay", "()",
     "This method returns the day of the week of the date, from 0 for Sunday to 6 for Saturday."},
    {"Date", M, "getHours", "()", "This method returns the hour of the date, from 0 to 23."},
    {"Date", M, "getMinutes", "()", "This method returns the minutes of the date, from 0 to 59."},
    {"Date", M, "getSeconds", "()", "This method returns the seconds of the date, from 0 to 59."},
    {"Date", M, "setTime", "(value)",
     "This method sets the date to the given number of milliseconds since January 1, 1970, 00:00:00 UTC."},
    {"Date", M, "setYear", "(value)",
     "This method sets the year of the date. A year from 0 to 99 is taken as a year of the 1900s."},
    {"Date", M, "setMonth", "(value)",
     "This method sets the month of the date, from 0 for January to 11 for December."},
    {"Date", M, "setDate", "(value)", "This method sets the day of the month of the date, from 1 to 31."},
    {"Date", M, "setDay", "(value)",
     "This method would set the day of the week, but browsers do not provide it: the day of the week follows "
     "from the date. Use setDate to change the day."},
    {"Date", M, "setHours", "(value)", "This method sets the hour of the date, from 0 to 23."},
    {"Date", M, "setMinutes", "(value)", "This method sets the minutes of the date, from 0 to 59."},
    {"Date", M, "setSeconds", "(value)", "This method sets the seconds of the date, from 0 to 59."},
    {"Date", M, "getTimezoneOffset", "()",
     "This method returns the difference, in minutes, between the local time and Greenwich Mean Time."},
    {"Date", M, "toGMTString", "()",
     "This method converts the date to a string, using the Internet conventions for Greenwich Mean Time."},
    {"Date", M, "toLocaleString", "()",
     "This method converts the date to a string, using the date and time conventions of the user's locale."},
    {"Date", M, "parse", "('dateString')",
     "This method reads a date written as a string, such as Dec 25, 1995, and returns the number of "
     "milliseconds between January 1, 1970, 00:00:00 UTC and that date. It is called on the Date object "
     "itself, as Date.parse."},
    {"Date", M, "UTC", "(date value)",
     "This method returns the number of milliseconds between January 1, 1970, 00:00:00 UTC and a date given "
     "by its year, month, day and, optionally, time in universal time. It is called on the Date object "
     "itself, as Date.UTC."},

    // window
    {"window", P, "closed", "", "This property tells whether the window has been closed."},
    {"window", P, "defaultStatus", "",
     "This property specifies the default message shown in the status bar of the window."},
    {"window", P, "document", "",
     "This property refers to the Document object of the page loaded in the window."},
    {"window", P, "frames[]", "",
     "This property is an array of the frames in the window, in the order they appear in the source."},
    {"window", P, "history[]", "",
     "This property refers to the History object of the window, the list of the URLs visited in it."},
    {"window", P, "innerHeight", "",
     "This property specifies the height, in pixels, of the content area of the window. Netscape only."},
    {"window", P, "innerWidth", "",
     "This property specifies the width, in pixels, of the content area of the window. Netscape only."},
    {"window", P, "location", "",
     "This property refers to the Location object, which holds the URL of the page in the window. Setting it "
     "loads a new page."},
    {"window", P, "locationbar", "",
     "This property represents the location bar of the browser window; its visible property tells whether it "
     "is shown. Netscape only."},
    {"window", P, "menubar", "",
     "This property represents the menu bar of the browser window; its visible property tells whether it is "
     "shown. Netscape only."},
    {"window", P, "name", "",
     "This property contains the name of the window, which links and forms can name as their target."},
    {"window", P, "onerror", "",
     "This property specifies the function called when a JavaScript error occurs in the window. Setting it to "
     "null suppresses the error messages."},
    {"window", P, "opener", "",
     "This property refers to the window whose script opened this window with the open method."},
    {"window", P, "outerHeight", "",
     "This property specifies the height, in pixels, of the outside boundary of the window. Netscape only."},
    {"window", P, "outerWidth", "",
     "This property specifies the width, in pixels, of the outside boundary of the window. Netscape only."},
    {"window", P, "pageXOffset", "",
     "This property returns how far, in pixels, the page has been scrolled to the right in the window. "
     "Netscape only."},
    {"window", P, "pageYOffset", "",
     "This property returns how far, in pixels, the page has been scrolled down in the window. Netscape only."},
    {"window", P, "parent", "",
     "This property refers to the window or frame whose frameset contains the current frame."},
    {"window", P, "personalbar", "",
     "This property represents the personal bar (the directories bar) of the browser window. Netscape only."},
    {"window", P, "scrollbars", "",
     "This property represents the scroll bars of the browser window. Netscape only."},
    {"window", P, "self", "", "This property refers to the current window or frame itself."},
    {"window", P, "status", "",
     "This property specifies a passing message shown in the status bar of the window, for example while the "
     "mouse pointer is over a link."},
    {"window", P, "statusbar", "",
     "This property represents the status bar of the browser window. Netscape only."},
    {"window", P, "toolbar", "", "This property represents the toolbar of the browser window. Netscape only."},
    {"window", P, "top", "",
     "This property refers to the topmost browser window, the one that holds all the frames."},
    {"window", M, "alert", "(message)",
     "This method displays an Alert dialog box with a message and an OK button."},
    {"window", M, "back", "()",
     "This method loads the previous URL in the history list of the window, as the browser's Back button "
     "does. Netscape only."},
    {"window", M, "blur", "()", "This method removes the focus from the window."},
    {"window", M, "captureEvents", "(eventTypeList)",
     "This method sets the window to capture all events of the given types. Netscape only."},
    {"window", M, "clearInterval", "(intervalIDNumber)",
     "This method cancels a repeated call that was set with the setInterval method."},
    {"window", M, "clearTimeout", "(timeoutIDNumber)",
     "This method cancels a timeout that was set with the setTimeout method."},
    {"window", M, "close", "()",
     "This method closes the window. The user is asked to confirm before a window that no script opened is "
     "closed."},
    {"window", M, "confirm", "(message)",
     "This method displays a Confirm dialog box with a message and OK and Cancel buttons. It returns true when "
     "the user clicks OK and false otherwise."},
    {"window", M, "disableExternalCapture", "()",
     "This method stops the window from capturing events in frames loaded from other servers. Netscape only."},
    {"window", M, "enableExternalCapture", "()",
     "This method lets a window with the necessary privileges capture events in frames loaded from other "
     "servers. Netscape only."},
    {"window", M, "find", "('searchString [, blnMatchCase, blnSearchUp]])",
     "This method looks for a text in the contents of the window and returns true when it is found. Netscape "
     "only."},
    {"window", M, "focus", "()", "This method gives the focus to the window and brings it to the front."},
    {"window", M, "forward", "()",
     "This method loads the next URL in the history list of the window, as the browser's Forward button does. "
     "Netscape only."},
    {"window", M, "handleEvent", "(event)",
     "This method invokes the window's handler for the given event. Netscape only."},
    {"window", M, "home", "()",
     "This method loads the browser's home page in the window, as the Home button does. Netscape only."},
    {"window", M, "moveBy", "(dx, dy)",
     "This method moves the window by the given numbers of pixels horizontally and vertically."},
    {"window", M, "moveTo", "(x, y)",
     "This method moves the top-left corner of the window to the given screen coordinates."},
    {"window", M, "open", "('URL', 'windowName' [, 'features'])", "This method opens a new browser window."},
    {"window", M, "print", "()",
     "This method prints the contents of the window, as the browser's Print button does."},
    {"window", M, "prompt", "(message, defaultReply)",
     "This method displays a Prompt dialog box with a message and a field for the user's reply. It returns the "
     "text entered, or null when the user clicks Cancel."},
    {"window", M, "releaseEvents", "(eventTypeList)",
     "This method stops the window from capturing events of the given types, so that they go on to their "
     "targets. Netscape only."},
    {"window", M, "resizeBy", "(dx, dy)",
     "This method resizes the window by moving its bottom-right corner by the given numbers of pixels."},
    {"window", M, "resizeTo", "(width, height)",
     "This method resizes the window to the given outer width and height, in pixels."},
    {"window", M, "routeEvent", "(event)",
     "This method passes a captured event on along the normal event hierarchy. Netscape only."},
    {"window", M, "scroll", "(horizCoord, vertCoord)",
     "This method scrolls the window so that the given coordinates of the page are at its top-left corner."},
    {"window", M, "setInterval", "('function', delay [, funcArg1, ... funcArgn])",
     "This method calls a function or evaluates an expression again and again, each time after the given "
     "number of milliseconds, until clearInterval cancels it. It returns the identifier that clearInterval "
     "needs."},
    {"window", M, "setTimeout", "('function', delay [, funcArg1, ... funcArgn])",
     "This method calls a function or evaluates an expression once, after the given number of milliseconds. "
     "It returns the identifier that clearTimeout needs to cancel it."},
    {"window", M, "stop", "()",
     "This method stops the current download, as the browser's Stop button does. Netscape only."},
    {"window", E, "onBlur", "=", "This event occurs when the window loses the focus."},
    {"window", E, "onDragDrop", "=",
     "This event occurs when the user drops an object, such as a file, onto the browser window. Netscape "
     "only."},
    {"window", E, "onFocus", "=", "This event occurs when the window receives the focus."},
    {"window", E, "onLoad", "=",
     "This event occurs when the Web page has completed loading (after all images have loaded)."},
    {"window", E, "onMove", "=", "This event occurs when the user or a script moves the window. Netscape only."},
    {"window", E, "onResize", "=", "This event occurs when the user or a script resizes the window."},
    {"window", E, "onUnload", "=", "This event occurs when the user leaves the page, just before it is unloaded."},

    // document
    {"document", P, "alinkColor", "",
     "This property specifies the color of a link while it is being clicked, as the ALINK attribute of the "
     "BODY tag does."},
    {"document", P, "anchors[]", "", "This property is an array of all the anchors in the document."},
    {"document", P, "applets[]", "", "This property is an array of all the Java applets in the document."},
    {"document", P, "bgColor", "",
     "This property specifies the background color of the document, as the BGCOLOR attribute of the BODY tag "
     "does."},
    {"document", P, "cookie", "",
     "This property holds the document's cookies as a string of name=value pairs separated by semicolons. "
     "Assigning a name=value pair to it sets a cookie."},
    {"document", P, "domain", "",
     "This property contains the domain name of the server that served the document."},
    {"document", P, "embeds", "",
     "This property is an array of the plug-in objects embedded in the document with the EMBED tag."},
    {"document", P, "fgColor", "",
     "This property specifies the color of the document's text, as the TEXT attribute of the BODY tag does."},
    {"document", P, "forms[]", "",
     "This property is an array of all the forms in the document, in the order they appear in the source."},
    {"document", P, "images[]", "",
     "This property is an array of all the images in the document, in the order they appear in the source."},
    {"document", P, "lastModified", "",
     "This property returns the date on which the document was last changed, as a string."},
    {"document", P, "layers[]", "", "This property is an array of the layers in the document. Netscape only."},
    {"document", P, "linkColor", "",
     "This property specifies the color of links not yet visited, as the LINK attribute of the BODY tag "
     "does."},
    {"document", P, "links[]", "",
     "This property is an array of all the links and image-map areas in the document."},
    {"document", P, "location", "",
     "This property contains the URL of the document. Use the URL property to read it and window.location to "
     "load another page."},
    {"document", P, "referrer", "",
     "This property contains the URL of the page whose link led to the document."},
    {"document", P, "title", "",
     "This property contains the title of the document, as the TITLE tag gives it."},
    {"document", P, "URL", "", "This property contains the complete URL of the document."},
    {"document", P, "vlinkColor", "",
     "This property specifies the color of visited links, as the VLINK attribute of the BODY tag does."},
    {"document", M, "captureEvents", "(eventTypeList)",
     "This method sets the document to capture all events of the given types. Netscape only."},
    {"document", M, "clear", "()", "This method clears the contents of the document window."},
    {"document", M, "close", "()",
     "This method closes an output stream opened with the open method and shows the text written to it."},
    {"document", M, "getSelection", "()",
     "This method returns the text that is selected in the document. Netscape only."},
    {"document", M, "handleEvent", "(event)",
     "This method invokes the document's handler for the given event. Netscape only."},
    {"document", M, "open", "(['mimeType'] [, replace])",
     "This method opens a stream that collects the output of the write and writeln methods in place of the "
     "current document."},
    {"document", M, "releaseEvents", "(eventTypeList)",
     "This method stops the document from capturing events of the given types, so that they go on to their "
     "targets. Netscape only."},
    {"document", M, "routeEvent", "(event)",
     "This method passes a captured event on along the normal event hierarchy. Netscape only."},
    {"document", M, "write", "('string1' [, 'string2'] ...)",
     "This method writes one or more HTML expressions into the document."},
    {"document", M, "writeln", "('string1' [, 'string2'] ...)",
     "This method writes one or more HTML expressions into the document, followed by a newline character."},

    // location
    {"location", P, "hash", "",
     "This property specifies the anchor part of the URL, the part that follows the # sign."},
    {"location", P, "host", "",
     "This property specifies the host name and port of the URL, written as hostname:port."},
    {"location", P, "hostname", "",
     "This property specifies the host part of the URL, a domain name or an IP address."},
    {"location", P, "href", "",
     "This property specifies the whole URL. Assigning a new URL to it loads that page."},
    {"location", P, "pathname", "",
     "This property specifies the path part of the URL, the part that follows the host."},
    {"location", P, "port", "", "This property specifies the port part of the URL, the port of the server."},
    {"location", P, "protocol", "",
     "This property specifies the beginning of the URL up to and including the first colon, such as http:."},
    {"location", P, "search", "",
     "This property specifies the query part of the URL, the part that begins with the question mark."},
    {"location", M, "assign", "('URL')", "This method loads the page at the given URL into the window."},
    {"location", M, "reload", "()",
     "This method loads the current page again, as the browser's Reload button does."},
    {"location", M, "replace", "('URL')",
     "This method loads the page at the given URL in place of the current page in the history list, so that "
     "the Back button does not return to the current page."},

    // history
    {"history", P, "current", "",
     "This property contains the URL of the current entry in the history list. Netscape only; reading it "
     "needs a signed script."},
    {"history", P, "length", "", "This property returns the number of entries in the history list."},
    {"history", P, "next", "",
     "This property contains the URL of the next entry in the history list. Netscape only; reading it needs a "
     "signed script."},
    {"history", P, "previous", "",
     "This property contains the URL of the previous entry in the history list. Netscape only; reading it "
     "needs a signed script."},
    {"history", M, "back", "()",
     "This method loads the previous URL in the history list, as the browser's Back button does."},
    {"history", M, "forward", "()",
     "This method loads the next URL in the history list, as the browser's Forward button does."},
    {"history", M, "go", "(relativeNumber | 'URL')",
     "This method loads a URL from the history list, given either by its position relative to the current "
     "page, such as -1 for the previous page, or by a string its URL contains."},

    // navigator
    {"navigator", P, "appName", "", "This property returns the name of the browser."},
    {"navigator", P, "appCodeName", "", "This property returns the code name of the browser."},
    {"navigator", P, "appVersion", "",
     "This property returns the version of the browser, with the platform it runs on."},
    {"navigator", P, "language", "",
     "This property returns the language of the browser as a code such as en. Netscape only."},
    {"navigator", P, "mimeTypes[]", "",
     "This property is an array of the MIME types the browser supports, each with the plug-in or helper that "
     "handles it."},
    {"navigator", P, "platform", "",
     "This property returns the platform the browser was built for, such as Win32."},
    {"navigator", P, "plugins[]", "", "This property is an array of the plug-ins installed in the browser."},
    {"navigator", P, "userAgent", "",
     "This property returns the user-agent header that the browser sends to servers with each request."},
    {"navigator", M, "javaEnabled", "()",
     "This method returns true when Java is enabled in the browser and false otherwise."},
    {"navigator", M, "preference", "(name [, value])",
     "This method reads or sets one of the user's browser preferences; it needs a signed script. Netscape "
     "only."},

    // Array
    {"Array", P, "length", "", "This property returns the number of items in the array."},
    {"Array", P, "prototype", "",
     "This property is used to add new properties and methods to every Array object."},
    {"Array", M, "concat", "(array2)",
     "This method joins two arrays and returns the result as a new array, leaving both unchanged."},
    {"Array", M, "join", "(delimiterString)",
     "This method joins all the elements of the array into one string, separated by the delimiter string."},
    {"Array", M, "pop", "()", "This method removes the last element of the array and returns it."},
    {"Array", M, "push", "(value or object)", "This method adds one or more elements to the end of the array."},
    {"Array", M, "shift", "()",
     "This method removes the first element of the array and returns it; the other elements move down one "
     "place."},
    {"Array", M, "unshift", "(value or object)",
     "This method adds one or more elements to the beginning of the array; the other elements move up."},
    {"Array", M, "reverse", "()",
     "This method reverses the order of the elements of the array in place, so that the first becomes the "
     "last."},
    {"Array", M, "slice", "(startIndex [, endIndex])",
     "This method extracts a section of the array and returns it as a new array, leaving the array "
     "unchanged."},
    {"Array", M, "sort", "(compareFunction)",
     "This method sorts the elements of the array in place. Without a compare function, the elements are "
     "compared as strings."},

    // Form
    {"Form", P, "action", "",
     "This property specifies the URL to which the form's data is submitted, as the ACTION attribute of the "
     "FORM tag does."},
    {"Form", P, "elements[]", "",
     "This property is an array of the elements of the form, such as text fields, check boxes and buttons, in "
     "the order they appear in the source."},
    {"Form", P, "encoding", "",
     "This property specifies the MIME encoding of the submitted data, as the ENCTYPE attribute of the FORM "
     "tag does."},
    {"Form", P, "length", "", "This property returns the number of elements in the form."},
    {"Form", P, "method", "",
     "This property specifies how the form's data is sent to the server, GET or POST, as the METHOD attribute "
     "of the FORM tag does."},
    {"Form", P, "name", "",
     "This property contains the name of the form, as the NAME attribute of the FORM tag gives it."},
    {"Form", P, "target", "",
     "This property specifies the window or frame in which the server's response is shown, as the TARGET "
     "attribute of the FORM tag does."},
    {"Form", M, "handleEvent", "(event)",
     "This method invokes the form's handler for the given event. Netscape only."},
    {"Form", M, "reset", "()",
     "This method sets the elements of the form back to their default values, as a Reset button does."},
    {"Form", M, "submit", "()",
     "This method submits the form, as a Submit button does, but without calling the onSubmit event "
     "handler."},
    {"Form", E, "onReset", "=", "This event occurs when the user resets the form."},
    {"Form", E, "onSubmit", "=",
     "This event occurs when the user submits the form. A handler that returns false stops the submission."},
};

} // namespace JsTable
} // namespace

// Builds the item list anew on each call from the static rows; nothing is cached.
JsObjectItems BuildJSobjects()
{
    JsObjectItems items;
    // Items are added in row order. Add takes the description before the syntax, the reverse of
    // the row's field order. Each string is Latin-1, so any text added to a row must stay within
    // Latin-1.
    for (const JsTable::Row& row : JsTable::kRows)
        items.Add(QString::fromLatin1(row.object), row.type, QString::fromLatin1(row.name),
                  QString::fromLatin1(row.description), QString::fromLatin1(row.syntax));
    return items;
}

// Returns the ten top-level object nodes, each given as a name, a label and a description. Their
// order (String, Math, Date, Array, Window, Document, Form, Navigator, Location, History) is not
// the order of the row groups. Several node names are capitalized where the rows use lower case,
// such as "String" for "string".
const QList<ReferenceObject>& JSObjectNodes()
{
    // A function-local static is built once, on the first call, with thread-safe initialization.
    // The returned reference stays valid until the program ends.
    static const QList<ReferenceObject> nodes = {
        {"String", "String object",
         "This object allows manipulation and formatting of text strings and determination and location of "
         "substrings within strings."},
        {"Math", "Math object", "This object provides basic mathematics functionality and constants."},
        {"Date", "Date object", "This object is used for basic storage and retrieval of dates and times."},
        {"Array", "Array object", "This object is used for creating arrays to store data of any data type."},
        {"Window", "Window object", "This object represents an open window in the browser."},
        {"Document", "Document object", "This object represents the HTML document in a given browser window."},
        {"Form", "Form object", "This object represents a collection or HTML form elements."},
        {"Navigator", "Navigator object", "This object contains information about the Web browser."},
        {"Location", "Location object", "This object contains information about the current URL."},
        {"History", "History object",
         "This object contains information about the URLs visited by the browser/client."},
    };
    return nodes;
}
