/*
 * Finds objects by the targets that a script names, and works out where on the screen to touch
 * them. A target is a path of steps: each step gathers its matches from the whole scene, then
 * keeps those below the matches of the step before, so levels in between may be left out. Hidden
 * objects can be found too, but active ones are preferred. TouchPoint then refuses what a finger
 * could not reach, with a Failure that says why.
 */
#include "playtest/targets.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/world/day_night.h"
#include "playtest/player.h"
#include "playtest/script.h"

using namespace engine;

namespace playtest {
namespace {

using Matches = std::vector<Ref<Object>>;

bool HasComponentNamed(const Object& object, std::string_view type) {
  return std::ranges::any_of(object.Components(), [&](const auto& each) { return ShortTypeName(*each) == type; });
}

Matches ShowingText(std::string_view wanted) {
  Matches matches;
  for (const Text* text : VisibleTexts()) {
    // The whole text must be equal; a part of it is not enough.
    if (text->PlainValue() == wanted) matches.emplace_back(text->Owner());
  }
  return matches;
}

/// One step of a target's path.
Matches Matching(std::string_view step) {
  if (step.starts_with("text:")) return ShowingText(step.substr(5));
  if (step.starts_with("tag:")) return FindAllTagged(step.substr(4), Include::kInactiveToo);
  if (step.starts_with('@')) {
    const Ref<Object> object = PlayerObject(step);
    return object ? Matches{object} : Matches{};
  }
  Matches matches = FindObjects(Include::kInactiveToo);
  // A step without a prefix is an object's exact name.
  std::erase_if(matches, [&](const Object* object) {
    return step.starts_with("type:") ? !HasComponentNamed(*object, step.substr(5)) : object->Name() != step;
  });
  return matches;
}

/// Those of `matches` that are below one of `above`, direct children first.
Matches Below(const Matches& above, Matches matches) {
  std::erase_if(matches, [&](const Object* object) {
    return std::ranges::none_of(above, [&](const Object* top) { return object->IsWithin(*top); });
  });
  // The partition is stable, so both groups keep the order of the search, and FindTarget, which
  // takes the first active match, prefers a direct child to a deeper one.
  std::stable_partition(matches.begin(), matches.end(), [&](const Object* object) {
    return std::ranges::any_of(above, [&](const Object* top) { return object->Parent().Get() == top; });
  });
  return matches;
}

/// A text may hold slashes, so it takes the rest of the path.
std::vector<std::string> Steps(const std::string& target) {
  const size_t text = target.find("text:");
  if (text == std::string::npos) return Split(target, '/');
  // For Panel/text:On/Off, the part before the text is "Panel/", which must split into Panel and
  // an empty last piece. The text is then added to that piece, giving the steps Panel and
  // text:On/Off.
  std::vector<std::string> steps = Split(target.substr(0, text), '/');
  steps.back() += target.substr(text);
  return steps;
}

std::optional<Vec2> ScreenCentre(const Object& object) {
  // A widget has its own centre; anything else is projected from its position in the world.
  if (std::optional<Vec2> centre = WidgetCentre(object)) return centre;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreen(object.Position());
  // A point behind the camera can still project to coordinates within the screen, so only a depth
  // above 0 counts.
  return point.z > 0.f ? std::optional(Vec2(point)) : std::nullopt;
}

Matches AllMatching(const std::string& target) {
  const std::vector<std::string> steps = Steps(target);
  Matches matches = Matching(steps[0]);
  for (size_t i = 1; i < steps.size(); ++i) matches = Below(matches, Matching(steps[i]));
  return matches;
}

/// Of the active matches, the one nearest the trailer that the player's car tows, or else the car: such as the next
/// of several bales of the same name for the crane on that trailer.
Ref<Object> NearestToCar(const std::string& target) {
  Ref<Object> car = PlayerObject("@trailer");
  if (!car) car = PlayerObject("@car");
  if (!car) throw Failure("expected the player's car for " + target + ", found none");
  Ref<Object> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Ref<Object>& each : AllMatching(target)) {
    const float distance = glm::distance(each->Position(), car->Position());
    // Of two equally near, the first found stays. Inactive matches are passed over, so the result
    // may be empty even though AllMatching found some.
    if (each->IsActive() && distance < best) std::tie(nearest, best) = std::tie(each, distance);
  }
  return nearest;
}

}  // namespace

Ref<Object> FindTarget(const std::string& target) {
  constexpr std::string_view kNearest = "nearest:";
  if (target.starts_with(kNearest)) return NearestToCar(target.substr(kNearest.size()));
  const Matches matches = AllMatching(target);
  const auto active = std::ranges::find_if(matches, [](const Object* object) { return object->IsActive(); });
  if (active != matches.end()) return *active;
  // When all matches are inactive, the first is still returned, so that a caller can tell a hidden
  // object from a missing one, as TouchPoint does.
  return matches.empty() ? Ref<Object>{} : matches[0];
}

Object& Target(const std::string& target) {
  if (Object* object = FindTarget(target)) return *object;
  throw Failure(fmt::format("expected an object {}, found none", target));
}

Vec2 TouchPoint(const std::string& target, Vec2 from) {
  const Object& object = Target(target);
  const auto refuse = [&](std::string_view found) {
    return Failure(fmt::format("expected to touch {}, found {}", object.Path(), found));
  };
  if (!object.IsActive()) throw refuse("it hidden");
  std::optional<Vec2> point = ScreenCentre(object);
  // The offset is added before the checks, so it is the spot to be touched, not the centre, that
  // has to be on the screen and within reach.
  if (point) *point += from;
  if (!point || !Rect{{}, ThisDevice().screen}.Contains(*point)) throw refuse("it off screen");
  if (WouldReach(*point, object)) return *point;

  // A spot in the world needs no handler of its own: the winch, for one, is thrown at whatever is there.
  const bool isWorldSpot = !object.Get<Widget>();
  // Only objects without a widget get this exception, and only where no interface lies over the
  // spot.
  if (isWorldSpot && !IsOverInterface(*point)) return *point;
  const Ref<Object> cover = HitTest(*point);
  // The hit test serves only the message: it names what lies at the point, if anything does.
  throw refuse(cover ? "it covered by " + cover->Path() : "that it takes no touches");
}

std::string ShortTypeName(const Component& component) {
  const std::string name = component.TypeName();
  // The search for the last colons starts at the first angle bracket, so a::B<c::D> gives B<c::D>
  // and not D>. Without a bracket, find returns npos and the whole name is searched.
  const size_t colons = name.rfind("::", name.find('<'));
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

DayNghtCycle& TheClock() {
  const Ref<DayNghtCycle> clock = FindFirst<DayNghtCycle>();
  if (!clock) throw Failure("expected a day-night clock in the scene, found none");
  return *clock;
}

}  // namespace playtest
