/*
 * Redraws the map's route line at intervals, reading the goal and the start point from the
 * guidance arrow. Without TrackRoutes the line runs straight between the two.
 */
#include "game/missions/hud/route_line.h"

#include "engine/render/lines.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/world/track_routes.h"

using namespace engine;

void RouteLine::Show(bool shown) {
  if (line) line->forcedOff = !shown;
  if (goalIcon && goalIcon->IsActiveSelf() != shown) goalIcon->SetActive(shown);
}

void RouteLine::OnLateFrame() {
  // The wait starts at 0, so the first frame draws at once.
  if ((wait_ -= Time::Delta()) > 0.f) return;
  wait_ = everySeconds;
  const MissionHelper_Arrow* arrow = MissionHelper_Arrow::instance.Get();
  const Object* goal = arrow ? arrow->target().Get() : nullptr;
  const Object* from = arrow ? arrow->arrowParent.Get() : nullptr;
  if (!goal || !from || !line) return Show(false);
  const Vec3 start = from->Position(), end = goal->Position();
  int count = 2;
  if (TrackRoutes* routes = TrackRoutes::instance.Get()) {
    count = routes->Route(start, end, points_);
  } else {
    points_[0] = start;
    points_[1] = end;
  }
  for (int i = 0; i < count; ++i) points_[size_t(i)].y = height;
  // Only the first `count` points belong to this route; those after them may be left from a longer
  // one.
  line->points.assign(points_.begin(), points_.begin() + count);
  if (goalIcon) goalIcon->SetPosition({end.x, height, end.z});
  Show(true);
}
