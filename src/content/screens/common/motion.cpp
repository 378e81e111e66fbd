/*
 * Turns short requests for movement into tracks on an AnimationClip, which a ClipPlayer on the
 * object holds. Play makes the clip, and Fade, Pop and Spin supply what goes in it.
 */
#include "content/screens/common/motion.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/widget.h"

using namespace engine;

namespace content::screens {
namespace {

// Sits on the leader and passes its enabling and disabling on to the follower.
class Companion : public Component {
 public:
  Ref<Object> follower;

 private:
  void OnEnabled() override { follower->SetActive(true); }
  void OnDisabled() override {
    // Disabling can also come during teardown, when the follower may already be gone.
    if (follower) follower->SetActive(false);
  }
};

}  // namespace

AnimationClip& Play(Object& object, std::string name, float seconds, Playback playback) {
  const auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, playback);
  // Several clips can share one player, so calling Play again adds to the earlier clips. The
  // player shares ownership, which keeps the returned reference valid.
  object.GetOrAdd<ClipPlayer>().clips.push_back(clip);
  return *clip;
}

void Fade(AnimationClip& clip, std::string path, Curve alpha) {
  const auto write = [](Object& object, float value) { object.Get<WidgetGroup>()->alpha = value; };
  clip.Value(std::move(path), "alpha", write, std::move(alpha));
}

// Pop(0.4f) stays at nothing until 0.4 s, overshoots to 1.18 at 0.6 s and settles at 1 at 0.76 s.
Motion Pop(float start) { return Keys({{start, Vec3{0.f}}, {start + 0.2f, Vec3{1.18f}}, {start + 0.36f, Vec3{1.f}}}); }

void Spin(Object& object, float degreesPerSecond) {
  // The clip lasts exactly one turn, so the loop has no visible jump: at 70 degrees a second it
  // takes about 5.14 s and ends at -360. The speed must be above zero.
  Play(object, "Spin", 360.f / degreesPerSecond, Playback::kLoop).Angles("", [=](float time) {
    return Vec3{0, 0, -degreesPerSecond * time};
  });
}

void ShowAlong(Object& follower, Object& leader) { leader.Add<Companion>().follower = follower; }

}  // namespace content::screens
