// The colours of everything in the world: warm, a little dusty, and never pure black or white.
#pragma once

#include "engine/core/colour.h"
#include "engine/render/mesh.h"

namespace content::mesh::palette {

using engine::Colour;
using engine::Rgb;

// Paints
inline constexpr Colour kRed = Rgb(0xC4452F);
// Darker than kRed in each channel.
inline constexpr Colour kBarnRed = Rgb(0x9E3D2E);
inline constexpr Colour kOrange = Rgb(0xE8802B);
inline constexpr Colour kYellow = Rgb(0xF0B93A);
inline constexpr Colour kOchre = Rgb(0xD6A455);
inline constexpr Colour kKhaki = Rgb(0xBBA577);
inline constexpr Colour kOlive = Rgb(0x737D43);
inline constexpr Colour kGreen = Rgb(0x47804B);
inline constexpr Colour kTeal = Rgb(0x35868A);
inline constexpr Colour kSkyBlue = Rgb(0x86B3C7);
inline constexpr Colour kBlue = Rgb(0x3A6C9E);
inline constexpr Colour kNavy = Rgb(0x2E4260);
inline constexpr Colour kCream = Rgb(0xEEDFBE);
// The lightest of the paints, still short of full in each channel; red leads and blue trails,
// which keeps it warm.
inline constexpr Colour kChalk = Rgb(0xF3EEE2);
// Stands in for black among the paints. Its channels are almost equal, so it has next to no hue.
inline constexpr Colour kCharcoal = Rgb(0x38383A);

// Metal, rubber and glass
inline constexpr Colour kChrome = Rgb(0xD5D8D8);
inline constexpr Colour kSteel = Rgb(0x9A9FA0);
// kChrome, kSteel and this one step down in brightness, with red a little below blue in each, so
// bare metal looks cool beside the paints.
inline constexpr Colour kIron = Rgb(0x55585C);
inline constexpr Colour kRust = Rgb(0x94552F);
inline constexpr Colour kRubber = Rgb(0x2B2928);
// The darkest colour here: no other has a channel below its 0x1A.
inline constexpr Colour kSoot = Rgb(0x1C1A1A);
inline constexpr Colour kWindow = Rgb(0x41606F);
// kNightLamp is made from this, so a change here shows in both.
inline constexpr Colour kLampLight = Rgb(0xFFF0C4);
inline constexpr Colour kAmberLight = Rgb(0xFFA42B);
inline constexpr Colour kRedLight = Rgb(0xE02A1E);
// The same by day, and lit from within once the sun is low: street lamps and the glass of houses.
inline constexpr Colour kNightLamp = kLampLight.WithAlpha(engine::kGlowsInTheDark);
// Paler than kWindow, and a colour of its own rather than one derived from it. The alpha carries
// the glow, so another WithAlpha would replace it.
inline constexpr Colour kNightPane = Rgb(0x7FA3B5).WithAlpha(engine::kGlowsInTheDark);

// Wood, cloth and masonry
inline constexpr Colour kBark = Rgb(0x6B513C);
inline constexpr Colour kTimber = Rgb(0x7F5A3A);
inline constexpr Colour kPlank = Rgb(0xB88A56);
// From kBark through kTimber and kPlank to this, red and green rise step by step.
inline constexpr Colour kCutWood = Rgb(0xE2BF88);
inline constexpr Colour kDriftwood = Rgb(0x9A8A74);
inline constexpr Colour kLeather = Rgb(0x7A4E30);
inline constexpr Colour kCanvas = Rgb(0xC9B78E);
inline constexpr Colour kBrick = Rgb(0xAC5F44);
inline constexpr Colour kRoofTile = Rgb(0xBC5B3A);
// The only one of this group with more blue than red.
inline constexpr Colour kSlate = Rgb(0x59626C);
inline constexpr Colour kConcrete = Rgb(0xB5AE9F);

// Nature
inline constexpr Colour kStone = Rgb(0x9C9487);
inline constexpr Colour kLimestone = Rgb(0xD2C5A9);
inline constexpr Colour kIronOre = Rgb(0x84483A);
inline constexpr Colour kSand = Rgb(0xE3CB94);
inline constexpr Colour kDirt = Rgb(0xA17C52);
inline constexpr Colour kMud = Rgb(0x57402C);
inline constexpr Colour kHay = Rgb(0xDDB95C);
inline constexpr Colour kGrass = Rgb(0x7F9F45);
inline constexpr Colour kLeaf = Rgb(0x689A3E);
// The only one of this group with more blue than red, which sets it apart from kLeaf and kGrass.
inline constexpr Colour kNeedles = Rgb(0x3C6E45);
inline constexpr Colour kMoss = Rgb(0x74874A);
inline constexpr Colour kSkin = Rgb(0xE0A883);

}  // namespace content::mesh::palette
