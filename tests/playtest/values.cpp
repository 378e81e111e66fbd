#include "playtest/values.h"

#include <fmt/format.h>

#include <optional>
#include <set>

#include "content/kit/ui/theme.h"
#include "engine/audio/sound_source.h"
#include "engine/core/text.h"
#include "engine/net/net_view.h"
#include "engine/physics/wheel.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/slider.h"
#include "engine/ui/system/interface.h"
#include "engine/ui/text.h"
#include "game/customisation/changable_wheel.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/player/on_foot/character.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/world/day_night.h"
#include "game/world/indicators.h"
#include "game/world/world_signs.h"
#include "playtest/player.h"
#include "playtest/sight.h"
#include "playtest/targets.h"

using namespace engine;

namespace playtest {
namespace {

using Lines = std::vector<std::string>;

constexpr double kFloatTolerance = 0.001;

enum Operator { kEqual, kUnequal, kLess, kAtMost, kGreater, kAtLeast, kContains, kLacks };
const std::initializer_list<std::string_view> kOperators = {"==", "!=", "<", "<=", ">", ">=", "contains", "lacks"};

std::map<std::string, Value>& Memory() {
  static std::map<std::string, Value> memory;
  return memory;
}

Value Preference(const std::string& key) {
  const PreferenceMap& values = PreferenceStore::Get().Values();
  const auto found = values.find(key);
  return found == values.end() ? Value{} : std::visit([](const auto& value) { return Value{value}; }, found->second);
}

template <class T>
Ref<T> AtOrBelow(const Object& object) {
  const Ref<T> shown = object.GetBelow<T>();
  return shown ? shown : object.GetBelow<T>(Include::kInactiveToo);
}

Value TextOf(const Object& object) {
  if (const Text* text = AtOrBelow<Text>(object)) return text->PlainValue();
  throw Failure("expected a text at " + object.Path() + ", found none");
}

Value ParticlesOf(const Object& object) {
  int count = 0;
  for (const Ref<ParticleSystem>& system : object.GetAllBelow<ParticleSystem>()) count += system->ParticleCount();
  return count;
}

/// Whether some camera draws the first renderer at or below: running, not forced off, in view and within its own and
/// its layer's reach. It needs no picture.
Value DrawnOf(const Object& object) {
  if (const Renderer* renderer = AtOrBelow<Renderer>(object)) return renderer->IsVisible() ? "true" : "false";
  throw Failure("expected a renderer at " + object.Path() + ", found none");
}

Value FillOf(const Object& object) {
  if (const Slider* slider = object.Get<Slider>()) return slider->Value();
  if (const Image* image = AtOrBelow<Image>(object)) return image->Fill();
  throw Failure("expected an image or a slider at " + object.Path() + ", found none");
}

const SoundSource& SourceOf(const Object& object) {
  if (const SoundSource* source = AtOrBelow<SoundSource>(object)) return *source;
  throw Failure("expected a sound source at " + object.Path() + ", found none");
}

Value PlayingOf(const Object& object) {
  const SoundSource& source = SourceOf(object);
  return source.IsPlaying() && source.clip ? Value{source.clip->Name()} : Value{};
}

Value ViewSizeOf(const Object& object) {
  if (const Camera* camera = object.Get<Camera>())
    return camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
  throw Failure("expected a camera at " + object.Path() + ", found none");
}

void ListTree(const Object& object, const std::string& indent, Lines& lines) {
  for (const Object* child : object.Children()) {
    lines.push_back(indent + child->Name() + (child->IsActiveSelf() ? "" : " (hidden)"));
    ListTree(*child, indent + "  ", lines);
  }
}

Value TreeOf(const Object& object) {
  Lines lines;
  ListTree(object, "", lines);
  return lines;
}

Value AllTexts() {
  Lines lines;
  for (const Text* text : VisibleTexts()) lines.push_back(text->PlainValue());
  return lines;
}

Value AllComponents() {
  std::set<std::string> types;
  for (const Component* component : FindAll<Component>(Include::kInactiveToo)) types.insert(ShortTypeName(*component));
  return Lines(types.begin(), types.end());
}

Value AllPreferences() {
  Lines lines;
  for (const auto& [key, value] : PreferenceStore::Get().Values())
    lines.push_back(key + " " + ToString(Preference(key)));
  return lines;
}

bool IsOnScreenCanvas(const Object& object) {
  const Canvas* canvas = object.GetAbove<Canvas>();
  return canvas && !canvas->IsInWorld();
}

/// Every visible text of the screen canvases with its smallest letter in screen pixels, smallest first.
std::vector<std::pair<float, const Object*>> TextSizes() {
  std::vector<std::pair<float, const Object*>> sizes;
  for (const Text* text : VisibleTexts()) {
    const Widget& frame = *text->Owner().Get<Widget>();
    if (!IsOnScreenCanvas(text->Owner()) || frame.Size().y <= 0.f || text->SmallestSize() <= 0.f) continue;
    sizes.emplace_back(text->SmallestSize() * frame.ScreenRect().Size().y / frame.Size().y, &text->Owner());
  }
  std::ranges::sort(sizes, {}, &std::pair<float, const Object*>::first);
  return sizes;
}

/// Every visible control of the screen canvases with the shorter side of what a finger can hit, its touch margin
/// included, in screen pixels, smallest first.
std::vector<std::pair<float, const Object*>> ControlSizes() {
  std::vector<std::pair<float, const Object*>> sizes;
  for (const Object* control : VisibleControls()) {
    if (!IsOnScreenCanvas(*control)) continue;
    const Widget& frame = *control->Get<Widget>();
    const Vec2 size = frame.ScreenRect().Size();
    const Graphic* face = control->Get<Graphic>();
    const float margin = face && frame.Size().y > 0.f ? face->touchMargin * size.y / frame.Size().y : 0.f;
    sizes.emplace_back(std::min(size.x, size.y) + 2 * margin, control);
  }
  std::ranges::sort(sizes, {}, &std::pair<float, const Object*>::first);
  return sizes;
}

Value Smallest(const std::vector<std::pair<float, const Object*>>& sizes) {
  return sizes.empty() ? Value{} : Value{sizes.front().first};
}

/// The smallest letter shown at or below the object, in screen pixels, or none.
Value SmallestTextIn(const Object& object) {
  for (const auto& [pixels, text] : TextSizes()) {
    if (text->IsWithin(object)) return pixels;
  }
  return {};
}

Value Listed(const std::vector<std::pair<float, const Object*>>& sizes) {
  Lines lines;
  for (const auto& [pixels, object] : sizes) lines.push_back(ToText(pixels) + " " + object->Path());
  return lines;
}

/// A box that reaches over this share of the screen both ways is a backdrop, such as a scrim or a pad, not a piece.
constexpr float kBackdropShare = 0.9f;
/// Boxes that share less than this many pixels either way merely touch.
constexpr float kTouching = 0.5f;

bool IsBackdrop(const Rect& box) {
  const Vec2 screen(ThisDevice().screen);
  return box.Size().x >= kBackdropShare * screen.x && box.Size().y >= kBackdropShare * screen.y;
}

/// A picture that lets fingers through from one edge of the screen to the other, such as the shade that lettering
/// reads against: a backdrop too, however narrow.
bool IsShade(const Graphic& graphic, const Rect& shown) {
  const Image* image = dynamic_cast<const Image*>(&graphic);
  if (!image || image->catches != Image::Catch::kNothing) return false;
  const Vec2 screen(ThisDevice().screen);
  return shown.Size().x >= screen.x - kTouching || shown.Size().y >= screen.y - kTouching;
}

/// What a drawn part belongs to: its outermost holder that is still smaller than the screen, such as a whole button
/// with its icon and label, or a row with its buttons.
const Object& ThingOf(const Object& part) {
  const Object* thing = &part;
  for (const Object* above = part.Parent(); above; above = above->Parent()) {
    const Widget* widget = above->Get<Widget>();
    if (!widget || above->Get<Canvas>() || IsBackdrop(widget->ScreenRect())) break;
    thing = above;
  }
  return *thing;
}

/// The part of a box that the masks above it leave to be seen. A mask turned aslant is left out.
Rect Unmasked(Rect box, std::span<const HalfPlane> clip) {
  constexpr float kAslant = 1e-4f;
  for (const HalfPlane& side : clip) {
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(side.normal[1 - axis]) > kAslant || side.normal[axis] == 0.f) continue;
      const float edge = side.offset / side.normal[axis];
      if (side.normal[axis] > 0.f) {
        box.min[axis] = std::max(box.min[axis], edge);
      } else {
        box.max[axis] = std::min(box.max[axis], edge);
      }
    }
  }
  return box;
}

