#include "content/props/breakables.h"

#include <array>
#include <string>

#include "content/kit/mesh/library.h"
#include "content/kit/sound/impact_sounds.h"
#include "content/props/props.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/foundation/layers.h"
#include "game/world/fences.h"
#include "game/world/impact_sounds.h"
#include "game/world/visibility.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

constexpr float kStrands[] = {0.45f, 0.8f, 1.15f};  ///< Heights of a wire fence's wires.

/// Metres of a panel as modelled. A longer or shorter one is the same panel stretched along z.
constexpr float kPanel = 3.f;
constexpr int kPicketsPerPanel = 11;
constexpr float kSplinterMass = 3.f, kPostMass = 6.f;  ///< kg: light enough for a car to scatter.
/// Pieces leap a little as they break, at up to this many m/s.
constexpr float kSplinterLeap = 1.6f;

/// A part of a panel, drawn in the panel's own space.
struct Piece {
  const char* name;
  Vec3 centre, size;
  float mass;
  Model draw;
};

void PicketPost(Builder& b) { b.Paint(kChalk).Box({0, 0.4f, 0}, {0.11f, 1.4f, 0.11f}); }
void PicketRail(Builder& b, float from, float to) {
  b.Paint(kChalk).Box({0, 0.6f, (from + to) * 0.5f}, {0.04f, 0.09f, to - from});
}
void Pickets(Builder& b, int first, int end) {
  const float step = kPanel / float(kPicketsPerPanel);
  b.Paint(kChalk);
  for (int i = first; i < end; ++i) {
    const float z = step * float(i);
    b.Polygon(Section({{z + 0.07f, 0}, {z + 0.2f, 0}, {z + 0.2f, 0.95f}, {z + 0.07f, 0.88f}}, Axis::kX, 0.03f), kRight)
        .TwoSided();
  }
}

const Colour kRailWood = Lerp(kPlank, kDriftwood, 0.4f);
constexpr float kRailHeights[] = {0.5f, 1.f};
void RailPost(Builder& b) { b.Paint(kTimber).Box({0, 0.45f, 0}, {0.17f, 1.6f, 0.17f}); }
void Rail(Builder& b, float y, float from, float to) {
  b.Paint(kRailWood).Beam({0.1f, y, from}, {0.1f, y, to}, {0.05f, 0.15f});
}

std::vector<Piece> PiecesOf(WoodenFence kind) {
  const float half = kPanel * 0.5f;
  if (kind == WoodenFence::kPickets) {
    std::vector<Piece> pieces{{"Post", {0, 0.4f, 0}, {0.11f, 1.4f, 0.11f}, kPostMass, PicketPost},
                              {"Rail",
                               {0, 0.6f, half * 0.5f},
                               {0.04f, 0.09f, half},
                               kSplinterMass,
                               [=](Builder& b) { PicketRail(b, 0, half); }},
                              {"Rail", {0, 0.6f, half * 1.5f}, {0.04f, 0.09f, half}, kSplinterMass, [=](Builder& b) {
                                 PicketRail(b, half, kPanel);
                               }}};
    for (const auto& [first, end] : {std::pair{0, 4}, std::pair{4, 8}, std::pair{8, 11}}) {
      const float step = kPanel / float(kPicketsPerPanel), from = step * float(first) + 0.07f;
      const float to = step * float(end - 1) + 0.2f;
      pieces.push_back({"Pickets",
                        {0.03f, 0.47f, (from + to) * 0.5f},
                        {0.04f, 0.95f, to - from},
                        kSplinterMass,
                        [first = first, end = end](Builder& b) { Pickets(b, first, end); }});
    }
    return pieces;
  }
  std::vector<Piece> pieces{{"Post", {0, 0.45f, 0}, {0.17f, 1.6f, 0.17f}, kPostMass, RailPost}};
  for (const float y : kRailHeights) {
    for (const auto& [from, to] : {std::pair{-0.1f, half}, std::pair{half, kPanel + 0.1f}}) {
      pieces.push_back({"Rail",
                        {0.1f, y, (from + to) * 0.5f},
                        {0.05f, 0.15f, to - from},
                        kSplinterMass,
                        [y, from = from, to = to](Builder& b) { Rail(b, y, from, to); }});
    }
  }
  return pieces;
}

