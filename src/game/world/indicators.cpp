#include "game/world/indicators.h"

#include <limits>

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/machines/motion.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/world/world_signs.h"

using namespace engine;

namespace IndicatorManagement {
namespace {

constexpr float kFollowRate = 10.f;
constexpr int kFramesPerMeasure = 5;
constexpr int kFramesPerCheck = 20;

}  // namespace

void Indicator::OnStart() {
  if (!Measure()) return;
  if (SnapsToDistance()) {
    Judge();
  } else {
    CheckDistance();
  }
}

void Indicator::OnDisabled() {
  fade_.Stop();
  AlphaIsSetting = false;
}

void Indicator::EnableIndicator(bool hide) {
  // A fade that ran on would undo this.
  OnDisabled();
  isEnabled = !hide;
  _alphaIsZero = hide;
  SetAlphas(hide ? 0.f : 1.f);
  if (hide) return;
  isTooFar = false;
  judged_ = false;
  if (SnapsToDistance() && Measure()) Judge();
}

void Indicator::SetManualAlpha(bool visible) {
  if (AlphaIsSetting) return;
  isTooFar = !visible;
  if (anim) anim->SetEnabled(visible);
  if (!Owner().IsActive()) return;
  AlphaIsSetting = true;
  StartFade();
}

void Indicator::SetIndicatorParams(Ref<Object> target, Ref<Object> camera) {
  TargetTransform = target;
  CameraTransform = camera;
}

void Indicator::SetAlphas(float alpha) {
  for (const Ref<WidgetGroup>& part : CanvasRenderers) part->alpha = alpha;
}

Vec2 Indicator::StepTowards(Vec2 position) const {
  // One that has been out of sight appears where it belongs instead of sliding there.
  const float blend = placed_ ? std::min(kFollowRate * Time::Delta(), 1.f) : 1.f;
  return Lerp(Vec2(Owner().Position()), position, blend);
}

void Indicator::SetPosition(Vec2 position, bool jump) {
  if (!isEnabled && _alphaIsZero) return;
  if (!isTooFar) Owner().SetPosition(Vec3(jump ? position : StepTowards(position), 0.f));
  placed_ = true;
  Watch();
}

void Indicator::Watch() {
  if (isTooFar && _alphaIsZero) placed_ = false;
  if (!isEnabled) return;
  if (SnapsToDistance()) {
    if (Measure()) Judge();
    return;
  }
  if (Time::Frame() % kFramesPerMeasure != 0 || !Measure()) return;
  if (Time::Frame() % kFramesPerCheck == 0 && !CanvasRenderers.empty() && !manualFade) CheckDistance();
}

bool Indicator::IsShown() const {
  return isEnabled &&
         std::ranges::any_of(CanvasRenderers, [](const Ref<WidgetGroup>& part) { return part && part->alpha > 0.f; });
}

Rect Indicator::Footprint() const {
  Rect box = Owner().Get<Widget>()->LocalRect();
  for (const Object* part : Owner().Children()) {
    const Widget* widget = part->Get<Widget>();
    if (!widget || !part->IsActive()) continue;
    const Rect rect = widget->LocalRect();
    const Vec2 at(part->LocalPosition());
    box = {glm::min(box.min, rect.min + at), glm::max(box.max, rect.max + at)};
  }
  return box;
}

bool Indicator::Measure() {
  const IndicatorManager* manager = IndicatorManager::Instance.Get();
  const Ref<Object> player = manager ? manager->PlayerPlace() : Ref<Object>{};
  const Ref<Object> from = player ? player : CameraTransform;
  if (!TargetTransform || !from) return false;
  distance = glm::distance(TargetTransform->Position(), from->Position());
  if (meter) meter->SetValue(fmt::format("{} m.", int(distance)));
  return true;
}

bool Indicator::SnapsToDistance() const { return !judged_ && !manualFade && !CanvasRenderers.empty(); }

bool Indicator::LeadsTo() const {
  const Ref<Object> goal = IndicatorManager::Instance ? IndicatorManager::Instance->Goal() : nullptr;
  return Goal && goal && goal->IsWithin(*Goal);
}

Vec2 Indicator::ShownBetween() const {
  constexpr float kEver = std::numeric_limits<float>::infinity();
  if (LeadsTo()) return {0.f, kEver};
  if (onlyAsGoal && IndicatorManager::Instance && IndicatorManager::Instance->Goal()) return {kEver, kEver};
  if (onlyOnFoot && machine::DrivenCar()) return {kEver, kEver};
  if (givesWay && IndicatorManager::Instance->LeadsToAnotherBeside(*this)) return {kEver, kEver};
  return Min_MaxDistances;
}

void Indicator::Judge() {
  fade_.Stop();
  const Vec2 shown = ShownBetween();
  isTooFar = distance < shown.x || distance > shown.y;
  _alphaIsZero = isTooFar;
  SetAlphas(isTooFar ? 0.f : 1.f);
  judged_ = true;
}

void Indicator::CheckDistance() {
  const Vec2 shown = ShownBetween();
  const bool outside = distance < shown.x || distance > shown.y;
  const bool inside = distance > shown.x && distance < shown.y;
  if (!isEnabled || !(isTooFar ? inside : outside)) return;
  isTooFar = !isTooFar;
  StartFade();
}

void Indicator::StartFade() {
  fade_.Stop();
  fade_ = StartRoutine(SetCanvasAlphas());
}

Routine Indicator::SetCanvasAlphas() {
  const float target = isTooFar ? 0.f : 1.f;
  float alpha = 1.f - target;
  _alphaIsZero = false;
  while (alpha != target) {
    SetAlphas(alpha);
    alpha = MoveTowards(alpha, target, Time::PhysicsStep());
    co_await NextPhysicsStep();
  }
  SetAlphas(target);
  AlphaIsSetting = false;
  _alphaIsZero = target == 0.f;
}

void ObjectIndicator::OnStart() {
  StartRoutine(Register());
  if (!SearchForEnabe) return;
  if (const auto driver = SearchForEnabe->Get<ISearchable<IObjectIndicatorEnabler>>()) driver->SetTargetType(*this);
}

Routine ObjectIndicator::Register() {
  while (!IndicatorManager::Instance) co_await NextFrame();
  Object& target = CustomTarget ? *CustomTarget : Owner();
  marker_ = IndicatorManager::Instance->AddIndicator(indicator, target);
  marker_->Goal = goal ? goal : Ref<Object>(target);
  marker_->EnableIndicator(hidden_.value_or(!enableInStart));
}

void ObjectIndicator::OnEnabled() {
  // Back as its owner last left it: a warning hidden until it is due stays hidden when its car is put back.
  if (marker_) marker_->EnableIndicator(hidden_.value_or(!enableInStart));
}

void ObjectIndicator::OnDisabled() {
  if (marker_) marker_->EnableIndicator(true);
}

void ObjectIndicator::OnDestroyed() {
  if (!IndicatorManager::Instance) return;
  IndicatorManager::Instance->RemoveIndicator(marker_);
  if (keptClear_) IndicatorManager::Instance->KeepClearOf(body, bodyBox, false);
}

void ObjectIndicator::EnableIndicator(bool hide) {
  hidden_ = hide;
  if (marker_) marker_->EnableIndicator(hide);
  if (!body || !IndicatorManager::Instance || keptClear_ == hide) return;
  keptClear_ = hide;
  IndicatorManager::Instance->KeepClearOf(body, bodyBox, hide);
}

void ObjectIndicator::SetManualAlpha(bool visible) {
  if (marker_) marker_->SetManualAlpha(visible);
}

Ref<Object> ObjectIndicator::GetIndicatorTransform() const { return marker_ ? &marker_->Owner() : nullptr; }

}  // namespace IndicatorManagement

