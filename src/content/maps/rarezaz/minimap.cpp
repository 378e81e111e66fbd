#include "content/maps/rarezaz/minimap.h"

#include "content/kit/mesh/builder.h"
#include "content/kit/mesh/library.h"
#include "content/kit/ui/widgets.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz/progress_panel.h"
#include "content/screens/driving/hud_parts.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "game/foundation/layers.h"
#include "game/missions/hud/route_line.h"
#include "game/world/minimap.h"

namespace content::rarezaz {

using namespace engine;

namespace {

constexpr int kTexturePixels = 512;  ///< Square; the tile and the open map show the same picture.
constexpr float kStartSize = 60.f;   ///< Metres from the middle of the map to its edge.
/// The screen runs at 60 frames a second; the map, whose picture moves a pixel or two between its frames even under a
/// fast car, needs no more than 20. Each of its pictures takes about half as many draw calls as the main view.
constexpr int kFramesPerMapPicture = 3;
constexpr float kPlaneAboveLand = 10.f;  ///< Metres over the highest ground, so nothing rises into the camera.
constexpr float kIconHeight = 20.f;      ///< Metres below the camera, over everything on the ground.
constexpr Colour kMapBackground = Rgb(0x2F6B7A);

/// The highest ground within the map's reach.
float HighestGround() {
  constexpr int kSamples = 48;
  float highest = kWaterLevel;
  for (int x = 0; x <= kSamples; ++x) {
    for (int z = 0; z <= kSamples; ++z) {
      const Vec2 place = (Vec2{float(x), float(z)} / float(kSamples) * 2.f - 1.f) * kReach;
      highest = std::max(highest, GroundHeight(place));
    }
  }
  return highest;
}

/// Drawn flat and over everything the map shows, in its own colours.
std::shared_ptr<Material> IconMaterial() {
  static const auto material =
      NewMaterial({.blend = Blend::kTransparent, .lit = false, .twoSided = true, .hazy = false, .depthTest = false});
  return material;
}

/// A flat shape in the icon's x-y plane, pointing along +y, facing -z: turned 90 degrees about x it lies face up,
/// pointing north.
Object& AddIcon(Object& parent, std::string name, const mesh::Model& model) {
  Object& icon = parent.AddChild(std::move(name));
  icon.Add<MeshRenderer>(mesh::Make(model), IconMaterial());
  icon.SetLayer(layer::kMapIcons);
  return icon;
}

/// A round puck with a nose, the way a map marks where you are: the nose shows the heading at a glance, and the round
/// body keeps it from reading as the mouse's pointer. A dark rim holds it apart from the route's amber and the sunlit
/// ground, and its blue core is the colour of the car's badge.
void Arrow(mesh::Builder& b) {
  constexpr Vec3 kFacing{0, 0, -1};
  constexpr float kSize = 1.5f;  // some 16 m from nose to tail: over 20 pixels on the tile, a little over the badge
  auto scaled = b.At({}, {}, Vec3{kSize});
  const auto nose = [](float grow, float depth) {
    return mesh::Path{{0, 6.8f + grow * 1.4f, depth}, {-2.6f - grow, 2.4f, depth}, {2.6f + grow, 2.4f, depth}};
  };
  b.Paint(Rgb(0x1B2630)).Polygon(nose(0.8f, 0.3f), kFacing);
  b.Paint(Rgb(0x1B2630)).Polygon(mesh::Ring(4.4f, 20, 0.3f), kFacing);
  b.Paint(kWhite).Polygon(nose(0.f, 0.2f), kFacing);
  b.Paint(kWhite).Polygon(mesh::Ring(3.7f, 20, 0.2f), kFacing);
  b.Paint(Rgb(0x2D7FD3)).Polygon(mesh::Ring(2.8f, 20, 0.1f), kFacing);
}

void CarBadge(mesh::Builder& b) {
  constexpr Vec3 kFacing{0, 0, -1};
  b.Paint(kWhite).Polygon(mesh::Ring(4.2f, 20, 0.1f), kFacing);
  b.Paint(Rgb(0x2D7FD3)).Polygon(mesh::Ring(3.5f, 20, 0.f), kFacing);
  // A body with its cabin, from above.
  b.Paint(kWhite).Polygon({{-1.2f, -2.2f, -0.1f}, {1.2f, -2.2f, -0.1f}, {1.2f, 2.2f, -0.1f}, {-1.2f, 2.2f, -0.1f}},
                          kFacing);
  b.Paint(Rgb(0x2D7FD3))
      .Polygon({{-0.8f, -0.2f, -0.2f}, {0.8f, -0.2f, -0.2f}, {0.8f, 1.1f, -0.2f}, {-0.8f, 1.1f, -0.2f}}, kFacing);
}

void Pin(mesh::Builder& b) {
  constexpr Vec3 kFacing{0, 0, -1};
  b.Paint(kWhite).Polygon(mesh::Ring(4.f, 20, 0.1f), kFacing);
  b.Paint(Rgb(0xD8433A)).Polygon(mesh::Ring(3.2f, 20, 0.f), kFacing);
  b.Paint(kWhite).Polygon(mesh::Ring(1.2f, 12, -0.1f), kFacing);
}

void GoalFlag(mesh::Builder& b) {
  constexpr Vec3 kFacing{0, 0, -1};
  b.Paint(kWhite).Polygon(mesh::Ring(4.4f, 20, 0.1f), kFacing);
  b.Paint(Rgb(0x2E9E4F)).Polygon(mesh::Ring(3.6f, 20, 0.f), kFacing);
  b.Paint(kWhite).Polygon({{-1.6f, -2.2f, -0.1f}, {-0.9f, -2.2f, -0.1f}, {-0.9f, 2.2f, -0.1f}, {-1.6f, 2.2f, -0.1f}},
                          kFacing);
  b.Paint(kWhite).Polygon({{-0.9f, 2.2f, -0.1f}, {-0.9f, 0.2f, -0.1f}, {2.2f, 1.2f, -0.1f}}, kFacing);
}

/// The way the arrow leads, under the icons: flat, in the arrow's amber, over everything else the map shows.
void AddRoute(Object& icons, float height) {
  static const auto material = NewMaterial(
      {.colour = Rgb(0xFFB52E), .blend = Blend::kTransparent, .lit = false, .hazy = false, .depthTest = false});
  Object& route = icons.AddChild("RouteLine");
  route.SetLayer(layer::kMapIcons);
  auto& line = route.Add<LineRenderer>();
  line.width = 3.f;
  line.material = material;
  line.castsShadow = false;
  line.forcedOff = true;
  auto& follow = route.Add<RouteLine>();
  follow.line = line;
  follow.height = height;
  Object& goal = AddIcon(icons, "GoalIcon", GoalFlag);
  goal.SetAngles({90, 0, 0});
  goal.SetActive(false);
  follow.goalIcon = goal;
}

struct MapParts {
  Camera& camera;
  Object& plane;
  std::shared_ptr<RenderTexture> picture;
  Object& waypoint;
  MiniMap& follower;
};

MapParts AddCameraAndIcons(Scene& scene) {
  const float planeHeight = HighestGround() + kPlaneAboveLand;
  Object& plane = scene.Add(std::string(MiniMap::kPlaneName), {0, planeHeight, 0});

  Object& cameraObject = scene.Add(std::string(MiniMap::kCameraName), {0, planeHeight + 50.f, 0}, {90, 0, 0});
  Camera& camera = cameraObject.Add<Camera>();
  auto picture = std::make_shared<RenderTexture>(Int2{kTexturePixels});
  camera.target = picture;
  camera.fillsScreen = false;
  camera.orthographic = true;
  camera.orthographicSize = kStartSize;
  camera.nearClip = 1.f;
  camera.farClip = planeHeight + 100.f;
  camera.background = Camera::Background::kColour;
  camera.backgroundColour = kMapBackground;
  camera.shadows = false;
  camera.drawInterval = kFramesPerMapPicture;
  // From above, tree crowns would hide the roads and the yards.
  camera.layers = MaskOf(layer::kDefault, layer::kGround, layer::kWater, layer::kVehicle, layer::kWheel, layer::kCargo,
                         layer::kMapIcons);

  Object& icons = scene.Add("MiniMapIcons");
  auto& manager = icons.Add<MiniMapManager>();
  manager.MiniMapCamera = camera;

  Object& player = AddIcon(icons, "PlayerIcon", Arrow);
  auto& playerIcon = player.Add<PlayerIcon>();
  playerIcon.IconType = PlayerIcon::kPlayer;
  playerIcon.isPlayerIcon = true;
  playerIcon.offset = planeHeight + 50.f - kIconHeight;
  manager.PlayerIcon = player;

  // The parked car: its badge is the child that is kept inside the map.
  Object& car = icons.AddChild("CarIcon");
  car.SetLayer(layer::kMapIcons);
  auto& carIcon = car.Add<PlayerIcon>();
  carIcon.IconType = PlayerIcon::kPlayersCar;
  carIcon.offset = playerIcon.offset - 1.f;
  auto& inside = car.Add<StayInside2>();
  inside.MinimapCam = cameraObject;
  inside.boundFactor = 0.92f;  // The badge's own radius stays in view too.
  Object& badge = AddIcon(car, "CarBadge", CarBadge);
  badge.SetLocalAngles({90, 0, 0});  // Face up, north at the top, however the car stands.
  inside._transform = badge;
  manager.VehicleIcon = car;

  AddRoute(icons, playerIcon.offset - 3.f);

  Object& waypoint = AddIcon(scene.Add("Waypoints"), "Waypoint", Pin);
  waypoint.SetPosition({0, playerIcon.offset - 2.f, 0});
  waypoint.SetAngles({90, 0, 0});
  waypoint.SetActive(false);
  auto& settle = waypoint.Add<MinimapIconPos>();
  settle.mask = MaskOf(layer::kGround);
  settle.allowOffset = planeHeight + 50.f;
  settle.addOffset = 2.f;

  auto& follower = scene.Add("MiniMap").Add<MiniMap>();
  follower.CharIcon = player;
  follower.VehicleIcon = car;
  return {camera, plane, picture, waypoint, follower};
}

/// The tile on the screen, which opens the map.
Object& AddTile(Object& area, const std::shared_ptr<RenderTexture>& picture) {
  constexpr float kBorder = 4.f;
  // At the left, under the job's checklist: the right side holds the cards that a job puts up, such as the load card,
  // and a tap meant for one of those must not open the map.
  Object& tile = ui::Panel(area, "MiniMapTile", {ui::kTopLeft, {ui::kMargin, -262}, {180, 180}}, kWhite, 18.f);
  ui::Upright(tile, {ui::kTopRight, {-16, -350}, {124, 124}});
  Object& window = ui::Group(tile, "Window", ui::Inside(kBorder));
  window.Add<Mask>().cornerRadius = 14.f;
  window.Add<RawImage>().texture = picture;
  return tile;
}

void AddHints(Object& area) {
  Object& hints = ui::Column(area, "Hints", {ui::kLeft, {ui::kMargin, 0}, {250, 200}}, 6);
  // Upright, between the map and the progress panel below it.
  ui::Upright(hints, {ui::kBottom, {0, ui::kMargin + kUprightProgressHeight + ui::kGap}, {360, 150}});
  ui::Title(hints, "Title", ui::Sized(250, 52), "MAP", ui::type::kTitle, ui::kAlignLeft);
  for (const char* hint : {"Drag to look around", "Pinch to zoom", "Hold to set a waypoint"}) {
    ui::Label(hints, "Hint", ui::Sized(250, 30), hint, {.size = ui::type::kBody, .align = ui::kAlignLeft});
  }
}

/// The map, large, over the dimmed screen.
void AddPanel(Object& screen, Object& tile, const MapParts& parts) {
  Object& panel = ui::Scrim(screen, "MapPanel", false);
  Object& area = ui::SafeArea(panel);
  Object& frame = ui::Panel(area, "MapFrame", {ui::kCentre, {}, {612, 612}}, kWhite, 22.f);
  // Upright, below the level bar's line and all but the width of the narrowest phone's screen (510 units), so that two
  // fingers spread across the screen both pinch the map; the hints and the progress panel stand below it.
  constexpr float kUprightMap = 490;
  ui::Upright(frame, {ui::kTop, {0, -driving::upright::kToolsLine}, Vec2{kUprightMap}});
  Object& window = ui::Group(frame, "Window", ui::Inside(6));
  window.Add<Mask>().cornerRadius = 17.f;
  Object& image = ui::Group(window, "MapImage");
  auto& raw = image.Add<RawImage>();
  raw.texture = parts.picture;
  raw.catches = Graphic::Catch::kPointer;
  auto& zoom = image.Add<PinchToZoom>();
  zoom._miniMapCamera = parts.camera;
  zoom._miniMap = parts.follower;
  auto& marker = image.Add<PinchToZoomAndShrink>();
  marker.icon = parts.waypoint;
  marker._camera = parts.camera;
  marker._minimapIconPos = parts.waypoint.Get<MinimapIconPos>();
  AddHints(area);

  // Beside the map's top right corner; upright, in the screen's.
  Button& close = ui::Button(area, "CloseMap", {ui::kCentre, {354, 274}, {64, 64}},
                             {.icon = ui::icon::kClose, .tone = ui::Tone::kGlass, .round = true, .sound = 2});
  ui::Upright(close.Owner(), {ui::kTopRight, {-16, -16}, {64, 64}});
  close.clicked.Bind(panel, &Object::SetActive, false);
  tile.Add<Button>().clicked.Bind(panel, &Object::SetActive, true);
}

}  // namespace

void AddMiniMap(Scene& scene) {
  const MapParts parts = AddCameraAndIcons(scene);
  // Under the HUD, so that a card that a job puts up at the right stands over the tile for as long as it is needed.
  Object& screen = ui::Screen(scene.Add("MiniMapScreen"), ui::order::kHud - 1);
  Object& tile = AddTile(ui::SafeArea(screen), parts.picture);
  // Over the HUD and the phone's button, below the phone itself.
  AddPanel(ui::Screen(scene.Add("MapScreen"), ui::order::kMenus - 1), tile, parts);
}

}  // namespace content::rarezaz
