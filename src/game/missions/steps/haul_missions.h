// The missions in which cargo is hauled from stations to one drop-off point. Olusturma: building.
#pragma once

#include "game/missions/steps/mission_step.h"

/// Leads to the car, then to the bed, then to and fro between the stations and the first drop-off point.
class HaulMission : public KOV_Gorev_Sistem::KOV_GorevSistem {
 public:
  void DurumKontrol() override;
  void GorevBitti() override;
  bool IsFinished(StepEnd end) const override;

 protected:
  /// Towing that bed: to the drop-off point if it takes the bed's cargo, else to a station of cargo that it lacks.
  void AimWith(const DenemeGorev& bed) const;

 private:
  bool IsOwnBed(const DenemeGorev* bed) const;
  bool IsTowed() const;
  bool IsLoaded() const;
};

/// The stone mine.
class TasMadeniOlusturma : public HaulMission {
 public:
  void GorevBitti() override;
};

/// The iron mine.
class DemirMadeniOlusturma : public HaulMission {};

/// The harvester's shed.
class HarvesterOlusturma : public HaulMission {};
