/*
 * Follows stickers on a two-page book through their visible life: a slot snapping to a dragged
 * piece, bookmarks and hints, peeling, looping animations, and the change of a sticker once its
 * nested page is finished. The effects run on time, so the tests step the clock and look at chosen
 * moments; the seconds add up within a test. The last test runs the looping effects together and
 * counts allocations.
 */
#include "drive/allocation_counter.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/mesh_renderer.h"
#include "puzzle/board/effects/interactable_sticker_animation.h"
#include "puzzle/board/effects/peel_effect.h"
#include "support/board_test.h"

namespace peel {
namespace {

class StickerTest : public BoardTest {
 protected:
  // These are indices into the sticker list built below and must keep its order. Inside is the one
  // sticker on page 1, the page that Trigger opens.
  static constexpr int Trigger = 0, Plain = 1, Inside = 2, Hopper = 3, Rigged = 4;

  StickerTest() {
    BookTemplate source{.pages = {Page("main"), Page("room")},
                        .stickers = {Sticker({-4, 0}), Sticker({0, 0}), Sticker({0, 0}, 1),
                                     Sticker({4, 0}), Sticker({0, 5})}};
    source.stickers[Trigger].nestedBook = 1;
    source.stickers[Hopper].animation = StickerAnimation::Hop;
    source.stickers[Rigged].rig = {{"color"}, {"final", {1, 1}, 1, StickerAnimation::Bob}};
    Open(source);
  }

