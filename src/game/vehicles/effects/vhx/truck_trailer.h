#pragma once

#include "engine/scene/component.h"

namespace engine {
class Body;
class Joint;
class SoundSource;
}  // namespace engine

enum class TrailerType { Normal, Load, Cargo };

/// The trailer of a VHX truck. Only one that carries a load outlasts its uncoupling.
class VHX_TruckTrailer : public engine::Component {
 public:
  TrailerType romorkun_tipi = TrailerType::Normal;  ///< "The trailer's type".
  engine::Event<bool> trailerLoad;                  ///< Tells its load container whether it is coupled.
  engine::Ref<engine::SoundSource> sound;
  engine::Ref<engine::Collider> attachCollider;  ///< Off while it is coupled, and for a while after.
  engine::Vec3 kingpin;                          ///< Local.

  void AttachTrailer(engine::Body& truck);
  void DetachTrailer();

 private:
  engine::Ref<engine::Joint> joint_;
};
