// What a carry rope hooks on a map: the eye on a load, and the buttons that offer the eyes near the car.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine
class RigidAttachManager;

namespace content::vehicles {

/// A free point on a load: a direct child of its body, with a trigger and a yellow eye. Add the point's component.
engine::Object& AddHookPoint(engine::Object& load, engine::Vec3 at);

/// The buttons that stand over offered points, below the driving controls, and the manager that places them.
RigidAttachManager& AddRopeOffers(engine::Scene& scene);

}  // namespace content::vehicles