struct Piece {
  Rect box;  ///< On the screen, in pixels.
  const Object* thing;
  bool beyond;   ///< Some of it lies past the screen's edge.
  size_t drawn;  ///< Its place among every graphic showing, from the back to the front.
};

/// Every drawn graphic of the screen canvases from the HUD up, with the thing that it is a part of. The markers that
/// follow the world, below the HUD, are left out, and so are backdrops. What a mask hides is not on the screen.
std::vector<Piece> Pieces() {
  std::vector<Piece> pieces;
  const Rect screen{{0, 0}, Vec2(ThisDevice().screen)};
  size_t drawn = 0;
  Interface::Get().VisitGraphics([&](const PlacedGraphic& placed) {
    const Graphic& graphic = *placed.graphic;
    ++drawn;
    const Canvas* canvas = graphic.Owner().GetAbove<Canvas>();
    if (!canvas || canvas->IsInWorld() || canvas->order < content::ui::order::kHud) return;
    if (placed.tint.a * graphic.alpha * graphic.colour.a <= 0.f || !placed.IsUnclipped()) return;
    if (const Text* text = dynamic_cast<const Text*>(&graphic); text && text->Value().empty()) return;
    const Rect box = Unmasked(placed.CanvasBox(), placed.clip);
    const Rect shown{glm::max(box.min, screen.min), glm::min(box.max, screen.max)};
    if (shown.Size().x <= kTouching || shown.Size().y <= kTouching || IsBackdrop(shown)) return;
    if (IsShade(graphic, shown)) return;
    const Vec2 past = glm::max(screen.min - box.min, box.max - screen.max);
    pieces.push_back({shown, &ThingOf(graphic.Owner()), std::max(past.x, past.y) > kTouching, drawn});
  });
  return pieces;
}

