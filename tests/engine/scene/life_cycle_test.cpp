/*
 * Runs objects through the engine frame by frame and compares the diary of their probes with the
 * exact order of callbacks expected. Creation and switching are heard at once, while starts,
 * frames and the end of a destroyed object come with RunFrames. Read empties the diary, so an
 * expectation covers what happened since the last Read.
 */
#include "engine/scene/search.h"
#include "probe.h"

using namespace engine;
using LifeCycle = SceneTest;

TEST_F(LifeCycle, RunsFromCreationToDeferredDestruction) {
  Object& object = Instantiate({"Thing", [&](Object& root) { AddProbe(root, "a"); }});
  EXPECT_EQ(object.Name(), "Thing (copy)");
  EXPECT_EQ(Read(), "a.create a.enable ");
  RunFrames(2);
  EXPECT_EQ(Read(), "a.start a.frame a.frame ");

  object.SetActive(false);
  object.SetActive(true);
  const Ref<Probe> probe = object.Get<Probe>();
  object.Destroy();
  // Destroy is a request: the reference still holds here, and the next frame still calls a.frame
  // before a.disable and a.destroy.
  EXPECT_TRUE(probe);
  RunFrames(2);
  EXPECT_EQ(Read(), "a.disable a.enable a.frame a.disable a.destroy ");
  EXPECT_FALSE(probe);
}

TEST_F(LifeCycle, WhatWasNeverActiveHearsNothingAndWhatIsSwitchedOffIsOnlyCreated) {
  Object& root = Build("Root", [&](Object& root) {
    AddProbe(root, "off").SetEnabled(false);
    Object& hidden = root.AddChild("Hidden");
    hidden.SetActive(false);
    AddProbe(hidden, "hidden");
  });
  RunFrames(1);
  EXPECT_EQ(FindAll<Probe>().size(), 1u);
  EXPECT_EQ(FindAll<Probe>(Include::kInactiveToo).size(), 2u);
  root.Destroy();
  RunFrames(1);
  // A probe switched off on an active object is created and destroyed but not enabled; one below
  // an inactive object does not even hear its destruction.
  EXPECT_EQ(Read(), "off.create off.destroy ");
}

TEST_F(LifeCycle, AnObjectMayHideOrDestroyItselfInAnyCallback) {
  struct Case {
    const char* callback;
    bool destroy;
    const char* diary;
  };
  // Hidden in start, a takes b along before b's turn, so b is disabled without having started.
  // Destroyed in create, both still live through the whole first frame.
  const Case cases[] = {
      {"create", false, "a.create "},
      {"enable", false, "a.create a.enable a.disable "},
      {"start", false, "a.create a.enable b.create b.enable a.start a.disable b.disable "},
      {"frame", false, "a.create a.enable b.create b.enable a.start b.start a.frame a.disable b.disable "},
      {"create", true,
       "a.create a.enable b.create b.enable a.start b.start a.frame b.frame a.disable b.disable a.destroy b.destroy "},
  };
  for (const Case& each : cases) {
    Build("Root", [&](Object& root) {
      AddProbe(root, "a").hooks[each.callback] = [&] { each.destroy ? root.Destroy() : root.SetActive(false); };
      AddProbe(root.AddChild("Child"), "b");
    });
    RunFrames(2);
    EXPECT_EQ(Read(), each.diary) << each.callback;
  }
}

TEST_F(LifeCycle, TheDyingMayDestroyOthersAndStillReadNames) {
  Object& other = NewObject("Other");
  AddProbe(other, "other");
  Object& child = NewObject("Root").AddChild("Child");
  std::string path;
  AddProbe(child, "a").hooks["destroy"] = [&] {
    path = child.Path();
    other.Destroy();
  };
  Read();
  child.Destroy();
  // The child is now due twice, by itself and through its root, and the hook adds other while
  // destruction is under way; one frame has to finish it all.
  child.Root().Destroy();
  RunFrames(1);
  EXPECT_TRUE(Read().ends_with("a.disable a.destroy other.disable other.destroy "));
  EXPECT_EQ(path, "Root/Child");
  EXPECT_TRUE(FindObjects(Include::kInactiveToo).empty());
}

TEST_F(LifeCycle, AFaultEndsOneCallbackAndNamesItsPlace) {
  Object& child = NewObject("Root").AddChild("Child");
  AddProbe(child, "a").hooks["frame"] = [] { Ref<Object>()->SetActive(false); };
  AddProbe(child, "b").hooks["frame"] = [&] { child.Child(3); };
  AddProbe(child, "c");
  RunFrames(1);
  EXPECT_TRUE(Read().ends_with("a.frame b.frame c.frame "));
  EXPECT_EQ(TakeFaults(), (std::vector<std::string>{"Probe on Root/Child: used an empty Ref<engine::Object>",
                                                    "Probe on Root/Child: Root/Child has no child 3"}));
}

TEST_F(LifeCycle, QuittingTellsEveryoneBeforeAnythingGoes) {
  AddProbe(NewObject("A"), "a");
  Object& kept = NewObject("B");
  AddProbe(kept, "b");
  kept.KeepAcrossScenes();
  Read();
  // Both probes hear quit before the first disable, and the object kept across scenes goes as
  // well.
  Restart();
  EXPECT_EQ(Read(), "a.quit b.quit a.disable a.destroy b.disable b.destroy ");
}

TEST_F(LifeCycle, ReparentingKeepsThePoseAskedForAndFollowsTheNewParentsActivity) {
  Object& parent = NewObject("Parent");
  parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(Vec3{2});
  Object& child = NewObject("Child");
  child.SetPosition({10, 0, 4});
  AddProbe(child, "a");

  child.SetParent(&parent);
  // The child lies 4 along z from a parent turned by 90 degrees and scaled by 2, which is -4 along
  // the parent's x, halved to -2.
  EXPECT_TRUE(Near(child.LocalPosition(), {-2, 0, 0}));
  EXPECT_TRUE(Near(child.Scale(), Vec3{1}));
  parent.SetAngles({});
  // With the turn gone, the local -2 counts along the world's x again: 10 + 2 * -2 = 6.
  EXPECT_TRUE(Near(child.Position(), {6, 0, 0}));

  parent.SetActive(false);
  // Keeping the local pose makes the local (-2, 0, 0) the world position, and leaving the inactive
  // parent enables the probe again.
  child.SetParent(nullptr, Keep::kLocalPose);
  EXPECT_TRUE(Near(child.Position(), {-2, 0, 0}));
  EXPECT_EQ(Read(), "a.create a.enable a.disable a.enable ");

  child.SetPosition({NAN, 0, 0});
  EXPECT_EQ(TakeFaults().size(), 1u);
  EXPECT_TRUE(Near(child.Position(), {-2, 0, 0}));
}