namespace {

constexpr int kFramesPerHudLook = 5;
constexpr float kSheetShare = 0.25f;  ///< Of the safe area.
constexpr float kSearchStep = 6.f;    ///< Pixels between the spots tried for a marker.
constexpr float kClearance = 0.5f;    ///< Pixels between a marker put beside something and that thing.

void Show(const Indicator& record, bool shown) {
  if (record.indicator) record.indicator->SetActive(shown);
}

/// Whether a marker of that footprint at `at` lies over any of the boxes.
bool Covers(const std::vector<Rect>& boxes, Vec2 at, const Rect& footprint) {
  return std::ranges::any_of(boxes, [&](const Rect& box) {
    return at.x + footprint.max.x > box.min.x && at.x + footprint.min.x < box.max.x &&
           at.y + footprint.max.y > box.min.y && at.y + footprint.min.y < box.max.y;
  });
}

bool Holds(const std::vector<Indicator>& records, const std::string& name) {
  return std::ranges::count(records, name, &Indicator::name) > 0;
}

/// Every record of that name is copied over and shown or hidden; only the last leaves its list.
void Transfer(std::vector<Indicator>& from, std::vector<Indicator>& to, const std::string& name, bool shown) {
  auto last = from.end();
  for (auto record = from.begin(); record != from.end(); ++record) {
    if (record->name != name) continue;
    to.push_back(*record);
    Show(*record, shown);
    last = record;
  }
  if (last != from.end()) from.erase(last);
}

}  // namespace

