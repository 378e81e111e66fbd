// Icons, from the Material icon font. They are white, to be tinted by the image that shows them.
#pragma once

#include "engine/ui/font.h"

namespace content::ui::icon {

// A code in the icon font that stands for a picture until a sprite is asked for. It is an
// aggregate with one field and no constructor, so `kStop{0xe047}` is built at compile time and
// costs no more to copy than the number itself. The plain int in the braces is accepted because it
// is a constant known to fit; an int known only at run time would be a narrowing conversion and
// would not compile.
struct Glyph {
  // A Unicode code point, not a UTF-8 byte. The values below run from 0xe002 to 0xf233, within the
  // private use area (U+E000 to U+F8FF), so they have a meaning only together with the icon font.
  char32_t character;

  // Implicit, so a glyph can be passed straight to whatever takes a `SpritePtr`. Each conversion
  // calls `GlyphSprite` again. The conversion happens only where the target type is known: `auto
  // icon = kPlay` stays a `Glyph`, and so does `on ? kPlay : kPause`, until it is handed on.
  operator engine::SpritePtr() const { return engine::GlyphSprite(engine::Font::kIcons, character); }
};

// Getting about
inline constexpr Glyph kPlay{0xe037};
// `inline` gives the whole program one object for each name, however many sources include the
// header. `constexpr` fills it before any code runs, so other static initialisers can read it in
// any order.
inline constexpr Glyph kPause{0xe034};
inline constexpr Glyph kStop{0xe047};
inline constexpr Glyph kSkip{0xe044};
inline constexpr Glyph kBack{0xe5c4};
inline constexpr Glyph kForward{0xe5c8};
inline constexpr Glyph kUp{0xe5d8};
// Codes follow the font's own order, not this list's: `kUp` and `kDown` lie three apart, `kLeft`
// and `kRight` one. Look each code up; do not count on from a neighbour.
inline constexpr Glyph kDown{0xe5db};
inline constexpr Glyph kLeft{0xe5cb};
inline constexpr Glyph kRight{0xe5cc};
inline constexpr Glyph kExpand{0xe5cf};
inline constexpr Glyph kCollapse{0xe5ce};
inline constexpr Glyph kClose{0xe5cd};
inline constexpr Glyph kCheck{0xe5ca};
inline constexpr Glyph kCheckCircle{0xe86c};
inline constexpr Glyph kAdd{0xe145};
inline constexpr Glyph kRemove{0xe15b};
inline constexpr Glyph kHome{0xe88a};
inline constexpr Glyph kMenu{0xe5d2};
inline constexpr Glyph kSettings{0xe8b8};
inline constexpr Glyph kTune{0xe429};
inline constexpr Glyph kInfo{0xe88e};
inline constexpr Glyph kHelp{0xe887};
inline constexpr Glyph kWarning{0xe002};
inline constexpr Glyph kLock{0xe897};
inline constexpr Glyph kUnlock{0xe898};
inline constexpr Glyph kEdit{0xe3c9};
inline constexpr Glyph kDelete{0xe872};
inline constexpr Glyph kReplay{0xe042};
inline constexpr Glyph kRefresh{0xe5d5};
inline constexpr Glyph kSwap{0xe8d4};
inline constexpr Glyph kExit{0xe9ba};
inline constexpr Glyph kEnter{0xea77};
inline constexpr Glyph kStory{0xe666};
inline constexpr Glyph kList{0xe241};

// Vehicles and machines
inline constexpr Glyph kCar{0xe531};
inline constexpr Glyph kTruck{0xe558};
inline constexpr Glyph kGarage{0xf011};
inline constexpr Glyph kShowroom{0xea12};
inline constexpr Glyph kTrailer{0xe642};
inline constexpr Glyph kTractor{0xea79};
inline constexpr Glyph kCrane{0xf049};
inline constexpr Glyph kBoat{0xe532};
inline constexpr Glyph kMotorbike{0xe9f9};
inline constexpr Glyph kFuel{0xe546};
inline constexpr Glyph kWrench{0xe869};
inline constexpr Glyph kConstruction{0xea3c};
inline constexpr Glyph kRescue{0xea56};
inline constexpr Glyph kWash{0xe542};
inline constexpr Glyph kPower{0xe8ac};
inline constexpr Glyph kSpeed{0xe9e4};
inline constexpr Glyph kLight{0xe25f};
inline constexpr Glyph kBolt{0xea0b};
inline constexpr Glyph kHorn{0xef49};
inline constexpr Glyph kLink{0xe157};
inline constexpr Glyph kUnlink{0xe16f};
inline constexpr Glyph kAnchor{0xf1cd};
inline constexpr Glyph kRotateLeft{0xe419};
inline constexpr Glyph kRotateRight{0xe41a};
inline constexpr Glyph kHeight{0xea16};
inline constexpr Glyph kMove{0xe89f};
inline constexpr Glyph kLoad{0xe2c6};
inline constexpr Glyph kUnload{0xe2c4};
inline constexpr Glyph kParking{0xe54f};
inline constexpr Glyph kPaint{0xe243};
inline constexpr Glyph kTilt{0xe1c1};
inline constexpr Glyph kGamepad{0xea28};

// The player and the world
inline constexpr Glyph kPerson{0xe7fd};
// The compiler cannot tell whether a code is in the font, so a mistyped digit still builds and
// shows up only on screen.
inline constexpr Glyph kPeople{0xf233};
inline constexpr Glyph kShirt{0xf19e};  ///< A coat hanger: what the player wears.
inline constexpr Glyph kWalk{0xe536};
inline constexpr Glyph kRun{0xe566};
inline constexpr Glyph kEmoji{0xea22};
inline constexpr Glyph kCamera{0xe04b};
inline constexpr Glyph kEye{0xe8f4};
inline constexpr Glyph kTouch{0xe913};
inline constexpr Glyph kKeyboard{0xe312};
inline constexpr Glyph kMap{0xe55b};
inline constexpr Glyph kPlace{0xe55f};
inline constexpr Glyph kNavigation{0xe55d};
inline constexpr Glyph kCompass{0xe87a};
inline constexpr Glyph kFlag{0xe153};
inline constexpr Glyph kTerrain{0xe564};
inline constexpr Glyph kForest{0xea99};
inline constexpr Glyph kWater{0xf084};
inline constexpr Glyph kGrass{0xf205};
inline constexpr Glyph kSun{0xe430};
inline constexpr Glyph kGlobe{0xe80b};
inline constexpr Glyph kTimer{0xe425};

// The phone, and rewards
inline constexpr Glyph kPhone{0xe32c};
inline constexpr Glyph kCall{0xe0b0};
inline constexpr Glyph kHangUp{0xe0b1};
inline constexpr Glyph kContacts{0xe0ba};
inline constexpr Glyph kMessage{0xe0b7};
inline constexpr Glyph kMission{0xe85d};
inline constexpr Glyph kSignal{0xe202};
inline constexpr Glyph kBattery{0xe1a4};
inline constexpr Glyph kMusic{0xe405};
inline constexpr Glyph kRadio{0xe03e};
inline constexpr Glyph kSound{0xe050};
inline constexpr Glyph kMute{0xe04f};
inline constexpr Glyph kStar{0xe838};
inline constexpr Glyph kTrophy{0xea23};
inline constexpr Glyph kMedal{0xea3f};
inline constexpr Glyph kGift{0xe8f6};
inline constexpr Glyph kCargo{0xe1a1};
inline constexpr Glyph kCart{0xe8cc};
inline constexpr Glyph kChart{0xf20c};
inline constexpr Glyph kAdvert{0xe63a};
inline constexpr Glyph kIdea{0xe0f0};

}  // namespace content::ui::icon