/// Each pair of things on the screen that lie over each other, as "A & B" by their paths, or none.
Value Overlaps() {
  const std::vector<Piece> pieces = Pieces();
  std::set<std::string> pairs;
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece &a = pieces[i], &b = pieces[j];
      const Vec2 shared = glm::min(a.box.max, b.box.max) - glm::max(a.box.min, b.box.min);
      if (a.thing == b.thing || shared.x <= kTouching || shared.y <= kTouching) continue;
      std::string one = a.thing->Path(), other = b.thing->Path();
      if (other < one) std::swap(one, other);
      pairs.insert(one + " & " + other);
    }
  }
  return pairs.empty() ? Value{} : Value{Lines(pairs.begin(), pairs.end())};
}

/// The pairs of `overlaps` that have a thing at or below `object`, leaving out what spans the screen from edge to edge
/// (the shades that lettering reads against).
Value OverlapsOf(const Object& object) {
  const Vec2 screen(ThisDevice().screen);
  const auto spans = [&](const Piece& piece) {
    return piece.box.Size().x >= screen.x - kTouching || piece.box.Size().y >= screen.y - kTouching;
  };
  const auto within = [&](const Piece& piece) { return piece.thing == &object || piece.thing->IsWithin(object); };
  const std::vector<Piece> pieces = Pieces();
  std::set<std::string> pairs;
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece &a = pieces[i], &b = pieces[j];
      if (a.thing == b.thing || spans(a) || spans(b) || (!within(a) && !within(b))) continue;
      const Vec2 shared = glm::min(a.box.max, b.box.max) - glm::max(a.box.min, b.box.min);
      if (shared.x <= kTouching || shared.y <= kTouching) continue;
      std::string one = a.thing->Path(), other = b.thing->Path();
      if (other < one) std::swap(one, other);
      pairs.insert(one + " & " + other);
    }
  }
  return pairs.empty() ? Value{} : Value{Lines(pairs.begin(), pairs.end())};
}

