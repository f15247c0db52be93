#pragma once
// The markup of the link dialogs: a hyperlink (with its target, status-bar
// script and screen tip), a named anchor and an e-mail link, each with the
// check that refuses an incomplete entry; and the reading of an existing
// link for Edit Tag.
//
// Typed text goes into the markup as typed: nothing is trimmed (but the
// e-mail subject), escaped or encoded, except a double quotation mark inside
// an attribute (QuotedAttributeValue), the status text, which is a script
// string (EscapeForScriptString), and the e-mail address and subject, which
// are percent-encoded as parts of a "mailto:" address. The tag case is an
// argument: element and attribute names are upper case when it is true,
// lower case otherwise, and the values keep their case either way.

#include <QString>

// The box a refused OK sends the user back to.
enum class LinkBox { None, LinkText, Url, Bookmark, AnchorName, Email, EmailText };

// What a refused OK shows: the message and the box to put the focus in. An
// empty message means the entry may be written.
struct LinkProblem {
    QString message;
    LinkBox focus = LinkBox::None;
    bool isEmpty() const { return message.isEmpty(); }
};

// The boxes of the hyperlink dialog.
struct HyperlinkFields {
    QString text;             // the link text
    QString url;              // the address as typed
    QString target;           // the frame to open the page in
    bool toAnchor = false;    // "Link to an anchor?"
    QString bookmark;         // the anchor name
    QString statusText;       // shown in the browser's status bar while the mouse is over the link
    QString toolTip;          // the screen tip
    // Attributes of an edited link that the dialog has no box for, each with
    // its leading blank, as they were written.
    QString otherAttributes;
};

// The first check the hyperlink fields fail: no link text; no address; the
// bare "http://"; a page address with the anchor box ticked but no anchor name.
LinkProblem HyperlinkProblem(const HyperlinkFields& fields);

// True when the link goes to an anchor of the same page: the anchor box is
// ticked and the address is the bare "http://" (the address box is then
// emptied and the address is "#" and the anchor name).
bool LinksWithinPage(const HyperlinkFields& fields);

// The href value: the address, with "#" and the anchor name when the anchor
// box is ticked.
QString HyperlinkAddress(const HyperlinkFields& fields);

// The A element: href, target, the two status-bar scripts (their names in
// mixed case in both tag cases), title, then the kept attributes; the link
// text; the end tag. No line break anywhere.
QString HyperlinkElement(const HyperlinkFields& fields, bool upperCase);

// The fields of an existing link, from its text as Edit Tag selects it (the
// whole element, with or without its first "<"): the address, target, link
// text, the status text of a "window.status='...'" script, the title, and
// every other attribute kept as written. The anchor box stays unticked.
HyperlinkFields HyperlinkFieldsFromElement(const QString& element);

// The named anchor, an A element with a NAME attribute around the text.
LinkProblem AnchorProblem(const QString& name);
QString AnchorElement(const QString& name, const QString& text, bool upperCase);

// The e-mail link: "mailto:" and the address, with "?subject=" and the
// subject without its outer blanks when that is not blank. "mailto:" and
// "?subject=" are lower case in both tag cases. Both parts are
// percent-encoded in UTF-8: in the address every character but letters,
// digits, "-._~" and "!$&'()*+,;=:@"; in the subject also "&", "+" and "=",
// so that "&", "#", "?", "%", a blank or a quotation mark never cut it.
LinkProblem MailToProblem(const QString& address, const QString& text);
QString MailToAddress(const QString& address, const QString& subject);
QString MailToElement(const QString& address, const QString& text, const QString& subject, bool upperCase);
