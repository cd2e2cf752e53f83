/*
 * Checks small framework helpers: a queue of steps, text and time formatting, typed settings, the
 * launcher's progress and layers set down a tree. The first three tests need no scene, while the
 * launcher advances with frames and the layers need nodes.
 */
#include "core/framework/action_queue.h"
#include "core/framework/extensions.h"
#include "core/framework/ez_launcher.h"
#include "core/framework/settings.h"
#include "core/framework/ui_order.h"
#include "support/engine_test.h"

namespace peel {
namespace {

TEST(ActionQueue, AStepTakesOneUpdateToStartAndOneToFinishAndMayClearTheQueue) {
  ActionQueue queue;
  std::string trace;
  queue.Enqueue({.start = [&] { trace += "a"; }, .completed = [] { return true; }});
  queue.Enqueue({.start = [&] { trace += "b"; },
                 .update =
                     [&] {
                       // Clears the queue from inside its own running step, which must stay alive
                       // until update returns. As b never completes, this is also what lets the
                       // loop below end.
                       queue.Clear();
                       queue.Enqueue(
                           {.start = [&] { trace += "c"; }, .completed = [] { return true; }});
                       trace += "u";
                     },
                 .completed = [] { return false; }});
  while (!queue.IsEmpty()) {
    queue.Update();
    trace += ".";
  }
  EXPECT_EQ(trace, "a..b.u.c..");
}

TEST(Extensions, TextsAndTimes) {
  EXPECT_EQ(Extensions::Format(-1234567), "-1,234,567");
  EXPECT_EQ(Extensions::Format(1234.5f), "1,235");
  EXPECT_EQ(Extensions::ToTimer(90'061), "1d 1h 1m");
  EXPECT_EQ(Extensions::ToTimer(3725), "1h 2m 5s");
  // Halves round to the even second, so 1.5 and 2.5 both give 2, whereas Format above takes 1234.5
  // up to 1,235.
  EXPECT_EQ(Extensions::UnixSeconds(DateTime::UnixEpoch().AddSeconds(1.5)), 2);
  EXPECT_EQ(Extensions::UnixSeconds(DateTime::UnixEpoch().AddSeconds(2.5)), 2);
  // Spaces turn into underscores and the dot stays, but the underscore already there is dropped.
  EXPECT_EQ(Extensions::RemoveSpecialCharacters("Summer Cup #1.é_!"), "Summer_Cup_1.");
  EXPECT_TRUE(Extensions::IsNan(Vec3(0, NAN, 0)));
}

TEST(Settings, TheLaterItemCountsAndAnUnknownNameIsNeutral) {
  const Settings settings({}, {{"lives", 3}, {"lives", 5}}, {});
  EXPECT_EQ(settings.GetInt("lives"), 5);
  EXPECT_EQ(settings.GetFloat("lives"), 0);
  EXPECT_FALSE(settings.GetString("lives"));
}

using Framework = EngineTest;

TEST_F(Framework, TheLauncherReportsTheMeanUntilEveryModuleIsDone) {
  struct Halves : EzLauncher::Module {
    void Launch(Node&) override { progress += 0.5f; }
    float GetProgress() const override { return progress; }
    float progress = 0;
  };
  const auto slow = std::make_shared<Halves>();
  const auto quick = std::make_shared<Halves>();
  quick->progress = 0.5f;
  std::vector<float> heard;
  // Launch adds 0.5 to both modules: (0.5 + 1) / 2 = 0.75. Once the mean has reached 1, further
  // frames report nothing more.
  EzLauncher::Launch({slow, quick}, {&scene, [&](float progress) { heard.push_back(progress); }});
  RunFrames();
  slow->progress = 1;
  RunFrames(3);
  EXPECT_EQ(heard, (std::vector{0.75f, 1.0f}));
}

TEST_F(Framework, AnExcludedLayerIsKeptButItsChildrenAreNot) {
  Node& kept = scene.AddChild("kept");
  Node& inner = kept.AddChild("inner");
  kept.SetLayer(Layer::UI());
  Extensions::SetLayerRecursively(scene, Layer::Named("Capture"), Layer::UI());
  EXPECT_EQ(kept.GetLayer(), Layer::UI());
  EXPECT_EQ(inner.GetLayer(), Layer::Named("Capture"));
}

}  // namespace
}  // namespace peel
