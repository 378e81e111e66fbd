// Content may see the game, the engine, the standard library, GLM and fmt.
#pragma once

#include <fmt/core.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/math.h"
#include "game/upward.h"
