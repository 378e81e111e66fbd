/*
 * Builds small XP scenes in code, grants XP, lets simulated time pass and then checks texts, fill
 * amounts, levels and saved preferences. BuildLevelBar wires the widgets that a LevelSystem works
 * on, and StartAt saves a level before it builds one, because the system takes its level from the
 * preferences while it is being built. The last two tests use the same approach for the evolve
 * slider and for a pickup that physics bodies drive through.
 */
#include "game/progression/level_system.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/progression/evolve_controller.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

Object& AddAnimated(Object& parent, const char* clip) {
  Object& object = AddHidden(parent);
  object.Add<ClipPlayer>().clips = {std::make_shared<AnimationClip>(clip, 1.f)};
  return object;
}

// The order of these calls fixes the child indices that the level-up tests rely on: the badge is
// child 3, the rewards are child 4 and LevelTextAnim is child 5. A part inserted before them would
// shift those lookups, so add new ones at the end.
void BuildLevelBar(Object& root, float addition) {
  auto& levels = root.Add<LevelSystem>();
  levels.additionMultiplier = addition;
  levels.powerMultiplier = 2.f;
  levels.divisionMultiplier = 14.f;
  levels.frontXpBar = AddPart<Image>(root);
  levels.backXpBar = AddPart<Image>(root);
  levels.XpText = AddPart<Text>(root);
  Object& badge = root.AddChild("Badge");
  levels.levelText = AddPart<Text>(badge);
  Object& rewards = root.AddChild("Rewards");
  for (int i = 0; i < 3; ++i) AddHidden(rewards);
  // The braced list is evaluated left to right, and each of the two objects gets two texts. The
  // second text of LevelTextAnim is the one read later as Child(1).
  for (Object* labelled : {&badge.AddChild("Number"), &AddAnimated(root, "LevelTextAnim")}) {
    for (int i = 0; i < 2; ++i) AddPart<Text>(*labelled);
  }
  levels.gainedXp = AddAnimated(root, "XpGainTex");
  levels.gainedXpText = AddPart<Text>(*levels.gainedXp);
  levels.XpParticle = AddHidden(root);
  levels.Telefon = root.AddChild("Phone", {500, 0, 0});
  levels.xpSound = levels.UI_Source = root.Add<SoundSource>();
}

class LevelSystemTest : public EngineTest {
 protected:
  static LevelSystem& StartAt(int level, float addition = 150.f) {
    Preferences::SetInt("PlayerLevel", level);
    return *Build("Levels", [=](Object& root) { BuildLevelBar(root, addition); }).Get<LevelSystem>();
  }
};

TEST_F(LevelSystemTest, TheCurveGivesEachLevelItsNeed) {
  // A saved level below 1 counts as 1, so -5 shows the same need of 39.
  for (const auto& [level, text] : {std::pair{1, "0/39"}, {2, "0/81"}, {10, "0/510"}, {-5, "0/39"}}) {
    EXPECT_EQ(StartAt(level).XpText->Value(), text);
  }
  // At the other end the level is capped at 50, whatever was saved.
  EXPECT_EQ(StartAt(INT_MAX).levelText->Value(), "50 R");
}

// 30 + 8 = 38 XP is one short of the 39 needed, yet it levels up. The full need is still taken
// off, so 38 - 39 = -1 is saved as a debt, while the text shows it as 0.
TEST_F(LevelSystemTest, NearlyEnoughXpLevelsUpOnceAndRunsTheShow) {
  LevelSystem& levels = StartAt(1);
  levels.GainXp(30.f);
  levels.GainXp(8.f);
  EXPECT_EQ(Preferences::GetFloat("PlayerXp"), 38.f);
  EXPECT_EQ(levels.gainedXpText->Value(), "8 xp");
  ASSERT_TRUE(RunUntil([&] { return levels.level == 2; }, 10.f));
  RunSeconds(2.5f);
  EXPECT_EQ(Preferences::GetInt("PlayerLevel"), 2);
  EXPECT_EQ(Preferences::GetFloat("PlayerXp"), -1.f);
  EXPECT_EQ(levels.XpText->Value(), "0/81");

  // Level 2 shows the second of the three rewards. When the show is over, that icon is hidden and
  // has ended at {500, 0, 0}, where the phone stands.
  const Object &panel = levels.Owner().Child(5), &icon = levels.Owner().Child(4).Child(1);
  EXPECT_TRUE(panel.IsActive() && icon.IsActive());
  EXPECT_EQ(panel.Child(1).Get<Text>()->Value(), "For More Respect");
  RunSeconds(4.5f);
  EXPECT_FALSE(panel.IsActive() || icon.IsActive() || levels.gainedXp->IsActive());
  EXPECT_TRUE(Near(icon.Position(), {500, 0, 0}));
}

