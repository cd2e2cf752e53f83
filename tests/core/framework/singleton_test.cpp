/*
 * Checks who holds the slot of three kinds of singleton when nodes wake, are duplicated or are
 * destroyed. A scene singleton gives up its slot with its node, a process singleton outlives its
 * scene but is not remade, and a framework singleton is built on demand.
 */
#include "core/framework/singleton.h"

#include "core/framework/scene_singleton.h"
#include "support/engine_test.h"

namespace peel {

// The type name turns up in the node path and in the template key used below, so a rename must
// change those strings too.
struct Speaker : Quov::Singleton<Speaker> {};

namespace {

using Singletons = EngineTest;

struct Controller : SceneSingleton<Controller> {};
struct Hub : SceneSingleton<Hub> {
  void OnWake() override { sawController = static_cast<bool>(Controller::Instance()); }
  bool sawController = false;
};
struct Service : Singleton<Service> {};

TEST_F(Singletons, TheFirstSceneSingletonToWakeHoldsTheSlotUntilItIsDestroyed) {
  Node& first = scene.AddChild("first");
  // A component on an inactive node does not wake, so it holds no slot yet.
  first.SetActive(false);
  first.Add<Controller>();
  EXPECT_FALSE(Controller::Instance());
  first.SetActive(true);

  scene.AddChild("second").Add<Controller>().GetNode().DestroyNow();
  scene.AddChild("third").Add<Controller>();
  EXPECT_TRUE(HasLogged("Only one scene singleton instance can exist."));
  EXPECT_EQ(Controller::Instance(), first.Find<Controller>());
  first.DestroyNow();
  EXPECT_FALSE(Controller::Instance());
}

TEST_F(Singletons, TheBootScenesFirstWakeReachesThoseThatHaveNotWoken) {
  World::Get().DefineScene("Main", [](Node& root) {
    root.Add<Hub>();
    root.AddChild("controller").Add<Controller>();
    // Registering the whole tree lets Hub find Controller in its own OnWake, even before
    // Controller has woken.
    SceneSingletonBase::RegisterAllIn(root);
  });
  World::Get().LoadScene("Main");
  EXPECT_TRUE(Hub::Instance()->sawController);
  EXPECT_FALSE(HasLogged("Only one"));
}

TEST_F(Singletons, AProcessSingletonOutlivesItsSceneAndNeverComesBack) {
  const Ref<Service> placed = scene.AddChild("service").Add<Service>();
  EXPECT_EQ(Service::Instance(), placed);
  World::Get().UnloadScene("Test");
  RunFrames();
  // The node has survived the unload, or this reference would be empty.
  placed->GetNode().DestroyNow();
  EXPECT_FALSE(Service::Instance());
  EXPECT_TRUE(HasLogged("already destroyed on application quit"));
}

TEST_F(Singletons, AFrameworkSingletonRemovesDuplicatesAndIsRemadeFromItsTemplate) {
  Node& bare = Speaker::Instance()->GetNode();
  EXPECT_EQ(bare.Path(), "Survivors/Speaker");
  const Ref<Speaker> duplicate = scene.AddChild("duplicate").Add<Speaker>();
  RunFrames();
  EXPECT_FALSE(duplicate);

  bare.DestroyNow();
  Templates::Get().Register("Singletons/Quov.Speaker", [](Node& node) {
    node.SetTag("authored");
    node.Add<Speaker>();
  });
  EXPECT_EQ(Speaker::Instance()->GetNode().Tag(), "authored");
}

}  // namespace
}  // namespace peel
