// A person to look at: the jointed model of a worker in dungarees and a cap, 1.75 m tall.
#pragma once

#include <array>
#include <string>

#include "content/kit/ui/item_icons.h"
#include "engine/scene/object.h"

class CharacterCutom;

namespace content::characters {

/// Paths from the figure's root. At rest the limbs hang straight down. Pairs are left, then right.
namespace bone {
inline const std::string kHips = "Hips";
inline const std::string kChest = kHips + "/Chest";
inline const std::string kHead = kChest + "/Head";
inline const std::array<std::string, 2> kArm{kChest + "/LeftArm", kChest + "/RightArm"};
inline const std::array<std::string, 2> kForearm{kArm[0] + "/Forearm", kArm[1] + "/Forearm"};
inline const std::array<std::string, 2> kHand{kForearm[0] + "/Hand", kForearm[1] + "/Hand"};
inline const std::array<std::string, 2> kThigh{kHips + "/LeftThigh", kHips + "/RightThigh"};
inline const std::array<std::string, 2> kShin{kThigh[0] + "/Shin", kThigh[1] + "/Shin"};
inline const std::array<std::string, 2> kFoot{kShin[0] + "/Foot", kShin[1] + "/Foot"};
}  // namespace bone

// Metres.
inline constexpr float kHipHeight = 0.88f;
inline constexpr float kThighLength = 0.39f;
inline constexpr float kShinLength = 0.37f;

/// The sign of x on a side of a pair.
constexpr float Outward(int side) { return side == 0 ? -1.f : 1.f; }

/// Adds the bones and the body's meshes to `root`, which is between the feet. The body wears nothing but a vest and
/// socks until AddClothes dresses it.
void AddFigure(engine::Object& root);

/// Head, body, legs and shoes.
inline constexpr int kClothingCategories = 4;
inline constexpr int kShoes = 3;
/// Every garment of the wardrobe on the figure's bones, each piece on its bone so that it moves with it; item 0 of each
/// category is worn. The wearer shows one garment of each category.
CharacterCutom& AddClothes(engine::Object& root);
int GarmentCount(int category);
/// The garment's meshes where they sit on the figure at rest (one shoe of a pair): for its picture in the shop.
std::vector<ui::picture::IconPiece> GarmentPieces(int category, int item);

}  // namespace content::characters