TEST_F(LevelSystemTest, ALargeGrantCarriesOverSeveralLevels) {
  LevelSystem& levels = StartAt(1);
  // 130 XP pays 39 for level 2 and 81 for level 3, which leaves 10 in the bar.
  levels.GainXp(39.f + 81.f + 10.f);
  RunSeconds(20.f);
  EXPECT_EQ(levels.level, 3);
  EXPECT_EQ(levels.currentXp, 10.f);
  EXPECT_FALSE(levels.Owner().Child(5).IsActive());
}

TEST_F(LevelSystemTest, FunMapsTheTopLevelAndAZeroNeedNeverLevelUp) {
  LevelSystem &fun = StartAt(1), &top = StartAt(50), &flat = StartAt(1, 0.f);
  fun.is_funMap = true;
  fun.GainXp(500.f);
  RunSeconds(8.f);
  EXPECT_EQ(fun.GetFillAmount(), 1.f);
  // This must be checked before the other two systems gain XP, since an ordinary GainXp saves
  // PlayerXp and would hide whether the fun map did.
  EXPECT_FALSE(Preferences::Has("PlayerXp"));

  top.GainXp(1.f);
  flat.GainXp(1.f);
  RunSeconds(8.f);
  EXPECT_EQ(top.XpText->Value(), "MAX");
  // With a need of 0 the fill would be 1 / 0; the bar has to stay empty instead.
  EXPECT_EQ(flat.GetFillAmount(), 0.f);
  EXPECT_EQ((std::array{fun.level, top.level, flat.level}), (std::array{1, 50, 1}));
}

TEST_F(LevelSystemTest, TheEvolveSliderRunsFullForEachLevelOfItsTable) {
  Build("Evolve", [](Object& root) {
    auto& evolve = root.Add<EvolveController>();
    evolve.slider = AddPart<Slider>(root);
    evolve.maxSliderValues = {20, 40};
    evolve.nextLevelXp = {0, 7};
  });
  // The table has two entries, so the third round stays at level 2, and the slider is back at 0
  // after each round.
  for (const int level : {1, 2, 2}) {
    EvolveController::instance->SetXp(1.f);
    RunFrames(12);
    EXPECT_EQ(EvolveController::instance->currentLevel, level);
    EXPECT_EQ(EvolveController::instance->slider->Value(), 0.f);
  }
}

TEST_F(LevelSystemTest, AnXpPickupPaysTheCarThatDrivesThroughItOnce) {
  Physics::SetGravity({});
  LevelSystem& levels = StartAt(1);
  Object& pickup = Build("Pickup", [](Object& root) {
    root.SetPosition({0, 0, 5});
    root.Add<SphereCollider>(1.f).SetTrigger(true);
    root.Add<XpPoint>().gainedXp = 5.f;
  });
  const auto thing = [](const char* name, std::string_view tag, float x) {
    return &Build(name, [&](Object& root) {
      root.SetTag(tag).SetPosition({x, 0, 0});
      root.Add<Body>(100.f).SetVelocity({0, 0, 10});
      root.Add<BoxCollider>(Vec3{0.5f});
    });
  };
  thing("Crate", "Untagged", 0.f);
  RunSeconds(1);
  EXPECT_EQ(levels.currentXp, 0.f);
  EXPECT_TRUE(pickup.IsActiveSelf());

  // Both cars reach the sphere at about the same time, yet 5 XP is paid and not 10. The crate
  // before them lacks the "body" tag and left the pickup as it was.
  thing("Car", "body", 0.f);
  thing("Other car", "body", 0.3f);
  RunSeconds(1);
  EXPECT_EQ(levels.currentXp, 5.f);
  EXPECT_FALSE(pickup.IsActiveSelf());
}

}  // namespace
