// The menu family: full-screen backdrops of the main menu and the item shop.

#include "game/content/generator/menus.h"

#include "game/content/generator/picture_set.h"

namespace content {

void AddMenuPictures(PictureSet& set) {
  const std::string fam = "menus";
  set.Add(fam, "menu_background", 1280, 720, kPivotCentre, DrawMenuLandscape);
  set.Add(fam, "shop_background", 1280, 720, kPivotCentre, DrawShopInterior);
}

}  // namespace content
