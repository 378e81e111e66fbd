// The game may not look up at its content.
#pragma once

#include "content/scenery.h"
