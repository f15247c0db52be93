// The site page scanner: a page is held one character per byte with its
// comments cut out; every scan step finds its opening and closing delimiter
// in the upper-cased text with the value between them taken from the text as
// written, moves on, and a scan ends; a value of a UTF-8 page reads back as
// its bytes; a link's fragment and the file name it asks for are read from
// its own characters.

#include "FuzzSupport.h"

#include "site/PageAnalysis.h"
#include "core/TextCodec.h"
#include "site/SitePage.h"

namespace {
void scan(SitePage& page, const QString& opening, const QString& delimiter)
{
    const QString& text = page.Text();
    const QString& upper = page.Upper();
    page.StartScan();
    qsizetype lastCaret = -1;
    for (qsizetype steps = 0; !page.FindDone; ++steps) {
        FUZZ_CHECK(steps <= text.size() + 1);
        const std::optional<SitePage::Hit> hit = page.Step(opening, delimiter);
        if (!hit) {
            FUZZ_CHECK(page.FindDone);
            break;
        }
        const qsizetype close = hit->location - 1;
        FUZZ_CHECK(hit->valueStart >= opening.size() && close >= hit->valueStart);
        FUZZ_CHECK(QStringView(upper).sliced(hit->valueStart - opening.size(), opening.size()) == opening);
        FUZZ_CHECK(close + delimiter.size() <= upper.size());
        FUZZ_CHECK(QStringView(upper).sliced(close, delimiter.size()) == delimiter);
        FUZZ_CHECK(hit->value == text.mid(hit->valueStart, close - hit->valueStart));
        FUZZ_CHECK(page.Caret > lastCaret);
        lastCaret = page.Caret;
        if (page.IsUtf8()) {
            QByteArray bytes = hit->value.toLatin1();
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes.remove(0, 3);
            FUZZ_CHECK(page.Decode(hit->value).toUtf8() == bytes);
        }
        // A link's fragment starts at a "#" of its own, and the file name a
        // browser reads holds no query and is no longer than the link.
        const QString link = page.Decode(hit->value);
        const qsizetype fragment = FragmentStart(link);
        FUZZ_CHECK(fragment == -1 || (link[fragment] == u'#' && (fragment == 0 || link[fragment - 1] != u'&')));
        const QString name = LinkFileName(link);
        FUZZ_CHECK(name.size() <= link.size());
        if (!link.contains(u'%'))
            FUZZ_CHECK(!name.contains(u'?'));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SitePage page;
    page.SetBytes(bytes);
    FUZZ_CHECK(page.Text().size() <= bytes.size());
    FUZZ_CHECK(page.Upper().size() == page.Text().size());
    FUZZ_CHECK(page.IsUtf8() == IsValidUtf8(bytes));
    FUZZ_CHECK(EraseComments(page.Text()).size() <= page.Text().size());

    using namespace SiteKeys;
    scan(page, Title, TitleEnd);
    scan(page, Frame, Quote);
    scan(page, Href, Quote);
    scan(page, Background, Quote);
    scan(page, Image, Quote);
    return 0;
}
