#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
class SoundSource;
}  // namespace engine

/// The car radio, over the tracks that the player has chosen. The ClipPlayer beside it slides it in with "Radio Gelme"
/// and out with "Radio Gitme".
class KOV_RadioManager : public engine::Component {
 public:
  std::vector<engine::SharedSound> musics;     ///< By track number.
  std::vector<engine::SpritePtr> musicImages;  ///< The same.
  engine::Ref<engine::Image> musicImage;
  engine::Ref<engine::SoundSource> radioSource;
  engine::Ref<engine::Object> Play;   ///< The icon while it is silent.
  engine::Ref<engine::Object> Pause;  ///< The icon while it plays.

  void RadioSetVisible();
  void RadioPlayToggle();
  /// 1 is the next track and -1 the one before, round and round.
  void ChangeMusic(int direction);

 private:
  void OnEnabled() override;
  void OnStart() override;
  void LoadTrack();

  std::vector<size_t> tracks_;
  int currentMusic_ = 0;  ///< A place in `tracks_`.
  bool visible_ = false;
  bool playing_ = false;
};
