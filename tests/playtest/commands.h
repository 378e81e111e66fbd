#pragma once

#include "playtest/script.h"

namespace playtest {

/// Reads one line into what it does; empty for a blank line or a comment.
Action ParseCommand(std::string_view line);

}  // namespace playtest
