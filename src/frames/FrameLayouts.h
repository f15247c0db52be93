#pragma once
// The catalogue of ten ready-made frame layouts: the list texts, the frames
// (slots) each layout uses, the boxes of its preview, and the frameset block
// written for a layout, four addresses and four names. The block is always
// upper case; addresses are written as typed.

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

// The four frames a layout is made of; also the rows of the wizard's fields.
enum FrameSlot : int { TopSlot = 0, MainSlot = 1, BottomSlot = 2, SideSlot = 3 };
inline constexpr int kFrameSlots = 4;
inline constexpr int kFrameLayouts = 10;

// The ten list texts, in list order.
const QStringList& FrameLayoutTexts();

// True when the layout (0 to 9) has the frame; false for any other index.
bool LayoutUsesSlot(int layout, int slot);

// "top", "main", "bottom", "side".
QString DefaultFrameName(int slot);

// The preview box of each slot, in twips inside the preview group, or an
// empty rectangle for a box the layout hides. An index outside 0 to 9 gives
// the default arrangement with all four boxes.
std::array<QRect, kFrameSlots> PreviewBoxes(int layout);

// The frameset block of a layout (0 to 9): the outer frameset with its
// frames and the one nested frameset, eight blanks an indent, an empty
// line, the NOFRAMES block and the closing tag without a line end. An empty
// name gives the slot's default name; any other is trimmed of its blanks.
// "" for an index outside 0 to 9.
QString CatalogueFramesetText(int layout, const std::array<QString, kFrameSlots>& urls,
                              const std::array<QString, kFrameSlots>& names);
