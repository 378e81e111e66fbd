/*
 * Builds the parkour level dialog and hands its pieces to a ParkourModeLevelSelect, the component
 * on the dialog's root that works the list. The grid, the info panel and the play button are laid
 * out here and then assigned to that component's fields. The menu and the dialog take turns: the
 * returned function hides one and shows the other, and the close button brings the menu back.
 */
#include "content/screens/garage/parkour_levels.h"

#include <fmt/format.h>

#include "content/kit/ui/widgets.h"
#include "content/maps/parkour/parkour_map.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/ui/scrolling.h"
#include "game/foundation/ui/selection_effects.h"
#include "game/missions/modes/parkour_level_select.h"

namespace content::screens {

using namespace engine;

namespace {

/// Narrow enough for an upright phone: four levels a line.
const Vec2 kCard{500, 520};
// The inside width of the card, used for the info panel's layout and as the width it opens to.
constexpr float kInner = 452;
const Vec2 kLevelButton{104, 100};
// Two rows of buttons, the gap between them and 8 to spare. The 100 repeats kLevelButton.y, which
// is not constexpr, so the two change together.
constexpr float kGridHeight = 2 * 100 + ui::kGap + 8;
constexpr float kInfoHeight = 84;

/// Children: 0 its face, 1 its caption, 2 its number, 3 the lock over it.
void AddLevelButton(Object& grid, int level) {
  Object& button = ui::ButtonFace(grid, fmt::format("ParkourLevel{}", level), ui::Sized(kLevelButton.x, kLevelButton.y),
                                  {.tone = ui::Tone::kNeutral});
  button.Add<Button>();
  ui::Shape(button, "Face", ui::Inside(6), ui::shape::Box(10), ui::colour::kWell);
  ui::Label(button, "Caption", {ui::kTop, {0, -10}, {90, 22}}, "LEVEL",
            {.size = ui::type::kBody - 6, .colour = ui::colour::kMuted});
  ui::Label(button, "Number", {ui::kCentre, {0, -10}, {90, 56}}, "00",
            {.size = ui::type::kDisplay, .font = Font::kBlack});
  // Added last, to be child 3 and cover the rest. It is left showing, so each level starts out
  // locked.
  Object& lock = ui::Shape(button, "Lock", ui::Inside(), ui::shape::Box(14), ui::colour::kScrim).Owner();
  ui::Picture(lock, "Icon", {ui::kBottomRight, {-10, 10}, {28, 28}}, ui::icon::kLock, ui::colour::kMuted);
}

}  // namespace

std::function<void()> AddParkourLevels(Scene& scene, Object& menu) {
  // A root object of its own, one order above the menus, so hiding the menu does not hide the
  // dialog with it.
  Object& screen = ui::SafeArea(ui::Screen(scene.Add("ParkourLevelsScreen"), ui::order::kMenus + 1));
  ui::DialogParts dialog = ui::Dialog(screen, "ParkourLevels", "PARKOUR", kCard);
  // Upright, below the wallet.
  ui::Upright(dialog.card, {ui::kBottom, {0, 3 * ui::kMargin}, kCard});
  ui::CloseButton(dialog).clicked.Bind([menu = Ref<Object>(menu)] { menu->SetActive(true); });
  auto& list = dialog.root.Add<ParkourModeLevelSelect>();

  ScrollView& scroll =
      ui::ScrollList(dialog.body, "Levels", {ui::kAlongTop, {}, {0, kGridHeight}}, Layout::Flow::kGrid);
  // The buttons go into the scroll view's content, not the view itself, and the component gets
  // that same object as _content.
  Object& grid = scroll.content->Owner();
  for (int level = 0; level < parkour::kLevels; ++level) AddLevelButton(grid, level);
  list._content = grid;
  list._scaleEffect = grid.Add<ScaleEffectControl>();
  list._scollFocus = scroll.Owner().Add<ScrollViewFocus>();
  list._scollFocus->scrollRect = scroll;

  // Above the play button, it opens from its middle; its text is laid out at the full width and uncovered as it
  // grows.
  Object& info = ui::Panel(dialog.body, "_levelInfoTr", {ui::kBottom, {0, 64 + ui::kGap}, {kInner, kInfoHeight}},
                           ui::colour::kCard, 12);
  // Clips the text, which keeps its full 420 by 72 however narrow the panel is.
  info.Add<Mask>();
  ui::Label(info, "Text", {ui::kCentre, {}, {kInner - 32, kInfoHeight - 12}}, "",
            {.size = ui::type::kBody - 2, .align = ui::kAlignTopLeft, .wraps = true});
  info.SetActive(false);
  list._levelInfoTr = info.Get<Widget>();
  list.infoOpenWidth = kInner;
  list.infoHeight = kInfoHeight;

  Button& play = ui::Button(dialog.body, "_PlayButton", {ui::kBottom, {}, {300, 64}},
                            {.text = "PLAY", .icon = ui::icon::kPlay, .tone = ui::Tone::kPrimary});
  // The click opens the scene and passes no level along.
  play.clicked.Bind([] { Loading::Open(scene_name::kParkourMap); });
  list._PlayButton = play;
  // Shows dialog.root, not the screen, as that is the object carrying the list component.
  return [menu = Ref<Object>(menu), levels = Ref<Object>(dialog.root)] {
    menu->SetActive(false);
    levels->SetActive(true);
  };
}

}  // namespace content::screens
