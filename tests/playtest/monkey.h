#pragma once

#include <string>
#include <vector>

namespace playtest {

class Session;

/// Random taps on visible controls, holds, drags and keys, for that many seconds. Besides a fault, it fails on a
/// screen that offers no control for a long time; one that offers only spared controls for as long ends it early. It
/// never touches the `spared` targets, so that a script can keep it in one place, such as the map. When `staying`, it
/// also fails as soon as the scene it began in is left, naming what it did last.
void PlayMonkey(Session& session, float seconds, const std::vector<std::string>& spared = {}, bool staying = false);

}  // namespace playtest
