// Beds (kasa) that tip while the control panel's pour button is held.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
class SoundSource;
}  // namespace engine

/// The bed of a dump trailer, with its sand (kum). Tipped, it pours (dokum) until it is empty.
class TrailerDirt : public engine::Component {
 public:
  engine::Ref<engine::Object> kasa;
  engine::Ref<engine::Object> trunk;  ///< The tailgate.
  float DokumEsnasi = 50.f;           ///< The bed's angle about x while pouring.
  float NormalTime = 0.f;             ///< And at rest.
  engine::Vec3 Dokum, Normal;         ///< Its local position in the two poses.
  /// The share of the way that a step covers. After 5 / DokumSpeed steps the bed is set into its pose.
  float DokumSpeed = 1.f;
  engine::Ref<engine::Animator> KumAnim;    ///< On the heap; its "Blend" gets `val`.
  engine::Ref<engine::Object> DokulenMesh;  ///< The falling sand. Optional.
  engine::Ref<engine::ParticleSystem> sandParticle;
  engine::Ref<engine::SoundSource> dokulmeSound;
  float val = 0.f;                  ///< How much is poured: 0 full, 100 empty.
  engine::Event<> SandFinishEvent;  ///< In every step in which it is tipped and empty.

  /// Whether the pour button works this bed.
  void BindDokulmeEvent(bool bind);
  void Motor(bool value);
  /// One step's pouring.
  void KumDokme();
  /// Whether it is empty.
  bool KumBittimi() const { return val >= kEmpty; }
  /// Fills it over a few seconds.
  void Load();

 private:
  static constexpr float kEmpty = 100.f;

  engine::Routine Pour();
  engine::Routine Close();
  engine::Routine Refill();
  void MoveTowards(bool tipped, float share);
  void ThinOutFallingSand();

  bool pouring_ = false;
  engine::RoutineHandle motion_, refill_;
};

/// The tipper truck's bed, on the object that tips.
class KasaBosaltma : public engine::Component {
 public:
  engine::Ref<engine::Object> _kasaDoor;  ///< Optional.

  /// Whether the pour button works this bed.
  void Bind(bool value);

 private:
  void Tip(bool up);
};