void IndicatorManager::SetTargetIndicator(const std::string& name) {
  Show(std::exchange(target_indicator, {}), false);
  for (const Indicator& record : IndicatorPool) {
    if (record.name != name) continue;
    target_indicator = record;
    Show(record, true);
  }
}

void IndicatorManager::SetTarget(Ref<Object> target, const std::string& name) {
  if (is_one_target_mode) {
    target_indicator.target = target;
    return;
  }
  for (Indicator& record : Indicators) {
    if (record.name == name) record.target = target;
  }
}

void IndicatorManager::AddIndicator(const std::string& name) { Transfer(IndicatorPool, Indicators, name, true); }

void IndicatorManager::AddIndicator(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!Holds(Indicators, name)) AddIndicator(name);
  }
}

void IndicatorManager::AddIndicator(const Indicator& record) {
  Indicators.push_back(record);
  Show(record, true);
}

void IndicatorManager::RemoveIndicator(const std::string& name) { Transfer(Indicators, IndicatorPool, name, false); }

void IndicatorManager::RemoveIndicator(const std::vector<std::string>& names) {
  for (const std::string& name : names) RemoveIndicator(name);
}

void IndicatorManager::RemoveAllIndicators() {
  if (is_one_target_mode) {
    if (target_indicator.indicator) Show(std::exchange(target_indicator, {}), false);
    return;
  }
  for (const Indicator& record : std::exchange(Indicators, {})) {
    IndicatorPool.push_back(record);
    Show(record, false);
  }
  target_indicator = {};
}

Ref<Object> IndicatorManager::PlayerPlace() const {
  if (const Ref<Qz::CarController> car = machine::DrivenCar()) return car->Owner();
  if (walker && walker->IsActive()) return walker;
  return {};
}

Ref<Object> IndicatorManager::GetIndicatorTarget(const std::string& name) const {
  for (const std::vector<Indicator>* records : {&Indicators, &IndicatorPool}) {
    const auto record = std::ranges::find(*records, name, &Indicator::name);
    if (record != records->end()) return record->target;
  }
  return nullptr;
}

void IndicatorManager::DisableIndicator(IndicatorManagement::Indicator& marker) {
  LogError("{}", marker.Owner().Name());
}

IndicatorManagement::Indicator& IndicatorManager::AddIndicator(const Template& marker, Object& target) {
  std::erase_if(indicators, [](const auto& each) { return !each; });
  auto& added = *Instantiate(marker, &Owner()).Get<IndicatorManagement::Indicator>();
  added.SetIndicatorParams(target, mainCamera ? &mainCamera->Owner() : nullptr);
  indicators.emplace_back(added);
  return added;
}

bool IndicatorManager::LeadsToAnotherBeside(const IndicatorManagement::Indicator& marker) const {
  return std::ranges::any_of(indicators, [&](const Ref<IndicatorManagement::Indicator>& other) {
    return other && other.Get() != &marker && other->givesWay && other->LeadsTo();
  });
}

