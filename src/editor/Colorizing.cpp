// Colouring a document window's text.

#include "core/Colorize.h"
#include "core/Preferences.h"
#include "core/WindowChromeHost.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentWindow.h"

#include <QApplication>

namespace {
// Scripts (a caption ending in "cgi" or ".pl", letter case counting) get
// their "#" comments coloured; everything else its tags.
bool isScript(const DocumentWindow& form)
{
    const QString ending = form.Caption().right(3);
    return ending == QLatin1String("cgi") || ending == QLatin1String(".pl");
}
} // namespace

void ColorizeDocument(DocumentWindow& form)
{
    if (isScript(form))
        ColorizeScriptComments();
    else
        ColorizeTags(form.textControl(), prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor,
                     prefs.ASPTagColor, prefs.QuoteTagColor);
}

void ColorizeNewText(DocumentWindow& form)
{
    if (isScript(form))
        ColorizeScriptCommentsAsShown(form.textControl());
    else
        ColorizeTagsAsShown(form.textControl(), prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor,
                            prefs.ASPTagColor, prefs.QuoteTagColor);
    // As a colouring pass does, the event queue runs once: the window shows
    // the page (its lines coloured before they are drawn) and becomes active.
    // Colouring as shown changes no text, so the change handler stays awake:
    // keys the user typed while the file was being read are handled here,
    // and the window they went to is marked modified (a quiet handler, and
    // the caller then marking the page as on disk, let a close drop them).
    QApplication::processEvents();
    // And, as it does, it leaves the status bar's hint for the new page.
    HostChrome().SetStatusText(QStringLiteral("Press F1 for Help"));
}
