// The customisation scene's cards: each lies at the left of the car, or below it on an upright screen, with its back
// button under it.
#pragma once

#include <string>

#include "content/kit/ui/widgets.h"

class KOV_CustomCamera;
class VHX_CustomizerExample;

namespace content::screens::customiser {

inline const engine::Vec2 kCard{520, 500};
constexpr float kCardTop = -110;  ///< Below the level bar.
inline const engine::Vec2 kUprightCard{462, 500};
constexpr float kUprightCardBottom = ui::kMargin + 76 + ui::kGap;  ///< Above the back button.

/// A hidden menu of the controller, with its card; its way back leads to `backTo`.
engine::Object& AddMenu(engine::Object& screen, VHX_CustomizerExample& customiser, const std::string& name,
                        const std::string& backTo);
/// The card: child 0 of a menu that has one, with a heading.
engine::Object& AddCard(engine::Object& menu, std::string_view heading);
/// At the bottom left; "Close" + the menu's name. It opens `opens`, which may be "back".
void AddCloseButton(engine::Object& menu, VHX_CustomizerExample& customiser, const std::string& opens);

/// "Tuning": the wheel items, their sizes and camber, and the springs, each on a tab of its own, with Save and Reset.
void AddTuningMenu(engine::Object& screen, VHX_CustomizerExample& customiser);
/// "Stickers": a side to choose, and the stickers, which the close-up camera shows on it.
void AddStickerMenu(engine::Object& screen, VHX_CustomizerExample& customiser, KOV_CustomCamera& closeUp, int stickers);

}  // namespace content::screens::customiser
