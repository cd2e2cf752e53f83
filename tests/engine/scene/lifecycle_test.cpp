/*
 * Records the order in which components wake, start, update, pause and die, and compares it as
 * text. Probe notes each step in a trace shared by all probes and then runs the action a test has
 * stored for that step, so a test can hide, destroy or throw in mid-step. TakeTrace empties the
 * trace, so that each comparison sees only what happened since the last one.
 */
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace peel {
namespace {

// Writes each of its steps to a shared trace, and does whatever a test asks of it on the way.
class Probe : public Component {
 public:
  Probe(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}

  std::map<std::string, std::function<void()>> on;

 private:
  void Note(const std::string& step) {
    trace += name + ":" + step + " ";
    // The action runs after the note, so steps that it sets off appear later in the trace. The
    // check keeps operator[] from inserting an empty function, whose call would throw.
    if (on.contains(step)) on[step]();
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }

  std::string& trace;
  std::string name;
};

class Lifecycle : public EngineTest {
 protected:
  Probe& AddProbe(Node& parent, const std::string& name) {
    return parent.AddChild(name).Add<Probe>(trace, name);
  }
  std::string TakeTrace() { return std::exchange(trace, {}); }

  std::string trace;
  World& world = World::Get();
};

TEST_F(Lifecycle, ASceneIsWholeBeforeItsFirstWakeAndStartsAfterItsLast) {
  size_t foundAtFirstWake = 0;
  world.DefineScene("Level", [&](Node& root) {
    // The action can be attached after the probe is added because nothing wakes until the whole
    // scene is built; the first wake already finds both probes.
    AddProbe(root, "a").on["wake"] = [&] { foundAtFirstWake = world.FindAll<Probe>().size(); };
    AddProbe(root, "b");
  });
  world.onSceneLoaded.ConnectUnowned([&](auto& name) { trace += "loaded:" + name + " "; });
  world.onSceneUnloaded.ConnectUnowned([&](auto& name) { trace += "unloaded:" + name + " "; });

  world.LoadScene("Level");
  EXPECT_EQ(foundAtFirstWake, 2u);
  EXPECT_EQ(TakeTrace(), "a:wake a:enable b:wake b:enable loaded:Level ");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a:start b:start a:update b:update a:late b:late ");

  world.FindScene("Level")->FindChild("b")->SetParent(world.Survivors());
  world.UnloadScene("Level");
  // Unloading only takes effect in the next frame, before its updates. The node moved to the
  // survivors beforehand is left out and goes on updating.
  EXPECT_TRUE(world.IsSceneLoaded("Level"));
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a:disable a:destroy unloaded:Level b:update b:late ");
}

TEST_F(Lifecycle, AnInactiveAncestorHoldsBackWakeStartAndPause) {
  Node& panel = scene.AddChild("panel");
  panel.SetActive(false);
  Probe& probe = AddProbe(panel, "p");
  engine.SetPaused(true);
  engine.SetPaused(false);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_EQ(world.Find<Probe>(), nullptr);
  EXPECT_EQ(world.Find<Probe>(Search::IncludeInactive), &probe);

  panel.SetActive(true);
  // Hidden again before any frame runs, so it has woken and been enabled but not started. The
  // start comes with the next activation, and the wake is not repeated.
  panel.SetActive(false);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p:wake p:enable p:disable ");

  panel.SetActive(true);
  RunFrames();
  engine.SetPaused(true);
  EXPECT_EQ(TakeTrace(), "p:enable p:start p:update p:late p:pause ");
}

TEST_F(Lifecycle, AComponentThatHidesItselfWhileWakingIsNeverEnabled) {
  Instantiate(
      [&](Node& node) {
        // Hiding the node during its first wake also keeps the child from waking, as the child's
        // turn has not come yet.
        node.Add<Probe>(trace, "p").on["wake"] = [&node] { node.SetActive(false); };
        AddProbe(node, "child");
      },
      scene, "popup");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p:wake ");
}

TEST_F(Lifecycle, DestructionWaitsForItsPointInTheFrame) {
  const Ref<Probe> doomed = AddProbe(scene, "a");
  const Ref<Probe> removed = AddProbe(scene, "b");
  RunFrames();
  doomed->on["update"] = [&] { doomed->GetNode().Destroy(); };
  // Asks for a second destruction while the first is carried out. It is still served in the same
  // frame, after both late updates, and takes only the component: the node of "b" stays behind,
  // empty.
  doomed->on["destroy"] = [&] { removed->DestroyComponent(); };
  TakeTrace();

  RunFrames();
  EXPECT_EQ(TakeTrace(),
            "a:update b:update a:late b:late a:disable a:destroy b:disable b:destroy ");
  EXPECT_FALSE(doomed);
  EXPECT_FALSE(removed);
  ASSERT_EQ(scene.ChildCount(), 1);
  EXPECT_TRUE(scene.Child(0).Components().empty());
}

TEST_F(Lifecycle, ANodeMayDestroyItselfAtOnceFromItsOwnStep) {
  const Ref<Probe> probe = AddProbe(scene, "a");
  probe->on["update"] = [&] {
    // Unlike Destroy, this does not wait for the end of the frame: disable and destroy follow
    // within the update, and no late update comes.
    probe->GetNode().DestroyNow();
    EXPECT_FALSE(probe);
  };
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "a:wake a:enable a:start a:update a:disable a:destroy ");
}

TEST_F(Lifecycle, AnExceptionInAStepIsReportedAndTheFrameGoesOn) {
  // Using an empty Ref throws. The fault names the node by its path, "Test/a", and "a" still gets
  // its late update in that frame.
  AddProbe(scene, "a").on["update"] = [] { Ref<Node>()->Destroy(); };
  AddProbe(scene, "b");
  RunFrames();
  EXPECT_TRUE(trace.ends_with("b:update a:late b:late "));
  const auto faults = TakeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("Test/a"), std::string::npos);
}

TEST_F(Lifecycle, TemplatesComeByPathAndAFailedOneLeavesNothing) {
  Templates& templates = Templates::Get();
  templates.Register("UI/Box", [&](Node& node) { AddProbe(node, "lid"); });
  templates.RegisterSource("Items/", [&](const std::string&) -> Template {
    return [&](Node& node) {
      // This child is complete when the template throws, yet it never wakes, and the half-built
      // node is removed from the scene. The one child left is the box.
      AddProbe(node, "half");
      throw std::runtime_error("damaged");
    };
  });

  EXPECT_EQ(templates.Instantiate("UI/Box", scene)->Path(), "Test/Box");
  EXPECT_FALSE(templates.Instantiate("UI/Missing", scene));
  EXPECT_THROW(templates.Instantiate("Items/Book", scene), std::runtime_error);
  EXPECT_EQ(scene.ChildCount(), 1);
  EXPECT_EQ(TakeTrace(), "lid:wake lid:enable ");
}

}  // namespace
}  // namespace peel