std::string NameOf(WoodenFence kind) { return kind == WoodenFence::kPickets ? "Pickets" : "Rails"; }

MeshPtr PanelMesh(WoodenFence kind) {
  return Cached("whole " + NameOf(kind), [kind](Builder& b) {
    for (const Piece& piece : PiecesOf(kind)) piece.draw(b);
  });
}

/// Pieces that fly apart, on a layer of their own so that wheels roll through them.
Template BrokenPanel(WoodenFence kind) {
  return {"Broken" + NameOf(kind), [kind](Object& root) {
            int index = 0;
            for (const Piece& piece : PiecesOf(kind)) {
              Object& part = root.AddChild(piece.name, piece.centre).SetLayer(layer::kSplinters);
              Show(part, Cached(fmt::format("broken {} {}", NameOf(kind), index++), [&piece](Builder& b) {
                     const auto at = b.At(-piece.centre);
                     piece.draw(b);
                   }));
              part.Add<BoxCollider>(piece.size);
              Random& dice = Dice();
              part.Add<Body>(piece.mass)
                  .SetAngularDamping(0.3f)
                  .SetVelocity({dice.Range(-1.f, 1.f), kSplinterLeap * dice.Value(), dice.Range(-1.f, 1.f)});
            }
          }};
}

/// Keeps the player on foot out of a fence that a car goes through.
void Guard(Object& object, Vec3 centre, Vec3 size) {
  object.Add<BoxCollider>(size, centre).SetLayer(layer::kFootGuard);
}

/// Metres across a wooden fence's trigger: the wood's own width and, on each side, what a car at kOutrun m/s covers in
/// a physics step of 0.02 s.
constexpr float kOutrun = 35.f;
constexpr float kTriggerWidth = 0.25f + 2.f * kOutrun * 0.02f;
constexpr float kPostWidth = 0.2f;

/// What a whole wooden fence's post and wood stop, a car or the player on foot, as they look: along z from `span.x`
/// (its middle) over `span.y` metres.
void Solid(Object& object, WoodenFence kind, Vec2 span) {
  const float height = kind == WoodenFence::kPickets ? 1.1f : 1.2f;
  object.Add<BoxCollider>(Vec3{0.25f, height, span.y}, Vec3{0.04f, height * 0.5f, span.x});
}

/// The panel from `from` to `to`: the pose along it, and the stretch of the modelled panel that fills it.
void PlacePanel(Object& panel, Vec3 from, Vec3 to) {
  panel.SetPose(from, LookRotation(to - from));
  panel.SetLocalScale({1, 1, glm::distance(from, to) / kPanel});
}

}  // namespace

Object& AddWoodenFence(Object& parent, WoodenFence kind, const std::vector<Vec3>& posts) {
  Object& root = parent.AddChild("WoodenFence");
  fenceDest& fence = root.Add<fenceDest>();
  fence.spawnObje = BrokenPanel(kind);
  const MeshPtr panelMesh = PanelMesh(kind);
  for (size_t i = 1; i < posts.size(); ++i) {
    Object& plank = root.AddChild("Plank");
    PlacePanel(plank, posts[i - 1], posts[i]);
    Show(plank, panelMesh);
    // A car fast enough sets it off before it reaches the wood, even in the one physics step that brings it there
    // at kOutrun, so that the pieces are there for it to push.
    plank.Add<BoxCollider>(Vec3{kTriggerWidth, 1.3f, kPanel}, Vec3{0, 0.6f, kPanel * 0.5f})
        .SetTrigger(true)
        .SetLayer(layer::kCarReach);
    Solid(plank, kind, {kPanel * 0.5f, kPanel});
    plank.Add<Trigger>().fenceSpawner = root;
  }
  Object& end = root.AddChild("Post");
  end.SetPose(posts.back(), LookRotation(posts.back() - posts[posts.size() - 2]));
  Show(end, Cached("end post " + NameOf(kind), kind == WoodenFence::kPickets ? Model(PicketPost) : Model(RailPost)));
  Solid(end, kind, {0, kPostWidth});
  return root;
}

