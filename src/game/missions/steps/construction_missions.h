// The missions that end by raising a building: the broken bridge's span (garage bridge repair), and later the hotel
// and the house. Their drop-off point leaves the end to them: once the last cargo is in, the building rises, and only
// when it stands is the job complete on the phone.
#pragma once

#include "game/missions/steps/haul_missions.h"

class Home_Construction;

/// Logs and stone hauled on the bed trailer to the broken bridge, whose span then rises. Step 0 is the finished span,
/// hidden while the job runs.
class GarageBridgeRepair : public HaulMission {
 public:
  engine::Ref<Home_Construction> _insaOlanEv;  ///< The span (insa olan ev: the building being built).

  void GorevAktiveEdildi() override;
  void GorevBitti() override;
  void EvInsaEdildi() override;
  /// Once all is delivered, every step that has an end is behind: the last line tells of the span rising.
  bool IsFinished(StepEnd end) const override;

 private:
  bool raising_ = false;  ///< This run started its building: only that building's end completes it.
};
