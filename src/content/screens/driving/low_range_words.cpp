#include "content/screens/driving/hud_parts.h"
#include "engine/animation/clip_player.h"
#include "game/player/hud/control_panel.h"
#include "game/player/hud/low_range_hint.h"

using namespace engine;

namespace content::driving {

void AddLowRangeHint(KOV_InteractManager& panel, Object& menu) {
  Object& lever = panel.LowGearButton->Owner();
  // Where the words of a car's trouble show, above the offers over the dial, where the driver's eyes are; upright,
  // where the offers show, which stand still while this asks for more speed.
  constexpr float kAboveOffers = 320.f;
  const Vec2 size{340, 44}, uprightSize{300, 40};
  Object& words = ui::ButtonFace(menu, "LowRangeHint", {ui::kBottom, {0, kAboveOffers}, size},
                                 {.text = "In LOW: tap LOW to go faster",
                                  .icon = ui::icon::kTerrain,
                                  .tone = ui::Tone::kGlass,
                                  .round = true,
                                  .textSize = 17});
  ui::Upright(words, {ui::kBottom, {0, upright::kOffers - ui::kGap / 2}, uprightSize});
  words.Get<Image>()->catches = Graphic::Catch::kNothing;
  words.SetActive(false);

  ClipPlayer& ping = Pulse(lever, 0.12f);
  ping.SetEnabled(false);
  auto& hint = menu.Add<LowRangeHint>();
  hint.input = panel.UserControl;
  hint.words = words;
  hint.ping = ping;
}

}  // namespace content::driving
