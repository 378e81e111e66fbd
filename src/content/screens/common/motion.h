// Small animations that screens share.
#pragma once

#include "engine/animation/animation_clip.h"

namespace content::screens {

/// Gives the object a clip that plays whenever it is shown; add the tracks to what this returns.
engine::AnimationClip& Play(engine::Object& object, std::string name, float seconds,
                            engine::Playback playback = engine::Playback::kOnce);
/// A track for the alpha of the WidgetGroup at `path`.
void Fade(engine::AnimationClip& clip, std::string path, engine::Curve alpha);
/// A scale that is nothing until `start`, then springs to full size.
engine::Motion Pop(float start);
/// Clockwise, about the pivot.
void Spin(engine::Object& object, float degreesPerSecond);
/// Shows and hides `follower` together with `leader`.
void ShowAlong(engine::Object& follower, engine::Object& leader);

}  // namespace content::screens
