/*
 * Fills one lantern of the shared set by its 1-based number, and makes or frees that set.
 */
#include "features/houses/WishLanterns.h"

#include <utility>

bool Twix_WhishLightHandler::SetWish(int Lantern, const std::string& Name, const std::string& Text) {
  if (Lantern < 1 || Lantern > kLanterns) return false;
  TWishLantern& l = FLanterns[static_cast<size_t>(Lantern - 1)];
  l.Name = Name;
  l.Text = Text;
  l.Shown = true;
  return true;
}

Twix_WhishLightHandler& MakeWishLanterns() {
  // A set that already exists is returned with its wishes kept.
  if (!wb_WhishLightHandler) wb_WhishLightHandler = new Twix_WhishLightHandler();
  return *wb_WhishLightHandler;
}

void FreeWishLanterns() { delete std::exchange(wb_WhishLightHandler, nullptr); }
