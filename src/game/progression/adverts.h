// Rewarded adverts. The game asks for one and is told when its reward is earned; a platform that can show them
// installs its provider. Without one no advert is ever loaded, so none is shown and nothing is paid.
#pragma once

#include <functional>

class AdsManager {
 public:
  /// Shows a loaded advert, and later calls `onReward` once, if the reward is earned (and not when it is closed
  /// early). Returns false when none could be shown.
  using Provider = std::function<bool(std::function<void()> onReward)>;

  static inline Provider provider;

  /// Shows a rewarded advert (odullu reklam) and runs `onReward` when its reward is earned. With no advert to show,
  /// nothing is called back.
  static bool OdulluReklamiCagir(std::function<void()> onReward) { return provider && provider(std::move(onReward)); }
};