  static Shader ShaderOf(const SpriteRenderer& picture) {
    // A renderer without a material counts as drawing with the default shader.
    return picture.SharedMaterial() ? picture.SharedMaterial()->GetShader() : Shader::Default;
  }
};

TEST_F(StickerTest, ASlotSnapsToADraggedPieceOnly) {
  Slot(Plain).Collider().SetEnabled(true);
  // This body lies right over the slot at the origin but is no sticker piece, so it must not make
  // the slot snap.
  scene.AddChild("other").Add<PolygonCollider>(Rect::FromCenter({0, 0}, {1, 1})).SetBody(true);
  RunFrames();
  EXPECT_FALSE(Slot(Plain).IsSnapped());

  Node& piece = PickUp(Plain).GetNode();
  // The limit lies between 1.9 and 2.1 units from the slot. The last step returns to 0 so that the
  // slot is snapped when the piece is destroyed.
  for (const auto& [x, isSnapped] : {std::pair{1.9f, true}, {2.1f, false}, {0.0f, true}}) {
    piece.SetWorldPosition({x, 0});
    RunFrames();
    EXPECT_EQ(Slot(Plain).IsSnapped(), isSnapped) << x;
  }
  piece.Destroy();
  RunFrames(2);
  EXPECT_FALSE(Slot(Plain).IsSnapped());
}

TEST_F(StickerTest, AHintOrAFillRemovesABookmark) {
  StickerSlot& slot = Slot(Plain);
  const SpriteRenderer& picture = slot.GetSpriteRenderer();
  slot.SetBookmark();
  RunSeconds(0.7);
  EXPECT_NEAR(picture.SharedMaterial()->GetFloat("_ShineLocation"), 0.5f, 0.05f);

  slot.ActivateHighlighter();
  // Asking for the shine to go on must not bring back the bookmark that the hint has just removed.
  slot.ContinueShineEffect();
  RunSeconds(0.7);
  EXPECT_FALSE(slot.IsBookmarked());
  EXPECT_NEAR(picture.SharedMaterial()->GetFloat("_Remap"), 1, 0.02f);
  // The highlight pulses: _Remap is near 1 at 0.7 seconds and back near 0 at 1.42.
  RunSeconds(0.72);
  EXPECT_NEAR(picture.SharedMaterial()->GetFloat("_Remap"), 0, 0.1f);
  slot.DisableHighlighter();

  slot.SetBookmark();
  Fill(Plain);
  RunSeconds(0.5);
  EXPECT_EQ(picture.GetColor(), Color::White());
  EXPECT_EQ(ShaderOf(picture), Shader::Default);
}

TEST_F(StickerTest, ALoopOrARigPlaysOnlyOnceItsStickerIsPlaced) {
  const Ref<Node> rig = book->SetAt(Rigged).customRig;
  // The slot is still empty, so this call must leave the rig hidden.
  Slot(Rigged).PlayAnimation();
  EXPECT_FALSE(rig->IsActive());

  const Node& hopper = Fill(Hopper).GetSpriteRenderer().GetNode();
  const StickerPiece& rigged = Fill(Rigged);
  RunSeconds(0.4);
  // Being placed is not enough: without PlayAnimation the hopper stays exactly at rest.
  EXPECT_EQ(hopper.LocalPosition(), Vec2(0));
  Slot(Hopper).PlayAnimation();
  Slot(Rigged).PlayAnimation();
  RunSeconds(0.4);
  EXPECT_GT(hopper.LocalPosition().y, 0.3f);
  EXPECT_FALSE(rigged.IsSpriteEnabled());
  // Child 1 is the rig's second part, set up with {1, 1}; a height above 1 shows that it is
  // bobbing.
  EXPECT_GT(rig->Child(1).LocalPosition().y, 1);
  EXPECT_EQ(rig->Child(1).Get<SpriteRenderer>().SortingOrder(), 11);
}

TEST_F(StickerTest, ATriggerShinesUntilItsBookIsFinishedAndThenChanges) {
  StickerPiece& trigger = Fill(Trigger);
  StickerPiece& plain = Fill(Plain);
  const auto marker =
      Slot(Trigger).GetNode().Add<InteractableStickerAnimation>().IndicatorContainer();
  RunSeconds(0.2);
  EXPECT_TRUE(trigger.IsPlayingShineEffect());

  OpenNestedBook(Trigger);
  EXPECT_FALSE(trigger.IsPlayingShineEffect());
  EXPECT_FALSE(trigger.IsColliderEnabled());
  // A bookmark does not fill the slot, so the page closes unfinished and the trigger must shine
  // and take taps again.
  Slot(Inside).SetBookmark();
  CloseNestedBook();
  RunFrames();
  EXPECT_TRUE(trigger.IsPlayingShineEffect());
  EXPECT_TRUE(trigger.IsColliderEnabled());
  EXPECT_FALSE(plain.IsColliderEnabled()) << "It would take the taps meant for a trigger below it";
  EXPECT_TRUE(trigger.GetNode().FindChild("outline")->IsActive());

  OpenNestedBook(Trigger);
  EXPECT_EQ(Fill(Inside).GetSpriteRenderer().GetSortingLayer(), SortingLayer::NestedBook);
  // The test raises this flag itself, and the reveal has to lower it at its end. After closing,
  // the old picture still shows at 0.6 seconds, the final one at 1.1 with the flag still up, and
  // by 1.4 the flag is down.
  isRevealing = true;
  CloseNestedBook();
  RunSeconds(0.6);
  EXPECT_EQ(trigger.GetSprite(), book->SetAt(Trigger).color);
  // The handle turns false once the indicator is gone.
  EXPECT_FALSE(marker);
  RunSeconds(0.5);
  EXPECT_EQ(trigger.GetSprite(), book->SetAt(Trigger).final);
  EXPECT_TRUE(isRevealing);
  RunSeconds(0.3);
  EXPECT_FALSE(isRevealing);
  EXPECT_EQ(ShaderOf(trigger.GetSpriteRenderer()), Shader::Default);
  EXPECT_EQ(trigger.GetNode().Scale(), Vec2(1));
  EXPECT_EQ(trigger.GetNode().LocalPosition(), Vec2(0));
}

TEST_F(StickerTest, APeelCallsBackOnceEachAndInOrder) {
  StickerPiece& piece = PickUp(Plain);
  std::string calls;
  // The callback for the end is passed first, yet the one for nearly done must run before it.
  // Neither has run at 0.7 seconds; both have by 0.9.
  piece.GetPeelEffect().AnimatePut([&] { calls += "done "; }, [&] { calls += "almost "; });
  const auto& sheet = *piece.GetNode().FindInChildren<MeshRenderer>();
  // Read before a frame has run, so this is the turn at which the put starts; it ends flat, at 0.
  const float putTurn = sheet.Turn();
  EXPECT_GT(putTurn, sheet.FullTurn() / 2);
  EXPECT_EQ(sheet.CurlAngle(), -90);
  RunSeconds(0.7);
  EXPECT_EQ(calls, "");
  RunSeconds(0.2);
  EXPECT_EQ(calls, "almost done ");
  EXPECT_EQ(sheet.Turn(), 0);

  calls.clear();
  piece.SetIsMeshEnabled(false);
  piece.GetPeelEffect().SetPeelAngle(90);
  piece.GetPeelEffect().AnimateTakeOut([&] { calls += "done "; }, [&] { calls += "started "; });
  RunFrames(3);
  EXPECT_EQ(calls, "started ");
  RunSeconds(0.8);
  EXPECT_EQ(calls, "started done ");
  EXPECT_GT(sheet.Turn(), putTurn);
  EXPECT_EQ(sheet.CurlAngle(), 90);
}

TEST_F(StickerTest, APageWithEveryLoopingEffectAllocatesNothing) {
  for (const int index : {Trigger, Hopper, Rigged}) {
    Fill(index);
    Slot(index).PlayAnimation();
  }
  Slot(Trigger).GetNode().Add<InteractableStickerAnimation>();
  Slot(Plain).ActivateHighlighter();
  // The first five seconds let the effects make whatever they need once; the count is taken after
  // that, and the next five must add nothing.
  RunSeconds(5);
  const auto before = AllocationCount();
  RunSeconds(5);
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace peel
