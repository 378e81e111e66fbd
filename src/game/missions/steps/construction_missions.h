// The missions that end by raising a building: the broken bridge's span (garage bridge repair) and the hotel (otel).
// Their drop-off point leaves the end to them: once the last cargo is in, the building rises, and only when it stands
// is the job complete on the phone.
#pragma once

#include "game/missions/steps/haul_missions.h"

class Home_Construction;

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
