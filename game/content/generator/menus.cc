// The menu family: full-screen backdrops of the main menu and the item shop.

#include "game/content/generator/menus.h"

#include "game/content/generator/picture_set.h"

namespace content {

void AddMenuPictures(PictureSet& set) {
  const std::string fam = "menus";
  // The 1280x720 layout in the middle of the widest screen the game shows (1720x720).
  constexpr int kWidth = 1280 + 2 * kMenuSideSpare;
  set.Add(fam, "menu_background", kWidth, 720, kPivotCentre, [](Canvas& c) {
    c.SetOriginX(kMenuSideSpare);
    DrawMenuLandscape(c);
  });
  set.Add(fam, "shop_background", kWidth, 720, kPivotCentre, [](Canvas& c) {
    c.SetOriginX(kMenuSideSpare);
    DrawShopInterior(c);
  });
}

}  // namespace content
