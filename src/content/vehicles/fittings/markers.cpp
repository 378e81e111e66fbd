/*
 * Builds the on-screen markers and the canvas for them. Each marker is a template: a name and a
 * function that fills an empty object when the marker is made. BeginMarker lays the common base, a
 * sized widget with an Indicator. Marker adds the round badge and distance label, and the car and
 * trailer versions run that build first and then set their own flags. The stall warning shares
 * only the base and has a plate with a bar.
 */
#include "content/vehicles/fittings/markers.h"

#include "content/kit/ui/widgets.h"
#include "game/vehicles/effects/water/water_over_detector.h"
#include "game/world/indicators.h"

namespace content::vehicles {
using namespace engine;

namespace {

constexpr float kBadge = 40.f;
constexpr float kEdgeMargin = 48.f;  ///< Leaves room for the distance under the badge.

IndicatorManagement::Indicator& BeginMarker(Object& root, Vec2 size) {
  root.Add<Widget>().Place({}, {}, size);
  auto& group = root.Add<WidgetGroup>();
  // Keeps a marker from taking touches meant for the controls beneath it.
  group.catchesPointer = false;
  auto& marker = root.Add<IndicatorManagement::Indicator>();
  marker.CanvasRenderers = {group};
  return marker;
}

}  // namespace

IndicatorManager& AddMarkerCanvas(Scene& scene) {
  Object& canvas = ui::Screen(scene.Add("Markers"), ui::order::kMarkers);
  auto& manager = canvas.Add<IndicatorManager>();
  manager.canvasRect = canvas.Get<Widget>();
  manager.OutOfSightOffset = kEdgeMargin;
  manager.is_one_target_mode = true;
  return manager;
}

// The build runs after this function has returned, so the lambda captures icon, colour and range
// by value.
Template Marker(std::string name, const SpritePtr& icon, Colour colour, Vec2 shownBetween) {
  return {
      std::move(name), [=](Object& root) {
        IndicatorManagement::Indicator& marker = BeginMarker(root, Vec2{kBadge});
        marker.Min_MaxDistances = shownBetween;
        // Laid from back to front. In a badge of 40 the coloured disc is inset by 2.5, leaving a
        // rim of that width, and the icon by 8, leaving it 24 across.
        ui::Shape(root, "Rim", ui::Inside(), ui::shape::Disc(), ui::colour::kText);
        ui::Shape(root, "Badge", ui::Inside(2.5f), ui::shape::Disc(), colour);
        ui::Picture(root, "Icon", ui::Inside(8.f), icon, ui::colour::kText);
        // On a plate, since the distance is read over grass, sky and the driving controls alike.
        ui::Shape(root, "MeterPlate", {ui::kBottom, {0, -24}, {74, 24}}, ui::shape::Box(12), ui::colour::kGlass);
        marker.meter = ui::Label(root, "meter", {ui::kBottom, {0, -23}, {90, 22}}, "", {.size = ui::type::kCaption});
      }};
}

Template CarMarker() {
  return {"CarMarker", [build = Marker("CarMarker", ui::icon::kCar, ui::colour::kBlue).build](Object& root) {
            // Has to come first, since it adds the Indicator that the next line looks up.
            build(root);
            root.Get<IndicatorManagement::Indicator>()->onlyOnFoot = true;
          }};
}

Template TrailerMarker() {
  // One trailer among others gives way to the one that a job asks for.
  return {"TrailerMarker",
          [build = Marker("TrailerMarker", ui::icon::kLink, ui::colour::kSlate, {20, 90}).build](Object& root) {
            build(root);
            root.Get<IndicatorManagement::Indicator>()->givesWay = true;
            root.Get<IndicatorManagement::Indicator>()->onlyAsGoal = true;
          }};
}

Template StallWarning() {
  return {"StallWarning", [](Object& root) {
            IndicatorManagement::Indicator& marker = BeginMarker(root, {220, 62});
            marker.manualFade = true;
            // An upper limit so large that distance never hides the warning in practice.
            marker.Min_MaxDistances = {0, 1e6f};
            ui::Shape(root, "Plate", ui::Inside(), ui::shape::Box(ui::kRadius), ui::colour::kGlass);
            ui::Picture(root, "Icon", {ui::kLeft, {12, 0}, {38, 38}}, ui::icon::kWarning, ui::colour::kAmber);
            ui::Label(root, "Label", {ui::kTopRight, {-14, -7}, {148, 28}}, "DEEP WATER");
            // The bar starts full, at 1, and is handed to the component that shows how near the
            // stall is.
            root.Add<CarStalledIndicator>().stalledImage =
                ui::Bar(root, "StallBar", {ui::kBottomRight, {-14, 11}, {148, 12}}, ui::colour::kRed, 1.f);
          }};
}

}  // namespace content::vehicles
