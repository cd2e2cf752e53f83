/*
 * Takes copies from named pools and checks when they come back, are reused or are gone. The
 * fixture makes its spawner the default and adds a pool whose effect lasts 0.5 s of game time, so
 * the time scale decides whether such an effect ends.
 */
#include "core/framework/particle_controller.h"
#include "core/framework/unscaled_time_particle_system.h"
#include "engine/base/clock.h"
#include "support/engine_test.h"

namespace peel {
namespace {

class Spawning : public EngineTest {
 protected:
  Spawning() {
    spawner.SetAsDefault().AddPool("mark", [](Node& node) { node.Add<ParticleController>(0.5f); });
  }

  Spawner spawner{scene};
};

TEST_F(Spawning, CopiesAreReusedUnlessTheyWentWithTheirParent) {
  Node& page = scene.AddChild("page");
  const Ref<Node> first = spawner.Spawn("mark");
  spawner.Unspawn(first);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(spawner.Spawn("mark", Vec2(1, 2), 0, page), first);
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(first->WorldPosition(), Vec2(1, 2));

  spawner.Unspawn(first);
  // The unspawned copy is still a child of page and dies with it, so the pool has to pass over it
  // and make another.
  page.DestroyNow();
  const Ref<Node> second = spawner.Spawn("mark");
  spawner.Unspawn(second);
  spawner.Dispose();
  EXPECT_FALSE(second);
  EXPECT_FALSE(Spawner::Default());
  EXPECT_FALSE(spawner.Spawn<ParticleController>("mark"));
  EXPECT_THROW(spawner.AddPool("", {}), std::invalid_argument);
}

TEST_F(Spawning, AnEffectFollowsItsTargetAndGoesBackOnGameTime) {
  Node& target = scene.AddChild("target");
  Ref<Node> gone;
  const auto effect = spawner.Spawn<ParticleController>("mark");
  effect->SetThisAsCorrectMark({&scene, [&](Node& node) { gone = node; }});
  effect->SetFollowTransform(target);
  target.SetLocalPosition({3, 0});
  RunFrames();
  // An inactive target is no longer followed: the effect stays at 3 while the target moves on to
  // 9. With game time stopped, a whole second does not end it either.
  target.SetActive(false);
  target.SetLocalPosition({9, 0});
  Clock::Get().SetTimeScale(0);
  RunSeconds(1);
  EXPECT_EQ(effect->GetNode().WorldPosition(), Vec2(3, 0));
  EXPECT_TRUE(effect->IsActive());

  Clock::Get().SetTimeScale(1);
  RunSeconds(0.55);
  EXPECT_FALSE(effect->IsActive());
  EXPECT_EQ(gone, &effect->GetNode());
}

TEST_F(Spawning, AnEffectOfNoDurationGoesBackAtOnceAndOnlyOnce) {
  spawner.AddPool("flash", [](Node& node) { node.Add<ParticleController>(0); });
  const Ref<Node> flash = spawner.Spawn("flash");
  // The copy went back to the pool during Spawn, so the caller receives an inactive node.
  EXPECT_FALSE(flash->IsActive());
  EXPECT_EQ(spawner.Spawn("flash"), flash);
  EXPECT_FALSE(flash->IsActive());
}

TEST_F(Spawning, AnUnscaledEffectPlaysOnInAPause) {
  spawner.AddPool("sparks", [](Node& node) {
    node.Add<UnscaledTimeParticleSystem>();
    node.AddChild("inner").Add<ParticleSystem>().Settings().rate = 60;
  });
  Clock::Get().SetTimeScale(0);
  ParticleSystem& sparks = *spawner.Spawn("sparks")->FindInChildren<ParticleSystem>();
  sparks.Play();
  RunSeconds(0.2);
  // 60 particles a second for 0.2 s make 12, with one either way for frame steps.
  EXPECT_NEAR(sparks.ParticleCount(), 12, 1);
}

}  // namespace
}  // namespace peel
