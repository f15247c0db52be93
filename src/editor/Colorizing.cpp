// Colouring a document window's text.

#include "core/Colorize.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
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
        ColorizeTags(form.textControl, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor,
                     prefs.ASPTagColor, prefs.QuoteTagColor);
}

void ColorizeNewText(DocumentWindow& form)
{
    if (isScript(form))
        ColorizeScriptCommentsAsShown(form.textControl);
    else
        ColorizeTagsAsShown(form.textControl, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor,
                            prefs.ASPTagColor, prefs.QuoteTagColor);
    // As a colouring pass does, the event queue runs once, with the change
    // handler quiet: the window shows the page (its lines coloured before
    // they are drawn) and becomes active.
    const int colorizing = shared.ColorizingTags;
    shared.ColorizingTags = 1;
    QApplication::processEvents();
    shared.ColorizingTags = colorizing;
    // And, as it does, it leaves the status bar's hint for the new page.
    HostChrome().SetStatusText(QStringLiteral("Press F1 for Help"));
}
