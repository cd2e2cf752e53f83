/*
 * Tests the page curl and the particle systems, mostly by looking at single pixels. The page tests
 * pick points that a turn uncovers, leaves alone or covers with the paper's back. The particle
 * tests step the clock and count particles, then move nodes to see where the same particles are
 * drawn.
 */
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/page_image.h"
#include "engine/ui/ui_particles.h"
#include "render_test.h"

namespace peel {
namespace {

using PageCurlTest = RenderTest;
using ParticleTest = RenderTest;

TEST_F(PageCurlTest, LiftsTheChosenEdgeAndShowsThePaperBack) {
  auto& page = scene.AddChild("page").Add<MeshRenderer>();
  page.GetNode().SetScale({0.8f, 0.6f});
  page.OwnMaterial()->SetTexture("_MainTex", Halves(Red, Blue));
  page.SetBackColor(Color::Hex(0x00FF00));
  EXPECT_THAT(At({3.8f, 2.8f}), Shows(Red));
  EXPECT_THAT(At({3.8f, -2.8f}), Shows(Blue));

  page.SetTurn(46);
  // The right edge has lifted away, the left still lies flat, and the middle shows the green back.
  // The bound on green leaves room for shading.
  EXPECT_THAT(At({3.5f, -1}), Shows(Black));
  EXPECT_THAT(At({-3.5f, 2}), Shows(Red));
  const Color32 back = At({0, 0});
  EXPECT_TRUE(back.g > 170 && back.r == 0 && back.b == 0);

  // The same turn now starts from the top edge, so the bottom stays flat.
  page.SetCurlAngle(90);
  EXPECT_THAT(At({0, 2.7f}), Shows(Black));
  EXPECT_THAT(At({-3, -2.7f}), Shows(Blue));
}

TEST_F(PageCurlTest, AFullScreenPageIsGoneJustBeforeItsFullTurn) {
  camera.SetBackgroundColor(Color::White());
  auto& page = scene.AddChild("page").Add<MeshRenderer>();
  page.SetFullTurn(45);
  // Just short of the full 45, no pixel of the page may be left, or the page would visibly vanish
  // at the end.
  page.SetTurn(44.9f);
  EXPECT_THAT(Graphics::Get().Screenshot().Pixels(), testing::Each(Shows(White)));
}

TEST_F(ParticleTest, EmitsItsBurstAndRateAndThenDiesAway) {
  // A copy of the shared generator, taken before the system exists. If it still agrees at the end,
  // the particles drew no numbers from the shared sequence.
  Random untouched = Random::Shared();
  auto& system = scene.Add<ParticleSystem>(
      ParticleSettings{.duration = 1, .burst = 5, .rate = 10.5f, .lifetime = 2});
  RunFrames();
  EXPECT_EQ(system.ParticleCount(), 5);
  RunSeconds(1.5);
  // Five from the burst and ten whole particles from one second at 10.5. The last are born by
  // second 1 and live for 2, so by 3.1 seconds none remain.
  EXPECT_EQ(system.ParticleCount(), 15);
  EXPECT_FALSE(system.IsEmitting());
  RunSeconds(1.6);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
}

TEST_F(ParticleTest, OnlyRealTimeSystemsRunInAPauseAndControlsReachChildren) {
  ParticleSettings settings{.isLooping = true, .rate = 1e9f, .maxParticles = 20};
  auto& parent = scene.AddChild("parent").Add<ParticleSystem>(settings);
  // Changed after the parent was made, so this reaches the child alone.
  settings.usesRealTime = true;
  auto& child = parent.GetNode().AddChild("child").Add<ParticleSystem>(settings);
  Clock::Get().SetTimeScale(0);
  RunFrames(5);
  EXPECT_EQ(parent.ParticleCount(), 0);
  EXPECT_EQ(child.ParticleCount(), 20);

  // Simulate moves the parent on by hand even though the time scale is zero.
  parent.Simulate(0.1f);
  EXPECT_EQ(parent.ParticleCount(), 20);
  parent.Stop();
  EXPECT_TRUE(child.IsPlaying() && !child.IsEmitting());
  parent.SetActive(false);
  parent.SetActive(true);
  // Reactivating the parent starts the child afresh, without its old particles.
  EXPECT_TRUE(child.IsEmitting() && child.ParticleCount() == 0);
}

TEST_F(ParticleTest, ParticlesFollowTheirNodeUnlessTheyStayInTheWorld) {
  auto& system = scene.AddChild("effect").Add<ParticleSystem>(
      ParticleSettings{.sprites = {Solid(Red)}, .burst = 1});
  system.GetNode().SetLocalPosition({-3, 0});
  RunFrames();
  system.GetNode().SetLocalPosition({3, 0});
  EXPECT_THAT(At({3, 0}), Shows(Red));
  // The particle was born while the node stood at -3, and switching the setting shows it there
  // again without a new burst.
  system.Settings().staysInWorld = true;
  EXPECT_THAT(At({3, 0}), Shows(Black));
  EXPECT_THAT(At({-3, 0}), Shows(Red));
}

TEST_F(ParticleTest, UiParticlesAreDrawnInSiblingOrder) {
  Node& canvas = Canvas::Create(scene, "canvas").GetNode();
  Node& sparkles = canvas.AddChild("sparkles", Anchoring::Fill());
  UiParticles::AddTo(sparkles, {.sprites = {Solid(Red)}, .burst = 1, .size = 400});
  auto& page = canvas.AddChild("page", Anchoring::Fill()).Add<PageImage>(Solid(Blue));
  // The page is the later sibling, so it covers the particle until it is turned away.
  RunFrames();
  EXPECT_THAT(At({0, 0}), Shows(Blue));
  page.SetTurn(0.9f * page.FullTurn());
  EXPECT_THAT(At({0, 0}), Shows(Red));
  EXPECT_THAT(At({3, 0}), Shows(Black));
}

}  // namespace
}  // namespace peel