Object& AddLooseBoards(Object& parent, const std::vector<Vec3>& posts) {
  constexpr float kBoardHeights[] = {0.35f, 0.7f, 1.05f};
  constexpr float kBoardMass = 8.f;
  // Unturned, so that the arming box that FenceTrigger fits around the boards in world space fits here too.
  Object& root = parent.AddChild("LooseBoards", posts.front());
  const MeshPtr post = Cached("loose board post", [](Builder& b) {
    b.Paint(kTimber).Box({0, 0.55f, 0}, {0.14f, 1.5f, 0.14f}).Roughen(0.01f, 0.5f, 3);
  });
  const MeshPtr board = Cached("loose board", [](Builder& b) {
    b.Paint(kDriftwood).Box({0.09f, 0, 0.5f}, {0.03f, 0.15f, 1});
  });
  for (size_t i = 0; i < posts.size(); ++i) {
    Object& standing = root.AddChild("Post");
    standing.SetPosition(posts[i]);
    Show(standing, post);
    Guard(standing, {0, 0.55f, 0}, {0.2f, 1.1f, 0.2f});
    if (i == 0) continue;
    for (const float y : kBoardHeights) {
      Object& plank = root.AddChild("Board");
      PlacePanel(plank, posts[i - 1] + kUp * y, posts[i] + kUp * y);
      plank.SetLocalScale({1, 1, glm::distance(posts[i - 1], posts[i])});
      Show(plank, board);
      plank.Add<Body>(kBoardMass).SetKinematic(true);
      plank.Add<BoxCollider>(Vec3{0.9f, 0.4f, 1}, Vec3{0, 0, 0.5f}).SetTrigger(true).SetLayer(layer::kCarReach);
      plank.Add<BoxCollider>(Vec3{0.03f, 0.15f, 1}, Vec3{0.09f, 0, 0.5f}).SetLayer(layer::kSplinters);
    }
  }
  root.Add<FenceTrigger>();
  return root;
}

Object& AddWireFence(Object& parent, const std::vector<Vec3>& posts) {
  Object& root = parent.AddChild("WireFence");
  const MeshPtr post = Cached("wire fence post", [](Builder& b) {
    b.Paint(kTimber).Cylinder({0, -0.2f, 0}, {0, 1.35f, 0}, 0.07f, 6).Roughen(0.008f, 0.5f, 5);
  });
  for (size_t i = 0; i < posts.size(); ++i) {
    Object& standing = root.AddChild("Post");
    standing.SetPosition(posts[i]);
    Show(standing, post);
    Guard(standing, {0, 0.6f, 0}, {0.16f, 1.2f, 0.16f});
    if (i == 0) continue;
    Object& span = root.AddChild("Wires");
    PlacePanel(span, posts[i - 1], posts[i]);
    span.SetLocalScale(Vec3{1});
    const float length = glm::distance(posts[i - 1], posts[i]);
    MeshRenderer& wires = Show(span,
                               Cached(fmt::format("wire span {:.1f}", length),
                                      [length](Builder& b) {
                                        b.Paint(kSteel.Shaded(0.8f));
                                        for (const float y : kStrands)
                                          b.Tube(Hanging({0, y, 0}, {0, y, length}, 0.04f), 0.012f, 4);
                                      }),
                               Finish::kMetal);
    wires.castsShadow = false;
    span.Add<BoxCollider>(Vec3{0.6f, 2.2f, length}, Vec3{0, 1.1f, length * 0.5f})
        .SetTrigger(true)
        .SetLayer(layer::kCarReach);
    Guard(span, {0, 0.6f, length * 0.5f}, {0.1f, 1.2f, length});
    span.Add<WireFenceDamer>();
  }
  return root;
}

// Props

