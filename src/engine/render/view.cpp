/*
 * Gathers from a camera what a pass needs to cull and to judge detail. The frustum is built from
 * the member worldToClip, which must stay declared before it.
 */
#include "engine/render/view.h"

#include "engine/render/camera.h"
#include "engine/render/quality.h"

namespace engine {

// For an orthographicSize of 5 at 100 pixels, the flat distance is 10 and the pixel angle 0.01, so
// a pixel covers 0.1 m at any distance.
View::View(const Camera& source, int height)
    : camera(&source),
      worldToClip(source.Projection() * source.WorldToView()),
      frustum(worldToClip),
      eye(source.Owner().Position()),
      rotation(source.Owner().Rotation()),
      detailRange(Quality::Settings().detailRange),
      flatDistance_(source.orthographic ? 2.f * source.orthographicSize : 0.f),
      pixelAngle_((source.orthographic ? 1.f : source.Lens().Size().y) / float(height)) {}

}  // namespace engine
