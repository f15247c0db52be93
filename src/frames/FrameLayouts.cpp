/*
 * Holds the ten ready-made frame layouts as a table of one outer frameset and at most one nested
 * frameset, and answers the wizard's questions from it: which slots a layout fills, the default
 * name of a slot, where each preview box sits, and the frameset markup for chosen addresses and
 * names. Every public function treats an index outside 0 to 9 the same way, through validLayout,
 * except PreviewBoxes, which falls back to layout 8's boxes. The markup is built by walking the
 * outer frameset's children in order and descending into the nested frameset where its marker
 * stands.
 */
#include "frames/FrameLayouts.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/Runtime.h"

#include <QList>

namespace {
const QString kLayoutIndent = QStringLiteral("        ");
// Negative, so it can never be mistaken for a slot, which runs 0 to 3.
constexpr int kNested = -1;   // in a child list: the nested frameset's place

struct Frameset {
    bool rows = true;          // ROWS, else COLS
    // Copied as it stands into the ROWS or COLS attribute, so each entry in the table must have
    // one size per child.
    const char* sizes = "";
    QList<int> children;       // slots, or kNested
};

struct Layout {
    Frameset outer;
    // Layouts 0 to 3 leave this default, and their outer children hold no kNested, so it is never
    // written; each other layout has exactly one kNested in its outer list.
    Frameset nested;           // no children: none
};

const std::array<Layout, kFrameLayouts>& catalogue()
{
    // Built once, on the first call, and then shared by every later call.
    static const std::array<Layout, kFrameLayouts> layouts = {{
        {{true, "20%,*", {TopSlot, MainSlot}}, {}},
        {{true, "80%,*", {MainSlot, BottomSlot}}, {}},
        {{true, "20%,60%,*", {TopSlot, MainSlot, BottomSlot}}, {}},
        {{false, "20%,*", {SideSlot, MainSlot}}, {}},
        {{false, "20%,*", {SideSlot, kNested}}, {true, "20%,*", {TopSlot, MainSlot}}},
        {{true, "20%,*", {TopSlot, kNested}}, {false, "20%,*", {SideSlot, MainSlot}}},
        {{false, "20%,*", {SideSlot, kNested}}, {true, "80%,*", {MainSlot, BottomSlot}}},
        {{true, "80%,*", {kNested, BottomSlot}}, {false, "20%,*", {SideSlot, MainSlot}}},
        {{false, "20%,*", {SideSlot, kNested}}, {true, "20%,60%,*", {TopSlot, MainSlot, BottomSlot}}},
        {{true, "20%,60%,*", {TopSlot, kNested, BottomSlot}}, {false, "20%,*", {SideSlot, MainSlot}}},
    }};
    return layouts;
}

bool validLayout(int layout)
{
    return layout >= 0 && layout < kFrameLayouts;
}

QString startLine(int depth, const Frameset& frameset)
{
    return kLayoutIndent.repeated(depth) + (frameset.rows ? QStringLiteral("<FRAMESET ROWS=\"") : QStringLiteral("<FRAMESET COLS=\""))
           + QLatin1String(frameset.sizes) + QStringLiteral("\">");
}

} // namespace

const QStringList& FrameLayoutTexts()
{
    static const QStringList texts = {
        QStringLiteral("Top frame only"),
        QStringLiteral("Bottom frame only"),
        QStringLiteral("Top and bottom frame"),
        QStringLiteral("Side frame only"),
        QStringLiteral("Top frame with Side frame"),
        QStringLiteral("Full Top frame with Side frame"),
        QStringLiteral("Bottom frame with Side frame"),
        QStringLiteral("Full Bottom frame with Side frame"),
        QStringLiteral("Top and Bottom frames w/ Side frame"),
        QStringLiteral("Full Top and Bottom frames w/ Side frame"),
    };
    return texts;
}

bool LayoutUsesSlot(int layout, int slot)
{
    if (!validLayout(layout))
        return false;
    const Layout& l = catalogue()[layout];
    // The nested list is searched as well; for layout 4, TopSlot is found only there. An empty
    // nested list adds nothing, so layout 0 with BottomSlot gives false.
    return l.outer.children.contains(slot) || l.nested.children.contains(slot);
}

