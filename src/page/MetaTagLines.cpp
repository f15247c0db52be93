/*
 * Turns the META Tags dialog's input into up to three META lines, each in the chosen tag case and
 * ending in CR LF, with the values passed through QuotedAttributeValue.
 */
#include "page/MetaTagLines.h"

#include "core/Insertion.h"
#include "core/Runtime.h"
#include "site/PageAnalysis.h"

using namespace Qt::StringLiterals;

namespace PageProperties {

MetaLines BuildMetaLines(const MetaInput& input, bool upperTagCase)
{
    const QString named = upperTagCase ? u"<META Name=\""_s : u"<meta name=\""_s;
    const QString content = u"\" Content=\""_s;
    const QString end = u"\">\r\n"_s;
    MetaLines lines;
    const auto typed = [](const QString& value) { return QuotedAttributeValue(u"content", value); };
    if (!input.description.isEmpty())
        lines.description = named + u"description"_s + content + typed(input.description) + end;
    if (!input.keywords.isEmpty())
        lines.keywords = named + u"keywords"_s + content + typed(input.keywords) + end;
    // A splash missing its seconds or address writes no refresh line and only sets
    // splashIncomplete; with " 5 " and next.htm the content is 5;URL=next.htm.
    if (input.splash) {
        if (input.seconds.isEmpty() || input.url.isEmpty()) {
            lines.splashIncomplete = true;
        } else {
            lines.refresh = (upperTagCase ? u"<META HTTP-EQUIV=\""_s : u"<meta http-equiv=\""_s) + u"Refresh"_s + content
                + typed(TrimSpaces(input.seconds) + u";URL="_s + input.url) + end;
        }
    }
    return lines;
}

} // namespace PageProperties
