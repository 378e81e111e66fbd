/*
 * Builds the two scenes that fill a wait: the intro splash and the loading screen. Each lays a
 * moving road picture under its text, then hands the parts that change to a component, `intro` or
 * `Loading`, which works on them after the build. The timed effects are animation clips that find
 * their targets by object name, so a renamed object must be renamed in its clip too.
 */
#include "content/screens/waiting_screens.h"

#include "content/kit/sound/radio_tracks.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/art/illustrations.h"
#include "content/screens/art/machines.h"
#include "content/screens/art/road_movie.h"
#include "content/screens/common/motion.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"

using namespace engine;

namespace content::screens {
namespace {

// The footer draws from the array's own size, so tips can be added or removed here alone.
constexpr std::array kTips{
    "Steep or rocky? Switch to all-wheel drive and low gear before you start the climb.",
    "Stuck in the mud? Hook the winch to something solid and let it pull.",
    "Deep water stalls the engine. Look for the ford.",
    "Carry a spare can of fuel and a repair kit: help is a long way off.",
    "Answer the phone. Missions pay in gold, tokens and respect.",
};

void AddLogo(Object& parent) {
  Object& logo = ui::Group(parent, "Logo", {{{0.5f, 0.76f}, {0.5f, 0.76f}}, {}, {800, 190}});
  Text& name = ui::Title(logo, "Name", {ui::kCentre, {0, 24}, {800, 150}}, "QUORRIN", 136);
  TextStyle style = name.Style();
  style.shadow = {0, -7};
  style.shadowColour = Rgb(0x2A1A2E, 0.6f);
  name.SetStyle(style);

  Text& line = ui::Label(logo, "Line", {ui::kBottom, {0, 6}, {800, 36}}, "OFF-ROAD  ·  HAUL  ·  BUILD",
                         {.size = 25, .font = Font::kBlack});
  style = line.Style();
  style.letterSpacing = 0.26f;
  line.SetStyle(style);
  // The group carries the alpha that the fade below drives; the line appears from 1.7 to 2.6
  // seconds, after the name has popped in.
  line.Owner().Add<WidgetGroup>();
  Fade(Play(logo, "Reveal", 3.f).Scale("Name", Pop(1.f)), "Line", {{1.7f, 0.f}, {2.6f, 1.f}});
}

/// Lines that come and go, one after the other, while the splash lasts.
void AddWelcome(Object& splash) {
  constexpr std::array kLines{"Eight vehicles. One wild valley.", "Where the road ends, the work begins."};
  constexpr float kFirst = 2.8f, kEach = 4.f, kBlend = 0.6f;
  Object& welcome = ui::Group(splash, "Welcome", {ui::kBottom, {0, 44}, {900, 44}});
  // With two lines the clip lasts 2.8 + 2 × 4 = 10.8 seconds.
  AnimationClip& clip = Play(welcome, "Lines", kFirst + kEach * kLines.size());
  for (size_t i = 0; i < kLines.size(); ++i) {
    const std::string name = fmt::format("Line{}", i);
    // Starts clear, as the line's first key comes only at its own start and it would otherwise
    // show before its turn.
    ui::Label(welcome, name, ui::Inside(), kLines[i], {.size = ui::type::kHeading}).Owner().Add<WidgetGroup>().alpha =
        0.f;
    const float start = kFirst + kEach * float(i);
    // The first line fades in from 2.8 to 3.4 and out from 6.2 to 6.8, just when the second
    // begins, so the two never overlap.
    Fade(clip, name, {{start, 0.f}, {start + kBlend, 1.f}, {start + kEach - kBlend, 1.f}, {start + kEach, 0.f}});
  }
}

// Call it after the rest of the screen is built, so that the curtain lies over everything.
void AddFadeFromBlack(Object& screen, float seconds) {
  Object& curtain = ui::Shape(screen, "Curtain", ui::Inside(), nullptr, kBlack).Owner();
  curtain.Add<WidgetGroup>();
  Fade(Play(curtain, "Lift", seconds), "", {{0.f, 1.f}, {seconds, 0.f}});
}

// Read once while the footer is built, so `loaded_scene` must be set before the loading screen is
// made. The hub gets a name of its own; other scenes show theirs in capitals.
std::string Destination() {
  if (Loading::loaded_scene == scene_name::kHub) return "THE WORKSHOP";
  std::string name = Loading::loaded_scene;
  // The character goes in as unsigned because toupper is undefined for negative values, which a
  // plain char can hold.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return name;
}

void AddLoadingFooter(Object& screen) {
  ui::Shape(screen, "Shade", {ui::kAlongBottom, {}, {0, 170}}, ui::shape::Fade(), ui::colour::kScrim);
  Object& footer =
      ui::Group(ui::SafeArea(screen), "Footer", {ui::kAlongBottom, {0, ui::kMargin}, {-4 * ui::kMargin, 88}});
  ui::Title(footer, "Destination", {ui::kTopLeft, {}, {800, 54}}, Destination(), 46, ui::kAlignLeft);
  ui::Label(footer, "Tip", {ui::kBottomLeft, {}, {940, 32}}, kTips[Dice().Range(0, int(kTips.size()))],
            {21, ui::colour::kText.WithAlpha(0.85f), Font::kMedium, ui::kAlignLeft});
  // The text ends 84 from the right: 68 for the spinner and a gap of 16.
  ui::Label(footer, "Loading", {ui::kRight, {-84, 0}, {140, 32}}, "LOADING",
            {ui::type::kBody, ui::colour::kAmber, Font::kBlack, ui::kAlignRight});
  Object& spinner = ui::Group(footer, "Spinner", {ui::kRight, {}, {68, 68}});
  ui::Shape(spinner, "Disc", ui::Inside(), ui::shape::Disc(), ui::colour::kAmber);
  // 62 is the disc's 68 less the inset of 3 on both sides, so the wheel is painted at the size it
  // is shown.
  const SpritePtr wheel = ui::Painted({62, 62}, [](ui::Painter& p) {
    p.At({31, 31}, 1.f, [&] { art::Wheel(p, art::mood::kNoon); });
  });
  Spin(ui::Picture(spinner, "Wheel", ui::Inside(3), wheel).Owner(), 200);
}

}  // namespace

SceneBuild BuildIntro(Scene& scene) {
  Object& splash = ui::Screen(scene.Add("Splash"), ui::order::kCover);
  AddLogo(art::AddRoadMovie(splash, "Backdrop", art::mood::kSunset));
  AddWelcome(splash);
  // Hidden at first, since it stands in the same strip at the bottom as the welcome lines.
  Object& loading = ui::Group(splash, "LoadingPanel", ui::Place{ui::kBottom, {0, 40}, {520, 60}}.Hidden());
  ui::Label(loading, "Caption", {ui::kAlongTop, {}, {0, 30}}, "Opening the workshop…");
  splash.Add<intro>().LadingBar = ui::Bar(loading, "LadingBar", {ui::kAlongBottom, {}, {0, 20}});
  AddFadeFromBlack(splash, 1.f);

  SoundSource& music = splash.Add<SoundSource>();
  music.clip = sound::RadioTrack(0);
  music.volume = 0.5f;
  music.playOnEnable = true;
  // Nothing is awaited, but this makes the function the coroutine that SceneBuild calls for.
  co_return;
}

SceneBuild BuildLoadingScreen(Scene& scene) {
  Object& screen = ui::Screen(scene.Add("Loading Screen"), ui::order::kCover);
  Loading& loading = screen.Add<Loading>();
  loading.animatedBg = art::AddRoadMovie(screen, "animatedBg", art::mood::kMorning);
  // Both backgrounds start inactive, so neither shows until one is chosen.
  loading.animatedBg->SetActive(false);
  loading.staticBg = ui::Group(screen, "staticBg", ui::Inside().Hidden());
  // Each postcard is hidden inside a hidden group: to show one, both it and the group must be
  // switched on.
  for (int i = 0; i < art::kPostcards; ++i) {
    ui::Shape(*loading.staticBg, fmt::format("Postcard{}", i), ui::Inside().Hidden(), art::Postcard(i)).fit =
        Image::Fit::kCover;
  }
  AddLoadingFooter(screen);
  co_return;
}

}  // namespace content::screens