QString DefaultFrameName(int slot)
{
    static const char* const names[kFrameSlots] = {"top", "main", "bottom", "side"};
    // Any other slot gives an empty string rather than reading past the array.
    return slot >= 0 && slot < kFrameSlots ? QLatin1String(names[slot]) : QString();
}

// The boxes tile without overlap: side ends at 735 and the boxes beside it start at 780; top ends
// at 660 and main starts at 720; mainBetween ends at 2880 and bottom starts at 2920; the
// full-height boxes (side, mainTall) end at 3340, the same as bottom.
std::array<QRect, kFrameSlots> PreviewBoxes(int layout)
{
    // Full width: left 120, 3560 wide; beside the side frame: left 780, 2895 wide.
    const QRect fullTop(120, 240, 3560, 420), top(780, 240, 2895, 420);
    const QRect fullMain(120, 720, 3560, 2620), fullMainAbove(120, 240, 3560, 2620), fullMainBetween(120, 720, 3560, 2160);
    const QRect main(780, 720, 2895, 2620), mainAbove(780, 240, 2895, 2620), mainBetween(780, 720, 2895, 2160);
    const QRect mainTall(780, 240, 2895, 3100);
    const QRect fullBottom(120, 2920, 3560, 420), bottom(780, 2920, 2895, 420);
    const QRect side(120, 240, 615, 3100), sideBelowTop(120, 720, 615, 2620), sideAboveBottom(120, 240, 615, 2620);
    const QRect sideBetween(120, 720, 615, 2160);
    const QRect none;
    switch (layout) {
    case 0: return {fullTop, fullMain, none, none};
    case 1: return {none, fullMainAbove, fullBottom, none};
    case 2: return {fullTop, fullMainBetween, fullBottom, none};
    case 3: return {none, mainTall, none, side};
    case 4: return {top, main, none, side};
    case 5: return {fullTop, main, none, sideBelowTop};
    case 6: return {none, mainAbove, bottom, side};
    case 7: return {none, mainAbove, fullBottom, sideAboveBottom};
    case 9: return {fullTop, mainBetween, fullBottom, sideBetween};
    default: return {top, mainBetween, bottom, side};   // layout 8 is the default arrangement
    }
}

QString CatalogueFramesetText(int layout, const std::array<QString, kFrameSlots>& urls,
                              const std::array<QString, kFrameSlots>& names)
{
    if (!validLayout(layout))
        return QString();
    auto frameLine = [&](int depth, int slot) {
        const QString& typed = names[slot];
        // Emptiness is tested before trimming, so a name made only of blanks does not get the
        // default.
        const QString name = typed.isEmpty() ? DefaultFrameName(slot) : TrimSpaces(typed);
        return kLayoutIndent.repeated(depth) + QStringLiteral("<FRAME SRC=\"") + QuotedAttributeValue(u"src", urls[slot])
               + QStringLiteral("\" NAME=\"") + QuotedAttributeValue(u"name", name) + QStringLiteral("\">");
    };

    const Layout& l = catalogue()[layout];
    // For layout 4 this gives <FRAMESET COLS="20%,*">, followed by the side frame at one indent,
    // then the nested ROWS frameset with top and main at two indents.
    QString text = startLine(0, l.outer) + kCrLf;
    for (int child : l.outer.children) {
        if (child != kNested) {
            text += frameLine(1, child) + kCrLf;
            continue;
        }
        text += startLine(1, l.nested) + kCrLf;
        for (int slot : l.nested.children)
            text += frameLine(2, slot) + kCrLf;
        // The nested frameset sits at depth 1 in every layout, so its closing tag always takes one
        // indent.
        text += kLayoutIndent + QStringLiteral("</FRAMESET>") + kCrLf;
    }
    const QStringList fallback = {
        QStringLiteral("<NOFRAMES>"), QStringLiteral("<BODY>"),
        kLayoutIndent + QStringLiteral("Enter HTML code and text here to be read by browsers that can't display frames"),
        QStringLiteral("</BODY>"), QStringLiteral("</NOFRAMES>"),
    };
    // The text already ends with a line end, so the extra kCrLf leaves one empty line before
    // NOFRAMES; the outer closing tag gets none.
    return text + kCrLf + fallback.join(kCrLf) + kCrLf + QStringLiteral("</FRAMESET>");
}
