/*
 * Supplies the Web Wizard's texts: the markup each step inserts, the caret offsets that fit that
 * markup, the message that holds back a step whose earlier steps are not done, and the explanation
 * shown on screens 1 to 8. The functions keep no state. The caller holds the done flags, indexed
 * by Step, and passes them to OrderMessage.
 */
#include "insert/WebWizardSteps.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"

using namespace Qt::StringLiterals;

namespace WebWizard {
namespace {

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}
} // namespace

QString HtmlText()
{
    // Seven breaks leave six empty lines between the tags. The Head offset of 10 lands at the
    // start of the third line.
    return u"<HTML>"_s + kCrLf.repeated(7) + u"</HTML>"_s;
}

QString HeadText(const QString& title)
{
    // The title passes through TextInsideElement, with one blank on each side inside the TITLE
    // tags.
    return u"<HEAD>"_s + kCrLf + u"<TITLE> "_s + TextInsideElement(title, "title"_L1) + u" </TITLE>"_s + kCrLf
        + u"</HEAD>"_s;
}

QString BodyText()
{
    // This text is 21 characters long, which the Body offsets below rely on.
    return u"<BODY>"_s + kCrLf.repeated(4) + u"</BODY>"_s;
}

QString SentenceText(const QString& sentence)
{
    // The sentence goes in as typed, followed by two BR tags on the next line.
    return sentence + kCrLf + u"<BR><BR>"_s;
}

QString LinkText(const QString& address, const QString& hypertext)
{
    // Only the address is passed through QuotedAttributeValue and wrapped in quotes; the hypertext
    // goes in as typed.
    return u"<A HREF="_s + quoted(QuotedAttributeValue(u"href", address)) + u'>' + hypertext + u"</A>"_s + kCrLf
        + u"<BR><BR>"_s;
}

QString ImageText(const QString& file)
{
    // The BR tags follow the IMG tag directly, with no line break before them, unlike the sentence
    // and link texts.
    return u"<IMG SRC="_s + quoted(QuotedAttributeValue(u"src", file)) + u"><BR><BR>"_s;
}

int CaretMoveBefore(Step step)
{
    // Since "<HTML>" is six characters, the 10 for Head leaves four for its two line breaks.
    switch (step) {
    case Head: return 10;   // past "<HTML>" and two line breaks
    case Body: return 4;    // past two line breaks
    default: return 0;
    }
}

int CaretMoveAfter(Step step)
{
    // 13 is the seven characters of "</BODY>" plus three two-character breaks. From the end of the
    // 21-character body text, that leaves the caret after "<BODY>" and one break.
    return step == Body ? -13 : 0;   // back to the first empty line inside the body
}

QString OrderMessage(Step step, const bool done[StepCount])
{
    // Each step checks only the step before it, except Body, which needs both Html and Head. So
    // Link is refused when Text is not done, even if Body is.
    switch (step) {
    case Head:
        if (!done[Html])
            return u"Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title."_s;
        break;
    case Body:
        if (!done[Html] || !done[Head])
            return u"Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the "
                   "BODY tags."_s;
        break;
    case Text:
        if (!done[Body])
            return u"Go to Previous Web Wizard screens and insert required HTML tags before inserting the text."_s;
        break;
    case Link:
        if (!done[Text])
            return u"Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext."_s;
        break;
    case Image:
        if (!done[Link])
            return u"Go to Previous Web Wizard screens and insert required HTML tags before inserting the image."_s;
        break;
    default:
        break;
    }
    // An empty result means the step may go ahead. Html, and any step not listed above, always
    // may.
    return QString();
}

QString ScreenText(int screen)
{
    // Screens outside 1 to 8 get an empty text.
    switch (screen) {
    case 1:
        return u"Welcome to Web Wizard.  The easy way to create simple Web pages.  This will help you understand some "
               "of the basic elements of a Web page and get you on your way to creating pages quickly and effectively.  "
               "This is mainly for beginners."_s;
    case 2:
        return u"The main elements of a well written HTML document are not required, but it is good practice to include "
               "them in all of your documents.  We'll start by discussing the <HTML> tag.  This tag (code) should be "
               "placed at the very beginning of your document to inform the Web browser that this document is an HTML "
               "document.  The entire document should end with a </HTML> tag to close the document and tell the browser "
               "that the HTML document has ended.  PRESS THE KEY BELOW TO INSERT THE CODE."_s;
    case 3:
        return u"The next important tag which belongs in the beginning of an HTML document within the <HTML> tags is the "
               "<HEAD> element.  This describes to the browser any heading properties that the document has, such as "
               "the document title.  The document title is specified using the <TITLE> tags located within the <HEAD> "
               "tags.  The title does not appear in the Web page itself.  It is a reference to the name of the Web "
               "page.  IN THE BOX BELOW TYPE THE TITLE OF YOUR DOCUMENT AND THEN CLICK ON THE BUTTON TO INSERT IT."_s;
    case 4:
        return u"The <BODY> tags surround the part of the HTML document that the user will see when browsing your Web "
               "page.  All of the text and HTML codes that make up your Web page will be placed between these tags.  "
               "This main part is considered to be the BODY of the document.  You could type a title within these BODY "
               "tags in addition to the HEAD TITLE, and the BODY title will appear on your Web page.  Normally, anything "
               "outside the body tags will not be interpreted by the browser and therefore will not be seen by anyone "
               "browsing your Web page.  Click on the Insert <BODY> tags button below."_s;
    case 5:
        return u"Type a sentence or paragraph that you would like to appear in your Web page."_s;
    case 6:
        // The example code is built with quoted(), so its quotes match the form LinkText and
        // ImageText insert.
        return u"Hypertext is text that is highlighted on the screen to show the user that he/she can click on it.  When "
               "they click on hypertext, they are linked to another Web page, site, location, sound, or picture.  The "
               "code for hypertext is very simple.  It includes two things: the text which the user will see and the "
               "location that the text will link to.  For example,  if the word "_s
            + quoted(u"bird"_s)
            + u" were to be linked to another Web page about birds, the code would look like this:"_s
            + QString(38, u' ') + u"<A HREF="_s + quoted(kExampleSite)
            + u"> bird</A>.  The A HREF code tells the browser to link to the location in quotes if the word "_s
            + quoted(u"bird"_s)
            + u" is clicked on.  In the text box below, enter in a word that you would like to be hypertext, and in the "
              "following box enter in the Web page location of the linked site."_s;
    case 7:
        return u"A Web page without graphics can be a little boring.  Images can be an attractive part of your Web page, "
               "and will keep people coming back for more.  Presently, GIF images and bitmap (BMP) formatted images can "
               "be included in Web pages.  If the filename of an image of a bird is "_s
            + quoted(u"bird.gif"_s) + u", the HTML code to insert it into your Web page would be: <IMG SRC="_s
            + quoted(u"bird.gif"_s) + u'>' + QString(14, u' ')
            + u"The IMG tag tells the browser that it should display an image, and the source (SRC) of that image is "
              "the file "_s
            + quoted(u"bird.gif"_s)
            + u". Other attributes are available for the IMG tag.  In the text box below, type the filename of an image "
              "file you would like to include in your Web page, then click the Insert Image Code button."_s;
    case 8:
        return u"Congratulations!!!  You have created a simple Web page for yourself.  You have learned the basic "
               "elements of a Web page, and you understand the basic layout of an HTML document.  You can continue "
               "working on the document yourself and view it with your browser to see how it looks!  Have FUN!!"_s;
    default:
        return QString();
    }
}

} // namespace WebWizard
