// The workshop's rigs without a car: the flex pads follow their sliders, the dyno's bar fills at its own pace and ends
// the run, and the run is sold for gold.
#include "game/garage/workshop.h"

#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class WorkshopTest : public EngineTest {
 protected:
  WorkshopTest() {
    Object& root = Build("Workshop", [this](Object& object) {
      QuorrinManager& rigs = object.Add<QuorrinManager>();
      // The rigs give the camera back on leaving, and level the pads only while there is one.
      object.Add<QuorrinCameraManager>().cameraTransform = object.AddChild("Rig");
      QuorrinUIManager& ui = object.Add<QuorrinUIManager>();
      for (auto* panel : {&ui.Main, &ui.DynoTest, &ui.FlexTest, &ui.DecalUI, &ui.DynoTestGraph})
        *panel = object.AddChild("Panel");
      ui.DynoTestGraph->SetActive(false);

      Object& flexObject = object.AddChild("Flex");
      flexObject.SetActive(false);
      flex = flexObject.Add<SuspTestManager>();
      for (int i = 0; i < 4; ++i) flex->SuspTools.push_back(flexObject.AddChild("Pad").AddChild("Lift").Parent());
      for (Ref<Slider>* slider : {&flex->frontSlider, &flex->rearSlider}) {
        *slider = object.AddChild("Slider").Add<Slider>();
        (*slider)->SetRange(-2, 2);
      }
      flex->frontSlider->changed.Bind(*flex, [this](float) { flex->Suspans(*flex->frontSlider); });
      flex->rearSlider->changed.Bind(*flex, [this](float) { flex->SuspansR(*flex->rearSlider); });

      Object& dynoObject = object.AddChild("Dyno");
      dynoObject.SetActive(false);
      dyno = dynoObject.Add<QuorrCarAccelerator>();
      dyno->timeBarImage = object.AddChild("Bar").Add<Image>();
      dyno->timeBarImage->SetFill(0);
      dyno->timeBarImageColors = {Colour{0, 1, 0, 1}, Colour{1, 0, 0, 1}, Colour{0, 0, 1, 1}};
      rigs.dynoTestManager = dynoObject;
      rigs.flexTesManager = flexObject;
      rigs.flexTesPlatform = object.AddChild("FlexPlatform");
      rigs.dynoTestPlatform = object.AddChild("DynoPlatform");
    });
    ui = *root.Get<QuorrinUIManager>();
    rigs = *root.Get<QuorrinManager>();
    RunFrames(2);
  }

  std::array<float, 4> Pads() const {
    std::array<float, 4> heights{};
    for (int i = 0; i < 4; ++i) heights[size_t(i)] = flex->SuspTools[size_t(i)]->Child(0).LocalScale().y;
    return heights;
  }
  float Fill() const { return dyno->timeBarImage->Fill(); }

  Ref<QuorrinManager> rigs;
  Ref<QuorrinUIManager> ui;
  Ref<SuspTestManager> flex;
  Ref<QuorrCarAccelerator> dyno;
};

TEST_F(WorkshopTest, PadsRiseWithTheirSlidersMirroredInCrossModeAndLevelOnLeaving) {
  struct Case {
    bool cross;
    float front, rear;
    std::array<float, 4> pads;
  };
  const Case cases[] = {
      {true, 1, 0, {2, 1, 1, 2}},          // The rear slider goes the other way: the opposite corners rise.
      {false, -2, 0, {1, 3, 1, 1}},        // Down, the other pad of the pair rises.
      {false, 0.5f, -4, {1.5f, 1, 1, 3}},  // Clamped at the slider's end and at three times.
  };
  for (const Case& c : cases) {
    rigs->SetQuorrMode(QuorrinManager::kFlex);
    flex->set_cross(c.cross);
    flex->frontSlider->SetValue(c.front);
    if (c.rear != 0) flex->rearSlider->SetValue(c.rear);
    RunSeconds(12);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Pads()[size_t(i)], c.pads[size_t(i)], 0.01f) << "pad " << i;
    rigs->SetQuorrMode(QuorrinManager::kRest);
    RunFrames(1);
    EXPECT_EQ(Pads(), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(flex->frontSlider->Value(), 0);
    EXPECT_EQ(flex->rearSlider->Value(), 0);
  }
}

TEST_F(WorkshopTest, TheBarFillsWhileHeldDrainsWhenLetGoAndEndsTheRun) {
  Preferences::SetInt("GoldText", 200);
  ui->BuyDynoRun(0);
  EXPECT_FALSE(dyno->Owner().IsActive());
  Preferences::SetInt("GoldText", 300);
  ui->BuyDynoRun(0);
  EXPECT_EQ(Preferences::GetInt("GoldText"), 50);
  ASSERT_TRUE(dyno->Owner().IsActive());
  EXPECT_TRUE(ui->DynoTest->IsActiveSelf());
  EXPECT_FALSE(ui->Main->IsActiveSelf());

  // Full throttle after a second: 0.06 a second from then on.
  dyno->HoldThrottle(true);
  RunSeconds(1);
  const float afterRamp = Fill();
  RunSeconds(5);
  EXPECT_NEAR(Fill() - afterRamp, 0.3f, 0.01f);
  dyno->HoldThrottle(false);
  const float held = Fill();
  RunSeconds(0.4f);
  EXPECT_NEAR(held - Fill(), 0.2f, 0.02f);

  dyno->HoldThrottle(true);
  // In the slow zone the throttle is held back to a fifth.
  ASSERT_TRUE(RunUntil([this] { return Fill() > 0.8f; }, 20));
  EXPECT_NEAR(dyno->accel, 0.2f, 1e-5f);
  ASSERT_TRUE(RunUntil([this] { return ui->DynoTestGraph->IsActiveSelf(); }, 20));
  EXPECT_TRUE(ui->Main->IsActiveSelf());
  EXPECT_FALSE(dyno->Owner().IsActive());  // Hidden with its platform, it has put the bar back.
  EXPECT_EQ(Fill(), 0);
  EXPECT_FALSE(dyno->completed);
  EXPECT_TRUE(rigs->flexTesPlatform->IsActiveSelf());
}

}  // namespace
