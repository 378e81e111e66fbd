#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class SoundSource;
class Text;
}  // namespace engine

/// The hub's first-run panel: the story (hikaye) in its child 0, then the name panel in its child 1.
/// A page's caption is typed, then its picture grows and fades (by Graphic::alpha) and uncovers the next.
class StartingUI : public engine::Component {
 public:
  static constexpr int kPageCount = 4;

  std::vector<std::string> Yazilar;                     ///< Each page's words.
  std::vector<engine::Ref<engine::Image>> Resimler;     ///< Each page's picture; children of the story panel.
  std::vector<engine::Ref<engine::Text>> ResimYazilar;  ///< Each page's caption.
  engine::Ref<engine::SoundSource> UI_Source;           ///< The typing sound.
  int HikayeHangisi = 0;                                ///< The page that is shown.

  /// Skips the story.
  void HikayeyiGec();
  /// Tells it again.
  void HikayeyeBak();

 private:
  void OnStart() override;

  engine::Routine TellStory();
  engine::Routine TypeCaption();
  engine::Routine FadePicture();
  void Rewind();
  void AskForNameOnce();
  engine::Object& StoryPanel() const { return Owner().Child(0); }
  engine::Object& NamePanel() const { return Owner().Child(1); }
};
