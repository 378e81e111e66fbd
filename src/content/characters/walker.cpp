/*
 * Assembles a character on a given object and fits it out for offline play or for a room.
 * BuildWalker is the common base: it adds the components first, then lets helpers hang the figure,
 * moves, sounds, camera mount, driving rig and overhead canvas on them, passing everything through
 * CharCont's fields. BuildOnlineWalker wraps it with network components and flags. AddPlayerOnFoot
 * wraps it with the scene's camera and the on-foot controls, whose events it binds back to the
 * character.
 */
#include "content/characters/walker.h"

#include "content/characters/emojis.h"
#include "content/characters/figure.h"
#include "content/characters/moves.h"
#include "content/characters/walk_controls.h"
#include "content/kit/sound/synth.h"
#include "content/kit/ui/painter.h"
#include "content/kit/ui/widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/ik_rig.h"
#include "engine/net/net_view.h"
#include "engine/physics/character_mover.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/customisation/clothes.h"
#include "game/foundation/layers.h"
#include "game/foundation/ui/fades.h"
#include "game/player/cameras/camera_collision.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/footprints.h"
#include "game/player/on_foot/walk_input.h"
#include "game/player/on_foot/water_detector.h"

namespace content::characters {
namespace {

using namespace engine;

// Serves both as the ground to stand on and as what blocks the camera, so a layer added here
// changes both. Foliage is added for the camera alone.
constexpr LayerMask kSolid = MaskOf(layer::kDefault, layer::kGround, layer::kVehicle, layer::kWheel, layer::kCargo);
constexpr float kMouthHeight = 1.45f;

/// A boot on gravel: the heel's thud, and the grit under the sole.
SharedSound Tread(std::string name, float weight) {
  // Weight counts three times: in the thud's gain, in the grit's envelope and in the last
  // argument. A landing, at 2, has a thud gain of 1 where a step has 0.5.
  return sound::OneShot(
      std::move(name), 0.3f,
      [weight](sound::Tape& tape) {
        // One draw tunes the whole tread, so thud and grit shift together. The thud starts between
        // 110.5 and 149.5 Hz and falls to 65 in either case.
        const float pitch = tape.Dice().Range(0.85f, 1.15f);
        tape.Add(
            {.hz = 130 * pitch, .endHz = 65, .length = 0.08f, .gain = 0.5f * weight, .envelope = {.decay = 0.03f}});
        // Two grains of grit. The second comes 0.045 s later and brighter, at 900 + 0.045 * 16000
        // = 1620 Hz before the pitch.
        for (const float start : {0.f, 0.045f}) {
          tape.Add({.wave = sound::Wave::kNoise,
                    .start = start,
                    .envelope = {0.008f, 0.025f * weight},
                    .filter = sound::BandPass((900 + start * 16000) * pitch, 0.9f)});
        }
      },
      0.35f * weight);
}

void AddSounds(CharCont& character) {
  // Static, so the sounds are made once and shared by every walker. The four steps have the same
  // recipe and weight.
  static const std::vector steps{Tread("Step 1", 1), Tread("Step 2", 1), Tread("Step 3", 1), Tread("Step 4", 1)};
  static const SharedSound landing = Tread("Landing", 2);
  character.FootstepAudioClips = steps;
  character.LandingAudioClip = landing;
}

void AddCameraMount(CharCont& character) {
  constexpr float kPitch = 9.f;
  const Vec3 mount{0, 0.45f, -4.2f};
  Object& target = character.Owner().AddChild("VistrelCameraTarget", {0, 1.5f, 0}, {kPitch, 0, 0});
  character.VistrelCameraTarget = target;
  character.CameraParentGO = target.AddChild("CameraParentGO", mount);
  // The same pitch as the target was just turned by, so that the character's own value and the
  // object agree from the start.
  character._vistrelTargetPitch = kPitch;

  auto& pullIn = target.Add<CameraCollision>();
  pullIn.t_camera = character.CameraParentGO;
  pullIn.m_occlusionMask = kSolid | MaskOf(layer::kFoliage);
  pullIn.lookedThrough = character.Owner();
  // The mount's full distance from the target, about 4.22 m, so that with nothing in the way the
  // camera can rest at the mount.
  pullIn.maxDistance = glm::length(mount);
}

/// The targets rest where a wheel usually is, which is all that another player's copy goes by.
void AddDrivingRig(CharCont& character) {
  Object& root = character.Owner();
  character.IkTargets = {root.AddChild("HeadTarget", {0, 0.5f, 0.6f}),
                         root.AddChild("LeftHandTarget", {-0.17f, 0.44f, 0.48f}),
                         root.AddChild("RightHandTarget", {0.17f, 0.44f, 0.48f})};
  auto& rig = root.Add<IkRig>();
  // Starts off, as the hands would otherwise reach for a wheel while the character walks.
  rig.SetEnabled(false);
  // Bones are looked up among the root's descendants, so AddFigure has to run before this.
  rig.gazes = {{root.Child(bone::kHead), character.IkTargets.HeadTarget}};
  for (const int side : {0, 1}) {
    rig.limbs.push_back({.upper = root.Child(bone::kArm[side]),
                         .lower = root.Child(bone::kForearm[side]),
                         .tip = root.Child(bone::kHand[side]),
                         .target = side == 0 ? character.IkTargets.LeftHandTarget : character.IkTargets.RightHandTarget,
                         .bendTowards = {0.4f * Outward(side), -1, 0},
                         .turnsTip = false});
  }
}

const SpritePtr& SpeechBubble() {
  // The tail reaches up to y 18, into the body that starts at 14, so that the two join without a
  // gap.
  static const SpritePtr bubble = ui::Painted({100, 112}, [](ui::Painter& p) {
    p.Fill(ui::Path::Box({2, 14}, {98, 110}, 34), ui::colour::kText);
    p.Fill(ui::Path::Polygon({{35, 18}, {65, 18}, {50, 0}}).Rounded(3), ui::colour::kText);
  });
  return bubble;
}

void AddOverhead(CharCont& character) {
  // Turns canvas units into metres: the bubble of 100 by 112 is 0.5 by 0.56 m, and its centre, 72
  // units up, is 0.36 m above the canvas, or 2.28 m above the root.
  constexpr float kMetresPerUnit = 0.005f;
  constexpr float kFadeRate = 6.f;
  Object& overhead = character.Owner().AddChild("Overhead", {0, 1.92f, 0});
  overhead.Add<Canvas>(Canvas::Space::kWorld).facesCamera = true;
  overhead.SetLocalScale(Vec3{kMetresPerUnit});

  const ui::Place above{ui::kCentre, {0, 72}, {100, 112}, false};
  Object& bubble = ui::Picture(overhead, "emojiBaloncuk", above, SpeechBubble()).Owner();
  ui::Picture(bubble, "Emoji", {ui::kCentre, {0, 6}, {76, 76}}, nullptr);
  bubble.Add<WidgetGroup>();
  bubble.Add<CanvasAlphaSetter>().duration = kFadeRate;
  character.emojiBaloncuk = bubble;
  character.emojiData = Emojis();

  Text& name = ui::Label(overhead, "Name", ui::Sized(320, 40), "", {.size = ui::type::kHeading, .outlined = true});
  TextStyle literal = name.Style();
  // Shows a name letter for letter: tags typed into it appear as text and don't restyle the label.
  literal.rich = false;
  name.SetStyle(literal);
}

}  // namespace

CharCont& BuildWalker(Object& root, float waterLevel) {
  root.SetTag("Character").SetLayer(layer::kCharacter);
  root.Add<CharacterMover>();
  root.Add<Pedway::PedwayInputs>();
  root.Add<Footprints>();
  auto& character = root.Add<CharCont>();
  character.GroundLayers = kSolid;
  AddFigure(root);
  AddClothes(root);
  // Needs the figure, the CharCont and the Footprints from above, and takes its speeds from the
  // CharCont, so it can't move up.
  character._anim = AddMoves(root, character.MoveSpeed, character.SprintSpeed);
  AddSounds(character);
  AddCameraMount(character);
  AddDrivingRig(character);
  AddOverhead(character);

  // A child at mouth height, so the detector's own position is 1.45 m above the root: with water
  // at 0 it meets the surface once the root is at -1.45.
  auto& detector = root.AddChild("WaterDetector", {0, kMouthHeight, 0}).Add<CharacterWaterDetector>();
  detector.character = character;
  detector._globalWaterLevel = waterLevel;
  return character;
}

CharCont& BuildOnlineWalker(Object& root, float waterLevel) {
  root.Add<NetView>();
  root.Add<NetPose>();
  root.Add<OnlineCharacterSpawner>();
  CharCont& character = BuildWalker(root, waterLevel);
  character.isOnlineMode = true;
  root.Get<CharacterCutom>()->isOnline = true;
  // Turns off the whole camera branch, with its CameraCollision and mount, so that a copy of
  // another player doesn't run one.
  character.VistrelCameraTarget->SetActive(false);
  return character;
}

CharCont& AddPlayerOnFoot(Scene& scene, Pose pose, Object& camera, float waterLevel) {
  CharCont& character = BuildWalker(scene.Add("Character", pose.position, ToEuler(pose.rotation)), waterLevel);
  camera.SetParent(character.CameraParentGO);
  // Comes after SetParent, as the pose is relative to the new parent: the camera lands exactly on
  // the mount.
  camera.SetLocalPose({}, {});

  // In a room the character makes these bindings itself.
  Pedway::PedwayInputs& inputs = *character.Owner().Get<Pedway::PedwayInputs>();
  // Last leg of the path from a button: widget to Controls, Controls to these inputs, inputs to
  // the character.
  inputs.onMySprintAction.Bind(character, &CharCont::Sprint);
  inputs.onMyDanceAction.Bind(character, &CharCont::SetAnimation);
  inputs.onMyEmojiAction.Bind(character, &CharCont::SetEmoji);
  character.Input = AddWalkControls(scene, character);
  return character;
}

}  // namespace content::characters