namespace {

enum class IronSound { kWire, kRailing, kPost, kCrate };

/// A prop whose pieces lie kinematic, at no cost, until a car comes.
Object& WakingPiece(Object& parent, const std::string& name, Vec3 at, Vec3 angles, float mass, Vec3 reach,
                    float reachHeight, IronSound sound) {
  Object& piece = parent.AddChild(name, at, angles);
  piece.Add<Body>(mass).SetKinematic(true);
  // The trigger comes first: it is the collider that the activer switches off and on.
  piece.Add<BoxCollider>(reach, Vec3{0, reachHeight, 0}).SetTrigger(true).SetLayer(layer::kCarReach);
  piece.Add<KOV_RigidbodyActiver>();
  Sound_Trigger& knock = piece.Add<Sound_Trigger>();
  knock.soundIndex = int(sound);
  knock.isPlayingControl = true;
  return piece;
}

void AddBarrels(Object& root) {
  const Colour colours[] = {kRed, kBlue, kRust, kYellow};
  for (int i = 0; i < 4; ++i) {
    const Vec3 at{float(i % 2) * 0.68f + float(i / 2) * 0.3f - 0.5f, 0, float(i / 2) * 0.64f - 0.3f};
    Object& barrel = WakingPiece(root, "Barrel", at, {}, 40.f, {1.3f, 1.4f, 1.3f}, 0.5f, IronSound::kRailing);
    barrel.Add<CapsuleCollider>(0.3f, 0.9f, Vec3{0, 0.45f, 0}).SetFriction(0.5f);
    Show(barrel,
         Cached(fmt::format("barrel {}", i),
                [colour = colours[i]](Builder& b) {
                  b.Paint(colour).Cylinder({}, kUp * 0.9f, 0.3f, 9).PaintFacing(kUp, colour.Shaded(0.8f), 10);
                  b.Paint(colour.Shaded(0.7f)).Row(2, kUp * 0.3f, [&] {
                    b.Cone(kUp * 0.28f, kUp * 0.33f, 0.315f, 0.315f, 9, Ends::kOpen);
                  });
                }),
         Finish::kSatin);
  }
}

void AddCrates(Object& root) {
  const MeshPtr crate = Cached("crate", [](Builder& b) {
    b.Paint(kPlank).Box({0, 0.54f, 0}, Vec3{1.08f});
    const auto lifted = b.At({0, 0.54f, 0});
    b.Paint(kTimber).Mirrored([&] { b.Box({0, 0.48f, 0}, {1.14f, 0.13f, 1.14f}).PaintFacing(kUp, kPlank); }, Axis::kY);
    b.Around(Axis::kY, 4, [&] {
      b.Polygon(Section(Stroke({{-0.48f, -0.45f}, {0.48f, 0.45f}}, 0.13f), Axis::kZ, 0.56f), kForward);
    });
  });
  for (const Vec4& place : {Vec4{-0.65f, 0, 0, 0}, Vec4{0.65f, 0, 0.1f, 12}, Vec4{-0.1f, 1.1f, 0, 30}}) {
    Object& box = WakingPiece(root, "Crate", Vec3{place}, {0, place.w, 0}, 25.f, Vec3{1.8f}, 0.54f, IronSound::kCrate);
    box.Add<BoxCollider>(Vec3{1.1f}, Vec3{0, 0.55f, 0});
    Show(box, crate);
  }
}

void AddLamp(Object& root) {
  constexpr float kPoleMass = 70.f;
  constexpr float kReach = 1.6f;
  root.Add<BoxCollider>(Vec3{kReach, 3.f, kReach}, Vec3{0, 1.5f, 0}).SetTrigger(true).SetLayer(layer::kCarReach);
  streetlamp& lamp = root.Add<streetlamp>();
  lamp.forcePoint = root.AddChild("ForcePoint", {0, 1, 0});
  lamp.soundIndex = int(IronSound::kPost);
  Object& pole = root.AddChild("Pole");
  Show(pole, Cached("street lamp", FindProp("Lamp")), Finish::kSatin);
  Body& body = pole.Add<Body>(kPoleMass).SetKinematic(true);
  body.SetCentreOfMass({0, 1.6f, 0});
  pole.Add<CapsuleCollider>(0.16f, 4.5f, Vec3{0, 2.25f, 0});
  pole.Add<CapsuleCollider>(0.2f, 2.f, Vec3{0, 1, 0}).SetLayer(layer::kFootGuard);
  lamp.rigids = {body};
}

void AddHydrant(Object& root) {
  constexpr float kJump = 6000.f;  ///< N through one step: about 4 m/s up for its 30 kg.
  root.Add<BoxCollider>(Vec3{1.2f, 1.3f, 1.2f}, Vec3{0, 0.6f, 0}).SetTrigger(true).SetLayer(layer::kCarReach);
  root.Add<hydrant>().ziplatici = kJump;
  Object& top = root.AddChild("Hydrant");
  Show(top, Cached("hydrant", FindProp("Hydrant")), Finish::kSatin);
  top.Add<Body>(30.f).SetKinematic(true);
  top.Add<CapsuleCollider>(0.16f, 0.9f, Vec3{0, 0.4f, 0});
}

struct KnockOver {
  std::string_view name;
  void (*build)(Object&);
  /// Metres from the camera beyond which it is left out of the picture, a few pixels tall in the haze there; 0 for
  /// always drawn.
  float seenTo;
};
/// A lamp stands tall and glows at night, so it would be missed: it is always drawn, in one call with the others.
constexpr KnockOver kKnockOvers[] = {
    {"Lamp", AddLamp, 0}, {"Hydrant", AddHydrant, 60}, {"Barrels", AddBarrels, 80}, {"Crates", AddCrates, 80}};

/// Its renderers, which stay with their pieces wherever these tumble to, are forced off beyond `seenTo`.
void CullFar(Object& root, float seenTo) {
  if (seenTo <= 0.f) return;
  KOV_LOD& lod = root.Add<KOV_LOD>();
  lod.active_distance = seenTo;
  lod.meshes = root.GetAllBelow<MeshRenderer>(Include::kInactiveToo);
}

}  // namespace

