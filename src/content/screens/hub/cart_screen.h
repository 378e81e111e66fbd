// The layout that every cart shop shares: tabs of lists, a row of items, and the cart at the right.
#pragma once

#include <string>
#include <vector>

#include "content/kit/ui/widgets.h"

class CartShop;
class MenuActiver;

namespace content::screens {

struct CartList {
  std::string caption;
  std::vector<engine::SpritePtr> icons;  ///< One per item button.
};

/// Builds the shop's tabs, items and cart on its screen and hands them to the shop; the shop's lists are `lists` in
/// order. Closing the shop goes back to `backMenu`, or to the Garage menu without one. Returns the switcher of the
/// tabs.
MenuActiver& AddCartShop(engine::Object& screen, CartShop& shop, MenuActiver& hubMenus,
                         const std::vector<CartList>& lists, const char* backMenu = nullptr);
/// Upright, the cart stands below the wallet down to this, in units from the top of the safe area; below it, down to
/// the tabs of the lists, a shop has room of its own.
extern const float kUprightCartBottom;
/// Wide, the cart's width at the right, and the top of the tabs of the lists at the bottom; upright, the tabs' top.
extern const float kCartWidth, kAboveShopTabs, kUprightAboveShopTabs;

/// Where the hub frames the car while a shop of the car is open: left of the cart, above the lists; upright between
/// the cart and them.
engine::Object& AddShopCarRoom(engine::Object& screen);

/// What the tool's button does: shows the screen on its first list, with the cart.
void OpenCartShop(CartShop& shop, MenuActiver& tabs, MenuActiver& hubMenus, const std::string& screen);

}  // namespace content::screens