void IndicatorManager::RemoveIndicator(Ref<IndicatorManagement::Indicator> marker) {
  std::erase(indicators, marker);
  if (marker) marker->Owner().Destroy();
}

void IndicatorManager::KeepClearOf(Ref<Object> object, const Bounds& box, bool kept) {
  std::erase_if(obstacles_, [&](const Obstacle& each) { return !each.object || each.object == object; });
  if (kept && object) obstacles_.push_back({object, box});
}

void IndicatorManager::OnLateFrame() {
  if (!mainCamera && !FindCamera()) return;
  if (Time::Frame() % kFramesPerHudLook == 0) LookAtHud();
  taken_ = hud_;
  LookAtWorld();
  const float scale = canvasRect->Owner().LocalScale().x;
  const auto footprint = [&](const IndicatorManagement::Indicator& marker) {
    const Rect units = marker.Footprint();
    return Rect{(units.min - Spacing) * scale, (units.max + Spacing) * scale};
  };
  // One that is out of its distances stays where it was while it fades out.
  for (const Ref<IndicatorManagement::Indicator>& marker : indicators) {
    if (!marker || !marker->HasTarget() || !marker->IsTooFar() || !marker->IsShown()) continue;
    const Vec2 at(marker->Owner().Position());
    const Rect box = footprint(*marker);
    taken_.push_back({at + box.min, at + box.max});
  }
  for (const Ref<IndicatorManagement::Indicator>& marker : indicators) {
    if (!marker || !marker->HasTarget()) continue;
    if (marker->IsTooFar()) {
      marker->Watch();
      continue;
    }
    const Rect box = footprint(*marker);
    const Vec2 at = SpotFor(MarkerPosition(marker->TargetPosition()), box);
    // It glides to its spot, but never under the HUD: where the way there runs beneath it, it goes at once.
    marker->SetPosition(at, Covers(hud_, marker->StepTowards(at), box));
    if (marker->IsShown()) taken_.push_back({at + box.min, at + box.max});
  }
}

void IndicatorManager::LookAtHud() {
  hud_.clear();
  const Canvas* canvas = canvasRect->Owner().Get<Canvas>();
  ShownBoxes(canvas ? canvas->order : 0, hud_);
  // A sheet over much of the screen is a menu or a veil, under which a marker matters no more than anything else.
  const float sheet = kSheetShare * ThisDevice().SafeArea().Size().x * ThisDevice().SafeArea().Size().y;
  std::erase_if(hud_, [sheet](const Rect& box) { return box.Size().x * box.Size().y > sheet; });
}

void IndicatorManager::LookAtWorld() {
  const Vec3 eye = mainCamera->Owner().Position();
  for (const Obstacle& obstacle : obstacles_) {
    if (!obstacle.object || !obstacle.object->IsActive()) continue;
    // Seen from inside, as the car is from its cab, it fills the screen and is no place a marker could keep off.
    if (obstacle.box.Contains(obstacle.object->PointToLocal(eye))) continue;
    Rect screen{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    bool inFront = false;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local{corner & 1 ? obstacle.box.max.x : obstacle.box.min.x,
                       corner & 2 ? obstacle.box.max.y : obstacle.box.min.y,
                       corner & 4 ? obstacle.box.max.z : obstacle.box.min.z};
      const Vec3 projected = mainCamera->WorldToScreen(obstacle.object->PointToWorld(local));
      // A corner behind the camera mirrors; the part in front still bounds what the player sees of it.
      if (projected.z < 0.f || !IsFinite(projected)) continue;
      inFront = true;
      screen = {glm::min(screen.min, Vec2(projected)), glm::max(screen.max, Vec2(projected))};
    }
    if (inFront) taken_.push_back(screen);
  }
  // A sign that the driver must read is no place for a marker, least of all for its distance.
  for (const WorldSign* sign : WorldSign::All()) {
    if (const std::optional<Rect> shown = sign->OnScreen()) taken_.push_back(*shown);
  }
}

