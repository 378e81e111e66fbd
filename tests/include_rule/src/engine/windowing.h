// An engine header that may use a library the game must not see.
#pragma once

#include <SDL.h>
