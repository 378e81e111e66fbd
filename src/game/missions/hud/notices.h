// Notices of the open map (what a place is for, shown to a driver who arrives there without a trailer) and the claim
// needle, a bonus on the passed panel.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Widget;
}  // namespace engine

/// Shows the notice panel that an area names, one at a time. One to a map.
class TransportNotifyManager : public engine::Component {
 public:
  static inline engine::Ref<TransportNotifyManager> instance;

  std::vector<engine::Ref<engine::Object>> _transpotUIs;  ///< The panels, known by their objects' names.

  /// Every panel hides, but the one named while `active`.
  void TransportNotify(bool active, const std::string& name);

 private:
  void OnCreate() override;
  void OnDisabled() override { instance = nullptr; }
};

/// An area whose notice shows while a car that tows nothing drives into it, and hides when the car leaves it,
/// whatever it tows by then.
class TransportNotifyTrigger : public engine::Component {
 public:
  std::string notifyName;  ///< The panel's object's name.
  bool useExit = true;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  void OnDisabled() override;
};

/// A needle sweeps along a bar of three zones; a tap stops it, and the zone it stopped in pays 250, 500 or 750 gold
/// once a rewarded advert has been watched. Past the last zone it pays nothing.
class ClaimFingetTrigger : public engine::Component {
 public:
  static constexpr float kZoneEnds[] = {-180.f, 260.f, 370.f};  ///< The needle's x below which each zone ends.
  static constexpr int kGoldPerZone = 250;

  engine::Ref<engine::Widget> finger;    ///< The needle: its anchored x is read.
  engine::Ref<engine::ClipPlayer> anim;  ///< The sweep.
  int Hangisi = -1;                      ///< Which zone it stopped in (hangisi: which one).
  int currentTime = -1;

  /// The zone of a needle at x: 0, 1 or 2, or -1 past the last.
  static int ZoneAt(float x);
  void GetReward();
  void OnTriggerFinger(float /*time*/) {}

 private:
  void OnEnabled() override;
};
