// The missions that end by raising a building: the broken bridge's span (garage bridge repair), the hotel (otel) and
// the house that Selin builds with the harbour's containers (tarvek home).
// Their drop-off point leaves the end to them: once the last cargo is in, the building rises, and only when it stands
// is the job complete on the phone.
#pragma once

#include "game/missions/steps/haul_missions.h"

class Home_Construction;
class PlacedContainers;

/// What the construction missions share: the building they raise at their end.
class ConstructionMission : public HaulMission {
 public:
  engine::Ref<Home_Construction> _insaOlanEv;  ///< Insa olan ev: the building being built.

  void GorevBitti() override;
  void EvInsaEdildi() override;
  /// Once all is delivered, every step that has an end is behind: the last line tells of the building rising.
  bool IsFinished(StepEnd end) const override;

 protected:
  /// Told once the building starts to rise.
  virtual void Raising() {}

 private:
  bool raising_ = false;  ///< This run started its building: only that building's end completes it.
};

/// Logs and stone hauled on the bed trailer to the broken bridge, whose span then rises. Step 0 is the finished span,
/// hidden while the job runs.
class GarageBridgeRepair : public ConstructionMission {
 public:
  void GorevAktiveEdildi() override;

 protected:
  void Raising() override;
};

/// Two stages (etap). In stage 0 the dump trailer brings sand from the sand pit's hopper to its tipping place, until
/// as many loads are poured as the job asks for; in stage 1 the bed trailer hauls cargo to the hotel plot's drop-off
/// point, which shows only then. Steps: 0 the dump trailer, 1 the hopper, 2 the tipping place. The stage and the
/// checkpoint are kept in the save; the sand poured in this visit is not.
class HotelCostruct : public ConstructionMission {
 public:
  static constexpr std::string_view kStageKey = "HotelConstruct/Stage";
  static constexpr std::string_view kCheckpointKey = "HotelConstruct/Checkpoint";

  int Stage = 0;
  int Checkpoint = 0;        ///< In stage 0: 0 to fill the trailer, 1 to tip it.
  int CurrentSandCount = 0;  ///< Loads poured in this visit.

  void DurumKontrol() override;
  void KargoYuklendi(QuestType type, bool loaded) override;
  /// At the tipping place with sand aboard: the pour control is pinged and the arrow stands aside.
  void SekerKamisiTarlasi() override;
  void GorevAktiveEdildi() override;
  void GorevDeAktiveEdildi() override;
  bool IsFinished(StepEnd end) const override;

 protected:
  void Raising() override;

 private:
  void BeginSecondStage();
  bool TowsSand() const;
};

/// Containers, then pallets. A container trailer is hitched at the harbour, the gantry sets a container on it, and the
/// trailer leaves it at the house plot's container site; once enough stand there, the forklift brings pallets to the
/// plot's drop-off point, which shows only then. Steps: 0 the container trailer, 1 the gantry, 2 the container site,
/// 3 the forklift, 4 the drop-off point, 5 the pallets. Checkpoint: 0 hitch a container trailer, 1 hitched, 2 a
/// container aboard, 3 enough containers at the plot, the forklift's turn.
class TarvekHome_1 : public ConstructionMission {
 public:
  std::vector<engine::Ref<engine::Object>> Trailers;  ///< Container trailers, the first the one to fetch.
  engine::Ref<PlacedContainers> site;                 ///< The containers left at the plot.
  int Checkpoint = 0;
  int StageOneCheckpoint = 0;  ///< 1 while the forklift carries cargo that the drop-off point still takes.
  /// Met when 1 + the containers standing at the site reach it: one more than the containers the site takes.
  int istenenContainerSayisi = 3;

  void DurumKontrol() override;
  void KargoYuklendi(QuestType type, bool loaded) override;
  void RomorkTakildi(engine::Object* trailer) override;
  void GorevAktiveEdildi() override;
  void GorevBitti() override;
  bool IsFinished(StepEnd end) const override;

 protected:
  void Raising() override;

 private:
  /// The first container trailer that is still there; none when none is.
  engine::Object* FirstTrailer() const;
  DenemeGorev* TowedContainerBed() const;
  void OpenForkliftStage();
  void Aim(size_t step) const;
  bool DropOffShort() const;
};
