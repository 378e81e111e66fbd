// A car's paint: its base, the decals stamped onto it, and the timer that lets painting rest.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/paintable_texture.h"

/// Queued paint is laid on only in the second after a change was announced here.
class PaintManager {
 public:
  PaintManager() = delete;

  static void ResetTimer();
  /// The first use of all opens a second too.
  static bool IsActive();

 private:
  static inline std::optional<float> resetAt_;
};

/// "#RRGGBB" or "#RGB", either with an opacity after it; none for anything else.
std::optional<engine::Colour> ParseHtmlColour(std::string_view text);

class PaintDecal;

/// The painted panels of a car. Queued stamps are baked; the decals that are shown are drawn live, where they stand at
/// each frame of the paint timer, and are taken off when hidden.
class PaintableBody : public engine::PaintableTexture {
 public:
  /// The scale of mud that the save holds.
  static constexpr float kClean = 3.5f;
  static constexpr float kCaked = 0.1f;

  /// Shows the base at once, without the stamps that have landed. Those still queued will land on top.
  void Replace();
  /// Shows the base alone: the stamps that have landed and those still queued are dropped.
  void ShowBaseOnly();
  /// Queues the stamps that have landed again, so that they outlive a change of the base.
  void KeepStamps();
  /// The stamp keeps its place on the body, however the car moves before it lands.
  void QueueStamp(engine::PaintStamp stamp);
  int StampCount() const { return int(landed_.size()); }
  /// For PaintDecal, as it is shown and hidden.
  void AddLive(PaintDecal& decal);
  void RemoveLive(PaintDecal& decal);

  void SetMudAmount(float amount);
  /// Shows that amount of mud on any renderer.
  static void ShowMud(engine::MeshRenderer& renderer, float amount);

 private:
  void OnLateFrame() override;

  std::vector<engine::PaintStamp> queued_, landed_;  ///< Posed in the body's own space.
  std::vector<engine::Ref<PaintDecal>> live_;
  std::vector<engine::PaintStamp> liveStamps_;  ///< Kept for its room, refilled at each repaint.
};

/// Projects a picture along its z axis onto the body of the car it is below. While it is shown the body draws it live
/// at every move; hidden, it can still bake a stamp.
class PaintDecal : public engine::Component {
 public:
  engine::Ref<PaintableBody> body;
  std::shared_ptr<engine::Texture> texture;
  float radius = 1.f;  ///< Metres, times the object's scale.

  /// The stamp that it makes where it is now.
  engine::PaintStamp Current() const;
  /// Queues one stamp from where it is now, to be baked.
  void Stamp() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};
