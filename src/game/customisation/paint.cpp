/*
 * Paints decals onto a car body, both permanent stamps and live ones that follow their decal.
 * Stamps are queued in the body's local space and applied at the end of a frame, but only within a
 * short window that PaintManager::ResetTimer opens. Those applied are remembered, so they can be
 * queued again after the base is put back.
 */
#include "game/customisation/paint.h"

#include <charconv>

using namespace engine;

namespace {

constexpr float kActiveSeconds = 1.f;

}  // namespace

void PaintManager::ResetTimer() { resetAt_ = Time::Now(); }

bool PaintManager::IsActive() {
  // A stored time later than now means the clock has restarted; without this the window would stay
  // open until the clock caught up.
  if (!resetAt_ || *resetAt_ > Time::Now()) ResetTimer();
  return Time::Now() - *resetAt_ <= kActiveSeconds;
}

std::optional<Colour> ParseHtmlColour(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Up to four characters mean one digit per channel: "#f80" gives 15/15, 8/15 and 0/15. Alpha
  // stays 1 unless a fourth channel is given.
  const std::size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  Vec4 channels{1.f};
  for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
    unsigned value = 0;
    if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits) return std::nullopt;
    channels[i] = float(value) / (digits == 2 ? 255.f : 15.f);
  }
  return Colour{channels.r, channels.g, channels.b, channels.a};
}

void PaintableBody::Replace() {
  landed_.clear();
  ApplyBase();
}

void PaintableBody::ShowBaseOnly() {
  queued_.clear();
  Replace();
}

void PaintableBody::KeepStamps() {
  if (landed_.empty()) return;
  // Landed stamps go ahead of waiting ones to keep the painting order: A and B landed with C
  // queued gives A, B, C. Replace then empties landed_, so none is recorded twice.
  queued_.insert(queued_.begin(), landed_.begin(), landed_.end());
  Replace();
  PaintManager::ResetTimer();
}

void PaintableBody::QueueStamp(PaintStamp stamp) {
  // Local to the body, so the stamp keeps its place if the car moves before it is applied. Queuing
  // does not open the window; the stamp waits until it is open.
  stamp.pose = {Owner().PointToLocal(stamp.pose.position), glm::conjugate(Owner().Rotation()) * stamp.pose.rotation};
  queued_.push_back(std::move(stamp));
}

void PaintableBody::AddLive(PaintDecal& decal) {
  live_.emplace_back(decal);
  PaintManager::ResetTimer();
}

void PaintableBody::RemoveLive(PaintDecal& decal) {
  // References to decals that no longer exist are dropped as well.
  std::erase_if(live_, [&](const Ref<PaintDecal>& shown) { return !shown || shown == &decal; });
  PaintManager::ResetTimer();
}

void PaintableBody::OnLateFrame() {
  if (!PaintManager::IsActive()) return;
  // A copy on purpose: landed_ keeps the local pose, and only the copy is turned to world space.
  for (PaintStamp stamp : queued_) {
    landed_.push_back(stamp);
    stamp.pose = {Owner().PointToWorld(stamp.pose.position), Owner().Rotation() * stamp.pose.rotation};
    Stamp(stamp);
  }
  queued_.clear();
  liveStamps_.clear();
  for (const Ref<PaintDecal>& decal : live_) {
    if (decal) liveStamps_.push_back(decal->Current());
  }
  ShowLive(liveStamps_);
}

void PaintableBody::SetMudAmount(float amount) {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (renderer) ShowMud(*renderer, amount);
  }
}

void PaintableBody::ShowMud(MeshRenderer& renderer, float amount) {
  renderer.properties.mud = InverseLerp(kClean, kCaked, amount);
}

PaintStamp PaintDecal::Current() const {
  return {.texture = texture, .pose = {Owner().Position(), Owner().Rotation()}, .halfSize = Owner().Scale() * radius};
}

void PaintDecal::Stamp() const {
  if (body && texture) body->QueueStamp(Current());
}

void PaintDecal::OnEnabled() {
  if (body) body->AddLive(*this);
}

void PaintDecal::OnDisabled() {
  if (body) body->RemoveLive(*this);
}
