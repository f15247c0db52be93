// Colouring a document window's text.

#include "core/Colorize.h"
#include "core/Preferences.h"
#include "editor/DocumentFiles.h"
#include "editor/Form2.h"

void ColorizeDocument(Form2& form)
{
    // Scripts (a caption ending in "cgi" or ".pl", letter case counting) get
    // their "#" comments coloured; everything else its tags.
    const QString ending = form.Caption().right(3);
    if (ending == QLatin1String("cgi") || ending == QLatin1String(".pl"))
        ColorizeScriptComments();
    else
        ColorizeTags(form.RichTextBox1, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor,
                     prefs.ASPTagColor, prefs.QuoteTagColor);
}
