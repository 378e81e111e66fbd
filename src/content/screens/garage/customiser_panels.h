// The customisation scene's cards: each lies at the left of the car, or below it on an upright screen, with its back
// button under it. Upright, each menu leaves the car a room of its own between the wallet and its card, where the main
// camera frames it.
#pragma once

#include <string>

#include "content/kit/ui/widgets.h"

class KOV_CustomCamera;
class VHX_CustomizerExample;
class ViewWindow;

namespace content::screens::customiser {

inline const engine::Vec2 kCard{520, 500};
constexpr float kCardTop = -110;  ///< Below the level bar.
constexpr float kUprightCardWidth = 462;
/// Upright, a card is as tall as it must be, so that the car keeps the most room above it: four rows of a part shop.
constexpr float kUprightCardHeight = 436;
constexpr float kUprightCardBottom = ui::kMargin + 76 + ui::kGap;  ///< Above the back button.
/// Upright, the wallet's three lines end this far down: see BuildCustomiser.
constexpr float kUprightWalletTop = 110, kUprightBelowWallet = kUprightWalletTop + 3 * 48 + 2 * 8 + ui::kGap;
/// Where the car stands in the main camera's view of a wide screen, in shares of it.
inline const engine::Rect kCarInView{{0.34f, -0.06f}, {0.7f, 0.5f}};

/// A hidden menu of the controller, with its card; its way back leads to `backTo`.
engine::Object& AddMenu(engine::Object& screen, VHX_CustomizerExample& customiser, const std::string& name,
                        const std::string& backTo);
/// The card: child 0 of a menu that has one, with a heading; upright it is `uprightHeight` tall, and the car is framed
/// in the room above it.
engine::Object& AddCard(engine::Object& menu, std::string_view heading, ViewWindow& framing,
                        float uprightHeight = kUprightCardHeight);
/// Where `framing` shows the car while `menu` is open: upright between `bottom` and `top` (from the screen's edges),
/// wide where it stands anyway (the framing's subject).
void AddCarWindow(engine::Object& menu, ViewWindow& framing, float bottom, float top, std::string name = "CarWindow");
/// At the bottom left; "Close" + the menu's name. It opens `opens`, which may be "back".
void AddCloseButton(engine::Object& menu, VHX_CustomizerExample& customiser, const std::string& opens);

/// "Tuning": the wheel items, their sizes and camber, and the springs, each on a tab of its own, with Save and Reset.
void AddTuningMenu(engine::Object& screen, VHX_CustomizerExample& customiser, ViewWindow& framing);
/// "Stickers": a side to choose, and the stickers, which the close-up camera shows on it.
/// Upright, the close-up camera frames the car's flank in the room above the card too.
void AddStickerMenu(engine::Object& screen, VHX_CustomizerExample& customiser, KOV_CustomCamera& closeUp,
                    ViewWindow& framing, int stickers);

}  // namespace content::screens::customiser
