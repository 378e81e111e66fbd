// An engine header that brings in that library by way of another.
#pragma once

#include "engine/windowing.h"
