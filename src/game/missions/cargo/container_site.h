// Shipping containers as cargo: the container trailer's bed that takes one set down on it by the harbour's gantry, and
// the place at a building plot where they are left.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class DenemeGorev;

/// Beside the trigger over a container trailer's deck. A container that comes to rest in it, let go by the gantry,
/// is taken aboard: it goes, the bed shows its own, and the load is announced.
class ContainerBedLoader : public engine::Component {
 public:
  engine::Ref<DenemeGorev> bed;  ///< Of cargo type Container.
  float restingSpeed = 0.5f;     ///< m/s, below which a container lies on the deck.

 private:
  void OnTriggerStay(engine::Collider& other) override;
};

/// The containers left at a plot, in placing order, of which as many stand as are kept under `saveKey`: from the start
/// of a scene, whether or not the job that brings them runs.
class PlacedContainers : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> containers;
  std::string saveKey;

  int Placed() const;
  bool IsFull() const { return Placed() >= int(containers.size()); }
  /// Shows one more, and keeps the count.
  void PlaceOne();

 private:
  void OnStart() override;
  void Show(int placed);
};

namespace TarvekDedecteds {

/// A trigger at a container drop site (tarvek dedected: the tarvek was detected). A container trailer's bed that
/// drives in with its container shows the next of the site's containers, is emptied, and the steps are told.
class tarvekDedected : public engine::Component {
 public:
  engine::Ref<PlacedContainers> OpeningCont;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace TarvekDedecteds
