// The missions in which the loader trailer's crane lifts the cargo onto its bed: boat parts (kayik parcalari) from the
// sawmill's deck, and hay bales (saman balyasi) and sugar cane (seker kamisi) that the harvester has cut.
#pragma once

#include <vector>

#include "game/machines/vehicles/harvester.h"
#include "game/missions/steps/mission_step.h"

class TrailerLoad;

/// What the crane missions share: the loader trailer that the job is worked with, the drop-off point that counts the
/// cargo, and the map's own drop-off at the same place, which stands aside while the job runs so that it cannot take
/// the job's cargo.
class CraneMission : public KOV_Gorev_Sistem::KOV_GorevSistem {
 public:
  QuestType cargo = QuestType::None;
  std::vector<engine::Ref<engine::Object>> Trailers;    ///< Loader trailers, the first the one to fetch.
  std::vector<engine::Ref<engine::Object>> standAside;  ///< Hidden while the job runs.
  int Checkpoint = 0;                                   ///< How far the job has come; see each mission.

  bool IsFinished(StepEnd end) const override;

 protected:
  /// What is still to be delivered; at least 1 while the job runs.
  int Remaining() const;
  /// The loader bed that the car driven, or else the player's own car, tows; none when neither does.
  TrailerLoad* TowedLoad() const;
  /// How much of the job's cargo that bed holds.
  int Aboard() const;
  bool HoldsEnough() const { return Aboard() >= Remaining(); }
  /// Arrow to the player's own car, or to the first loader trailer, or to the drop-off point once the bed holds
  /// enough; false when the car driven tows a bed that lacks cargo, which each mission leads on its own.
  bool AimAtCarTrailerOrDropOff();

  void GorevAktiveEdildi() override;
  void GorevDeAktiveEdildi() override;
  void GorevBitti() override;
};

/// Boat parts lie on the sawmill's deck. Steps: 0 the deck, 1 the beach's drop-off point. `container` holds the parts.
/// Checkpoint: 0 fetch the loader trailer, 1 at the deck, 2 enough parts aboard.
class KayikParcalari_1 : public CraneMission {
 public:
  std::vector<engine::Ref<engine::Object>> container;  ///< The parts on the deck.
  engine::Vec2 deckHalfSize{};                         ///< Of the deck's area, around step 0, along x and z.
  int SuankiItemSayisi = 0;                            ///< Parts aboard (suanki: current).

  void DurumKontrol() override;
  void KargoYuklendi(QuestType type, bool loaded) override;
  void SekerKamisiTarlasi() override;
  void GorevAktiveEdildi() override;

 private:
  bool AtDeck() const;
};

/// Cut by the harvester, loaded by the crane, taken by the farm's drop-off. Steps: 0 the harvester, 1 the field,
/// 2 the loader trailer, 3 the drop-off point. While loading, the arrow points at the nearest loose bale. Checkpoint: 0
/// go to the field, 1 cutting, 2 enough cut, 3 a loader trailer coupled, 4 loading at the field, 5 enough aboard, 6
/// delivered.
class CropMission : public CraneMission {
 public:
  engine::Ref<KOV_Harvester> harvester;  ///< Its bales of the job's crop, made in this visit, count as cut.
  engine::Vec2 fieldHalfSize{};          ///< Of the field, around step 1, along x and z.

  void DurumKontrol() override;
  void KargoYuklendi(QuestType type, bool loaded) override;
  void SekerKamisiTarlasi() override;
  void Bicilenler(int count) override;
  bool IsFinished(StepEnd end) const override;

 protected:
  void GorevAktiveEdildi() override;

 private:
  bool InField() const;
  bool Cut() const;
  const KOV_Harvester::HarvesterLoad* Stack() const;  ///< The harvester's stack of the job's crop.
  /// The bale of the job's crop made in this visit that lies nearest to the towed loader trailer, neither hooked nor
  /// aboard; none when there is no such bale.
  engine::Object* NearestLooseBale() const;
  /// While loading, turns the arrow to whichever loose bale is nearest as the trailer moves along them.
  engine::Routine FollowBales();

  bool loading_ = false;  ///< Towing the loader trailer in the field, short of bales.
};

/// Hay bales.
class SamanBalyasi : public CropMission {};

/// Sugar cane. Kasadaki sayi: the count in the bed.
class SekerKamisi : public CropMission {};
