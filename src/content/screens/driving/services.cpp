/*
 * Builds the parts of the driving HUD that serve the car and its driver: the fuel and repair
 * buttons, the trouble hints and the radio. Each function makes its objects under the parent it is
 * given, then joins them to the game's components through fields and click bindings.
 * AddSupplyButtons has to run before AddDriveTroubleHints, which takes the repair button it
 * returns and hands that button's ping frame to the hints. What is built here gets two places, one
 * for a wide screen and one, through ui::Upright, for an upright one.
 */
#include "content/kit/sound/radio_tracks.h"
#include "content/screens/driving/hud_parts.h"
#include "content/screens/record_sleeves.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/device.h"
#include "game/player/hud/engine_off_hint.h"
#include "game/player/hud/radio.h"
#include "game/player/hud/service_buttons.h"
#include "game/vehicles/framework/rig/car_controller_input.h"

using namespace engine;

namespace content::driving {
namespace {

const Vec2 kSupplySize{124, 58};

// Places count leftwards from the right margin, a button's width and a gap of 8 apart: place 0
// lies at -kMargin, place 1 at -kMargin - 132.
float FromRight(int fromRight) { return -ui::kMargin - float(fromRight) * (kSupplySize.x + 8); }

ui::Place SupplyPlace(int fromRight) { return {ui::kTopRight, {FromRight(fromRight), -kBelowTools}, kSupplySize}; }

// Adds the upright place, as far from the right as the wide one but on its own line, and returns
// the face so that the call can wrap the one that makes the button.
Object& Supply(Object& face, int fromRight) {
  return ui::Upright(face, {ui::kTopRight, {FromRight(fromRight), -upright::kSuppliesLine}, kSupplySize});
}

/// `lift` leaves room for a gauge below the count.
void Dress(SupplyButton& supply, Object& face, const SpritePtr& picture, float lift) {
  // Starts hidden. AddDriveTroubleHints reads this field from the repair button, so it must be
  // filled by then.
  supply.PingImage =
      ui::Shape(face, "PingImage", ui::Inside(-3).Hidden(), ui::shape::Frame(17, 4), ui::colour::kRed).Owner();
  Pulse(*supply.PingImage, 0.08f);
  const ui::Place left{ui::kLeft, {8, 0}, {44, 44}};
  // Both pictures take the same 44 by 44 spot, the Disabled one fainter, so changing one for the
  // other moves nothing.
  supply.Enabled = ui::Picture(face, "Enabled", left, picture).Owner();
  supply.Disabled = ui::Picture(face, "Disabled", left, picture, kWhite.WithAlpha(0.55f)).Owner();
  // A child of Disabled, so that the plus sign shows and hides along with it.
  Object& badge =
      ui::Shape(*supply.Disabled, "Buy", {ui::kBottomRight, {4, -2}, {22, 22}}, ui::shape::Disc(), ui::colour::kGreen)
          .Owner();
  ui::Picture(badge, "Plus", ui::Inside(2), ui::icon::kAdd);
  supply.text = ui::Label(face, "text", {ui::kRight, {-10, lift}, {58, 28}}, "0", {.font = Font::kBlack});
  supply.Lock = ui::Shape(face, "Lock", ui::Inside().Hidden(), ui::shape::Box(ui::kRadius), ui::colour::kScrim);
}

// Moves "Tray" from `fromX` to `toX` and switches it on or off on the way. An end of exactly 0
// means that the tray comes in, so it is shown at time 0, before it moves; with any other end it
// leaves, and is hidden only at 0.25 s, once it has gone.
SharedClip Slide(const char* name, float fromX, float toX) {
  constexpr float kSeconds = 0.25f;
  auto clip = std::make_shared<AnimationClip>(name, kSeconds);
  clip->Position("Tray", Keys({{0.f, {fromX, 0, 0}}, {kSeconds, {toX, 0, 0}}}));
  // Out of sight it must not show in the margin beside a notch either.
  clip->Call(toX == 0.f ? 0.f : kSeconds,
             [shown = toX == 0.f](Object& radio, const ClipEvent&) { radio.Child(0).SetActive(shown); });
  return clip;
}

}  // namespace

KOV_RepairButton& AddSupplyButtons(Object& hud) {
  const ui::ButtonLook glass{.tone = ui::Tone::kGlass, .sound = ui::kSilent};
  Object& can = Supply(ui::Button(hud, "Refuel", SupplyPlace(0), glass).Owner(), 0);
  auto& fuel = can.Add<KOV_FuelManager>();
  // Lifted by 9, the count's 28 high label covers 24 to 52 of the button's 58, which clears the
  // bar below it at 9 to 21.
  Dress(fuel, can, ui::picture::FuelCan(), 9);
  fuel._fuelBar = ui::Bar(can, "_fuelBar", {ui::kBottomRight, {-10, 9}, {58, 12}});
  fuel.timeBarImageColors = {ui::colour::kRed, Rgb(0x8FD14F)};

  auto& repair = ui::Button<KOV_RepairButton>(hud, "RestoreCarBtn", SupplyPlace(1), glass);
  Supply(repair.Owner(), 1);
  Dress(repair, repair.Owner(), ui::picture::RepairKit(), 0);
  return repair;
}

void AddDriveTroubleHints(Object& menu, KOV_RepairButton& repair, Qz::CarControllerInput& input) {
  // Above the offers over the dial, where the driver's eyes are.
  constexpr float kAboveOffers = 320.f, kUprightAboveOffers = upright::kOffers + 2 * (60 + ui::kGap);
  // Makes one hidden line of words. Both hints get the same place, so they would cover each other
  // if shown together.
  const auto words = [&](std::string name, std::string text, SpritePtr icon) -> Object& {
    const Vec2 size{430, 48};
    Object& face = ui::ButtonFace(
        menu, std::move(name), {ui::kBottom, {0, kAboveOffers}, size},
        {.text = std::move(text), .icon = std::move(icon), .tone = ui::Tone::kGlass, .round = true, .textSize = 19});
    ui::Upright(face, {ui::kBottom, {0, kUprightAboveOffers}, size});
    // Touches pass through the words to whatever lies under them.
    face.Get<Image>()->catches = Graphic::Catch::kNothing;
    face.SetActive(false);
    return face;
  };
  auto& hint = menu.Add<DriveTroubleHint>();
  hint.input = input;
  hint.overturned = words("OverturnedHint",
                          ThisDevice().isPhone ? "Turned over: the round arrow rights it" : "Turned over: R rights it",
                          ui::icon::kReplay);
  hint.damaged = words("EngineDamageHint", "Engine damaged: the toolbox repairs it", ui::icon::kWarning);
  hint.ping = repair.PingImage;
}

void AddRadio(Object& hud, Button& opener) {
  const Vec2 size{2 * kSupplySize.x + 8, 72};
  // The tray rests one margin from the edge, so its width of 256 and one margin would just take it
  // out; the second margin is to spare.
  const float away = size.x + 2 * ui::kMargin;
  const Anchor corner{{1, 1}, {1, 1}, {0.5f, 0.5f}};
  // The anchor is the top right corner but the pivot is the middle, so half the size is taken off
  // to bring the right edge to the margin.
  const Vec2 centre = Vec2{-ui::kMargin, -kBelowTools - kSupplySize.y - ui::kGap} - size / 2.f;
  Object& root = ui::Group(hud, "Radio", {corner, centre, size});
  ui::Upright(root, {corner, Vec2{-ui::kMargin, -upright::kRadioLine} - size / 2.f, size});
  // It must stay the root's first child and keep this name: the clips move it as "Tray" and switch
  // it as Child(0).
  Object& tray = ui::Panel(root, "Tray", ui::Sized(size.x, size.y).Hidden(), ui::colour::kGlass);
  ClipPlayer& slides = root.Add<ClipPlayer>();
  slides.clips = {Slide("Radio Gelme", away, 0), Slide("Radio Gitme", 0, away)};
  slides.playOnEnable = false;

  SoundSource& speaker = root.Add<SoundSource>();
  speaker.loop = true;
  speaker.volume = 0.55f;
  auto& radio = root.Add<KOV_RadioManager>();
  radio.radioSource = speaker;
  // Both lists grow together, so that one index finds a track and its sleeve.
  for (int track = 0; track < sound::kRadioTrackCount; ++track) {
    radio.musics.push_back(sound::RadioTrack(track));
    radio.musicImages.push_back(RecordSleeve(track));
  }
  opener.clicked.Bind(radio, &KOV_RadioManager::RadioSetVisible);

  radio.musicImage = ui::Picture(tray, "musicImage", {ui::kLeft, {8, 0}, {56, 56}}, RecordSleeve(0));
  // The keys are 54 wide and 60 apart, at 72, 132 and 192, so the last ends at 246 of the tray's
  // 256.
  const auto key = [&](const char* name, float x, SpritePtr icon, ui::Tone tone) -> Button& {
    return ui::Button(tray, name, {ui::kLeft, {x, 0}, {54, 54}}, {.icon = std::move(icon), .tone = tone});
  };
  key("PreviousTrack", 72, ui::icon::kLeft, ui::Tone::kNeutral).clicked.Bind(radio, &KOV_RadioManager::ChangeMusic, -1);
  key("NextTrack", 192, ui::icon::kRight, ui::Tone::kNeutral).clicked.Bind(radio, &KOV_RadioManager::ChangeMusic, 1);
  // Made without an icon, since the two pictures below take its place. Play shows at first and
  // Pause is hidden.
  Button& play = key("PlayRadio", 132, nullptr, ui::Tone::kPrimary);
  play.clicked.Bind(radio, &KOV_RadioManager::RadioPlayToggle);
  const ui::Place face{ui::kCentre, {0, 2}, {34, 34}};
  radio.Play = ui::Picture(play.Owner(), "RadioPlay", face, ui::icon::kPlay, ui::colour::kInk).Owner();
  radio.Pause = ui::Picture(play.Owner(), "RadioPause", face.Hidden(), ui::icon::kPause, ui::colour::kInk).Owner();
}

}  // namespace content::driving
