#include "game/foundation/layers.h"
