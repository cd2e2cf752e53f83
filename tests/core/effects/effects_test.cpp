/*
 * Drives the shine, the flash, the curve flight and the white fade through simulated seconds and
 * reads the outcome from materials, sprites and alpha. The tests have interruption in common: an
 * effect is restarted, copied or orphaned midway and must still end as it should.
 */
#include "core/effects/image_shine_effect.h"
#include "core/effects/spawn_follow_curve_controller.h"
#include "core/effects/ui_flash.h"
#include "core/effects/white_fade_ui_controller.h"
#include "core/framework/spawner.h"
#include "core/theme/art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

namespace peel {
namespace {

using Effects = UiTest;

float ShineOf(const Node& node) {
  return node.Get<Image>().GetMaterial()->GetFloat("_ShineLocation");
}

TEST_F(Effects, AShineRestsBeforeEachSweepAndACopyHasItsOwn) {
  Node& node = Box<Image>(root, Vec2(100)).GetNode();
  ImageShineEffect& shine = node.Add<ImageShineEffect>(ShineOptions{.playOnAwake = true});
  RunSeconds(0.7);
  EXPECT_EQ(ShineOf(node), 0);
  // Started by waking, the shine still rests after 0.7 s; an explicit Play has it mid-sweep 0.55 s
  // later.
  shine.Play();
  RunSeconds(0.55);
  EXPECT_NEAR(ShineOf(node), 0.5f, 0.05f);
  RunSeconds(1.75);
  EXPECT_NEAR(ShineOf(node), 0.5f, 0.08f);

  // Copied mid-sweep: with a shared material, stopping the original would send the copy back to 0
  // as well.
  Node& copy = node.Copy(root);
  shine.Stop();
  RunFrames();
  EXPECT_EQ(ShineOf(node), 0);
  EXPECT_GT(ShineOf(copy), 0);
}

TEST_F(Effects, ASecondFlashRestartsTheFirstAndTheMaterialComesBack) {
  Image& image = Box<Image>(root, Vec2(100));
  const MaterialPtr grey = Material::Make(Shader::Grayscale);
  image.SetMaterial(grey);
  UIFlash& flash = image.GetNode().Add<UIFlash>();
  std::string calls;
  flash.Flash({&flash, [&calls] { calls += "first"; }});
  RunSeconds(0.1);
  flash.Flash({&flash, [&calls] { calls += "second"; }});
  RunSeconds(0.1);
  EXPECT_GT(image.GetMaterial()->GetFloat("_FlashOpacity"), 0.9f);
  RunSeconds(0.2);
  // The flash is over 0.3 s after its restart, and the callback heard is the one given to the
  // first call.
  EXPECT_EQ(calls, "first");
  EXPECT_EQ(image.GetMaterial(), grey);
}

TEST_F(Effects, APooledPieceStartsCleanAndFinishesWithoutItsController) {
  Spawner spawner(scene);
  spawner.SetAsDefault();
  const SpritePtr star = ui::IconSprite("star");
  auto& controller = scene.AddChild("controller")
                         .Add<SpawnFollowCurveController>(SpawnFollowCurve::Recipe(star, 10));
  int arrivals = 0;
  const Callback<> arrive(&scene, [&arrivals] { ++arrivals; });

  controller.SpawnAndMove(ui::IconSprite("key"), {0, 0}, {0, 1.2f}, 1, arrive);
  const SpawnFollowCurve& piece = *scene.FindInChildren<SpawnFollowCurve>();
  RunSeconds(2);
  EXPECT_EQ(arrivals, 1);

  // The pooled piece last carried the key; a null sprite gives it the star of its recipe again.
  // The callback is tied to the scene, so destroying the controller leaves the flight and its
  // arrival intact.
  controller.SpawnAndMove(nullptr, {0, 0}, {4, 0}, 2, arrive);
  controller.GetNode().Destroy();
  RunSeconds(0.3);
  EXPECT_EQ(piece.GetSpriteRenderer().GetSprite(), star);
  EXPECT_EQ(piece.GetSpriteRenderer().SortingOrder(), 12);
  EXPECT_EQ(piece.GetNode().Scale(), Vec2(1));
  RunSeconds(2);
  EXPECT_EQ(arrivals, 2);
  EXPECT_TRUE(IsNear(piece.GetNode().WorldPosition(), {4, 0}));
  EXPECT_FALSE(piece.IsActive());
}

TEST_F(Effects, AWhiteFadeInOutlivesTheFadeOutThatItInterrupts) {
  auto& fade = scene.AddChild("fade").Add<WhiteFadeUIController>();
  fade.FadeOut(0.5f);
  const CanvasGroup& white = *fade.GetNode().FindInChildren<CanvasGroup>();
  EXPECT_EQ(white.Alpha(), 1);
  RunSeconds(0.2);
  // The fade-out switches the node off at its end. Cut short at 0.2 s, it must not do so later.
  fade.FadeIn(0.5f);
  RunSeconds(1);
  EXPECT_TRUE(white.IsActive());
  EXPECT_EQ(white.Alpha(), 1);
  fade.FadeOut(0.5f);
  RunSeconds(1);
  EXPECT_FALSE(white.IsActive());
}

}  // namespace
}  // namespace peel
