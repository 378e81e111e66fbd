// The local stand-in of the advertising network, run by the Runtime once a frame.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/platform/adverts.h"

namespace engine {

class Object;
class Text;

class AdvertService : public Service<AdvertService> {
 public:
  /// Without `available`, every load fails.
  explicit AdvertService(bool available) : available_(available) {}

  void Add(RewardedAdvert& advert) { adverts_.push_back(&advert); }
  void Remove(RewardedAdvert& advert);
  bool Available() const { return available_; }
  AdvertTimings timings;

  void Show(RewardedAdvert& advert);
  /// Moves loads and the shown advert on, and raises what became due.
  void RunFrame(float realSeconds);

 private:
  /// One advert's step; a listener may destroy it on the way.
  void Step(RewardedAdvert& advert, float realSeconds);
  bool Alive(const RewardedAdvert* advert) const;
  void OpenOverlay();
  void CloseOverlay();
  void ShowCountdown(const RewardedAdvert& advert);

  bool available_;
  std::vector<RewardedAdvert*> adverts_;
  RewardedAdvert* shown_ = nullptr;
  Ref<Object> overlay_;
  Ref<Text> countdown_;
  bool wasPaused_ = false;
};

}  // namespace engine
