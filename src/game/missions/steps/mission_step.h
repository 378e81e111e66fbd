#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/missions/quest_info.h"

namespace Qz {
class CarController;
}
class Deneme;
class DenemeGorev;
class TakeController;
enum class StepEnd;
enum class TrailerType;

namespace KOV_Gorev_Sistem {

/// Base of the scripts that lead the player through a mission (gorev), each on its mission's root. While that is active
/// the script hears the hub's events that its flags choose, and points the arrow at whatever comes next.
class KOV_GorevSistem : public engine::Component {
 public:
  /// A step (etap) of the mission.
  struct GorevSistemiEtap {
    engine::Ref<engine::Object> target;
    std::string indicator_name;
  };

  static inline int istenenSayisi = -1;  ///< The count that the running script asks for; -1 when none runs.

  std::vector<GorevSistemiEtap> etaplar;
  std::vector<engine::Ref<TakeController>> _takeControllers;  ///< Its drop-off points.
  std::vector<engine::Ref<DenemeGorev>> _denemeGorevs;        ///< Its cargo beds.
  std::vector<engine::Ref<Deneme>> _loaders;                  ///< Its loader stations.
  int istenilenSayisi = 0;                                    ///< The count that it asks for.

  // What it listens to, besides cars, harvests and its end.
  bool kargo_yuklenme = false;        ///< Loading and unloading.
  bool romork_takilma = false;        ///< Coupling.
  bool harvest_binme = false;         ///< Mounting the harvester.
  bool forklift_binme = false;        ///< Mounting the forklift.
  bool seker_kamisi_tarlasi = false;  ///< Reaching the field.
  bool ev_insa_etme = false;          ///< The end of a building's raising.
  bool vinch_stucked = false;         ///< The tow rope.

  KOV_QuestInfo::RequiredElement CurrentRequiredElement;

  /// While the script's object is inactive it can only hide the arrow.
  void SetArrowTarget(engine::Object* target) const;
  /// Notes what the last drop-off point lacks first.
  void RequiredElementControl();
  void BindingFunctions(bool bind);

  /// Whether the game now stands where that step of the job is finished; read afresh at each call.
  virtual bool IsFinished(StepEnd /*end*/) const { return false; }
  /// Looks at how things stand (durum), and aims the arrow.
  virtual void DurumKontrol() {}
  virtual void KargoYuklendi(QuestType, bool /*loaded*/) { DurumKontrol(); }
  virtual void RomorkTakildi(bool /*attached*/, TrailerType) { DurumKontrol(); }
  virtual void RomorkTakildi(engine::Object* /*trailer*/) { DurumKontrol(); }
  virtual void HarvesterBindi(bool) {}
  virtual void ForkliftBindi(bool) { DurumKontrol(); }
  virtual void SekerKamisiTarlasi() { DurumKontrol(); }
  virtual void Bicilenler(int /*count*/) {}
  virtual void BicilenerAlindimi() {}
  virtual void EvInsaEdildi() {}
  virtual void StuckedClick() { DurumKontrol(); }
  virtual void ArabaEnterExit(Qz::CarController*) { DurumKontrol(); }
  virtual void GorevAktiveEdildi() { DurumKontrol(); }
  virtual void GorevDeAktiveEdildi() { DurumKontrol(); }
  /// The mission is over (bitti): stops the player's car. The script's object may already be inactive.
  virtual void GorevBitti();
  /// Whether an end just announced is this job's own: by default, when it has no drop-off point or one of them has
  /// all its cargo.
  virtual bool IsOwnEnd() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnAnyMissionEnded();

  bool _gorev_bitti_mi = false;  ///< This run's end has been handled.
  int disabledInFrame_ = -1;
};

}  // namespace KOV_Gorev_Sistem
