// Rewarded adverts: the player watches one to the end and earns something for it.
//
// The advertising network cannot be reached from here, so a local stand-in plays its part as the network does for the
// game: a load takes a while, a loaded advert is shown once over everything, and it pays only when it was watched to
// the end. The game talks to it through RewardedAdvert alone, so a real network can take its place behind it.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine {

/// How long the stand-in takes, in real seconds.
struct AdvertTimings {
  float loadSeconds = 2.f;   ///< From Load to loaded.
  float watchSeconds = 5.f;  ///< From showing to the reward.
};

/// One rewarded advert of a unit. Its events are raised in the frame loop, never from inside one of its calls; a
/// listener that was destroyed is skipped, and an advert that was destroyed raises nothing more.
///
/// While shown, the stand-in covers the screen with the object "Advert", which takes every touch and holds the game's
/// sounds. Its text "AdvertCountdown" counts the seconds down, and its button "CloseAdvert" closes it at any time.
class RewardedAdvert {
 public:
  enum class State { kNone, kLoading, kLoaded, kShowing, kUsed };

  explicit RewardedAdvert(std::string unit);
  ~RewardedAdvert();
  RewardedAdvert(const RewardedAdvert&) = delete;
  RewardedAdvert& operator=(const RewardedAdvert&) = delete;

  /// Starts loading. An advert that is loading or loaded goes on as it is; one that was shown loads anew.
  void Load();
  bool IsLoaded() const { return state_ == State::kLoaded; }
  /// Shows a loaded advert; anything else is ignored.
  void Show();
  State GetState() const { return state_; }
  const std::string& Unit() const { return unit_; }

  Event<> rewardEarned;  ///< It was watched to the end.
  Event<> closed;        ///< It was closed, after rewardEarned when it was earned.
  Event<> loadFailed;    ///< No advert could be had; the advert is back to none.

  /// The stand-in's timings for every advert from now on.
  static void SetTimings(const AdvertTimings& timings);

 private:
  friend class AdvertService;

  std::string unit_;
  State state_ = State::kNone;
  float elapsed_ = 0.f;  ///< Real seconds in the present state.
  bool failing_ = false;
  bool earned_ = false;
  bool closing_ = false;
};

}  // namespace engine
