#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/missions/quest_info.h"

class DenemeGorev;
class KOV_Slider;
class TrailerLoad;

/// A drop-off point, beside its trigger and below its mission's root. It takes what it asks for from a bed, a loader
/// trailer or a forklift, counts that in the save, and ends the mission when nothing is lacking.
class TakeController : public engine::Component {
 public:
  KOV_QuestInfo info;
  engine::Ref<KOV_Slider> slider;  ///< Shows the whole delivery. Optional.
  bool endPoint = false;           ///< It ends whichever mission is tracked, and hides its parent.

  /// Reads the counts from the save, shows them, and ends the mission if they are complete.
  void SetProperties();
  /// Writes the counts into the checklist, if its mission is the tracked one.
  void MissionActivated();

  /// The first requirement that is short; an empty one when none is.
  KOV_QuestInfo::RequiredElement GetRequiredElement() const;
  /// Whether it still needs that cargo.
  bool GetRequiredElement(QuestType type) const;
  bool RequiredElemtPassed() const;

 private:
  using Requirement = KOV_QuestInfo::RequiredElement;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;

  void OfferToUnload(DenemeGorev& bed);
  void OfferToUnload(TrailerLoad& trailer);
  void Offer(QuestType type, std::function<void()> unload);
  void WithdrawOffer();
  void TakePallet(engine::Object& pallet);
  void Deliver(const Requirement& requirement, int count);
  void Complete();
  std::string KeyOf(const Requirement& requirement) const;

  bool offering_ = false;
};