/// Where the main camera shows what the object's drawn renderers take, in pixels: the corners of each mesh as it
/// stands, or of another renderer's box in the world. Nothing when none is drawn or some of it is behind the camera.
std::optional<Rect> ScreenBoxOf(const Object& object) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  Rect box{Vec2{1e30f}, Vec2{-1e30f}};
  bool behind = false;
  const auto show = [&](const Bounds& bounds, const Mat4& toWorld) {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z};
      const Vec3 shown = camera->WorldToScreen(Vec3(toWorld * Vec4(point, 1.f)));
      behind = behind || shown.z <= 0.f;
      box = {glm::min(box.min, Vec2(shown)), glm::max(box.max, Vec2(shown))};
    }
  };
  for (const Ref<Renderer>& renderer : object.GetAllBelow<Renderer>()) {
    if (!renderer->IsVisible()) continue;
    const auto* meshes = dynamic_cast<const MeshRenderer*>(renderer.Get());
    if (meshes && meshes->mesh) {
      show(meshes->mesh->LocalBounds(), renderer->Owner().LocalToWorld());
    } else {
      show(renderer->WorldBounds(), Mat4{1.f});
    }
  }
  if (behind || box.min.x > box.max.x) return std::nullopt;
  return box;
}

/// The share of the box on the screen around what is drawn of the object that lies on the screen: 1 when it is seen
/// whole, less when it reaches past an edge; 0 when nothing of it is drawn or some of it is behind the camera.
Value InViewOf(const Object& object) {
  const std::optional<Rect> box = ScreenBoxOf(object);
  const Ref<Camera> camera = Camera::Main();
  if (!box || !camera) return 0.f;
  const Vec2 seen = glm::max(glm::min(box->max, camera->ScreenSize()) - glm::max(box->min, Vec2{0.f}), Vec2{0.f});
  const Vec2 whole = box->Size();
  return whole.x > 0.f && whole.y > 0.f ? seen.x * seen.y / (whole.x * whole.y) : 0.f;
}

