/*
 * Arranges rendered pictures as labelled thumbnails on one sheet. A first pass over the set places
 * the slots and family headers, its final position gives the sheet's height, and only then is
 * anything painted. Each slot keeps an index that picks both the name from the set and the pixels
 * from `rendered`, so the two must match in order and length. A header opens whenever the family
 * changes, so a family's pictures must be adjacent to share one block.
 */
#include "game/content/generator/contact_sheet.h"

#include <algorithm>
#include <string>

#include "game/content/generator/text.h"

namespace content {
namespace {

constexpr int kColumns = 12;
constexpr int kThumb = 190;
constexpr int kLabel = 26;
constexpr int kGap = 10;
constexpr int kHeader = 40;
constexpr int kCellW = kThumb + kGap;
constexpr int kCellH = kThumb + kLabel + kGap;

void DrawChecker(Canvas& sheet, Rect r) {
  constexpr int kSquare = 12;
  for (int y = static_cast<int>(r.y0); y < static_cast<int>(r.y1); y += kSquare) {
    for (int x = static_cast<int>(r.x0); x < static_cast<int>(r.x1); x += kSquare) {
      const bool dark =
          (((x - static_cast<int>(r.x0)) / kSquare) + ((y - static_cast<int>(r.y0)) / kSquare)) % 2;
      // Squares are cut at the rect's edge: a thumbnail of 190 holds 15 squares of 12 and a last
      // one of 10.
      sheet.Fill(RoundRect({static_cast<float>(x), static_cast<float>(y),
                            std::min(static_cast<float>(x + kSquare), r.x1),
                            std::min(static_cast<float>(y + kSquare), r.y1)},
                           0),
                 dark ? Hex(0x8f8f8f) : Hex(0xa6a6a6));
    }
  }
}

void DrawText(Canvas& sheet, const std::string& text, Vec2 top_left, float max_width, int size,
              Color color) {
  // Shrinks one size at a time until the text fits, but not below 8. A name still too wide then
  // gets a negative offset and sticks out equally on both sides.
  Mask mask = RenderText(text, size, Font::kBold);
  while (mask.width > max_width && size > 8) mask = RenderText(text, --size, Font::kBold);
  sheet.FillMask(mask, {top_left.x + (max_width - static_cast<float>(mask.width)) / 2, top_left.y},
                 Solid(color));
}

}  // namespace

Canvas BuildContactSheet(const PictureSet& set, const std::vector<Canvas>& rendered) {
  const auto& pics = set.pictures();
  // Lay out first so the sheet can be allocated once.
  struct Slot {
    size_t index;
    int x, y;
  };
  std::vector<Slot> slots;
  std::vector<std::pair<std::string, int>> headers;
  int row = -1;
  // Counts as a full row, so the first picture opens a new one.
  int col = kColumns;
  int y = 0;
  std::string family;
  for (size_t i = 0; i < pics.size(); ++i) {
    if (pics[i].family != family || col == kColumns) {
      if (pics[i].family != family) {
        // `y` is the top of the current row, so a new family first steps past it. With 13 pictures
        // in the first family, its header is at 0, its rows at 40 and 266, and the next header at
        // 492.
        y += (row >= 0 ? kCellH : 0);
        headers.push_back({pics[i].family, y});
        y += kHeader;
        family = pics[i].family;
      } else {
        y += kCellH;
      }
      ++row;
      col = 0;
    }
    slots.push_back({i, kGap + col * kCellW, y});
    ++col;
  }
  const int width = kGap + kColumns * kCellW;
  const int height = y + kCellH + kGap;
  Canvas sheet(width, height);
  sheet.Fill(RoundRect({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0),
             Hex(0x3a3d42));
  for (const auto& [name, hy] : headers) {
    DrawText(sheet, name, {0, static_cast<float>(hy + 8)}, static_cast<float>(width), 20,
             Hex(0xffd86b));
  }
  for (const Slot& s : slots) {
    const Canvas& pic = rendered[s.index];
    const Rect cell{static_cast<float>(s.x), static_cast<float>(s.y),
                    static_cast<float>(s.x + kThumb), static_cast<float>(s.y + kThumb)};
    DrawChecker(sheet, cell);
    // Small goods are enlarged so their details can be judged.
    const float scale = std::min({3.0f, kThumb / static_cast<float>(pic.width()),
                                  kThumb / static_cast<float>(pic.height())});
    // A 96x80 picture is limited by its width to about 1.98 and becomes 190x158; a 32x32 one stops
    // at 3 and becomes 96x96.
    const float w = static_cast<float>(pic.width()) * scale;
    const float h = static_cast<float>(pic.height()) * scale;
    const float x0 = cell.x0 + (kThumb - w) / 2;
    const float y0 = cell.y0 + (kThumb - h) / 2;
    sheet.Draw(pic, {x0, y0, x0 + w, y0 + h});
    DrawText(sheet, pics[s.index].name, {cell.x0, cell.y1 + 4}, kThumb, 12, Hex(0xf0f0f0));
  }
  return sheet;
}

}  // namespace content
