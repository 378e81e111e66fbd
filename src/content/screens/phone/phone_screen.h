// The phone: its button on the map's screen, the ring, the call, and the handset with its contacts, level rewards and
// music shop.
#pragma once

#include <string>
#include <vector>

#include "content/screens/phone/portraits.h"
#include "engine/scene/scenes.h"
#include "game/missions/mission_config.h"

namespace engine {
class Button;
}
class MissionCanvas;
class Telefon;

namespace content::screens {

struct Contact {
  std::string name, role;
  Looks looks;
  std::vector<std::string> story;  ///< A few lines, told in the contact list and on the call.
  std::vector<MissionConfig> missions;
};

struct PhoneBook {
  std::vector<Contact> contacts;  ///< The layout has room for five without scrolling far.
  std::vector<float> callMinutes;
  std::vector<int> musicPrices;  ///< Of each radio track, by its number.
};

/// `open` is the button that brings the handset up; `passed` is the mission canvas's passed panel.
Telefon& AddPhone(engine::Scene& scene, engine::Button& open, const PhoneBook& book, MissionCanvas& canvas,
                  engine::Object& passed);

}  // namespace content::screens
