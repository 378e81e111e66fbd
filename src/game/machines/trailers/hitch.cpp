/*
 * Lowers the ball by 0.001 a frame and draws the tubes after it, testing before each step whether
 * something lies just beneath.
 */
#include "game/machines/trailers/hitch.h"

#include "engine/physics/queries.h"
#include "game/machines/motion.h"

using namespace engine;

Routine KOV_Hitch::Lower() {
  constexpr float kStep = 0.001f, kProbe = 0.0001f, kMiddleTop = -0.00395f, kInnerTop = -0.00377f;
  co_await Seconds(1.f);
  while (!Raycast({topuz->Position(), -kUp}, kProbe, mask)) {
    const float ball = topuz->LocalPosition().z;
    // Above topuzMax a tube is given no way to go; from there down it gets the whole gap to the
    // ball's height.
    const auto wayToBall = [&](const Object& tube) { return ball <= topuzMax ? ball - tube.LocalPosition().z : 0.f; };
    machine::Slide(*middle, machine::kZ, wayToBall(*middle), middleMax, kMiddleTop);
    machine::Slide(*inner, machine::kZ, wayToBall(*inner), innerMax, kInnerTop);
    machine::Slide(*topuz, machine::kZ, -kStep, innerMax, 0.f);
    if (topuz->LocalPosition().z <= innerMax) break;
    co_await NextFrame();
  }
}
