// The light of Rarezaz over a first visit: it begins in the morning and stays day for as long as a slow first job.
#include <fmt/format.h>

#include "content/catalogue.h"
#include "content/maps/rarezaz_fixture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/scene/time.h"
#include "game/world/day_night.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class RarezazDaylight : public RarezazTest {
 protected:
  void SetUp() override { OpenRarezaz(); }
};

TEST_F(RarezazDaylight, AFirstVisitStaysInDaylightForHalfAnHour) {
  // A newcomer who knows nothing of the map takes this long over the first job.
  constexpr float kSlowFirstJob = 30.f * 60.f;  // Seconds.
  constexpr float kLeastSunPitch = 15.f, kDarkestExposure = -0.1f;
  const Ref<DayNghtCycle> clock = FindFirst<DayNghtCycle>();
  ASSERT_TRUE(clock && clock->desPostProfile && clock->m_sun);
  // Stepped by hand from here, as the physics would step it.
  clock->SetEnabled(false);
  const float start = clock->CurrentTime;
  EXPECT_GE(start, 6.f);
  EXPECT_LE(start, 9.f);
  const int steps = int(kSlowFirstJob / Time::PhysicsStep());
  float lowestSun = 90.f, darkest = 10.f;
  for (int step = 0; step < steps; ++step) {
    // Read from the curve, as the sun's angles read back in 0..360.
    lowestSun = std::min(lowestSun, clock->SunRotationCurve.At(clock->CurrentTime));
    clock->Step();
    darkest = std::min(darkest, clock->desPostProfile->grading.exposure);
  }
  fmt::print("after half an hour from {:.2f} h it is {:.2f} h; the sun was never lower than {:.1f} degrees\n", start,
             clock->CurrentTime, lowestSun);
  EXPECT_GE(lowestSun, kLeastSunPitch);
  EXPECT_GE(darkest, kDarkestExposure);
  EXPECT_GT(clock->CurrentTime, start) << "the day stood still";
}

}  // namespace