Vec2 IndicatorManager::SpotFor(Vec2 wanted, const Rect& footprint) const {
  if (const std::optional<Vec2> clear = ClearSpot(wanted, footprint, taken_)) return *clear;
  // Nothing is free, as when a close camera over the car's roof has the car fill the view: then the car and the
  // other markers give way, and the HUD alone is kept clear.
  return ClearSpot(wanted, footprint, hud_).value_or(wanted);
}

std::optional<Vec2> IndicatorManager::ClearSpot(Vec2 wanted, const Rect& footprint,
                                                const std::vector<Rect>& taken) const {
  const auto isClear = [&](Vec2 at) { return !Covers(taken, at, footprint); };
  const Rect frame = Frame();
  const Vec2 centre = frame.Centre();
  const float way = glm::distance(wanted, centre);
  for (float gone = 0.f; gone < way; gone += kSearchStep) {
    const Vec2 at = Lerp(wanted, centre, gone / way);
    if (isClear(at)) return at;
  }
  // The middle itself may be taken, as by the player's car under the chase camera: then above it, towards the sky.
  // Not for one wanted in the lower half, whose target lies behind: over the car it would read as straight ahead.
  if (wanted.y >= centre.y) {
    for (float y = wanted.y; y <= frame.max.y; y += kSearchStep) {
      if (isClear({wanted.x, y})) return Vec2{wanted.x, y};
    }
  }
  // Both ways may run through the HUD from end to end, as they do down the side where the phone, the job's figures
  // and the small map stand over each other: then the nearest spot beside something taken, straight across from
  // where it is wanted or at a corner.
  std::optional<Vec2> nearest;
  const auto consider = [&](Vec2 at) {
    at = glm::clamp(at, frame.min, frame.max);
    if ((!nearest || glm::distance(at, wanted) < glm::distance(*nearest, wanted)) && isClear(at)) nearest = at;
  };
  for (const Rect& box : taken) {
    const float left = box.min.x - footprint.max.x - kClearance, right = box.max.x - footprint.min.x + kClearance;
    const float below = box.min.y - footprint.max.y - kClearance, above = box.max.y - footprint.min.y + kClearance;
    for (const float x : {left, right}) {
      consider({x, wanted.y});
      for (const float y : {below, above}) consider({x, y});
    }
    for (const float y : {below, above}) consider({wanted.x, y});
  }
  return nearest;
}

bool IndicatorManager::FindCamera() {
  mainCamera = Camera::Main();
  if (!mainCamera) return false;
  for (const Ref<IndicatorManagement::Indicator>& marker : indicators) {
    if (marker) marker->SetCamera(mainCamera->Owner());
  }
  return true;
}

Rect IndicatorManager::Frame() const {
  const float scale = canvasRect->Owner().LocalScale().x;
  const Rect safe = ThisDevice().SafeArea();
  const Vec2 size = canvasRect->Size() * scale, inset{OutOfSightOffset * scale};
  return {glm::max(safe.min, Vec2{0}) + inset, glm::min(safe.max, size) - inset};
}

Vec2 IndicatorManager::MarkerPosition(Vec3 world) const {
  const Rect frame = Frame();
  const Vec2 size = canvasRect->Size() * canvasRect->Owner().LocalScale().x;
  const Vec3 projected = mainCamera->WorldToScreen(world);
  if (projected.z >= 0.f && Rect{{0, 0}, size}.Contains(Vec2(projected)))
    return glm::clamp(Vec2(projected), frame.min, frame.max);

  const Vec2 centre = frame.Centre();
  // Behind the camera the projection is mirrored about the centre. Dead astern belongs at the bottom.
  Vec2 way = (Vec2(projected) - centre) * Sign(projected.z);
  if (!(glm::length(way) > 1e-3f) || !IsFinite(projected)) way = {0, -1};
  const Vec2 reach = frame.Size() * 0.5f / glm::max(glm::abs(way), 1e-6f);
  return centre + way * std::min(reach.x, reach.y);
}