bool IsKnockOver(std::string_view name) {
  return std::ranges::any_of(kKnockOvers, [&](const KnockOver& each) { return each.name == name; });
}

void AddKnockOver(Object& parent, std::string_view name, const Pose& pose) {
  for (const KnockOver& each : kKnockOvers) {
    if (each.name != name) continue;
    // Named by its place as well, so that one lamp among many can be found: "Lamp 52 -124".
    Object& root = parent.AddChild(fmt::format("{} {:.0f} {:.0f}", name, pose.position.x, pose.position.z));
    root.SetPose(pose.position, pose.rotation);
    each.build(root);
    CullFar(root, each.seenTo);
  }
}

Object& AddImpactSounds(Object& parent) {
  Object& root = parent.AddChild("ZarnSounds");
  ZarnSounds& pool = root.Add<ZarnSounds>();
  const auto source = [&root](std::string name, engine::SharedSound clip, float volume) {
    SoundSource& made = root.AddChild(std::move(name)).Add<SoundSource>();
    made.clip = std::move(clip);
    made.volume = volume;
    made.spatialBlend = 1.f;
    made.minDistance = 4.f;
    made.maxDistance = 70.f;
    return Ref<SoundSource>(made);
  };
  for (int i = 0; i < sound::kWoodCrackCount; ++i)
    pool.fenceSounds.push_back(source(fmt::format("fenceSounds[{}]", i), sound::WoodCrack(i), 0.9f));
  for (const sound::Iron kind : {sound::Iron::kWire, sound::Iron::kRailing, sound::Iron::kPost})
    pool.ironFenceSounds.push_back(source(fmt::format("ironFenceSounds[{}]", int(kind)), sound::IronClang(kind), 0.7f));
  pool.ironFenceSounds.push_back(source("ironFenceSounds[3]", sound::WoodCrack(1), 0.6f));
  for (const sound::Pickup kind : {sound::Pickup::kGold, sound::Pickup::kItem})
    pool.pickupSounds.push_back(source(fmt::format("pickupSounds[{}]", int(kind)), sound::PickupChime(kind), 0.7f));
  return root;
}

}  // namespace content::props
