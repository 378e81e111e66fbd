/*
 * Builds the dial with its rev counter, speed, gear and warning lamps, and the damage card beside
 * it. AddDashboard puts a CarStateUI on the dial, and three helpers fill its fields with the
 * pictures, labels, angles and colours it works with. Everything hangs from the dial, so the
 * upright place given to the dial moves the card and the lamps along.
 */
#include "game/player/hud/dashboard.h"

#include "content/screens/driving/hud_parts.h"

using namespace engine;

namespace content::driving {
namespace {

constexpr float kDial = 156.f;
// art::DialMarks paints its marks over the same 240 degrees, so the two have to change together.
constexpr float kSweep = 240.f;  ///< Degrees of the rev counter, centred on the top.

Image& Arc(Object& dial, std::string name, Colour colour) {
  Image& arc = ui::Shape(dial, std::move(name), ui::Inside(5), ui::shape::Ring(0.1f), colour);
  // The fill's angles run clockwise from the top: it starts at -120 and, when full, ends at 120.
  arc.fillFrom = Image::FillFrom::kClockwise;
  arc.fillStartAngle = -kSweep / 2;
  arc.fillSweep = kSweep;
  return arc;
}

void AddRevCounter(Qz::CarStateUI& dash, Object& dial) {
  Arc(dial, "Track", kWhite.WithAlpha(0.12f));
  // Added after the track so that it covers it; the marks and then the needle come on top.
  dash.FillTachometrImage = Arc(dial, "FillTachometrImage", ui::colour::kAmber);
  ui::Picture(dial, "Marks", ui::Inside(), art::DialMarks());
  dash.ArrowRotateTransform = ui::Group(dial, "ArrowRotateTransform");
  dash.ArrowImage =
      ui::Shape(*dash.ArrowRotateTransform, "ArrowImage", {ui::kTop, {0, -4}, {5, 26}}, ui::shape::Box(2));
  // The needle's angles count the other way from the arc's: 120 is the lower left, where the fill
  // begins, and -120 the lower right, where it ends.
  dash.ZeroRpmArrowAngle = kSweep / 2;
  dash.MaxRpmArrowAnle = -kSweep / 2;
  dash.LowRpmColor = ui::colour::kText;
  dash.MediumRpmColor = ui::colour::kAmber;
  dash.HighRpmColor = ui::colour::kRed;
}

void AddReadOuts(Qz::CarStateUI& dash, Object& dial) {
  dash.CurrentSpeedText = ui::Label(dial, "CurrentSpeedText", {ui::kCentre, {0, 14}, {92, 48}}, "0",
                                    {.size = 44, .font = Font::kBlackItalic});
  dash.MeasurementUnits = ui::Label(dial, "MeasurementUnits", {ui::kCentre, {0, -16}, {60, 20}}, "",
                                    {.size = ui::type::kCaption, .colour = ui::colour::kMuted});
  dash.GearCircleImage = ui::Shape(dial, "GearCircleImage", {ui::kBottom, {0, 8}, {40, 40}}, ui::shape::Ring(0.12f));
  dash.CurrentGearText =
      ui::Label(dash.GearCircleImage->Owner(), "CurrentGearText", ui::Inside(), "N", {.font = Font::kBlack});
}

/// Left and right of the dial's shoulders.
void AddLampsAndDamage(Qz::CarStateUI& dash, Object& root) {
  // `at` counts from the dial's centre. A lamp 26 wide at 36 begins at 23, just clear of the
  // gear's ring, which reaches 20.
  const auto lamp = [&](const char* name, Vec2 at, SpritePtr icon, Colour colour) -> Image& {
    return ui::Picture(root, name, {ui::kCentre, at, {26, 26}}, std::move(icon), colour);
  };
  dash.HandbrakeIcon = lamp("HandbrakeIcon", {-36, -52}, art::Handbrake(), ui::colour::kRed);
  dash.ABSIcon = lamp("ABSIcon", {36, -52}, ui::icon::kWarning, ui::colour::kAmber);
  dash.TCSIcon = lamp("TCSIcon", {36, -52}, ui::icon::kSwap, ui::colour::kAmber);

  // Outside the dial, at its left: an offset of -58 and a width of 52 leave a gap of 6.
  Object& card = ui::Shape(root, "Damage", {ui::kBottomLeft, {-58, 0}, {52, 68}},
                           ui::shape::Plate(ui::colour::kGlass, ui::kRadius))
                     .Owner();
  ui::Shape(card, "Outline", ui::Sized(20, 50), ui::shape::Frame(7, 2), kWhite.WithAlpha(0.35f));
  dash.EngineImage = ui::Shape(card, "EngineImage", {ui::kCentre, {0, 13}, {10, 12}}, ui::shape::Box(3));
  dash.WheelDiagram = ui::Group(card, "WheelDiagram");
  dash.MaxLocalDistanceBetweenWheels = 24.f;
  // A template, not a finished picture: the function dresses each marker made from it, so the
  // number of wheels is not fixed here.
  dash.WheelImageRef = {"WheelImage", [](Object& marker) {
                          marker.Add<Widget>().SetSizeOffset({7, 14});
                          marker.Add<Image>().sprite = ui::shape::Box(3);
                        }};
  dash.FullHPPartColor = ui::colour::kMuted;
  dash.HightHPPartColor = ui::colour::kAmber;
  dash.LowHPPartColor = ui::colour::kRed;
  dash.DeadPartColor = ui::colour::kRed.Shaded(0.5f);
}

}  // namespace

Qz::CarStateUI& AddDashboard(Object& hud) {
  Object& dial =
      ui::Shape(hud, "Dashboard", {ui::kBottom, {0, 14}, Vec2{kDial}}, ui::shape::Disc(), ui::colour::kGlass).Owner();
  ui::Upright(dial, {ui::kBottom, {0, upright::kDashboard}, Vec2{kDial}});
  // The component comes before the helpers, as they write into its fields.
  auto& dash = dial.Add<Qz::CarStateUI>();
  AddRevCounter(dash, dial);
  AddReadOuts(dash, dial);
  AddLampsAndDamage(dash, dial);
  return dash;
}

}  // namespace content::driving
