// Nor reach a library through the engine.
#pragma once

#include "engine/screen.h"
