#pragma once

namespace playtest {

class Session;

/// Random taps on visible controls, holds, drags and keys, for that many seconds. Besides a fault, it fails on a
/// screen that offers no control for a long time.
void PlayMonkey(Session& session, float seconds);

}  // namespace playtest