/// How opaque it looks: the product of the widget groups at and above it.
Value AlphaOf(const Object& object) {
  float alpha = 1.f;
  for (const Object* at = &object; at; at = at->Parent()) {
    if (const WidgetGroup* group = at->Get<WidgetGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

/// The things on the screen from the HUD up that lie over what is drawn of the object, one path a line, or none: a
/// marker that the HUD hides shows what hides it, and a car in a menu what lies over it.
Value CoveringOf(const Object& object) {
  std::vector<Rect> own;
  Interface::Get().VisitGraphics([&](const PlacedGraphic& placed) {
    const Graphic& graphic = *placed.graphic;
    if (!graphic.Owner().IsWithin(object) || placed.tint.a * graphic.alpha * graphic.colour.a <= 0.f) return;
    if (const Text* text = dynamic_cast<const Text*>(&graphic); text && text->Value().empty()) return;
    own.push_back(placed.CanvasBox());
  });
  // Something of the world is seen where its renderers are.
  if (own.empty()) {
    if (const std::optional<Rect> box = ScreenBoxOf(object)) own.push_back(*box);
  }
  std::set<std::string> covering;
  for (const Piece& piece : Pieces()) {
    if (piece.thing->IsWithin(object)) continue;
    for (const Rect& box : own) {
      const Vec2 shared = glm::min(box.max, piece.box.max) - glm::max(box.min, piece.box.min);
      if (shared.x > kTouching && shared.y > kTouching) covering.insert(piece.thing->Path());
    }
  }
  return covering.empty() ? Value{} : Value{Lines(covering.begin(), covering.end())};
}

/// The things on the screen from the HUD up that are drawn in front of the object and lie over what is drawn of it,
/// one path a line, or none: what hides part of a dialog that should stand in front of everything.
Value OverOf(const Object& object) {
  struct Own {
    Rect box;
    size_t drawn;
  };
  std::vector<Own> own;
  size_t drawn = 0;
  Interface::Get().VisitGraphics([&](const PlacedGraphic& placed) {
    const Graphic& graphic = *placed.graphic;
    ++drawn;
    if (!graphic.Owner().IsWithin(object) || placed.tint.a * graphic.alpha * graphic.colour.a <= 0.f) return;
    if (const Text* text = dynamic_cast<const Text*>(&graphic); text && text->Value().empty()) return;
    // A dialog's scrim dims the whole screen behind its card: what the game keeps in front of the scrim, such as the
    // wallet, hides nothing of the dialog.
    const Rect box = placed.CanvasBox();
    if (IsBackdrop(box) || IsShade(graphic, box)) return;
    own.push_back({box, drawn});
  });
  std::set<std::string> over;
  for (const Piece& piece : Pieces()) {
    if (piece.thing->IsWithin(object)) continue;
    for (const Own& part : own) {
      const Vec2 shared = glm::min(part.box.max, piece.box.max) - glm::max(part.box.min, piece.box.min);
      if (piece.drawn > part.drawn && shared.x > kTouching && shared.y > kTouching) over.insert(piece.thing->Path());
    }
  }
  return over.empty() ? Value{} : Value{Lines(over.begin(), over.end())};
}

/// Each thing on the screen that reaches past its edge, so that the player sees only some of it, by its path, or none.
Value Outside() {
  std::set<std::string> things;
  for (const Piece& piece : Pieces()) {
    if (piece.beyond) things.insert(piece.thing->Path());
  }
  return things.empty() ? Value{} : Value{Lines(things.begin(), things.end())};
}

/// The markers shown now that stand for a goal of the player's, but not for the one the arrow leads to: what each
/// stands for, by its path, or none.
Value MarkersElsewhere() {
  std::set<std::string> elsewhere;
  for (const Ref<IndicatorManagement::Indicator>& marker : FindAll<IndicatorManagement::Indicator>()) {
    if (marker->IsShown() && marker->Goal && !marker->LeadsTo()) elsewhere.insert(marker->Goal->Path());
  }
  return elsewhere.empty() ? Value{} : Value{Lines(elsewhere.begin(), elsewhere.end())};
}

/// The signs in the world that a shown marker lies over, by their paths, or none.
Value MarkersOnSigns() {
  std::set<std::string> signs;
  for (const Ref<IndicatorManagement::Indicator>& marker : FindAll<IndicatorManagement::Indicator>()) {
    if (!marker->IsShown()) continue;
    const Vec2 at(marker->Owner().Position());
    const Rect footprint = marker->Footprint();
    const Rect box{at + footprint.min, at + footprint.max};
    for (const WorldSign* sign : WorldSign::All()) {
      const std::optional<Rect> shown = sign->OnScreen();
      if (shown && box.min.x < shown->max.x && shown->min.x < box.max.x && box.min.y < shown->max.y &&
          shown->min.y < box.max.y)
        signs.insert(sign->Owner().Path());
    }
  }
  return signs.empty() ? Value{} : Value{Lines(signs.begin(), signs.end())};
}

/// The distance that the marker of the arrow's goal shows, in metres, or none when no such marker is shown.
Value GoalMarkerMetres() {
  for (const Ref<IndicatorManagement::Indicator>& marker : FindAll<IndicatorManagement::Indicator>()) {
    if (marker->IsShown() && marker->LeadsTo()) return marker->Distance();
  }
  return {};
}

/// The rim that a car's first wheel shows, by its number in the catalogue; -1 when it is none of them.
int RimShown(const Object& car) {
  const Ref<ChangableWheelParameters> wheel = car.GetBelow<ChangableWheelParameters>();
  if (!wheel || !wheel->wheelData || !wheel->Rims) return -1;
  const Ref<MeshRenderer> rim = wheel->Rims->Child(0).Get<MeshRenderer>();
  const auto& meshes = wheel->wheelData->rimMeshes;
  const auto found = rim ? std::ranges::find(meshes, rim->mesh) : meshes.end();
  return found == meshes.end() ? -1 : int(found - meshes.begin());
}

/// What stands for a player here: their character by its name label, "seated" while it sits in a car, and their car
/// by its name and the rim it shows.
std::string ObjectsOf(int player) {
  std::string seen;
  for (const Ref<NetView>& view : FindAll<NetView>()) {
    if (view->id.owner != player) continue;
    const Object& object = view->Owner();
    if (object.Get<CharCont>()) {
      const Ref<Object> label = object.FindChild("Overhead/Name");
      const Ref<Text> name = label ? label->Get<Text>() : nullptr;
      const bool seated = object.Parent() && object.Parent()->GetAbove<NetView>();
      seen += fmt::format(" | character {}{}", name ? name->PlainValue() : "", seated ? " seated" : "");
    } else if (object.Get<Qz::CarController>()) {
      std::string key = object.Name();
      if (key.ends_with(" (copy)")) key.resize(key.size() - std::string_view(" (copy)").size());
      seen += fmt::format(" | car {} rim {}", key, RimShown(object));
    }
  }
  return seen;
}

/// Each player of the room as this client sees them, by number, one a line: "3 Ada | character Ada seated | car Vh_2
/// rim 4", and " | ready" once they said they are; none outside a room.
Value RoomView() {
  if (!Net::InRoom()) return {};
  Lines lines;
  for (const NetPlayer& player : Net::Players()) {
    const bool ready = player.Property("PlayerIsReady").AsBool().value_or(false);
    lines.push_back(
        fmt::format("{} {}{}{}", player.number, player.nickname, ObjectsOf(player.number), ready ? " | ready" : ""));
  }
  return lines;
}

const std::map<std::string, Value (*)()> kOfTheGame = {
    {"smallest-text", []() -> Value { return Smallest(TextSizes()); }},
    {"text-sizes", []() -> Value { return Listed(TextSizes()); }},
    {"smallest-control", []() -> Value { return Smallest(ControlSizes()); }},
    {"control-sizes", []() -> Value { return Listed(ControlSizes()); }},
    {"overlaps", Overlaps},
    {"outside", Outside},
    {"scene", []() -> Value { return Scenes::Active().Name(); }},
    {"timescale", []() -> Value { return Time::Scale(); }},
    {"next-scene", []() -> Value { return Loading::loaded_scene; }},
    {"time", []() -> Value { return Time::RealNow(); }},
    {"hour", []() -> Value { return TheClock().CurrentTime; }},
    {"aim-target",
     []() -> Value {
       const MissionHelper_Arrow* arrow = MissionHelper_Arrow::instance;
       return arrow && arrow->target() ? Value{arrow->target()->Path()} : Value{};
     }},
    {"markers-elsewhere", MarkersElsewhere},
    {"goal-marker-metres", GoalMarkerMetres},
    {"markers-on-signs", MarkersOnSigns},
    {"texts", AllTexts},
    {"room", RoomView},
    {"components", AllComponents},
    {"prefs", AllPreferences},
    {"blocked-frames", []() -> Value { return BlockedFrames(); }},
    {"blocker", []() -> Value { return LastBlocker(); }},
    {"towed-blocked-frames", []() -> Value { return TowedFrames(); }},
};

/// Metres across the ground from the point the guidance arrow turns to, while it shows, to the object.
Value AimDistance(const Object& object) {
  const MissionHelper_Arrow* arrow = MissionHelper_Arrow::instance;
  if (!arrow || !arrow->target()) return {};
  const Vec3 aim = arrow->AimPoint(), at = object.Position();
  return glm::distance(Vec2{aim.x, aim.z}, Vec2{at.x, at.z});
}

/// The visible texts at or below the object, those side by side under one holder on one line, as a row of a table
/// reads: "Ada 01m:05s".
Value TextsIn(const Object& object) {
  Lines lines;
  const Object* holder = nullptr;
  for (const Text* text : VisibleTexts()) {
    if (!text->Owner().IsWithin(object)) continue;
    const Object* above = text->Owner().Parent().Get();
    if (above == holder && !lines.empty()) {
      lines.back() += " " + text->PlainValue();
    } else {
      lines.push_back(text->PlainValue());
    }
    holder = above;
  }
  return lines;
}

/// The car at or below the object, or else at or above it.
const Qz::CarController* CarAt(const Object& object) {
  Ref<Qz::CarController> car = object.GetAbove<Qz::CarController>();
  if (!car) car = object.GetBelow<Qz::CarController>();
  return car.Get();
}

/// The revolutions per minute of the engine of the car at or below the object, as its rev counter reads them.
Value RevsOf(const Object& object) {
  const Qz::CarController* car = CarAt(object);
  if (!car) return {};
  return car->EngineRPM();
}

/// The revolutions per minute of the car's powered wheels, averaged: whether the drive turns them.
Value WheelTurnsOf(const Object& object) {
  const Qz::CarController* car = CarAt(object);
  if (!car) return {};
  float sum = 0.f;
  int powered = 0;
  for (const Qz::WheelEntry& entry : car->_wheels) {
    if (!entry.power || !entry.wheel) continue;
    sum += entry.wheel->Rpm();
    ++powered;
  }
  return powered > 0 ? sum / float(powered) : 0.f;
}

/// The share of its engine's health left to the car at or above the object, from 0 to 1.
Value EngineHealthOf(const Object& object) {
  const Qz::CarController* car = CarAt(object);
  if (!car) return {};
  return car->EngineHealth();
}

const std::map<std::string, Value (*)(const Object&)> kOfAnObject = {
    {"text", TextOf},
    {"fill", FillOf},
    {"overlaps-with", OverlapsOf},
    {"smallest-text-in", SmallestTextIn},
    {"texts-in", TextsIn},
    {"view", ViewSizeOf},
    {"tree", TreeOf},
    {"x", [](const Object& object) -> Value { return object.Position().x; }},
    {"y", [](const Object& object) -> Value { return object.Position().y; }},
    {"z", [](const Object& object) -> Value { return object.Position().z; }},
    {"yaw", [](const Object& object) -> Value { return object.Angles().y; }},
    {"tilt", [](const Object& object) -> Value { return Angle(object.Up(), kUp); }},
    {"speed", [](const Object& object) -> Value { return SpeedOf(object); }},
    {"path", [](const Object& object) -> Value { return object.Path(); }},
    {"volume", [](const Object& object) -> Value { return SourceOf(object).volume; }},
    {"playing", PlayingOf},
    {"aim-distance", AimDistance},
    {"particles", ParticlesOf},
    {"drawn", DrawnOf},
    {"covering", CoveringOf},
    {"in-view", InViewOf},
    {"engine-health", EngineHealthOf},
    {"revs", RevsOf},
    {"wheel-turns", WheelTurnsOf},
    {"over", OverOf},
    {"alpha", AlphaOf},
};

Value IsShown(const std::string& target) {
  const Object* object = FindTarget(target);
  return object && object->IsActive() ? "true" : "false";
}

std::optional<double> AsNumber(const Value& value) {
  if (const int* whole = std::get_if<int>(&value)) return *whole;
  if (const float* number = std::get_if<float>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return ParseFloat(*text);
  return std::nullopt;
}

bool AreEqual(const Value& found, const Value& expected) {
  const auto a = AsNumber(found), b = AsNumber(expected);
  if (a && b && !std::holds_alternative<std::string>(expected)) return std::abs(*a - *b) <= kFloatTolerance;
  // Lines equal a text that has them one a line.
  const bool lines = std::holds_alternative<Lines>(found) && std::holds_alternative<std::string>(expected);
  return (lines || found.index() == expected.index()) && ToString(found) == ToString(expected);
}

bool Compare(const Value& found, Operator comparison, const Value& expected) {
  if (comparison == kEqual || comparison == kUnequal) return AreEqual(found, expected) == (comparison == kEqual);
  if (comparison == kContains || comparison == kLacks) {
    return (ToString(found).find(ToString(expected)) != std::string::npos) == (comparison == kContains);
  }
  const auto a = AsNumber(found), b = AsNumber(expected);
  if (!a || !b) return false;
  if (comparison == kLess || comparison == kGreater) return comparison == kLess ? *a < *b : *a > *b;
  return comparison == kAtMost ? *a <= *b + kFloatTolerance : *a >= *b - kFloatTolerance;
}

}  // namespace

Probe ParseProbe(Words& words) {
  const std::string kind = words.Text("a value");
  if (kOfTheGame.contains(kind)) return {kind, kOfTheGame.at(kind)};
  if (kind != "pref" && kind != "shown" && kind != "distance" && !kOfAnObject.contains(kind)) {
    throw SyntaxError(fmt::format("expected a value, found \"{}\"", kind));
  }
  const std::string subject = words.Text(kind == "pref" ? "a key" : "a target");
  const std::string name = kind + " " + subject;
  if (kind == "pref") return {name, [=] { return Preference(subject); }};
  if (kind == "shown") return {name, [=] { return IsShown(subject); }};
  if (kind != "distance") return {name, [=] { return kOfAnObject.at(kind)(Target(subject)); }};
  const std::string other = words.Text("a second target");
  return {name + " " + other,
          [=]() -> Value { return distance(Target(subject).Position(), Target(other).Position()); }};
}

Value ParseLiteral(const Word& word) {
  if (word.quoted) return word.text;
  if (const auto whole = ParseInt(word.text)) return *whole;
  if (const auto number = ParseFloat(word.text)) return *number;
  return word.text == "none" ? Value{} : Value{word.text};
}

std::string ToString(const Value& value) {
  if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const float* number = std::get_if<float>(&value)) return ToText(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* lines = std::get_if<Lines>(&value)) return fmt::format("{}", fmt::join(*lines, "\n"));
  return "none";
}

Condition::Condition(Words& words)
    : probe_(ParseProbe(words)), operator_(words.OneOf(kOperators)), literal_(words.Next("what to compare with")) {}

bool Condition::Holds() const { return Compare(probe_.read(), Operator(operator_), Expected()); }

std::string Condition::Complaint() const {
  return fmt::format("expected {} {} {}, found {}", probe_.name, kOperators.begin()[operator_], ToString(Expected()),
                     ToString(probe_.read()));
}

Value Condition::Expected() const {
  if (literal_.quoted || !literal_.text.starts_with('$')) return ParseLiteral(literal_);
  const std::string& text = literal_.text;
  const size_t sign = std::min(text.find_first_of("+-"), text.size());
  const auto stored = Memory().find(text.substr(1, sign - 1));
  if (stored == Memory().end()) throw Failure("expected " + text + " to be remembered, found nothing");
  if (sign == text.size()) return stored->second;

  // The offset is a number or another remembered value: `$paid+$claim`.
  const std::string term = text.substr(sign + 1);
  const auto other = term.starts_with('$') ? Memory().find(term.substr(1)) : Memory().end();
  if (term.starts_with('$') && other == Memory().end())
    throw Failure("expected " + term + " to be remembered, found nothing");
  const auto base = AsNumber(stored->second),
             offset = other != Memory().end() ? AsNumber(other->second) : AsNumber(term);
  if (!base || !offset)
    throw Failure("expected " + text + " to be a sum of numbers, found " + ToString(stored->second));
  return float(text[sign] == '+' ? *base + *offset : *base - *offset);
}

void Remember(const std::string& name, Value value) { Memory()[name] = std::move(value); }

}  // namespace playtest
